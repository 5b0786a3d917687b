// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimulatedTime: a link manager and the in-process simulated ECU on simulated time. Each
// step is one 10 ms master tick of the link and 10 ms of the ECU's clock (its engine moves
// with it).
//
// On the in-process port (TSimPort) a step carries the bytes itself: what the link wrote
// reaches the ECU, and what the ECU has put on the line by the new time reaches the link,
// before the link's tick. Nothing waits on real time, and a run takes the same course on
// any machine.
//
// Over the pseudo-terminal (TSimServer), while an answer is awaited time stands still
// until the bytes have crossed it, so a run goes as fast as the machine allows, its course
// does not depend on how loaded the machine is, and no answer times out because the
// machine was slow. An ECU that stays silent for longer than a generous stretch of real
// time lets time go on, so the link's own time-outs still work against a silent simulator.
//
// The link must be started without its own timer (TLinkManager::Start(port, false)).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace ambrel {
class TLinkManager;
}

namespace ambrel::sim {

class TSimEcu;
class TSimPort;
class TSimServer;

class TSimulatedTime : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kTickMs = 10;
    // Real time an answer may take before simulated time goes on without it.
    static constexpr qint64 kSilentWallMs = 1000;

    TSimulatedTime(TLinkManager& link, TSimServer& server, QObject* parent = nullptr);
    TSimulatedTime(TLinkManager& link, TSimPort& port, QObject* parent = nullptr);

    // Steps from the event loop, as fast as the answers come.
    void Start();
    void Stop();
    // One step now, after waiting (on the event loop) for an answer on its way.
    void Step();
    // Steps until `ms` of simulated time have passed.
    void Run(qint64 ms);
    // Steps until `done` holds or `ms` of simulated time have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done, qint64 ms);
    qint64 NowMs() const { return m_nowMs; }

signals:
    // After each step.
    void Ticked(qint64 nowMs);

private:
    bool Waiting() const;
    void Pump();
    void StepNow();

    TLinkManager& m_link;
    TSimServer* m_server = nullptr;
    TSimPort* m_port = nullptr;
    TSimEcu& m_ecu;
    qint64 m_nowMs = 0;
    QTimer m_pump;
    QElapsedTimer m_waitingSince;
    bool m_waiting = false;
    // The answer awaited now was given up on: time goes on until it arrives or the link
    // stops waiting for it, without waiting again at every step.
    bool m_gaveUp = false;
};

} // namespace ambrel::sim
