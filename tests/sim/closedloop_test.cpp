// SPDX-License-Identifier: GPL-3.0-or-later
// The closed loop of the simulated engine: the car's petrol ECU trims its petrol time until
// the probe reads the right mixture, on petrol and on gas, so the petrol time on gas tells
// how far the kit's gas map is from what the engine needs.

#include "sim/enginemodel.h"
#include "sim/simecu.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

struct TAverages {
    double Petrol1 = 0, Petrol5 = 0, Lambda1Low = 5, Lambda1High = 0, Trim1 = 0;
    int Rpm = 0;
};

TAverages Average(TEngineModel& m, qint64 ms) {
    TAverages a;
    int n = 0;
    double rpm = 0;
    for (qint64 t = 0; t < ms; t += 100, ++n) {
        m.Advance(100);
        const TEngineValues v = m.Values();
        a.Petrol1 += v.PetrolTimeMs[0];
        a.Petrol5 += v.PetrolTimeMs[4];
        a.Trim1 += v.FuelTrim1Pct;
        rpm += v.Rpm;
        a.Lambda1Low = std::min(a.Lambda1Low, v.Lambda1V);
        a.Lambda1High = std::max(a.Lambda1High, v.Lambda1V);
    }
    a.Petrol1 /= n;
    a.Petrol5 /= n;
    a.Trim1 /= n;
    a.Rpm = static_cast<int>(std::lround(rpm / n));
    return a;
}

TEngineOptions Warm(TDriveScenario scenario, int banks = 1, int cylinders = 4) {
    TEngineOptions o;
    o.StartMs = 120000;
    o.Scenario = scenario;
    o.Banks = banks;
    o.Cylinders = cylinders;
    return o;
}

// Petrol time on gas over petrol time on petrol, after the loop has settled each time.
double GasToPetrolRatio(TEngineModel& m, TAverages* gasOut = nullptr) {
    m.ForcePetrol();
    m.Advance(5000);
    const TAverages petrol = Average(m, 5000);
    m.PressFuelSwitch();
    m.Advance(8000);
    EXPECT_FALSE(m.Values().OnPetrol);
    const TAverages gas = Average(m, 5000);
    if (gasOut)
        *gasOut = gas;
    return gas.Petrol1 / petrol.Petrol1;
}

void SetSlaveRatio(TConfiguration& c, double (*ratio)(double, double)) {
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t k = 0; k < 9; ++k) {
            c.Rapporti_Slave_banco1[r][k] = ratio(c.TempiBenzina_Slave[r], c.Giri_Slave[k]);
            c.Rapporti_Slave_banco2[r][k] = ratio(c.TempiBenzina_Slave[r], c.Giri_Slave[k]) * kBank2Need;
        }
}

} // namespace

TEST(ClosedLoop, OnPetrolTheProbeSwitchesAndThePetrolTimeIsTheCarsOwn) {
    TEngineModel m(Warm(TDriveScenario::Idle));
    const TAverages a = Average(m, 5000);
    EXPECT_TRUE(m.Values().OnPetrol);
    EXPECT_NEAR(a.Petrol1 / BasePetrolTime(a.Rpm, m.Values().MapMbar), 1.0, 0.03);
    EXPECT_LT(a.Lambda1Low, 0.2);
    EXPECT_GT(a.Lambda1High, 0.7);
}

TEST(ClosedLoop, ALeanGasMapLengthensThePetrolTimeByTheMissingGas) {
    // The factory map gives less gas than this engine needs at idle: the car's ECU makes up
    // for it, and the petrol time on gas grows by about the ratio of true to map ratio.
    TEngineModel m(Warm(TDriveScenario::Idle));
    const double ratio = GasToPetrolRatio(m);
    EXPECT_GT(ratio, 1.08);
    EXPECT_LT(ratio, 1.25);
}

TEST(ClosedLoop, TheTrueMapGivesTheSamePetrolTimeOnGas) {
    for (const TDriveScenario scenario : {TDriveScenario::Idle, TDriveScenario::Cruise}) {
        TEngineModel m(Warm(scenario));
        TConfiguration c = m.Configuration();
        SetSlaveRatio(c, [](double t, double n) { return TrueGasRatio(t, n); });
        m.SetConfiguration(c);
        EXPECT_NEAR(GasToPetrolRatio(m), 1.0, 0.02) << static_cast<int>(scenario);
    }
}

TEST(ClosedLoop, AMapFarTooLeanSaturatesTheTrimAndTheProbeStaysLean) {
    TEngineModel m(Warm(TDriveScenario::Idle));
    TConfiguration c = m.Configuration();
    SetSlaveRatio(c, [](double, double) { return 0.7; });
    m.SetConfiguration(c);
    TAverages gas;
    GasToPetrolRatio(m, &gas);
    EXPECT_LT(gas.Lambda1High, 0.2); // lean all the time
}

TEST(ClosedLoop, CompensatedKitTrimsItsOwnGasWhileEmulatingTheProbe) {
    TEngineModel m(Warm(TDriveScenario::Cruise));
    m.SetStrategy(TStrategy::Compensated);
    TConfiguration c = m.Configuration();
    c.StrategyFlag = strategyCompensated;
    c.ApplyDefaults(fuelLPG, false, {});
    c.LambdaEmulation = true;
    c.FuelTrim = true;
    m.SetConfiguration(c);
    TAverages gas;
    const double ratio = GasToPetrolRatio(m, &gas);
    EXPECT_NEAR(ratio, 1.0, 0.02); // the car's ECU sees the emulated probe
    // The kit's trim is what its map lacks at this point.
    const TEngineValues v = m.Values();
    const double base = BasePetrolTime(v.Rpm, v.MapMbar);
    const double need = TrueGasRatio(base, v.Rpm) * base * kCompensatedNeed;
    const double map = m.KitGasTime(1, base, v.Rpm, v.MapMbar) - c.Offset;
    EXPECT_NEAR(gas.Trim1, (need / map - 1) * 100, 2.0);
}

