// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end a program from outside, turned into a Qt signal on the event loop:
// SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C) and SIGHUP (the terminal or the
// session went away). Killed on the spot, the program would leave the ECU as it was, its
// outputs driven in test mode; through the event loop it ends the normal way instead, and
// the link writes its last words (the ECU taken out of test mode) before the port closes.
//
// The handler only writes the signal's number to a socket pair, which is all a signal
// handler may safely do; a QSocketNotifier reads it on the event loop, in a nested loop
// (a dialog) too. The handlers stay installed once a signal has come: the end of a
// session sends SIGTERM and SIGHUP one after the other, and the second must not kill the
// program before the first has been dealt with. One watcher per process.

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace ambrel {

class TEndSignals final : public QObject {
    Q_OBJECT
public:
    explicit TEndSignals(QObject* parent = nullptr);
    // Puts the handlers back that were there before.
    ~TEndSignals() override;

    // False where the handlers could not be installed (another watcher exists, or the
    // system has no such signals).
    bool Installed() const { return m_notifier != nullptr; }
    // The signals watched.
    static QList<int> Watched();

signals:
    // Once for every signal that came, on the event loop.
    void Received(int signal);

private:
    void ReadSignals();

    QSocketNotifier* m_notifier = nullptr;
};

// "SIGTERM", "SIGINT", "SIGHUP"; the number for others.
QString SignalName(int signal);

} // namespace ambrel
