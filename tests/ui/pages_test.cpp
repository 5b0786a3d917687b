// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter pages and the special settings window on the real workbench, connected to
// the simulated ECU through its pseudo-terminal, driven by the object names of the
// controls: what they show after the upload, what an edit writes and what the ECU then
// holds, the range check, undo, refreshes, the feature groups, the presets,
// the strategy and firmware visibility rules, and the accessible names.

#include "config/presets.h"
#include "link/commands.h"
#include "support/configsetup.h"
#include "support/qtprinters.h"
#include "ui/pages/parameterpages.h"
#include "ui/specialsettings/formspecialsettings.h"
#include "ui/widgets/leaderlabel.h"
#include "ui/widgets/numberedit.h"
#include "ui/widgets/valueslider.h"
#include "uitest.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;
using ui::TParameterBinder;

namespace {


// Types a value into a box as the user does: the whole text replaced, then Enter.
void TypeAndEnter(QLineEdit* edit, const QString& text) {
    // Focus comes first so the key events reach the box as typed input. Selecting everything makes
    // the first key replace the old text instead of adding to it.
    edit->setFocus();
    edit->selectAll();
    // Each character is sent with its own text. A digit maps to Qt::Key_0 plus its value and '.'
    // maps to Key_Period. Any other character, a minus included, goes out under the Key_Minus
    // code.
    for (const QChar c : text)
        Key(edit, c.isDigit() ? Qt::Key_0 + c.digitValue() : (c == '.' ? Qt::Key_Period : Qt::Key_Minus), QString(c));
    // Return commits the typed text through the box's own handler, so the model sees the edit at
    // once. The test on leaving the box shows the other way a value is committed, by losing the
    // focus.
    Key(edit, Qt::Key_Return);
}

// Chooses a list item as the user does.
void Choose(QComboBox* list, int index) {
    // setCurrentIndex emits only the change signals. Emitting activated as well reproduces the
    // signal Qt sends when a user picks an item, and the pages take that as an edit rather than a
    // refresh.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The pages over the simulated ECU on simulated time: transfers take simulated
// milliseconds and never race the reply timer.
class PagesDemo : public SimulatedDemoFixture {
protected:
    // Every test starts from a running demo. Tests that need another ident or ECU strategy at
    // connection reset the workbench and call StartDemo(false) themselves.
    void SetUp() override { StartDemo(true); }

    // Connects and waits for the whole upload, so each test starts from a model filled from the
    // ECU.
    void Start(const QByteArray& ident = {}) {
        // The ident is set on the simulated ECU before the connection is awaited, so the
        // identification that follows reports it. An empty ident keeps the simulator's own.
        if (!ident.isEmpty())
            workbench->Simulator()->Ecu().SetIdent(ident);
        // Connection alone is not enough, because the upload runs after it; WaitForTransfers
        // covers that part.
        ASSERT_TRUE(RunUntil([&] { return workbench->Link().ECUisConnected(); }));
        WaitForTransfers();
    }
    // Until the full read (or a write) has ended: no block request waits in the queue.
    void WaitForTransfers() {
        // Counting the read requests in the ECU's log keeps this from passing before the upload
        // has begun, when the queue is still empty. It passes once at least kImageRecordCount
        // reads were received, nothing waits in the queue and no whole write is running. The 20000
        // passed to RunUntil bounds the wait.
        ASSERT_TRUE(RunUntil([&] {
            int reads = 0;
            for (const auto& r : workbench->Simulator()->Ecu().Received())
                reads += r.Code == cmdReadBlock ? 1 : 0;
            return reads >= kImageRecordCount && !workbench->Link().Queue().Contains(cmdReadBlock) &&
                   !workbench->Link().Queue().Contains(cmdWriteBlock) && !workbench->Config().WholeWriteRunning();
        }, 20000));
        // Queued signals reach the views here, so the controls already show the uploaded values
        // when the test reads them.
        QCoreApplication::processEvents();
    }
    // Unlike WaitForTransfers it counts no reads and returns as soon as the queue is idle. That
    // suits the waits after an edit, whose writes, and any reads a page asks for, come after the
    // upload.
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil([&] {
            return !workbench->Link().Queue().Contains(cmdWriteBlock) &&
                   !workbench->Link().Queue().Contains(cmdReadBlock) && !workbench->Config().WholeWriteRunning();
        }, 20000));
        QCoreApplication::processEvents();
    }
    // The pages widget is found by object name in the main window and dereferenced as found.
    ui::TParameterPages& Pages() {
        return *workbench->Main().findChild<ui::TParameterPages*>(QStringLiteral("ParameterPages"));
    }
    ui::TFormSpecialSettings& Special() {
        return workbench->Window<ui::TFormSpecialSettings>(ui::TWindowId::SpecialSettings);
    }
    template <class T = QWidget>
    T* Control(const char* name) {
        // The main window is searched first, then the special settings window. The same object
        // name in both resolves to the main window's control.
        T* w = workbench->Main().findChild<T*>(QLatin1String(name));
        if (!w)
            w = Special().findChild<T*>(QLatin1String(name));
        // A miss is recorded as a non-fatal failure carrying the name, and the pointer is returned
        // either way.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void ShowPage(ui::TPageIndex page) { workbench->Main().Pages()->setCurrentIndex(page); }
    // Clearing the ECU's received log makes WrittenBlocks list only what the next action sends.
    void ClearLog() { workbench->Simulator()->Ecu().ClearReceived(); }
    TDataMap& Config() { return workbench->Config(); }

    // Every bound control against the model (a slider holds the value within its ends, a
    // spin box within its bounds).
    void ExpectControlsShowTheModel(const QList<TParameterBinder::TBound>& bindings) {
        for (const TParameterBinder::TBound& b : bindings) {
            // A row's field depends on the strategy. A row with no field under the current one
            // (monostate) has nothing to compare, so it is skipped.
            const ui::TParamField& field = ui::FieldFor(*b.Row, Config().Config().StrategyFlag);
            if (std::holds_alternative<std::monostate>(field))
                continue;
            QString text;
            // ShownValue returns the control's number and fills text. Rows bound to a text field
            // compare by text, all others by number.
            const double shown = TParameterBinder::ShownValue(b, &text);
            if (const auto* s = std::get_if<QString TConfiguration::*>(&field)) {
                EXPECT_EQ(text, Config().Config().*(*s)) << b.Row->Control;
                continue;
            }
            double expected = ui::FieldValue(Config().Config(), field);
            const ui::TControlScale scale = ui::ScaleFor(*b.Row, Config().Config().StrategyFlag);
            // A slider works in units scaled by Factor: the model value is scaled, clamped to the
            // slider's ends and scaled back. Example: with Factor 10, ends 0..100 and a model of
            // 12.5, the steps give 125, then 100, so 10 is expected.
            if (b.Row->Kind == ui::TBindKind::Slider)
                expected = std::clamp(expected * b.Row->Factor, scale.Lower, scale.Upper) / b.Row->Factor;
            // A spin box clamps the unscaled value to its bounds, so a model value beyond them
            // shows as the nearest bound.
            if (b.Row->Kind == ui::TBindKind::Spin)
                expected = std::clamp(expected, scale.Lower, scale.Upper);
            // A list without bfNoItem shows a negative model value as no current item, index -1,
            // whatever negative number the model holds.
            if (b.Row->Kind == ui::TBindKind::List && !(b.Row->Flags & ui::bfNoItem) && expected < 0)
                expected = -1;
            // The 1e-5 tolerance absorbs the rounding of the scaling above.
            EXPECT_NEAR(shown, expected, 1e-5) << b.Row->Control;
        }
    }
};

} // namespace

