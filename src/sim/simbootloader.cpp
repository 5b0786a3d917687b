// SPDX-License-Identifier: GPL-3.0-or-later
#include "simbootloader.h"

#include "srecords.h"

#include <utility>

namespace ambrel::sim {

namespace {

// ESC opens the monitor only while an announcement's window is open. Once the monitor or a
// download has the line, ESC starts a new command and ends any download.
constexpr char kEsc = 0x1B;
constexpr char kAck = 0x06;
const QByteArray kAnnouncement = QByteArrayLiteral("\r\nBoot monitor 2.03\r\nESC: monitor mode\r\n");
const QByteArray kApplicationStart = QByteArrayLiteral("Application checksum OK\r\nStart Application\r\n");
const QByteArray kMonitorActive = QByteArrayLiteral("\r\nMonitor active\r\n>");
const QByteArray kPrompt = QByteArrayLiteral("\n\r>");

} // namespace

// Rounds up, so the window never closes before the last byte could have arrived. For example, 40
// bytes at 38400 baud take 440000 / 38400 = 11.46 ms, so this returns 12. A baud of 0 or less
// means the text is sent at once.
qint64 TSimBootloader::WireMs(qsizetype bytes, int baud) const {
    if (baud <= 0)
        return 0;
    return (static_cast<qint64>(bytes) * kBootBitsPerByte * 1000 + baud - 1) / baud;
}

// Every boot chunk is tagged BootText and paced at 11 bits per byte (8N2), whatever the chunk
// type's default is.
TSimChunk TSimBootloader::Text(qint64 atMs, const QByteArray& bytes, int baud) const {
    TSimChunk chunk{atMs, bytes, baud, TSimChunkKind::BootText};
    chunk.BitsPerByte = kBootBitsPerByte;
    return chunk;
}

void TSimBootloader::MakeBlank(qint64 nowMs) {
    m_applicationValid = false;
    m_records.clear();
    m_state = TState::Announcing;
    // Places the window end so that the time Poll computes for the next announcement comes out as
    // nowMs. With nowMs 5000: the window end is 4000, and Poll restarts at max(5000, 4000 + 2000 -
    // 1000) = 5000. No text is produced until Poll or Feed runs.
    m_windowEndMs = nowMs - (kBlankAnnounceMs - kMonitorWindowMs); // the first announcement is due at once
    m_input.clear();
}

QList<TSimChunk> TSimBootloader::Announce(qint64 atMs, int baud) {
    m_state = TState::Announcing;
    m_input.clear();
    // The window counts from the end of the announcement's own wire time, so ESC is accepted for
    // kMonitorWindowMs after the last byte.
    m_windowEndMs = atMs + WireMs(kAnnouncement.size(), baud) + kMonitorWindowMs;
    return {Text(atMs, kAnnouncement, baud)};
}

QList<TSimChunk> TSimBootloader::Boot(qint64 startMs, int baud) {
    return Announce(startMs, baud);
}

// Nothing is due unless the bootloader is announcing and the window has closed by nowMs.
QList<TSimChunk> TSimBootloader::Poll(qint64 nowMs, int baud) {
    if (m_state != TState::Announcing || nowMs < m_windowEndMs)
        return {};
    if (m_applicationValid) {
        m_state = TState::Application;
        return {Text(nowMs, kApplicationStart, baud)};
    }
    // No application to start: the bootloader restarts and announces itself again.
    return Announce(std::max(nowMs, m_windowEndMs + kBlankAnnounceMs - kMonitorWindowMs), baud);
}

QList<TSimChunk> TSimBootloader::Feed(const QByteArray& text, qint64 nowMs, int baud) {
    // Polling first lets a window that has already closed start the application or re-announce
    // before these bytes are judged.
    QList<TSimChunk> out = Poll(nowMs, baud);
    // Answers are timed from when the host's last byte would have been received, not from when it
    // was sent.
    const qint64 heardMs = nowMs + WireMs(text.size(), baud);
    for (const char c : text) {
        if (m_state == TState::Application)
            break;
        if (m_state == TState::Announcing) {
            // While announcing, only ESC counts and every other byte is dropped. The window is
            // checked against the send time, and the MonitorNeverOpens fault makes ESC do nothing.
            if (c == kEsc && !m_faults.MonitorNeverOpens && nowMs < m_windowEndMs) {
                m_state = TState::Monitor;
                m_input.clear();
                out.append(Text(heardMs, kMonitorActive, baud));
            }
            continue;
        }
        if (c == kEsc) {
            // ESC starts a monitor command and ends a download.
            m_state = TState::Monitor;
            // The ESC is kept at the front of the input so that "ESC RST" can be matched as one
            // command.
            m_input = QByteArray(1, kEsc);
            continue;
        }
        if (c != '\r') {
            m_input.append(c);
            continue;
        }
        // The entry is taken out and the buffer emptied before dispatch. A bare CR gives an empty
        // entry, which both handlers ignore.
        const QByteArray entry = std::exchange(m_input, {});
        // Compared with the time the line is heard, so only text arriving before an erase's end is
        // recorded here.
        if (!entry.isEmpty() && heardMs < m_busyUntilMs)
            m_heardWhileBusy.append(entry);
        if (m_state == TState::Download)
            Line(entry, heardMs, baud, out);
        else
            Command(entry, heardMs, baud, out);
    }
    return out;
}

void TSimBootloader::Command(const QByteArray& command, qint64 nowMs, int baud, QList<TSimChunk>& out) {
    if (command.isEmpty())
        return;
    m_commands.append(command);
    // Answers wait until a running erase finishes.
    const qint64 at = std::max(nowMs, m_busyUntilMs);
    // ESC RST; the ESC may have been the one that opened the monitor.
    if (command == QByteArray(1, kEsc) + "RST" || command == "RST") {
        out.append(Announce(at + kBootDelayMs, baud));
        return;
    }
    // Accepts exactly "ES 0" followed by one digit. For example, "ES 03" erases sector 3.
    if (command.startsWith("ES 0") && command.size() == 5 && command.at(4) >= '0' && command.at(4) <= '9') {
        const int sector = command.at(4) - '0';
        m_erased.append(sector);
        // The erase flag is raised only when there was something to erase, and only when the
        // KeepsConfiguration fault is off.
        if ((m_applicationValid || !m_records.isEmpty()) && !m_faults.KeepsConfiguration)
            m_erasedNow = true;
        m_applicationValid = false;
        m_records.clear();
        // With no faults, an erase at 1000 keeps the bootloader busy until 1120, and the echoed "E
        // ... OK." answer is timed at 1120.
        const bool slow = m_faults.EraseMs > 0 && (m_faults.SlowSector < 0 || m_faults.SlowSector == sector);
        m_busyUntilMs = at + (slow ? m_faults.EraseMs : kEraseMs);
        out.append(Text(m_busyUntilMs, command + "E\n\rOK.\n\r>", baud));
        return;
    }
    if (command == "HEXDWL") {
        m_state = TState::Download;
        // A new download starts counting lines and refusals from zero.
        m_lineNumber = 0;
        m_refusedThis = 0;
        out.append(Text(at, "\n\r>HEXDWL\n\r", baud));
        return;
    }
    // Anything unrecognised gets "?" and a fresh prompt.
    out.append(Text(at, "\n\r?" + kPrompt, baud));
}

void TSimBootloader::Line(const QByteArray& line, qint64 nowMs, int baud, QList<TSimChunk>& out) {
    if (line.isEmpty())
        return;
    m_commands.append(line);
    // The number is one-based and counts accepted records only, so a resent line keeps its number.
    const int number = m_lineNumber + 1;
    // Refusals counted for this line include checksum failures. With RefuseLine 3 and RefuseTimes
    // 2, the third record gets "n" twice and is accepted on its third send.
    const bool refusedByFault = m_faults.RefuseLine == number &&
                                (m_faults.RefuseTimes < 0 || m_refusedThis < m_faults.RefuseTimes);
    if (refusedByFault || !SRecordValid(line)) {
        ++m_refusedThis;
        ++m_refusals;
        out.append(Text(nowMs, "n", baud));
        return;
    }
    m_lineNumber = number;
    // Accepting a line resets the refusal count for the next one.
    m_refusedThis = 0;
    m_records.append(QString::fromLatin1(line));
    // An S7, S8 or S9 termination record marks the application as valid and ends the download with
    // ACK and a prompt.
    if (line.startsWith("S7") || line.startsWith("S8") || line.startsWith("S9")) {
        m_applicationValid = true;
        m_state = TState::Monitor;
        out.append(Text(nowMs, QByteArray(1, kAck) + kPrompt, baud));
        return;
    }
    out.append(Text(nowMs, QByteArray(1, kAck), baud));
}

} // namespace ambrel::sim