TEST(ClosedLoop, TheGasBalanceTellsHowFarTheMapIsFromWhatTheEngineNeeds) {
    struct TCase {
        const char* Name;
        bool Compensated;
        double Scale; // the map: the engine's need times this
        double GasNeed;
        double Error;
    };
    const TCase cases[] = {
        {"SlaveTrue", false, 1.0, 1.0, 0.0},         {"SlaveRich", false, 1.2, 1.0, 0.2},
        {"SlaveSmallInjectors", false, 1.0, 2.0, -0.5}, {"CompensatedLean", true, 0.8, 1.0, -0.2},
        {"CompensatedTrue", true, 1.0, 1.0, 0.0},
    };
    for (const TCase& c : cases) {
        TEngineOptions o = Warm(TDriveScenario::Cruise);
        o.GasNeed = c.GasNeed;
        TEngineModel m(o);
        TConfiguration config = m.Configuration();
        if (c.Compensated) {
            m.SetStrategy(TStrategy::Compensated);
            config.StrategyFlag = strategyCompensated;
            config.ApplyDefaults(fuelLPG, false, {});
            // The cells scaled so that the map gives the need times Scale where the engine
            // cruises (the map is flat enough there for the balance to show it).
            m.SetConfiguration(config);
            const double now = 1 + m.GasBalance(1).Error();
            for (auto& row : config.TempiGas_Comp_banco1)
                for (double& cell : row)
                    cell *= c.Scale / now;
        } else {
            SetSlaveRatio(config, [](double t, double n) { return TrueGasRatio(t, n); });
            for (auto& row : config.Rapporti_Slave_banco1)
                for (double& cell : row)
                    cell *= c.Scale;
        }
        m.SetConfiguration(config);
        const TGasBalance b = m.GasBalance(1);
        EXPECT_GT(b.Needed, 1.0) << c.Name;
        EXPECT_NEAR(b.Error(), c.Error, 0.01) << c.Name;
    }
}

TEST(ClosedLoop, InjectorsTooSmallSaturateThePetrolTrim) {
    TEngineOptions o = Warm(TDriveScenario::Cruise);
    o.GasNeed = 2.0;
    TEngineModel m(o);
    TConfiguration c = m.Configuration();
    SetSlaveRatio(c, [](double t, double n) { return TrueGasRatio(t, n); });
    m.SetConfiguration(c);
    // The car's ECU lengthens its time as far as its trim goes, and the mixture stays lean.
    TAverages gas;
    EXPECT_NEAR(GasToPetrolRatio(m, &gas), 1.25, 0.03);
    EXPECT_LT(gas.Lambda1High, 0.2);
}

TEST(ClosedLoop, TheSecondBanksPetrolTimeArrivesOnChannelFive) {
    for (const int cylinders : {4, 6, 8}) {
        TEngineModel m(Warm(TDriveScenario::Cruise, 2, cylinders));
        TConfiguration c = m.Configuration();
        c.Banks = 2;
        SetSlaveRatio(c, [](double t, double n) { return TrueGasRatio(t, n); });
        for (auto& row : c.Rapporti_Slave_banco2)
            for (double& cell : row)
                cell /= kBank2Need * kBank2Need; // bank 2 about 6 % lean
        m.SetConfiguration(c);
        TAverages gas;
        m.ForcePetrol();
        m.Advance(5000);
        const TAverages petrol = Average(m, 5000);
        m.PressFuelSwitch();
        m.Advance(8000);
        gas = Average(m, 5000);
        EXPECT_NEAR(gas.Petrol1 / petrol.Petrol1, 1.0, 0.02) << cylinders;
        EXPECT_NEAR(gas.Petrol5 / petrol.Petrol5, kBank2Need * kBank2Need, 0.02) << cylinders;
    }
}

TEST(ClosedLoop, TheEcuShowsTheSpeedAsItsConfigurationReadsTheIgnition) {
    struct TCase {
        TRpmSignal Car;
        int Source, Pulses;
        double Factor;
    };
    const TCase cases[] = {
        {{1, 1}, 1, 1, 1.0}, {{0, 2}, 1, 1, 4.0}, {{0, 2}, 0, 1, 2.0}, {{0, 2}, 0, 2, 1.0}, {{2, 4}, 0, 2, 2.0},
    };
    for (const TCase& c : cases) {
        TEngineOptions o = Warm(TDriveScenario::Idle);
        o.Signal = c.Car;
        TEngineModel m(o);
        TConfiguration config = m.Configuration();
        config.RPMSource = c.Source;
        config.PulsesPerRev = c.Pulses;
        m.SetConfiguration(config);
        EXPECT_NEAR(m.Values().Rpm, 850 * c.Factor, 30 * c.Factor) << c.Source << " " << c.Pulses;
    }
}

TEST(ClosedLoop, TheSimulatedEcuRunsTheEngineOnTheMapItHolds) {
    TEngineOptions o = Warm(TDriveScenario::Idle);
    TSimEcu ecu(o);
    const double before = ecu.Engine().Configuration().Rapporti_Slave_banco1[0][0];
    QByteArray image = ecu.BlockImage(8, 1);
    image[23] = static_cast<char>(200); // first cell of the Slave map, 200/128
    ASSERT_TRUE(ecu.SetBlockImage(image));
    EXPECT_NE(ecu.Engine().Configuration().Rapporti_Slave_banco1[0][0], before);
    EXPECT_DOUBLE_EQ(ecu.Engine().Configuration().Rapporti_Slave_banco1[0][0], 200 / 128.0);
}
