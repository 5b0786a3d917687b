// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration assistants' windows, driven offscreen by their object names: what the
// installer reads and may press at each stage, and what goes to the ECU.

#include "app/demodriver.h"
#include "assist/wizard.h"
#include "support/configsetup.h"
#include "ui/assist/formautotune.h"
#include "ui/grids/mapeditors.h"
#include "ui/main/formmain.h"
#include "ui/widgets/sweepmeter.h"
#include "ui/widgets/valueslider.h"
#include "uitest.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class AutoTuneWindow : public FakeWorkbench {
protected:
    // Asks the workbench for the window on every call, so each test gets the same autotune form
    // that the menu action opens.
    ui::TFormAutotune& Window() { return workbench->Window<ui::TFormAutotune>(ui::TWindowId::AutoTune); }
    template <class T>
    T* Child(const char* name) {
        // Qt's findChild searches all descendants by object name and returns null when no
        // descendant has that name, so a failed lookup shows up at the dereference in the test.
        return Window().findChild<T*>(QLatin1String(name));
    }
    // One status reply as the live measures would hand it on, then one step.
    void Step(const std::function<void(TDerivedMeasures&)>& set = {}) {
        // Measures() is a reference to the acquisitions' live record, so whatever one Step writes
        // stays there for the next Step unless that call overwrites it.
        TDerivedMeasures& m = workbench->Acquisitions().Measures();
        if (set)
            set(m);
        // The signal with cmdReadStatusMin is what the window treats as a fresh status reply.
        // TimerStepTimer is then called directly, so each Step gives exactly one tuning step
        // without waiting on a real timer.
        emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
        Window().TimerStepTimer();
    }
    QString Instructions() { return Child<QPlainTextEdit>("Instructions")->toPlainText(); }
    // The engine holds 3000 rpm and changes fuel as the run asks; on gas its petrol time is
    // `onGas` times the `petrol` it shows on petrol.
    void Drive(double petrol, double onGas) {
        // The tune's step is read before the measures are written, so the fuel follows what the
        // current step asks. Steps 2 to 4 run on petrol and 5 to 8 on gas. Any other step keeps
        // the previous OnPetrol, because the record persists.
        Step([&](TDerivedMeasures& m) {
            const int step = Window().Tune().Step();
            if (step >= 2 && step <= 4)
                m.OnPetrol = true;
            else if (step >= 5 && step <= 8)
                m.OnPetrol = false;
            m.EngineState = esEngineOn;
            m.RPM = 3000;
            m.ReducerTemp = 80;
            m.GasPressure = 1150;
            // Because the record persists, lambda alternates between calls: starting below 0.5 it
            // reads 0.9, then 0.1, then 0.9 again.
            m.Lambda1 = m.Lambda1 > 0.5 ? 0.1 : 0.9;
            // With Drive(6.0, 1.1), a petrol step reports 6.0 ms and a gas step reports 6.6 ms.
            // With onGas 1.0 both fuels show the same time.
            m.PetrolTime[0] = m.OnPetrol ? petrol : petrol * onGas;
        });
    }
};

} // namespace

