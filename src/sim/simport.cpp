// SPDX-License-Identifier: GPL-3.0-or-later
#include "simport.h"
#include "simbootloader.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace ambrel::sim {

namespace {

// What a receiver set to the wrong speed makes of the bytes: something else, never the
// frame delimiter (a stray delimiter would start a frame that was never sent).
QByteArray Garble(QByteArray bytes) {
    // Works on its own copy of the bytes. Each byte is XORed with one fixed mask, which sends
    // different bytes to different bytes; only a result equal to the delimiter is swapped for
    // zero.
    for (char& c : bytes) {
        const auto garbled = static_cast<quint8>(static_cast<quint8>(c) ^ 0x55);
        c = static_cast<char>(garbled == kFrameDelimiter ? 0x00 : garbled);
    }
    return bytes;
}

} // namespace

// The release timer (1 ms, precise) starts only from SchedulePump while the line holds bytes. The
// poll timer (10 ms) runs from the start, so the ECU's own doings happen with no host traffic.
TSimPort::TSimPort(const TEngineOptions& engine, QObject* parent) : TSerialPort(parent), m_ecu(engine) {
    m_clock.start();
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    m_releaseTimer.setInterval(1);
    connect(&m_releaseTimer, &QTimer::timeout, this, &TSimPort::Pump);
    m_pollTimer.setInterval(10);
    connect(&m_pollTimer, &QTimer::timeout, this, &TSimPort::Pump);
    m_pollTimer.start();
}

TSimPort::~TSimPort() = default;

// An empty function brings back the real clock: polling resumes, and SchedulePump restarts the
// release timer if bytes are already on the line.
void TSimPort::SetClock(std::function<qint64()> clock) {
    m_simulatedClock = std::move(clock);
    if (m_simulatedClock) {
        m_pollTimer.stop();
        m_releaseTimer.stop();
    } else {
        m_pollTimer.start();
        SchedulePump();
    }
}

qint64 TSimPort::ElapsedMs() const {
    return m_simulatedClock ? m_simulatedClock() : m_clock.elapsed();
}

// Only kName opens, and a pulled cable refuses until Replug. SetLineSettings accepts any speed, so
// a mismatch never fails the open; it shows up later as lost or garbled bytes.
bool TSimPort::Open(const QString& name, int baud, int stopBits) {
    if (name != QLatin1String(kName)) {
        m_error = QStringLiteral("%1 is not the simulated ECU's port (%2)").arg(name, QLatin1String(kName));
        return false;
    }
    if (m_unplugged) {
        m_error = QStringLiteral("No such device: the simulated ECU's cable is pulled");
        return false;
    }
    m_open = true;
    m_error.clear();
    return SetLineSettings(baud, stopBits);
}

void TSimPort::Close() {
    // What was written before is on its way (the last words of a program that ends): the
    // ECU still hears it; its answers find the port closed.
    m_open = false;
}

bool TSimPort::SetLineSettings(int baud, int stopBits) {
    m_baud = baud;
    m_stopBits = stopBits;
    return true;
}

// Only queues the bytes, and BytesSent fires even for bytes the ECU may not hear. m_pumpPosted
// lets a burst of writes share one queued Pump; Pump clears the flag, so the next write posts
// again.
bool TSimPort::Write(const QByteArray& bytes) {
    if (!m_open) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    m_fromHost += bytes;
    m_bytesWritten += bytes.size();
    emit BytesSent(bytes.size());
    if (!m_pumpPosted) {
        m_pumpPosted = true;
        QMetaObject::invokeMethod(this, &TSimPort::Pump, Qt::QueuedConnection);
    }
    return true;
}

// Drops what the ECU has not heard yet and resets the script's frame capture, so a half-captured
// frame cannot join the next one. Bytes the ECU already has on the line stay there.
bool TSimPort::Flush() {
    if (!m_open) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    m_fromHost.clear();
    m_scriptCapture.Reset();
    return true;
}

// Both directions are cleared even when the port is closed, so nothing queued crosses once the
// cable is back. Failed is raised only for an open port.
void TSimPort::Unplug() {
    m_unplugged = true;
    m_line.Clear();
    m_fromHost.clear();
    if (!m_open)
        return;
    m_open = false;
    m_error = QStringLiteral("Input/output error: the simulated ECU's cable was pulled");
    emit Failed(m_error, true);
}

// Clearing first drops what the ECU had queued, so the announcements are not held up behind
// earlier output. SchedulePump then starts the release timer for them.
void TSimPort::PowerCycle() {
    m_line.Clear();
    m_line.Enqueue(m_ecu.PowerCycle(ElapsedMs()));
    SchedulePump();
}

// The ECU makes out what the host writes when the host talks at its speed with at least
// the stop bits it waits for.
bool TSimPort::EcuHears() const {
    // Example: bootloader active, host at the boot speed with 1 stop bit: 1 >= 2 fails, so the ECU
    // hears nothing and Pump counts the bytes as lost.
    const bool boot = m_ecu.Bootloader().Active();
    return m_baud == (boot ? kBootBaud : kEcuBaud) && m_stopBits >= (boot ? kBootStopBits : kEcuStopBits);
}