TEST_F(PagesDemo, AfterTheUploadEveryBoundControlShowsTheModelsValue) {
    // Every test in this file begins with Start, so the controls and the model hold what was
    // uploaded.
    Start();
    // The model is what the ECU holds.
    const TConfiguration ecu = EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag);
    // The ECU side is decoded from the simulator's image under the model's strategy, so both sides
    // are read through the same fields.
    EXPECT_EQ(Config().Config().SwitchRPM, ecu.SwitchRPM);
    EXPECT_EQ(Config().Config().CarModel, ecu.CarModel);
    const auto bindings = Pages().Bindings();
    // The count of bound controls on the pages is fixed here. Adding or removing a binding makes
    // this fail until the number is updated.
    EXPECT_EQ(bindings.size(), 75);
    ExpectControlsShowTheModel(bindings);
    // The special settings window has its own binder, checked the same way.
    ExpectControlsShowTheModel(Special().Binder().Bound());
    // Under the other strategy too (the strategy's own parameters and bounds).
    workbench->Session().SendStrategy(strategyCompensated, 1);
    // The switch writes the strategy's defaults. Waiting for the flag and then for the writes lets
    // the controls take the new strategy's fields and bounds before they are compared.
    ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyCompensated; }));
    WaitForWrites();
    ExpectControlsShowTheModel(Pages().Bindings());
    ExpectControlsShowTheModel(Special().Binder().Bound());
    // Under Compensated this box takes MAP in whole mbar up to 2500. The visibility test shows the
    // Slave bound, 25.5.
    EXPECT_EQ(Control<ui::TNumberEdit>("EditBackupFullThrottleMAP")->Upper(), 2500);
    EXPECT_TRUE(Control<ui::TNumberEdit>("EditBackupFullThrottleMAP")->IsInteger());
}

TEST_F(PagesDemo, AnEditOnEachPageWritesExactlyThatPagesBlocksAndTheEcuHoldsTheValue) {
    Start();
    // Each case gives the page to bring forward, the control, how to act on it, and the exact
    // blocks written in order. Its check is applied to both the ECU's decoded image and the model.
    struct Case {
        ui::TPageIndex Page;
        const char* Control;
        std::function<void(QWidget*)> Act;
        QStringList Blocks;
        std::function<bool(const TConfiguration&)> Holds;
    };
    // type and choose build actions that cast the control looked up by name and act on it as the
    // user does.
    const auto type = [](const char* text) {
        return [text](QWidget* w) { TypeAndEnter(qobject_cast<QLineEdit*>(w), text); };
    };
    const auto choose = [](int item) { return [item](QWidget* w) { Choose(qobject_cast<QComboBox*>(w), item); }; };
    // Clicking the check box toggles it, so the expected value is the opposite of what the upload
    // brought.
    const bool emulation = !Config().Config().LambdaEmulation;
    const Case cases[] = {
        {ui::pageGeneral, "ComboBoxRPMSource", choose(2), {"1"}, [](const TConfiguration& c) { return c.RPMSource == 2; }},
        {ui::pageFunctions, "EditSwitchTemperature", type("45"), {"2"},
         [](const TConfiguration& c) { return c.SwitchTemperature == 45; }},
        {ui::pageInjectors, "EditPeakTime", type("7"), {"2"}, [](const TConfiguration& c) { return c.PeakTime == 7; }},
        {ui::pageEmulation, "EnableLambdaEmulation", [](QWidget* w) { qobject_cast<QCheckBox*>(w)->click(); }, {"5"},
         [emulation](const TConfiguration& c) { return c.LambdaEmulation == emulation; }},
        {ui::pageCorrections, "EditPressureSamples", type("60"), {"6"},
         [](const TConfiguration& c) { return c.PressureSamples == 60; }},
        {ui::pageDrivability, "EditSlaveDelayIdle", type("9"), {"7"},
         [](const TConfiguration& c) { return c.SlaveDelayIdle == 9; }},
        {ui::pageDrivability, "SliderSmoothness", [](QWidget* w) { static_cast<QSlider*>(w)->setValue(50); }, {"7"},
         [](const TConfiguration& c) { return std::abs(c.Smoothness - 50) < 1; }},
        {ui::pageSensors, "ComboBoxSensorsWaterTemp", choose(1), {"1", "12"},
         [](const TConfiguration& c) { return c.WaterTempSensor == 1; }},
    };
    for (const Case& k : cases) {
        // The page goes in front first, as a user would bring it. The log is cleared after that,
        // so only the blocks the action writes are compared.
        ShowPage(k.Page);
        ClearLog();
        k.Act(Control(k.Control));
        WaitForWrites();
        // The comparison keeps order: the water sensor writes block 1, then 12.
        EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), k.Blocks) << k.Control;
        EXPECT_TRUE(k.Holds(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag)))
            << k.Control;
        EXPECT_TRUE(k.Holds(Config().Config())) << k.Control;
        // An edit through a control marks the configuration unsaved.
        EXPECT_FALSE(Config().Saved()) << k.Control;
    }
    // Compensated: the Fuel trim page writes block 5.
    workbench->Session().SendStrategy(strategyCompensated, 1);
    // The Fuel trim page is only shown under Compensated, as the visibility test checks, so the
    // strategy is switched first.
    ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyCompensated; }));
    WaitForWrites();
    ShowPage(ui::pageFuelTrim);
    // Open loop must be on for its delay box to be enabled; the group test shows that a check box
    // enables its group. That click writes too, so the log is cleared only after it drains.
    if (!Control<QCheckBox>("EnableOpenLoop")->isChecked())
        Control<QCheckBox>("EnableOpenLoop")->click();
    WaitForWrites();
    ClearLog();
    TypeAndEnter(Control<QLineEdit>("EditOpenLoopDelay"), "4");
    WaitForWrites();
    // Only the delay's own block is sent, nothing of the page's other blocks.
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), QStringList{"5"});
    EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), strategyCompensated).OpenLoopDelay, 4);
}

TEST_F(PagesDemo, AValueCommittedByLeavingTheBoxForAnotherPageIsWrittenWhereItLives) {
    Start();
    ShowPage(ui::pageFunctions);
    // The box is on Functions, whose parameters live in block 2.
    auto* box = Control<QLineEdit>("EditSwitchTemperature");
    box->setFocus();
    box->selectAll();
    // One key without Enter leaves 5 typed but not committed.
    Key(box, Qt::Key_5, "5");
    ClearLog();
    // The commit happens on the focus loss, with Drivability in front. The write still goes to
    // block 2, where the value lives, not to the front page's block 7.
    ShowPage(ui::pageDrivability); // the box loses the focus on a page that writes block 7
    Control("EditTPSFallTime")->setFocus();
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), QStringList{"2"});
    EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).SwitchTemperature, 5);
}

TEST_F(PagesDemo, OutOfRangeIsRefusedWithCheckRangeOnAndHeldToTheByteWithItOff) {
    Start();
    // With range checking on, a value outside the parameter's bounds should be refused with a
    // message.
    Config().SetEnableCheckRanges(true, false);
    ShowPage(ui::pageFunctions);
    WaitForWrites(); // the page's blocks, read as it comes to the front
    const int before = Config().Config().SwitchTemperature;
    auto* box = Control<ui::TNumberEdit>("EditSwitchTemperature");
    ASSERT_TRUE(box->isEnabled());
    ClearLog();
    // dialogs.Asked collects the text of each message or question shown, so clearing it isolates
    // this entry's messages.
    dialogs.Asked.clear();
    TypeAndEnter(box, "300");
    // Exactly one message, the refusal, for the one value entered.
    EXPECT_EQ(dialogs.Asked, QStringList{"Parameter out of range."});
    // The refusal restores the model, the box's value and its text to the value before.
    EXPECT_EQ(Config().Config().SwitchTemperature, before);
    EXPECT_EQ(box->Value(), before);
    EXPECT_EQ(box->text(), QString::number(before));
    // A refused value adds nothing to the undo history.
    EXPECT_FALSE(Config().UndoAvailable());
    // Processing events lets any queued write go out before the log is read, so an empty log means
    // nothing was sent.
    QCoreApplication::processEvents();
    EXPECT_TRUE(WrittenBlocks(*workbench->Simulator()).isEmpty());

    // Range checking off: the value is taken, and the ECU gets the largest value its byte
    // holds (255), never a wrapped byte (44).
    Config().SetEnableCheckRanges(false, false);
    // The same entry is made again with the check off.
    dialogs.Asked.clear();
    TypeAndEnter(box, "300");
    WaitForWrites();
    EXPECT_TRUE(dialogs.Asked.isEmpty());
    EXPECT_EQ(Config().Config().SwitchTemperature, 300);
    EXPECT_EQ(box->text(), "300");
    // The raw byte in block 2 and the decoded configuration both show the value saturated at the
    // byte's limit, while the model keeps 300.
    EXPECT_EQ(static_cast<quint8>(workbench->Simulator()->Ecu().BlockImage(2).at(3)), 255);
    EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).SwitchTemperature,
              255);
}

