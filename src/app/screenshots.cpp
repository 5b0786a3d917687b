// Takes screenshots of the workbench's windows against the simulated ECU, for the README:
//   ambrel-q7-screenshots OUTPUT-FOLDER
// It runs the real workbench (--demo wiring), waits for the connection, and grabs each
// window in both strategies.

#include "workbench.h"

#include "ui/assist/formautotune.h"
#include "ui/assist/formmapcheck.h"
#include "ui/assist/formwizard.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/memory/formmemory.h"
#include "ui/obd/formobd.h"
#include "ui/pinout/formpinout.h"
#include "ui/testmode/formtestmode.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace ambrel;

namespace {
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
bool Save(QWidget& w, const QString& path) {
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::SetApplicationIdentity(QStringLiteral("Ambrel Q7 screenshots"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Engine.StartMs = 45000; // engine warm and on gas
    app::TWorkbench workbench(options);
    if (!workbench.Start())
        return 1;
    workbench.Main().resize(1024, 740);
    Wait(2500);
    bool ok = Save(workbench.Splash(), folder + QStringLiteral("/splash.png"));
    workbench.Splash().hide();
    ok &= Save(workbench.Main(), folder + QStringLiteral("/main-slave.png"));

    // Every parameter page in both strategies.
    const auto savePages = [&](const QString& strategy) {
        QTabWidget* tabs = workbench.Main().Pages();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page) || (page >= ui::pagePetrolMap && page <= ui::pageGasMapSlave))
                continue;
            tabs->setCurrentIndex(page);
            Wait(400);
            ok &= Save(workbench.Main(), folder + QStringLiteral("/page-%1-%2.png")
                                                      .arg(tabs->widget(page)->objectName().mid(8).toLower(), strategy));
        }
        tabs->setCurrentIndex(0);
    };
    savePages(QStringLiteral("slave"));
    // The map pages with the working-point marker following the simulated engine.
    auto* pages = workbench.Main().Pages();
    workbench.Workflow().SetStatusUpdate(true);
    const auto mapPage = [&](int page, const char* file) {
        pages->setCurrentIndex(page);
        Wait(1500);
        ok &= Save(workbench.Main(), folder + QLatin1Char('/') + QLatin1String(file));
    };
    mapPage(ui::pagePetrolMap, "map-petrol.png");
    mapPage(ui::pageGasMapSlave, "map-gas-slave.png");
    // The modify dialog over a selected block, and the resample dialog of the same map.
    if (auto* grid = workbench.Main().findChild<ui::TNewDrawGrid*>(QStringLiteral("MappaGas_Slave"))) {
        grid->setFocus();
        grid->SetSelection(3, 4, 5, 6);
        emit grid->EditKey(QLatin1Char('5'));
        Wait(300);
        ok &= Save(*workbench.Window(ui::TWindowId::Modify), folder + QStringLiteral("/modify.png"));
        workbench.Window(ui::TWindowId::Modify)->hide();
    }
    workbench.Action(ui::TActionId::EditResampleMap1)->trigger();
    Wait(300);
    ok &= Save(*workbench.Window(ui::TWindowId::Resample), folder + QStringLiteral("/resample.png"));
    workbench.Window(ui::TWindowId::Resample)->hide();
    mapPage(ui::pageEmulation, "map-emulation.png");
    mapPage(ui::pageCorrections, "map-corrections.png");
    mapPage(ui::pageSensors, "map-sensors.png");
    pages->setCurrentIndex(ui::pageGeneral);

    // The auto-tune in the middle of its work: the simulated driver holds 3000 rpm, the run
    // has scaled the flat map in pass 1 and acquires the petrol time again in pass 2.
    {
        auto& tune = workbench.Window<ui::TFormAutotune>(ui::TWindowId::AutoTune);
        workbench.Simulator()->Ecu().Engine().SetScenario(sim::TDriveScenario::Cruise);
        workbench.Action(ui::TActionId::EditTuneMap1)->trigger();
        tune.move(workbench.Main().geometry().center() - QPoint(320, 200));
        const auto waitFor = [](const std::function<bool()>& done, int ms) {
            for (int waited = 0; waited < ms && !done(); waited += 100)
                Wait(100);
        };
        waitFor([&] { return tune.Tune().StartEnabled(); }, 10000);
        tune.findChild<QPushButton*>(QStringLiteral("ButtonStart"))->click();
        waitFor([&] { return tune.Tune().Pass() == 2 && tune.Tune().Step() == 4 && tune.Tune().Progress() > 40; },
                90000);
        ok &= Save(tune, folder + QStringLiteral("/autotune.png"));
        ok &= Save(workbench.Main(), folder + QStringLiteral("/autotune-gas-map.png"));
        tune.close();
        Wait(500);
        workbench.Simulator()->Ecu().Engine().SetScenario(sim::TDriveScenario::Cycle);
        pages->setCurrentIndex(ui::pageGeneral);
    }

