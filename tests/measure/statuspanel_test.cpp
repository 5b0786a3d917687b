// SPDX-License-Identifier: GPL-3.0-or-later
// What the live status panel shows for given measures: formats, colours, lamps, the
// fuel change-over and the lambda chart's ten-second window.

#include "measure/statuspanel.h"

#include <gtest/gtest.h>

using namespace ambrel;

namespace {

// Only the speed, the first petrol time and the engine state are set; every other measure keeps
// its default.
TDerivedMeasures Measures(int rpm, double petrol1, int engineState = esEngineOn) {
    TDerivedMeasures m;
    m.RPM = rpm;
    m.PetrolTime[0] = petrol1;
    m.EngineState = static_cast<quint8>(engineState);
    return m;
}

// One row of the parameterised table. What labels a failure, and Text and Tint are what the
// right-hand petrol field must show.
struct TTimeCase {
    const char* What;
    int Rpm;
    double Petrol;
    int EngineState;
    const char* Text;
    TPanelTint Tint;
};

class PetrolTime : public ::testing::TestWithParam<TTimeCase> {};

// Default settings mean one bank, so only the right-hand petrol field is written.
TEST_P(PetrolTime, IsWordedAndColouredAgainstTwoRevolutions) {
    const TTimeCase& c = GetParam();
    const TStatusPanelView v = StatusPanelView(Measures(c.Rpm, c.Petrol, c.EngineState), {});
    ASSERT_TRUE(v.Texts[ptPetrolTimeR].has_value());
    EXPECT_EQ(v.Texts[ptPetrolTimeR]->Text, c.Text) << c.What;
    EXPECT_EQ(v.Texts[ptPetrolTimeR]->Tint, c.Tint);
    EXPECT_FALSE(v.Texts[ptPetrolTimeL].has_value()) << "one bank: the left field is left alone";
}

// Two revolutions last 120000 / rpm ms. At 6000 rpm that is 20 ms, and 20.00 already alarms while
// 19.99 does not. At 2000 rpm it is 60 ms, below the endless 65.535 ms; at 850 rpm it is about 141
// ms, above it. At standstill the limit is 1200 ms. In these rows the words cut-off and open
// appear only with esEngineOn; other states print the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetrolTime,
    ::testing::Values(TTimeCase{"standstill, within 1200 ms", 0, 1100, esEngineOff, "1100.00", TPanelTint::PetrolTime},
                      TTimeCase{"standstill, beyond 1200 ms", 0, 1300, esEngineOff, "1300.00", TPanelTint::Alarm},
                      TTimeCase{"6000 rpm, 19.99 ms", 6000, 19.99, esEngineOn, "19.99", TPanelTint::PetrolTime},
                      TTimeCase{"6000 rpm, exactly 20 ms", 6000, 20, esEngineOn, "20.00", TPanelTint::Alarm},
                      TTimeCase{"running, no pulse", 850, 0, esEngineOn, "cut-off", TPanelTint::PetrolTime},
                      // The ECU's endless pulse is the word 0xFFFF in µs: 65.535 ms, within
                      // two revolutions at idle.
                      TTimeCase{"running, endless pulse", 850, 0xFFFF / 1000.0, esEngineOn, "open",
                                TPanelTint::PetrolTime},
                      TTimeCase{"2000 rpm, endless pulse", 2000, 0xFFFF / 1000.0, esEngineOn, "open",
                                TPanelTint::Alarm},
                      TTimeCase{"cranking, one µs short of endless", 200, 0xFFFE / 1000.0, esWaiting, "65.53",
                                TPanelTint::PetrolTime},
                      TTimeCase{"engine off, no pulse", 0, 0, esEngineOff, "0.00", TPanelTint::PetrolTime},
                      TTimeCase{"engine off, endless pulse", 0, 0xFFFF / 1000.0, esEngineOff, "65.53",
                                TPanelTint::PetrolTime},
                      TTimeCase{"no state reported", 850, 0, esNone, "0.00", TPanelTint::PetrolTime}));