TEST_F(PagesDemo, TheRpmBoxesAreTakenInWholeHundreds) {
    Start();
    ShowPage(ui::pageFunctions);
    // 1849 is rounded to the nearest hundred, down to 1800, and the box shows the rounded value.
    TypeAndEnter(Control<QLineEdit>("EditSwitchRPM"), "1849");
    EXPECT_EQ(Config().Config().SwitchRPM, 1800);
    EXPECT_EQ(Control<QLineEdit>("EditSwitchRPM")->text(), "1800");
    // 1850 is exactly half-way and rounds up to 1900.
    TypeAndEnter(Control<QLineEdit>("EditSwitchRPM"), "1850");
    EXPECT_EQ(Config().Config().SwitchRPM, 1900);
    // The final wait drains the writes, so the test ends with an idle link.
    WaitForWrites();
}

TEST_F(PagesDemo, UndoRestoresTheValueAndWritesItBack) {
    Start();
    ShowPage(ui::pageInjectors);
    const int before = Config().Config().PeakTime;
    // Three above the uploaded value is a change the undo can reverse.
    TypeAndEnter(Control<QLineEdit>("EditPeakTime"), QString::number(before + 3));
    WaitForWrites();
    // ASSERT makes sure the ECU really held the edit before the undo is tested.
    ASSERT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).PeakTime, before + 3);
    ClearLog();
    // The undo is triggered through its menu action, as the user does.
    workbench->Action(ui::TActionId::EditUndo1)->trigger();
    EXPECT_EQ(Config().Config().PeakTime, before);
    EXPECT_EQ(Control<ui::TNumberEdit>("EditPeakTime")->Value(), before);
    WaitForWrites();
    // contains rather than equality: the undo must write block 2 but may send other blocks with
    // it.
    EXPECT_TRUE(WrittenBlocks(*workbench->Simulator()).contains("2"));
    EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).PeakTime, before);
}

TEST_F(PagesDemo, ARefreshStartsNoEdit) {
    Start();
    // Saved is set as the baseline, so any edit the refresh started would clear it.
    Config().SetSaved(true);
    ClearLog();
    // Undo availability is recorded rather than assumed, because the upload may or may not leave
    // entries.
    const bool undo = Config().UndoAvailable();
    // Values that change every kind of control, copied in by a refresh.
    SetUpConfig(Config())->SwitchCondition = 4;
    // SetUpConfig changes the model directly, without an edit. The values cover lists, a check
    // box, a slider and the text of an editable list.
    SetUpConfig(Config())->LambdaType = 3;
    SetUpConfig(Config())->FuelTrim = !Config().Config().FuelTrim;
    SetUpConfig(Config())->Smoothness = 77;
    SetUpConfig(Config())->CarMake = "Typed make";
    // Both views are refreshed: the pages by RefreshViews, the special window by its own call.
    Config().RefreshViews();
    Special().RefreshSpecialSettings();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Config().Saved());
    EXPECT_EQ(Config().UndoAvailable(), undo);
    EXPECT_TRUE(WrittenBlocks(*workbench->Simulator()).isEmpty());
    // The refreshing state is over once the refresh has returned.
    EXPECT_FALSE(Pages().GuiRefreshing());
    // A make not in the list stands as the list's text with no item.
    auto* brand = Control<QComboBox>("ComboBoxBrand");
    // The combo box's current index is -1 while its text holds the make.
    EXPECT_EQ(brand->currentIndex(), -1);
    EXPECT_EQ(brand->currentText(), "Typed make");
}

TEST_F(PagesDemo, EachFeatureCheckBoxEnablesExactlyItsGroup) {
    Start();
    // The Fuel trim groups are only reachable under Compensated, so the strategy is switched
    // before the cases run.
    workbench->Session().SendStrategy(strategyCompensated, 1);
    ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyCompensated; }));
    WaitForWrites();
    // Each case ties a feature check box and its group widget to the model flag the box sets.
    struct Case {
        ui::TPageIndex Page;
        const char* Box;
        const char* Group;
        bool TConfiguration::*Field;
    };
    const Case cases[] = {
        {ui::pageEmulation, "EnableLambdaEmulation", "BoxLambdaEmulation", &TConfiguration::LambdaEmulation},
        {ui::pageFuelTrim, "EnableFuelTrim", "BoxFuelTrim", &TConfiguration::FuelTrim},
        {ui::pageFuelTrim, "EnableOpenLoop", "BoxOpenLoop", &TConfiguration::OpenLoop},
        {ui::pageDrivability, "EnableAccelerationControl", "BoxAccelerationControl", &TConfiguration::AccelerationControl},
        {ui::pageDrivability, "EnableTPSCutOff", "BoxTPScutoff", &TConfiguration::TPSCutOff},
    };
    // The controls a box rules: those of its group, but for its own panel.
    const auto ruled = [&](const Case& k) {
        // Only the group's direct children are taken, so controls nested deeper than one panel are
        // not collected.
        QList<QWidget*> controls;
        auto* box = Control<QCheckBox>(k.Box);
        for (QWidget* w : Control(k.Group)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The check box's own parent panel is skipped, so the box is not counted among the
            // controls it rules. The focus gradient and the range hint are left out too.
            if (w == box->parentWidget() || qobject_cast<ui::TFocusGradient*>(w) || w->objectName() == "GUIShowRangeLabel")
                continue;
            // A child named Panel... counts through its own direct children, one level down.
            if (w->objectName().startsWith("Panel"))
                controls += w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            else
                controls << w;
        }
        return controls;
    };
    for (const Case& k : cases) {
        ShowPage(k.Page);
        auto* box = Control<QCheckBox>(k.Box);
        ASSERT_TRUE(box->isEnabled()) << k.Box;
        // Two clicks cover turning the feature on and off again, so each case ends in the state it
        // found.
        for (int click = 0; click < 2; ++click) {
            // The enabled state of every other case's controls is recorded before the click, to
            // prove the click touches only its own group.
            QHash<QWidget*, bool> before;
            for (const Case& other : cases)
                if (other.Box != k.Box)
                    for (QWidget* w : ruled(other))
                        before.insert(w, w->isEnabled());
            box->click();
            const bool on = box->isChecked();
            // The model flag follows the box at once, before any write.
            EXPECT_EQ(Config().Config().*k.Field, on) << k.Box;
            const QList<QWidget*> mine = ruled(k);
            // At least three ruled controls keeps the check from passing on a group lookup that
            // finds next to nothing.
            EXPECT_GE(mine.size(), 3) << k.Box;
            for (QWidget* w : mine)
                EXPECT_EQ(w->isEnabled(), on) << k.Box << " " << w->objectName().toStdString();
            // The box stays enabled whatever its state, or it could not be turned back on.
            EXPECT_TRUE(box->isEnabled());
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                EXPECT_EQ(it.key()->isEnabled(), it.value()) << k.Box << " moved " << it.key()->objectName().toStdString();
            // The click's write drains before the next click, so two writes never overlap.
            WaitForWrites();
        }
    }
}

