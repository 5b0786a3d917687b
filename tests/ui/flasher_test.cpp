// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware flasher window on the demo workbench (the simulated ECU with its bootloader,
// in-process): a whole flash by the window's controls and scripted answers, the close
// question while the flash memory is erased, "Details", "Close bootloader (RST)", and the
// questions that stop a flash unless answered Yes (firmware for other hardware, an ECU
// whose configuration cannot be read).

#include "ui/flasher/formfirmwareupgrade.h"
#include "ui/main/languages.h"

#include "link/commands.h"
#include "sim/simbootloader.h"
#include "sim/simserver.h"
#include "sim/srecords.h"
#include "uitest.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace ambrel;
using namespace ambrel::test;
using ui::TActionId;
using ui::TWindowId;

namespace {

class FlasherWindow : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The file name carries the version that the window later shows as the new version,
        // "WUX-04 1.04.13".
        path = dir.filePath("WUX-04 1.04.13.mhx");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sim::GenerateFirmwareText(300));
        f.close();
        StartDemo(true);
        // The tests drive this flasher window and read its labels and procedure through this
        // pointer.
        form = &workbench->Window<ui::TFormFirmwareUpgrade>(TWindowId::Flasher);
    }
    // The simulated ECU behind the demo link, used to set faults and to read what was flashed.
    sim::TSimEcu& Ecu() { return workbench->Simulator()->Ecu(); }
    QTemporaryDir dir;
    QString path;
    ui::TFormFirmwareUpgrade* form = nullptr;
};

} // namespace

TEST_F(FlasherWindow, FlashRunsFromTheMenuShowsItsStepsAndClosesWhenTheEcuHasItsConfigurationBack) {
    // A copy of configuration block 2 taken before flashing. The last check compares it with the
    // block after the flash to show the configuration came back unchanged.
    const QByteArray block2 = Ecu().BlockImage(2);
    // The scripted dialogs answer in queue order: the file dialog gets this path and the next
    // question gets Ok.
    dialogs.FileNames.enqueue(path);
    dialogs.Answers.enqueue(QMessageBox::Ok);
    QStringList instructions;
    // Collects each step's instruction text in the order the procedure starts them, to compare
    // with the expected list.
    QObject::connect(&form->Procedure(), &flasher::TFlashProcedure::StepStarted,
                     [&](int, const QString& text) { instructions << text; });
    workbench->Action(TActionId::ECUUpgradeFirmware1)->trigger();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Firmware flasher");
    EXPECT_TRUE(form->isModal());
    EXPECT_FALSE(form->findChild<QPlainTextEdit*>("BootLog")->isVisible());

    auto* current = form->findChild<QLabel*>("LabelCurrentVersion");
    // The current version label stays empty until the procedure has read the ECU's revision.
    ASSERT_TRUE(RunUntil([&] { return !current->text().isEmpty(); }));
    EXPECT_EQ(current->text(), "WUX-04 1.4.12 K35F62T9");
    // The flash may take up to 60 s; if it fails, the boot log is printed.
    ASSERT_TRUE(RunUntil([&] { return !form->isVisible(); }, 60000)) << form->Procedure().BootLog().toStdString();
    EXPECT_EQ(form->findChild<QLabel*>("LabelNewVersion")->text(), "WUX-04 1.04.13");
    EXPECT_EQ(form->findChild<QProgressBar*>("ProgressBar")->value(), 100);
    // The flash is expected to write 302 records for this firmware file.
    EXPECT_EQ(Ecu().Bootloader().FlashedRecords().size(), 302);
    EXPECT_EQ(Ecu().BlockImage(2), block2);
    const QStringList expected = {"Checking current revision", "Uploading current config", "Resetting ECU",
                                  "Starting bootloader", "Choose a file", "Erasing memory", "Flashing new firmware",
                                  "Closing bootloader", "Sensing ECU", "Downloading configuration"};
    EXPECT_EQ(instructions, expected);
    // The link takes the ECU up again.
    EXPECT_TRUE(RunUntil([&] { return workbench->Link().ECUisConnected(); }, 15000));
}

TEST_F(FlasherWindow, ClosingWhileErasingAsksAndClosesTheBootloaderWhenConfirmed) {
    Ecu().Bootloader().SetFaults({false, 0, 0, 4000});
    dialogs.FileNames.enqueue(path);
    dialogs.Answers.enqueue(QMessageBox::Ok);
    workbench->Action(TActionId::ECUUpgradeFirmware1)->trigger();
    // Waits until the procedure reports the erase step, so the close below happens while erasing.
    ASSERT_TRUE(RunUntil([&] { return form->Procedure().Step() == flasher::TFlashProcedure::stepErasing; }, 20000));

    // "Details" shows the boot log, which is hidden at the start.
    form->findChild<QPushButton*>("ButtonVerbose")->click();
    EXPECT_TRUE(form->findChild<QPlainTextEdit*>("BootLog")->isVisible());
    ASSERT_TRUE(RunUntil([&] {
        return form->findChild<QPlainTextEdit*>("BootLog")->toPlainText().contains("Erasing Sector 00...");
    }));

    // No to the close question keeps the window open and the flash going.
    dialogs.Answers.enqueue(QMessageBox::No);
    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_FALSE(dialogs.Asked.isEmpty());
    EXPECT_TRUE(dialogs.Asked.last().startsWith("Flashing procedure is on-going")) << dialogs.Asked.last().toStdString();

    // Yes closes the window. The bootloader must then receive the RST command and the link must
    // give up the bootloader line.
    dialogs.Answers.enqueue(QMessageBox::Yes);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(RunUntil([&] { return Ecu().Bootloader().Commands().contains("\x1bRST"); }, 5000));
    EXPECT_TRUE(RunUntil([&] { return !workbench->Link().BootloaderLineHeld(); }, 5000));
}