TEST_F(AutoTuneWindow, TuneGasMapOpensTheHighSpeedTuningWithEveryControlNamed) {
    QAction* action = workbench->Action(ui::TActionId::EditTuneMap1);
    ASSERT_TRUE(action->isEnabled());
    EXPECT_EQ(action->text(), "Tune gas map");
    action->trigger();
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Tuning high speed");
    // The streamed name tells which of the listed object names found no widget.
    for (const char* name : {"MeterRPM", "MeterBank1", "MeterBank2", "MeterWaterTemp", "LedLambda", "LedRPM", "LedTinj",
                             "Instructions", "ProgressBar", "SliderRPM", "EditTempAcqua", "LabelCorrections",
                             "ValueCorrection1", "ValueCorrection2", "ButtonStart", "ButtonCancel"})
        EXPECT_NE(Window().findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(Child<QSlider>("SliderRPM")->accessibleName(), "Target RPM");
    EXPECT_EQ(Child<QSpinBox>("EditTempAcqua")->accessibleName(), "Water °C");
    EXPECT_EQ(Child<QSpinBox>("EditTempAcqua")->value(), 70);
    EXPECT_EQ(Child<QSlider>("SliderRPM")->value(), 3000); // four cylinders
    // With one bank configured, the second bank's meter stays hidden.
    EXPECT_FALSE(Child<QWidget>("MeterBank2")->isVisible()); // one bank
    Window().close();
}

TEST_F(AutoTuneWindow, StartIsOfferedOnceTheEngineRunsAndCancelGivesTheMapBack) {
    workbench->Action(ui::TActionId::EditTuneMap1)->trigger();
    // With the engine off, the window only gives the starting instruction and START stays
    // disabled.
    Step([](TDerivedMeasures& m) { m.EngineState = esEngineOff; });
    EXPECT_EQ(Instructions(), "Please start the engine now...");
    EXPECT_FALSE(Child<QPushButton>("ButtonStart")->isEnabled());

    // A running engine at 3000 rpm is enough to offer START even with the reducer at 40 °C. The
    // warm-up wait only comes after START.
    Step([](TDerivedMeasures& m) {
        m.EngineState = esEngineOn;
        m.OnPetrol = true;
        m.RPM = 3000;
        m.ReducerTemp = 40;
    });
    EXPECT_EQ(Instructions(), "Rev up to 3000RPM and press START");
    ASSERT_TRUE(Child<QPushButton>("ButtonStart")->isEnabled());
    TDataMap& config = workbench->Config();
    // The factory value is read before the installer's edit, so the test can tell that START
    // reloads it.
    const double factory = config.Config().Rapporti_Slave_banco1[4][5];
    SetUpConfig(config)->Rapporti_Slave_banco1[4][5] = 1.5; // the installer's own map
    // A full copy of the edited map, which Cancel is expected to bring back.
    const TMap12x9 before = config.Config().Rapporti_Slave_banco1;

    Child<QPushButton>("ButtonStart")->click();
    // The tolerance is 0.5/128, about 0.0039, so the cell need only match to within that.
    EXPECT_NEAR(config.Config().Rapporti_Slave_banco1[4][5], factory,
                0.5 / 128); // tuning starts from the factory map
    EXPECT_FALSE(Child<QPushButton>("ButtonStart")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("ButtonCancel")->isEnabled());
    // While a run is going, the target rpm can no longer be moved.
    EXPECT_FALSE(Child<QSlider>("SliderRPM")->isEnabled());
    Step();
    EXPECT_TRUE(Instructions().startsWith("Waiting to warm up the engine")) << Instructions().toStdString();

    Child<QPushButton>("ButtonCancel")->click();
    EXPECT_NEAR(config.Config().Rapporti_Slave_banco1[4][5], before[4][5], 0.5 / 128);
    EXPECT_FALSE(Child<QPushButton>("ButtonCancel")->isEnabled());
    EXPECT_TRUE(Child<QSlider>("SliderRPM")->isEnabled());
    Window().close();
    // After the window closes, no sampling is left on.
    EXPECT_FALSE(Window().Tune().SampleData());
}

TEST_F(AutoTuneWindow, CorrectionsReadTheNetChangeOfTheMapWhereTheEngineRuns) {
    workbench->Action(ui::TActionId::EditTuneMap1)->trigger();
    Drive(6.0, 1.0);
    ASSERT_TRUE(Child<QPushButton>("ButtonStart")->isEnabled());
    Child<QPushButton>("ButtonStart")->click();
    auto* correction = Child<QLabel>("ValueCorrection1");
    const auto percent = [](double v) {
        // Formats with an explicit sign and one decimal, then swaps the point for the default
        // locale's separator. For example, 0.0 becomes "+0.0 %" where the point is the separator.
        return QString::asprintf("%+.1f %%", v).replace('.', QLocale().decimalPoint());
    };
    const QString zero = percent(0.0);
    EXPECT_EQ(correction->text(), zero);
    // At most 400 drives, stopping as soon as two corrections exist. The gas time 10 % over petrol
    // is what makes corrections appear.
    for (int i = 0; i < 400 && Window().Tune().Corrections().size() < 2; ++i)
        Drive(6.0, 1.1);
    ASSERT_EQ(Window().Tune().Corrections().size(), 2);
    // Pass 1 flattened the map before correcting it: the cumulated factors are not what the
    // map now holds where the engine runs.
    const TAutoTune& tune = Window().Tune();
    EXPECT_EQ(correction->text(), percent(tune.NetCorrection(1)));
    // The label shows the net change, not the cumulated factor, and the test insists the two
    // figures differ here.
    EXPECT_NE(correction->text(), percent(tune.ValueCorrection(1)));
    // In German the figure has its decimal comma.
    const QLocale was;
    // QLocale() built after setDefault uses German, so the next Drive redraws the label with a
    // comma. The old default is restored after the check so later tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Drive(6.0, 1.1);
    EXPECT_TRUE(correction->text().contains(',')) << correction->text().toStdString();
    QLocale::setDefault(was);
    // Cancelled, the map is as it was, and so reads the correction.
    Child<QPushButton>("ButtonCancel")->click();
    // Once the map is restored, the label reads the same zero figure it showed before START.
    EXPECT_EQ(correction->text(), zero);
    Window().close();
}

TEST_F(AutoTuneWindow, TheBankMetersShowAPetrolTimeOf6msAndTheBandAroundTheReference) {
    workbench->Action(ui::TActionId::EditTuneMap1)->trigger();
    Drive(6.0, 1.0);
    auto* meter = Child<ui::TSweepMeter>("MeterBank1");
    // Before the reference: a 3000 rpm petrol time is on the dial.
    EXPECT_EQ(meter->Minimum(), 0.0);
    EXPECT_GE(meter->Maximum(), 6.0);
    Child<QPushButton>("ButtonStart")->click();
    // Up to 200 drives, stopping once the run reaches the gas steps (5 and on).
    for (int i = 0; i < 200 && Window().Tune().Step() < 5; ++i)
        Drive(6.0, 1.0);
    ASSERT_GE(Window().Tune().Step(), 5);
    const double reference = Window().Tune().Reference(1);
    // With onGas 1.0, petrol runs at exactly 6.0 ms, so the reference lands within 0.01 of it.
    ASSERT_NEAR(reference, 6.0, 0.01);
    // The 96 to 104 % band lies inside the dial, with room either side.
    const auto band = Window().Tune().BankBand(1);
    ASSERT_TRUE(band.has_value());
    EXPECT_LT(meter->Minimum(), band->first);
    EXPECT_GT(meter->Maximum(), band->second);
    // The band must cover more than 5 % of the dial. A band of 96 to 104 % of 6.0 ms spans 0.48
    // ms, so the dial may be at most 9.6 ms wide.
    EXPECT_GT((band->second - band->first) / (meter->Maximum() - meter->Minimum()), 0.05);
    Child<QPushButton>("ButtonCancel")->click();
    Window().close();
}

#include "ui/assist/formmapcheck.h"
#include "ui/assist/formwizard.h"
#include "ui/grids/newdrawgrid.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Same window and child lookups as the autotune fixture, here for the map check form.
class MapCheckWindow : public FakeWorkbench {
protected:
    ui::TFormMapCheck& Window() { return workbench->Window<ui::TFormMapCheck>(ui::TWindowId::MapCheck); }
    template <class T>
    T* Child(const char* name) {
        return Window().findChild<T*>(QLatin1String(name));
    }
};

// Same pattern for the wizard form.
class WizardWindow : public FakeWorkbench {
protected:
    ui::TFormWizard& Window() { return workbench->Window<ui::TFormWizard>(ui::TWindowId::Wizard); }
    template <class T>
    T* Child(const char* name) {
        return Window().findChild<T*>(QLatin1String(name));
    }
};

} // namespace

