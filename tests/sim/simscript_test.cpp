// SPDX-License-Identifier: GPL-3.0-or-later
// The real link and configuration model over the simulated port on simulated time, with
// one scripted happening each: every test takes exactly the path its name gives and
// proves that it did.

#include "sim/simport.h"
#include "sim/simscript.h"
#include "sim/simtime.h"

#include "config/datamap.h"
#include "config/rawdata.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "link/settings.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

class ScriptedRead : public ::testing::Test {
protected:
    void SetUp() override {
        model.SetLink(link);
        QObject::connect(&link, &TLinkManager::ComEvent, [this](const TComMessage& m) { events << m; });
        QObject::connect(&link, &TLinkManager::PortLost, [this](const QString&, const QString&) { ++portLost; });
        QObject::connect(&model, &TDataMap::BlockUploaded, [this](int block, int bank) { read << block * 10 + bank; });
        QObject::connect(&model, &TDataMap::RequestFailed, [this](bool) { ++failed; });
        link.Start(TSimPort::kName, false);
        link.CheckConnection();
        ASSERT_TRUE(time.RunUntil([&] { return !link.Identification().isEmpty(); }, 2000));
        port.Ecu().ClearReceived();
    }
    void TearDown() override { link.Shutdown(); }

    // Reads the whole configuration; whether every block came or failed in time.
    bool ReadAll() {
        startedMs = time.NowMs();
        model.UploadAll(1);
        return time.RunUntil([&] { return read.size() + failed >= kImageRecordCount; }, 60000);
    }
    int HeardReadsOf(int block) const {
        int n = 0;
        for (const auto& r : port.Ecu().Received())
            n += r.Code == cmdReadBlock && !r.Data.isEmpty() && static_cast<quint8>(r.Data.at(0)) == block;
        return n;
    }
    int Events(TComEvent event) const {
        return static_cast<int>(std::count_if(events.cbegin(), events.cend(), [event](const TComMessage& m) { return m.Event == event; }));
    }
    // Every block of the model is what the ECU holds.
    void ExpectModelIsTheEcus() {
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                EXPECT_EQ(model.EcuBlockImage(block, bank), port.Ecu().BlockImage(block, bank)) << block << "/" << bank;
    }

    TSimPort port;
    TSimPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link{port, directory, settings};
    TSimulatedTime time{link, port};
    TDataMap model;
    QList<TComMessage> events;
    QSet<int> read;
    int failed = 0;
    int portLost = 0;
    qint64 startedMs = 0;
};

} // namespace

TEST_F(ScriptedRead, FirstTryOfBlock6NotAnsweredIsSentAgainAndTheReadCompletes) {
    port.SetScript({script::NotAnswered(TSimRequestMatch::BlockRead(6))});
    ASSERT_TRUE(ReadAll());
    EXPECT_EQ(port.ScriptHappened(), QStringList{"block 6 read, try 1: not answered"});
    EXPECT_EQ(read.size(), kImageRecordCount);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(HeardReadsOf(6), 1); // the lost try never reached it; the second did
    // The second try went only after the reply timer ran out.
    EXPECT_GE(time.NowMs() - startedMs, TLinkManager::kReplyTicks * TSimulatedTime::kTickMs);
    EXPECT_EQ(Events(TComEvent::Unexpected), 0);
    ExpectModelIsTheEcus();
}

// Block 6's first answer is late: it comes after the retry was answered and block 7's read
// has gone out. The link takes it for what it is, an answer that is not block 7's, and the
// model holds exactly what the ECU holds.
TEST_F(ScriptedRead, LateAnswerOfBlock6ArrivingDuringBlock7IsLoggedAsUnexpected) {
    port.SetScript({script::AnsweredLate(TSimRequestMatch::BlockRead(6), 1, TSimRequestMatch::BlockRead(7))});
    ASSERT_TRUE(ReadAll());
    EXPECT_TRUE(port.ScriptDone());
    EXPECT_EQ(port.ScriptHappened(), QStringList{"block 6 read, try 1: answered after block 7 read, try 1"});
    EXPECT_EQ(HeardReadsOf(6), 2);
    ASSERT_EQ(Events(TComEvent::Unexpected), 1);
    const auto unexpected = std::find_if(events.cbegin(), events.cend(),
                                         [](const TComMessage& m) { return m.Event == TComEvent::Unexpected; });
    EXPECT_EQ(unexpected->Code, cmdReadBlock);
    EXPECT_EQ(read.size(), kImageRecordCount);
    EXPECT_EQ(failed, 0);
    ExpectModelIsTheEcus();
}

