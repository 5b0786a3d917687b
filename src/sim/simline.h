// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSimLine: the simulated ECU's transmit side. It holds what the ECU has decided to send
// (TSimChunk: bytes, when they are due, at what speed) and hands them out as the clock
// passes, in order: an unpaced chunk whole at its time, a paced one a byte at a time as a
// byte's worth of bits passes, never before the chunk ahead of it has finished. The
// pseudo-terminal server and the in-process port both put the ECU on the line through it,
// so the two carry the same bytes at the same times.

#include "simecu.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cmath>

namespace ambrel::sim {

class TSimLine {
public:
    void Enqueue(const QList<TSimChunk>& chunks);
    // The bytes that have gone out by `nowMs` since the last call, in order. `each` sees
    // every released piece with its chunk (the in-process port needs the line setting of
    // the chunk a byte belongs to). `each` must not touch the line.
    template <class TEach>
    void Release(double nowMs, TEach&& each);
    QByteArray Release(double nowMs) {
        QByteArray out;
        Release(nowMs, [&out](const QByteArray& bytes, const TSimChunk&) { out += bytes; });
        return out;
    }
    bool IsEmpty() const { return m_outbox.isEmpty(); }
    // Forgets what has not gone out yet (a power cycle, a pulled cable).
    void Clear() { m_outbox.clear(); }
    // When the next byte goes out: the head's due time, or for a paced chunk under way
    // the end of its next byte; -1 when nothing waits.
    double NextDueMs() const;

private:
    struct TOutgoing {
        TSimChunk Chunk;
        qsizetype Sent = 0;  // bytes of the chunk already released
        double StartMs = -1; // when its first byte went on the paced line
    };
    static double ByteMs(const TSimChunk& chunk) { return chunk.BitsPerByte * 1000.0 / chunk.Baud; }

    QList<TOutgoing> m_outbox;
    double m_lineFreeMs = 0; // when the paced line has finished its last byte
};

template <class TEach>
void TSimLine::Release(double nowMs, TEach&& each) {
    while (!m_outbox.isEmpty()) {
        TOutgoing& head = m_outbox.front();
        const TSimChunk& chunk = head.Chunk;
        if (static_cast<double>(chunk.DueMs) > nowMs)
            break;
        if (chunk.Baud <= 0) {
            const TSimChunk whole = chunk;
            m_lineFreeMs = std::max(m_lineFreeMs, nowMs);
            m_outbox.removeFirst();
            each(whole.Bytes, whole);
            continue;
        }
        const double byteMs = ByteMs(chunk);
        if (head.StartMs < 0)
            head.StartMs = std::max(static_cast<double>(chunk.DueMs), m_lineFreeMs);
        const auto done = static_cast<qsizetype>(std::floor((nowMs - head.StartMs) / byteMs));
        const qsizetype upTo = std::clamp<qsizetype>(done, 0, chunk.Bytes.size());
        if (upTo > head.Sent) {
            const QByteArray piece = chunk.Bytes.mid(head.Sent, upTo - head.Sent);
            head.Sent = upTo;
            each(piece, chunk);
        }
        if (head.Sent < chunk.Bytes.size())
            break;
        m_lineFreeMs = head.StartMs + static_cast<double>(chunk.Bytes.size()) * byteMs;
        m_outbox.removeFirst();
    }
}

} // namespace ambrel::sim
