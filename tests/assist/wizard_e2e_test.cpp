// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up wizard against the simulated ECU over a pseudo-terminal, on simulated time: a
// six-cylinder car with two banks, a wasted-spark signal of three pulses per revolution and
// semi-sequential injection. The wizard must find what the car was given, tune the gas map
// at high speed and at idle, and leave its configuration in the ECU.

#include "assist/simrig.h"
#include "assist/wizardrun.h"
#include "link/commands.h"

#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

TEngineOptions SixCylinderCar() {
    TEngineOptions o;
    o.StartMs = 120000; // warm
    o.Scenario = TDriveScenario::Idle;
    o.Cylinders = 6;
    o.Banks = 2;
    o.Signal = {0, 3};
    o.Sequence = TInjectionSequence::SemiSequential;
    return o;
}

// What the wizard's panel and the auto-tune window would do, done by the test.
class TWizardBench : public TWizardHost, public TAutoTuneHost {
public:
    TWizardBench(TLinkManager& link, TAcquisitions& acquisitions, TSimServer& server, TLinkedAutoTune& tune)
        : m_link(link), m_acquisitions(acquisitions), m_server(server), m_tune(tune) {}
    TWizardRun* Run = nullptr;
    int TuningMode = -1; // the auto-tune window open in this mode; -1 closed
    bool Started = false;
    QStringList Warnings;
    // The main window's tabs the wizard asked for, in order: "visible tabs > tab in front".
    QStringList MainPages;

    void SendCommand(const QByteArray& payload) override { m_link.SendCommand(payload, nullptr, 0); }
    void SetStandardAcquisition(bool on) override { m_acquisitions.SetStandardAcquisition(on); }
    void SetStatusUpdate(bool on) override { m_acquisitions.SetStatusUpdate(on); }
    void ClearActivityMasks() override { m_acquisitions.Raw().Slot[62] = m_acquisitions.Raw().Slot[63] = 0; }
    void RequestSequence() override { m_acquisitions.RequestSequence(); }
    TSequenceResult Sequence() const override { return m_acquisitions.Sequence(); }
    void SelectSlave() override {
        m_link.SendCommand(Payload::Strategy(Payload::TStrategyRequest::SelectSlave), nullptr, 0);
    }
    void Warning(const QString& text) override { Warnings << text; }
    void ShowMainPages(const QList<TMainPage>& shown, TMainPage selected) override {
        QStringList names;
        for (TMainPage page : shown)
            names << QString::number(static_cast<int>(page));
        MainPages << names.join(',') + '>' + QString::number(static_cast<int>(selected));
    }
    void OpenTuning(int mode) override {
        TAutoTune& tune = m_tune.Tune();
        // The simulated driver holds the engine where the tuning wants it.
        TEngineModel& engine = m_server.Ecu().Engine();
        if (mode == 1)
            tune.SetTargetRpm(750);
        tune.ShowTuning(mode == 1 ? TTuneMode::Idle : TTuneMode::HighSpeed, true);
        engine.SetScenario(mode == 1 ? TDriveScenario::Idle : TDriveScenario::Cruise);
        engine.SetCruiseRpm(static_cast<int>(tune.TargetRpm()));
        tune.Show(m_acquisitions.Measures());
        TuningMode = mode;
        Started = false;
    }
    void CloseTuning() override {
        if (TuningMode >= 0)
            m_tune.Tune().Close();
        TuningMode = -1;
    }
    bool WizardVisible() const override { return true; }
    void WizardTuneFinished() override { Run->TuneFinished(); }

private:
    TLinkManager& m_link;
    TAcquisitions& m_acquisitions;
    TSimServer& m_server;
    TLinkedAutoTune& m_tune;
};

class WizardEndToEnd : public ::testing::Test, public test::TSimulatedRig {
protected:
    WizardEndToEnd() : TSimulatedRig(SixCylinderCar()) {}
    void SetUp() override {
        linked.SetView(&bench);
        bench.Run = &run;
        // The live measures read the sensors as the configuration says (the session does
        // this in the programs).
        QObject::connect(&model, &TDataMap::ConfigurationRefreshed, [this] {
            acquisitions.SetSettings(
                {model.Config().TPSType, model.Config().LambdaType, model.Config().Cylinders});
        });
        QObject::connect(&acquisitions, &TAcquisitions::MeasuresDerived,
                         [this](quint16) { run.Sample(acquisitions.Measures()); });
        // The auto-tune steps only while its window is open; the installer presses Start as
        // soon as it is offered.
        TuneTick = [this] {
            if (bench.TuningMode < 0)
                return;
            linked.Tune().Tick();
            if (!bench.Started && linked.Tune().StartEnabled()) {
                linked.Tune().Start();
                bench.Started = true;
            }
        };
        const std::string failed = Connect();
        ASSERT_TRUE(failed.empty()) << failed;
        acquisitions.SetStatusUpdate(true);
    }
    void TearDown() override { link.Shutdown(); }

