// SPDX-License-Identifier: GPL-3.0-or-later
// The flashing procedure over the real link on the in-memory port, with the simulated ECU
// and its bootloader on the other end. Time comes from the link's ticks only: each tick is
// 10 ms of the simulated ECU's clock, and what the ECU says is delivered when it is due.

#include "flasher/flashprocedure.h"

#include "config/backups.h"
#include "config/cfgfile.h"
#include "config/datamap.h"
#include "flasher/flashbackups.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "sim/simbootloader.h"
#include "sim/simecu.h"
#include "sim/srecords.h"
#include "support/fakeport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::flasher;
using namespace ambrel::sim;
using ambrel::test::TFakePortDirectory;
using ambrel::test::TFakeSerialPort;

namespace {

// Answers the procedure's questions from its fields and records, in order, which it asked:
// "other hardware", "without backup", "keep", "backup", "defaults".
class TScriptView final : public TFlasherView {
public:
    QStringList Files; // given in turn; none left: cancelled
    // ConfirmFlash is not recorded in Asked, so each test's Asked list names only the questions on
    // its unusual path.
    bool Confirm = true;
    bool OtherHardware = false;
    bool WithoutBackup = false;
    bool Keep = false;
    bool Backup = false;
    bool Defaults = false;
    QStringList Asked;
    QStringList Errors;
    QStringList Warnings;
    QStringList Messages;
    // The empty string is how the view says the choice was cancelled.
    QString ChooseFirmwareFile(const QList<TFileFilter>&) override {
        return Files.isEmpty() ? QString() : Files.takeFirst();
    }
    bool ConfirmFlash(const TFirmwareFile&) override { return Confirm; }
    bool FlashOtherHardware(const TFirmwareFile&, const THardwareMismatch& m) override {
        Asked << "other hardware";
        // Kept in the same "file / ECU" form as the HardwareFit cases, so the expected strings
        // match.
        LastMismatch = m.File + " / " + m.Ecu;
        return OtherHardware;
    }
    bool FlashWithoutBackup() override {
        Asked << "without backup";
        return WithoutBackup;
    }
    bool KeepEcuConfiguration() override {
        Asked << "keep";
        return Keep;
    }
    bool RestoreBackup(const QString& path) override {
        Asked << "backup";
        // Records which backup was offered, so a test can tell this ECU's backup from a newer one
        // of another.
        BackupOffered = path;
        return Backup;
    }
    bool AskResetToDefaults() override {
        Asked << "defaults";
        return Defaults;
    }
    void ShowError(const QString& text) override { Errors << text; }
    void ShowWarning(const QString& text) override { Warnings << text; }
    // The duration is ignored; only the text is kept.
    void ShowTimedMessage(const QString& text, int) override { Messages << text; }
    QString LastMismatch;
    QString BackupOffered;
};

// Every fixture's simulated ECU is built with these options.
TEngineOptions FrozenEngine() {
    TEngineOptions engine;
    engine.Frozen = true;
    return engine;
}

class FlashProcedure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The port directory lists only COM3, and the link is started on it.
        ports.Ports = {"COM3"};
        link.Start("COM3", false);
        model.SetLink(link);
        // Backups go into the test's own directory, so ListBackups sees only what this run wrote.
        procedure.SetBackupFolder(dir.filePath("backups"));
        // Only success and cancellation close the window. Other outcomes leave it open, so tests
        // can inspect MonitorOpen and call Close themselves, as the user would.
        QObject::connect(&procedure, &TFlashProcedure::Finished, [this](TFlashOutcome o, const QString& text) {
            outcome = o;
            finishedText = text;
            ++finished;
            if (o == TFlashOutcome::Succeeded || o == TFlashOutcome::Cancelled)
                procedure.Close(); // the window closes itself
        });
        // The name carries the version word: WUX, hardware generation 4.
        firmwarePath = dir.filePath("WUX-04 1.04.13.mhx");
        QFile f(firmwarePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GenerateFirmwareText(200));
        // The chooser returns this file at its first call; a second call would get nothing and
        // cancel.
        view.Files = {firmwarePath};
    }
    void TearDown() override { link.Shutdown(); }

    // One master tick, then everything the ECU has to say by now, as often as the host answers.
    void Tick() {
        // The link ticks at the old time, then the clock advances 10 ms. Chunks due by the new
        // time are then delivered.
        link.Tick();
        nowMs += 10;
        Pump();
    }
    void Pump() {
        // The loop repeats while bytes moved in either direction, since each answer can prompt a
        // new request. The guard stops an exchange that never settles.
        for (int guard = 0; guard < 100000; ++guard) {
            bool moved = false;
            // written marks how far port.Written has been fed to the ECU, so each write reaches it
            // once.
            while (written < port.Written.size()) {
                pending += ecu.Feed(port.Written[written++], nowMs);
                moved = true;
            }
            // Polling lets the ECU produce output that depends only on time, such as an erase
            // finishing.
            pending += ecu.Poll(nowMs);
            // Chunks leave in the order the ECU produced them. One not yet due holds back
            // everything behind it.
            while (!pending.isEmpty() && pending.first().DueMs <= nowMs) {
                port.Feed(pending.takeFirst().Bytes);
                moved = true;
            }
            // Replies and posted events are delivered in the same pass, so the procedure's
            // reaction lands in port.Written before the loop checks again.
            link.DeliverPendingReplies();
            QCoreApplication::sendPostedEvents();
            if (!moved)
                break;
        }
    }
    // After Finished, 100 more ticks (one simulated second) let the closing pause and the return
    // to polling run.
    bool RunUntilFinished(int maxTicks = 20000) {
        for (int i = 0; i < maxTicks && finished == 0; ++i)
            Tick();
        for (int i = 0; i < 100; ++i) // the closing pause and the first ticks after it
            Tick();
        return finished > 0;
    }
    // These are the download command and each record line as the bootloader heard them, repeats
    // included. A clean run therefore has one more entry than the file has records.
    QList<QByteArray> DownloadEntries() const {
        QList<QByteArray> entries;
        for (const QByteArray& c : ecu.Bootloader().Commands())
            if (c == "HEXDWL" || c.startsWith('S'))
                entries << c;
        return entries;
    }
    // These are the file's non-blank, trimmed lines: what the bootloader must end up having
    // flashed.
    QStringList FileRecords() const {
        QStringList lines;
        QFile f(firmwarePath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                lines << QString::fromLatin1(l.trimmed());
        return lines;
    }
    int WritesReceived() const { return Received(cmdWriteBlock); }
    // Counts the requests with this code that the simulated ECU received.
    int Received(quint16 code) const {
        int n = 0;
        for (const TReceivedRequest& r : ecu.Received())
            n += r.Code == code ? 1 : 0;
        return n;
    }
    QString WriteFirmware(const QString& name, int records = 200) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GenerateFirmwareText(records));
        return path;
    }
    // Blocks 1 to 13, with banked blocks taken twice, bank 1 first. This is the same order the
    // tests use for their own snapshots.
    QList<QByteArray> Images() const {
        QList<QByteArray> images;
        for (int block = 1; block <= 13; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                images << ecu.BlockImage(block, bank);
        return images;
    }

    // Members are built in declaration order. The link needs the port, directory and settings
    // declared before it, and the procedure needs link, model and view, so reordering these lines
    // would hand out references to unbuilt objects.
    QTemporaryDir dir;
    TFakeSerialPort port;
    TFakePortDirectory ports;
    TMemorySettingsStore settings;
    TLinkManager link{port, ports, settings};
    TDataMap model{settings};
    TSimEcu ecu{FrozenEngine()};
    TScriptView view;
    TFlashProcedure procedure{link, model, view};
    QString firmwarePath;
    qint64 nowMs = 0;
    qsizetype written = 0;
    QList<TSimChunk> pending;
    // Only meaningful once finished is above 0.
    TFlashOutcome outcome = TFlashOutcome::Cancelled;
    QString finishedText;
    int finished = 0;
};

} // namespace

