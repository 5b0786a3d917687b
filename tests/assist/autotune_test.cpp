// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-tune step machine fed with scripted status replies and ticks: the transitions of
// each step, the evaluation and its factors, and what a stopped run leaves in the ECU.

#include "assistfixture.h"
#include "support/configsetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// Maps compare to what the ECU image keeps: 1/128 of a ratio.
bool SameMap(const TMap12x9& a, const TMap12x9& b) {
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t c = 0; c < 9; ++c)
            if (std::abs(a[r][c] - b[r][c]) > 0.5 / 128)
                return false;
    return true;
}

class AutoTune : public ::testing::Test {
public:
    void SetUp() override {
        model.SetRequestSink(&sink);
        model.ResetToDefaults(fuelLPG, false);
        now.EngineState = esEngineOn;
        now.OnPetrol = true;
        now.RPM = 3000;
        now.PetrolTime[0] = reference;
        now.ReducerTemp = 80;
        now.GasPressure = 1150;
        now.Lambda1 = 0.45;
        // The engine answers the fuel switch on the next reply.
        host.OnCommand = [this](const QByteArray& p) {
            if (p == FuelSwitch(2) || p == FuelSwitch(1))
                switchAsked = true;
        };
    }

    // The petrol time the scripted engine's ECU shows on gas: longer as the gas map at
    // the operating point falls short of what the engine needs there.
    double PetrolOnGas(int bank) const {
        const double map = TAutoTune::MapValueAt(model.Config(), bank, now.RPM, reference);
        return reference * (bank == 2 ? need2 : need) / map;
    }

    // One status reply; the probe switches from reply to reply unless `lambdaStuck`.
    void Reply() {
        if (switchAsked) {
            now.OnPetrol = !now.OnPetrol;
            switchAsked = false;
        }
        if (scripted) {
            now.PetrolTime[0] = now.OnPetrol ? reference : PetrolOnGas(1);
            now.PetrolTime[4] = now.OnPetrol ? reference : PetrolOnGas(2);
        }
        flip = !flip;
        // A switching probe swings wide enough to be judged within the shortest block.
        now.Lambda1 = lambdaStuck >= 0 ? lambdaStuck : (flip ? 0.0 : 1.0);
        now.Lambda2 = flip ? 1.0 : 0.0;
        if (script)
            script(now);
        ++replies;
        tune.Sample(now);
    }
    // Two replies a tick, as the live status comes every 150 ms.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            Reply();
            Reply();
            tune.Tick();
        }
    }
    bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i)
            Tick();
        return done();
    }
    void ShowAndStart(TTuneMode mode = TTuneMode::HighSpeed, bool keepMap = false) {
        tune.ShowTuning(mode, keepMap);
        tune.Show(now);
        Tick();
        tune.Start();
    }
    bool RunToStep(int step) {
        return TickUntil([&] { return tune.Step() == step; });
    }
    int Count(const QByteArray& command) const { return static_cast<int>(host.Commands.count(command)); }

    TDataMap model;
    TRecordingSink sink;
    TRecordingHost host;
    TAutoTune tune{model, host};
    TDerivedMeasures now;
    double reference = 3.0;
    double need = 1.2;  // the ratio the engine needs at its operating point
    double need2 = 1.2;
    double lambdaStuck = -1;
    bool switchAsked = false;
    bool scripted = true;
    bool flip = false;
    // Changes each reply before it is sampled (a test's own engine).
    std::function<void(TDerivedMeasures&)> script;
    int replies = 0;
};

} // namespace

TEST_F(AutoTune, HighSpeedTargetFollowsTheCylinderCount) {
    const int cases[][2] = {{3, 3000}, {4, 3000}, {5, 3000}, {6, 2700}, {8, 2500}, {2, 2500}};
    for (const auto& c : cases) {
        SetUpConfig(model)->Cylinders = c[0];
        tune.ShowTuning(TTuneMode::HighSpeed, true);
        EXPECT_EQ(tune.TargetRpm(), c[1]) << c[0];
        EXPECT_EQ(tune.SliderMax(), 6000);
    }
    tune.SetTargetRpm(750);
    tune.ShowTuning(TTuneMode::Idle, true);
    EXPECT_EQ(tune.TargetRpm(), 750);
    EXPECT_EQ(tune.SliderMax(), 1000);
    EXPECT_EQ(tune.SliderSteps(), 4);
}

