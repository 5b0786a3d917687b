// The flashing procedure over the real link on the in-memory port, with the simulated ECU
// and its bootloader on the other end. Time comes from the link's ticks only: each tick is
// 10 ms of the simulated ECU's clock, and what the ECU says is delivered when it is due.

#include "flasher/flashprocedure.h"

#include "config/backups.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "sim/simbootloader.h"
#include "sim/simecu.h"
#include "sim/srecords.h"
#include "support/fakeport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::flasher;
using namespace ambrel::sim;
using ambrel::test::TFakePortDirectory;
using ambrel::test::TFakeSerialPort;

namespace {

class TScriptView final : public TFlasherView {
public:
    QStringList Files; // given in turn; none left: cancelled
    bool Confirm = true;
    bool Defaults = false;
    int DefaultsAsked = 0;
    QStringList Errors;
    QStringList Messages;
    QString ChooseFirmwareFile(const QList<TFileFilter>&) override {
        return Files.isEmpty() ? QString() : Files.takeFirst();
    }
    bool ConfirmFlash(const TFirmwareFile&) override { return Confirm; }
    bool AskResetToDefaults() override {
        ++DefaultsAsked;
        return Defaults;
    }
    bool WithoutConfiguration = false;
    int WithoutConfigurationAsked = 0;
    bool FlashWithoutConfiguration() override {
        ++WithoutConfigurationAsked;
        return WithoutConfiguration;
    }
    void ShowError(const QString& text) override { Errors << text; }
    void ShowTimedMessage(const QString& text, int) override { Messages << text; }
};

TEngineOptions FrozenEngine() {
    TEngineOptions engine;
    engine.Frozen = true;
    return engine;
}

class FlashProcedure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ports.Ports = {"COM3"};
        link.Start("COM3", false);
        model.SetLink(link);
        procedure.SetBackupFolder(dir.filePath("backups"));
        QObject::connect(&procedure, &TFlashProcedure::Finished, [this](TFlashOutcome o, const QString& text) {
            outcome = o;
            finishedText = text;
            ++finished;
            if (o == TFlashOutcome::Succeeded || o == TFlashOutcome::Cancelled)
                procedure.Close(); // the window closes itself
        });
        firmwarePath = dir.filePath("WUX-04 1.04.13.mhx");
        QFile f(firmwarePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GenerateFirmwareText(200));
        view.Files = {firmwarePath};
    }
    void TearDown() override { link.Shutdown(); }

    // One master tick, then everything the ECU has to say by now, as often as the host answers.
    void Tick() {
        link.Tick();
        nowMs += 10;
        Pump();
    }
    void Pump() {
        for (int guard = 0; guard < 100000; ++guard) {
            bool moved = false;
            while (written < port.Written.size()) {
                pending += ecu.Feed(port.Written[written++], nowMs);
                moved = true;
            }
            pending += ecu.Poll(nowMs);
            while (!pending.isEmpty() && pending.first().DueMs <= nowMs) {
                port.Feed(pending.takeFirst().Bytes);
                moved = true;
            }
            link.DeliverPendingReplies();
            QCoreApplication::sendPostedEvents();
            if (!moved)
                break;
        }
    }
    bool RunUntilFinished(int maxTicks = 20000) {
        for (int i = 0; i < maxTicks && finished == 0; ++i)
            Tick();
        for (int i = 0; i < 100; ++i) // the closing pause and the first ticks after it
            Tick();
        return finished > 0;
    }
    QList<QByteArray> DownloadEntries() const {
        QList<QByteArray> entries;
        for (const QByteArray& c : ecu.Bootloader().Commands())
            if (c == "HEXDWL" || c.startsWith('S'))
                entries << c;
        return entries;
    }
    QStringList FileRecords() const {
        QStringList lines;
        QFile f(firmwarePath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                lines << QString::fromLatin1(l.trimmed());
        return lines;
    }
    int WritesReceived() const {
        int n = 0;
        for (const TReceivedRequest& r : ecu.Received())
            n += r.Code == cmdWriteBlock ? 1 : 0;
        return n;
    }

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
    EXPECT_EQ(ecu.Bootloader().ErasedSectors(), QList<int>({0, 1, 2, 4}));
    const QStringList records = FileRecords();
    EXPECT_EQ(DownloadEntries().size(), records.size() + 1);
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), records);
    EXPECT_EQ(view.Messages, QStringList({"Upgrade successful"}));
    EXPECT_EQ(view.DefaultsAsked, 0);

    QList<QByteArray> after;
    for (int block = 1; block <= 13; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            after << ecu.BlockImage(block, bank);
    EXPECT_EQ(after, before);
    EXPECT_EQ(ecu.Counters().DrivingCycles, 1234u);
    EXPECT_EQ(ecu.Counters().MinutesOnGas, 5678u);
    EXPECT_EQ(ecu.Counters().MinutesOnPetrol, 91u);

    // The backup was written before the erase, and the link is back to normal.
    EXPECT_TRUE(procedure.BackupPath().endsWith(" before flash.cfg")) << procedure.BackupPath().toStdString();
    EXPECT_TRUE(QFile::exists(procedure.BackupPath()));
    EXPECT_TRUE(QFile::exists(procedure.CountersBackupPath()));
    EXPECT_EQ(ListBackups(dir.filePath("backups")).size(), 1);
    EXPECT_EQ(port.Baud, 9600);
    EXPECT_EQ(port.StopBits, 1);
    EXPECT_TRUE(link.Polling());
    EXPECT_TRUE(procedure.BootLog().contains(QStringLiteral("Flashing line %1 of %1").arg(records.size())));
}