TEST_F(PagesDemo, EachPresetLoadsItsValues) {
    Start();
    ShowPage(ui::pageGeneral);
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.006; };
    struct Case {
        const char* What;
        std::function<void()> Act;
        std::function<bool(const TDataMap&)> Holds;
    };
    // The cases run in order, and several build on the state the previous ones left. The typed
    // resistance follows the injector preset, the 0 - 1 V probe follows None, Cut-off follows
    // Mono-fuel, and the low level case follows Cut-off.
    const Case cases[] = {
        {"Matrix HD injectors", [&] { Choose(Control<QComboBox>("ComboBoxInjectors"), 3); },
         [&](const TDataMap& m) {
             // Every cell of the opening-time table must hold 3, not just the first.
             bool all = true;
             for (const auto& row : m.Config().TempoAperturaIniettori)
                 for (const double t : row)
                     all = all && t == 3;
             return near(m.Config().InjectorsResistance, 3.0) && near(m.Config().MinOpenTime, 1.6) &&
                    m.Config().PeakTime == 3 && near(m.Config().HoldCurrent, 0.6) && all &&
                    m.Config().PressioneIniettori[0] == 1200 && m.Config().TensioneIniettori[7] == 16;
         }},
        {"a resistance typed afterwards leaves the list without a type",
         [&] {
             // Typing a resistance by hand leaves InjectorType at -1 and the injector list with no
             // item.
             ShowPage(ui::pageInjectors);
             TypeAndEnter(Control<QLineEdit>("EditInjectorsResistance"), "4.2");
         },
         [&](const TDataMap& m) {
             return m.Config().InjectorType == -1 &&
                    Control<QComboBox>("ComboBoxInjectors")->currentIndex() == -1 &&
                    near(m.Config().InjectorsResistance, 4.2);
         }},
        {"lambda 5 - 0 Volt", [&] { Choose(Control<QComboBox>("ComboBoxLambdaType"), 3); },
         [&](const TDataMap& m) {
             // Item 3 is the inverted 5 - 0 V probe: EmulationHigh 0.5 lies below EmulationLow
             // 4.0, and the emulation box's bounds become 0..4.2.
             return near(m.Config().EmulationHigh, 0.5) && near(m.Config().EmulationLow, 4.0) &&
                    near(m.Config().AdaptLeanThreshold, 3.5) && near(m.Config().AdaptRichThreshold, 1.0) &&
                    near(m.Config().RiferimentoSondaLambda[11], 2.25) &&
                    Control<ui::TNumberEdit>("EditEmulationHigh")->Lower() == 0 &&
                    Control<ui::TNumberEdit>("EditEmulationHigh")->Upper() == 4.2;
         }},
        {"lambda 0.8 - 1.6 Volt", [&] { Choose(Control<QComboBox>("ComboBoxLambdaType"), 4); },
         [&](const TDataMap& m) {
             // Item 4 sets bounds of 0.8..1.6 on the emulation boxes along with the new levels.
             return near(m.Config().EmulationHigh, 1.44) && near(m.Config().EmulationLow, 0.88) &&
                    near(m.Config().AdaptLeanThreshold, 0.96) && near(m.Config().AdaptRichThreshold, 1.36) &&
                    near(m.Config().RiferimentoSondaLambda[0], 1.16) &&
                    Control<ui::TNumberEdit>("EditEmulationLow")->Lower() == 0.8 &&
                    Control<ui::TNumberEdit>("EditEmulationLow")->Upper() == 1.6;
         }},
        {"lambda None",
         [&] {
             // The three features are turned on and shown first, so choosing None has something to
             // turn off.
             SetUpConfig(Config(), [](TConfiguration& c) {
                 c.LambdaEmulation = true;
                 c.FuelTrim = true;
                 c.AdaptiveGas = true;
             });
             Config().RefreshViews();
             Choose(Control<QComboBox>("ComboBoxLambdaType"), 0);
         },
         [&](const TDataMap& m) {
             // None clears emulation, fuel trim and adaptive gas and disables the adaptive gas
             // button. The next case shows that a real probe enables it again.
             return !m.Config().LambdaEmulation && !m.Config().FuelTrim && !m.Config().AdaptiveGas &&
                    !Control<QPushButton>("ButtonAdaptiveGas")->isEnabled();
         }},
        {"lambda 0 - 1 Volt again", [&] { Choose(Control<QComboBox>("ComboBoxLambdaType"), 1); },
         [&](const TDataMap&) { return Control<QPushButton>("ButtonAdaptiveGas")->isEnabled(); }},
        {"TPS 5 - 0 Volt", [&] { Choose(Control<QComboBox>("ComboBoxTPSType"), 2); },
         [&](const TDataMap& m) {
             return near(m.Config().TPSThreshold, 4.0) && near(m.Config().TPShisteresys, 0.3);
         }},
        {"TPS 0 - 5 Volt", [&] { Choose(Control<QComboBox>("ComboBoxTPSType"), 1); },
         [&](const TDataMap& m) {
             return near(m.Config().TPSThreshold, 1.0) && near(m.Config().TPShisteresys, 0.3);
         }},
        {"Mono-fuel",
         [&] {
             ShowPage(ui::pageFunctions);
             // Item 4 of the switch condition is Mono-fuel.
             Choose(Control<QComboBox>("ComboBoxSwitchCondition"), 4);
         },
         [&](const TDataMap& m) {
             // Mono-fuel clears the fill-up delay and every back-up condition and turns the buzzer
             // on, its menu action following. It disables the back-up boxes and switch controls
             // and shows the prime time box on the Functions page.
             return m.Config().SwitchFillupDelay == 0 && !m.Config().BackupLowLevel &&
                    !m.Config().BackupLowPress && !m.Config().BackupLowTemp && !m.Config().BackupIdle &&
                    !m.Config().BackupFullThrottle && m.Config().Buzzer &&
                    workbench->Action(ui::TActionId::ECUBuzzer1)->isChecked() &&
                    !Control("BoxBackup")->isEnabled() && !Control("BoxDefaultBackup")->isEnabled() &&
                    !Control("EditSwitchRPM")->isEnabled() &&
                    !Control("EditSwitchTemperature")->isEnabled() &&
                    !Control("EditSwitchStartupDelay")->isEnabled() &&
                    !Control("SliderSwitchFillupDelay")->isEnabled() &&
                    !Control("SliderSwitchOverlapDelay")->isEnabled() &&
                    Control("BoxPrimeTime")->isVisibleTo(Control("PageFunctions"));
         }},
        {"Cut-off after Mono-fuel", [&] { Choose(Control<QComboBox>("ComboBoxSwitchCondition"), 2); },
         [&](const TDataMap& m) {
             // Going from Mono-fuel to item 2 restores a fill-up delay of 0.5 and three back-up
             // conditions. It enables the back-up box and hides prime time again.
             return near(m.Config().SwitchFillupDelay, 0.5) && m.Config().BackupLowLevel &&
                    m.Config().BackupLowPress && m.Config().BackupLowTemp && !m.Config().BackupIdle &&
                    !m.Config().BackupFullThrottle && Control("BoxBackup")->isEnabled() &&
                    !Control("BoxPrimeTime")->isVisibleTo(Control("PageFunctions"));
         }},
        {"low gas level off", [&] { Control<QCheckBox>("CheckBoxBackupLowLevel")->click(); },
         [&](const TDataMap& m) {
             // Turning low level off also clears low pressure and the buzzer, and disables the
             // low-pressure check box.
             return !m.Config().BackupLowLevel && !m.Config().BackupLowPress && !m.Config().Buzzer &&
                    !Control("CheckBoxBackupLowPress")->isEnabled();
         }},
        {"acceleration sensitivity 1500, aspirated",
         [&] {
             // Supercharged is set straight in the model without a refresh. The threshold derived
             // from the slider still follows it: 1500 gives 600 aspirated, and the next case gives
             // 1600 at 2500 supercharged.
             SetUpConfig(Config())->Supercharged = false;
             ShowPage(ui::pageDrivability);
             Control<QSlider>("SliderMAPsensitivity")->setValue(1500);
         },
         [&](const TDataMap& m) { return m.Config().MAPgradient == 1500 && m.Config().MAPthreshold == 600; }},
        {"acceleration sensitivity 2500, supercharged",
         [&] {
             SetUpConfig(Config())->Supercharged = true;
             Control<QSlider>("SliderMAPsensitivity")->setValue(2500);
         },
         [&](const TDataMap& m) {
             // The derived threshold reaches its box as well as the model.
             return m.Config().MAPgradient == 2500 && m.Config().MAPthreshold == 1600 &&
                    Control<ui::TNumberEdit>("EditMAPthreshold")->Value() == 1600;
         }},
        {"acceleration correction -20", [&] { Control<QSlider>("SliderMAPcorrection")->setValue(-20); },
         [&](const TDataMap& m) {
             // A correction of -20 derives a duration of 1400 and a recovery of 2200, and the
             // level indicator reads -20 %.
             return m.Config().MAPcorrection == -20 && m.Config().MAPduration == 1400 &&
                    m.Config().MAPrecovery == 2200 &&
                    Control<QLabel>("IndicatorAccelerationLevel")->text() == "-20 %";
         }},
        {"pressure sensor TP 0-10",
         [&] {
             ShowPage(ui::pageSensors);
             // Item 2 of the pressure list also moves the gas temperature list to item 1.
             Choose(Control<QComboBox>("ComboBoxSensorsPressure"), 2);
         },
         [&](const TDataMap& m) {
             return m.Config().PressureSensor == 2 && m.Config().SensoriPressione[0] == 650 &&
                    near(m.Config().SensoriVPressione[13], 1.91) &&
                    Control<QComboBox>("ComboBoxSensorsGasTemp")->currentIndex() == 1;
         }},
        {"MAP sensor Bosch TMAP", [&] { Choose(Control<QComboBox>("ComboBoxSensorsMAP"), 2); },
         [&](const TDataMap& m) {
             return m.Config().MAPSensor == 2 && m.Config().SensoriMAP[1] == 181 &&
                    near(m.Config().SensoriVMAP[13], 4.65) && Control("MappaSensoreMAP")->isEnabled();
         }},
        {"MAP sensor None", [&] { Choose(Control<QComboBox>("ComboBoxSensorsMAP"), 0); },
         [&](const TDataMap& m) {
             // With no MAP sensor the table keeps the values just loaded but is disabled.
             // Acceleration control is switched off and its check box disabled.
             return m.Config().MAPSensor == 0 && m.Config().SensoriMAP[1] == 181 &&
                    !Control("MappaSensoreMAP")->isEnabled() && !Control("LabelSensorsMAPout")->isEnabled() &&
                    !m.Config().AccelerationControl && !Control("EnableAccelerationControl")->isEnabled();
         }},
        {"water IKCO", [&] { Choose(Control<QComboBox>("ComboBoxSensorsWaterTemp"), 1); },
         [&](const TDataMap& m) {
             return m.Config().SensoriTempAcqua[0] == -20 && m.Config().SensoriTempAcqua[13] == 110 &&
                    near(m.Config().SensoriVTempAcqua[0], 3.05);
         }},
        {"gas temperature TP NTC 10K (hardware 4)",
         [&] { Choose(Control<QComboBox>("ComboBoxSensorsGasTemp"), 1); },
         [&](const TDataMap& m) {
             // Choosing the gas temperature item leaves the pressure sensor chosen above in place.
             return near(m.Config().SensoriVTempGas[0], 4.52) && m.Config().PressureSensor == 2;
         }},
    };
    for (const Case& k : cases) {
        ClearLog();
        k.Act();
        // The model is checked before the wait, because a preset changes it at once and writes
        // afterwards.
        EXPECT_TRUE(k.Holds(Config())) << k.What;
        WaitForWrites();
        // What the ECU then holds agrees (the parameters the image carries).
        const TConfiguration ecu = EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag);
        // LambdaType, PeakTime and MAPthreshold are the values these presets change. Comparing
        // them after each case catches a preset whose write did not reach the ECU.
        EXPECT_EQ(ecu.LambdaType, Config().Config().LambdaType) << k.What;
        EXPECT_EQ(ecu.PeakTime, Config().Config().PeakTime) << k.What;
        EXPECT_EQ(ecu.MAPthreshold, Config().Config().MAPthreshold) << k.What;
    }
}

