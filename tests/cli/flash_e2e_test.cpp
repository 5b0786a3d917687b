// SPDX-License-Identifier: GPL-3.0-or-later
// ambrel-q7-cli flash against the simulated ECU and its bootloader over a pseudo-terminal:
// a whole flash of a generated firmware of a few thousand lines, a refused line, the
// eleventh refusal, a blank ECU, a monitor that never opens, a cable pulled in the middle
// of the download followed by a run that succeeds, the questions that only their own
// answers or options pass (the flash itself, no backup, other hardware), and the files
// refused before anything is sent. Each test has its own settings and data folders (the
// backups). The tests assert order, counts and outcomes, never times.

#include "flasher/firmwarefile.h"
#include "link/commands.h"
#include "sim/simbootloader.h"
#include "sim/simserver.h"
#include "sim/srecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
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
    TRun Flash(const QStringList& options = {"--yes"}, const QByteArray& input = {}, int timeoutMs = 120000) {
        return RunCli(server.DeviceName(), QStringList{"flash", path} + options, timeoutMs, Environment(), input);
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", QDir(home.path()).filePath("config"));
        environment.insert("XDG_DATA_HOME", QDir(home.path()).filePath("data"));
        return environment;
    }
    int Received(quint16 code) {
        int n = 0;
        for (const TReceivedRequest& r : server.Ecu().Received())
            n += r.Code == code ? 1 : 0;
        return n;
    }
    // What the tool wrote reaches the server on its event loop.
    qint64 BytesReceived() {
        QCoreApplication::processEvents();
        return server.BytesReceived();
    }
    int Entries() {
        int n = 0;
        for (const QByteArray& c : server.Ecu().Bootloader().Commands())
            n += (c == "HEXDWL" || c.startsWith('S')) ? 1 : 0;
        return n;
    }
    QString InterruptedFlash(QList<QByteArray>& before);
    static constexpr int kDataRecords = 3000;
    QTemporaryDir dir;
    QTemporaryDir home;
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

// Nothing was read before the flash, so the configuration is asked for afterwards, in
// order: the one the ECU holds now (declined), no backup of this ECU here, the defaults
// (taken). The counters of before are not back, and the tool says so.
TEST_F(FlashCli, BlankEcuIsFlashedThroughItsBootloaderAndGetsTheDefaultsWhenAsked) {
    server.Ecu().MakeBlank(server.ElapsedMs());
    const TRun run = Flash({"--yes"}, "n\ny\n");
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("current revision: none - Blank ECU")) << run.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_FALSE(server.Ecu().Bootloader().Active());
    const qsizetype keep = run.err.indexOf("The ECU still holds a whole configuration. Keep it ?");
    const qsizetype defaults = run.err.indexOf("Reset ECU to default Slave LPG configuration ?");
    EXPECT_TRUE(keep >= 0 && keep < defaults) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("the ECU now has the default configuration")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The counters could not be read before the flash")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Upgrade successful")) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), "flashed WUX-04 1.04.13");
    EXPECT_EQ(Received(cmdWriteBlock), 16);
}

TEST_F(FlashCli, MonitorThatNeverOpensEndsWithNoAnswer) {
    server.Ecu().Bootloader().SetFaults({true, 0, 0, 0});
    const TRun run = Flash();
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("did not open after 3 resets")) << run.err.toStdString();
    EXPECT_TRUE(server.Ecu().Bootloader().ErasedSectors().isEmpty());
}

// An ECU with a configuration and counters of its own (`before`) is flashed, and the run is
// cut by a pulled cable in the middle of the download, after the backup was written and
// the flash memory erased; the cable goes back in. Returns the backup.
QString FlashCli::InterruptedFlash(QList<QByteArray>& before) {
    QByteArray block5 = server.Ecu().BlockImage(5);
    block5[3] = static_cast<char>(block5.at(3) ^ 0x21);
    EXPECT_TRUE(server.Ecu().SetBlockImage(block5));
    server.Ecu().SetCounters({777, 4242, 1313});
    before = Images(server.Ecu());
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
    EXPECT_TRUE(pulled);
    EXPECT_EQ(first.exitCode, 3) << first.err.toStdString();
    EXPECT_LT(server.Ecu().Bootloader().FlashedRecords().size(), records.size());
    const QRegularExpressionMatch saved =
        QRegularExpression("configuration saved before the flash: (.+ before flash\\.cfg)").match(first.err);
    EXPECT_TRUE(saved.hasMatch()) << first.err.toStdString();
    EXPECT_TRUE(QFile::exists(saved.captured(1)));
    EXPECT_TRUE(server.Start());
    return saved.captured(1);
}

