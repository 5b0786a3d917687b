// SPDX-License-Identifier: GPL-3.0-or-later
// The block-transfer engine over the real link and the simulated ECU, on simulated time:
// one scripted happening a case, and the exact path the transfer took.

#include "config/blocktransfer.h"

#include "sim/simport.h"
#include "sim/simscript.h"
#include "sim/simtime.h"

#include "link/commands.h"
#include "link/linkmanager.h"
#include "link/settings.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

// Something the test does to the link once `after` blocks have come (0: nothing).
enum class TMidway { None, Flush };

struct TTransferCase {
    const char* Name;
    TBlockTransfer::TKind Kind;
    QList<TSimScriptStep> Script = {};
    TMidway Midway = TMidway::None;
    int After = 0;
    // What the ECU heard and did, the transfer's outcome, what failed and why, and the
    // steps it took after queuing its 16 requests.
    QStringList Happened = {};
    bool Ok = true;
    const char* Failed = "";
    const char* Path = "";
};

QString FailedText(const QList<TBlockFailed>& failed) {
    QStringList parts;
    for (const TBlockFailed& f : failed)
        parts << QStringLiteral("%1/%2 %3").arg(f.Block.Block).arg(f.Block.Bank).arg(BlockFailureText(f.Why));
    return parts.join(QStringLiteral(", "));
}

// The path after the 16 requests queued at the start, and the answers run together as
// "answered xN" so that a case reads as what happened to it.
QString PathText(const QStringList& path) {
    QStringList out;
    int answered = 0;
    const auto flush = [&] {
        if (answered > 0)
            out << QStringLiteral("answered x%1").arg(answered);
        answered = 0;
    };
    for (qsizetype i = kImageRecordCount; i < path.size(); ++i) {
        if (path[i].endsWith(QLatin1String(" answered"))) {
            ++answered;
            continue;
        }
        flush();
        out << path[i];
    }
    flush();
    return out.join(QStringLiteral(", "));
}

class BlockTransferOnSim : public ::testing::TestWithParam<TTransferCase> {
protected:
    void SetUp() override {
        link.Start(TSimPort::kName, false);
        link.CheckConnection();
        ASSERT_TRUE(time.RunUntil([&] { return !link.Identification().isEmpty(); }, 2000));
        time.Run(200); // the connection's own requests are answered
        port.Ecu().ClearReceived();
        transfer.Watch(link);
        transfer.SetSecondPass(true);
        transfer.SetText(QStringLiteral("Moving blocks"));
        transfer.SetImages([this](const TBlockBank& bb) { return port.Ecu().BlockImage(bb.Block, bb.Bank); });
        QObject::connect(&transfer, &TBlockTransfer::Finished, [this](bool success) {
            ++finished;
            ok = success;
        });
        QObject::connect(&transfer, &TBlockTransfer::Progress, [this](int done, int total, const QString& text) {
            progress << QStringLiteral("%1/%2").arg(done).arg(total);
            EXPECT_EQ(text, "Moving blocks");
        });
    }
    void TearDown() override { link.Shutdown(); }

    TSimPort port;
    TSimPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link{port, directory, settings};
    TSimulatedTime time{link, port};
    TLinkRequestSink sink{link};
    TBlockTransfer transfer{sink};
    int finished = 0;
    bool ok = false;
    QStringList progress;
};