TEST_F(PagesDemo, TheFuelListAsksAndLoadsTheFuelsDefaults) {
    Start();
    ShowPage(ui::pageGeneral);
    struct Case {
        int Cylinders;
        int Fuel;
        int ReducerBefore;
        int Reducer;
        int Level;
    };
    // The reducer loaded depends on fuel and cylinders: LPG gives 2 with 4 cylinders, 1 with 7 and
    // 3 with 8. CNG with 4 gives 0 and level sensor 3.
    const Case cases[] = {{4, fuelLPG, 0, 2, 0}, {7, fuelLPG, 1, 1, 0}, {8, fuelLPG, 0, 3, 0}, {4, fuelCNG, 2, 0, 3}};
    for (const Case& k : cases) {
        SetUpConfig(Config())->Cylinders = k.Cylinders;
        SetUpConfig(Config())->Reducer = k.ReducerBefore;
        // 1 - k.Fuel sets the other fuel, so choosing k.Fuel is a real change that asks the
        // question.
        SetUpConfig(Config())->Fuel = 1 - k.Fuel;
        Config().RefreshViews();
        // One Yes is queued for the confirmation the fuel change asks.
        dialogs.Answers.enqueue(QMessageBox::Yes);
        ClearLog();
        Choose(Control<QComboBox>("ComboBoxFuel"), k.Fuel);
        EXPECT_EQ(Config().Config().Fuel, k.Fuel);
        EXPECT_EQ(Config().Config().Reducer, k.Reducer) << k.Cylinders;
        EXPECT_EQ(Config().Config().LevelSensor, k.Level);
        EXPECT_EQ(dialogs.Asked.last(), k.Fuel == fuelCNG ? "Set configuration for CNG ?\nThe maps will be cleared."
                                                          : "Set configuration for LPG ?\nThe maps will be cleared.");
        WaitForWrites();
        // The fuel defaults clear the maps, so the whole configuration is written, one block per
        // image record.
        EXPECT_EQ(WrittenBlocks(*workbench->Simulator()).size(), kImageRecordCount); // the whole configuration
        EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).Reducer,
                  k.Reducer);
    }
    // No: the list goes back and nothing changes.
    ClearLog();
    // No answer is queued this time. The test expects the choice undone: the list back on the
    // current fuel and nothing written.
    const int fuel = Config().Config().Fuel;
    Choose(Control<QComboBox>("ComboBoxFuel"), 1 - fuel);
    EXPECT_EQ(Config().Config().Fuel, fuel);
    EXPECT_EQ(Control<QComboBox>("ComboBoxFuel")->currentIndex(), fuel);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WrittenBlocks(*workbench->Simulator()).isEmpty());

    // Turbo: the supercharged maps and acceleration defaults.
    dialogs.Answers.enqueue(QMessageBox::Yes);
    // Aspiration item 1 is turbo, confirmed by the queued Yes.
    Choose(Control<QComboBox>("ComboBoxAspiration"), 1);
    EXPECT_TRUE(Config().Config().Supercharged);
    EXPECT_EQ(Config().Config().MAPgradient, 1500);
    EXPECT_EQ(dialogs.Asked.last(), "Set configuration for turbo ?\nThe maps will be cleared.");
    WaitForWrites();
    EXPECT_TRUE(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).Supercharged);
}