    bool NextWhenOffered(qint64 ms) {
        if (!StepUntil([&] { return run.NextEnabled(); }, ms))
            return false;
        run.Next();
        return true;
    }

    TWizardBench bench{link, acquisitions, server, linked};
    TWizardRun run{model, bench};
};

} // namespace

TEST_F(WizardEndToEnd, FindsTheCarTunesItAndWritesTheConfiguration) {
    run.SetReportLists({"Wasted spark coil", "Direct coil", "Crank/cam shaft"},
                       {"None", "0 - 1 Volt", "0 - 5 Volt", "5 - 0 Volt", "0.8 - 1.6 Volt"});
    run.Show();
    ASSERT_TRUE(NextWhenOffered(10000)); // warm and running: on to clearing
    // Clearing, then the detections run by themselves up to the settings step.
    ASSERT_TRUE(StepUntil([&] { return run.Step() == 5; }, 120000)) << "step " << run.Step();
    EXPECT_EQ(model.Config().Cylinders, 6);
    EXPECT_EQ(model.Config().RPMSource, 0);
    EXPECT_EQ(model.Config().PulsesPerRev, 3);
    EXPECT_EQ(acquisitions.Sequence().InjectionStrategy, isSemiSequential);
    EXPECT_EQ(model.Config().FullGroupFilter, 55);
    EXPECT_TRUE(run.DetectLines().contains("Injection strategy: semi-sequential")) << run.DetectLines().join('\n').toStdString();
    run.Next();
    // Revving: the simulated driver blips the throttle.
    server.Ecu().Engine().SetScenario(TDriveScenario::Cycle);
    ASSERT_TRUE(NextWhenOffered(180000)) << "rev-ups " << run.Stats().RevUps;
    EXPECT_EQ(model.Config().Banks, 2);
    EXPECT_EQ(model.Config().LambdaType, 1);
    EXPECT_EQ(model.Config().TPSType, 1);
    // High-speed and idle tuning.
    ASSERT_EQ(bench.TuningMode, 0);
    ASSERT_TRUE(NextWhenOffered(30 * 60000)) << linked.Tune().Instructions().toStdString();
    ASSERT_EQ(bench.TuningMode, 1);
    ASSERT_TRUE(StepUntil([&] { return linked.Tune().Succeeded(); }, 30 * 60000))
        << linked.Tune().Instructions().toStdString();
    ASSERT_TRUE(NextWhenOffered(1000));
    ASSERT_EQ(run.Step(), 9);
    EXPECT_TRUE(run.ReportLines().contains("Cylinders ..................................... 6"));
    // Clearing shows General alone; revving the gas map and Drivability; the end Functions.
    using P = TMainPage;
    const auto n = [](P p) { return QString::number(static_cast<int>(p)); };
    EXPECT_EQ(bench.MainPages, QStringList({n(P::General) + '>' + n(P::General),
                                            n(P::GasMap) + ',' + n(P::Drivability) + '>' + n(P::GasMap),
                                            n(P::GasMap) + ',' + n(P::Drivability) + ',' + n(P::Functions) + '>' +
                                                n(P::Functions)}));
    // The configuration reaches the ECU.
    ASSERT_TRUE(StepUntil([&] { return !model.WholeWriteRunning(); }, 120000));
    const TConfiguration& ecu = server.Ecu().Engine().Configuration();
    EXPECT_EQ(ecu.Cylinders, 6);
    EXPECT_EQ(ecu.RPMSource, 0);
    EXPECT_EQ(ecu.PulsesPerRev, 3);
    EXPECT_EQ(ecu.Banks, 2);
    EXPECT_EQ(ecu.FullGroupFilter, 55);
    EXPECT_EQ(server.Ecu().Strategy(), TStrategy::Slave);
    EXPECT_NE(ecu.ConfigDate, "000000");
    EXPECT_EQ(server.Ecu().BlockImage(8, 1), model.RawData().BuildBlock(8, 1));
}