TEST_F(FlashProcedure, WholeRunErasesInOrderSendsEveryLineOnceAndPutsConfigurationAndCountersBack) {
    // An ECU with a configuration and counters of its own, which the flash must not lose.
    QByteArray block2 = ecu.BlockImage(2);
    block2[5] = static_cast<char>(block2.at(5) ^ 0x11);
    ASSERT_TRUE(ecu.SetBlockImage(block2));
    ecu.SetCounters({1234, 5678, 91});
    QList<QByteArray> before;
    for (int block = 1; block <= 13; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            before << ecu.BlockImage(block, bank);

    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Succeeded) << finishedText.toStdString() << procedure.BootLog().toStdString();
    // Exactly sectors 0, 1, 2 and 4 are erased, in this order; sector 3 is left alone.
    EXPECT_EQ(ecu.Bootloader().ErasedSectors(), QList<int>({0, 1, 2, 4}));
    const QStringList records = FileRecords();
    // One entry more than records, for the download command: no line was sent twice.
    EXPECT_EQ(DownloadEntries().size(), records.size() + 1);
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), records);
    EXPECT_EQ(view.Messages, QStringList({"Upgrade successful"}));
    EXPECT_TRUE(view.Asked.isEmpty()) << view.Asked.join(", ").toStdString();

    QList<QByteArray> after;
    for (int block = 1; block <= 13; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            after << ecu.BlockImage(block, bank);
    // Every block and bank reads back as before the flash.
    EXPECT_EQ(after, before);
    EXPECT_EQ(ecu.Counters().DrivingCycles, 1234u);
    EXPECT_EQ(ecu.Counters().MinutesOnGas, 5678u);
    EXPECT_EQ(ecu.Counters().MinutesOnPetrol, 91u);

    // The backup was written before the erase, and the link is back to normal.
    EXPECT_TRUE(procedure.BackupPath().endsWith(" before flash.cfg")) << procedure.BackupPath().toStdString();
    EXPECT_TRUE(QFile::exists(procedure.BackupPath()));
    EXPECT_TRUE(QFile::exists(procedure.CountersBackupPath()));
    EXPECT_EQ(ListBackups(dir.filePath("backups")).size(), 1);
    // The port is back at 9600 baud with one stop bit, and the link polls again.
    EXPECT_EQ(port.Baud, 9600);
    EXPECT_EQ(port.StopBits, 1);
    EXPECT_TRUE(link.Polling());
    // The last progress line names the last record, which shows the count covers every line.
    EXPECT_TRUE(procedure.BootLog().contains(QStringLiteral("Flashing line %1 of %1").arg(records.size())));
}