TEST_F(MapCheckWindow, CheckMapShowsTheThreeGridsOverTheMapsWithTheirValues) {
    workbench->Action(ui::TActionId::DiagnosticsCheckMap)->trigger();
    ASSERT_TRUE(Window().isVisible());
    auto* pages = Child<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Timings");
    EXPECT_EQ(pages->tabText(1), "Delays");
    EXPECT_EQ(pages->tabText(2), "Full open");
    const TDataMap& config = workbench->Config();
    // A separate TMapCheck yields the expected cell text from the same configuration, independent
    // of what the window computed.
    TMapCheck check;
    for (const auto& [name, grid] : {std::pair{"MappaTempiSlave", TMapCheckGrid::Timings},
                                     std::pair{"MappaDelay", TMapCheckGrid::Delays},
                                     std::pair{"MappaFullOpen", TMapCheckGrid::FullOpen}}) {
        auto* view = Child<ui::TNewDrawGrid>(name);
        ASSERT_NE(view, nullptr) << name;
        // Cell (3, 6) of each grid must read what TMapCheck formats for that grid and cell.
        EXPECT_EQ(view->GetData(3, 6), check.Text(config.Config(), grid, 3, 6)) << name;
        // All three grids show "500" at row 0, column 1.
        EXPECT_EQ(view->GetData(0, 1), "500") << name;
    }
    // The correction panel is for the corrected grids only.
    EXPECT_FALSE(Child<QWidget>("PanelCorrections")->isEnabled());
    pages->setCurrentIndex(1);
    EXPECT_TRUE(Child<QWidget>("PanelCorrections")->isEnabled());
    // The edit shows the temperature padded to three characters, so 80 reads " 80".
    EXPECT_EQ(Child<QLineEdit>("EditWaterTemp")->text(), " 80");
    // The spin button's up arrow is found by its own object name "Up". One click moves the water
    // temperature from 80 to 100, which the check holds as index 9.
    Child<QWidget>("SpinButtonWaterTemp")->findChild<QToolButton*>("Up")->click();
    EXPECT_EQ(Child<QLineEdit>("EditWaterTemp")->text(), "100");
    EXPECT_EQ(Window().Check().WaterIndex(), 9);
    // Sync without an ECU springs back.
    auto* sync = Child<QPushButton>("ButtonSync");
    sync->click();
    // With no ECU connected, Sync unchecks itself and the correction is not marked as synched.
    EXPECT_FALSE(sync->isChecked());
    EXPECT_FALSE(Window().Check().CorrectionSynched());
    Window().hide();
}