TEST_F(PagesDemo, TheIntegratorSlidersShowAndSetTheTwoIntegrals) {
    Start();
    workbench->Session().SendStrategy(strategyCompensated, 1);
    ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyCompensated; }));
    WaitForWrites();
    // Rich 1.5 and lean 1.0 give a strength of 1.25, their mean. The balance of 20 equals (1.5 -
    // 1.0) / (1.5 + 1.0) × 100, and the expected slider values agree with both.
    SetUpConfig(Config())->IntegralRich = 1.5;
    SetUpConfig(Config())->IntegralLean = 1.0;
    Config().RefreshViews();
    auto* strength = Control<ui::TValueSlider>("SliderIntegralStrength");
    auto* balance = Control<ui::TValueSlider>("SliderIntegralBalance");
    EXPECT_FLOAT_EQ(strength->Value(), 1.25f);
    EXPECT_FLOAT_EQ(balance->Value(), 20.0f);
    ShowPage(ui::pageFuelTrim);
    ClearLog();
    // The slider is moved as a QSlider, as a drag would. A balance of 0 sets both integrals to the
    // strength, 1.25.
    static_cast<QSlider*>(balance)->setValue(0);
    EXPECT_NEAR(Config().Config().IntegralRich, 1.25, 1e-6);
    EXPECT_NEAR(Config().Config().IntegralLean, 1.25, 1e-6);
    WaitForWrites();
    // Both integrals travel in block 5 alone.
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), QStringList{"5"});
    // No strength (the Slave defaults): the balance reads as even.
    SetUpConfig(Config(), [](TConfiguration& c) {
        // Both integrals at zero leave no strength to divide.
        c.IntegralRich = 0;
        c.IntegralLean = 0;
    });
    Config().RefreshViews();
    EXPECT_EQ(balance->Value(), 0.0f);
}

TEST_F(PagesDemo, StrategyAndFirmwareShowTheRightPagesAndControls) {
    struct Level {
        QByteArray Ident;
        int FeatureLevel;
    };
    // 1.4.12: level 2201 (the simulated ECU's own); 1.4.5: level 2101.
    for (const Level& level : {Level{"WUX-04 1.4.12 K35F62T9", 2201}, Level{"WUX-04 1.4.5 K35F62T9", 2101}}) {
        // Each level needs a fresh workbench, because the ident must be set before the connection.
        workbench.reset();
        StartDemo(false);
        Start(level.Ident);
        // The wait lasts until the workflow has derived the feature level from the identification.
        ASSERT_TRUE(RunUntil([&] { return workbench->Workflow().FirmwareFeatureLevel() == level.FeatureLevel; }));
        for (const int strategy : {strategySlave, strategyCompensated}) {
            // The switch is only sent when the ECU runs the other strategy; the waits let the
            // visibility rules apply before anything is checked.
            if (Config().Config().StrategyFlag != strategy) {
                workbench->Session().SendStrategy(strategy, 1);
                ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategy; }));
                WaitForWrites();
                QCoreApplication::processEvents();
            }
            const bool slave = strategy == strategySlave;
            QTabWidget* tabs = workbench->Main().Pages();
            EXPECT_EQ(tabs->isTabVisible(ui::pageFuelTrim), !slave);
            EXPECT_EQ(tabs->isTabVisible(ui::pageGasMapSlave), slave);
            // isHidden reads the control's own flag, so a control on a tab not in front still
            // counts as shown.
            const auto visible = [&](const char* name) { return !Control(name)->isHidden(); };
            EXPECT_EQ(visible("BoxSlaveDelays"), slave) << level.FeatureLevel;
            // The emulation delays need both Slave and level 2106, so they show only at 2201 under
            // Slave.
            EXPECT_EQ(visible("BoxEmulationDelay"), slave && level.FeatureLevel >= 2106) << level.FeatureLevel;
            // Tagged controls follow the firmware.
            EXPECT_EQ(visible("BoxOpenLoop"), level.FeatureLevel >= 2101);
            // With these two levels, the 2101 tags show under both and the 2201 tags only under
            // the first. The 2202 tags stay hidden under both.
            EXPECT_EQ(visible("BoxBackup"), level.FeatureLevel >= 2101);
            EXPECT_EQ(visible("SliderSmoothness"), level.FeatureLevel >= 2201);
            EXPECT_EQ(visible("BoxAdvance"), level.FeatureLevel >= 2201);
            EXPECT_EQ(visible("EditVbatThresholdForStall"), level.FeatureLevel >= 2202);
            EXPECT_EQ(visible("BoxPeakTimes"), level.FeatureLevel >= 2202);
            EXPECT_EQ(visible("ComboBoxSensorsGasTemp"), level.FeatureLevel >= 2202);
            EXPECT_TRUE(visible("ComboBoxSensorsPressure"));
            // A list the firmware keeps keeps its caption.
            EXPECT_TRUE(visible("LabelSensorsPressure"));
            EXPECT_EQ(visible("LabelSensorsPressureOut"), level.FeatureLevel >= 2202);
            // The strategy's caption and bounds.
            EXPECT_EQ(Control<QLabel>("LabelBackupFullThrottleMAP")->text(), slave ? "Time [ms]" : "MAP [mbar]");
            // Slave's box takes a time up to 25.5; Compensated's takes MAP up to 2500, matching
            // the caption above.
            EXPECT_EQ(Control<ui::TNumberEdit>("EditBackupFullThrottleMAP")->Upper(), slave ? 25.5 : 2500);
        }
    }
}

// The identification that follows a connection and every strategy switch shows the
// firmware's tagged controls again; the strategy's rules still have the last word, so the
// Slave's emulation delays never show (and cannot be edited) under Compensated.
TEST_F(PagesDemo, TheStrategyRulesWinOverTheFirmwareTagsAfterEveryIdentification) {
    // EcuRuns is the simulated ECU's strategy at connection and SwitchTo an optional strategy sent
    // afterwards. DelaysShown is what the emulation page should show in the end.
    struct Case {
        const char* What;
        sim::TStrategy EcuRuns;
        std::optional<int> SwitchTo;
        bool DelaysShown;
    };
    const Case cases[] = {
        {"connected to a Compensated ECU", sim::TStrategy::Compensated, std::nullopt, false},
        {"connected to a Slave ECU", sim::TStrategy::Slave, std::nullopt, true},
        {"switched to Compensated while connected", sim::TStrategy::Slave, strategyCompensated, false},
        {"switched to Slave while connected", sim::TStrategy::Compensated, strategySlave, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        // Each case needs a fresh workbench, because the ECU's strategy is set before the
        // connection.
        workbench.reset();
        StartDemo(false);
        workbench->Simulator()->Ecu().SetStrategy(k.EcuRuns);
        int identifications = 0;
        // The counter is connected before Start, so the identification that follows the connection
        // counts too.
        QObject::connect(&workbench->Link(), &TLinkManager::IdentificationChanged, [&] { ++identifications; });
        Start();
        ASSERT_GE(identifications, 1);
        if (k.SwitchTo) {
            // The count is taken before the switch, so only an identification after it satisfies
            // the wait.
            const int before = identifications;
            workbench->Session().SendStrategy(*k.SwitchTo, 1);
            ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == *k.SwitchTo; }));
            // The ECU is asked who it is again after the strategy's defaults are written.
            ASSERT_TRUE(RunUntil([&] { return identifications > before; }, 20000));
            WaitForWrites();
        }
        const bool slave = Config().Config().StrategyFlag == strategySlave;
        // This guards the case itself: DelaysShown must coincide with the strategy reached.
        ASSERT_EQ(slave, k.DelaysShown) << "the strategy the case is about";
        ShowPage(ui::pageEmulation);
        EXPECT_EQ(!Control("BoxEmulationDelay")->isHidden(), k.DelaysShown);
        // isVisibleTo the main window checks that the map is really shown with its page in front,
        // beyond its own hidden flag.
        EXPECT_EQ(Control("MappaRitardiEmulazione")->isVisibleTo(&workbench->Main()), k.DelaysShown);
        EXPECT_EQ(!Control("BoxSlaveDelays")->isHidden(), k.DelaysShown);
        // The firmware's tags still apply beside the strategy's rules.
        EXPECT_FALSE(Control("BoxOpenLoop")->isHidden());
        EXPECT_EQ(workbench->Main().Pages()->isTabVisible(ui::pageFuelTrim), !slave);
    }
}