TEST_F(FlashProcedure, LineRefusedOnceIsSentAgainAndMarkedInTheLog) {
    ecu.Bootloader().SetFaults({false, 7, 1, 0});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Succeeded) << finishedText.toStdString();
    const QList<QByteArray> entries = DownloadEntries();
    // Two more entries than records: the download command and the one repeat.
    EXPECT_EQ(entries.size(), FileRecords().size() + 2);
    EXPECT_EQ(entries[7], entries[8]); // entry 7 is line 7, refused, then sent again
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
}

TEST_F(FlashProcedure, EleventhRefusalOfOneLineStopsTheFlash) {
    ecu.Bootloader().SetFaults({false, 3, -1, 0});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::FlashFailed);
    EXPECT_EQ(view.Errors, QStringList({"Error flashing memory: please retry."}));
    // The first refusal and ten repeats: the eleventh refusal ends the flash.
    EXPECT_EQ(ecu.Bootloader().Refusals(), 11);
    // Each refusal is appended to the line's log entry.
    EXPECT_TRUE(procedure.BootLog().contains("Flashing line 3 of 202 NACK NACK")) << procedure.BootLog().toStdString();
    // The window stays open; closing it sends RST because the monitor is open.
    EXPECT_TRUE(procedure.MonitorOpen());
    // Only writes made after Close are searched for the bootloader's RST.
    const qsizetype before = port.Written.size();
    procedure.Close();
    for (int i = 0; i < 60; ++i)
        Tick();
    bool rst = false;
    for (qsizetype i = before; i < port.Written.size(); ++i)
        rst = rst || port.Written[i] == "\x1bRST\r";
    EXPECT_TRUE(rst);
    // After the reset, the port is back at 9600 baud.
    EXPECT_EQ(port.Baud, 9600);
}

// A blank ECU (or one whose flash was interrupted) has nothing read before the flash: it is
// offered what it holds afterwards, then the defaults (no backup of it here); "Upgrade
// successful" is never said, since neither configuration nor counters of before are back.
TEST_F(FlashProcedure, BlankEcuGoesStraightToTheMonitorAndWritesNothingWhenEveryOfferIsRefused) {
    ecu.MakeBlank(0);
    QString revision;
    // Keeps the last revision text the procedure announces.
    QObject::connect(&procedure, &TFlashProcedure::CurrentRevisionChanged, [&](const QString& t) { revision = t; });
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000)) << procedure.Step() << " " << procedure.Instruction().toStdString() << procedure.BootLog().toStdString() << " " << finished;
    EXPECT_EQ(outcome, TFlashOutcome::Incomplete) << finishedText.toStdString() << procedure.BootLog().toStdString();
    EXPECT_EQ(revision, "none - Blank ECU");
    // No backup of this ECU exists, so none is offered between the two questions.
    EXPECT_EQ(view.Asked, QStringList({"keep", "defaults"}));
    // Both offers were refused, so no block is written.
    EXPECT_EQ(WritesReceived(), 0);
    EXPECT_TRUE(view.Messages.isEmpty());
    ASSERT_EQ(view.Warnings.size(), 1);
    EXPECT_TRUE(view.Warnings[0].contains("none was written")) << view.Warnings[0].toStdString();
    EXPECT_TRUE(view.Warnings[0].contains("The counters could not be read before the flash")) << view.Warnings[0].toStdString();
    // The firmware itself is flashed in full, even though the configuration is not.
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
    // Nothing was read before the flash, so no backup was made.
    EXPECT_TRUE(procedure.BackupPath().isEmpty());
}

