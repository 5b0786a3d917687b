// SPDX-License-Identifier: GPL-3.0-or-later
// The soft timers, the fading feedback windows and the language switch.

#include "app/workbench.h"
#include "link/settings.h"
#include "link/version.h"
#include "support/fakeport.h"
#include "support/qtprinters.h"
#include "support/scripteddialogs.h"
#include "uitest.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;
using ui::TSoftTimer;
using ui::TSoftTimers;

TEST(SoftTimers, ATimerSetToNActsOnTheNPlusFirstTick) {
    TSoftTimers timers;
    for (int n : {0, 1, 13, 23}) {
        // firedAt stays 0 if the action never runs. The lambda holds tick by reference, so it
        // records the loop's tick number at the moment it fires.
        int firedAt = 0, tick = 0;
        // The action sets its own timer back to -1 so it fires only once. The five-call check
        // below shows that a timer left at 0 would run the action again on every remaining tick.
        timers.SetAction(TSoftTimer::RangeHint, [&] {
            firedAt = tick;
            timers.Set(TSoftTimer::RangeHint, -1);
        });
        // Per the test name, a count of N fires on tick N+1. For example, n = 0 fires on the very
        // first Tick() and n = 23 on the 24th, well inside the 40 ticks run.
        timers.Set(TSoftTimer::RangeHint, n);
        for (tick = 1; tick <= 40; ++tick)
            timers.Tick();
        EXPECT_EQ(firedAt, n + 1) << n;
    }
    // An action that leaves its timer at 0 runs again on every tick.
    int calls = 0;
    timers.SetAction(TSoftTimer::PowerSwitch, [&] { ++calls; });
    timers.Set(TSoftTimer::PowerSwitch, 0);
    for (int i = 0; i < 5; ++i)
        timers.Tick();
    EXPECT_EQ(calls, 5);
    // The expected counts fit one tick per 40 ms, rounded down: 500 / 40 = 12.5 gives 12, and 1000
    // / 40 gives 25.
    EXPECT_EQ(TSoftTimers::TicksFor(500), 12);
    EXPECT_EQ(TSoftTimers::TicksFor(1000), 25);
    EXPECT_EQ(TSoftTimers::TicksFor(2000), 50);
}

namespace {
// Each test starts with the splash hidden and its fade disarmed. This keeps the SplashFade action
// from running during the ticks the tests count.
class Feedback : public FakeWorkbench {
protected:
    void SetUp() override {
        FakeWorkbench::SetUp();
        workbench->Splash().hide();
        // -1 is the disarmed value, the same one the action in the first test uses to stop itself.
        workbench->SoftTimers().Set(TSoftTimer::SplashFade, -1);
    }
    // Ticks until the window hides; returns the ticks taken.
    int TicksUntilHidden(QWidget& w) {
        int ticks = 0;
        // The 500-tick cap stops the loop if the window never hides. The test then gets 500 back
        // and fails its count instead of hanging.
        while (w.isVisible() && ticks < 500) {
            workbench->SoftTimers().Tick();
            ++ticks;
        }
        return ticks;
    }
};
} // namespace

TEST_F(Feedback, TimedMessageStaysThenFadesAndProgressGivesWayToTheMessage) {
    ui::TFormDialog& dialog = workbench->Dialog();
    dialog.ShowProgressBar("Upload in progress", 46);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressValue(), 46);
    // A progress bar arms no fade; DialogFade stays disarmed at -1.
    EXPECT_EQ(workbench->SoftTimers().Get(TSoftTimer::DialogFade), -1);
    for (int i = 0; i < 100; ++i)
        workbench->SoftTimers().Tick();
    EXPECT_TRUE(dialog.isVisible()); // progress waits for its caller

    // TicksFor(500) is 12, so by the N+1 rule the first fade step comes on tick 13. That is the 13
    // in the expected count below.
    dialog.ShowMessage("Upload complete", 500);
    EXPECT_EQ(dialog.Kind(), ui::TFormDialog::TKind::Message);
    EXPECT_EQ(dialog.Text(), "Upload complete");
    // 12 ticks opaque, then a step every second tick: 225 ... 15, closed on the ninth step.
    EXPECT_EQ(TicksUntilHidden(dialog), 13 + 8 * 2);
}

