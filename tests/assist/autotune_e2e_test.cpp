// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-tune against the simulated ECU over a pseudo-terminal, on simulated time: the
// closed-loop engine answers the gas map the run writes, so a correct tune converges toward
// the engine's true gas requirement, and a run stopped half way leaves the ECU's map as it
// was before the run.

#include "assist/simrig.h"
#include "assistfixture.h"
#include "link/commands.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

constexpr qint64 kGiveUpMs = 30 * 60 * 1000; // simulated time

TEngineOptions WarmCruise() {
    TEngineOptions o;
    o.StartMs = 120000; // warm, on gas
    o.Scenario = TDriveScenario::Cruise;
    o.CruiseRpm = 3000;
    return o;
}

class AutoTuneEndToEnd : public ::testing::Test, public test::TSimulatedRig {
public:
    AutoTuneEndToEnd() : TSimulatedRig(WarmCruise()) {}
    void SetUp() override {
        const std::string failed = Connect();
        ASSERT_TRUE(failed.empty()) << failed;
        ecuBefore = {server.Ecu().BlockImage(8, 1), server.Ecu().BlockImage(8, 2)};
        configBefore = model.Config();
    }
    void TearDown() override { link.Shutdown(); }

    // Shows the window, presses Start once it is offered and runs to the end of the run.
    bool Tune(TTuneMode mode, bool keepMap) {
        TAutoTune& tune = linked.Tune();
        tune.ShowTuning(mode, keepMap);
        tune.Show(acquisitions.Measures());
        if (!StepUntil([&] { return tune.StartEnabled(); }, 20000))
            return false;
        tune.Start();
        StepUntil([&] { return !tune.Running(); }, kGiveUpMs);
        return tune.Succeeded();
    }

    // Petrol time on gas over petrol time on petrol where the engine runs now, from the
    // live status (both after the loop has settled).
    double PetrolTimeRatio() {
        const auto average = [&] {
            double sum = 0;
            int n = 0;
            for (int i = 0; i < 300; ++i) {
                time.Step();
                if (i % 10 == 0) {
                    sum += server.Ecu().Engine().Values().PetrolTimeMs[0];
                    ++n;
                }
            }
            return sum / n;
        };
        time.Run(2000); // what the run still had queued reaches the ECU first
        TEngineModel& engine = server.Ecu().Engine();
        engine.ForcePetrol();
        time.Run(5000);
        const double petrol = average();
        engine.PressFuelSwitch();
        time.Run(8000);
        EXPECT_FALSE(engine.Values().OnPetrol);
        return average() / petrol;
    }

    QList<TOperatingPoint> Visited() const {
        QList<TOperatingPoint> points;
        for (const TTuneCorrection& c : linked.Tune().Corrections())
            points.append({c.Rpm, c.PetrolMs});
        return points;
    }

    std::array<QByteArray, 2> ecuBefore;
    TConfiguration configBefore;
};

} // namespace

TEST_F(AutoTuneEndToEnd, HighSpeedThenIdleTuningBringsTheMapToTheEngine) {
    const double idleBefore = [&] {
        server.Ecu().Engine().SetScenario(TDriveScenario::Idle);
        time.Run(3000);
        const double ratio = PetrolTimeRatio();
        server.Ecu().Engine().SetScenario(TDriveScenario::Cruise);
        time.Run(3000);
        return ratio;
    }();

    // High speed, from the factory map.
    ASSERT_TRUE(Tune(TTuneMode::HighSpeed, false)) << linked.Tune().Instructions().toStdString();
    const qint64 highSpeedMs = time.NowMs();
    const QList<TOperatingPoint> cruise = Visited();
    ASSERT_FALSE(cruise.isEmpty());
    EXPECT_NEAR(cruise.back().Rpm, 3000, 150);
    const double cruiseRatio = PetrolTimeRatio();
    EXPECT_NEAR(cruiseRatio, 1.0, 0.04);
    // The ECU holds the map the model shows.
    model.EncodeImage();
    EXPECT_EQ(server.Ecu().BlockImage(8, 1), model.RawData().BuildBlock(8, 1));
    const double cruiseBefore = VisitedCellError(configBefore, cruise);
    const double cruiseAfter = VisitedCellError(model.Config(), cruise);
    EXPECT_LT(cruiseAfter, cruiseBefore);

    // Idle, keeping the map.
    linked.Tune().Close();
    server.Ecu().Engine().SetScenario(TDriveScenario::Idle);
    linked.Tune().SetTargetRpm(750);
    time.Run(3000);
    const TConfiguration beforeIdle = model.Config();
    ASSERT_TRUE(Tune(TTuneMode::Idle, true)) << linked.Tune().Instructions().toStdString();
    const QList<TOperatingPoint> idle = Visited();
    ASSERT_FALSE(idle.isEmpty());
    const double idleRatio = PetrolTimeRatio();
    EXPECT_NEAR(idleRatio, 1.0, 0.04);
    const double idleBeforeError = VisitedCellError(configBefore, idle);
    const double idleAfterError = VisitedCellError(model.Config(), idle);
    EXPECT_LT(idleAfterError, VisitedCellError(beforeIdle, idle));
    EXPECT_LT(idleAfterError, idleBeforeError);

    std::cout << "petrol-time ratio on gas: idle " << idleBefore << " -> " << idleRatio << ", cruise -> "
              << cruiseRatio << "\nmean error of visited cells: cruise " << cruiseBefore << " -> " << cruiseAfter
              << ", idle " << idleBeforeError << " -> " << idleAfterError << "\nhigh-speed tune took "
              << static_cast<double>(highSpeedMs) / 1000.0 << " s of simulated time\n";
    RecordProperty("CruiseErrorBefore", QString::number(cruiseBefore, 'f', 4).toStdString());
    RecordProperty("CruiseErrorAfter", QString::number(cruiseAfter, 'f', 4).toStdString());
    RecordProperty("IdleErrorBefore", QString::number(idleBeforeError, 'f', 4).toStdString());
    RecordProperty("IdleErrorAfter", QString::number(idleAfterError, 'f', 4).toStdString());
}