TEST_F(AutoTune, BlockAveragesArePublishedAtTheNthReply) {
    tune.Show(now);
    now.RPM = 2000;
    for (int i = 1; i <= 19; ++i) {
        tune.Sample(now);
        EXPECT_NEAR(tune.AverageRpm(), i < 19 ? 3000 : 2000, 1e-9) << i; // from Show until the block is full
    }
}

TEST_F(AutoTune, LambdaVerdictByProbeType) {
    struct TCase {
        int Type;
        double Low, High;
        int Verdict;
    };
    const TCase cases[] = {
        {0, 0.1, 0.8, 3}, {1, 0.1, 0.8, 0}, {1, 0.7, 0.8, 1}, {1, 0.1, 0.3, 2}, {2, 0.5, 4.5, 0},
        {2, 3.0, 4.5, 1}, {2, 0.2, 1.0, 2}, {3, 3.0, 4.5, 2}, {3, 0.2, 1.0, 1}, {4, 0.9, 1.5, 0},
        {4, 1.3, 1.5, 1}, {4, 0.9, 1.1, 2}, {5, 0.0, 0.0, 3},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TAutoTune::LambdaVerdict(c.Type, c.Low, c.High), c.Verdict) << c.Type << " " << c.Low << " " << c.High;
}

struct TStepCase {
    const char* Name;
    int Reach;                              // run the scripted engine to this step
    std::function<void(AutoTune&)> Arrange; // then change the world
    int Ticks;
    int Expected;
    bool Holds = false; // stays in Expected for Ticks ticks; otherwise reaches it within them
};

class StepTransition : public AutoTune, public ::testing::WithParamInterface<TStepCase> {
    void TestBody() override {}
};

