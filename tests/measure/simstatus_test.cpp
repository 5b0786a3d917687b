// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU's status replies read by the workbench's own decoders: over a whole
// drive (engine off, key on, cranking, idle, change-over, revving on gas) every derived
// measure agrees with the engine model's value to the resolution of its raw unit, in all
// three layouts, and the injection table reads as the sequence the model was set to.

#include "measure/measures.h"
#include "sim/enginemodel.h"
#include "sim/statusrecords.h"

#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

// Every decode in this file passes this number to Derive, so all three layouts are derived under
// the same hardware.
constexpr int kHardware = 4; // the simulator identifies as hardware 4

// Builds a fresh model that starts at the given moment and reads its values at once. Each moment
// is therefore checked on its own, with no state carried over from earlier ones. Only the
// injection-table test changes the sequence from sequential.
TEngineValues At(qint64 ms, TInjectionSequence sequence = TInjectionSequence::Sequential) {
    TEngineOptions o;
    o.StartMs = ms;
    o.Sequence = sequence;
    return TEngineModel(o).Values();
}

// Takes the decoder as a pointer to a member function, so one helper serves all three layouts. The
// record fills an empty TRawMeasures through that decoder, and Derive then turns it into measures
// with default settings.
TDerivedMeasures Decoded(void (TRawMeasures::*decode)(const QByteArray&), const QByteArray& record) {
    TRawMeasures raw;
    (raw.*decode)(record);
    TDerivedMeasures m;
    Derive(raw, TMeasureSettings{}, kHardware, m);
    return m;
}

// Moments in ms spread over the drive. Each layout test loops over all of them, and SCOPED_TRACE
// tags any failure with its moment.
const qint64 kMoments[] = {500, 2000, 3500, 9000, 14500, 26000, 27000, 29500, 48000, 65000, 150000};

} // namespace

// Full round trip: model values, then raw measures, then the standard record, then decoding and
// deriving. Each tolerance is about one step of the raw unit, e.g. TPS within 5/255 V and
// temperatures within 0.125 °C.
TEST(SimulatedStatus, StandardReplyAgreesWithTheModel) {
    for (const qint64 t : kMoments) {
        const TEngineValues v = At(t);
        const TDerivedMeasures m = Decoded(&TRawMeasures::DecodeStatus, StatusRecord(RawMeasures(v)));
        SCOPED_TRACE(t);
        EXPECT_EQ(m.RPM, v.Rpm);
        EXPECT_EQ(m.OnPetrol, v.OnPetrol);
        // In this layout the solenoid is expected to be open exactly when the engine is not on
        // petrol. The short layout instead checks it against the model's own SolenoidOpen flag.
        EXPECT_EQ(m.SolenoidOpen, !v.OnPetrol);
        EXPECT_NEAR(m.MAP, v.MapMbar, 0.5);
        EXPECT_NEAR(m.TPSVoltage, v.TpsVolts, 5.0 / 255);
        for (std::size_t c = 0; c < 8; ++c) {
            EXPECT_NEAR(m.PetrolTime[c], v.PetrolTimeMs[c], 0.0005);
            EXPECT_NEAR(m.GasTime[c], v.GasTimeMs[c], 0.0005);
            // GasInjectorTime is compared with the same model gas time as GasTime, so both decoded
            // fields must carry that value.
            EXPECT_NEAR(m.GasInjectorTime[c], v.GasTimeMs[c], 0.0005);
            EXPECT_NEAR(m.InjectorCurrent[c], v.InjectorCurrentA[c], 0.005);
            // Bit c of each mask is channel c. For example, a mask of 0x05 makes channels 0 and 2
            // active and every other channel inactive.
            EXPECT_EQ(m.PetrolInjectorActive[c], ((v.PetrolInjectorMask >> c) & 1) != 0);
            EXPECT_EQ(m.GasInjectorActive[c], ((v.GasInjectorMask >> c) & 1) != 0);
        }
        EXPECT_NEAR(m.Lambda1, v.Lambda1V, 0.5 / 255);
        EXPECT_NEAR(m.Lambda2, v.Lambda2V, 0.5 / 255);
        EXPECT_NEAR(m.LambdaReference, v.LambdaReferenceV, 0.5 / 255);
        EXPECT_NEAR(m.EmulatedLambda1, v.EmulatedLambda1V, 0.005);
        EXPECT_NEAR(m.ReducerTemp, v.ReducerTempC, 0.125);
        EXPECT_NEAR(m.GasTemp, v.GasTempC, 0.125);
        EXPECT_EQ(m.GasPressure, v.GasPressureMbar);
        EXPECT_NEAR(m.FuelTrim1, v.FuelTrim1Pct, 0.002);
        EXPECT_NEAR(m.FuelTrim2, v.FuelTrim2Pct, 0.002);
        EXPECT_NEAR(m.BatteryVoltage, v.BatteryV, 0.005);
        EXPECT_NEAR(m.SupplyVoltage, v.SupplyV, 0.005);
        EXPECT_NEAR(m.TankLevel, v.TankLevelPct, 0.2);
        EXPECT_NEAR(m.LevelSensorVoltage, v.LevelSensorV, 0.003);
        EXPECT_EQ(m.GasDelay, v.GasDelayMs);
    }
}

