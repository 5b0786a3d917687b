// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowmodules.h"

#include "measure/acquisitions.h"
#include "service/diagnostics.h"
#include "session/session.h"
#include "ui/compare/formcompare.h"
#include "ui/assist/formautotune.h"
#include "ui/assist/formmapcheck.h"
#include "ui/assist/formroadtune.h"
#include "ui/assist/formwizard.h"
#include "ui/diagnostics/formdiagnostics.h"
#include "ui/flasher/formfirmwareupgrade.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/formresample.h"
#include "ui/grids/mapeditors.h"
#include "ui/history/formhistory.h"
#include "ui/link/formcommunications.h"
#include "ui/main/formdialog.h"
#include "ui/memory/formmemory.h"
#include "ui/meters/formdisplay.h"
#include "ui/obd/formobd.h"
#include "ui/pages/parameterpages.h"
#include "ui/pinout/formpinout.h"
#include "ui/specialsettings/formspecialsettings.h"
#include "ui/status/livepanel.h"
#include "ui/testmode/formtestmode.h"

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace ambrel::app {

namespace {

using ui::TActionId;
using ui::TMenu;
using ui::TWindowContext;
using ui::TWindowId;

std::unique_ptr<QWidget> MakeSplash(const TWindowContext& c) {
    return std::make_unique<ui::TFormSplash>(c.SoftTimers);
}
void ShowAbout(QWidget& window) {
    static_cast<ui::TFormSplash&>(window).ShowAbout();
}

std::unique_ptr<QWidget> MakeCommunications(const TWindowContext& c) {
    return std::make_unique<ui::TFormCommunications>(c.Link, c.SerialPort);
}

// The diagnostics window owns the trouble-code conversation and its status poll; the
// counters it shows between the user's reads come from the session controller's periodic
// read. The main window's check-engine lamp sits at the right of its status bar and
// follows the conversation, and so do the main window's time-on-gas labels.
std::unique_ptr<QWidget> MakeDiagnostics(const TWindowContext& c) {
    auto window = std::make_unique<ui::TFormDiagnostics>(c.Link, c.Config, c.Dialogs, c.Settings);
    TDiagnostics& diagnostics = window->Diagnostics();
    if (c.Session) {
        diagnostics.TakeCounters(c.Session->Counters());
        QObject::connect(c.Session, &TSession::CountersRead, &diagnostics, &TDiagnostics::TakeCounters);
    }
    if (auto* main = qobject_cast<QMainWindow*>(&c.MainWindow)) {
        // Among the live panel's lamps, or at the right of the status bar without a panel.
        auto* lamp = new ui::TCheckEngineLamp(main->statusBar());
        if (auto* panel = main->findChild<ui::TLivePanel*>())
            panel->PlaceCheckEngine(lamp);
        else
            main->statusBar()->addPermanentWidget(lamp);
        QObject::connect(&diagnostics, &TDiagnostics::CheckEngineChanged, lamp, &ui::TCheckEngineLamp::SetFlashing);
        QWidget* shown = window.get();
        QObject::connect(lamp, &ui::TCheckEngineLamp::Clicked, shown, [shown] {
            shown->show();
            shown->raise();
            shown->activateWindow();
        });
    }
    new ui::TTimeOnGasLabels(diagnostics, c.MainWindow);
    return window;
}

std::unique_ptr<QWidget> MakeSupportedDtc(const TWindowContext&) {
    return std::make_unique<ui::TFormHelpDTC>();
}

// The fuel-change banner covers the live panel's lambda chart when the engine changes fuel.
std::unique_ptr<QWidget> MakeBanner(const TWindowContext& c) {
    auto banner = std::make_unique<ui::TFormGlowingLabel>(c.SoftTimers, &c.MainWindow, c.Feedback);
    if (auto* panel = c.MainWindow.findChild<ui::TLivePanel*>())
        panel->SetBanner(banner.get());
    return banner;
}

std::unique_ptr<QWidget> MakePinOut(const TWindowContext& c) {
    return std::make_unique<ui::TFormPinOut>(c.Link);
}

std::unique_ptr<QWidget> MakeTestMode(const TWindowContext& c) {
    return std::make_unique<ui::TFormTestMode>(c.Link, c.Config, c.Dialogs);
}

std::unique_ptr<QWidget> MakeMemory(const TWindowContext& c) {
    return std::make_unique<ui::TFormMemory>(c.Link, c.Dialogs);
}

// The eOBD window's request rides on the live-status poll: its step runs first on every
// poll, and asks for nothing while the window is closed.
std::unique_ptr<QWidget> MakeObd(const TWindowContext& c) {
    auto window = std::make_unique<ui::TFormOBD>(c.Link);
    TObdSession* session = &window->Session();
    TAcquisitions* acquisitions = &c.Acquisitions;
    acquisitions->SetLeadingPollStep([session] { session->PollStep(); });
    QObject::connect(session, &QObject::destroyed, acquisitions, [acquisitions] { acquisitions->SetLeadingPollStep({}); });
    return window;
}

// The special settings edit through the parameter pages' pipeline (a part of the main
// window, built before the windows).
std::unique_ptr<QWidget> MakeSpecialSettings(const TWindowContext& c) {
    auto& main = static_cast<ui::TFormMain&>(c.MainWindow);
    auto* pages = main.findChild<ui::TParameterPages*>(QStringLiteral("ParameterPages"));
    Q_ASSERT(pages);
    return std::make_unique<ui::TFormSpecialSettings>(main, *pages, c.Config);
}

// The modify dialog serves the map editors' grids: they open it, it tells them when the
// bank shown changed.
std::unique_ptr<QWidget> MakeModify(const TWindowContext& c) {
    auto window = std::make_unique<ui::TFormModify>(c);
    if (auto* editors = c.MainWindow.findChild<ui::TMapEditors*>()) {
        editors->SetModifyDialog(window.get());
        QObject::connect(window.get(), &ui::TFormModify::BankSwitched, editors, &ui::TMapEditors::ShowBank);
    }
    return window;
}

std::unique_ptr<QWidget> MakeMeters(const TWindowContext& c) {
    return std::make_unique<ui::TFormDisplay>(c.Acquisitions, c.Link, c.Config, c.Dialogs, c.Settings);
}
std::unique_ptr<QWidget> MakeFlasher(const TWindowContext& c) {
    // Dialog windows of the main window: they stay above it (a command that brings one of
    // its pages forward must not bury them) and open over it.
    return std::make_unique<ui::TFormFirmwareUpgrade>(c.Link, c.Config, c.Dialogs, c.Feedback, c.Settings,
                                                      &c.MainWindow);
}
void OpenFlasher(QWidget& window) {
    static_cast<ui::TFormFirmwareUpgrade&>(window).Open();
}

std::unique_ptr<QWidget> MakeResample(const TWindowContext& c) {
    return std::make_unique<ui::TFormResampleMap>(c);
}
void OpenResample(QWidget& window) {
    static_cast<ui::TFormResampleMap&>(window).OpenForVisiblePage();
}

std::unique_ptr<QWidget> MakeCompare(const TWindowContext& c) {
    return std::make_unique<ui::TFormCompare>(c);
}

// The gas map check lies over the map area of the main window.
std::unique_ptr<QWidget> MakeMapCheck(const TWindowContext& c) {
    return std::make_unique<ui::TFormMapCheck>(c);
}

// The auto-tune: "Tune gas map" tunes at high speed from the factory gas map.
std::unique_ptr<QWidget> MakeRoadTune(const TWindowContext& c) {
    return std::make_unique<ui::TFormRoadTune>(c);
}

std::unique_ptr<QWidget> MakeAutoTune(const TWindowContext& c) {
    return std::make_unique<ui::TFormAutotune>(c, &c.MainWindow);
}
void OpenAutoTune(QWidget& window) {
    static_cast<ui::TFormAutotune&>(window).ShowTuning(TTuneMode::HighSpeed, false);
}

// The set-up wizard: a panel over the main window, also opened by itself for an ECU whose
// configuration was never written (dated "000000").
std::unique_ptr<QWidget> MakeWizard(const TWindowContext& c) {
    auto window = std::make_unique<ui::TFormWizard>(c);
    // The pages' edits take no undo point while the wizard runs (its Abort goes back to the
    // point it took itself), and the extra-injection slider runs its nozzle check then.
    if (auto* pages = c.MainWindow.findChild<ui::TParameterPages*>(QStringLiteral("ParameterPages")))
        pages->SetWizardVisibleQuery([wizard = QPointer<ui::TFormWizard>(window.get())] {
            return wizard && wizard->isVisible();
        });
    if (c.Session) {
        ui::TFormWizard* wizard = window.get();
        QObject::connect(c.Session, &TSession::WizardRequested, wizard, [wizard] {
            if (!wizard->isVisible())
                wizard->show();
        });
    }
    return window;
}

std::unique_ptr<QWidget> MakeHistory(const TWindowContext& c) {
    return std::make_unique<ui::TFormHistory>(c.Config, &c.MainWindow);
}

// Window, command, menu, caption, shortcut, separator before, factory (null: not written
// yet, its command stays disabled), what the command does (null: show and raise), shown at start.
const ui::TWindowModule kModules[] = {
    {.Id = TWindowId::MapCheck,
     .Action = TActionId::DiagnosticsCheckMap,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Check map"),
     .Create = MakeMapCheck},
    {.Id = TWindowId::Splash,
     .Action = TActionId::HelpInfo1,
     .Menu = TMenu::Help,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "About..."),
     .Create = MakeSplash,
     .Activate = ShowAbout,
     .ShownAtStart = true},
    {.Id = TWindowId::Modify, .Create = MakeModify},
    {.Id = TWindowId::Meters,
     .Action = TActionId::DiagnosticsDisplay1,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Display meters"),
     .Shortcut = "F9",
     .Create = MakeMeters},
    {.Id = TWindowId::Communications,
     .Action = TActionId::DiagnosticsLog1,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "&Log COM"),
     .Shortcut = "F10",
     .Create = MakeCommunications},
    {.Id = TWindowId::Diagnostics,
     .Action = TActionId::DiagnosticsDTC1,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Error codes (DTC)"),
     .Shortcut = "F8",
     .Create = MakeDiagnostics},
    {.Id = TWindowId::PinOut,
     .Action = TActionId::HelpPinOut,
     .Menu = TMenu::Help,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "ECU pin-out"),
     .Shortcut = "F1",
     .Create = MakePinOut},
    {.Id = TWindowId::AutoTune,
     .Action = TActionId::EditTuneMap1,
     .Menu = TMenu::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Tune gas map"),
     .Create = MakeAutoTune,
     .Activate = OpenAutoTune},
    {.Id = TWindowId::Flasher,
     .Action = TActionId::ECUUpgradeFirmware1,
     .Menu = TMenu::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Firmware flasher"),
     .SeparatorBefore = true,
     .Create = MakeFlasher,
     .Activate = OpenFlasher},
    {.Id = TWindowId::Banner, .Create = MakeBanner},
    {.Id = TWindowId::Resample,
     .Action = TActionId::EditResampleMap1,
     .Menu = TMenu::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Resample map"),
     .Create = MakeResample,
     .Activate = OpenResample},
    {.Id = TWindowId::TestMode,
     .Action = TActionId::DiagnosticsTestMode1,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Test mode"),
     .SeparatorBefore = true,
     .Create = MakeTestMode},
    {.Id = TWindowId::Memory,
     .Action = TActionId::DiagnosticsMemory1,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Memory watch"),
     .Create = MakeMemory},
    {.Id = TWindowId::SupportedDtc,
     .Action = TActionId::HelpDTC1,
     .Menu = TMenu::Help,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Supported DTCs"),
     .Create = MakeSupportedDtc},
    {.Id = TWindowId::Wizard,
     .Action = TActionId::EditWizard,
     .Menu = TMenu::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Wizard"),
     .Create = MakeWizard},
    {.Id = TWindowId::SpecialSettings,
     .Action = TActionId::ECUSpecialSettings,
     .Menu = TMenu::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Special settings"),
     .Create = MakeSpecialSettings},
    {.Id = TWindowId::Eobd,
     .Action = TActionId::DiagnosticsOBD,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "eOBD"),
     .Create = MakeObd},
    {.Id = TWindowId::Compare,
     .Action = TActionId::FileCompare,
     .Menu = TMenu::File,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Compare configurations..."),
     .Create = MakeCompare},
    {.Id = TWindowId::RoadTune,
     .Action = TActionId::DiagnosticsRoadTune,
     .Menu = TMenu::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Road tune"),
     .Create = MakeRoadTune},
    {.Id = TWindowId::History,
     .Action = TActionId::EditHistory,
     .Menu = TMenu::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "History"),
     .Create = MakeHistory},
};
static_assert(std::size(kModules) == static_cast<std::size_t>(TWindowId::Count), "one row per window");

} // namespace

std::span<const ui::TWindowModule> WindowModules() {
    return kModules;
}

} // namespace ambrel::app
