// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots of the workbench's windows against the simulated ECU, for the README
// (`ambrel-q7-screenshots OUTPUT-FOLDER`): it runs the real workbench (--demo wiring), waits
// for the connection, and grabs each window in both strategies.

#include "ui/widgets/appicon.h"
#include "layoutcheck.h"
#include "workbench.h"

#include "config/datamap.h"
#include "ui/compare/formcompare.h"
#include "sim/enginemodel.h"
#include "measure/acquisitions.h"
#include "sim/simtrace.h"

#include "ui/main/languages.h"
#include "ui/status/lambdachart.h"
#include "ui/widgets/ledlamp.h"
#include "sim/simport.h"
#include "sim/srecords.h"
#include "ui/flasher/formfirmwareupgrade.h"
#include "ui/assist/formautotune.h"
#include "ui/assist/formmapcheck.h"
#include "ui/assist/formroadtune.h"
#include "ui/assist/formwizard.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/main/dialogservice.h"
#include "ui/memory/formmemory.h"
#include "ui/obd/formobd.h"
#include "ui/pinout/formpinout.h"
#include "ui/testmode/formtestmode.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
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
// Moves the simulated engine on to `inCycleMs` of its repeating minute of idle (0 to 20 s
// and 50 to 60 s) and three blips of the throttle (20 to 50 s); the engine started 4.5 s
// after the key was turned.
void EngineToCycle(sim::TEngineModel& engine, qint64 inCycleMs) {
    constexpr qint64 kStartMs = 4500, kCycleMs = 60000;
    const qint64 now = (engine.TimeMs() - kStartMs) % kCycleMs;
    engine.Advance((inCycleMs - now + kCycleMs) % kCycleMs);
}

// The main window with the live panel at the two screen sizes it must fit.
// `ready`: what must show before the grab (a blinking lamp's lit phase), at most a second.
bool SaveLive(QWidget& main, const QString& folder, const QString& name, const std::function<bool()>& ready = {}) {
    bool ok = true;
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        main.resize(size);
        Wait(400);
        for (int i = 0; i < 20 && ready && !ready(); ++i)
            Wait(50);
        ok &= Save(main, folder + QStringLiteral("/live-%1-%2.png").arg(name).arg(size.width()));
    }
    main.resize(1024, 740);
    return ok;
}