// The short layout is checked for the state flags and engine state, but only channels 0 and 4 of
// the injection times.
TEST(SimulatedStatus, ShortReplyAgreesWithTheModel) {
    for (const qint64 t : kMoments) {
        const TEngineValues v = At(t);
        const TDerivedMeasures m = Decoded(&TRawMeasures::DecodeStatusMin, StatusMinRecord(RawMeasures(v)));
        SCOPED_TRACE(t);
        EXPECT_EQ(m.RPM, v.Rpm);
        EXPECT_EQ(m.OnPetrol, v.OnPetrol);
        EXPECT_EQ(m.ChangeoverPending, v.ChangeoverPending);
        EXPECT_EQ(m.SolenoidOpen, v.SolenoidOpen);
        EXPECT_EQ(m.EngineState, v.EngineState);
        EXPECT_EQ(m.MapCorrectionActive, v.MapCorrectionActive);
        EXPECT_NEAR(m.PetrolTime[0], v.PetrolTimeMs[0], 0.0005);
        EXPECT_NEAR(m.PetrolTime[4], v.PetrolTimeMs[4], 0.0005);
        EXPECT_NEAR(m.GasTime[0], v.GasTimeMs[0], 0.0005);
        EXPECT_NEAR(m.MAP, v.MapMbar, 0.5);
        EXPECT_NEAR(m.ReducerTemp, v.ReducerTempC, 0.125);
        EXPECT_EQ(m.GasPressure, v.GasPressureMbar);
        EXPECT_EQ(m.GasPressure2, v.GasPressure2Mbar);
        EXPECT_NEAR(m.FuelTrim2, v.FuelTrim2Pct, 0.002);
        EXPECT_NEAR(m.EmulatedLambda2, v.EmulatedLambda2V, 0.005);
        EXPECT_NEAR(m.TankLevel, v.TankLevelPct, 0.2);
        EXPECT_NEAR(m.BatteryVoltage, v.BatteryV, 0.005);
        EXPECT_EQ(m.GasDelay, v.GasDelayMs);
    }
}