TEST_F(MapCheckWindow, TheGridsFollowTheWorkingPointAndTheTimingsTheGasTimesScale) {
    workbench->Action(ui::TActionId::DiagnosticsCheckMap)->trigger();
    ASSERT_TRUE(Window().isVisible());
    TDataMap& config = workbench->Config();
    TDerivedMeasures& m = workbench->Acquisitions().Measures();
    m.RPM = 2750;
    m.PetrolTime[0] = 6.3;
    // The status reply is what moves every grid's marker to 2750 rpm and 6.3 ms.
    emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
    // Collects axis values 1 to n of the given type, in order, as input for MarkerPosition.
    const auto axis = [&config](TMapTypeOfData type, int n) {
        QList<double> v;
        for (int i = 1; i <= n; ++i)
            v << config.Config().GetAxisValue(type, i);
        return v;
    };
    for (const char* name : {"MappaTempiSlave", "MappaDelay", "MappaFullOpen"}) {
        auto* grid = Child<ui::TNewDrawGrid>(name);
        // A cell's pitch is its default size plus the grid line, the unit in which MarkerPosition
        // places the marker.
        const int cw = grid->DefaultColWidth() + ui::TNewDrawGrid::kGridLineWidth;
        const int rh = grid->DefaultRowHeight() + ui::TNewDrawGrid::kGridLineWidth;
        // X is placed on the 9 rpm axis values and Y on the 12 petrol time values, the same for
        // all three grids.
        EXPECT_EQ(grid->MarkerX(), ui::MarkerPosition(2750, axis(TMapTypeOfData::Giri_Slave, 9), cw, true)) << name;
        EXPECT_EQ(grid->MarkerY(), ui::MarkerPosition(6.3, axis(TMapTypeOfData::TempiBenzina_Slave, 12), rh, true))
            << name;
        EXPECT_GT(grid->MarkerX(), cw); // inside the cells, past the header column
    }
    // After a refresh, the Timings grid's colour scale must span exactly the lowest and highest
    // bank 1 gas times over all 12 × 9 cells.
    config.RefreshViews();
    // Sentinels that any real time replaces on the first cell.
    double lo = 1e9, hi = -1e9;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 9; ++c) {
            lo = std::min(lo, config.Config().GetValue(TMapTypeOfData::TempiGas_Slave_banco1, r, c));
            hi = std::max(hi, config.Config().GetValue(TMapTypeOfData::TempiGas_Slave_banco1, r, c));
        }
    EXPECT_DOUBLE_EQ(Child<ui::TNewDrawGrid>("MappaTempiSlave")->Render_Min_value(), lo);
    EXPECT_DOUBLE_EQ(Child<ui::TNewDrawGrid>("MappaTempiSlave")->Render_Max_value(), hi);
    Window().hide();
}

