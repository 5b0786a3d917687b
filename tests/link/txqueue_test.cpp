// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/txqueue.h"

#include <QStringList>
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace ambrel;

namespace {
// TRecorder logs each callback as one string, in call order, so a test can compare the whole
// sequence at once. OnFailure needs `queue` to be set to report a code, and writes -1 when it is
// unset or the queue has no head.
struct TRecorder final : TConsumerInterface {
    QList<QString> events;
    TTXQueue* queue = nullptr;
    void OnReply(const TFrame&) override { events << "reply"; }
    void OnFailure() override {
        // The failed request is still the head while we hear of it.
        events << QStringLiteral("failure %1").arg(queue && queue->HeadFrame() ? queue->HeadFrame()->Code() : -1);
    }
    void OnTimeout() override { events << "timeout"; }
};
// Builds a complete frame whose payload carries only the code, so HeadFrame()->Code() gives the
// same number back.
QByteArray Frame(quint16 code) {
    return BuildFrame(MakePayload(code));
}
} // namespace

TEST(TXQueue, RingCountsWrapAndContains) {
    TTXQueue q;
    EXPECT_TRUE(q.IsEmpty());
    // Walk the ring round more than once.
    for (int i = 0; i < 75; ++i) {
        ASSERT_EQ(q.Enqueue(Frame(static_cast<quint16>(i + 1)), nullptr, 0), TTXQueue::TEnqueueResult::Queued);
        ASSERT_EQ(q.Enqueue(Frame(0x0003), nullptr, 0), TTXQueue::TEnqueueResult::Queued);
        EXPECT_EQ(q.Count(), 2);
        EXPECT_TRUE(q.Contains(static_cast<quint16>(i + 1)));
        EXPECT_EQ(q.HeadFrame()->Code(), i + 1);
        q.Pop();
        q.Pop();
        EXPECT_FALSE(q.Contains(0x0003));
    }
    EXPECT_EQ(q.HeadFrame(), nullptr);
    q.Pop(); // popping an empty queue does nothing
    EXPECT_EQ(q.Count(), 0);
}

// kCapacity is 29. A Full refusal changes neither the count nor the contents, and one Pop frees
// exactly one slot for the refused code.
TEST(TXQueue, ThirtiethRequestIsRefusedAndTheRingSurvives) {
    TTXQueue q;
    for (int i = 0; i < TTXQueue::kCapacity; ++i)
        ASSERT_EQ(q.Enqueue(Frame(0x0010), nullptr, 0), TTXQueue::TEnqueueResult::Queued);
    EXPECT_EQ(q.Count(), 29);
    EXPECT_EQ(q.Enqueue(Frame(0x0011), nullptr, 0), TTXQueue::TEnqueueResult::Full);
    EXPECT_EQ(q.Count(), 29);
    EXPECT_FALSE(q.Contains(0x0011));
    q.Pop();
    EXPECT_EQ(q.Enqueue(Frame(0x0011), nullptr, 0), TTXQueue::TEnqueueResult::Queued);
    EXPECT_EQ(q.Count(), 29);
}

// Clear reports OnFailure only through the consumers given to Enqueue. The entry queued with
// nullptr adds nothing to r.events, so only codes 6 and 0x0013 (19) appear, in queue order. Clear
// also leaves the queue enabled with Head and Tail back at 0.
TEST(TXQueue, DisabledQueueDropsAndClearFailsEveryWaitingRequest) {
    TTXQueue q;
    TRecorder r;
    r.queue = &q;
    q.SetEnabled(false);
    EXPECT_EQ(q.Enqueue(Frame(0x0006), &r, 0), TTXQueue::TEnqueueResult::Disabled);
    EXPECT_EQ(q.Count(), 0);
    q.SetEnabled(true);
    q.Enqueue(Frame(0x0006), &r, 7);
    q.Enqueue(Frame(0x0013), &r, 0);
    q.Enqueue(Frame(0x0007), nullptr, 0); // default consumer
    // The third Enqueue argument is kept as the frame's Flag.
    EXPECT_EQ(q.HeadFrame()->Flag, 7);
    q.Clear();
    EXPECT_EQ(r.events, (QList<QString>{"failure 6", "failure 19"}));
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Enabled());
    EXPECT_EQ(q.Head(), 0);
    EXPECT_EQ(q.Tail(), 0);
}