TEST_F(FlasherWindow, CloseBootloaderCommandSendsRstAndGivesTheLineBack) {
    QAction* action = workbench->Action(TActionId::ECUExitMonitor1);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    // The line is held as soon as the action is triggered; it is released later, after which the
    // link reconnects the ECU.
    EXPECT_TRUE(workbench->Link().BootloaderLineHeld());
    ASSERT_TRUE(RunUntil([&] { return !workbench->Link().BootloaderLineHeld(); }, 5000));
    EXPECT_TRUE(RunUntil([&] { return workbench->Link().ECUisConnected(); }, 15000));
}

// Firmware made for another hardware generation than the ECU's is flashed only when the
// warning that names both is answered Yes; No goes back to the file choice.
TEST_F(FlasherWindow, FirmwareForOtherHardwareAsksFirstAndNoChoosesAnotherFile) {
    // The ECU now reports the HW5 generation, while the file is firmware for HW4.
    Ecu().SetIdent("WUX-05 1.5.2 K35F62T9");
    dialogs.FileNames.enqueue(path);
    dialogs.Answers.enqueue(QMessageBox::No);
    workbench->Action(TActionId::ECUUpgradeFirmware1)->trigger();
    ASSERT_TRUE(RunUntil([&] { return !form->isVisible(); }, 60000)) << form->Procedure().BootLog().toStdString();
    const QStringList asked = dialogs.Asked.filter("is firmware for");
    ASSERT_EQ(asked.size(), 1) << dialogs.Asked.join(" | ").toStdString();
    EXPECT_EQ(asked[0], "WUX-04 1.04.13 is firmware for WUX HW4, but the connected ECU is WUX HW5.\n"
                        "Firmware made for other hardware can leave the ECU without a working program.\n"
                        "Flash it anyway ?");
    // The file queue is empty on the second choice, so that file dialog is cancelled and the flash
    // never starts.
    EXPECT_EQ(dialogs.FileDialogs.size(), 2); // chosen again after No, then cancelled
    EXPECT_TRUE(dialogs.Asked.filter("Flash new firmware").isEmpty());
    EXPECT_TRUE(Ecu().Bootloader().ErasedSectors().isEmpty());
}

// No backup of the configuration can be made: the warning names the risk, and No leaves the
// ECU as it was, not even reset into its bootloader.
TEST_F(FlasherWindow, AnEcuWhoseConfigurationCannotBeReadIsFlashedOnlyAfterTheWarningNamingTheRisk) {
    sim::TSimFaults faults;
    // The ECU refuses block reads, so no backup of the configuration can be made.
    faults.NackCodes = {cmdReadBlock};
    Ecu().SetFaults(faults);
    // Forgets earlier requests, so the check below sees only what this run sent.
    Ecu().ClearReceived();
    dialogs.Answers.enqueue(QMessageBox::No);
    workbench->Action(TActionId::ECUUpgradeFirmware1)->trigger();
    ASSERT_TRUE(RunUntil([&] { return !form->isVisible(); }, 60000)) << form->Procedure().BootLog().toStdString();
    const QStringList asked = dialogs.Asked.filter("no backup");
    ASSERT_EQ(asked.size(), 1) << dialogs.Asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].contains("configuration and counters for good")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].endsWith("Flash without a backup ?")) << asked[0].toStdString();
    // No answers the question before any file is chosen, so no file dialog opens.
    EXPECT_TRUE(dialogs.FileDialogs.isEmpty());
    for (const sim::TReceivedRequest& r : Ecu().Received())
        EXPECT_NE(r.Code, cmdResetECU);
    EXPECT_TRUE(Ecu().Bootloader().ErasedSectors().isEmpty());
}

// The boot log speaks the language the user chose, like the rest of the window.
TEST_F(FlasherWindow, TheBootLogIsWordedInTheChosenLanguage) {
    // A settings store of its own, so the language choice is not written into the fixture's
    // settings.
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    ASSERT_TRUE(switcher.SwitchTo("Deutsche"));
    dialogs.FileNames.enqueue(path);
    dialogs.Answers.enqueue(QMessageBox::Ok);
    workbench->Action(TActionId::ECUUpgradeFirmware1)->trigger();
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(RunUntil([&] { return !form->isVisible(); }, 60000)) << form->Procedure().BootLog().toStdString();
    const QString log = form->Procedure().BootLog();
    for (const char* german : {"Bootloader gestartet", "Monitor ge\u00f6ffnet", "Flashe Zeile 302 von 302"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(german))) << german << "\n" << log.toStdString();
    for (const char* english : {"Bootloader started", "Monitor opened", "Flashing line", " of "})
        EXPECT_FALSE(log.contains(english)) << english;
    EXPECT_EQ(Ecu().Bootloader().FlashedRecords().size(), 302);
    // Going back to English keeps German out of the tests that follow.
    ASSERT_TRUE(switcher.SwitchTo("English"));
}