TEST_P(StepTransition, MovesOnItsCondition) {
    const TStepCase& c = GetParam();
    ShowAndStart();
    ASSERT_TRUE(RunToStep(c.Reach));
    c.Arrange(*this);
    if (c.Holds) {
        Tick(c.Ticks);
        EXPECT_EQ(tune.Step(), c.Expected);
    } else {
        EXPECT_TRUE(TickUntil([&] { return tune.Step() == c.Expected; }, c.Ticks)) << tune.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AutoTune, StepTransition,
    ::testing::Values(
        TStepCase{"ColdEngineWaitsToWarmUp", 1, [](AutoTune& f) { f.now.ReducerTemp = 60; }, 3, 1, true},
        TStepCase{"WarmEngineGoesToPetrol", 1, [](AutoTune&) {}, 1, 2},
        TStepCase{"OnPetrolPassOneSettlesAtOnce", 2, [](AutoTune&) {}, 2, 4},
        TStepCase{"SpeedAwayFromTheTargetHoldsTheAcquisition", 4, [](AutoTune& f) { f.now.RPM = 3400; }, 60, 4, true},
        TStepCase{"ARichProbeHoldsTheAcquisition", 4, [](AutoTune& f) { f.lambdaStuck = 0.8; }, 60, 4, true},
        TStepCase{"SteadySpeedTimeAndProbeGoToGas", 4, [](AutoTune&) {}, 60, 5},
        TStepCase{"OnGasTheAcquisitionStarts", 5, [](AutoTune&) {}, 3, 7},
        TStepCase{"TheGasBlockFullGoesToTheEvaluation", 7, [](AutoTune&) {}, 3, 8},
        TStepCase{"TheEvaluationCorrectsAndAcquiresAgain", 8, [](AutoTune&) {}, 1, 6},
        TStepCase{"FallbackToPetrolWithPressureRetriesTheChangeOver", 7,
                  [](AutoTune& f) { f.now.OnPetrol = true; }, 1, 5},
        TStepCase{"TheEngineStallsWhileSettling", 3, [](AutoTune& f) { f.now.EngineState = esStall; }, 1, 0},
        TStepCase{"TheEngineStallsWhileAcquiring", 4, [](AutoTune& f) { f.now.EngineState = esStall; }, 1, 0},
        TStepCase{"TheEngineStopsOnGas", 7, [](AutoTune& f) { f.now.EngineState = esEngineOff; }, 1, 0}),
    [](const ::testing::TestParamInfo<TStepCase>& p) { return std::string(p.param.Name); });

TEST_F(AutoTune, FuelRequestsFollowTheKitsState) {
    now.OnPetrol = false;
    ShowAndStart();
    EXPECT_GE(Count(FuelSwitch(2)), 1); // on gas: the long press brings petrol
    host.Commands.clear();
    now.OnPetrol = true;
    now.ChangeoverPending = true;
    tune.Sample(now);
    tune.Cancel();
    tune.Start();
    EXPECT_EQ(Count(FuelSwitch(1)), 1); // a pending change-over is called off
    EXPECT_EQ(Count(FuelSwitch(2)), 0);
}

TEST_F(AutoTune, ScriptedEngineConvergesInTwoPassesAndSucceeds) {
    ShowAndStart();
    ASSERT_TRUE(TickUntil([&] { return !tune.Running(); }));
    ASSERT_TRUE(tune.Succeeded()) << tune.Instructions().toStdString();
    EXPECT_EQ(tune.Instructions(), "Finished - click EXIT");
    EXPECT_TRUE(tune.CancelIsExit());
    EXPECT_EQ(host.Messages, QStringList{"Autotuning successful"});
    // The map agrees with the engine at the operating point.
    EXPECT_NEAR(TAutoTune::MapValueAt(model.Config(), 1, 3000, reference) / need, 1.0, 0.04);
    // Pass 1 scaled the flat map; pass 2 gave it back its shape.
    ASSERT_GE(tune.Corrections().size(), 2);
    EXPECT_EQ(tune.Corrections().front().Pass, 1);
    EXPECT_EQ(tune.Corrections().back().Pass, 2);
    EXPECT_GT(model.Config().Rapporti_Slave_banco1[0][8],
              model.Config().Rapporti_Slave_banco1[0][0]); // the factory rise with RPM
    // The corrections shown add up.
    double total = 1;
    for (const TTuneCorrection& c : tune.Corrections())
        total *= c.Factor[0];
    EXPECT_NEAR(tune.ValueCorrection(1), (total - 1) * 100, 1e-9);
    // Exit closes the window; acquisition stays off after it.
    SetUpConfig(model)->Acquire = true;
    tune.Cancel();
    EXPECT_EQ(host.Closed, 1);
    tune.Close();
    EXPECT_FALSE(model.Config().Acquire);
}

TEST_F(AutoTune, PassOneAcquiresGasOverGrowingBlocks) {
    ShowAndStart();
    QList<int> blocks;
    need = 3.0; // far off: pass 1 needs all its corrections
    TickUntil([&] {
        if (tune.Step() == 7 && tune.Pass() == 1 && (blocks.isEmpty() || blocks.size() <= tune.Iteration()))
            blocks.append(tune.BlockSize());
        return tune.Pass() == 2;
    });
    EXPECT_EQ(blocks, (QList<int>{4, 8, 12, 16, 20}));
}

TEST_F(AutoTune, EvaluationScalesByTheRatioOfPetrolTimes) {
    // Reference 3.00 ms, 3.15 ms on gas: not converged (0.15 > 0.12), factor 1.05, and a
    // displayed correction of 0 % becomes 5 %.
    ShowAndStart();
    ASSERT_TRUE(RunToStep(6));
    const double before = model.Config().Rapporti_Slave_banco1[4][5];
    scripted = false;
    now.PetrolTime[0] = 3.15;
    ASSERT_TRUE(RunToStep(8));
    Tick();
    ASSERT_EQ(tune.Corrections().size(), 1);
    EXPECT_NEAR(tune.Corrections()[0].Factor[0], 1.05, 1e-9);
    EXPECT_NEAR(tune.ValueCorrection(1), 5.0, 1e-9);
    EXPECT_NEAR(model.Config().Rapporti_Slave_banco1[4][5], before * 1.05, 1e-9);
    EXPECT_EQ(sink.Writes().mid(sink.Writes().size() - 3),
              (QList<QPair<int, int>>{{2, 0}, {8, 1}, {8, 2}})); // the offset and both banks
}

TEST_F(AutoTune, IdleTuningCorrectsOnlyTheTwoLowestSpeedColumns) {
    now.RPM = 800;
    tune.SetTargetRpm(800);
    ShowAndStart(TTuneMode::Idle, true);
    const TMap12x9 before = model.Config().Rapporti_Slave_banco1;
    need = 1.3;
    ASSERT_TRUE(TickUntil([&] { return !tune.Corrections().isEmpty(); }));
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t c = 0; c < 9; ++c) {
            if (c < 2)
                EXPECT_NE(model.Config().Rapporti_Slave_banco1[r][c], before[r][c]) << r << "," << c;
            else
                EXPECT_EQ(model.Config().Rapporti_Slave_banco1[r][c], before[r][c]) << r << "," << c;
        }
}