TEST_F(FlashCli, CablePulledInTheMiddleThenASecondRunFlashesAndTheBackupPutsEverythingBack) {
    QList<QByteArray> before;
    const QString backup = InterruptedFlash(before);
    ASSERT_FALSE(backup.isEmpty());

    // The cable back in: the ECU has no program, only its bootloader answers. Nobody
    // answers the questions afterwards, so nothing is written over what the ECU holds, and
    // the tool names the backup that would put it back.
    const TRun second = Flash();
    ASSERT_EQ(second.exitCode, 1) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("none - Blank ECU")) << second.err.toStdString();
    EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
    EXPECT_FALSE(server.Ecu().Bootloader().Active());
    EXPECT_EQ(Received(cmdWriteBlock), 0);
    EXPECT_TRUE(second.err.contains("Write back the newest backup of this ECU, " + backup + " ?")) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("The newest backup of this ECU is " + backup + ".")) << second.err.toStdString();
    EXPECT_NE(Images(server.Ecu()), before); // the erase took the configuration

    // What the first run saved before it erased anything puts it all back.
    const TRun config = RunCli(server.DeviceName(), {"write-config", backup}, 60000, Environment());
    ASSERT_EQ(config.exitCode, 0) << config.err.toStdString();
    QString counters = backup;
    counters.replace(QLatin1String(".cfg"), QLatin1String(".counters"));
    const TRun restored = RunCli(server.DeviceName(), {"restore-counters", counters}, 60000, Environment());
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(Images(server.Ecu()), before);
    EXPECT_EQ(server.Ecu().Counters().DrivingCycles, 777u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnGas, 4242u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnPetrol, 1313u);
}

// The same recovery answered on the terminal: not the configuration the ECU holds now (the
// factory's, after the erase), but the backup of the interrupted run, which brings the
// configuration and the counters back: the upgrade is whole.
TEST_F(FlashCli, SecondRunAfterAnInterruptedFlashOffersTheBackupBeforeTheDefaults) {
    QList<QByteArray> before;
    const QString backup = InterruptedFlash(before);
    ASSERT_FALSE(backup.isEmpty());
    const TRun second = Flash({"--yes"}, "n\ny\n");
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("Upgrade successful")) << second.err.toStdString();
    EXPECT_FALSE(second.err.contains("Reset ECU to default")) << second.err.toStdString();
    EXPECT_EQ(Images(server.Ecu()), before);
    EXPECT_EQ(server.Ecu().Counters().DrivingCycles, 777u);
    EXPECT_EQ(server.Ecu().Counters().MinutesOnPetrol, 1313u);
}

struct TNoBackupRun {
    const char* Name;
    QStringList Options;
    int ExitCode;
    bool Flashed;
    const char* Says;
};

class FlashCliNoBackup : public FlashCli, public ::testing::WithParamInterface<TNoBackupRun> {};