TEST_F(PagesDemo, TheSpecialSettingsEditThroughTheSamePipeline) {
    Start();
    ui::TFormSpecialSettings& special = Special();
    // The window is opened through its menu action, as the user does.
    workbench->Action(ui::TActionId::ECUSpecialSettings)->trigger();
    ASSERT_TRUE(special.isVisible());
    EXPECT_EQ(special.windowTitle(), "Special settings");
    // The window stays on top, blocks the application while open, and is at least 511 by 558.
    EXPECT_TRUE(special.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(special.windowModality(), Qt::ApplicationModal);
    EXPECT_GE(special.width(), 511);
    EXPECT_GE(special.height(), 558);
    EXPECT_EQ(special.VisiblePage(), TConfigPage::SpecialGeneral);

    // Cylinders: blocks 1 and 2 of the "General" page, whatever main page is in front.
    ShowPage(ui::pageDrivability);
    // Drivability is in front while the special window edits, to show that the write follows the
    // special page's own blocks.
    ClearLog();
    auto* cylinders = Control<QSpinBox>("EditCylinders");
    cylinders->setValue(6);
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), (QStringList{"1", "2"}));
    EXPECT_EQ(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).Cylinders, 6);
    // An edit in the special window enters the same undo history as the pages.
    EXPECT_TRUE(Config().UndoAvailable());
    cylinders->setValue(9);
    EXPECT_EQ(cylinders->value(), 8); // held within 2..8
    WaitForWrites();

    // The reducer brings its pressure correction: block 6 after the page's blocks.
    ClearLog();
    // Item 2 of the reducer list. Block 6 follows the General page's blocks.
    Choose(Control<QComboBox>("ComboBoxReducer"), 2);
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), (QStringList{"1", "2", "6"}));
    // The expected correction is computed by applying the reducer's defaults to a copy of the
    // current model.
    TConfiguration expected = Config().Config();
    expected.SetReducerDefaults(2);
    EXPECT_EQ(Config().Config().CorrPressioneGas, expected.CorrPressioneGas);

    // Adaptivity page (Slave): the groups follow the gas map switch.
    ClearLog();
    // Tab index 1 is the adaptivity page. Bringing it forward reads its blocks, waited for below.
    special.findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
    EXPECT_EQ(special.VisiblePage(), TConfigPage::SpecialAdaptivity);
    WaitForWrites();
    // A non-empty log shows the page change talked to the ECU.
    EXPECT_EQ(workbench->Simulator()->Ecu().Received().size() > 0, true);
    // With adaptive gas off and lambda type 1, all three adaptivity groups are hidden.
    SetUpConfig(Config())->AdaptiveGas = false;
    SetUpConfig(Config())->LambdaType = 1;
    Config().RefreshViews();
    EXPECT_TRUE(Control("BoxAdaptivityParams")->isHidden());
    EXPECT_TRUE(Control("BoxLambdaThresholds")->isHidden());
    EXPECT_TRUE(Control("BoxAdaptBoundingBox")->isHidden());
    ClearLog();
    // The button turns adaptive gas on, shows the three groups, and writes blocks 2, 9 and 5 in
    // that order.
    Control<QPushButton>("ButtonAdaptiveGas")->click();
    EXPECT_TRUE(Config().Config().AdaptiveGas);
    EXPECT_FALSE(Control("BoxAdaptivityParams")->isHidden());
    EXPECT_FALSE(Control("BoxLambdaThresholds")->isHidden());
    EXPECT_FALSE(Control("BoxAdaptBoundingBox")->isHidden());
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), (QStringList{"2", "9", "5"}));
    EXPECT_TRUE(EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag).AdaptiveGas);
    // Out of range here too.
    dialogs.Asked.clear();
    // With range checking on, 9000 revs is refused with the same single message as on the pages.
    Config().SetEnableCheckRanges(true, false);
    TypeAndEnter(Control<QLineEdit>("EditAdaptMaxRevs"), "9000");
    EXPECT_EQ(dialogs.Asked, QStringList{"Parameter out of range."});
    special.hide();
    // A hidden window reports no visible page.
    EXPECT_EQ(special.VisiblePage(), TConfigPage::None);

    // Compensated: the MAP box in whole mbar, only the parameters group for the petrol map.
    workbench->Session().SendStrategy(strategyCompensated, 1);
    // The window is reopened after the switch, so it shows the Compensated captions and bounds.
    ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyCompensated; }));
    WaitForWrites();
    workbench->Action(ui::TActionId::ECUSpecialSettings)->trigger();
    // The caption keeps its leader dots in the label text itself.
    EXPECT_EQ(Control<QLabel>("LabelAdaptMinY")->text(), "Min MAP [mbar] ..............................");
    EXPECT_EQ(Control<ui::TNumberEdit>("EditAdaptMinY")->Upper(), 2500);
    EXPECT_TRUE(Control<ui::TNumberEdit>("EditAdaptMinY")->IsInteger());
    // With only petrol adaptivity on, only the parameters group shows.
    SetUpConfig(Config())->AdaptivePetrol = true;
    SetUpConfig(Config())->AdaptiveGas = false;
    Config().RefreshViews();
    EXPECT_FALSE(Control("BoxAdaptivityParams")->isHidden());
    EXPECT_TRUE(Control("BoxLambdaThresholds")->isHidden());
    EXPECT_TRUE(Control("BoxAdaptBoundingBox")->isHidden());
    special.hide();
}

TEST_F(PagesDemo, AFailedWriteShowsTheEcusValueAndOneMessage) {
    Start();
    ShowPage(ui::pageGeneral);
    const int before = Config().Config().LambdaType;
    sim::TSimFaults faults;
    faults.SilenceAfter = 0; // the ECU stops answering
    workbench->Simulator()->Ecu().SetFaults(faults);
    dialogs.Asked.clear();
    // The lambda preset writes three blocks; none gets through.
    Choose(Control<QComboBox>("ComboBoxLambdaType"), before == 2 ? 3 : 2);
    // The wait lasts until a message has appeared and no write waits in the queue, so every failed
    // block has been given up.
    ASSERT_TRUE(RunUntil([&] { return !dialogs.Asked.isEmpty() && !workbench->Link().Queue().Contains(cmdWriteBlock); },
                        20000));
    QCoreApplication::processEvents();
    // Only one download message appears although three blocks fail. On failure every message is
    // printed, joined by '|'.
    EXPECT_EQ(dialogs.Asked.filter("Download failed").size(), 1) << dialogs.Asked.join('|').toStdString();
    // The model and the list return to the value the ECU still holds.
    EXPECT_EQ(Config().Config().LambdaType, before);
    EXPECT_EQ(Control<QComboBox>("ComboBoxLambdaType")->currentIndex(), before);
}

TEST_F(PagesDemo, EveryEditingControlHasItsCaptionAsAccessibleName) {
    Start();
    QStringList missing;
    // Every bound control on the pages and in the special window must carry a non-empty accessible
    // name. The object names of any that lack one are printed together.
    for (const auto& b : Pages().Bindings())
        if (b.Control->accessibleName().isEmpty())
            missing << b.Control->objectName();
    for (const auto& b : Special().Binder().Bound())
        if (b.Control->accessibleName().isEmpty())
            missing << b.Control->objectName();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();

    // Found by what the user reads, as a screen reader would.
    QWidget* found = nullptr;
    // The search goes by the accessible name alone, as assistive tools do; the object name is
    // checked afterwards.
    for (QWidget* w : workbench->Main().findChildren<QWidget*>())
        if (w->accessibleName() == "Gas gauge sender")
            found = w;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectName(), "ComboBoxLevelSensor");
    // The list's accessible value is the item text the user sees.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(found);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Value).toStdString(),
              Control<QComboBox>("ComboBoxLevelSensor")->currentText().toStdString());
    // On Linux a list says its value as its name: its label is its caption, by relation.
    QStringList labels;
    // The label relations collect the names of the widgets that label the list, and the caption
    // must be among them.
    for (const auto& relation : list->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains("Gas gauge sender")) << labels.join('|').toStdString();

    // A numeric box gives its value and bounds.
    auto* box = Control<ui::TNumberEdit>("EditBackupIdleTime");
    // The numeric box exposes a value interface with its current value and its bounds, 0..60. Its
    // name is the caption without leader dots.
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(acc, nullptr);
    QAccessibleValueInterface* value = acc->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), Config().Config().BackupIdleTime);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 60);
    EXPECT_EQ(acc->text(QAccessible::Name), "Back-up at idle: duration [s]");

    // Leader dots are not part of a caption.
    EXPECT_EQ(ui::CleanCaption("Gas gauge sender ........................"), "Gas gauge sender");
    // A doubled ampersand, Qt's escape for a literal '&' in captions, collapses to one.
    EXPECT_EQ(ui::CleanCaption("Model && Notes"), "Model & Notes");
}