TEST_F(AutoTune, CancelPutsBackTheMapFromBeforeStartAndUndoRestoresItInOneStep) {
    const TMap12x9 original = model.Config().Rapporti_Slave_banco1;
    SetUpConfig(model)->Rapporti_Slave_banco1[3][3] = 1.5; // the installer's own map, not the factory's
    const TMap12x9 mine = model.Config().Rapporti_Slave_banco1;
    ShowAndStart(TTuneMode::HighSpeed, false);
    EXPECT_TRUE(SameMap(model.Config().Rapporti_Slave_banco1, original)); // reset to the factory map
    ASSERT_TRUE(TickUntil([&] { return tune.Corrections().size() >= 2; }));
    ASSERT_FALSE(SameMap(model.Config().Rapporti_Slave_banco1, mine));
    sink.Sent.clear();
    tune.Cancel();
    EXPECT_EQ(tune.Step(), 0);
    EXPECT_TRUE(SameMap(model.Config().Rapporti_Slave_banco1, mine));
    EXPECT_TRUE(sink.Writes().contains(QPair<int, int>(8, 1)));
    EXPECT_TRUE(sink.Writes().contains(QPair<int, int>(8, 2)));
    EXPECT_EQ(Count(Payload::SolenoidTest(false)), 1);

    // A finished run: one Undo gives back the map from before Start.
    tune.Show(now);
    Tick();
    tune.Start();
    ASSERT_TRUE(TickUntil([&] { return !tune.Running(); }));
    ASSERT_TRUE(tune.Succeeded());
    ASSERT_FALSE(SameMap(model.Config().Rapporti_Slave_banco1, mine));
    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(SameMap(model.Config().Rapporti_Slave_banco1, mine));
}

TEST_F(AutoTune, ClosingTheWindowOrLosingTheLinkMidRunPutsTheMapBack) {
    for (const bool close : {true, false}) {
        const TMap12x9 before = model.Config().Rapporti_Slave_banco1;
        ShowAndStart(TTuneMode::HighSpeed, true);
        ASSERT_TRUE(TickUntil([&] { return !tune.Corrections().isEmpty(); }));
        ASSERT_FALSE(SameMap(model.Config().Rapporti_Slave_banco1, before));
        if (close)
            tune.Close();
        else
            tune.Abort();
        EXPECT_TRUE(SameMap(model.Config().Rapporti_Slave_banco1, before)) << close;
        EXPECT_EQ(tune.Step(), 0);
    }
}

TEST_F(AutoTune, ABankWithoutAFactorIsLeftAsItIs) {
    // Two banks; probe 1 stays rich through the gas acquisition, so its check clears both
    // average petrol times: bank 1 takes the rich factor, bank 2 has no ratio left and must
    // not be multiplied by 0.
    SetUpConfig(model)->Banks = 2;
    ShowAndStart(TTuneMode::HighSpeed, true);
    ASSERT_TRUE(RunToStep(7));
    const TMap12x9 bank2 = model.Config().Rapporti_Slave_banco2;
    const double bank1 = model.Config().Rapporti_Slave_banco1[0][0];
    lambdaStuck = 0.8;
    ASSERT_TRUE(TickUntil([&] { return !tune.Corrections().isEmpty(); }));
    const TTuneCorrection& c = tune.Corrections().front();
    EXPECT_EQ(c.Lambda[0], 1);
    EXPECT_DOUBLE_EQ(c.Factor[0], 0.9);
    EXPECT_EQ(c.Factor[1], 0.0);
    EXPECT_DOUBLE_EQ(model.Config().Rapporti_Slave_banco1[0][0], bank1 * 0.9);
    EXPECT_EQ(model.Config().Rapporti_Slave_banco2, bank2);
    EXPECT_EQ(tune.ValueCorrection(2), 0.0);
}

