// SPDX-License-Identifier: GPL-3.0-or-later
#include "txqueue.h"

namespace ambrel {

// Slots are reused, so every field is overwritten, including SendCount back to 0.
TTXQueue::TEnqueueResult TTXQueue::Enqueue(const QByteArray& frame, TConsumerInterface* consumer,
                                           quint8 flag) {
    if (!m_enabled)
        return TEnqueueResult::Disabled;
    // Count() can reach only 29, because a 30th entry would make m_tail equal m_head and the ring
    // would read as empty.
    if (Count() >= kCapacity)
        return TEnqueueResult::Full;
    TFrame& slot = m_frames[static_cast<size_t>(m_tail)];
    slot.Data = frame;
    slot.Consumer = consumer;
    slot.Flag = flag;
    slot.SendCount = 0;
    m_tail = (m_tail + 1) % kSlots;
    return TEnqueueResult::Queued;
}

int TTXQueue::Count() const {
    // With a wrapped ring, head 28 and tail 2 give 2 - 28 = -26, and adding 30 gives 4 waiting
    // frames (28, 29, 0, 1).
    const int n = m_tail - m_head;
    return n < 0 ? n + kSlots : n;
}

TFrame* TTXQueue::HeadFrame() {
    return IsEmpty() ? nullptr : &m_frames[static_cast<size_t>(m_head)];
}

void TTXQueue::Pop() {
    if (!IsEmpty())
        m_head = (m_head + 1) % kSlots;
}

bool TTXQueue::Contains(quint16 code) const {
    // Walks from head to tail with wrap-around, so only the waiting frames are checked, the head
    // in flight included.
    for (int i = m_head; i != m_tail; i = (i + 1) % kSlots)
        if (m_frames[static_cast<size_t>(i)].Code() == code)
            return true;
    return false;
}

TConsumerInterface& TTXQueue::ConsumerOf(const TFrame& frame) {
    // A frame without a consumer (never given one, or cleared by Forget) reports to the queue's
    // default consumer.
    return frame.Consumer ? *frame.Consumer : m_defaultConsumer;
}

void TTXQueue::Forget(const TConsumerInterface* consumer) {
    if (!consumer)
        return;
    // All 30 slots are scanned, free ones included. A free slot cleared here is refilled by
    // Enqueue anyway.
    for (TFrame& frame : m_frames)
        if (frame.Consumer == consumer)
            frame.Consumer = nullptr;
}

void TTXQueue::Clear() {
    const bool wasEnabled = m_enabled;
    // The queue is disabled while consumers hear OnFailure, so any request they enqueue in
    // response is dropped as Disabled instead of landing in the ring being emptied.
    m_enabled = false;
    while (!IsEmpty()) {
        // The failed request is still the head while its consumer hears of it.
        ConsumerOf(m_frames[static_cast<size_t>(m_head)]).OnFailure();
        Pop();
    }
    // Head and tail start again at slot 0.
    m_head = m_tail = 0;
    m_enabled = wasEnabled;
}

} // namespace ambrel
