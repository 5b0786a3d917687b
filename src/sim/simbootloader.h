// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimBootloader: the simulated ECU's bootloader. After a reset or a power cycle it
// announces itself at 38400 baud (8N2), keeps a short window open for ESC, and then starts
// the application, or, when there is no valid application (a blank ECU, an interrupted
// flash), announces itself again every few seconds until the monitor is opened. The
// monitor erases sectors ("ES 0s"), takes a download ("HEXDWL" then S-records, each
// acknowledged with ACK or refused with "n" when its checksum is wrong) and restarts on
// ESC "RST". It keeps the records it took, so tests compare them with the file sent.
//
// Like TSimEcu it has no clock: it is fed text with the time and polled for what is due.

#include "simecu.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <utility>

namespace ambrel::sim {

struct TBootFaults {
    bool MonitorNeverOpens = false; // ESC is ignored: the application starts after the window
    int RefuseLine = 0;             // this download line (1 = first record) is refused ...
    int RefuseTimes = 0;            // ... this many times; -1 = every time
    int EraseMs = 0;                // time an erase takes; 0 = kEraseMs
    int SlowSector = -1;            // the sector EraseMs applies to; -1 = every sector
    // The configuration and counters survive an erase (they live apart from the program),
    // as after an interrupted flash of a real ECU.
    bool KeepsConfiguration = false;
};

// The announcement's window for ESC, and how often a bootloader without an application
// announces itself again.
inline constexpr qint64 kMonitorWindowMs = 1000;
inline constexpr qint64 kBlankAnnounceMs = 2000;
inline constexpr qint64 kEraseMs = 120;
inline constexpr int kBootBitsPerByte = 11; // 8 data bits, 2 stop bits

class TSimBootloader {
public:
    enum class TState { Application, Announcing, Monitor, Download };

    void SetFaults(const TBootFaults& faults) { m_faults = faults; }
    const TBootFaults& Faults() const { return m_faults; }
    // Whether the bootloader has the line (everything but a running application).
    bool Active() const { return m_state != TState::Application; }
    TState State() const { return m_state; }
    bool ApplicationValid() const { return m_applicationValid; }
    // A blank ECU: no application, the bootloader keeps announcing itself from `nowMs`.
    void MakeBlank(qint64 nowMs);

    // The ECU restarts into the bootloader at `startMs` (after a reset's answer or a power
    // cycle). `baud` paces the text (0 = at once).
    QList<TSimChunk> Boot(qint64 startMs, int baud);
    // Text from the host while the bootloader has the line.
    QList<TSimChunk> Feed(const QByteArray& text, qint64 nowMs, int baud);
    // What is due by `nowMs` without input: the application's start, a new announcement.
    QList<TSimChunk> Poll(qint64 nowMs, int baud);

    // What a test compares: the records taken (in order), the sectors erased (in order),
    // every command and line the monitor received (refused ones too).
    const QStringList& FlashedRecords() const { return m_records; }
    const QList<int>& ErasedSectors() const { return m_erased; }
    const QList<QByteArray>& Commands() const { return m_commands; }
    int Refusals() const { return m_refusals; }
    // Commands and lines that arrived while an erase was still under way.
    const QList<QByteArray>& HeardWhileBusy() const { return m_heardWhileBusy; }
    // Set when the application has been erased: the ECU's configuration and counters go
    // back to the factory's (the owner applies it and clears the flag).
    bool TakeErased() { return std::exchange(m_erasedNow, false); }

private:
    QList<TSimChunk> Announce(qint64 atMs, int baud);
    void Command(const QByteArray& command, qint64 nowMs, int baud, QList<TSimChunk>& out);
    void Line(const QByteArray& line, qint64 nowMs, int baud, QList<TSimChunk>& out);
    TSimChunk Text(qint64 atMs, const QByteArray& bytes, int baud) const;
    qint64 WireMs(qsizetype bytes, int baud) const;

    TBootFaults m_faults;
    TState m_state = TState::Application;
    bool m_applicationValid = true;
    bool m_erasedNow = false;
    qint64 m_windowEndMs = 0;  // while announcing: when the window for ESC closes
    qint64 m_busyUntilMs = 0;  // an erase under way: nothing is answered before
    QByteArray m_input;
    QStringList m_records;
    QList<int> m_erased;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_heardWhileBusy;
    int m_lineNumber = 0;   // download lines taken so far
    int m_refusedThis = 0;  // refusals of the line being received
    int m_refusals = 0;
};

} // namespace ambrel::sim
