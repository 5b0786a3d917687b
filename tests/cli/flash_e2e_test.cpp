// ambrel-q7-cli flash against the simulated ECU and its bootloader over a pseudo-terminal:
// a whole flash of a generated firmware of a few thousand lines, a refused line, the
// eleventh refusal, a blank ECU, a monitor that never opens, and a cable pulled in the
// middle of the download followed by a run that succeeds. The tests assert order, counts
// and outcomes, never times.

#include "link/commands.h"
#include "sim/simbootloader.h"
#include "sim/simserver.h"
#include "sim/srecords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "clirun.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

TEngineOptions FrozenEngine() {
    TEngineOptions engine;
    engine.StartMs = 300000;
    engine.Frozen = true;
    return engine;
}

QList<QByteArray> Images(const TSimEcu& ecu) {
    QList<QByteArray> images;
    for (int block = 1; block <= 13; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            images << ecu.BlockImage(block, bank);
    return images;
}

class FlashCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString();
        path = dir.filePath("WUX-04 1.04.13.mhx");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GenerateFirmwareText(kDataRecords));
        f.close();
        for (const QByteArray& line : GenerateFirmwareText(kDataRecords).split('\n'))
            if (!line.trimmed().isEmpty())
                records << QString::fromLatin1(line.trimmed());
    }
    TRun Flash(int timeoutMs = 120000) { return RunCli(server.DeviceName(), {"flash", path, "--yes"}, timeoutMs); }
    int Entries() {
        int n = 0;
        for (const QByteArray& c : server.Ecu().Bootloader().Commands())
            n += (c == "HEXDWL" || c.startsWith('S')) ? 1 : 0;
        return n;
    }
    static constexpr int kDataRecords = 3000;
    QTemporaryDir dir;
    TSimServer server{FrozenEngine()};
    QString path;
    QStringList records;
};

} // namespace

TEST_F(FlashCli, WholeFlashErasesInOrderSendsEveryLineOnceAndKeepsConfigurationAndCounters) {
    QByteArray block5 = server.Ecu().BlockImage(5);
    block5[3] = static_cast<char>(block5.at(3) ^ 0x21);
    ASSERT_TRUE(server.Ecu().SetBlockImage(block5));
    server.Ecu().SetCounters({777, 4242, 1313});
    const QList<QByteArray> before = Images(server.Ecu());

    const TRun run = Flash();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().ErasedSectors(), QList<int>({0, 1, 2, 4}));
    EXPECT_EQ(Entries(), records.size() + 1);
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_EQ(Images(server.Ecu()), before);
    EXPECT_EQ(server.Ecu().Counters().DrivingCycles, 777u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnGas, 4242u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnPetrol, 1313u);

    // Progress in order, and the backup named where it went.
    const qsizetype erase0 = run.err.indexOf("erasing sector 0");
    const qsizetype erase4 = run.err.indexOf("erasing sector 4");
    const qsizetype last = run.err.indexOf(QStringLiteral("line %1 of %1").arg(records.size()));
    EXPECT_TRUE(erase0 >= 0 && erase0 < erase4 && erase4 < last) << run.err.toStdString();
    const QRegularExpressionMatch saved =
        QRegularExpression("configuration saved before the flash: (.+ before flash\\.cfg)").match(run.err);
    ASSERT_TRUE(saved.hasMatch()) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(saved.captured(1)));
}

TEST_F(FlashCli, LineRefusedOnceIsSentAgain) {
    server.Ecu().Bootloader().SetFaults({false, 40, 1, 0});
    const TRun run = Flash();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Entries(), records.size() + 2);
    EXPECT_EQ(server.Ecu().Bootloader().Refusals(), 1);
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_TRUE(run.err.contains("line 40 of 3002 refused, sending it again")) << run.err.toStdString();
}

TEST_F(FlashCli, EleventhRefusalStopsWithTheMessage) {
    server.Ecu().Bootloader().SetFaults({false, 40, -1, 0});
    const TRun run = Flash();
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Error flashing memory: please retry.")) << run.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().Refusals(), 11);
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords().size(), 39);
}

TEST_F(FlashCli, BlankEcuIsFlashedThroughItsBootloaderAndGetsTheDefaults) {
    server.Ecu().MakeBlank(server.ElapsedMs());
    const TRun run = Flash();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("current revision: none - Blank ECU")) << run.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_FALSE(server.Ecu().Bootloader().Active());
}

TEST_F(FlashCli, MonitorThatNeverOpensEndsWithNoAnswer) {
    server.Ecu().Bootloader().SetFaults({true, 0, 0, 0});
    const TRun run = Flash();
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("did not open after 3 resets")) << run.err.toStdString();
    EXPECT_TRUE(server.Ecu().Bootloader().ErasedSectors().isEmpty());
}

TEST_F(FlashCli, CablePulledInTheMiddleThenASecondRunSucceedsAndTheBackupPutsEverythingBack) {
    QByteArray block5 = server.Ecu().BlockImage(5);
    block5[3] = static_cast<char>(block5.at(3) ^ 0x21);
    ASSERT_TRUE(server.Ecu().SetBlockImage(block5));
    server.Ecu().SetCounters({777, 4242, 1313});
    const QList<QByteArray> before = Images(server.Ecu());
    QTimer watch;
    bool pulled = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!pulled && server.Ecu().Bootloader().FlashedRecords().size() > 500) {
            pulled = true;
            server.Unplug();
        }
    });
    watch.start(1);
    const TRun first = Flash();
    watch.stop();
    ASSERT_TRUE(pulled);
    EXPECT_EQ(first.exitCode, 3) << first.err.toStdString();
    EXPECT_LT(server.Ecu().Bootloader().FlashedRecords().size(), records.size());
    const QRegularExpressionMatch saved =
        QRegularExpression("configuration saved before the flash: (.+ before flash\\.cfg)").match(first.err);
    ASSERT_TRUE(saved.hasMatch()) << first.err.toStdString();
    EXPECT_TRUE(QFile::exists(saved.captured(1)));

    // The cable back in: the ECU has no program, only its bootloader answers.
    ASSERT_TRUE(server.Start());
    const TRun second = Flash();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("none - Blank ECU")) << second.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_FALSE(server.Ecu().Bootloader().Active());
    EXPECT_NE(Images(server.Ecu()), before); // the erase took the configuration

    // What the first run saved before it erased anything puts it all back.
    const TRun config = RunCli(server.DeviceName(), {"write-config", saved.captured(1)});
    ASSERT_EQ(config.exitCode, 0) << config.err.toStdString();
    QString counters = saved.captured(1);
    counters.replace(QLatin1String(".cfg"), QLatin1String(".counters"));
    const TRun restored = RunCli(server.DeviceName(), {"restore-counters", counters});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(Images(server.Ecu()), before);
    EXPECT_EQ(server.Ecu().Counters().DrivingCycles, 777u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnGas, 4242u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnPetrol, 1313u);
}