// This layout is checked for all eight petrol times together with a few shared fields.
TEST(SimulatedStatus, PetrolTimesReplyAgreesWithTheModel) {
    for (const qint64 t : kMoments) {
        const TEngineValues v = At(t);
        const TDerivedMeasures m = Decoded(&TRawMeasures::DecodeStatusExt, StatusExtRecord(RawMeasures(v)));
        SCOPED_TRACE(t);
        for (std::size_t c = 0; c < 8; ++c)
            EXPECT_NEAR(m.PetrolTime[c], v.PetrolTimeMs[c], 0.0005); // no signal reads 0
        EXPECT_EQ(m.GasPressure, v.GasPressureMbar);
        EXPECT_EQ(m.GasPressure2, v.GasPressure2Mbar);
        EXPECT_NEAR(m.MAP, v.MapMbar, 0.5);
        EXPECT_NEAR(m.BatteryVoltage, v.BatteryV, 0.005);
        EXPECT_EQ(m.RPM, v.Rpm);
    }
}

// A drive shows what an installer expects to see: the reducer warms, the kit changes
// over through a pending state, the tank level falls on gas and the pressure sits near
// the reducer's setting.
TEST(SimulatedStatus, DriveGoesThroughTheStatesAnInstallerSees) {
    QSet<int> states;
    bool sawPending = false, sawGas = false;
    double firstTank = -1, lastTank = -1, coldest = 1e9, warmest = -1e9;
    TEngineModel model;
    // Unlike At, one model is advanced 500 ms per step for 600000 ms, so the state carries over
    // from step to step. Each step is read back through the short layout.
    for (qint64 t = 0; t < 600000; t += 500) {
        const TDerivedMeasures m =
            Decoded(&TRawMeasures::DecodeStatusMin, StatusMinRecord(RawMeasures(model.Values())));
        states << m.EngineState;
        sawPending |= m.ChangeoverPending;
        if (!m.OnPetrol) {
            sawGas = true;
            // Checked only while on gas, and at every such step: the pressure must stay within 150
            // mbar of 1200.
            EXPECT_NEAR(m.GasPressure, 1200, 150) << t;
        }
        // The -1 start value keeps the first reading as the reference. lastTank then follows every
        // step, so the two can be compared after the loop.
        if (firstTank < 0)
            firstTank = m.TankLevel;
        lastTank = m.TankLevel;
        coldest = std::min(coldest, m.ReducerTemp);
        warmest = std::max(warmest, m.ReducerTemp);
        model.Advance(500);
    }
    EXPECT_TRUE(states.contains(esEngineOff) && states.contains(esKeyOn) && states.contains(esEngineOn));
    EXPECT_TRUE(sawPending);
    EXPECT_TRUE(sawGas);
    EXPECT_LT(lastTank, firstTank);
    // The spread between the coldest and warmest reducer readings over the drive must exceed 30.
    EXPECT_GT(warmest - coldest, 30);
}

TEST(SimulatedStatus, InjectionTableReadsAsTheChosenSequence) {
    const struct {
        TInjectionSequence Kind;
        quint8 Strategy;
    } cases[] = {{TInjectionSequence::Sequential, isSequential},
                 {TInjectionSequence::FullGroup, isFullGroup},
                 {TInjectionSequence::SemiSequential, isSemiSequential}};
    for (const auto& c : cases) {
        // Reads the table every 37 ms from 14 s to just under 15 s, so it is decoded at many
        // offsets within the drive. A failed ASSERT ends the whole test at the first bad case.
        for (qint64 t = 14000; t < 15000; t += 37) {
            const TEngineValues v = At(t, c.Kind);
            TSequenceResult r;
            ASSERT_EQ(AnalyseSequence(InjectionTable(v), v.Cylinders, v.Rpm, r), TSequenceOutcome::Analysed);
            ASSERT_EQ(r.InjectionStrategy, c.Strategy) << static_cast<int>(c.Kind) << " at " << t;
            // Only the first four entries are kept, then sorted. The order differs between
            // strategies, but each of channels 1 to 4 must appear exactly once.
            QList<int> channels(r.SequenceInjector.begin(), r.SequenceInjector.begin() + 4);
            std::sort(channels.begin(), channels.end());
            EXPECT_EQ(channels, (QList<int>{1, 2, 3, 4}));
        }
    }
}