// With two banks, the left fields take channel 0 and the right fields take channel 4. 41 ms at
// 3000 rpm exceeds two revolutions (40 ms), so it alarms.
TEST(StatusPanelView, TwoBanksFillBothSidesAndPetrolEmptiesTheGasFields) {
    TDerivedMeasures m = Measures(3000, 3.5);
    m.PetrolTime[4] = 41; // beyond 40 ms at 3000 rpm
    m.GasTime[0] = 4.25;
    m.GasTime[4] = 4.5;
    TPanelSettings two;
    two.Banks = 2;
    TStatusPanelView v = StatusPanelView(m, two);
    EXPECT_EQ(v.Texts[ptPetrolTimeL], (TPanelText{"3.50", TPanelTint::PetrolTime}));
    EXPECT_EQ(v.Texts[ptPetrolTimeR], (TPanelText{"41.00", TPanelTint::Alarm}));
    EXPECT_EQ(v.Texts[ptGasTimeL], (TPanelText{"4.25", TPanelTint::GasTime}));
    EXPECT_EQ(v.Texts[ptGasTimeR], (TPanelText{"4.50", TPanelTint::GasTime}));

    // With one bank, the right gas field shows channel 0 and the left field is not written.
    v = StatusPanelView(m, {});
    EXPECT_EQ(v.Texts[ptGasTimeR], (TPanelText{"4.25", TPanelTint::GasTime}));
    EXPECT_FALSE(v.Texts[ptGasTimeL].has_value());

    // On petrol the gas fields and the pressure text become empty strings rather than absent. The
    // low-pressure alarm stays off even at 500 mbar against a limit of 800.
    m.OnPetrol = true;
    m.GasPressure = 500;
    v = StatusPanelView(m, two);
    EXPECT_EQ(v.Texts[ptGasTimeL], (TPanelText{"", TPanelTint::GasTime}));
    EXPECT_EQ(v.Texts[ptGasTimeR], (TPanelText{"", TPanelTint::GasTime}));
    EXPECT_EQ(v.Texts[ptPressure]->Text, "");
    TPanelSettings low = two;
    low.LowPressure = 800;
    EXPECT_FALSE(StatusPanelView(m, low).PressureFlashing) << "no pressure alarm on petrol";
}

// The alarm starts strictly below LowPressure: 799 flashes and 800 does not. The pressure text
// shows bar with two decimals and a trailing space, so 799 mbar reads "0.80 ".
TEST(StatusPanelView, PressureFlashesOnGasBelowTheCorrectionsFirstPoint) {
    TDerivedMeasures m = Measures(850, 3);
    TPanelSettings s;
    s.LowPressure = 800;
    m.GasPressure = 799;
    EXPECT_TRUE(StatusPanelView(m, s).PressureFlashing);
    EXPECT_EQ(StatusPanelView(m, s).Texts[ptPressure]->Text, "0.80 ");
    m.GasPressure = 800;
    EXPECT_FALSE(StatusPanelView(m, s).PressureFlashing);
}

// Lamps light cumulatively from 12, 38, 63 and 87 percent. Below 12 all are dark and the reserve
// shows, e.g. 11.9 gives reserve while 12 lights the first lamp.
TEST(StatusPanelView, TankLampsFollowTheLevelSteps) {
    struct TCase {
        double Level;
        std::array<bool, 4> Lit;
        bool Reserve;
    };
    const TCase cases[] = {
        {0, {false, false, false, false}, true},   {11.9, {false, false, false, false}, true},
        {12, {true, false, false, false}, false},  {37.9, {true, false, false, false}, false},
        {38, {true, true, false, false}, false},   {63, {true, true, true, false}, false},
        {86.9, {true, true, true, false}, false},  {87, {true, true, true, true}, false},
        {100, {true, true, true, true}, false},
    };
    for (const TCase& c : cases) {
        TDerivedMeasures m;
        m.TankLevel = c.Level;
        const TStatusPanelView v = StatusPanelView(m, {});
        EXPECT_EQ(v.Level, c.Lit) << c.Level;
        EXPECT_EQ(v.Reserve, c.Reserve) << c.Level;
    }
}

// The gas lamp is lit on gas, the petrol lamp on petrol. A pending change-over lights both and
// makes the gas lamp flash, whichever fuel is in use.
TEST(StatusPanelView, FuelLampsShowTheFuelAndAPendingChangeOver) {
    struct TCase {
        bool OnPetrol, Pending, GasLit, GasFlashing, PetrolLit;
    };
    const TCase cases[] = {
        {false, false, true, false, false},
        {true, false, false, false, true},
        {true, true, true, true, true},
        {false, true, true, true, true},
    };
    for (const TCase& c : cases) {
        TDerivedMeasures m;
        m.OnPetrol = c.OnPetrol;
        m.ChangeoverPending = c.Pending;
        const TStatusPanelView v = StatusPanelView(m, {});
        EXPECT_EQ(v.GasLit, c.GasLit) << c.OnPetrol << c.Pending;
        EXPECT_EQ(v.GasFlashing, c.GasFlashing) << c.OnPetrol << c.Pending;
        EXPECT_EQ(v.PetrolLit, c.PetrolLit) << c.OnPetrol << c.Pending;
    }
}