TEST_F(FlashProcedure, LineRefusedOnceIsSentAgainAndMarkedInTheLog) {
    ecu.Bootloader().SetFaults({false, 7, 1, 0});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Succeeded) << finishedText.toStdString();
    const QList<QByteArray> entries = DownloadEntries();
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
    EXPECT_EQ(ecu.Bootloader().Refusals(), 11);
    EXPECT_TRUE(procedure.BootLog().contains("Flashing line 3 of 202 NACK NACK")) << procedure.BootLog().toStdString();
    // The window stays open; closing it sends RST because the monitor is open.
    EXPECT_TRUE(procedure.MonitorOpen());
    const qsizetype before = port.Written.size();
    procedure.Close();
    for (int i = 0; i < 60; ++i)
        Tick();
    bool rst = false;
    for (qsizetype i = before; i < port.Written.size(); ++i)
        rst = rst || port.Written[i] == "\x1bRST\r";
    EXPECT_TRUE(rst);
    EXPECT_EQ(port.Baud, 9600);
}

TEST_F(FlashProcedure, BlankEcuGoesStraightToTheMonitorAndWritesNothingWhenDefaultsAreRefused) {
    ecu.MakeBlank(0);
    QString revision;
    QObject::connect(&procedure, &TFlashProcedure::CurrentRevisionChanged, [&](const QString& t) { revision = t; });
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000)) << procedure.Step() << " " << procedure.Instruction().toStdString() << procedure.BootLog().toStdString() << " " << finished;
    EXPECT_EQ(outcome, TFlashOutcome::Succeeded) << finishedText.toStdString() << procedure.BootLog().toStdString();
    EXPECT_EQ(revision, "none - Blank ECU");
    EXPECT_EQ(view.DefaultsAsked, 1);
    EXPECT_EQ(WritesReceived(), 0);
    EXPECT_EQ(view.Messages, QStringList({"Upgrade successful"}));
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), FileRecords());
    EXPECT_TRUE(procedure.BackupPath().isEmpty());
}

TEST_F(FlashProcedure, BlankEcuWithDefaultsGetsTheDefaultConfigurationWritten) {
    ecu.MakeBlank(0);
    view.Defaults = true;
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, TFlashOutcome::Succeeded) << finishedText.toStdString();
    EXPECT_EQ(WritesReceived(), 16);
    EXPECT_EQ(ecu.Strategy(), TStrategy::Slave);
}

TEST_F(FlashProcedure, MonitorThatNeverOpensIsResetAgainUntilTheLimit) {
    ecu.Bootloader().SetFaults({true, 0, 0, 0});
    procedure.SetLimits({2, 0, 0});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, TFlashOutcome::GaveUp);
    EXPECT_EQ(procedure.BootLog().count("Application started"), 2);
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
    EXPECT_TRUE(ecu.Bootloader().ApplicationValid());
}

TEST_F(FlashProcedure, SlowEraseIsRetriedTwiceThenStops) {
    ecu.Bootloader().SetFaults({false, 0, 0, 60000});
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished(40000));
    EXPECT_EQ(outcome, TFlashOutcome::EraseFailed);
    EXPECT_EQ(view.Errors, QStringList({"Error erasing flash RAM: please retry."}));
    EXPECT_EQ(procedure.BootLog().count("timed-out, retrying"), 2);
    EXPECT_TRUE(procedure.BootLog().contains("failed"));
}

TEST_F(FlashProcedure, CancelledFileChoiceErasesNothingAndClosesTheBootloader) {
    view.Files.clear();
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Cancelled);
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
    bool rst = false;
    for (const QByteArray& w : port.Written)
        rst = rst || w == "\x1bRST\r";
    EXPECT_TRUE(rst);
    EXPECT_FALSE(procedure.MonitorOpen());
}

TEST_F(FlashProcedure, AFileWithABadRecordIsRefusedBeforeAnythingIsErased) {
    QFile f(firmwarePath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QList<QByteArray> lines = f.readAll().split('\n');
    lines[4][12] = lines[4][12] == 'A' ? 'B' : 'A'; // one data digit: the checksum no longer fits
    f.seek(0);
    f.write(lines.join('\n'));
    f.close();
    view.Files = {firmwarePath};
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Cancelled);
    EXPECT_EQ(view.Errors, QStringList({"WUX-04 1.04.13 is not a valid file."}));
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
}

TEST_F(FlashProcedure, ConfigurationThatCannotBeReadStopsBeforeAnythingIsErasedUnlessTheUserAccepts) {
    TSimFaults faults;
    faults.NackCodes = {cmdReadBlock};
    ecu.SetFaults(faults);
    procedure.Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(outcome, TFlashOutcome::Cancelled);
    EXPECT_EQ(view.WithoutConfigurationAsked, 1);
    EXPECT_EQ(finishedText, "The configuration could not be read: nothing has been changed.");
    EXPECT_TRUE(ecu.Bootloader().ErasedSectors().isEmpty());
    for (const TReceivedRequest& r : ecu.Received())
        EXPECT_NE(r.Code, cmdResetECU); // not even reset into its bootloader
}
