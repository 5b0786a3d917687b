// SPDX-License-Identifier: GPL-3.0-or-later
#include "simline.h"

namespace ambrel::sim {

void TSimLine::Enqueue(const QList<TSimChunk>& chunks) {
    for (const auto& chunk : chunks)
        m_outbox.append({chunk, 0, -1});
}

double TSimLine::NextDueMs() const {
    if (m_outbox.isEmpty())
        return -1;
    const TOutgoing& head = m_outbox.front();
    const auto due = static_cast<double>(head.Chunk.DueMs);
    if (head.Chunk.Baud <= 0)
        return due;
    const double start = head.StartMs >= 0 ? head.StartMs : std::max(due, m_lineFreeMs);
    // The time the head's next byte finishes: its start (DueMs or when the line frees) plus (Sent
    // + 1) byte times; start 100, Sent 2, 1 ms a byte give 103.
    return start + static_cast<double>(head.Sent + 1) * ByteMs(head.Chunk);
}

} // namespace ambrel::sim
