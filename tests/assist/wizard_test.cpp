// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up wizard's detections and derivations, with the cases an installer meets.

#include "assist/wizard.h"
#include "support/defaultconfigs.h"

#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::wizard;

namespace {

using test::Slave;

// Stats as after three rev-ups, with both banks alike and probe 1 swinging from 0.1 to 0.85; each
// test overwrites only the fields it is about.
TTimingStats Revved() {
    TTimingStats s;
    s.RevUps = 3;
    s.Floor = 0;
    s.MinPetrol[0] = s.MinPetrol[1] = 2.0;
    s.IdlePetrol[0] = s.IdlePetrol[1] = 2.6;
    s.MaxPetrol[0] = s.MaxPetrol[1] = 9.0;
    s.MinMap = 250;
    s.MaxMap = 950;
    s.LambdaLow[0] = 0.1;
    s.LambdaHigh[0] = 0.85;
    s.LambdaCutOff = 0.1;
    return s;
}

} // namespace

// Four petrol injectors are active and no gas injector is, so the count is 4 until the gas side
// reports six.
TEST(Wizard, CylindersAreTheLargestOfTheThreeCounts) {
    TDerivedMeasures m;
    m.PetrolInjectorActive = {true, true, true, true, false, false, false, false};
    m.GasInjectorActive = {};
    m.PetrolTime = {3, 4, 5, 3.5, 0, 0, 0, 0};
    EXPECT_EQ(DetectCylinders(m), 4);
    // A single long petrol time in slot 5 must not add that slot to the count.
    m.PetrolTime[5] = 45; // no petrol signal reads that long
    EXPECT_EQ(DetectCylinders(m), 4);
    m.GasInjectorActive = {true, true, true, true, true, true, false, false};
    EXPECT_EQ(DetectCylinders(m), 6);
    // Empty measures give 0 rather than some default count.
    EXPECT_EQ(DetectCylinders(TDerivedMeasures{}), 0);
}