// The meters window live on the simulated engine, and an hour's trace of it played back.
bool SaveMeters(app::TWorkbench& workbench, const QString& folder) {
    QWidget& meters = *workbench.Window(ui::TWindowId::Meters);
    TAcquisitions& acq = workbench.Acquisitions();
    // The MAP, gas injector A and gas pressure traces as well.
    for (const char* box : {"CheckBoxTrace2", "CheckBoxTrace4", "CheckBoxTrace30"})
        meters.findChild<QCheckBox*>(QLatin1String(box))->setChecked(true);
    workbench.Action(ui::TActionId::DiagnosticsDisplay1)->trigger();
    Wait(9000);
    bool ok = Save(meters, folder + QStringLiteral("/meters-live.png"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drive-one-hour.txt"));
    QFile file(path);
    ok &= file.open(QIODevice::WriteOnly) && file.write(sim::SimulatedTrace(24000, 150, 20000)) > 0;
    file.close();
    acq.SetTraceFileName(path);
    acq.SetPlayback(true);
    Wait(800);
    ok &= Save(meters, folder + QStringLiteral("/meters-playback.png"));
    acq.SetPlayback(false);
    meters.hide();
    return ok;
}

// The road tune window on a petrol and a gas drive of the simulated car's road drive, in
// English and in German.
bool SaveRoadTune(app::TWorkbench& workbench, const QString& folder) {
    QTemporaryDir dir;
    sim::TEngineOptions drive;
    drive.StartMs = 45000;
    drive.Scenario = sim::TDriveScenario::RoadDrive;
    const int lines = static_cast<int>(sim::kRoadDwellMs * (sim::RoadDrivePoints().size() + 1) / 150);
    bool ok = true;
    QStringList paths;
    for (const bool petrol : {true, false}) {
        paths << dir.filePath(petrol ? QStringLiteral("road-petrol.txt") : QStringLiteral("road-gas.txt"));
        QFile file(paths.last());
        ok &= file.open(QIODevice::WriteOnly) && file.write(sim::SimulatedTrace(drive, petrol, lines)) > 0;
    }
    auto& window = workbench.Window<ui::TFormRoadTune>(ui::TWindowId::RoadTune);
    workbench.Action(ui::TActionId::DiagnosticsRoadTune)->trigger();
    ok &= window.AddTraces({paths[0]}, true) && window.AddTraces({paths[1]}, false);
    Wait(500);
    ok &= Save(window, folder + QStringLiteral("/road-tune.png"));
    // As a German installer's machine shows it: the decimal comma as well.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (workbench.Languages().SwitchTo(QStringLiteral("Deutsche"))) {
        Wait(1200);
        ok &= Save(window, folder + QStringLiteral("/road-tune-DEU.png"));
        workbench.Languages().SwitchTo(QStringLiteral("English"));
    } else {
        ok = false;
    }
    QLocale::setDefault(before);
    window.hide();
    return ok;
}

// The main window in every language of the menu (main-DEU.png, ...), on the General page
// with the live panel running, then back to English.
bool SaveLanguages(app::TWorkbench& workbench, const QString& folder) {
    bool ok = true;
    ui::TFormMain& main = workbench.Main();
    main.resize(1024, 740);
    main.Pages()->setCurrentIndex(ui::pageGeneral);
    for (const ui::TLanguage& language : ui::LanguageTable()) {
        if (QLatin1String(language.EnglishName) == QLatin1String("English"))
            continue;
        if (!workbench.Languages().SwitchTo(QString::fromUtf8(language.NativeName))) {
            std::fprintf(stderr, "no language module for %s\n", language.EnglishName);
            ok = false;
            continue;
        }
        Wait(1200);
        ok &= Save(main, folder + QStringLiteral("/main-%1.png").arg(QLatin1String(language.Abbreviation)));
    }
    workbench.Languages().SwitchTo(QStringLiteral("English"));
    return ok;
}

// A picture small enough to keep in the repository: the window's few hundred colours in a
// palette of 256.
bool SaveSmall(QWidget& w, const QString& path) {
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const bool ok = image.save(path, "PNG", 9);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Every page of the main window at 1024 x 768 in each language of the menu, into a folder
// per language (DEU/page-functions.png, ...): the Slave pages, then the pages the
// Compensated strategy shows or changes (page-functions-compensated.png, ...).
bool SaveLanguagePages(app::TWorkbench& workbench, const QString& folder) {
    ui::TFormMain& main = workbench.Main();
    QTabWidget* tabs = main.Pages();
    const QList<int> compensatedPages = {ui::pageFunctions, ui::pageGasMapComp, ui::pageEmulation, ui::pageFuelTrim,
                                         ui::pageDrivability};
    bool ok = true;
    for (const int strategy : {int(strategySlave), int(strategyCompensated)}) {
        workbench.Session().SendStrategy(strategy, 0);
        for (int i = 0; i < 50 && workbench.Config().Config().StrategyFlag != strategy; ++i)
            Wait(100);
        ok &= workbench.Config().Config().StrategyFlag == strategy;
        for (const ui::TLanguage& language : ui::LanguageTable()) {
            if (!workbench.Languages().SwitchTo(QString::fromUtf8(language.NativeName))) {
                std::fprintf(stderr, "no language module for %s\n", language.EnglishName);
                ok = false;
                continue;
            }
            const QString dir = folder + QLatin1Char('/') + QLatin1String(language.Abbreviation);
            QDir().mkpath(dir);
            main.resize(app::kScreenWidth, app::kScreenHeight);
            for (int page = 0; page < tabs->count(); ++page) {
                if (!tabs->isTabVisible(page) || (strategy == strategyCompensated && !compensatedPages.contains(page)))
                    continue;
                tabs->setCurrentIndex(page);
                Wait(350);
                // "TabSheetGasMap_Slave" -> "gasmap": the strategy is in the file's name.
                const QString name = tabs->widget(page)->objectName().mid(8).section(QLatin1Char('_'), 0, 0).toLower();
                ok &= SaveSmall(main, dir + QStringLiteral("/page-%1%2.png")
                                              .arg(name, strategy == strategyCompensated ? QStringLiteral("-compensated")
                                                                                         : QString()));
            }
        }
    }
    tabs->setCurrentIndex(ui::pageGeneral);
    workbench.Session().SendStrategy(strategySlave, 0);
    workbench.Languages().SwitchTo(QStringLiteral("English"));
    return ok;
}

// The standard dialogs, except for the file dialog and the questions of the flasher while
// a file is set: the flasher then runs without a hand at the keyboard.
class TShotDialogs final : public ui::TDialogService {
public:
    QString FirmwareFile;
    bool AnswerYes = false; // every question is answered Yes (the desktop pictures)
    bool Quiet = false;     // errors and information go to the standard error, not to a box
    QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons) override {
        if (AnswerYes)
            return QMessageBox::Yes;
        if (!FirmwareFile.isEmpty())
            return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
        return m_standard.Question(parent, text, buttons);
    }
    QMessageBox::StandardButton Warning(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        if (AnswerYes)
            return QMessageBox::Yes;
        return m_standard.Warning(parent, text, buttons);
    }
    void Error(QWidget* parent, const QString& text) override {
        if (Quiet)
            std::fprintf(stderr, "error: %s\n", qPrintable(text));
        else
            m_standard.Error(parent, text);
    }
    void Information(QWidget* parent, const QString& text) override {
        if (Quiet)
            std::fprintf(stderr, "information: %s\n", qPrintable(text));
        else
            m_standard.Information(parent, text);
    }
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
        if (!FirmwareFile.isEmpty())
            return FirmwareFile;
        return m_standard.OpenFileName(parent, title, folder, filter);
    }
    QString SaveFileName(QWidget* parent, const QString& title, const QString& suggestion,
                         const QString& filter) override {
        return m_standard.SaveFileName(parent, title, suggestion, filter);
    }

private:
    ui::TStandardDialogs m_standard;
};
// Takes a picture of each modal window that opens while `run` runs, in order, and closes
// it: a message box with the step's button, any other dialog as cancelled.
struct TModalStep {
    QString Picture;
    QMessageBox::StandardButton Button = QMessageBox::Cancel;
};
bool SaveModals(const std::function<void()>& run, QList<TModalStep> steps) {
    bool ok = true;
    QPointer<QWidget> handled; // until it is gone: a box still closing is not the next one
    QTimer timer;
    timer.setInterval(400);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled || steps.isEmpty())
            return;
        handled = modal;
        const TModalStep step = steps.takeFirst();
        ok &= SaveSmall(*modal, step.Picture);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (QAbstractButton* button = box ? box->button(step.Button) : nullptr)
            button->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    timer.start();
    run();
    for (int i = 0; i < 30 && !steps.isEmpty(); ++i)
        Wait(100);
    return ok && steps.isEmpty();
}