// The expected periods are taken from the cases as given. With limits 100 and 200, 3500 rpm gives
// 150, while 900 rpm gives 600 and 8500 rpm gives 50.
TEST(StatusPanelView, SamplingPeriodAndTrimSpeeds) {
    struct TCase {
        int Rpm, Min, Max;
        double Period;
    };
    const TCase cases[] = {{900, 100, 200, 600}, {3500, 100, 200, 150}, {8500, 100, 200, 50}, {1000, 20, 30, 30}};
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(LambdaSamplingPeriod(c.Rpm, c.Min, c.Max), c.Period) << c.Rpm;

    TPanelSettings s;
    s.MinSamplingPeriod = 100;
    s.MaxSamplingPeriod = 200;
    s.IntegralRich = 1.5;
    s.IntegralLean = 3;
    TStatusPanelView v = StatusPanelView(Measures(3500, 3), s);
    // The trim speeds match integral × 100 / period: 1.5 × 100 / 150 = 1.0 and 3 × 100 / 150 =
    // 2.0. With the period counted as 1 below, 1.5 gives 150.0.
    EXPECT_EQ(v.Texts[ptSamplingPeriod]->Text, " 150");
    EXPECT_EQ(v.Texts[ptTrimSpeedRich]->Text, " 1.0");
    EXPECT_EQ(v.Texts[ptTrimSpeedLean]->Text, " 2.0");
    // 6000 rpm between equal periods of 0: no division by zero, the period counts as 1.
    s.MinSamplingPeriod = s.MaxSamplingPeriod = 0;
    v = StatusPanelView(Measures(6000, 3), s);
    EXPECT_EQ(v.Texts[ptSamplingPeriod]->Text, " 0");
    EXPECT_EQ(v.Texts[ptTrimSpeedRich]->Text, " 150.0");
}

TEST(StatusPanelView, FuelTrimsOnlyWhileTheTrimIsOn) {
    TDerivedMeasures m = Measures(2000, 3);
    m.FuelTrim1 = 2.54;
    m.FuelTrim2 = -1;
    TPanelSettings s;
    s.Banks = 2;
    EXPECT_FALSE(StatusPanelView(m, s).Texts[ptFuelTrim1].has_value());
    s.FuelTrim = true;
    TStatusPanelView v = StatusPanelView(m, s);
    EXPECT_EQ(v.Texts[ptFuelTrim1], (TPanelText{"2.5%", TPanelTint::Rich}));
    EXPECT_EQ(v.Texts[ptFuelTrim2], (TPanelText{"-1.0%", TPanelTint::Lean}));
    s.Banks = 1;
    EXPECT_FALSE(StatusPanelView(m, s).Texts[ptFuelTrim2].has_value()) << "one bank: trim 2 is not updated";
}

// Default settings show the MAP rounded without decimals (45.4 reads " 45") and the mode as Slave.
// Setting MAPSensor to 0 empties the MAP text, and clearing Slave shows "Comp.".
TEST(StatusPanelView, MapTextNeedsASensorAndModeFollowsTheStrategy) {
    TDerivedMeasures m = Measures(850, 3);
    m.MAP = 45.4;
    TPanelSettings s;
    EXPECT_EQ(StatusPanelView(m, s).Texts[ptMAP]->Text, " 45");
    EXPECT_EQ(StatusPanelView(m, s).Texts[ptMode]->Text, "Slave");
    s.MAPSensor = 0;
    s.Slave = false;
    EXPECT_EQ(StatusPanelView(m, s).Texts[ptMAP]->Text, "");
    EXPECT_EQ(StatusPanelView(m, s).Texts[ptMode]->Text, "Comp.");
}

// The same MAP correction flag lights the acceleration indicator on gas and leaves it dark on
// petrol.
TEST(StatusPanelView, AccelerationLightsOnlyOnGas) {
    TDerivedMeasures m;
    m.MapCorrectionActive = true;
    EXPECT_TRUE(StatusPanelView(m, {}).AccelerationActive);
    m.OnPetrol = true;
    EXPECT_FALSE(StatusPanelView(m, {}).AccelerationActive);
}

// Update takes the petrol flag and the connection flag. A change seen while disconnected is
// recorded silently and never reported later. After that, each change while connected is reported
// once, on the first call that sees it.
TEST(FuelChangeWatch, TellsEachChangeOnceAndOnlyWhileConnected) {
    TFuelChangeWatch watch;
    using C = TFuelChangeWatch::TChange;
    EXPECT_EQ(watch.Update(false, true), C::None);
    EXPECT_EQ(watch.Update(true, false), C::None) << "a change while disconnected shows nothing";
    EXPECT_EQ(watch.Update(true, true), C::None) << "...and is not told later";
    EXPECT_EQ(watch.Update(false, true), C::ToGas);
    EXPECT_EQ(watch.Update(false, true), C::None);
    EXPECT_EQ(watch.Update(true, true), C::ToPetrol);
}