// --yes answers the flash question only: an ECU whose configuration cannot be read (so that
// no backup of it exists) is flashed only with --without-backup, which then says what is
// not back.
TEST_P(FlashCliNoBackup, ConfigurationThatCannotBeReadIsFlashedOnlyWithItsOwnOption) {
    const TNoBackupRun c = GetParam();
    TSimFaults faults;
    faults.NackCodes = {cmdReadBlock};
    server.Ecu().SetFaults(faults);
    const TRun run = Flash(c.Options);
    EXPECT_EQ(run.exitCode, c.ExitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.Says)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Upgrade successful")) << run.err.toStdString();
    EXPECT_EQ(Received(cmdWriteBlock), 0); // no factory defaults written over it
    if (c.Flashed) {
        EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
        EXPECT_TRUE(run.err.contains("The configuration could not be read before the flash, and none was written"))
            << run.err.toStdString();
    } else {
        EXPECT_EQ(Received(cmdResetECU), 0);
        EXPECT_TRUE(server.Ecu().Bootloader().ErasedSectors().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, FlashCliNoBackup,
    ::testing::Values(TNoBackupRun{"YesAlone", {"--yes"}, 1, false,
                                   "there is no backup of it: nothing has been changed.\nrun again with --without-backup"},
                      TNoBackupRun{"WithoutBackup", {"--yes", "--without-backup"}, 1, true,
                                   "warning: The new firmware runs, but not everything the ECU held before the flash is back."}),
    [](const ::testing::TestParamInfo<TNoBackupRun>& p) { return std::string(p.param.Name); });

struct TQuestionRun {
    const char* Name;
    QByteArray Input;
    int ExitCode;
};

class FlashCliQuestion : public FlashCli, public ::testing::WithParamInterface<TQuestionRun> {};

// Without --yes the flash question comes before a byte is sent: declining costs nothing.
TEST_P(FlashCliQuestion, IsAskedBeforeAnythingIsSent) {
    const TQuestionRun c = GetParam();
    const TRun run = Flash({}, c.Input);
    EXPECT_EQ(run.exitCode, c.ExitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Flash new firmware WUX-04 1.04.13 ? [y/N]")) << run.err.toStdString();
    if (c.ExitCode == 0) {
        EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
        return;
    }
    EXPECT_TRUE(run.err.contains("not flashed: nothing has been sent to the ECU")) << run.err.toStdString();
    EXPECT_EQ(BytesReceived(), 0);
    EXPECT_TRUE(server.Ecu().Received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, FlashCliQuestion,
                         ::testing::Values(TQuestionRun{"Declined", "n\n", 1}, TQuestionRun{"NoAnswer", "", 1},
                                           TQuestionRun{"Accepted", "y\n", 0}),
                         [](const ::testing::TestParamInfo<TQuestionRun>& p) { return std::string(p.param.Name); });

struct THardwareRun {
    const char* Name;
    QStringList Options;
    int ExitCode;
};

class FlashCliOtherHardware : public FlashCli, public ::testing::WithParamInterface<THardwareRun> {};

// The ECU is of hardware generation 5, the file is made for 4: refused before the ECU is
// reset, unless the installer says --force-other-hardware.
TEST_P(FlashCliOtherHardware, FirmwareForOtherHardwareNeedsItsOwnOption) {
    const THardwareRun c = GetParam();
    server.Ecu().SetIdent("WUX-05 1.5.2 K35F62T9");
    const TRun run = Flash(c.Options);
    EXPECT_EQ(run.exitCode, c.ExitCode) << run.err.toStdString();
    if (c.ExitCode == 0) {
        EXPECT_EQ(server.Ecu().Bootloader().FlashedRecords(), records);
        return;
    }
    EXPECT_TRUE(run.err.contains("WUX-04 1.04.13 is firmware for WUX HW4, but the connected ECU is WUX HW5"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("run again with --force-other-hardware")) << run.err.toStdString();
    EXPECT_EQ(Received(cmdResetECU), 0);
    EXPECT_TRUE(server.Ecu().Bootloader().ErasedSectors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Options, FlashCliOtherHardware,
                         ::testing::Values(THardwareRun{"Refused", {"--yes"}, 1},
                                           THardwareRun{"Forced", {"--yes", "--force-other-hardware"}, 0}),
                         [](const ::testing::TestParamInfo<THardwareRun>& p) { return std::string(p.param.Name); });

// Files that cannot be firmware are refused at once, with what is wrong, and before a byte
// goes to the ECU: a device that never ends, a file over the size limit, a file made with
// another key.
TEST_F(FlashCli, FilesThatCannotBeFirmwareAreRefusedAtOnceWithTheReason) {
    const QString giant = dir.filePath("WUX-04 1.04.14.mhx");
    {
        QFile f(giant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(16 * 1024 * 1024 + 1));
    }
    const QString otherKey = dir.filePath("WUX-04 1.04.15.flash");
    {
        QFile f(otherKey);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(flasher::EncipherFlash(GenerateFirmwareText(10), flasher::RandomVector(), QByteArray(16, 'k')));
    }
    struct TCase {
        QStringList Args;
        const char* Says;
    };
    QList<TCase> cases = {
        {{"check-firmware", giant}, "valid: no (larger than 16 MB, too large for a firmware file)"},
        {{"unpack-firmware", giant, dir.filePath("out.mhx")}, "larger than 16 MB"},
        {{"check-firmware", otherKey}, "valid: no ("},
    };
    if (QFileInfo::exists("/dev/zero")) {
        cases << TCase{{"check-firmware", "/dev/zero"}, "valid: no (not a regular file (a device, a pipe or a folder))"};
        cases << TCase{{"pack-firmware", "/dev/zero", dir.filePath("out.flash")}, "not a regular file"};
    }
    for (const TCase& c : cases) {
        const TRun run = RunCli({}, c.Args, 20000, Environment());
        EXPECT_EQ(run.exitCode, 1) << c.Args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(c.Says)) << c.Args.join(' ').toStdString() << ": "
                                                         << (run.out + run.err).toStdString();
    }
    for (const QString& file : {giant, otherKey}) {
        const TRun run = RunCli(server.DeviceName(), {"flash", file, "--yes"}, 20000, Environment());
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QFileInfo(file).completeBaseName() + " is not a valid file")) << run.err.toStdString();
    }
    EXPECT_EQ(BytesReceived(), 0);
}