    // The gas map check over the map area, on its Delays page with the correction following
    // the live temperatures and pressure.
    {
        auto& check = workbench.Window<ui::TFormMapCheck>(ui::TWindowId::MapCheck);
        workbench.Action(ui::TActionId::DiagnosticsCheckMap)->trigger();
        check.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        check.findChild<QPushButton*>(QStringLiteral("ButtonSync"))->click();
        Wait(1200);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/mapcheck-delays.png"));
        check.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        Wait(600);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/mapcheck-full-open.png"));
        check.findChild<QPushButton*>(QStringLiteral("ButtonSync"))->click();
        check.hide();
    }

    // The set-up wizard: its welcome, the detection under way, the timings while the
    // simulated driver revs the engine; then aborted, which puts the configuration back.
    {
        auto& wizard = workbench.Window<ui::TFormWizard>(ui::TWindowId::Wizard);
        workbench.Action(ui::TActionId::EditWizard)->trigger();
        Wait(1500);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/wizard-welcome.png"));
        const auto waitFor = [](const std::function<bool()>& done, int ms) {
            for (int waited = 0; waited < ms && !done(); waited += 100)
                Wait(100);
        };
        // The installer lets the engine idle for the detection, then revs it.
        workbench.Simulator()->Ecu().Engine().SetScenario(sim::TDriveScenario::Idle);
        wizard.Run().Next();
        waitFor([&] { return wizard.Run().DetectLines().join(QLatin1Char('\n')).contains(QLatin1String("strategy")); },
                30000);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/wizard-detect.png"));
        waitFor([&] { return wizard.Run().Step() == 5; }, 10000);
        workbench.Simulator()->Ecu().Engine().SetScenario(sim::TDriveScenario::Cycle);
        wizard.Run().Next();
        waitFor([&] { return wizard.Run().Stats().RevUps >= 1; }, 60000);
        Wait(2500);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/wizard-timings.png"));
        wizard.Run().Abort();
        wizard.hide();
        Wait(3000);
    }

    // Compensated: select it on the simulated ECU and let the workbench hear of it.
    workbench.Session().SendStrategy(1, 1);
    Wait(1500);
    ok &= Save(workbench.Main(), folder + QStringLiteral("/main-compensated.png"));
    savePages(QStringLiteral("compensated"));

    // The special settings window, both pages.
    QWidget& special = *workbench.Window(ui::TWindowId::SpecialSettings);
    workbench.Action(ui::TActionId::ECUSpecialSettings)->trigger();
    Wait(600);
    ok &= Save(special, folder + QStringLiteral("/special-settings-general.png"));
    special.findChild<QTabWidget*>(QStringLiteral("PageControl"))->setCurrentIndex(1);
    Wait(800);
    ok &= Save(special, folder + QStringLiteral("/special-settings-adaptivity.png"));
    special.hide();
    mapPage(ui::pageGasMapComp, "map-gas-compensated.png");
    pages->setCurrentIndex(ui::pageGeneral);

    // The Diagnostics menu of a connected ECU: solenoid check mark, one status-update command.
    QMenu* diagnostics = workbench.Main().Menu(ui::TMenu::Diagnostics);
    diagnostics->popup(workbench.Main().mapToGlobal(QPoint(120, 30)));
    Wait(300);
    ok &= Save(*diagnostics, folder + QStringLiteral("/menu-diagnostics.png"));
    diagnostics->hide();

    QWidget& log = *workbench.Window(ui::TWindowId::Communications);
    log.resize(760, 420);
    workbench.Action(ui::TActionId::DiagnosticsLog1)->trigger();
    Wait(600);
    ok &= Save(log, folder + QStringLiteral("/log.png"));

    // The diagnostics window on its Errors page (the simulated ECU has a code present and
    // one stored), then its Freeze frame and Counters pages; the supported-codes list.
    QWidget& dtc = *workbench.Window(ui::TWindowId::Diagnostics);
    dtc.resize(660, 380);
    workbench.Action(ui::TActionId::DiagnosticsDTC1)->trigger();
    Wait(1200);
    ok &= Save(dtc, folder + QStringLiteral("/diagnostics-errors.png"));
    auto* dtcPages = dtc.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    dtcPages->setCurrentIndex(1);
    Wait(1000);
    ok &= Save(dtc, folder + QStringLiteral("/diagnostics-freeze-frame.png"));
    dtcPages->setCurrentIndex(4);
    Wait(1000);
    ok &= Save(dtc, folder + QStringLiteral("/diagnostics-counters.png"));
    dtcPages->setCurrentIndex(0);
    dtc.hide();
    QWidget& supported = *workbench.Window(ui::TWindowId::SupportedDtc);
    workbench.Action(ui::TActionId::HelpDTC1)->trigger();
    Wait(300);
    ok &= Save(supported, folder + QStringLiteral("/supported-dtc.png"));
    supported.hide();

