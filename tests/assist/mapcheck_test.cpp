// SPDX-License-Identifier: GPL-3.0-or-later
// The gas map check's three grids and its correction, against values worked out by hand.

#include "assist/mapcheck.h"
#include "support/defaultconfigs.h"

#include <gtest/gtest.h>

using namespace ambrel;

namespace {

using test::Slave;

} // namespace

// Every expected value here is worked by hand: a 1.5 ms delay midway between SlaveDelayIdle 2 and
// SlaveDelay6000 1, and 0.8 * 3.0 + 0.8 = 3.2 ms of gas.
TEST(MapCheck, SlaveCellAtThreeMillisecondsAndThreeThousandRpm) {
    TConfiguration c = Slave();
    c.SlaveDelayIdle = 2;
    c.SlaveDelay6000 = 1;
    c.Offset = 0.8;
    c.TempiBenzina_Slave[2] = 3.0; // row 3
    c.Giri_Slave[5] = 3000;        // column 6
    c.Rapporti_Slave_banco1[2][5] = 0.8; // 0.8 * 3 + 0.8 = 3.2 ms of gas
    TMapCheck check;
    // Zeroing the three selected correction breakpoints makes the correction 0, so the gas time is
    // not scaled.
    c.CorrTemperaturaRiduttore[7] = c.CorrTemperaturaGas[7] = c.CorrPressioneGas[12] = 0;
    ASSERT_EQ(check.CheckCorrection(c), 0);
    EXPECT_DOUBLE_EQ(TMapCheck::Delay(c, 3000), 1.5);
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::Timings, 3, 6), 3.2, 1e-12);
    // The Delays grid is delay plus gas time minus petrol time: 1.5 + 3.2 - 3.0 = 1.7.
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::Delays, 3, 6), 1.5 + 3.2 - 3, 1e-12);
    // At 3000 rpm, 120000 / 3000 gives 40 ms, so 40 - 3.2 - 1.5 = 35.3.
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::FullOpen, 3, 6), 40 - 3.2 - 1.5, 1e-12);
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Timings, 3, 6), "3.20");
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Delays, 3, 6), "1.7");
    EXPECT_EQ(check.Text(c, TMapCheckGrid::FullOpen, 3, 6), "35.3");
    // Row 0 shows the rpm axis and column 0 the petrol time axis.
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Delays, 0, 6), "3000");
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Delays, 3, 0), "3.0");
    // A petrol time within the delay: the gas time alone.
    c.TempiBenzina_Slave[2] = 1.0;
    // The delay plus gas time minus petrol time would give 1.5 + 1.6 - 1.0 = 2.1; 1.0 ms lies
    // below the 1.5 ms delay, so the expectation is the 1.6 ms gas time.
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::Delays, 3, 6), 0.8 * 1.0 + 0.8, 1e-12);
}

TEST(MapCheck, CorrectionScalesTheGasTimeAboveTheOffset) {
    TConfiguration c = Slave();
    c.Offset = 0.8;
    c.TempiBenzina_Slave[0] = 2.0;
    c.Rapporti_Slave_banco1[0][0] = 2.5; // 5.8 ms
    EXPECT_NEAR(TMapCheck::SlaveGasTime(c, 1, 1, 0), 5.8, 1e-12);
    // A correction of -10 scales only the 5 ms above the 0.8 ms offset: 0.8 + 4.5 = 5.3.
    EXPECT_NEAR(TMapCheck::SlaveGasTime(c, 1, 1, -10), 0.8 + 5 * 0.9, 1e-12);
    // The correction is the sum at the selected breakpoints: 8, 8 and 13 by default.
    TMapCheck check;
    EXPECT_DOUBLE_EQ(check.CheckCorrection(c), c.CorrTemperaturaRiduttore[7] + c.CorrTemperaturaGas[7] +
                                                   c.CorrPressioneGas[12]);
}