TEST_F(FlashProcedure, BlankEcuWithDefaultsGetsTheDefaultConfigurationWritten) {
    ecu.MakeBlank(0);
    view.Defaults = true;
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, TFlashOutcome::Incomplete) << finishedText.toStdString();
    EXPECT_TRUE(finishedText.contains("the ECU now has the default configuration")) << finishedText.toStdString();
    // Writing the defaults takes 16 block writes, and the ECU then runs the slave strategy.
    EXPECT_EQ(WritesReceived(), 16);
    EXPECT_EQ(ecu.Strategy(), TStrategy::Slave);
}

TEST_F(FlashProcedure, MonitorThatNeverOpensIsResetAgainUntilTheLimit) {
    ecu.Bootloader().SetFaults({true, 0, 0, 0});
    procedure.SetLimits({2, 0, 0});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, TFlashOutcome::GaveUp);
    // Each attempt is logged as one start of the application. The run gives up without erasing and
    // leaves the old application valid.
    EXPECT_EQ(procedure.BootLog().count("Application started"), 2);
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
    EXPECT_TRUE(ecu.Bootloader().ApplicationValid());
}

TEST_F(FlashProcedure, CancelledFileChoiceErasesNothingAndClosesTheBootloader) {
    // With no file left, the chooser returns nothing and the run cancels.
    view.Files.clear();
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Cancelled);
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
    bool rst = false;
    for (const QByteArray& w : port.Written)
        rst = rst || w == "\x1bRST\r";
    // Cancelling after the reset sends RST, so the ECU leaves its bootloader and the monitor is
    // closed.
    EXPECT_TRUE(rst);
    EXPECT_FALSE(procedure.MonitorOpen());
}


// ---------------------------------------------------------------- files refused before anything is erased

enum class TBadFile { BadRecord, OtherKey, Device, Oversize };

struct TBadFileCase {
    const char* Name;
    TBadFile Kind;
    const char* Error; // %1: the file's path
};

class FlashProcedureBadFile : public FlashProcedure, public ::testing::WithParamInterface<TBadFileCase> {};