    workbench.Dialog().ShowProgressBar(QStringLiteral("Upload in progress"), 46);
    Wait(100);
    ok &= Save(workbench.Dialog(), folder + QStringLiteral("/dialog-progress.png"));
    workbench.Dialog().ShowInformation(QStringLiteral("Start the engine"), 2000, &workbench.Main());
    Wait(100);
    ok &= Save(workbench.Dialog(), folder + QStringLiteral("/dialog-information.png"));
    workbench.Dialog().ShowMessage(QStringLiteral("Upload complete"), 500);
    Wait(100);
    ok &= Save(workbench.Dialog(), folder + QStringLiteral("/dialog-message.png"));
    QTimer::singleShot(300, [&] {
        ok &= Save(workbench.Dialog(), folder + QStringLiteral("/dialog-warning.png"));
        workbench.Dialog().accept();
    });
    workbench.Dialog().ShowWarning(QStringLiteral("Adjust these settings"), &workbench.Main());
    workbench.Splash().ShowAbout();
    Wait(200);
    ok &= Save(workbench.Splash(), folder + QStringLiteral("/about.png"));
    workbench.Splash().hide();

    // The service windows. Test mode opens with a warning box; it is dismissed here.
    const auto dismissModal = [] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && qobject_cast<QDialog*>(modal))
            modal->close();
    };
    auto& testMode = workbench.Window<ui::TFormTestMode>(ui::TWindowId::TestMode);
    QTimer::singleShot(400, dismissModal);
    workbench.Action(ui::TActionId::DiagnosticsTestMode1)->trigger();
    Wait(1500);
    testMode.findChild<QComboBox*>(QStringLiteral("ComboBoxChn"))->setCurrentIndex(4); // battery voltage
    testMode.Session().SetSolenoid(true);
    testMode.Session().SetGasInjector(1, true);
    Wait(1600);
    ok &= Save(testMode, folder + QStringLiteral("/testmode.png"));
    testMode.hide();
    Wait(300);

    auto& memory = workbench.Window<ui::TFormMemory>(ui::TWindowId::Memory);
    workbench.Simulator()->Ecu().WriteMemoryByte(0x1234, 0xCD);
    workbench.Simulator()->Ecu().WriteMemoryByte(0x1235, 0xAB);
    workbench.Simulator()->Ecu().WriteMemoryByte(0x2000, 0x5A);
    workbench.Action(ui::TActionId::DiagnosticsMemory1)->trigger();
    auto* read = memory.findChild<QTableWidget*>(QStringLiteral("TableRead"));
    const auto put = [](QTableWidget* table, int row, int column, const char* text) {
        table->setItem(row, column, new QTableWidgetItem(QString::fromLatin1(text)));
    };
    put(read, 0, 0, "0x1234");
    put(read, 0, 1, "rail_target");
    put(read, 0, 2, "2");
    put(read, 1, 0, "8192");
    put(read, 1, 1, "inj_state");
    put(read, 1, 2, "1");
    auto* write = memory.findChild<QTableWidget*>(QStringLiteral("TableWrite"));
    put(write, 0, 0, "0x3000");
    put(write, 0, 2, "0x10");
    put(write, 1, 2, "32");
    Wait(1200);
    ok &= Save(memory, folder + QStringLiteral("/memory.png"));
    memory.hide();

    auto& pinOut = workbench.Window<ui::TFormPinOut>(ui::TWindowId::PinOut);
    workbench.Action(ui::TActionId::HelpPinOut)->trigger();
    pinOut.findChild<QListWidget*>(QStringLiteral("ListBox15"))->setCurrentRow(0);
    Wait(300);
    ok &= Save(pinOut, folder + QStringLiteral("/pinout.png"));
    pinOut.hide();

    auto& obd = workbench.Window<ui::TFormOBD>(ui::TWindowId::Eobd);
    workbench.Action(ui::TActionId::DiagnosticsOBD)->trigger();
    Wait(1500);
    ok &= Save(obd, folder + QStringLiteral("/eobd-scan-tool.png"));
    obd.findChild<QTabWidget*>(QStringLiteral("PageControlOBD"))->setCurrentIndex(1);
    Wait(1500);
    ok &= Save(obd, folder + QStringLiteral("/eobd-log.png"));
    obd.hide();
    return ok ? 0 : 1;
}