TEST(MapCheck, CornerAndBankFollowTheBanks) {
    TConfiguration c = Slave();
    TMapCheck check;
    c.Banks = 1;
    // With one bank the corner cell shows no bank label.
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Timings, 0, 0), "");
    c.Banks = 2;
    c.CurrentBank = 2;
    c.Rapporti_Slave_banco2[0][0] = 1.5;
    EXPECT_EQ(check.Text(c, TMapCheckGrid::Timings, 0, 0), "Bank 2");
    // With CurrentBank 2, the cell reads the bank-2 ratio map.
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::Timings, 1, 1), 1.5 * c.TempiBenzina_Slave[0] + c.Offset, 1e-12);
}

TEST(MapCheck, SyncSelectsTheLastBreakpointAtOrBelowTheLiveValue) {
    const TConfiguration c = Slave(); // reducer breakpoints 0, 10, 20, 30, 40, 50, 60, 80, 100
    TMapCheck check;
    TDerivedMeasures m;
    m.ReducerTemp = 45;
    m.GasTemp = 25;
    m.GasPressure = 1210;
    check.SelectLive(c, m); // Sync off: nothing moves
    EXPECT_EQ(check.WaterIndex(), 8);
    EXPECT_FALSE(check.SetSynched(true, false)); // no ECU: the button springs back
    ASSERT_TRUE(check.SetSynched(true, true));
    check.SelectLive(c, m);
    // 45 lies between breakpoints 40 (index 5) and 50, so index 5 is taken.
    EXPECT_EQ(check.WaterIndex(), 5);
    EXPECT_EQ(check.GasIndex(), 4); // -10, 0, 10, 20 | 30
    EXPECT_EQ(c.PressioneGas[static_cast<std::size_t>(check.PressureIndex() - 1)] <= 1210, true);
    m.ReducerTemp = -5;
    check.SelectLive(c, m);
    // Below the first breakpoint, the index stays at 1.
    EXPECT_EQ(check.WaterIndex(), 1);
}

TEST(MapCheck, SpinButtonsStayWithinTheBreakpoints) {
    TMapCheck check;
    for (int i = 0; i < 5; ++i)
        check.WaterStep(+1);
    // Starting from index 8, the fifth step up stops at 9, the last of the nine breakpoints.
    EXPECT_EQ(check.WaterIndex(), 9);
    for (int i = 0; i < 20; ++i)
        check.PressureStep(-1);
    EXPECT_EQ(check.PressureIndex(), 1);
    check.ResetIndices();
    // Resetting returns the pressure index to its default of 13.
    EXPECT_EQ(check.PressureIndex(), 13);
}

TEST(MapCheck, CompensatedFullOpenUsesTheCompensatedAxesAndASpeedOfZeroShowsNothing) {
    TConfiguration c;
    c.StrategyFlag = strategyCompensated;
    c.ApplyDefaults(fuelLPG, false, {});
    c.SlaveDelayIdle = 3;
    c.SlaveDelay6000 = 0.1;
    TMapCheck check;
    const double correction = check.CheckCorrection(c);
    const double g = c.TempiGas_Comp_banco1[11][8] * (correction + 100) / 100 + c.Offset;
    // With 6000 rpm in column 9, the period is 20 ms; the corrected gas time g and the 0.1 ms
    // delay are taken from it.
    EXPECT_NEAR(*check.Cell(c, TMapCheckGrid::FullOpen, 12, 9), 120000.0 / 6000 - g - 0.1, 1e-9);
    EXPECT_EQ(check.Text(c, TMapCheckGrid::FullOpen, 12, 0), "1050");
    c.Giri_Comp[0] = 0;
    // A speed of zero gives no period, so the cell has no value and its text is empty.
    EXPECT_FALSE(check.Cell(c, TMapCheckGrid::FullOpen, 1, 1).has_value());
    EXPECT_EQ(check.Text(c, TMapCheckGrid::FullOpen, 1, 1), "");
}