TEST_F(AutoTune, CellsPastTheEncodersRangeAreHeldAndReported) {
    SetUpConfig(model, [](TConfiguration& c) {
        for (auto& row : c.Rapporti_Slave_banco1)
            row.fill(1.0);
        c.Rapporti_Slave_banco1[11][1] = 1.9;
    });
    now.RPM = 800;
    tune.SetTargetRpm(800);
    ShowAndStart(TTuneMode::Idle, true);
    ASSERT_TRUE(RunToStep(6));
    scripted = false;
    now.PetrolTime[0] = reference * 1.1; // factor 1.1: 1.9 would become 2.09
    ASSERT_TRUE(TickUntil([&] { return !tune.Corrections().isEmpty(); }));
    EXPECT_DOUBLE_EQ(model.Config().Rapporti_Slave_banco1[11][1], TAutoTune::kSlaveRatioMax);
    ASSERT_EQ(tune.HeldCells().size(), 1);
    EXPECT_EQ(tune.HeldCells()[0].Row, 12);
    EXPECT_EQ(tune.HeldCells()[0].Col, 2);
    EXPECT_NEAR(tune.HeldCells()[0].Wanted, 2.09, 1e-9);
    // What the model holds is what the ECU image can hold.
    model.EncodeImage();
    TConfiguration back = model.Config();
    back.DecodeMaps(model.RawData().Record);
    EXPECT_DOUBLE_EQ(back.Rapporti_Slave_banco1[11][1], TAutoTune::kSlaveRatioMax);
}

TEST_F(AutoTune, CompensatedTuningReadsTheFuelTrim) {
    model.SetStrategyFlag(strategyCompensated);
    model.ResetToDefaults(fuelLPG, false);
    scripted = false;
    now.FuelTrim1 = 10;
    ShowAndStart(TTuneMode::HighSpeed, true);
    EXPECT_TRUE(model.Config().FuelTrim);
    EXPECT_TRUE(model.Config().LambdaEmulation);
    const double before = model.Config().TempiGas_Comp_banco1[5][5];
    ASSERT_TRUE(TickUntil([&] { return !tune.Corrections().isEmpty(); }));
    EXPECT_NEAR(tune.Corrections()[0].Factor[0], 1.10, 1e-9);
    EXPECT_NEAR(model.Config().TempiGas_Comp_banco1[5][5], before * 1.10, 1e-9);
    EXPECT_TRUE(sink.Writes().contains(QPair<int, int>(4, 1)));
    // A trim at or below 4 % (a negative one too) counts as agreement.
    for (const double trim : {3.5, -6.0}) {
        now.FuelTrim1 = trim;
        const auto corrections = tune.Corrections().size();
        ASSERT_TRUE(TickUntil([&] { return tune.Pass() == 2 || !tune.Running(); }));
        EXPECT_EQ(tune.Corrections().size(), corrections) << trim;
        break; // the pass ended on agreement
    }
}

TEST_F(AutoTune, TooLowPressureOnFallbackCancelsWithAWarning) {
    ShowAndStart();
    ASSERT_TRUE(RunToStep(7));
    now.GasPressure = 200;
    Tick(); // the block average pressure is set when the gas acquisition starts
    tune.Cancel();
    tune.Start();
    ASSERT_TRUE(RunToStep(6));
    now.GasPressure = 250;
    Tick();
    ASSERT_EQ(tune.Step(), 7);
    now.OnPetrol = true;
    Tick();
    EXPECT_EQ(tune.Step(), 0);
    EXPECT_EQ(host.Warnings, QStringList{"Pressure is too low. Please check gas lock-off solenoid."});
}

