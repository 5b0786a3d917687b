// SPDX-License-Identifier: GPL-3.0-or-later
// The road tune against the closed-loop simulated engine on its road drive, driven by the
// engine's own clock: from the factory map, a petrol drive and gas drives, a tune after
// each gas drive, and the map's error against what the engine needs over the cells the
// drive visited. The auto-tune's single-point scaling is the yardstick.

#include "assist/roadtune.h"
#include "config/rawdata.h"
#include "sim/enginemodel.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

constexpr qint64 kLineMs = 150; // a line per Standard refresh
const qint64 kTourMs = kRoadDwellMs * RoadDrivePoints().size();

// What the ECU holds of a configuration: the maps as the image stores them.
TConfiguration AsStored(TConfiguration c) {
    RMappatura image;
    c.EncodeImage(image);
    TConfiguration stored = c;
    stored.DecodeMaps(image);
    return stored;
}

TConfiguration Factory(int strategyFlag, int banks) {
    TConfiguration c;
    c.StrategyFlag = static_cast<quint8>(strategyFlag);
    c.ApplyDefaults(fuelLPG, false, QString());
    c.Banks = banks;
    return AsStored(c);
}

// One tour of the road drive on petrol (the switch held) or on gas, as trace lines would
// hold it, recorded from the engine's clock.
std::vector<TRoadSample> Drive(const TConfiguration& c, bool petrol, int banks) {
    TEngineOptions options;
    options.StartMs = 45000; // warm, as the simulated car comes
    options.Scenario = TDriveScenario::RoadDrive;
    options.Banks = banks;
    options.Cylinders = banks == 2 ? 6 : 4;
    TEngineModel engine(options);
    engine.SetStrategy(c.StrategyFlag == strategyCompensated ? TStrategy::Compensated : TStrategy::Slave);
    engine.SetConfiguration(c);
    if (petrol)
        engine.ForcePetrol();
    std::vector<TRoadSample> samples;
    for (qint64 t = 0; t < kTourMs + kRoadDwellMs; t += kLineMs) {
        engine.Advance(kLineMs);
        const TEngineValues v = engine.Values();
        TRoadSample s;
        s.Time = static_cast<double>(v.TimeMs) / 1000;
        s.Rpm = v.Rpm;
        s.Map = v.MapMbar;
        s.WaterC = v.ReducerTempC;
        s.Petrol = {v.PetrolTimeMs[0], v.PetrolTimeMs[4]};
        s.Trim = {v.FuelTrim1Pct, v.FuelTrim2Pct};
        s.OnGas = !v.OnPetrol;
        samples.push_back(s);
    }
    return samples;
}

// The auto-tune's outcome at its best: the whole map scaled so that it is right at the
// high-speed tuning point (3000 rpm, where the installer holds the engine, at cruising load).
TConfiguration ScaledAtOnePoint(const TConfiguration& factory) {
    TEngineOptions options;
    TEngineModel engine(options);
    engine.SetStrategy(factory.StrategyFlag == strategyCompensated ? TStrategy::Compensated : TStrategy::Slave);
    engine.SetConfiguration(factory);
    const double rpm = 3000, map = 330 + 520 * 0.3;
    const double base = BasePetrolTime(rpm, map);
    const double mapped = engine.KitGasTime(1, base, rpm, map) - factory.Offset;
    double needed = TrueGasRatio(base, rpm) * base;
    if (factory.StrategyFlag == strategyCompensated)
        needed *= kCompensatedNeed;
    TConfiguration c = factory;
    for (int bank : {1, 2})
        for (auto& row : RoadTuneMap(c, bank))
            for (double& cell : row)
                cell *= needed / mapped;
    return AsStored(c);
}

struct TDriveCase {
    const char* Name;
    int StrategyFlag;
    int Banks;
};

TEST(RoadTuneDrive, FallsBelowThreePercentOverTheVisitedCells) {
    for (const TDriveCase& k : {TDriveCase{"Slave", strategySlave, 1}, TDriveCase{"Compensated", strategyCompensated, 1},
                           TDriveCase{"Slave, two banks", strategySlave, 2}}) {
        SCOPED_TRACE(k.Name);
        TConfiguration c = Factory(k.StrategyFlag, k.Banks);
        const double start = RoadDriveCellError(c);
        const double autotune = RoadDriveCellError(ScaledAtOnePoint(c));
        const std::vector<TRoadSample> reference = Drive(c, true, k.Banks);
        QList<double> errors;
        // A pass: a gas drive on what the ECU holds, analysed against the same petrol drive,
        // and the proposal written.
        for (int pass = 1; pass <= 2; ++pass) {
            TRoadTune tune;
            tune.AddDrive(reference);
            tune.AddDrive(Drive(c, false, k.Banks));
            const TRoadTuneResult r = tune.Analyse(c);
            ASSERT_GT(r.ChangedCells(), 0) << r.Text().toStdString();
            c = AsStored(r.Apply(c));
            errors << RoadDriveCellError(c);
        }
        std::printf("%s: factory %.1f %%, auto-tune %.1f %%, road tune %.1f %% after one pass, %.1f %% after two\n",
                    k.Name, 100 * start, 100 * autotune, 100 * errors[0], 100 * errors[1]);
        EXPECT_LE(errors[0], 0.03); // one pass is enough here
        EXPECT_LE(errors[1], 0.03);
        EXPECT_LT(errors[0], autotune);
        EXPECT_GT(start, 0.05);
        if (k.Banks == 2) {
            EXPECT_LE(RoadDriveCellError(c, 2), 0.03);
        }
    }
}

} // namespace