// The history starts with a single time of 0. The first sample after a clear sits at 0.001 s, and
// later samples follow at their elapsed seconds, so 100 steps of 150 ms end at 15.001.
TEST(LambdaHistory, KeepsTenSecondsAndScrollsTheAxis) {
    TLambdaHistory history;
    EXPECT_EQ(history.Times(), QList<double>{0.0});
    qint64 now = 5000;
    std::array<double, 7> values{};
    history.Append(now, values);
    EXPECT_DOUBLE_EQ(history.Times().last(), 0.001) << "the first sample after a clear";
    int removed = 0;
    for (int i = 0; i < 100; ++i) {
        now += 150;
        values[0] = i;
        removed += history.Append(now, values);
    }
    const QList<double>& t = history.Times();
    EXPECT_NEAR(t.last(), 0.001 + 100 * 0.15, 1e-9);
    EXPECT_LE(t.last() - t.first(), TLambdaHistory::kWindowSeconds);
    EXPECT_GT(t.last() - t.first(), TLambdaHistory::kWindowSeconds - 0.15);
    // 102 points went in: the initial 0, the first sample and 100 more. Each one is either still
    // held or was counted in an Append return value.
    EXPECT_EQ(t.size() + removed, 102);
    for (int s = 0; s < TLambdaHistory::kSeriesCount; ++s)
        EXPECT_EQ(history.Values(s).size(), t.size());
    EXPECT_DOUBLE_EQ(history.Values(0).last(), 99);
    EXPECT_DOUBLE_EQ(history.AxisMin(), t.first());
    EXPECT_DOUBLE_EQ(history.AxisMax(), t.last());

    // Clear restores the single 0 time and the default axis end of 10 s. The next sample again
    // starts at 0.001, whatever the clock reads.
    history.Clear();
    EXPECT_EQ(history.Times(), QList<double>{0.0});
    EXPECT_DOUBLE_EQ(history.AxisMax(), 10);
    now += 150;
    history.Append(now, values);
    EXPECT_DOUBLE_EQ(history.Times().last(), 0.001);
}

// Polling held back for longer than the window (test mode, say): the chart starts again
// with the next sample instead of scrolling to an axis of no width.
TEST(LambdaHistory, APauseLongerThanTheWindowStartsTheChartAgain) {
    // A 9000 ms gap is shorter than the window and does not restart the chart. A 30000 ms gap
    // returns kRestarted, and the chart then holds only 0 and 0.001. The next sample 150 ms later
    // lands at 0.151, so the axis regains width.
    TLambdaHistory history;
    std::array<double, 7> values{};
    qint64 now = 0;
    for (int i = 0; i < 100; ++i)
        history.Append(now += 150, values);
    ASSERT_GT(history.AxisMin(), 0);
    EXPECT_NE(history.Append(now += 9000, values), TLambdaHistory::kRestarted) << "a pause within the window";
    EXPECT_EQ(history.Append(now += 30000, values), TLambdaHistory::kRestarted);
    EXPECT_EQ(history.Times(), (QList<double>{0.0, 0.001}));
    EXPECT_DOUBLE_EQ(history.AxisMin(), 0);
    EXPECT_DOUBLE_EQ(history.AxisMax(), 10);
    history.Append(now += 150, values);
    EXPECT_NEAR(history.Times().last(), 0.151, 1e-9);
    EXPECT_LT(history.AxisMin(), history.AxisMax());
}

// With scale 5, trim 0 maps to the middle value 2.5 and trim 10 maps to 3.0. The axis cases pin
// single properties for three arguments: 3 is inverted, 4 starts at 0.8 and 1 ends at 1.
TEST(LambdaHistory, TrimsSitOnTheLambdaAxisWithZeroInTheMiddle) {
    TDerivedMeasures m;
    m.FuelTrim1 = 0;
    m.FuelTrim2 = 10;
    const auto v = LambdaSeriesValues(m, 5);
    EXPECT_DOUBLE_EQ(v[2], 2.5);
    EXPECT_DOUBLE_EQ(v[3], 3.0);
    EXPECT_EQ(LambdaAxisFor(3).Inverted, true);
    EXPECT_EQ(LambdaAxisFor(4).Min, 0.8);
    EXPECT_EQ(LambdaAxisFor(1).Max, 1);
}

} // namespace