TEST_F(AutoTune, PressureAndReducerRules) {
    EXPECT_EQ(TAutoTune::RoundPressure(1174.4), 1150);
    EXPECT_EQ(TAutoTune::RoundPressure(1174.6), 1200); // 1175: a remainder of 25 goes up
    EXPECT_EQ(TAutoTune::RoundPressure(1175.0), 1200);
    EXPECT_EQ(TAutoTune::RoundPressure(1224.4), 1200);
    struct TCase {
        int Fuel, Cylinders;
        bool Super;
        int Mbar;
        std::optional<int> Reducer;
    };
    const TCase cases[] = {
        {fuelCNG, 4, false, 1200, 0}, {fuelLPG, 4, false, 1000, 2}, {fuelLPG, 4, false, 950, 1},
        {fuelLPG, 4, true, 950, 3},   {fuelLPG, 6, false, 900, 2},  {fuelLPG, 6, true, 900, 3},
        {fuelLPG, 8, false, 1350, 2}, {fuelLPG, 8, false, 1400, 3}, {fuelLPG, 2, false, 1200, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TAutoTune::ReducerFor(c.Fuel, c.Cylinders, c.Super, c.Mbar), c.Reducer) << c.Cylinders << " " << c.Mbar;
}

TEST_F(AutoTune, MapValueAtTheOperatingPointIsBilinear) {
    TConfiguration c = model.Config();
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t k = 0; k < 9; ++k)
            c.Rapporti_Slave_banco1[r][k] = static_cast<double>(r) + 10.0 * static_cast<double>(k);
    // 2750 rpm: between 2500 (col 5) and 3000 (col 6), b = 0.5; 4.5 ms: between 4 (row 4)
    // and 5 (row 5), d = 0.5.
    EXPECT_DOUBLE_EQ(TAutoTune::MapValueAt(c, 1, 2750, 4.5), 0.5 * (3 + 4) + 0.5 * (40 + 50));
    // Below the first points: the first cell; beyond the last: the last.
    EXPECT_DOUBLE_EQ(TAutoTune::MapValueAt(c, 1, 100, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(TAutoTune::MapValueAt(c, 1, 9000, 30), 11 + 80);
}

namespace {

// The Compensated kit as the run sees it: its trim makes up what the gas map lacks where
// the engine runs (held to +-25 %), swinging `swing` points either side as it follows a
// switching probe.
class CompensatedTune : public AutoTune {
public:
    void SetUp() override {
        AutoTune::SetUp();
        model.SetStrategyFlag(strategyCompensated);
        model.ResetToDefaults(fuelLPG, false);
        scripted = false;
        now.MAP = 480;
        needMs = TAutoTune::GasMapAt(model.Config(), true, 1, 3000, 480);
        Kit();
    }
    void Kit() {
        script = [this](TDerivedMeasures& m) {
            const double map = TAutoTune::GasMapAt(model.Config(), true, 1, m.RPM, m.MAP);
            const double trim = m.OnPetrol ? 0 : std::clamp((needMs / map - 1) * 100, -25.0, 25.0);
            m.FuelTrim1 = trim + (replies % 4 == 1 ? swing : replies % 4 == 3 ? -swing : 0);
        };
    }
    double needMs = 0;
    double swing = 0;
};

} // namespace

TEST_F(CompensatedTune, ConvergesOnTheTrimWhicheverWayTheMapIsOff) {
    struct TCase {
        const char* Name;
        double Need;  // what the engine needs over what the map gives at Start
        double Swing; // trim points either side of where it settles
    };
    const TCase cases[] = {
        {"MapRight", 1.0, 0}, {"MapTooRich", 0.7, 0},        {"MapTooLean", 1.3, 0},
        {"TooRichSwinging", 0.7, 3}, {"TooLeanSwinging", 1.3, 3}, {"RightSwingingWide", 1.0, 3.5},
    };
    const TMap12x9 factory = model.Config().TempiGas_Comp_banco1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUpConfig(model)->TempiGas_Comp_banco1 = factory;
        needMs = TAutoTune::GasMapAt(model.Config(), true, 1, 3000, 480) * c.Need;
        swing = c.Swing;
        host.Messages.clear();
        ShowAndStart(TTuneMode::HighSpeed, true);
        ASSERT_TRUE(TickUntil([&] { return !tune.Running(); })) << tune.Instructions().toStdString();
        ASSERT_TRUE(tune.Succeeded()) << tune.Instructions().toStdString();
        EXPECT_EQ(host.Messages, QStringList{"Autotuning successful"});
        EXPECT_EQ(tune.Pass(), 2);
        // The map gives the engine what it needs, to the tuning's 4 %.
        EXPECT_NEAR(TAutoTune::GasMapAt(model.Config(), true, 1, 3000, 480) / needMs, 1.0, 0.042);
        tune.Cancel(); // Exit
        tune.Close();
    }
}

TEST_F(CompensatedTune, TheTrimMustBeSteadyAndSmallEitherSideOfZero) {
    // Pass 1 ends on a map that is right; from the gas acquisition of pass 2 on, the trim
    // follows the case's course whatever the map does.
    struct TCase {
        const char* Name;
        std::function<double(int)> Trim; // by reply since the acquisition began
        bool Evaluated;                  // the trim counted as steady at least once
        bool Succeeded;                  // and as agreeing after the pass's correction
    };
    const TCase cases[] = {
        {"SettledAtZero", [](int n) { return n % 2 ? 1.5 : -1.5; }, true, true},
        {"SettledSmallNegative", [](int n) { return -3.5 + (n % 2 ? 0.5 : -0.5); }, true, true},
        {"SettledSmallPositive", [](int n) { return 3.5 + (n % 2 ? 0.5 : -0.5); }, true, true},
        {"SettledLargeNegative", [](int n) { return -6 + (n % 2 ? 0.5 : -0.5); }, true, false},
        {"SettledLargePositive", [](int n) { return 6 + (n % 2 ? 0.5 : -0.5); }, true, false},
        {"StillMoving", [](int n) { return -20 + 0.5 * n; }, false, false},
        {"SwingingWide", [](int n) { return n % 2 ? 6.0 : -6.0; }, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit();
        ShowAndStart(TTuneMode::HighSpeed, true);
        ASSERT_TRUE(TickUntil([&] { return tune.Pass() == 2 && tune.Step() == 7; }));
        const int from = replies;
        const qsizetype corrections = tune.Corrections().size();
        script = [this, from, trim = c.Trim](TDerivedMeasures& m) { m.FuelTrim1 = trim(replies - from); };
        TickUntil([&] { return !tune.Running(); }, 200);
        EXPECT_EQ(tune.Corrections().size() > corrections, c.Evaluated);
        EXPECT_EQ(tune.Succeeded(), c.Succeeded) << tune.Instructions().toStdString();
        if (!c.Evaluated) {
            EXPECT_EQ(tune.Step(), 7); // still waiting for the trim to settle
        }
        tune.Cancel();
        tune.Close();
    }
}

TEST_F(AutoTune, EveryRunThatEndsEarlySaysWhyAndPutsTheMapBack) {
    struct TCase {
        const char* Name;
        int Reach;
        std::function<void(AutoTune&)> Arrange;
        TTuneStop Reason;
        QString Outcome;
        bool Warned;
    };
    const QString stopped = "The engine stopped: the gas map was put back as it was.";
    const QString pressure = "Pressure is too low. Please check gas lock-off solenoid.";
    const TCase cases[] = {
        {"Cancelled", 7, [](AutoTune& f) { f.tune.Cancel(); }, TTuneStop::Cancelled, "", false},
        {"LinkLost", 7, [](AutoTune& f) { f.tune.Abort(); }, TTuneStop::LinkLost, "", false},
        {"EngineStalledOnPetrol", 4, [](AutoTune& f) { f.now.EngineState = esStall; },
         TTuneStop::EngineStopped, stopped, false},
        // The kit drops to petrol with the engine, just as the gas acquisition begins: no
        // pressure is measured, and it is the engine that stopped.
        {"EngineStoppedAsTheGasAcquisitionBegins", 6,
         [](AutoTune& f) {
             f.now.EngineState = esEngineOff;
             f.now.RPM = 0;
             f.now.OnPetrol = true;
             f.now.GasPressure = 0;
         },
         TTuneStop::EngineStopped, stopped, false},
        {"BackToPetrolWithoutPressure", 5,
         [](AutoTune& f) {
             f.now.GasPressure = 200;
             f.script = [&f](TDerivedMeasures& m) {
                 if (f.tune.Step() == 7)
                     m.OnPetrol = true;
             };
         },
         TTuneStop::LowPressure, pressure, true},
        {"MapCannotReachTheEngine", 1, [](AutoTune& f) { f.need = 3.0; }, TTuneStop::Unable,
         "Unable to finish - set the map manually", false},
    };
    struct TFresh : AutoTune {
        void TestBody() override {}
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFresh f; // each case on a fresh model and run
        f.SetUp();
        const TMap12x9 before = f.model.Config().Rapporti_Slave_banco1;
        f.ShowAndStart(TTuneMode::HighSpeed, true);
        ASSERT_TRUE(f.RunToStep(c.Reach));
        c.Arrange(f);
        ASSERT_TRUE(f.TickUntil([&] { return !f.tune.Running(); }, 3000));
        EXPECT_EQ(f.tune.Step(), 0);
        EXPECT_EQ(f.tune.StopReason(), c.Reason);
        EXPECT_EQ(f.tune.Outcome(), c.Outcome);
        EXPECT_EQ(f.host.Warnings, c.Warned ? QStringList{pressure} : QStringList{});
        EXPECT_TRUE(SameMap(f.model.Config().Rapporti_Slave_banco1, before));
        // What the window shows as the corrections: the map is as it was.
        EXPECT_EQ(f.tune.NetCorrection(1), 0.0);
        f.tune.Close();
    }
}

TEST_F(AutoTune, NoFuelIsAskedForBeforeAStatusReplyTellsWhichOneTheEngineRuns) {
    struct TCase {
        const char* Name;
        bool OnPetrol, Pending;
        QList<QByteArray> Asked;
    };
    const TCase cases[] = {
        {"OnPetrol", true, false, {}},
        {"OnGas", false, false, {FuelSwitch(2)}},
        {"ChangingOverToGas", true, true, {FuelSwitch(1)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Commands.clear();
        tune.ShowTuning(TTuneMode::HighSpeed, true);
        tune.Show(TDerivedMeasures{}); // nothing heard from the ECU yet
        tune.Tick();
        EXPECT_FALSE(tune.HasStatus());
        for (const QByteArray& p : host.Commands)
            EXPECT_NE(static_cast<quint8>(p[0]), cmdFuelSwitch);
        host.Commands.clear();
        now.OnPetrol = c.OnPetrol;
        now.ChangeoverPending = c.Pending;
        tune.Sample(now);
        tune.Sample(now);
        tune.Tick();
        QList<QByteArray> asked;
        for (const QByteArray& p : host.Commands)
            if (static_cast<quint8>(p[0]) == cmdFuelSwitch)
                asked << p;
        EXPECT_EQ(asked, c.Asked);
        tune.Close();
    }
}

TEST_F(AutoTune, CorrectionsShowTheNetChangeOfTheMapWhereTheEngineRuns) {
    const TConfiguration atStart = model.Config();
    ShowAndStart(TTuneMode::HighSpeed, true);
    ASSERT_TRUE(TickUntil([&] { return !tune.Running(); }));
    ASSERT_TRUE(tune.Succeeded());
    const double was = TAutoTune::GasMapAt(atStart, false, 1, tune.AverageRpm(), reference);
    const double is = TAutoTune::GasMapAt(model.Config(), false, 1, tune.AverageRpm(), reference);
    EXPECT_NEAR(tune.NetCorrection(1), (is / was - 1) * 100, 0.5);
    // The engine needed 1.2 where the map had `was`.
    EXPECT_NEAR(tune.NetCorrection(1), (need / was - 1) * 100, 4);
}

TEST_F(AutoTune, ARunThatChangesNothingLeavesTheConfigurationDate) {
    model.SetClock([] { return QDate(2024, 5, 17); });
    struct TCase {
        const char* Name;
        std::function<void(AutoTune&)> Run;
        QString Date;
    };
    const TCase cases[] = {
        {"ShownAndClosed", [](AutoTune& f) { f.Tick(3); }, "010120"},
        {"StartedAndCancelled",
         [](AutoTune& f) {
             f.Tick();
             f.tune.Start();
             f.Tick(3);
             f.tune.Cancel();
         },
         "010120"},
        {"CancelledAfterCorrections",
         [](AutoTune& f) {
             f.Tick();
             f.tune.Start();
             f.TickUntil([&] { return f.tune.Corrections().size() >= 2; });
             f.tune.Cancel();
         },
         "010120"},
        {"Finished",
         [](AutoTune& f) {
             f.Tick();
             f.tune.Start();
             f.TickUntil([&] { return !f.tune.Running(); });
         },
         "170524"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUpConfig(model)->ConfigDate = "010120";
        tune.ShowTuning(TTuneMode::HighSpeed, false);
        tune.Show(now);
        c.Run(*this);
        tune.Close();
        EXPECT_EQ(model.Config().ConfigDate, c.Date);
    }
}