TEST_F(AutoTuneEndToEnd, ARunStoppedHalfWayLeavesTheEcuMapAsBeforeTheRun) {
    struct TCase {
        const char* Name;
        std::function<void(AutoTuneEndToEnd&)> Stop;
    };
    const TCase cases[] = {
        {"Cancel", [](AutoTuneEndToEnd& t) { t.linked.Tune().Cancel(); }},
        {"WindowClosed", [](AutoTuneEndToEnd& t) { t.linked.Tune().Close(); }},
        {"EngineStalled", [](AutoTuneEndToEnd& t) { t.server.Ecu().Engine().Stall(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAutoTune& tune = linked.Tune();
        tune.ShowTuning(TTuneMode::HighSpeed, false);
        tune.Show(acquisitions.Measures());
        ASSERT_TRUE(StepUntil([&] { return tune.StartEnabled(); }, 20000));
        tune.Start();
        ASSERT_TRUE(StepUntil([&] { return tune.Corrections().size() >= 2; }, kGiveUpMs));
        ASSERT_NE(server.Ecu().BlockImage(8, 1), ecuBefore[0]); // the ECU runs a changed map
        c.Stop(*this);
        StepUntil([&] { return tune.Step() == 0; }, 10000);
        time.Run(2000); // the writes go out
        EXPECT_EQ(server.Ecu().BlockImage(8, 1), ecuBefore[0]);
        EXPECT_EQ(server.Ecu().BlockImage(8, 2), ecuBefore[1]);
        tune.Close();
        time.Run(6000); // a stalled engine runs again
    }
}

TEST_F(AutoTuneEndToEnd, AMapLeftHalfWayByALostLinkGoesBackWhenTheEcuAnswersAgain) {
    // The window's connecting read, as the session does it on every connection.
    QObject::connect(&link, &TLinkManager::EcuConnected, &model, [this] { model.UploadAll(1); });
    TAutoTune& tune = linked.Tune();
    tune.ShowTuning(TTuneMode::HighSpeed, false);
    tune.Show(acquisitions.Measures());
    ASSERT_TRUE(StepUntil([&] { return tune.StartEnabled(); }, 20000));
    tune.Start();
    ASSERT_TRUE(StepUntil([&] { return tune.Corrections().size() >= 2; }, kGiveUpMs));
    ASSERT_NE(server.Ecu().BlockImage(8, 1), ecuBefore[0]);
    // The cable goes: the ECU hears nothing more.
    TSimFaults silent;
    silent.SilenceAfter = 0;
    server.Ecu().SetFaults(silent);
    ASSERT_TRUE(StepUntil([&] { return !link.ECUisConnected(); }, 20000));
    EXPECT_EQ(tune.Step(), 0);
    EXPECT_TRUE(linked.RestoreOwed());
    // It comes back: the map from before the run is written once the ECU's is read.
    server.Ecu().SetFaults({});
    ASSERT_TRUE(StepUntil([&] { return link.ECUisConnected() && !linked.RestoreOwed(); }, 30000));
    time.Run(3000);
    EXPECT_EQ(server.Ecu().BlockImage(8, 1), ecuBefore[0]);
    EXPECT_EQ(server.Ecu().BlockImage(8, 2), ecuBefore[1]);
    EXPECT_EQ(model.Config().Rapporti_Slave_banco1, configBefore.Rapporti_Slave_banco1);
}

TEST_F(AutoTuneEndToEnd, ACarOnPetrolIsNotAskedToChangeOverWhenTheTuningOpens) {
    // The kit held on petrol by its switch; the tuning opens before any status has been
    // read (as the command line opens it).
    TEngineModel& engine = server.Ecu().Engine();
    engine.ForcePetrol();
    time.Run(2000);
    server.Ecu().ClearReceived();
    TAutoTune& tune = linked.Tune();
    tune.ShowTuning(TTuneMode::HighSpeed, false);
    tune.Show(TDerivedMeasures{});
    ASSERT_TRUE(StepUntil([&] { return tune.StartEnabled(); }, 20000));
    for (const auto& r : server.Ecu().Received())
        EXPECT_NE(r.Code, cmdFuelSwitch);
    const TEngineValues v = engine.Values();
    EXPECT_TRUE(v.OnPetrol);
    EXPECT_FALSE(v.ChangeoverPending);
    EXPECT_EQ(v.PowerMode, powerForcedPetrol);
    tune.Close();
}

namespace {

// A car whose ECU runs the Compensated strategy, cruising where the high-speed tuning wants
// it, with `banks` lambda probes.
TEngineOptions CompensatedCruise(int banks) {
    TEngineOptions o = WarmCruise();
    o.Banks = banks;
    return o;
}

} // namespace

TEST(CompensatedAutoTuneEndToEnd, EndsWithTheMapGivingTheEngineWhatItNeeds) {
    struct TCase {
        const char* Name;
        int Banks;
        std::array<double, 2> Start; // what the map gives over what the engine needs, per bank
    };
    const TCase cases[] = {
        {"OneBankTooRich", 1, {1.30, 1.30}},       {"OneBankTooLean", 1, {0.75, 0.75}},
        {"TwoBanksTooRich", 2, {1.30, 1.25}},      {"TwoBanksTooLean", 2, {0.75, 0.80}},
        {"TwoBanksOneRichOneLean", 2, {1.30, 0.75}},
    };
    std::cout << "case                     start error         end error          "
                 "engine s  replies  corrections\n";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TSimulatedRig rig(CompensatedCruise(c.Banks));
        rig.server.Ecu().SetStrategy(TStrategy::Compensated);
        ASSERT_EQ(rig.Connect(), "");
        ASSERT_EQ(rig.model.Config().StrategyFlag, strategyCompensated);
        test::TRecordingHost view;
        rig.linked.SetView(&view);
        TEngineModel& engine = rig.server.Ecu().Engine();

        // The installer's map: off by the case's amount where the engine cruises.
        const std::array<double, 2> now = {1 + engine.GasBalance(1).Error(),
                                           1 + engine.GasBalance(2).Error()};
        TEdit edit;
        edit.UndoPoint = false;
        edit.Blocks = {1};
        edit.BankBlocks = {{4, 1}, {4, 2}};
        edit.Change = [&](TDataMap& m) {
            m.MutableConfig().Banks = c.Banks;
            for (const int bank : {1, 2}) {
                const auto k = static_cast<std::size_t>(bank - 1);
                for (auto& row : bank == 1 ? m.MutableConfig().TempiGas_Comp_banco1
                                           : m.MutableConfig().TempiGas_Comp_banco2)
                    for (double& cell : row)
                        cell *= c.Start[k] / now[bank == 2 && c.Banks > 1 ? 1 : 0];
            }
        };
        rig.model.ApplyEdit(edit);
        rig.time.Run(3000);
        const std::array<double, 2> startError = {engine.GasBalance(1).Error(), engine.GasBalance(2).Error()};
        for (std::size_t b = 0; b < static_cast<std::size_t>(c.Banks); ++b)
            ASSERT_NEAR(startError[b], c.Start[b] - 1, 0.02);

        TAutoTune& tune = rig.linked.Tune();
        tune.ShowTuning(TTuneMode::HighSpeed, true);
        tune.Show(rig.acquisitions.Measures());
        ASSERT_TRUE(rig.StepUntil([&] { return tune.StartEnabled(); }, 20000));
        tune.Start();
        const qint64 started = rig.time.NowMs();
        const int replies = rig.linked.Replies();
        rig.StepUntil([&] { return !tune.Running(); }, kGiveUpMs);
        const double seconds = static_cast<double>(rig.time.NowMs() - started) / 1000;
        EXPECT_TRUE(tune.Succeeded()) << tune.Instructions().toStdString();
        EXPECT_EQ(view.Messages, QStringList{"Autotuning successful"});
        rig.time.Run(2000); // the last writes reach the ECU
        const std::array<double, 2> endError = {engine.GasBalance(1).Error(), engine.GasBalance(2).Error()};
        for (int b = 0; b < c.Banks; ++b)
            EXPECT_NEAR(endError[static_cast<std::size_t>(b)], 0.0, 0.04) << "bank " << b + 1;
        const double second = c.Banks > 1 ? 1.0 : 0.0; // a second bank's figures, or 0
        std::cout << QString::asprintf("%-24s %+6.1f %% %+6.1f %%   "
                                       "%+5.1f %% %+5.1f %%   %7.1f  %7d  %11lld\n",
                                       c.Name, 100 * startError[0], second * 100 * startError[1],
                                       100 * endError[0], second * 100 * endError[1], seconds,
                                       rig.linked.Replies() - replies,
                                       static_cast<long long>(tune.Corrections().size()))
                         .toStdString();
        tune.Close();
        rig.link.Shutdown();
    }
}
