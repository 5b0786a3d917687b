// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimServer: puts the simulated ECU on a pseudo-terminal, so that the workbench talks to
// it through its real serial stack. It owns the master side; the client opens the slave
// by its name (DeviceName). Everything runs on the event loop of the thread that made it,
// with no blocking calls, so the workbench can run it in-process beside its own link.

#include "simecu.h"
#include "simline.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QSocketNotifier;

namespace ambrel::sim {

class TSimServer : public QObject {
    Q_OBJECT
public:
    explicit TSimServer(const TEngineOptions& engine = {}, QObject* parent = nullptr);
    ~TSimServer() override;

    // Set in the environment (AMBREL_NO_PTY=1), Start fails as on a system without
    // pseudo-terminals: tests prove with it that the demo and --sim do without them.
    static constexpr const char* kNoPtyVariable = "AMBREL_NO_PTY";

    // Opens the pseudo-terminal pair. False with ErrorString() set when the system has none.
    bool Start();
    bool IsRunning() const { return m_master >= 0; }
    // The slave device to open, for example /dev/pts/5.
    QString DeviceName() const { return m_deviceName; }
    QString ErrorString() const { return m_error; }

    // A pulled cable: the master is closed, the client's port fails.
    void Unplug();
    // The ECU switched off and on: its bootloader announces itself.
    void PowerCycle();

    TSimEcu& Ecu() { return m_ecu; }
    // The clock that the ECU is fed with: milliseconds since the server was made, or the
    // simulated time given here (TSimulatedTime).
    qint64 ElapsedMs() const { return m_simulatedClock ? m_simulatedClock() : m_clock.elapsed(); }
    void SetClock(std::function<qint64()> clock) { m_simulatedClock = std::move(clock); }
    // Bytes waiting to go out (paced, delayed or held back by a full terminal buffer).
    bool HasPendingOutput() const { return !m_line.IsEmpty() || !m_writeBuffer.isEmpty(); }
    // Every byte the client has written so far, framed or not.
    qint64 BytesReceived() const { return m_bytesReceived; }

signals:
    void RequestReceived(quint16 code);

private:
    void ReadMaster();
    void Release();
    void FlushWriteBuffer();
    void Schedule();
    void CloseFds();
    void Enqueue(const QList<TSimChunk>& chunks);
    void PollEcu();

    TSimEcu m_ecu;
    QElapsedTimer m_clock;
    std::function<qint64()> m_simulatedClock;
    int m_master = -1;
    int m_slave = -1; // kept open so the master sees no hang-up when the client closes
    QString m_deviceName;
    QString m_error;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QTimer m_releaseTimer;
    QTimer m_pollTimer; // the ECU's own time: the bootloader's announcements

    TSimLine m_line;
    QByteArray m_writeBuffer; // released bytes the terminal has not taken yet
    qint64 m_bytesReceived = 0;
};

} // namespace ambrel::sim