// In Serbian, Qt's own texts come from Croatian: the exit questions with their buttons and
// the file dialog, into SRL/.
bool SaveSerbianDialogs(app::TWorkbench& workbench, TShotDialogs& dialogs, const QString& folder) {
    const QString dir = folder + QStringLiteral("/SRL");
    QDir().mkpath(dir);
    if (!workbench.Languages().SwitchTo(QStringLiteral("Srbski")))
        return false;
    // An edit not saved yet, and a folder of configuration files for the file dialog.
    dialogs.AnswerYes = true;
    workbench.Action(ui::TActionId::EditResetMap)->trigger();
    dialogs.AnswerYes = false;
    QTemporaryDir configs;
    for (const char* name : {"Hatchback 1.2.cfg", "Karavan 1.9.cfg", "Limuzina 1.6.cfg"}) {
        QFile file(configs.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write("\n");
    }
    workbench.Settings().WriteString(kSettingsKey, QStringLiteral("ConfigFolder"), configs.path());
    Wait(1000);
    // Exit: "Exit now?" answered Yes, then the unsaved configuration's question cancelled.
    bool ok = SaveModals([&] { workbench.Main().close(); },
                         {{dir + QStringLiteral("/exit-question.png"), QMessageBox::Yes},
                          {dir + QStringLiteral("/exit-unsaved-question.png"), QMessageBox::Cancel}});
    ok &= workbench.Main().isVisible();
    ok &= SaveModals([&] { workbench.Action(ui::TActionId::FileOpen1)->trigger(); },
                     {{dir + QStringLiteral("/file-dialog.png")}});
    workbench.Languages().SwitchTo(QStringLiteral("English"));
    return ok;
}

// In German: the File menu with its recent files, the ECU menu's ports, and the History
// window after a file was opened and two edits were made.
bool SaveDesktop(app::TWorkbench& workbench, TShotDialogs& dialogs, const QString& folder) {
    dialogs.AnswerYes = true;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!workbench.Languages().SwitchTo(QStringLiteral("Deutsche")))
        return false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Limousine 1.6.cfg"));
    TEdit names;
    names.Change = [](TDataMap& m) {
        m.MutableConfig().CarMake = QStringLiteral("Hersteller");
        m.MutableConfig().CarModel = QStringLiteral("Limousine 1.6");
    };
    names.Write = false;
    workbench.Config().ApplyEdit(names);
    bool ok = workbench.Config().SaveToFile(path).Ok() && workbench.Main().OpenFileAsked(path);
    Wait(3000);
    workbench.Action(ui::TActionId::EditWriteDate)->trigger();
    workbench.Action(ui::TActionId::EditResetMap)->trigger();
    Wait(2500);
    auto shootMenu = [&](ui::TMenu which, const QString& name, QMenu* open = nullptr) {
        QMenu* menu = workbench.Main().Menu(which);
        menu->popup(workbench.Main().mapToGlobal(QPoint(40, 30)));
        Wait(300);
        if (open) {
            menu->setActiveAction(open->menuAction());
            open->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
            Wait(300);
        }
        ok &= Save(*menu, folder + QLatin1Char('/') + name);
        if (open) {
            ok &= Save(*open, folder + QLatin1Char('/') + name.chopped(4) + QStringLiteral("-submenu.png"));
            open->hide();
        }
        menu->hide();
    };
    shootMenu(ui::TMenu::File, QStringLiteral("menu-file-DEU.png"),
              workbench.Main().findChild<QMenu*>(QStringLiteral("MenuRecentFiles")));
    shootMenu(ui::TMenu::Ecu, QStringLiteral("menu-ecu-DEU.png"));
    workbench.Action(ui::TActionId::EditHistory)->trigger();
    Wait(600);
    ok &= Save(*workbench.Window(ui::TWindowId::History), folder + QStringLiteral("/history-DEU.png"));
    workbench.Languages().SwitchTo(QStringLiteral("English"));
    QLocale::setDefault(before);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::SetApplicationIdentity(QStringLiteral("Ambrel Q7 screenshots"));
    // "ambrel-q7-screenshots --icon FILE": the program's icon as a picture (FILE.ico for
    // the Windows resources, FILE.png to look at it).
    if (argc > 2 && QLatin1String(argv[1]) == QLatin1String("--icon"))
        return ui::ApplicationIconImage(256).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    TShotDialogs dialogs;
    // Settings of its own, empty at every run: the pictures do not depend on the
    // developer's settings, and choosing ports and languages for them stores nothing.
    TMemorySettingsStore settings;
    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Dialogs = &dialogs;
    options.Settings = &settings;
    options.Engine.StartMs = 45000; // engine warm and on gas
    app::TWorkbench workbench(options);
    if (!workbench.Start())
        return 1;
    workbench.Main().resize(1024, 740);
    Wait(2500);
    // "ambrel-q7-screenshots FOLDER languages": the main window in each language alone.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("languages"))
        return SaveLanguages(workbench, folder) ? 0 : 1;
    // "ambrel-q7-screenshots FOLDER road-tune": the road tune window alone.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("road-tune"))
        return SaveRoadTune(workbench, folder) ? 0 : 1;
    // "ambrel-q7-screenshots FOLDER desktop": menus and the History window in German.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("desktop"))
        return SaveDesktop(workbench, dialogs, folder) ? 0 : 1;
    // "ambrel-q7-screenshots FOLDER layout": the layout check on the windows as the screen
    // shows them (its report on the standard output); no pictures.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("layout")) {
        // The windows open one after another with nobody to answer them (the test mode's
        // warning, the auto-tune's hints).
        dialogs.AnswerYes = true;
        dialogs.Quiet = true;
        const app::TLayoutCheck check = app::CheckLayouts(workbench, workbench.Languages());
        std::printf("%s\n", qPrintable(check.Report()));
        return check.Findings().isEmpty() ? 0 : 1;
    }
    // "ambrel-q7-screenshots FOLDER pages": every page in every language.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("pages"))
        return SaveLanguagePages(workbench, folder) ? 0 : 1;
    // "ambrel-q7-screenshots FOLDER serbian-dialogs": Qt's own dialogs in Serbian.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("serbian-dialogs"))
        return SaveSerbianDialogs(workbench, dialogs, folder) ? 0 : 1;
    // "ambrel-q7-screenshots FOLDER meters": the meters window alone.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("meters"))
        return SaveMeters(workbench, folder) ? 0 : 1;
    bool ok = Save(workbench.Splash(), folder + QStringLiteral("/splash.png"));
    workbench.Splash().hide();
    ok &= Save(workbench.Main(), folder + QStringLiteral("/main-slave.png"));

    // The live panel while the simulated engine idles, revs, and changes over to gas
    // after the installer's press of the fuel switch kept it on petrol.
    {
        sim::TEngineModel& engine = workbench.Simulator()->Ecu().Engine();
        workbench.Workflow().SetStatusUpdate(true);
        EngineToCycle(engine, 2000);
        Wait(11000); // ten seconds of lambda samples
        ok &= SaveLive(workbench.Main(), folder, QStringLiteral("idle"));
        EngineToCycle(engine, 20000);
        // Accelerating (the first half of a blip): the Drivability page shows the correction.
        Wait(1700);
        workbench.Main().Pages()->setCurrentIndex(ui::pageDrivability);
        Wait(300);
        ok &= Save(workbench.Main(), folder + QStringLiteral("/live-revving-drivability.png"));
        workbench.Main().Pages()->setCurrentIndex(ui::pageGeneral);
        Wait(800);
        ok &= SaveLive(workbench.Main(), folder, QStringLiteral("revving"));
        // The lambda chart's pop-up menu, the reference shown beside Lambda 1.
        if (auto* chart = workbench.Main().findChild<ui::TLambdaChart*>(QStringLiteral("StatusLambdaChart"))) {
            chart->ShowSeries(4, true);
            chart->PopupMenu1Popup();
            chart->PopupMenu()->popup(chart->mapToGlobal(QPoint(chart->width() / 2, 10)));
            Wait(400);
            ok &= Save(*chart->PopupMenu(), folder + QStringLiteral("/live-chart-menu.png"));
            ok &= Save(*chart, folder + QStringLiteral("/live-chart-reference.png"));
            chart->PopupMenu()->hide();
            chart->ShowSeries(4, false);
        }
        // A click of the change-over button keeps the engine on petrol; the banner says so.
        if (auto* button = workbench.Main().findChild<QPushButton*>(QStringLiteral("PowerSwitchButton")))
            button->click();
        auto& banner = workbench.Window<ui::TFormGlowingLabel>(ui::TWindowId::Banner);
        for (int i = 0; i < 40 && !banner.isVisible(); ++i)
            Wait(50);
        Wait(100);
        // The banner is a window of its own over the chart: laid over the main window's picture.
        if (auto* chart = workbench.Main().findChild<QWidget*>(QStringLiteral("StatusLambdaChart"))) {
            QPixmap shot = workbench.Main().grab();
            QPainter painter(&shot);
            banner.render(&painter, chart->mapTo(&workbench.Main(), QPoint(0, 0)), QRegion(),
                          QWidget::DrawChildren);
            painter.end();
            const QString path = folder + QStringLiteral("/live-banner-petrol.png");
            const bool saved = shot.save(path);
            std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
            ok &= saved;
        }
        Wait(2900);
        engine.PressFuelSwitch(); // released: it changes over as soon as it revs
        for (int i = 0; i < 400 && !engine.Values().ChangeoverPending; ++i)
            engine.Advance(20);
        engine.SetFrozen(true);
        Wait(600);
        // The gas lamp blinks: taken while it shows lit.
        auto* gasLamp = workbench.Main().findChild<ui::TLedLamp*>(QStringLiteral("LedGas"));
        ok &= SaveLive(workbench.Main(), folder, QStringLiteral("changeover"),
                       [gasLamp] { return !gasLamp || gasLamp->ShowsLit(); });
        engine.SetFrozen(false);
        Wait(2500);
        // The injection sequence, shown on the Drivability page of the pages below.
        workbench.Action(ui::TActionId::DiagnosticsInjectionSequence)->trigger();
        Wait(800);
        workbench.Main().Pages()->setCurrentIndex(ui::pageGeneral);
    }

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

    // The compare window: the ECU was changed behind the workbench's back (another
    // laptop), so reading it whole lists a parameter, an axis point and a block of cells.
    {
        TConfiguration changed = workbench.Config().Config();
        changed.SwitchRPM += 400;
        const double rpm = changed.GetAxisValue(TMapTypeOfData::Giri_Slave, 3);
        changed.SetAxisValue(TMapTypeOfData::Giri_Slave, 3, rpm + 100);
        for (int r = 4; r <= 5; ++r)
            for (int c = 3; c <= 4; ++c)
                changed.SetValue(TMapTypeOfData::Rapporti_Slave_banco1, r, c,
                                 changed.GetValue(TMapTypeOfData::Rapporti_Slave_banco1, r, c) + 0.125);
        TRawData raw;
        changed.EncodeImage(raw.Record);
        for (const TBlockBank bb : {TBlockBank{2, 1}, TBlockBank{8, 1}, TBlockBank{8, 2}})
            workbench.Simulator()->Ecu().SetBlockImage(raw.BuildBlock(bb.Block, bb.Bank));
        auto& compare = workbench.Window<ui::TFormCompare>(ui::TWindowId::Compare);
        workbench.Action(ui::TActionId::FileCompare)->trigger();
        compare.Compare();
        Wait(150);
        ok &= Save(compare, folder + QStringLiteral("/compare-reading.png"));
        for (int i = 0; i < 100 && compare.Reading(); ++i)
            Wait(100);
        if (auto* tree = compare.findChild<QTreeWidget*>(QStringLiteral("TreeDifferences"));
            tree && tree->topLevelItemCount() > 0) {
            QTreeWidgetItem* row = tree->topLevelItem(tree->topLevelItemCount() - 1)->child(0);
            tree->setCurrentItem(row);
        }
        Wait(300);
        ok &= Save(compare, folder + QStringLiteral("/compare.png"));
        compare.hide();
    }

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

    ok &= SaveMeters(workbench, folder);
    // The firmware flasher in the middle of a flash, its log open; the bootloader's line
    // paced at its real speed so that the flash takes its time.
    QTemporaryDir firmware;
    dialogs.FirmwareFile = firmware.filePath(QStringLiteral("WUX-04 1.04.13.mhx"));
    QFile file(dialogs.FirmwareFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(sim::GenerateFirmwareText(1200));
    file.close();
    sim::TSimFaults paced;
    paced.PacingBaud = 9600;
    workbench.Simulator()->Ecu().SetFaults(paced);
    auto& flasher = workbench.Window<ui::TFormFirmwareUpgrade>(ui::TWindowId::Flasher);
    workbench.Action(ui::TActionId::ECUUpgradeFirmware1)->trigger();
    flasher.findChild<QPushButton*>(QStringLiteral("ButtonVerbose"))->click();
    for (int i = 0; i < 300 && flasher.Procedure().LineIndex() < 500; ++i)
        Wait(100);
    ok &= Save(flasher, folder + QStringLiteral("/flasher.png"));
    for (int i = 0; i < 600 && flasher.isVisible(); ++i)
        Wait(100);
    ok &= SaveLanguages(workbench, folder);
    return ok ? 0 : 1;
}