// A box's bounds are its parameter's description, under both strategies: the range hint
// shows them, the range check refuses a value just outside them and takes one on them, and
// a spin box or slider holds its value within them. (show-config prints the same
// description: ShowConfigPrintsEveryParametersBoundsFromItsDescription.)
TEST_F(PagesDemo, EveryBoxTakesItsBoundsFromItsParametersDescription) {
    Start();
    Config().SetEnableCheckRanges(true, false);
    // The emulated levels' bounds follow the probe type; a 0 - 1 V probe's are the
    // description's.
    TEdit probe;
    // An edit with Write off changes the model through the edit pipeline without writing to the
    // ECU. Lambda type 1 gives the emulated levels the description's bounds.
    probe.Change = [](TDataMap& m) { m.MutableConfig().LambdaType = 1; };
    probe.Write = false;
    Config().ApplyEdit(probe);
    // The window must be active for setFocus to give real focus, or no range hint would appear.
    workbench->Main().activateWindow();
    ASSERT_TRUE(WaitFor([&] { return workbench->Main().isActiveWindow(); }));
    auto* hint = Control<QLineEdit>("GUIShowRangeLabel");
    QStringList described; // the parameters whose boxes were checked
    int hints = 0;
    for (const int strategy : {strategySlave, strategyCompensated}) {
        SCOPED_TRACE(strategy);
        // The strategy is set in the model and the views refreshed, with no ECU round trip.
        Config().SetStrategyFlag(strategy);
        Config().RefreshViews();
        // The pages' and the special window's bindings are checked together.
        QList<TParameterBinder::TBound> bound = Pages().Bindings() + Special().Binder().Bound();
        for (const TParameterBinder::TBound& b : bound) {
            const ui::TBinding& row = *b.Row;
            // Rows with Ends, and rows that are not number, spin or slider, are not checked here.
            if (row.Ends || (row.Kind != ui::TBindKind::Number && row.Kind != ui::TBindKind::Spin &&
                             row.Kind != ui::TBindKind::Slider))
                continue;
            SCOPED_TRACE(row.Control);
            // Every checked row must have a parameter description under this strategy.
            const TParameterInfo* p = ui::ParameterOf(ui::FieldFor(row, strategy));
            ASSERT_NE(p, nullptr);
            described << QLatin1String(p->Name);
            // A spin box's minimum and maximum equal the description's bounds.
            if (row.Kind == ui::TBindKind::Spin) {
                auto* spin = static_cast<QSpinBox*>(b.Control);
                EXPECT_EQ(spin->minimum(), p->Lower);
                EXPECT_EQ(spin->maximum(), p->Upper);
                continue;
            }
            // A slider's ends equal the description's bounds.
            if (row.Kind == ui::TBindKind::Slider) {
                auto* slider = static_cast<ui::TValueSlider*>(b.Control);
                EXPECT_EQ(slider->LowerEnd(), p->Lower);
                EXPECT_EQ(slider->UpperEnd(), p->Upper);
                continue;
            }
            // A number box takes bounds, mask and integer mode from the description.
            auto* box = static_cast<ui::TNumberEdit*>(b.Control);
            EXPECT_EQ(box->Lower(), p->Lower);
            EXPECT_EQ(box->Upper(), p->Upper);
            EXPECT_EQ(box->Mask(), QLatin1String(p->Mask));
            EXPECT_EQ(box->IsInteger(), !p->Decimal);

            // The hint under a box the user can reach.
            if (Pages().PageOf(box)) {
                // Only boxes on a main page get the hint check. The tab holding the box goes in
                // front so it can take the focus.
                for (int i = 0; i < workbench->Main().Pages()->count(); ++i)
                    if (workbench->Main().Pages()->widget(i)->isAncestorOf(box))
                        workbench->Main().Pages()->setCurrentIndex(i);
                box->setFocus();
                QCoreApplication::processEvents();
                // Focus may not land, for example on a disabled or hidden box; then no hint is
                // checked.
                if (QApplication::focusWidget() == box) {
                    // The 24 soft timer ticks let the hint's delay run out, the same count the
                    // last test uses.
                    for (int i = 0; i < 24; ++i)
                        workbench->SoftTimers().Tick();
                    // Decimal parameters show one decimal, others none. SwitchRPM's 500..4000
                    // reads Min= 500 - Max= 4000.
                    const char* format = p->Decimal ? "%1.1f" : "%1.0f";
                    EXPECT_EQ(hint->text(), QStringLiteral("Min= %1 - Max= %2")
                                                .arg(QString::asprintf(format, p->Lower),
                                                     QString::asprintf(format, p->Upper)));
                    ++hints;
                }
            }

            // The range check: one step outside is refused, the bound itself taken.
            // (the RPM thresholds are taken in whole hundreds first)
            const double step = (row.Flags & ui::bfHundreds) ? 100 : p->Decimal ? 0.1 : 1;
            // The step is 100 for hundreds rows, because a smaller step would round back onto the
            // bound and be taken. Decimals step 0.1, integers 1. Example: SwitchRPM's upper 4000
            // is tested with 4100.
            const double value = ui::FieldValue(Config().Config(), ui::FieldFor(row, strategy));
            for (const double outside : {p->Lower - step, p->Upper + step}) {
                dialogs.Asked.clear();
                // EnterValue commits a value as the user would, through the same range check.
                box->EnterValue(outside);
                EXPECT_EQ(dialogs.Asked, QStringList{"Parameter out of range."}) << outside;
                EXPECT_EQ(ui::FieldValue(Config().Config(), ui::FieldFor(row, strategy)), value) << outside;
            }
            dialogs.Asked.clear();
            // The bound itself is taken, which leaves each field at its upper bound. The writes
            // drain at the end of each strategy's pass.
            box->EnterValue(p->Upper);
            EXPECT_TRUE(dialogs.Asked.isEmpty());
            EXPECT_NEAR(ui::FieldValue(Config().Config(), ui::FieldFor(row, strategy)), p->Upper, 1e-9);
        }
        WaitForWrites();
    }
    // Every parameter with an editing box was checked, and the hint of most of them.
    for (const char* name : {"SwitchRPM", "BackupFullThrottleTime", "BackupFullThrottleMAP", "AdaptMinTime",
                             "AdaptMinMAP", "Offset", "Cylinders", "EmulationHigh", "VbatThresholdForStall"})
        EXPECT_TRUE(described.contains(QLatin1String(name))) << name;
    // More than 25 boxes must have had their hint checked; boxes that could not take the focus are
    // not counted.
    EXPECT_GT(hints, 25);
}

TEST_F(PagesDemo, TheRangeHintShowsUnderTheFocusedBoxAndTheGroupIsHighlighted) {
    Start();
    ShowPage(ui::pageFunctions);
    workbench->Main().activateWindow();
    // The window must be active for the box to take real focus.
    ASSERT_TRUE(RunUntil([&] { return workbench->Main().isActiveWindow(); }));
    auto* box = Control<ui::TNumberEdit>("EditSwitchRPM");
    box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    // The gradient highlighting the group is shown and belongs to the focused box's panel.
    auto* gradient = Control("FocusedBoxGradient");
    EXPECT_FALSE(gradient->isHidden());
    EXPECT_EQ(gradient->parentWidget(), Control("PanelSwitchSettings"));
    // After the hint's delay, the bounds of SwitchRPM appear under the box.
    for (int i = 0; i < 24; ++i)
        workbench->SoftTimers().Tick();
    auto* hint = Control<QLineEdit>("GUIShowRangeLabel");
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), "Min= 500 - Max= 4000");
    // Moving the focus to a list, which has no range, hides the hint.
    Control("ComboBoxSwitchCondition")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hint->isHidden());
}
