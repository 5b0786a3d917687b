// The calibration assistants' windows, driven offscreen by their object names: what the
// installer reads and may press at each stage, and what goes to the ECU.

#include "ui/assist/formautotune.h"
#include "uitest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class AutoTuneWindow : public FakeWorkbench {
protected:
    ui::TFormAutotune& Window() { return workbench->Window<ui::TFormAutotune>(ui::TWindowId::AutoTune); }
    template <class T>
    T* Child(const char* name) {
        return Window().findChild<T*>(QLatin1String(name));
    }
    // One status reply as the live measures would hand it on, then one step.
    void Step(const std::function<void(TDerivedMeasures&)>& set = {}) {
        TDerivedMeasures& m = workbench->Acquisitions().Measures();
        if (set)
            set(m);
        emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
        Window().TimerStepTimer();
    }
    QString Instructions() { return Child<QPlainTextEdit>("Instructions")->toPlainText(); }
};

} // namespace

TEST_F(AutoTuneWindow, TuneGasMapOpensTheHighSpeedTuningWithEveryControlNamed) {
    QAction* action = workbench->Action(ui::TActionId::EditTuneMap1);
    ASSERT_TRUE(action->isEnabled());
    EXPECT_EQ(action->text(), "Tune gas map");
    action->trigger();
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Tuning high speed");
    for (const char* name : {"MeterRPM", "MeterBank1", "MeterBank2", "MeterWaterTemp", "LedLambda", "LedRPM", "LedTinj",
                             "Instructions", "ProgressBar", "SliderRPM", "EditTempAcqua", "LabelCorrections",
                             "ValueCorrection1", "ValueCorrection2", "ButtonStart", "ButtonCancel"})
        EXPECT_NE(Window().findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(Child<QSlider>("SliderRPM")->accessibleName(), "Target RPM");
    EXPECT_EQ(Child<QSpinBox>("EditTempAcqua")->accessibleName(), "Water °C");
    EXPECT_EQ(Child<QSpinBox>("EditTempAcqua")->value(), 70);
    EXPECT_EQ(Child<QSlider>("SliderRPM")->value(), 3000); // four cylinders
    EXPECT_FALSE(Child<QWidget>("MeterBank2")->isVisible()); // one bank
    Window().close();
}

TEST_F(AutoTuneWindow, StartIsOfferedOnceTheEngineRunsAndCancelGivesTheMapBack) {
    workbench->Action(ui::TActionId::EditTuneMap1)->trigger();
    Step([](TDerivedMeasures& m) { m.EngineState = esEngineOff; });
    EXPECT_EQ(Instructions(), "Please start the engine now...");
    EXPECT_FALSE(Child<QPushButton>("ButtonStart")->isEnabled());

    Step([](TDerivedMeasures& m) {
        m.EngineState = esEngineOn;
        m.OnPetrol = true;
        m.RPM = 3000;
        m.ReducerTemp = 40;
    });
    EXPECT_EQ(Instructions(), "Rev up to 3000RPM and press START");
    ASSERT_TRUE(Child<QPushButton>("ButtonStart")->isEnabled());
    TDataMap& config = workbench->Config();
    const double factory = config.Rapporti_Slave_banco1[4][5];
    config.Rapporti_Slave_banco1[4][5] = 1.5; // the installer's own map
    const TMap12x9 before = config.Rapporti_Slave_banco1;

    Child<QPushButton>("ButtonStart")->click();
    EXPECT_NEAR(config.Rapporti_Slave_banco1[4][5], factory, 0.5 / 128); // tuning starts from the factory map
    EXPECT_FALSE(Child<QPushButton>("ButtonStart")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("ButtonCancel")->isEnabled());
    EXPECT_FALSE(Child<QSlider>("SliderRPM")->isEnabled());
    Step();
    EXPECT_TRUE(Instructions().startsWith("Waiting to warm up the engine")) << Instructions().toStdString();

    Child<QPushButton>("ButtonCancel")->click();
    EXPECT_NEAR(config.Rapporti_Slave_banco1[4][5], before[4][5], 0.5 / 128);
    EXPECT_FALSE(Child<QPushButton>("ButtonCancel")->isEnabled());
    EXPECT_TRUE(Child<QSlider>("SliderRPM")->isEnabled());
    Window().close();
    EXPECT_FALSE(Window().Tune().SampleData());
}