TEST_F(WizardWindow, WizardWelcomesAndOffersNextOnceTheEngineIsWarm) {
    QAction* action = workbench->Action(ui::TActionId::EditWizard);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_TRUE(Window().isVisible());
    EXPECT_TRUE(Child<QPlainTextEdit>("InstructionsWelcome")->toPlainText().startsWith("Welcome to the configuration Wizard."));
    auto* next = Child<QPushButton>("ButtonNext");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(next->text(), "Next");
    TDerivedMeasures& m = workbench->Acquisitions().Measures();
    m.EngineState = esEngineOn;
    m.ReducerTemp = 40;
    emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
    // The engine running at 40 °C still leaves Next disabled, and at 55 °C it is enabled.
    EXPECT_FALSE(next->isEnabled()); // not warm yet
    m.ReducerTemp = 55;
    emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
    EXPECT_TRUE(next->isEnabled());
    // Abort asks first; No keeps the wizard.
    dialogs.Answers.enqueue(QMessageBox::No);
    Child<QPushButton>("ButtonCancel")->click();
    EXPECT_TRUE(Window().isVisible());
    dialogs.Answers.enqueue(QMessageBox::Yes);
    Child<QPushButton>("ButtonCancel")->click();
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(WizardWindow, ANeverConfiguredEcuOpensTheWizardByItself) {
    ASSERT_FALSE(Window().isVisible());
    // A ConfigDate of "000000" is what this test uses as a never-configured ECU, and the session's
    // request then opens the wizard unasked.
    SetUpConfig(workbench->Config())->ConfigDate = "000000";
    emit workbench->Session().WizardRequested();
    EXPECT_TRUE(Window().isVisible());
    Window().hide();
}

TEST_F(WizardWindow, WhileItRunsTheMainWindowIsGuidedAndAfterwardsGivenBack) {
    ui::TFormMain& main = workbench->Main();
    auto* power = main.findChild<QWidget*>("PowerSwitchButton");
    auto* checkEngine = main.findChild<QWidget*>("CheckEngine");
    auto* buttonWizard = main.findChild<QWidget*>("ButtonWizard");
    ASSERT_TRUE(power && checkEngine && buttonWizard);
    // Lists the indices of the main window's visible tabs, so page sets can be compared before,
    // during and after the wizard.
    const auto visibleTabs = [&main] {
        QList<int> tabs;
        for (int i = 0; i < main.Pages()->count(); ++i)
            if (main.Pages()->isTabVisible(i))
                tabs << i;
        return tabs;
    };
    // Snapshot of the tabs before the wizard starts, to compare once it has been aborted.
    const QList<int> allTabs = visibleTabs();
    workbench->Action(ui::TActionId::EditWizard)->trigger();
    EXPECT_FALSE(power->isEnabled());
    EXPECT_FALSE(checkEngine->isEnabled());
    // During the wizard, the power switch and check-engine controls are disabled and the wizard
    // button is hidden.
    EXPECT_TRUE(buttonWizard->isHidden());

    // An edit on the pages takes no undo point of its own (Abort goes back to the wizard's),
    // and the extra-injection filter moves the Slave delays by the nozzle check.
    TDataMap& config = workbench->Config();
    // The undo record taken here must still be the current one after the slider edit.
    config.SaveUndoPoint();
    const RMappatura undo = config.UndoRecord();
    // The expected result is a copy with ExtraInjection 2.0 run through the nozzle check, so the
    // slider edit must give the same delays.
    TConfiguration expected = config.Config();
    expected.ExtraInjection = 2.0;
    wizard::NozzleCheck(expected);
    // setValue goes through the QSlider base as a drag would. A value of 20 must give an
    // ExtraInjection of 2.0.
    static_cast<QSlider*>(main.findChild<ui::TValueSlider*>("SliderExtraInjection"))->setValue(20);
    EXPECT_DOUBLE_EQ(config.Config().ExtraInjection, 2.0);
    EXPECT_DOUBLE_EQ(config.Config().SlaveDelay6000, expected.SlaveDelay6000);
    EXPECT_EQ(config.Config().SlaveDelayIdle, expected.SlaveDelayIdle);
    EXPECT_EQ(config.UndoRecord(), undo);

    // Clearing shows the General page alone.
    TDerivedMeasures& m = workbench->Acquisitions().Measures();
    // A warm engine on petrol lets Next be pressed. Pressing it moves the wizard to step 1, which
    // clears the configuration and shows only the General page.
    m.EngineState = esEngineOn;
    m.ReducerTemp = 55;
    m.OnPetrol = true;
    emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
    Child<QPushButton>("ButtonNext")->click();
    ASSERT_EQ(Window().Run().Step(), 1);
    EXPECT_EQ(visibleTabs(), QList<int>{ui::pageGeneral});
    EXPECT_EQ(main.Pages()->currentIndex(), ui::pageGeneral);

    // Yes confirms the abort. The power, check-engine and wizard controls, and the full tab set,
    // must all come back.
    dialogs.Answers.enqueue(QMessageBox::Yes);
    Child<QPushButton>("ButtonCancel")->click();
    ASSERT_FALSE(Window().isVisible());
    EXPECT_TRUE(power->isEnabled());
    EXPECT_TRUE(checkEngine->isEnabled());
    EXPECT_FALSE(buttonWizard->isHidden());
    EXPECT_EQ(visibleTabs(), allTabs);
}

TEST_F(WizardWindow, AbortOnACompensatedEcuGivesBackTheStrategyConfigurationPagesAndUndo) {
    ui::TFormMain& main = workbench->Main();
    TDataMap& config = workbench->Config();
    // A compensated LPG set-up with 6 cylinders and one edited compensated cell, encoded and shown
    // in the views, is the state the abort must restore.
    config.SetStrategyFlag(strategyCompensated);
    config.ResetToDefaults(fuelLPG, false);
    SetUpConfig(config)->Cylinders = 6;
    SetUpConfig(config)->TempiGas_Comp_banco1[2][3] = 7.5;
    config.EncodeImage();
    config.RefreshViews();
    config.SaveUndoPoint(); // the installer's own undo point
    const RMappatura undo = config.UndoRecord();
    // Encodes a copy of the current configuration into an image, so two states can be compared as
    // a whole.
    const auto image = [&config] {
        RMappatura r;
        TConfiguration(config.Config()).EncodeImage(r);
        return r;
    };
    const RMappatura before = image();
    const auto visibleTabs = [&main] {
        QList<int> tabs;
        for (int i = 0; i < main.Pages()->count(); ++i)
            if (main.Pages()->isTabVisible(i))
                tabs << i;
        return tabs;
    };
    // Starting on the compensated gas map page, this page must also be the current one again after
    // the abort.
    main.Pages()->setCurrentIndex(ui::pageGasMapComp);
    const QList<int> tabs = visibleTabs();
    ASSERT_TRUE(tabs.contains(ui::pageGasMapComp));

    workbench->Action(ui::TActionId::EditWizard)->trigger();
    TDerivedMeasures& m = workbench->Acquisitions().Measures();
    m.EngineState = esEngineOn;
    m.ReducerTemp = 55;
    m.OnPetrol = true;
    emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
    Child<QPushButton>("ButtonNext")->click();
    ASSERT_EQ(Window().Run().Step(), 1);
    ASSERT_EQ(config.Config().StrategyFlag, strategySlave); // cleared to the factory Slave set-up
    ASSERT_EQ(visibleTabs(), QList<int>{ui::pageGeneral});

    dialogs.Answers.enqueue(QMessageBox::Yes);
    Child<QPushButton>("ButtonCancel")->click();
    ASSERT_FALSE(Window().isVisible());
    EXPECT_EQ(config.Config().StrategyFlag, strategyCompensated);
    // After the abort the whole encoded image matches the one taken before the wizard, not just
    // the strategy and cylinder count.
    EXPECT_TRUE(image() == before);
    EXPECT_EQ(config.Config().Cylinders, 6);
    EXPECT_TRUE(config.UndoAvailable());
    // The installer's undo point survives, so the wizard's own undo handling left it untouched.
    EXPECT_TRUE(config.UndoRecord() == undo);
    EXPECT_EQ(visibleTabs(), tabs);
    EXPECT_EQ(main.Pages()->currentIndex(), ui::pageGasMapComp);
}

// The demo's simulated driver does what the assistants ask of the installer.
TEST(DemoDriver, DrivesAsTheAssistantsOnTheScreenAsk) {
    using S = sim::TDriveScenario;
    // One row per screen state, pairing what the assistants show with the drive the demo driver
    // must pick.
    struct Case {
        app::TAssistantsShown Shown;
        app::TDriveChoice Expected;
    };
    // By these rows, nothing shown gives Cycle. Wizard steps 0, 3 and 9 give Idle, and step 6
    // gives Cycle. A HighSpeed tune cruises at its rpm whether or not the wizard is shown, and an
    // Idle tune gives Idle.
    const Case cases[] = {
        {{}, {S::Cycle, 0}},
        {{true, 0}, {S::Idle, 0}},                                     // warming up, then Next
        {{true, 3}, {S::Idle, 0}},                                     // speed signal detection
        {{true, 6}, {S::Cycle, 0}},                                    // timings: rev-ups
        {{true, 7, true, TTuneMode::HighSpeed, 2500}, {S::Cruise, 2500}}, // the wizard's tuning
        {{true, 8, true, TTuneMode::Idle, 750}, {S::Idle, 0}},
        {{false, 0, true, TTuneMode::HighSpeed, 3000}, {S::Cruise, 3000}}, // Tune gas map
        {{true, 9}, {S::Idle, 0}},
    };
    // Each failure is tagged with the row's wizard step and tune flag.
    for (const Case& c : cases) {
        const app::TDriveChoice got = app::ChooseDrive(c.Shown);
        EXPECT_EQ(got.Scenario, c.Expected.Scenario) << c.Shown.WizardStep << " " << c.Shown.Tune;
        EXPECT_EQ(got.CruiseRpm, c.Expected.CruiseRpm) << c.Shown.WizardStep << " " << c.Shown.Tune;
    }
}

// Adds nothing to SimulatedDemoFixture; it only names this group of tests.
class DemoDriven : public SimulatedDemoFixture {};

TEST_F(DemoDriven, TheWizardOnTheScreenLetsTheSimulatedEngineIdle) {
    StartDemo(true, true);
    sim::TEngineModel& engine = Ecu().Engine();
    // Before any assistant is on screen, the simulated engine runs the Cycle scenario.
    ASSERT_EQ(engine.Scenario(), sim::TDriveScenario::Cycle);
    // The driver looks at the screen a few times a second of the ECU's clock.
    constexpr qint64 kGlance = 2 * app::TDemoDriver::kLookEveryMs + 500;
    workbench->Action(ui::TActionId::EditWizard)->trigger();
    EXPECT_TRUE(RunUntil([&] { return engine.Scenario() == sim::TDriveScenario::Idle; }, kGlance));
    // Hiding the wizard should send the simulated engine back to Cycle within one such wait.
    workbench->Window(ui::TWindowId::Wizard)->hide();
    EXPECT_TRUE(RunUntil([&] { return engine.Scenario() == sim::TDriveScenario::Cycle; }, kGlance));
}