// The host reads a chunk cleanly when it listens at the chunk's speed and waits for no
// more stop bits than the chunk carries.
bool TSimPort::HostReads(const TSimChunk& chunk) const {
    // The chunk's kind decides the expected settings, not the ECU's present mode. Example: host at
    // the application speed with 2 stop bits, reading a reply: 2 <= 1 fails, and the reply arrives
    // garbled with a framing error.
    const bool boot = chunk.Kind == TSimChunkKind::BootText;
    return m_baud == (boot ? kBootBaud : kEcuBaud) && m_stopBits <= (boot ? kBootStopBits : kEcuStopBits);
}

// m_pumping turns a nested call, from a slot of a signal emitted below, into a no-op after it
// clears m_pumpPosted.
void TSimPort::Pump() {
    m_pumpPosted = false;
    if (m_pumping)
        return;
    m_pumping = true;
    const qint64 now = ElapsedMs();
    // The ECU's own doings are polled before the host's bytes are fed, so their chunks reach the
    // line in that order within one pass.
    QList<TSimChunk> chunks = m_ecu.Poll(now);
    if (!m_fromHost.isEmpty()) {
        // m_fromHost is emptied before feeding, so a Write made from a RequestReceived slot waits
        // for the next pass instead of joining this one.
        const QByteArray heard = std::exchange(m_fromHost, {});
        if (!EcuHears())
            m_bytesLost += heard.size();
        else if (m_script.isEmpty() || m_ecu.Bootloader().Active())
            chunks += Feed(heard, now);
        else
            chunks += FeedScripted(heard, now);
    }
    if (m_unplugged)
        chunks.clear(); // the cable was pulled by the script: nothing more gets through
    m_line.Enqueue(chunks);

    struct TPiece {
        QByteArray Bytes;
        bool Clean;
    };
    QList<TPiece> pieces;
    // On the real clock, nanoseconds place paced bytes within a millisecond. The max keeps the
    // release time from falling behind the time the ECU was just given.
    const double preciseNow =
        m_simulatedClock ? static_cast<double>(now) : static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    // Pieces are only collected here and emitted after Release returns, because a slot may write
    // to the port or close it. Whether a piece is clean is judged with the port's settings at this
    // moment.
    m_line.Release(std::max(preciseNow, static_cast<double>(now)), [&](const QByteArray& bytes, const TSimChunk& chunk) {
        pieces.append({bytes, HostReads(chunk)});
    });
    // m_open is checked for each piece, because a slot of BytesReceived may close the port midway.
    // The remaining pieces are dropped, not kept for a later open.
    for (const TPiece& piece : pieces) {
        if (!m_open)
            break; // nobody listens: the bytes are gone
        if (piece.Clean) {
            emit BytesReceived(piece.Bytes);
        } else {
            emit LineErrorOccurred(TLineError::Framing, false);
            emit BytesReceived(Garble(piece.Bytes));
        }
    }
    m_pumping = false;
    SchedulePump();
}

// Counts the ECU's received list before and after feeding, and signals each request heard in
// between. The signals come after the ECU has built its answer, but before that answer is on the
// line.
QList<TSimChunk> TSimPort::Feed(const QByteArray& bytes, qint64 now) {
    const qsizetype before = m_ecu.Received().size();
    QList<TSimChunk> out = m_ecu.Feed(bytes, now);
    const auto& received = m_ecu.Received();
    for (qsizetype i = before; i < received.size(); ++i)
        emit RequestReceived(received[i].Code);
    return out;
}

// Each step starts with fresh counters, so tries are counted from this call.
void TSimPort::SetScript(const QList<TSimScriptStep>& steps) {
    m_script.clear();
    for (const TSimScriptStep& step : steps) {
        TScripted scripted;
        scripted.Step = step;
        m_script.append(scripted);
    }
    m_scriptCapture.Reset();
    m_happened.clear();
}

// An empty script counts as done. A late answer is Done only once it has been released, not while
// it is held.
bool TSimPort::ScriptDone() const {
    return std::all_of(m_script.cbegin(), m_script.cend(), [](const TScripted& s) { return s.Done; });
}