TEST_P(BlockTransferOnSim, TakesExactlyThePathOfItsCase) {
    const TTransferCase& c = GetParam();
    port.SetScript(c.Script);
    int answered = 0;
    QObject::connect(&transfer, &TBlockTransfer::BlockAnswered, [&](int, const TFrame&) { ++answered; });
    ASSERT_TRUE(transfer.Start(c.Kind, DownloadOrderItems(1)));
    if (c.Midway == TMidway::Flush) {
        ASSERT_TRUE(time.RunUntil([&] { return answered >= c.After; }, 60000));
        link.FlushLink();
    }
    ASSERT_TRUE(time.RunUntil([&] { return finished > 0; }, 60000));
    time.Run(3000); // nothing more may happen to it
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ok, c.Ok);
    EXPECT_EQ(port.ScriptHappened(), c.Happened);
    EXPECT_EQ(FailedText(transfer.Failed()), QString::fromLatin1(c.Failed));
    EXPECT_EQ(PathText(transfer.Path()), QString::fromLatin1(c.Path));
    EXPECT_FALSE(transfer.Running());
    EXPECT_EQ(transfer.Outstanding(), 0);
    // The progress counts every outcome of the first pass, and again those of a second.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), "1/16");
    if (c.Ok) {
        EXPECT_EQ(progress.last(), "16/16");
        for (int i = 0; i < kImageRecordCount; ++i) {
            const TBlockBank bb = transfer.Item(i).Block;
            EXPECT_EQ(transfer.Image(i), port.Ecu().BlockImage(bb.Block, bb.Bank)) << bb.Block << "/" << bb.Bank;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockTransferOnSim,
    ::testing::Values(
        TTransferCase{.Name = "AllRead", .Kind = TBlockTransfer::TKind::Read, .Path = "answered x16, finished"},
        TTransferCase{.Name = "AllWritten", .Kind = TBlockTransfer::TKind::Write, .Path = "answered x16, finished"},
        // Answered short on the first pass, read whole on the second; nothing else goes again.
        TTransferCase{.Name = "ShortBlockThenReadInTheSecondPass",
                      .Kind = TBlockTransfer::TKind::Read,
                      .Script = {script::AnswerWithHalfItsData(TSimRequestMatch::BlockRead(6), 1)},
                      .Happened = {"block 6 read, try 1: answered with half its data"},
                      .Path = "answered x8, 6/1 wrong answer, answered x7, second pass: 6/1, 6/1 read, answered x1, "
                              "finished"},
        // Three tries unanswered: the link gives up on block 6 and fails every block behind
        // it; the second pass reads those once the ECU answers again.
        TTransferCase{.Name = "UnansweredThenReadInTheSecondPass",
                      .Kind = TBlockTransfer::TKind::Read,
                      .Script = {script::NotAnswered(TSimRequestMatch::BlockRead(6), 1),
                                 script::NotAnswered(TSimRequestMatch::BlockRead(6), 2),
                                 script::NotAnswered(TSimRequestMatch::BlockRead(6), 3)},
                      .Happened = {"block 6 read, try 1: not answered", "block 6 read, try 2: not answered",
                                   "block 6 read, try 3: not answered"},
                      .Path = "answered x8, 6/1 no answer, 5/1 no answer, 4/1 no answer, 4/2 no answer, 3/1 no answer, "
                              "3/2 no answer, 2/1 no answer, 1/1 no answer, second pass: 6/1 5/1 4/1 4/2 3/1 3/2 2/1 "
                              "1/1, connection check, the ECU answers, 6/1 read, 5/1 read, 4/1 read, 4/2 read, 3/1 read, "
                              "3/2 read, 2/1 read, 1/1 read, answered x8, finished"},
        // A short block both times: named as a wrong answer, after exactly two passes.
        TTransferCase{.Name = "ShortBlockTwiceFails",
                      .Kind = TBlockTransfer::TKind::Read,
                      .Script = {script::AnswerWithHalfItsData(TSimRequestMatch::BlockRead(4, 2), 1),
                                 script::AnswerWithHalfItsData(TSimRequestMatch::BlockRead(4, 2), 2)},
                      .Happened = {"block 4/2 read, try 1: answered with half its data",
                                   "block 4/2 read, try 2: answered with half its data"},
                      .Ok = false,
                      .Failed = "4/2 wrong answer",
                      .Path = "answered x11, 4/2 wrong answer, answered x4, second pass: 4/2, 4/2 read, 4/2 wrong "
                              "answer, finished: 4/2 wrong answer"},
        // The cable pulled as block 6's write goes out: nothing more is sent, and every
        // block from 6 on is named.
        TTransferCase{.Name = "PulledAtBlock6StopsAtOnce",
                      .Kind = TBlockTransfer::TKind::Write,
                      .Script = {script::CablePulledAt(TSimRequestMatch::BlockWrite(6))},
                      .Happened = {"block 6 write, try 1: cable pulled"},
                      .Ok = false,
                      .Failed = "6/1 port lost, 5/1 port lost, 4/1 port lost, 4/2 port lost, 3/1 port lost, 3/2 port "
                                "lost, 2/1 port lost, 1/1 port lost",
                      .Path = "answered x8, port lost, finished: 6/1 port lost, 5/1 port lost, 4/1 port lost, 4/2 port "
                              "lost, 3/1 port lost, 3/2 port lost, 2/1 port lost, 1/1 port lost"},
        TTransferCase{.Name = "FlushStopsAtOnce",
                      .Kind = TBlockTransfer::TKind::Read,
                      .Midway = TMidway::Flush,
                      .After = 4,
                      .Ok = false,
                      .Failed = "9/1 called off, 8/1 called off, 8/2 called off, 7/1 called off, 6/1 called off, 5/1 "
                                "called off, 4/1 called off, 4/2 called off, 3/1 called off, 3/2 called off, 2/1 called "
                                "off, 1/1 called off",
                      .Path = "answered x4, called off, finished: 9/1 called off, 8/1 called off, 8/2 called off, 7/1 "
                              "called off, 6/1 called off, 5/1 called off, 4/1 called off, 4/2 called off, 3/1 called "
                              "off, 3/2 called off, 2/1 called off, 1/1 called off"}),
    [](const ::testing::TestParamInfo<TTransferCase>& p) { return std::string(p.param.Name); });

// The link keeps out an answer that does not echo the block and bank asked for; the
// transfer checks again, and also that the image is whole, so that nothing but the block
// asked for ever counts. On a sink that hands over whatever the test answers.
struct TConsumerSink final : TRequestSink {
    bool SendCommand(const QByteArray&, TConsumerInterface* consumer, quint8) override {
        Consumers << consumer;
        return true;
    }
    bool ECUisConnected() const override { return true; }
    quint16 HeadCode() override { return 0; }
    QList<TConsumerInterface*> Consumers;
};

TEST(BlockTransfer, CountsOnlyTheWholeImageOfTheBlockAndBankAskedFor) {
    const RMappatura ecu;
    struct TAnswerCase {
        const char* What;
        QByteArray Image;
        const char* Failed;
    };
    QByteArray otherBank = ecu.Image(4, 1);
    otherBank[1] = 1;
    QByteArray longer = ecu.Image(4, 2);
    longer += '\0';
    const TAnswerCase cases[] = {
        {"the block asked for", ecu.Image(4, 2), ""},
        {"another block", ecu.Image(3, 2), "4/2 wrong answer"},
        {"the other bank", otherBank, "4/2 wrong answer"},
        {"a block cut short", ecu.Image(4, 2).left(40), "4/2 wrong answer"},
        {"a block too long", longer, "4/2 wrong answer"},
        {"no data", QByteArray(), "4/2 wrong answer"},
    };
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.What);
        TConsumerSink sink;
        TBlockTransfer transfer(sink);
        bool ok = false;
        QObject::connect(&transfer, &TBlockTransfer::Finished, [&](bool success) { ok = success; });
        ASSERT_TRUE(transfer.Start(TBlockTransfer::TKind::Read, {{{4, 2}, 0}}));
        ASSERT_EQ(sink.Consumers.size(), 1);
        sink.Consumers[0]->OnReply(TFrame{BuildFrame(MakePayload(ReplyCodeFor(cmdReadBlock), c.Image)), nullptr, 0, 0});
        EXPECT_FALSE(transfer.Running());
        EXPECT_EQ(ok, *c.Failed == 0);
        EXPECT_EQ(FailedText(transfer.Failed()), QString::fromLatin1(c.Failed));
        EXPECT_EQ(transfer.Image(0), *c.Failed == 0 ? c.Image : QByteArray());
    }
}

} // namespace