TEST_F(Feedback, BannerIsDroppedWhileTheMessageDialogShowsAndFadesInThirteenSteps) {
    ui::TFormDialog& dialog = workbench->Dialog();
    // The banner is given the dialog so that ShowText can see whether the dialog is showing.
    ui::TFormGlowingLabel banner(workbench->SoftTimers(), &workbench->Main(), dialog);
    dialog.ShowMessage("File saved", 1000);
    // While the message dialog is visible the banner's text is dropped and the banner stays
    // hidden.
    banner.ShowText("LPG", nullptr);
    EXPECT_FALSE(banner.isVisible());
    dialog.hide();
    banner.ShowText("LPG", nullptr);
    EXPECT_TRUE(banner.isVisible());
    // The fade starts from 27, so the first step runs on tick 28. The twelve further steps take
    // two ticks each: 28 + 24 = 52 ticks in all, thirteen steps.
    EXPECT_EQ(workbench->SoftTimers().Get(TSoftTimer::BannerFade), 27);
    EXPECT_EQ(TicksUntilHidden(banner), 28 + 12 * 2);
    // Once faded out, the banner has also lost its text.
    EXPECT_EQ(banner.Text(), "");
}

TEST_F(Feedback, AboutShowsTheVersionLineAndDoesNotFade) {
    ui::TFormSplash& splash = workbench->Splash();
    splash.ShowAbout();
    EXPECT_EQ(splash.VersionText(), "Version 2.2.04");
    // 200 ticks is far beyond the 52 a banner fade takes, yet the About window is still visible
    // afterwards.
    for (int i = 0; i < 200; ++i)
        workbench->SoftTimers().Tick();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(workbench->Main().windowTitle(), "Ambrel Q7 Diagnostic 2.2.04");
}

// The About window, the window program, the command-line tool and the simulated ECU all
// name the one version the package carries.
TEST_F(Feedback, EveryProgramAndTheAboutWindowTellTheSameVersion) {
    workbench->Splash().ShowAbout();
    EXPECT_EQ(workbench->Splash().VersionText(), QStringLiteral("Version ") + QString::fromLatin1(VersionText()));
    // HOME and both XDG variables point at an empty temporary directory, so the programs look for
    // their settings and data there rather than in the user's own.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.remove(QStringLiteral("DISPLAY")); // --version needs no window system
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const struct {
        const char* Program;
        const char* Name;
    } programs[] = {{AMBREL_APP_PATH, "ambrel-q7"}, {AMBREL_CLI_PATH, "ambrel-q7-cli"},
                    {AMBREL_SIM_PATH, "ambrel-ecu-sim"}};
    for (const auto& program : programs) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program.Program), {QStringLiteral("--version")});
        // ASSERT ends the test if a program is still running after 60 s, rather than reading the
        // output of an unfinished process.
        ASSERT_TRUE(process.waitForFinished(60000)) << program.Name;
        EXPECT_EQ(process.exitCode(), 0) << program.Name << process.readAllStandardError().constData();
        // The output must be exactly the program name, a space and the version; trimmed() drops
        // the trailing newline.
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                  QStringLiteral("%1 %2").arg(QLatin1String(program.Name), QString::fromLatin1(VersionText())));
    }
}

TEST_F(Feedback, LanguageSwitchRetranslatesAndIsRemembered) {
    // The switcher loads translation files from the build's translation directory and writes the
    // choice into the fixture's settings.
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, settings);
    // Registering the switcher with the commands is what keeps the language menu's ticks in step,
    // which the checks below rely on.
    workbench->Commands().SetLanguageSwitcher(&switcher);
    ui::TFormMain& main = workbench->Main();
    ASSERT_TRUE(switcher.SwitchTo("Italiano"));
    // Lets the queued events run, so the widgets retranslate before their texts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Pages()->tabText(ui::pageGeneral), "Generale");
    EXPECT_EQ(main.Pages()->tabText(ui::pageTimeAdvance), "Advance"); // kept in every language
    EXPECT_EQ(main.menuBar()->actions().at(1)->text(), "Modifica");
    EXPECT_EQ(main.Action(ui::TActionId::ECUSwitchMode1)->text(), "Passa a Compensato");
    EXPECT_EQ(workbench->Window(ui::TWindowId::Communications)->windowTitle(), "Registro");
    EXPECT_TRUE(main.Action(ui::TActionId::LanguageMenu4)->isChecked());
    // The stored value is "Italian", while the menu name passed to SwitchTo is "Italiano".
    EXPECT_EQ(settings.ReadString(kSettingsKey, "Language"), "Italian");
    // Qt's own texts (the standard dialog buttons) follow, from Qt's translations.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");

    // The next start restores it.
    ui::TLanguageSwitcher again({QStringLiteral(AMBREL_QM_DIR)}, settings);
    // A new switcher on the same settings finds the stored language and makes it active again.
    again.RestoreFromSettings();
    EXPECT_EQ(again.Active(), "Italiano");
}