// The host's frames one at a time, each met by the script: lost, held back, or the cable
// pulled as it goes out; a held answer goes out just before the answer to the try that
// releases it.
QList<TSimChunk> TSimPort::FeedScripted(const QByteArray& bytes, qint64 now) {
    QList<TSimChunk> out;
    QByteArray input = bytes;
    QByteArray packet;
    // The capture keeps an unfinished frame between calls. After the first frame the input is
    // cleared, so later rounds only drain frames the capture still holds and no bytes are fed
    // twice.
    while (m_scriptCapture.Feed(input, packet)) {
        input.clear();
        const QByteArray frame = UnescapeFrame(packet);
        bool lost = false;
        bool pulled = false;
        bool cut = false;
        bool half = false;
        TScripted* holder = nullptr;
        // Every step sees every frame, so several steps can hit one try and their effects combine;
        // if two late steps hit, the last one holds the answer. Seen rises only on a match, and
        // the equality fires each step once.
        for (TScripted& s : m_script) {
            if (s.Step.Request.Matches(frame) && ++s.Seen == s.Step.Try) {
                switch (s.Step.Action) {
                case TSimScriptAction::NotAnswered:
                    lost = true;
                    break;
                case TSimScriptAction::CablePulled:
                    pulled = true;
                    break;
                case TSimScriptAction::AnswerLate:
                    holder = &s;
                    break;
                case TSimScriptAction::CutShort:
                    cut = true;
                    break;
                case TSimScriptAction::ShortData:
                    half = true;
                    break;
                }
                if (s.Step.Action != TSimScriptAction::AnswerLate) {
                    s.Done = true;
                    m_happened << s.Step.Text();
                }
            }
            // A frame counts toward ReleaseSeen even when it is the one being held, but it cannot
            // release itself, because Holding is set only after the loop. Example:
            // AnsweredLate(read 6, 1, read 6, 2): try 1 is held with ReleaseSeen 1; try 2 brings
            // ReleaseSeen to 2, so the held answer goes out, followed by try 2's own answer.
            if (s.Step.Action == TSimScriptAction::AnswerLate && s.Step.ReleaseOn.Matches(frame)) {
                ++s.ReleaseSeen;
                if (s.Holding && s.ReleaseSeen >= s.Step.ReleaseTry) {
                    for (TSimChunk chunk : std::exchange(s.Held, {})) {
                        // Raised to now, so a paced held answer is timed from its release, not
                        // from when it was made.
                        chunk.DueMs = std::max(chunk.DueMs, now);
                        out.append(chunk);
                    }
                    s.Holding = false;
                    s.Done = true;
                    m_happened << s.Step.Text();
                }
            }
        }
        // Nothing is returned, so answers gathered from earlier frames in this batch do not go out
        // either. Pump also drops its chunks, because the port is now unplugged.
        if (pulled) {
            Unplug();
            return {};
        }
        // The step is counted, but the ECU never sees the frame and gives no answer.
        if (lost)
            continue;
        // The captured packet is put between delimiters again, so the ECU receives one whole
        // frame.
        QByteArray wire(1, static_cast<char>(kFrameDelimiter));
        wire += packet;
        wire += static_cast<char>(kFrameDelimiter);
        // The ECU acts on the request in full before its answer is changed below. A cut or halved
        // answer therefore still leaves the ECU's state changed.
        QList<TSimChunk> answer = Feed(wire, now);
        if (cut) {
            for (TSimChunk& chunk : answer)
                if (chunk.Kind == TSimChunkKind::Reply) {
                    // Keeps the first 5 bytes of each reply and closes them with a delimiter, so
                    // the host sees a frame that ends early.
                    chunk.Bytes = chunk.Bytes.left(5);
                    chunk.Bytes += static_cast<char>(kFrameDelimiter);
                }
        }
        if (half) {
            for (TSimChunk& chunk : answer) {
                TPacketCapture capture;
                QByteArray reply;
                // Each reply is parsed with a fresh capture. A chunk that is not a reply, or
                // yields no whole frame, is left as it is.
                if (chunk.Kind != TSimChunkKind::Reply || !capture.Feed(chunk.Bytes, reply))
                    continue;
                const QByteArray replyFrame = UnescapeFrame(reply);
                const QByteArray data = FrameData(replyFrame);
                // Rebuilt with the same code and the first half of the data, rounded down: 5 data
                // bytes become 2, and 0 stay 0.
                chunk.Bytes = EscapeFrame(BuildFrame(MakePayload(FrameCode(replyFrame), data.left(data.size() / 2))));
            }
        }
        // A held answer replaces whatever the step held before and adds nothing to this pass's
        // output.
        if (holder) {
            holder->Held = answer;
            holder->Holding = true;
        } else {
            out += answer;
        }
    }
    return out;
}

// On the real clock, the release timer runs only while the line holds bytes; the poll timer is
// left alone.
void TSimPort::SchedulePump() {
    if (m_simulatedClock)
        return; // the clock's owner pumps
    if (m_line.IsEmpty())
        m_releaseTimer.stop();
    else if (!m_releaseTimer.isActive())
        m_releaseTimer.start();
}

// Only the simulated port's name has a record. Its description is translated under the TSimPort
// context.
std::optional<TPortRecord> TSimPortDirectory::Record(const QString& port) const {
    if (port != QLatin1String(TSimPort::kName))
        return std::nullopt;
    TPortRecord record;
    record.PortName = port;
    record.Description = QCoreApplication::translate("ambrel::sim::TSimPort", "Simulated ECU");
    return record;
}

} // namespace ambrel::sim