TEST_P(FlashProcedureBadFile, IsRefusedWithItsReasonBeforeAnythingIsErased) {
    const TBadFileCase c = GetParam();
    QString path = firmwarePath;
    switch (c.Kind) {
    case TBadFile::BadRecord: {
        QFile f(firmwarePath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QList<QByteArray> lines = f.readAll().split('\n');
        lines[4][12] = lines[4][12] == 'A' ? 'B' : 'A'; // one data digit: the checksum no longer fits
        // The line keeps its length, so writing from the start over the old bytes needs no
        // truncation.
        f.seek(0);
        f.write(lines.join('\n'));
        break;
    }
    case TBadFile::OtherKey: {
        path = dir.filePath("WUX-04 1.04.13.flash");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The records are valid; only the key differs, so the refusal must come from deciphering.
        f.write(EncipherFlash(GenerateFirmwareText(200), RandomVector(), QByteArray(16, 'k')));
        break;
    }
    case TBadFile::Device:
        if (!QFileInfo(QStringLiteral("/dev/zero")).exists())
            GTEST_SKIP() << "no /dev/zero here";
        path = QStringLiteral("/dev/zero");
        break;
    case TBadFile::Oversize: {
        QFile f(firmwarePath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kFirmwareFileLimit + 1)); // sparse: nothing is written
        break;
    }
    }
    view.Files = {path};
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Cancelled);
    // The validity messages name the file by its base name. The regular-file and size messages
    // name the full path.
    EXPECT_EQ(view.Errors, QStringList({QString::fromLatin1(c.Error).arg(path)}));
    // Nothing is erased: every refusal comes before the bootloader is asked to erase.
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FlashProcedureBadFile,
    ::testing::Values(TBadFileCase{"BadRecord", TBadFile::BadRecord, "WUX-04 1.04.13 is not a valid file."},
                      TBadFileCase{"MadeWithAnotherKey", TBadFile::OtherKey, "WUX-04 1.04.13 is not a valid file."},
                      TBadFileCase{"Device", TBadFile::Device, "%1 is not a regular file."},
                      TBadFileCase{"Oversize", TBadFile::Oversize,
                                   "%1 is too large for a firmware file (more than 16 MB)."}),
    [](const ::testing::TestParamInfo<TBadFileCase>& p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------- a slow erase

struct TSlowEraseCase {
    const char* Name;
    // Sector is the slow one (-1 for every sector), and EraseMs is how long its erase takes in the
    // ECU's clock.
    int Sector; // the slow one; -1: every sector
    int EraseMs;
    TFlashOutcome Outcome;
    QList<int> Erased;
    int Waits;         // time limits run over, each logged "timed-out, waiting"
    const char* Error; // the box of a failure
};

class FlashProcedureSlowErase : public FlashProcedure, public ::testing::WithParamInterface<TSlowEraseCase> {};

// An erase is asked for once: asking again while the bootloader still erases would take the
// first answer for the second's and send the next request to a busy bootloader.
TEST_P(FlashProcedureSlowErase, EachSectorWaitsForItsOwnAnswerAndNothingReachesABusyBootloader) {
    const TSlowEraseCase c = GetParam();
    TBootFaults faults;
    faults.EraseMs = c.EraseMs;
    faults.SlowSector = c.Sector;
    ecu.Bootloader().SetFaults(faults);
    procedure.Start();
    // 60000 ticks is 600 simulated seconds, enough for four slow erases.
    ASSERT_TRUE(RunUntilFinished(60000));
    EXPECT_EQ(outcome, c.Outcome) << finishedText.toStdString() << procedure.BootLog().toStdString();
    EXPECT_EQ(ecu.Bootloader().ErasedSectors(), c.Erased);
    // Lists anything the bootloader heard while erasing; it must stay empty.
    EXPECT_TRUE(ecu.Bootloader().HeardWhileBusy().isEmpty())
        << ecu.Bootloader().HeardWhileBusy().join(' ').toStdString();
    EXPECT_EQ(procedure.BootLog().count("timed-out, waiting"), c.Waits) << procedure.BootLog().toStdString();
    if (c.Outcome == TFlashOutcome::Succeeded) {
        EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
    } else {
        EXPECT_EQ(view.Errors, QStringList({c.Error}));
        // A failed erase sends no record.
        EXPECT_TRUE(DownloadEntries().isEmpty());
    }
}

// Each run-over of the time limit adds one log line. 7000 ms runs over once and 13000 ms twice.
// Four slow sectors add four. The sector that never answers fails after two, and is listed as
// erased since it was started, while sector 4 is never reached. The error names the sector as
// "02".
INSTANTIATE_TEST_SUITE_P(
    Erases, FlashProcedureSlowErase,
    ::testing::Values(
        TSlowEraseCase{"LastSectorSlowerThanTheLimit", 4, 7000, TFlashOutcome::Succeeded, {0, 1, 2, 4}, 1, ""},
        TSlowEraseCase{"FirstSectorTwiceTheLimit", 0, 13000, TFlashOutcome::Succeeded, {0, 1, 2, 4}, 2, ""},
        TSlowEraseCase{"EverySectorSlow", -1, 7000, TFlashOutcome::Succeeded, {0, 1, 2, 4}, 4, ""},
        TSlowEraseCase{"NoAnswerFailsByName", 2, 60000, TFlashOutcome::EraseFailed, {0, 1, 2}, 2,
                       "Error erasing flash RAM (sector 02): please retry."}),
    [](const ::testing::TestParamInfo<TSlowEraseCase>& p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------- no backup, no flash

struct TNoBackupCase {
    const char* Name;
    bool Accept;
    // With OneBlock, only block 2 is refused; otherwise every block read is refused.
    bool OneBlock; // only block 2 is refused: block 1, read next, still ends the read
    TFlashOutcome Outcome;
};

class FlashProcedureNoBackup : public FlashProcedure, public ::testing::WithParamInterface<TNoBackupCase> {};

TEST_P(FlashProcedureNoBackup, ConfigurationThatCannotBeReadIsFlashedOnlyWhenTheUserGoesWithoutABackup) {
    const TNoBackupCase c = GetParam();
    TSimFaults faults;
    if (c.OneBlock)
        faults.NackBlockReads = {2};
    else
        faults.NackCodes = {cmdReadBlock};
    ecu.SetFaults(faults);
    view.WithoutBackup = c.Accept;
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, c.Outcome) << finishedText.toStdString() << procedure.BootLog().toStdString();
    // A read with a block missing is no backup: the defaults would stand in for that block.
    EXPECT_TRUE(procedure.BackupPath().isEmpty());
    EXPECT_TRUE(ListBackups(dir.filePath("backups")).isEmpty());
    EXPECT_TRUE(view.Messages.isEmpty()); // never "Upgrade successful"
    // Declined: nothing changes, and the ECU is not even reset into its bootloader.
    if (!c.Accept) {
        EXPECT_EQ(view.Asked, QStringList({"without backup"}));
        EXPECT_EQ(finishedText, "The configuration could not be read, so there is no backup of it: nothing has been changed.");
        EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
        EXPECT_EQ(Received(cmdResetECU), 0); // not even reset into its bootloader
        return;
    }
    // Flashed; afterwards nothing reads back and there is no backup of this ECU: only the
    // defaults are offered, and refused. The counters it did give went back.
    EXPECT_EQ(view.Asked, QStringList({"without backup", "defaults"}));
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
    ASSERT_EQ(view.Warnings.size(), 1);
    EXPECT_TRUE(view.Warnings[0].contains("could not be read before the flash, and none was written"))
        << view.Warnings[0].toStdString();
    // The counters were read and written back, so the warning does not mention them.
    EXPECT_FALSE(view.Warnings[0].contains("counters")) << view.Warnings[0].toStdString();
    // Only the defaults were offered, and they were refused, so no block is written.
    EXPECT_EQ(WritesReceived(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, FlashProcedureNoBackup,
                         ::testing::Values(TNoBackupCase{"Declined", false, false, TFlashOutcome::Cancelled},
                                           TNoBackupCase{"Accepted", true, false, TFlashOutcome::Incomplete},
                                           TNoBackupCase{"OneBlockRefusedDeclined", false, true, TFlashOutcome::Cancelled},
                                           TNoBackupCase{"OneBlockRefusedAccepted", true, true, TFlashOutcome::Incomplete}),
                         [](const ::testing::TestParamInfo<TNoBackupCase>& p) { return std::string(p.param.Name); });

TEST_F(FlashProcedure, CountersTheEcuRefusedBeforeTheFlashAreNamedAtTheEnd) {
    // The configuration is still read and backed up; only the counters are refused.
    const QList<QByteArray> before = Images();
    TSimFaults faults;
    faults.NackCodes = {cmdCounters};
    ecu.SetFaults(faults);
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Incomplete) << finishedText.toStdString();
    EXPECT_TRUE(view.Messages.isEmpty());
    ASSERT_EQ(view.Warnings.size(), 1);
    EXPECT_TRUE(view.Warnings[0].contains("The counters could not be read before the flash")) << view.Warnings[0].toStdString();
    // The warning names the backup that was made.
    EXPECT_TRUE(view.Warnings[0].contains(procedure.BackupPath())) << view.Warnings[0].toStdString();
    // The configuration is written back in 16 block writes and reads back as before.
    EXPECT_EQ(WritesReceived(), 16);
    EXPECT_EQ(Images(), before);
}

// ---------------------------------------------------------------- recovery through the bootloader

struct TRecoveryCase {
    const char* Name;
    bool ReadsBackWhole;  // the configuration that survived the interrupted flash reads back
    bool BackupOfThisEcu; // besides the newer one of another ECU
    bool Keep;
    bool Backup;
    bool Defaults;
    QStringList Asked;
    const char* Result; // what the ECU holds afterwards: "surviving", "backup", "defaults"
    TFlashOutcome Outcome;
};

class FlashProcedureRecovery : public FlashProcedure, public ::testing::WithParamInterface<TRecoveryCase> {};

// An ECU whose flash was interrupted answers only with its bootloader, so nothing is read
// before the flash; its configuration lives apart from the program and survived. It is
// offered first, then the newest backup of this ECU, then the defaults.
TEST_P(FlashProcedureRecovery, OffersTheSurvivingConfigurationThenTheBackupThenTheDefaults) {
    const TRecoveryCase c = GetParam();
    QByteArray block2 = ecu.BlockImage(2);
    // The same change as in the whole run, so the surviving configuration differs from the
    // defaults.
    block2[5] = static_cast<char>(block2.at(5) ^ 0x11);
    ASSERT_TRUE(ecu.SetBlockImage(block2));
    ecu.SetCounters({1234, 5678, 91});
    const QList<QByteArray> surviving = Images();

    // The backup the interrupted run made (another block 2, other counters), and a newer
    // one of another ECU that must not be taken for it.
    TRawData raw;
    QList<QByteArray> backedUp;
    for (const QByteArray& image : surviving) {
        QByteArray b = image;
        // Block 2 is recognised by its first byte, and a different mask gives the backup a block 2
        // unlike both the survivor and the defaults.
        if (static_cast<quint8>(b.at(0)) == 2)
            b[5] = static_cast<char>(b.at(5) ^ 0x22);
        raw.ParseBlockImage(b);
        backedUp << b;
    }
    const QString folder = dir.filePath("backups");
    const QDateTime now = QDateTime::currentDateTime();
    QString backup;
    if (c.BackupOfThisEcu) {
        // This ECU's backup is a day old, with the default ident of the simulated ECU.
        backup = SaveBackup(folder, TSimEcu::kDefaultIdent, ConfigFileBytes(raw, strategySlave), now.addDays(-1),
                            "before flash");
        ASSERT_FALSE(backup.isEmpty());
        QByteArray counters;
        // The counters 11, 22 and 33 become four little-endian bytes each, so 11 is 0B 00 00 00.
        for (const quint32 v : {11u, 22u, 33u})
            for (int k = 0; k < 4; ++k)
                counters.append(static_cast<char>(v >> (8 * k)));
        ASSERT_FALSE(SaveBackupCompanion(backup, "counters", CountersFileText(counters)).isEmpty());
    }
    // The newest backup in the folder, a minute old, belongs to another ident. The procedure must
    // not offer it.
    ASSERT_FALSE(SaveBackup(folder, "WUX-04 1.4.12 Z9Y8X7W6", ConfigFileBytes(raw, strategySlave), now.addSecs(-60),
                            "before flash")
                     .isEmpty());

    TBootFaults boot;
    // The simulated bootloader keeps the configuration through the flash, so the ECU is blank
    // except for what survived.
    boot.KeepsConfiguration = true;
    ecu.Bootloader().SetFaults(boot);
    ecu.MakeBlank(0);
    if (!c.ReadsBackWhole) {
        // Block reads are refused, so the survivor cannot be offered.
        TSimFaults faults;
        faults.NackCodes = {cmdReadBlock};
        ecu.SetFaults(faults);
    }
    view.Keep = c.Keep;
    view.Backup = c.Backup;
    view.Defaults = c.Defaults;
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, c.Outcome) << finishedText.toStdString() << procedure.BootLog().toStdString();
    EXPECT_EQ(view.Asked, c.Asked);
    if (view.Asked.contains("backup")) {
        // Only the day-old backup of this ECU may be offered.
        EXPECT_EQ(view.BackupOffered, backup);
    }
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());

    const QString result = QString::fromLatin1(c.Result);
    if (result == "surviving") {
        EXPECT_EQ(Images(), surviving);
        EXPECT_EQ(WritesReceived(), 0);
    } else if (result == "backup") {
        EXPECT_EQ(Images(), backedUp);
        EXPECT_EQ(ecu.Counters().DrivingCycles, 11u);
        EXPECT_EQ(ecu.Counters().MinutesOnPetrol, 33u);
        EXPECT_EQ(procedure.RestoredBackup(), backup);
        EXPECT_EQ(view.Messages, QStringList({"Upgrade successful"}));
    } else {
        // The defaults are written as 16 blocks, and the result matches neither the survivor nor
        // the backup.
        EXPECT_EQ(WritesReceived(), 16);
        EXPECT_NE(ecu.BlockImage(2), surviving.value(1)); // block 2 is the second image
        EXPECT_NE(ecu.BlockImage(2), backedUp.value(1));
    }
}

// Keeping is offered only when the configuration reads back, then the backup, then the defaults,
// each only after the one before is refused. Without a backup of this ECU and with every offer
// refused, nothing is written, so the survivor stays.
INSTANTIATE_TEST_SUITE_P(
    Offers, FlashProcedureRecovery,
    ::testing::Values(
        TRecoveryCase{"KeepsWhatSurvived", true, true, true, false, false, {"keep"}, "surviving", TFlashOutcome::Incomplete},
        TRecoveryCase{"BackupWhenTheSurvivorIsRefused", true, true, false, true, false, {"keep", "backup"}, "backup",
                      TFlashOutcome::Succeeded},
        TRecoveryCase{"DefaultsLast", true, true, false, false, true, {"keep", "backup", "defaults"}, "defaults",
                      TFlashOutcome::Incomplete},
        TRecoveryCase{"BackupFirstWhenNothingReadsBack", false, true, false, true, false, {"backup"}, "backup",
                      TFlashOutcome::Succeeded},
        TRecoveryCase{"NoBackupOfThisEcu", true, false, false, false, false, {"keep", "defaults"}, "surviving",
                      TFlashOutcome::Incomplete}),
    [](const ::testing::TestParamInfo<TRecoveryCase>& p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------- the port lost

enum class TLoss { WhileFlashing, AfterAFailure };

struct TPortLossCase {
    const char* Name;
    TLoss When;
    TFlashOutcome Outcome;
};

class FlashProcedurePortLoss : public FlashProcedure, public ::testing::WithParamInterface<TPortLossCase> {};

// The link was started on the stored port: when that fails it opens the first listed one,
// another device. Closing the flasher then must not send it the bootloader's RST.
TEST_P(FlashProcedurePortLoss, NothingOfTheFlashGoesToThePortFoundNext) {
    const TPortLossCase c = GetParam();
    // The link is restarted with COM3 stored and COM4 listed first. Start is given no port, so the
    // stored one is used but not pinned.
    link.Shutdown();
    settings.WriteString(kSettingsKey, "COM_PortName", "COM3");
    ports.Ports = {"COM4", "COM3"};
    link.Start({}, false);
    ASSERT_EQ(link.PortName(), "COM3");
    ASSERT_FALSE(link.PortPinned());
    if (c.When == TLoss::AfterAFailure)
        ecu.Bootloader().SetFaults({false, 3, -1, 0});

    procedure.Start();
    // Stops after 50 flashed records, or earlier if the run finishes, so the loss comes in
    // mid-flash or after the failure.
    for (int i = 0; i < 20000 && finished == 0 && ecu.Bootloader().FlashedRecords().size() < 50; ++i)
        Tick();
    ASSERT_TRUE(procedure.MonitorOpen());
    port.Unplug();
    const qsizetype before = port.Written.size();
    // After the unplug, the link has opened the first listed port, another device.
    ASSERT_EQ(port.Name(), "COM4");
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, c.Outcome) << finishedText.toStdString();
    EXPECT_FALSE(procedure.MonitorOpen());

    procedure.Close(); // the user closes the window
    for (int i = 0; i < 100; ++i)
        Tick();
    // After the unplug, nothing at all is written to the port, including the RST at closing.
    EXPECT_EQ(port.Written.mid(before), QList<QByteArray>());
    // The line held for the bootloader is released.
    EXPECT_FALSE(link.BootloaderLineHeld());
    EXPECT_EQ(port.Baud, 9600);
}

INSTANTIATE_TEST_SUITE_P(
    Losses, FlashProcedurePortLoss,
    ::testing::Values(TPortLossCase{"WhileFlashing", TLoss::WhileFlashing, TFlashOutcome::PortLost},
                      TPortLossCase{"AfterAFailure", TLoss::AfterAFailure, TFlashOutcome::FlashFailed}),
    [](const ::testing::TestParamInfo<TPortLossCase>& p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------- firmware for other hardware

struct TOtherHardwareCase {
    const char* Name;
    const char* EcuIdent;
    bool Given; // the file was given before the run (the command line), not chosen in the dialog
    bool Accept;
    QStringList Asked;
    const char* Mismatch; // file / ECU, as the question names them
    TFlashOutcome Outcome;
    bool Reset; // the ECU was reset into its bootloader
};

class FlashProcedureOtherHardware : public FlashProcedure, public ::testing::WithParamInterface<TOtherHardwareCase> {};

TEST_P(FlashProcedureOtherHardware, FirmwareForOtherHardwareIsFlashedOnlyWhenConfirmed) {
    const TOtherHardwareCase c = GetParam();
    ecu.SetIdent(c.EcuIdent); // the file is "WUX-04 1.04.13": WUX, hardware generation 4
    view.OtherHardware = c.Accept;
    if (c.Given) {
        // The file is given before the run, and the empty chooser shows that the dialog is not
        // used.
        procedure.PresetFirmware(LoadFirmwareFile(firmwarePath));
        view.Files.clear();
    }
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, c.Outcome) << finishedText.toStdString();
    EXPECT_EQ(view.Asked, c.Asked);
    EXPECT_EQ(view.LastMismatch, c.Mismatch);
    // Whether the ECU was reset into its bootloader at all.
    EXPECT_EQ(Received(cmdResetECU) > 0, c.Reset);
    if (c.Outcome == TFlashOutcome::Succeeded)
        EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
    else
        EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
}

// A given file is checked before the reset, so refusing it leaves the ECU untouched. A file chosen
// in the dialog is checked after the reset. An accepted file is asked about once. Family and
// generation both count: "AMBRL-04" differs from the WUX file by family alone.
INSTANTIATE_TEST_SUITE_P(
    Files, FlashProcedureOtherHardware,
    ::testing::Values(
        TOtherHardwareCase{"SameHardwareIsNotAsked", "WUX-04 1.4.12 K35F62T9", false, false, {}, "",
                           TFlashOutcome::Succeeded, true},
        TOtherHardwareCase{"OtherGenerationRefusedInTheDialog", "WUX-05 1.5.2 K35F62T9", false, false,
                           {"other hardware"}, "WUX HW4 / WUX HW5", TFlashOutcome::Cancelled, true},
        TOtherHardwareCase{"OtherFamilyAccepted", "AMBRL-04 1.4.2 K35F62T9", false, true, {"other hardware"},
                           "WUX HW4 / AMBRL HW4", TFlashOutcome::Succeeded, true},
        TOtherHardwareCase{"GivenFileRefusedBeforeTheReset", "WUX-05 1.5.2 K35F62T9", true, false,
                           {"other hardware"}, "WUX HW4 / WUX HW5", TFlashOutcome::Cancelled, false},
        TOtherHardwareCase{"GivenFileAcceptedOnce", "WUX-05 1.5.2 K35F62T9", true, true, {"other hardware"},
                           "WUX HW4 / WUX HW5", TFlashOutcome::Succeeded, true}),
    [](const ::testing::TestParamInfo<TOtherHardwareCase>& p) { return std::string(p.param.Name); });