TEST(Wizard, RpmReadingsAreTriedInOrderAndTheWizardGivesUpAfterTheLast) {
    struct TCase {
        TRpmReading Tried;
        int Cylinders;
        std::optional<TRpmReading> Next;
    };
    // Each reading is {Source, PulsesPerRev}. For four cylinders the order runs {1,1}, {0,1},
    // {0,2}, {2,4} and then nothing. For six it runs {0,1}, {0,3}, {2,6}, so the middle reading
    // carries half the cylinders and the last one all of them on source 2.
    const TCase cases[] = {
        {{1, 1}, 4, TRpmReading{0, 1}}, {{0, 1}, 4, TRpmReading{0, 2}}, {{0, 2}, 4, TRpmReading{2, 4}},
        {{2, 4}, 4, std::nullopt},      {{0, 1}, 6, TRpmReading{0, 3}}, {{0, 3}, 6, TRpmReading{2, 6}},
        // Three cylinders: half is 1, so the second and third readings are the same one.
        {{0, 1}, 3, TRpmReading{0, 1}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NextRpmReading(c.Tried, c.Cylinders), c.Next) << c.Tried.Source << "/" << c.Tried.PulsesPerRev;
    // Only 800 of the three speeds is taken as an idle; 500 and 1600 both fall outside.
    EXPECT_TRUE(PlausibleIdle(800));
    EXPECT_FALSE(PlausibleIdle(1600));
    EXPECT_FALSE(PlausibleIdle(500));
}

TEST(Wizard, FullGroupFilter) {
    // The filter is 55 only for full-group or semi-sequential injection with the second flag set
    // and the third clear; every other combination here gives 5.
    EXPECT_EQ(FullGroupFilterFor(isFullGroup, true, false), 55);
    EXPECT_EQ(FullGroupFilterFor(isSemiSequential, true, false), 55);
    EXPECT_EQ(FullGroupFilterFor(isSemiSequential, true, true), 5);
    EXPECT_EQ(FullGroupFilterFor(isSequential, true, false), 5);
    EXPECT_EQ(FullGroupFilterFor(isFullGroup, false, false), 5);
}

TEST(Wizard, RevUpsCountOnceEachAndNeedTheEngineBackBelow1500) {
    TTimingStats s;
    TDerivedMeasures m;
    m.RPM = 850;
    m.PetrolTime[0] = 2.8;
    s.Start(m);
    const auto feed = [&](int rpm, int replies) {
        m.RPM = rpm;
        for (int i = 0; i < replies; ++i)
            s.Update(m, true);
    };
    // The first climb to 3000 counts as one rev-up.
    feed(3000, 20);
    EXPECT_EQ(s.RevUps, 1);
    feed(2000, 5);
    // A dip to 2000 does not re-arm the count, so a second climb is not counted.
    feed(2600, 20); // never below 1500 in between
    EXPECT_EQ(s.RevUps, 1);
    // Dropping to 900 re-arms it, and the next two climbs make three.
    feed(900, 5);
    feed(3000, 20);
    feed(900, 5);
    feed(3100, 20);
    EXPECT_EQ(s.RevUps, 3);
    // Three rev-ups are the whole job, so Progress reads 100.
    EXPECT_EQ(s.Progress, 100);
    EXPECT_EQ(s.Floor, 0);
}

TEST(Wizard, LambdaProbeTypeAndItsThresholds) {
    struct TCase {
        double Low, High, CutOff;
        int Type;
        double EmuLow, EmuHigh, Lean, Rich;
    };
    // Lean and Rich sit at 20 % and 80 % of the swing. For 0.1 to 0.85 the span is 0.75, giving
    // 0.1 + 0.15 = 0.25 and 0.1 + 0.6 = 0.7. When the cut-off reading lies near the high end (4.5
    // of 0.3 to 4.6), type 3 is chosen and the emulation and threshold pairs are swapped.
    const TCase cases[] = {
        {0.1, 0.85, 0.1, 1, 0.1, 0.85, 0.25, 0.7},
        {0.3, 4.6, 4.5, 3, 4.6, 0.3, 3.74, 1.16},
        {0.3, 4.6, 0.5, 2, 0.3, 4.6, 1.16, 3.74},
        {0.75, 1.9, 0.5, 4, 0.75, 1.9, 0.98, 1.67},
    };
    for (const TCase& t : cases) {
        TConfiguration c = Slave();
        TTimingStats s = Revved();
        s.LambdaLow[0] = t.Low;
        s.LambdaHigh[0] = t.High;
        s.LambdaCutOff = t.CutOff;
        DeriveConfiguration(c, s, isSequential);
        EXPECT_EQ(c.LambdaType, t.Type) << t.Low << " " << t.High;
        EXPECT_NEAR(c.EmulationLow, t.EmuLow, 1e-9);
        EXPECT_NEAR(c.EmulationHigh, t.EmuHigh, 1e-9);
        EXPECT_NEAR(c.AdaptLeanThreshold, t.Lean, 1e-9);
        EXPECT_NEAR(c.AdaptRichThreshold, t.Rich, 1e-9);
    }
    TConfiguration c = Slave();
    TTimingStats s = Revved();
    DeriveConfiguration(c, s, isSequential);
    EXPECT_NEAR(c.RiferimentoSondaLambda[11], 0.4375, 1e-9);
    // A probe that does not swing: none, and the functions that need it go off.
    s.LambdaLow[0] = 0.4;
    s.LambdaHigh[0] = 0.5;
    c.LambdaEmulation = c.FuelTrim = c.AdaptiveGas = true;
    DeriveConfiguration(c, s, isSequential);
    EXPECT_EQ(c.LambdaType, 0);
    EXPECT_FALSE(c.LambdaEmulation || c.FuelTrim || c.AdaptiveGas);
}

TEST(Wizard, BanksFromTheProbesOrFromTheDifferencesOfTheBanks) {
    struct TCase {
        const char* Name;
        double Low2, High2;    // probe 2 envelopes
        double Min1, Min2;     // minimum petrol times
        int Banks;
    };
    // A second probe that swings gives two banks. With neither probe swinging, the minimum petrol
    // times decide: 2.1 against 2.3 differ by about 9.5 % and give two banks, while 2.1 against
    // 2.15 differ by about 2.4 % and give one.
    const TCase cases[] = {
        {"ProbeOneSwingsAlone", 0.4, 0.5, 2.1, 2.3, 1},
        {"BothProbesSwing", 0.1, 0.85, 2.0, 2.0, 2},
        {"NoProbeAndBanksDifferByMoreThanFourPercent", 0.4, 0.5, 2.1, 2.3, 2},
        {"NoProbeAndBanksAlike", 0.4, 0.5, 2.1, 2.15, 1},
    };
    for (const TCase& t : cases) {
        TConfiguration c = Slave();
        TTimingStats s = Revved();
        s.LambdaLow[1] = t.Low2;
        s.LambdaHigh[1] = t.High2;
        s.MinPetrol[0] = t.Min1;
        s.MinPetrol[1] = t.Min2;
        // The NoProbe cases also flatten probe 1, so that the timings alone decide.
        if (QByteArray(t.Name).startsWith("NoProbe"))
            s.LambdaLow[0] = 0.4, s.LambdaHigh[0] = 0.5;
        DeriveConfiguration(c, s, isSequential);
        EXPECT_EQ(c.Banks, t.Banks) << t.Name;
    }
}

TEST(Wizard, ThrottleMapSensorAndExtraInjection) {
    TConfiguration c = Slave();
    TTimingStats s = Revved();
    // A throttle rising from 0.6 to 3.9 gives type 1 with threshold 1.0. A MAP swing of 400 mbar
    // turns the MAP sensor off and raises the one warning.
    s.ThrottleLow = 0.6;
    s.ThrottleHigh = 3.9;
    s.MinMap = 300;
    s.MaxMap = 700; // a swing of 400 mbar
    c.MAPSensor = 1;
    const TDerivation d = DeriveConfiguration(c, s, isSequential);
    EXPECT_EQ(c.TPSType, 1);
    EXPECT_EQ(c.TPSThreshold, 1.0);
    EXPECT_FALSE(c.TPSCutOff); // Slave
    EXPECT_EQ(c.MAPSensor, 0);
    EXPECT_EQ(d.Warnings, QStringList{"MAP sensor doesn't seem to work properly.\nPlease check."});
    // Extra injection is 1.2 times the minimum petrol time of 2.0.
    EXPECT_NEAR(c.ExtraInjection, 1.2 * 2.0, 1e-9);
    // A throttle reading high at rest gives type 0, and with full-group injection the extra
    // injection drops to 0.
    s.ThrottleLow = 4.4; // a reversed sensor: high at rest
    s.ThrottleHigh = 0.5;
    DeriveConfiguration(c, s, isFullGroup);
    EXPECT_EQ(c.TPSType, 0);
    EXPECT_EQ(c.ExtraInjection, 0);
    // A throttle rising from 2.2 to 4.5 gives type 2 with threshold 4.0.
    s.ThrottleLow = 2.2;
    s.ThrottleHigh = 4.5;
    DeriveConfiguration(c, s, isSequential);
    EXPECT_EQ(c.TPSType, 2);
    EXPECT_EQ(c.TPSThreshold, 4.0);
}

TEST(Wizard, SkippedTimingsFallBackByStrategyAndCylinders) {
    TConfiguration c = Slave();
    c.Cylinders = 6;
    // Empty stats make the derivation fall back: six Slave cylinders give two banks, no probe and
    // no throttle sensor.
    TTimingStats s;
    DeriveConfiguration(c, s, isSequential);
    EXPECT_EQ(c.Banks, 2);
    EXPECT_EQ(c.LambdaType, 0);
    EXPECT_EQ(c.TPSType, 0);
    // Compensated with four cylinders gives one bank, probe type 1 and throttle cut-off on, and
    // every gas pressure correction is zeroed.
    c.StrategyFlag = strategyCompensated;
    c.Cylinders = 4;
    DeriveConfiguration(c, s, isSequential);
    EXPECT_EQ(c.Banks, 1);
    EXPECT_EQ(c.LambdaType, 1);
    EXPECT_TRUE(c.TPSCutOff);
    for (const double corr : c.CorrPressioneGas)
        EXPECT_EQ(corr, 0);
}

TEST(Wizard, PetrolAxisFromIdleAndMaximumTimes) {
    TTimingStats s;
    s.Floor = 0;
    s.Ceiling = 18;
    s.IdlePetrol[0] = 2.6;
    s.IdlePetrol[1] = 2.8;
    s.MaxPetrol[0] = 14.3;
    s.MaxPetrol[1] = 14.9;
    // The axis starts at 1.5, below both idle times, and ends at the ceiling of 18.
    const std::array<double, 12> expected = {1.5, 2.0, 2.5, 3.5, 4.5, 6, 8, 10, 12, 14, 16, 18};
    const std::array<double, 12> axis = PetrolAxis(s);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_NEAR(axis[i], expected[i], 1e-9) << i;
}

TEST(Wizard, NozzleCheckAndReport) {
    TConfiguration c = Slave();
    c.ExtraInjection = 2.4;
    // Extra injection of 2.4 gives result 1 and lifts SlaveDelay6000 to at least 2.45.
    EXPECT_EQ(NozzleCheck(c), 1);
    EXPECT_GE(c.SlaveDelay6000, 2.45 - 1e-9);
    // Gas times that cannot fit in the cycle at high speed: nozzles too small.
    for (auto& row : c.Rapporti_Slave_banco1)
        row.fill(1.9);
    // A ratio of 1.9 in every cell of bank 1 gives result 2, and the report built with that result
    // ends with the warning line.
    EXPECT_EQ(NozzleCheck(c), 2);
    const QStringList report = Report(c, {"Wasted spark coil", "Direct coil", "Crank/cam shaft"},
                                      {"None", "0 - 1 Volt", "0 - 5 Volt", "5 - 0 Volt", "0.8 - 1.6 Volt"}, 2);
    EXPECT_EQ(report.first(), "Report:");
    EXPECT_EQ(report[1], "Cylinders ..................................... 4");
    EXPECT_EQ(report[3], "Source of RPM signal .......................... Direct coil");
    EXPECT_TRUE(report.contains("Extra-injection filter .................... 2.4 ms"));
    EXPECT_EQ(report.last(), "NOZZLES TOO SMALL !");
}
