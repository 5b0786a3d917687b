// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimPort: a serial port with the simulated ECU at the other end of its cable, in the same
// process. The workbench's demo and the command-line tool's --sim talk to the ECU through
// it on every system (pseudo-terminals are a Unix facility), and tests run the whole link
// against the ECU on a clock they drive, without real time passing.
//
// The line behaves as the ECU's serial line: the ECU talks at 9600 baud with 1 stop bit,
// its bootloader at 38400 baud with 2. What the host writes at another speed, or with fewer
// stop bits than the receiver wants, is not made out by the ECU (it is lost); what the ECU
// sends reaches a port set otherwise garbled, with a framing error. Replies may be paced at
// wire speed (TSimFaults::PacingBaud) on the simulated or the real clock, and every fault
// of the ECU is there; the cable can be pulled (the port fails with an I/O error and will
// not open until it is plugged in again) and the ECU switched off and on.
//
// Nothing happens inside Write: the bytes reach the ECU, and its answer the host, when the
// event loop runs Pump() (posted by each write, and on a timer while bytes are on their
// way) or when the owner of a simulated clock calls Pump() after moving the clock on.

#include "simecu.h"
#include "simline.h"
#include "simscript.h"

#include "link/serialport.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace ambrel::sim {

class TSimPort final : public TSerialPort {
    Q_OBJECT
public:
    // The name the simulated port is opened by.
    static constexpr const char* kName = "sim:";
    // The line settings of the ECU's application and of its bootloader.
    static constexpr int kEcuBaud = 9600;
    static constexpr int kEcuStopBits = 1;
    static constexpr int kBootStopBits = 2;

    explicit TSimPort(const TEngineOptions& engine = {}, QObject* parent = nullptr);
    ~TSimPort() override;

    bool Open(const QString& name, int baud, int stopBits) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    QString Name() const override { return m_open ? QString::fromLatin1(kName) : QString(); }
    bool SetLineSettings(int baud, int stopBits) override;
    bool Write(const QByteArray& bytes) override;
    bool Flush() override;
    QString ErrorString() const override { return m_error; }

    TSimEcu& Ecu() { return m_ecu; }
    const TSimEcu& Ecu() const { return m_ecu; }

    // The clock the ECU and the line run on: milliseconds since the port was made, or the
    // simulated time given here. With a clock of its own the port runs no timers: the
    // clock's owner calls Pump() each time it moves the clock on.
    void SetClock(std::function<qint64()> clock);
    qint64 ElapsedMs() const;
    // Carries what is due by now: the host's bytes to the ECU, the ECU's own doings
    // (the bootloader's announcements), the ECU's bytes that have crossed the line to the
    // host. Never call it from a slot of BytesReceived (it would deliver inside itself).
    void Pump();
    // Bytes on their way in either direction (written and not yet heard, or waiting to go
    // out or paced on the line).
    bool HasPendingOutput() const { return !m_line.IsEmpty() || !m_fromHost.isEmpty(); }
    // When the next byte of the ECU crosses the line (simulated or real milliseconds), -1
    // when nothing waits.
    double NextDueMs() const { return m_line.NextDueMs(); }
    // Every byte the host has written so far, and those the ECU could not make out.
    qint64 BytesWritten() const { return m_bytesWritten; }
    qint64 BytesLost() const { return m_bytesLost; }
    // The line settings the port is set to now.
    int Baud() const { return m_baud; }
    int StopBits() const { return m_stopBits; }

    // A pulled cable: the port fails with an I/O error, what was on the line is lost, and
    // the port does not open again until Replug.
    void Unplug();
    void Replug() { m_unplugged = false; }
    bool Unplugged() const { return m_unplugged; }
    // The ECU switched off and on: what it was sending is lost and its bootloader
    // announces itself.
    void PowerCycle();

    // What is to happen to given tries of given requests (simscript.h); the tries are
    // counted from here. The steps that have taken place, in the order they did, as text;
    // and whether all of them have (a late answer once it has gone out).
    void SetScript(const QList<TSimScriptStep>& steps);
    QStringList ScriptHappened() const { return m_happened; }
    bool ScriptDone() const;

signals:
    // The ECU has heard a request (its code), before it answers.
    void RequestReceived(quint16 code);

private:
    void SchedulePump();
    QList<TSimChunk> Feed(const QByteArray& bytes, qint64 now);
    QList<TSimChunk> FeedScripted(const QByteArray& bytes, qint64 now);
    bool EcuHears() const;
    bool HostReads(const TSimChunk& chunk) const;

    TSimEcu m_ecu;
    TSimLine m_line;
    QElapsedTimer m_clock;
    std::function<qint64()> m_simulatedClock;
    QTimer m_releaseTimer; // real time: while bytes are on their way
    QTimer m_pollTimer;    // real time: the ECU's own doings
    bool m_pumpPosted = false;
    bool m_pumping = false;
    bool m_open = false;
    bool m_unplugged = false;
    int m_baud = kEcuBaud;
    int m_stopBits = kEcuStopBits;
    QString m_error;
    QByteArray m_fromHost; // written, not yet heard by the ECU
    qint64 m_bytesWritten = 0;
    qint64 m_bytesLost = 0;

    struct TScripted {
        TSimScriptStep Step;
        int Seen = 0;        // tries of the request heard so far
        int ReleaseSeen = 0; // tries of the releasing request heard so far
        bool Holding = false;
        bool Done = false;
        QList<TSimChunk> Held; // a late answer waiting to go out
    };
    QList<TScripted> m_script;
    TPacketCapture m_scriptCapture; // the host's frames, one by one, while a script runs
    QStringList m_happened;
};

// The port list of a workbench that talks to the simulated ECU only: its one port, shown
// by what it is.
class TSimPortDirectory final : public TPortDirectory {
public:
    QStringList PortList() const override { return {QString::fromLatin1(TSimPort::kName)}; }
    QString UsbCablePort() const override { return {}; }
    std::optional<TPortRecord> Record(const QString& port) const override;
    // The simulated ECU lives only as long as the demo: a plain start must not look for it.
    bool Storable(const QString&) const override { return false; }
};

} // namespace ambrel::sim