// The answer to the second try comes only after the third try is sent: the link takes it
// as the answer (it is the same request's) and the read goes on without a fourth try.
TEST_F(ScriptedRead, SecondTryAnsweredAfterTheThirdIsSentCompletesTheRead) {
    port.SetScript({script::NotAnswered(TSimRequestMatch::BlockRead(6), 1),
                    script::AnsweredLate(TSimRequestMatch::BlockRead(6), 2, TSimRequestMatch::BlockRead(6), 3)});
    ASSERT_TRUE(ReadAll());
    EXPECT_TRUE(port.ScriptDone());
    EXPECT_EQ(port.ScriptHappened(), (QStringList{"block 6 read, try 1: not answered",
                                                  "block 6 read, try 2: answered after block 6 read, try 3"}));
    EXPECT_EQ(HeardReadsOf(6), 2); // tries 2 and 3
    EXPECT_EQ(read.size(), kImageRecordCount);
    EXPECT_EQ(failed, 0);
    ExpectModelIsTheEcus();
}

TEST_F(ScriptedRead, CablePulledAtBlock6EndsTheReadThere) {
    port.SetScript({script::CablePulledAt(TSimRequestMatch::BlockRead(6))});
    EXPECT_FALSE(ReadAll() && failed == 0);
    EXPECT_EQ(port.ScriptHappened(), QStringList{"block 6 read, try 1: cable pulled"});
    EXPECT_EQ(portLost, 1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(link.ECUisConnected());
    EXPECT_EQ(HeardReadsOf(6), 0);
    for (int block = 1; block < 6; ++block)
        EXPECT_TRUE(read.contains(block * 10 + 1)) << block;
    EXPECT_FALSE(read.contains(61));
    EXPECT_GT(failed, 0);
}

// The cable is pulled while the ECU's configuration is read for the backup before a whole
// write, and plugged in again at once: the write ends there, and not one block of it is
// sent, whatever the link reaches next.
TEST_F(ScriptedRead, CablePulledDuringTheBackupReadEndsTheWholeWriteWithNothingWritten) {
    QTemporaryDir dir;
    model.SetBackupFolder(dir.filePath("backups"));
    port.SetScript({script::CablePulledAt(TSimRequestMatch::BlockRead(6))});
    QObject::connect(&link, &TLinkManager::PortLost, [this](const QString&, const QString&) { port.Replug(); });
    int outcomes = 0;
    bool ok = true;
    QList<TBlockBank> left;
    QString reason;
    QObject::connect(&model, &TDataMap::WholeWriteFinished,
                     [&](bool success, const QList<TBlockBank>& blocks, const QString& why) {
                         ++outcomes;
                         ok = success;
                         left = blocks;
                         reason = why;
                     });
    model.DownloadAll("Download in progress", true);
    ASSERT_TRUE(time.RunUntil([&] { return outcomes > 0; }, 60000));
    time.Run(5000);
    EXPECT_EQ(port.ScriptHappened(), QStringList{"block 6 read, try 1: cable pulled"});
    EXPECT_EQ(portLost, 1);
    EXPECT_EQ(outcomes, 1);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(left.isEmpty()); // nothing written, nothing the ECU may now hold wrongly
    EXPECT_TRUE(reason.startsWith("The port sim: failed")) << reason.toStdString();
    EXPECT_FALSE(model.EcuOutOfDate());
    EXPECT_TRUE(model.LastBackup().isEmpty());
    EXPECT_EQ(std::count_if(port.Ecu().Received().cbegin(), port.Ecu().Received().cend(),
                            [](const auto& r) { return r.Code == cmdWriteBlock; }),
              0);
}