// English has its own file, so an installer who chose another language can go back: the
// built-in texts return, Qt's own included, and English is ticked and remembered.
TEST_F(Feedback, EnglishBringsTheBuiltInTextsBack) {
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, settings);
    workbench->Commands().SetLanguageSwitcher(&switcher);
    ui::TFormMain& main = workbench->Main();
    ASSERT_TRUE(switcher.SwitchTo("Italiano"));
    QCoreApplication::processEvents();
    ASSERT_EQ(main.Pages()->tabText(ui::pageGeneral), "Generale");

    ASSERT_TRUE(switcher.SwitchTo("English"));
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Pages()->tabText(ui::pageGeneral), "General");
    EXPECT_EQ(main.menuBar()->actions().at(1)->text(), "Edit");
    EXPECT_EQ(main.Action(ui::TActionId::ECUSwitchMode1)->text(), "Switch to Compensated");
    EXPECT_EQ(workbench->Window(ui::TWindowId::Communications)->windowTitle(), "Log");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    // Switching moves the tick: English is checked and Italian unchecked.
    EXPECT_TRUE(main.Action(ui::TActionId::LanguageMenu2)->isChecked());
    EXPECT_FALSE(main.Action(ui::TActionId::LanguageMenu4)->isChecked());
    EXPECT_EQ(settings.ReadString(kSettingsKey, "Language"), "English");
}

// Qt has no Serbian of its own: its buttons and dialogs speak Croatian, the closest
// language it ships, instead of staying English.
TEST_F(Feedback, SerbianGivesQtsOwnTextsFromCroatian) {
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, settings);
    // No switcher is registered with the commands here; only Qt's own translations are checked.
    ASSERT_TRUE(switcher.SwitchTo("Srbski"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Odustani");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Da");
    // The translators are application-wide, so returning to English keeps Serbian from carrying
    // into later tests.
    ASSERT_TRUE(switcher.SwitchTo("English"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A language whose file is missing changes nothing: the texts, the tick and the
// remembered language stay those of the language before.
TEST_F(Feedback, AMissingLanguageFileChangesNothing) {
    QTemporaryDir onlyItalian;
    ASSERT_TRUE(onlyItalian.isValid());
    // The temporary directory holds only the Italian file, so English has no file to load.
    ASSERT_TRUE(QFile::copy(QStringLiteral(AMBREL_QM_DIR "/ambrel-q7.ITA.qm"),
                            onlyItalian.filePath("ambrel-q7.ITA.qm")));
    ui::TLanguageSwitcher switcher({onlyItalian.path()}, settings);
    workbench->Commands().SetLanguageSwitcher(&switcher);
    ui::TFormMain& main = workbench->Main();
    // It fails even as the first switch, and the English menu entry is not ticked.
    EXPECT_FALSE(switcher.SwitchTo("English"));
    EXPECT_FALSE(main.Action(ui::TActionId::LanguageMenu2)->isChecked());
    ASSERT_TRUE(switcher.SwitchTo("Italiano"));
    QCoreApplication::processEvents();

    // After a failed switch the Italian texts, the Italian tick, the active language and the
    // stored setting all remain.
    EXPECT_FALSE(switcher.SwitchTo("English"));
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Pages()->tabText(ui::pageGeneral), "Generale");
    EXPECT_TRUE(main.Action(ui::TActionId::LanguageMenu4)->isChecked());
    EXPECT_FALSE(main.Action(ui::TActionId::LanguageMenu2)->isChecked());
    EXPECT_EQ(switcher.Active(), "Italiano");
    EXPECT_EQ(settings.ReadString(kSettingsKey, "Language"), "Italian");
}
