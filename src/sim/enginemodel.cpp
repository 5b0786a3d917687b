// SPDX-License-Identifier: GPL-3.0-or-later
#include "enginemodel.h"

#include "config/axisposition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace ambrel::sim {

namespace {

// The course of a drive: the key is turned, the engine cranks and starts, then it runs a
// repeating minute of idling and three blips of the throttle.
constexpr qint64 kKeyOnAtMs = 1500;
constexpr qint64 kCrankAtMs = 3000;
constexpr qint64 kStartAtMs = 4500;
constexpr qint64 kStallMs = 2000;      // standing still after a stall
constexpr qint64 kRestartCrankMs = 1500; // cranking again after it
constexpr qint64 kCycleMs = 60000;
constexpr qint64 kRevvingFromMs = 20000;
constexpr qint64 kRevvingToMs = 50000;
constexpr qint64 kBlipMs = 10000;
constexpr int kRevRangeRpm = 2150; // idle + this = top of a blip
constexpr qint64 kStepMs = 20;     // the kit's state machine runs at this grain
constexpr qint64 kNoiseGrainMs = 100;
constexpr qint64 kLambdaWarmMs = 8000;
constexpr double kAmbientC = 20.0;
constexpr double kAtmosphereMbar = 1013.0;
constexpr double kTankStartPct = 68.0;
constexpr qint64 kLoopMs = 20;        // the closed loop's grain of model time
constexpr int kProbeDelaySteps = 6;   // gas travels 120 ms from the injector to the probe
constexpr double kTrimRate = 0.15;    // trim change per second while the probe reads one side
constexpr double kTrimLimit = 0.25;   // either trim stays within +-25 %
constexpr double kSweepMs = 40000;
// The road drive: 7 speeds, 6 loads at each (up at one speed, down at the next), each held
// for kRoadDwellMs; the driver moves to the next point in kRoadMoveMs. The speeds and the
// manifold pressures are breakpoints of the factory axes, so each point is a cell of the
// Compensated map (and lies between cells of the Slave map's petrol time axis).
constexpr std::array<int, 7> kRoadSpeeds = {1000, 1500, 2000, 2500, 3000, 4000, 5000};
constexpr std::array<double, 6> kRoadMaps = {350, 450, 550, 600, 700, 800};
constexpr double ThrottleFor(double mapMbar) {
    return (mapMbar - 330) / 520;
}
constexpr std::array<double, 6> kRoadThrottles = {ThrottleFor(kRoadMaps[0]), ThrottleFor(kRoadMaps[1]),
                                                  ThrottleFor(kRoadMaps[2]), ThrottleFor(kRoadMaps[3]),
                                                  ThrottleFor(kRoadMaps[4]), ThrottleFor(kRoadMaps[5])};
constexpr qint64 kRoadMoveMs = 250;
constexpr int kRoadPoints = static_cast<int>(kRoadSpeeds.size() * kRoadThrottles.size());
constexpr double kCruiseThrottle = 0.3;
constexpr qint64 kLockOffGiveUpMs = 1000; // on gas without pressure before the kit gives up
constexpr double kLockOffResidue = 0.1;   // the gas a reducer without supply still passes
constexpr qint64 kBalanceSpanMs = 1000;   // the gas balance averages the engine over this

double Clamp(double v, double lo, double hi) {
    return std::min(std::max(v, lo), hi);
}

// A map cell value between the breakpoints, as the kit interpolates it.
template <typename TRows, typename TCols>
double Interpolate(const TRows& rows, const TCols& cols, const TMap12x9& cells, double r, double c) {
    const auto [i, fi] = AxisPosition(rows, r);
    const auto [j, fj] = AxisPosition(cols, c);
    const double top = (1 - fj) * cells[i][j] + fj * cells[i][j + 1];
    const double bottom = (1 - fj) * cells[i + 1][j] + fj * cells[i + 1][j + 1];
    return (1 - fi) * top + fi * bottom;
}

// Pulses per revolution as the ECU counts them from a signal source: a direct coil sparks
// once every other revolution.
double EffectivePulses(int source, int pulsesPerRev) {
    return pulsesPerRev * (source == 1 ? 0.5 : 1.0);
}

} // namespace

// An LPG engine whose injectors want a little more gas than the factory map gives, most of
// all at short petrol times (the injectors' opening is slower than the petrol injectors'),
// less at high load, a little more at high speed.
double TrueGasRatio(double petrolMs, double rpm) {
    const double t = std::max(petrolMs, 0.5);
    return 1.12 + 0.25 * std::exp(-(t - 2.0) / 4.0) - 0.02 * (t - 2.0) + 0.05 * rpm / 6000.0;
}

double VisitedCellError(const TConfiguration& c, const QList<TOperatingPoint>& points, int bank) {
    const TMap12x9& map = bank == 2 ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1;
    std::set<std::pair<std::size_t, std::size_t>> cells;
    for (const TOperatingPoint& p : points) {
        const auto [i, fi] = AxisPosition(c.TempiBenzina_Slave, p.PetrolMs);
        const auto [j, fj] = AxisPosition(c.Giri_Slave, p.Rpm);
        for (const std::size_t r : {i, i + 1})
            for (const std::size_t k : {j, j + 1})
                if ((r == i ? fi < 1 : fi > 0) && (k == j ? fj < 1 : fj > 0))
                    cells.insert({r, k});
    }
    if (cells.empty())
        return 0;
    double sum = 0;
    for (const auto& [r, k] : cells) {
        const double truth = TrueGasRatio(c.TempiBenzina_Slave[r], c.Giri_Slave[k]) * (bank == 2 ? kBank2Need : 1.0);
        sum += std::abs(map[r][k] - truth) / truth;
    }
    return sum / static_cast<double>(cells.size());
}

namespace {
// The speed and throttle of the road drive's point k (0..kRoadPoints-1).
std::pair<int, double> RoadPoint(int k) {
    const auto speed = static_cast<std::size_t>(k) / kRoadThrottles.size();
    const auto load = static_cast<std::size_t>(k) % kRoadThrottles.size();
    const std::size_t up = speed % 2 == 0 ? load : kRoadThrottles.size() - 1 - load;
    return {kRoadSpeeds[speed], kRoadThrottles[up]};
}
double MapAtThrottle(double throttle) {
    return 330 + 520 * throttle;
}
} // namespace

const QList<TRoadPoint>& RoadDrivePoints() {
    static const QList<TRoadPoint> points = [] {
        QList<TRoadPoint> list;
        for (int k = 0; k < kRoadPoints; ++k) {
            const auto [rpm, throttle] = RoadPoint(k);
            const double map = MapAtThrottle(throttle);
            list.append({rpm, map, BasePetrolTime(rpm, map)});
        }
        return list;
    }();
    return points;
}

double RoadDriveCellError(const TConfiguration& c, int bank) {
    if (c.StrategyFlag != strategyCompensated) {
        QList<TOperatingPoint> points;
        for (const TRoadPoint& p : RoadDrivePoints())
            points.append({double(p.Rpm), p.PetrolMs});
        return VisitedCellError(c, points, bank);
    }
    const TMap12x9& map = bank == 2 ? c.TempiGas_Comp_banco2 : c.TempiGas_Comp_banco1;
    std::set<std::pair<std::size_t, std::size_t>> cells;
    for (const TRoadPoint& p : RoadDrivePoints()) {
        const auto [i, fi] = AxisPosition(c.MAP_Comp, p.MapMbar);
        const auto [j, fj] = AxisPosition(c.Giri_Comp, double(p.Rpm));
        for (const std::size_t r : {i, i + 1})
            for (const std::size_t k : {j, j + 1})
                if ((r == i ? fi < 1 : fi > 0) && (k == j ? fj < 1 : fj > 0))
                    cells.insert({r, k});
    }
    if (cells.empty())
        return 0;
    double sum = 0;
    for (const auto& [r, k] : cells) {
        const double rpm = c.Giri_Comp[k];
        const double base = BasePetrolTime(rpm, c.MAP_Comp[r]);
        const double truth = TrueGasRatio(base, rpm) * base * kCompensatedNeed * (bank == 2 ? kBank2Need : 1.0);
        sum += std::abs(map[r][k] + c.Offset - truth) / truth;
    }
    return sum / static_cast<double>(cells.size());
}

double BasePetrolTime(double rpm, double mapMbar) {
    const double volumetric = 0.93 + 0.12 * std::sin(std::numbers::pi * std::min(rpm, 7000.0) / 7000.0);
    return 2.9 * mapMbar / 330.0 * volumetric / 0.975;
}

TEngineModel::TEngineModel(const TEngineOptions& options)
    : m_seed(options.Seed), m_cylinders(std::clamp(options.Cylinders, 1, 8)), m_sequence(options.Sequence),
      m_scenario(options.Scenario), m_cruiseRpm(options.CruiseRpm), m_banks(options.Banks == 2 ? 2 : 1),
      m_signal(options.Signal), m_lockOffStuck(options.LockOffStuck),
      m_gasNeed(options.GasNeed > 0 ? options.GasNeed : 1.0) {
    m_config.StrategyFlag = strategySlave;
    m_config.ApplyDefaults(fuelLPG, false, QString());
    Advance(options.StartMs);
    // Stalls count from the moment the model is handed over, not through the drive before.
    m_stallEveryMs = std::max<qint64>(options.StallEveryMs, 0);
    m_frozen = options.Frozen;
}

void TEngineModel::SetCylinders(int cylinders) {
    m_cylinders = std::clamp(cylinders, 1, 8);
}

void TEngineModel::SetConfiguration(const TConfiguration& configuration) {
    m_config = configuration;
}

double TEngineModel::RpmFactor() const {
    const double configured = EffectivePulses(m_config.RPMSource, m_config.PulsesPerRev);
    if (configured <= 0)
        return 0;
    return EffectivePulses(m_signal.Source, m_signal.PulsesPerRev) / configured;
}

double TEngineModel::KitGasTime(int bank, double petrolMs, double rpm, double mapMbar) const {
    const TConfiguration& c = m_config;
    if (m_strategy == TStrategy::Compensated) {
        const TMap12x9& map = bank == 2 && c.Banks > 1 ? c.TempiGas_Comp_banco2 : c.TempiGas_Comp_banco1;
        return Interpolate(c.MAP_Comp, c.Giri_Comp, map, mapMbar, rpm) + c.Offset;
    }
    const TMap12x9& map = bank == 2 && c.Banks > 1 ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1;
    return Interpolate(c.TempiBenzina_Slave, c.Giri_Slave, map, petrolMs, rpm) * petrolMs + c.Offset;
}

double TEngineModel::NeededGas(int bank, double basePetrolMs, double rpm) const {
    return TrueGasRatio(basePetrolMs, rpm) * basePetrolMs * (bank == 2 ? kBank2Need : 1.0) *
           (m_strategy == TStrategy::Compensated ? kCompensatedNeed : 1.0) * m_gasNeed;
}

TGasBalance TEngineModel::GasBalance(int bank) const {
    TGasBalance balance;
    int n = 0;
    for (qint64 t = m_timeMs - kBalanceSpanMs + 100; t <= m_timeMs; t += 100) {
        const TMotion m = MotionAt(t);
        if (m.RunMs < 0)
            continue;
        const double map = MapAt(m, t);
        const double base = BasePetrolTime(m.Rpm, map);
        balance.Mapped += KitGasTime(bank, base, m.Rpm * RpmFactor(), map) - m_config.Offset;
        balance.Needed += NeededGas(bank, base, m.Rpm);
        ++n;
    }
    if (n > 0) {
        balance.Mapped /= n;
        balance.Needed /= n;
    }
    return balance;
}

// Deterministic noise in [-1, 1]: a hash of the seed, a channel and the time grain, so the
// value does not depend on how the caller slices time into Advance calls.
double TEngineModel::Noise(int channel, qint64 t) const {
    quint64 x = (static_cast<quint64>(m_seed) << 32) ^
                (static_cast<quint64>(channel) * 0x9E3779B97F4A7C15ull) ^
                static_cast<quint64>(t / kNoiseGrainMs);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<double>(x & 0xFFFFFF) / static_cast<double>(0x7FFFFF) - 1.0;
}

TEngineModel::TMotion TEngineModel::MotionAt(qint64 t) const {
    TMotion m;
    if (t < kKeyOnAtMs)
        return m;
    if (t < kCrankAtMs) {
        m.State = engineKeyOn;
        return m;
    }
    // Cranking: the ECU waits for the engine to catch.
    const auto crank = [&] {
        m.State = engineWaiting;
        m.Rpm = static_cast<int>(std::lround(250 + 30 * Noise(1, t)));
        return m;
    };
    if (t < kStartAtMs)
        return crank();
    if (m_stallAtMs >= 0 && t >= m_stallAtMs && t < m_stallAtMs + kStallMs) {
        m.State = engineStall;
        return m;
    }
    if (m_stallAtMs >= 0 && t >= m_stallAtMs + kStallMs && t < m_stallAtMs + kStallMs + kRestartCrankMs)
        return crank();
    m.State = engineOn;
    m.RunMs = t - kStartAtMs;
    // Just after the start the idle speed flares and settles.
    const double flare = 250.0 * std::exp(-static_cast<double>(m.RunMs) / 700.0);
    switch (m_scenario) {
    case TDriveScenario::Cycle:
        break;
    case TDriveScenario::Idle:
        m.Rpm = static_cast<int>(std::lround(kIdleRpm + flare + 12 * Noise(2, t)));
        return m;
    case TDriveScenario::Cruise: {
        // The driver holds the speed: the throttle stays where it gives that speed.
        const double rise = 1.0 - std::exp(-static_cast<double>(m.RunMs) / 1500.0);
        m.Throttle = kCruiseThrottle;
        m.Rpm = static_cast<int>(std::lround(kIdleRpm + (m_cruiseRpm - kIdleRpm) * rise + 15 * Noise(2, t)));
        return m;
    }
    case TDriveScenario::Sweep: {
        const double x = std::fmod(static_cast<double>(m.RunMs), kSweepMs) / kSweepMs;
        const double up = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * x);
        m.Throttle = 0.1 + 0.6 * up;
        m.Accelerating = x < 0.5;
        m.Rpm = static_cast<int>(std::lround(900 + 4600 * up + 12 * Noise(2, t)));
        return m;
    }
    case TDriveScenario::RoadDrive: {
        const qint64 k = m.RunMs / kRoadDwellMs;
        const auto [rpm, throttle] = RoadPoint(static_cast<int>(k % kRoadPoints));
        const auto [fromRpm, fromThrottle] = RoadPoint(static_cast<int>((k + kRoadPoints - 1) % kRoadPoints));
        const qint64 in = m.RunMs % kRoadDwellMs;
        double x = 1;
        if (in < kRoadMoveMs && k > 0)
            x = static_cast<double>(in) / static_cast<double>(kRoadMoveMs);
        m.Throttle = fromThrottle + (throttle - fromThrottle) * x;
        m.Accelerating = x < 1 && throttle > fromThrottle;
        m.Rpm = static_cast<int>(std::lround(fromRpm + (rpm - fromRpm) * x + 12 * Noise(2, t)));
        return m;
    }
    }
    const qint64 inCycle = m.RunMs % kCycleMs;
    if (inCycle >= kRevvingFromMs && inCycle < kRevvingToMs) {
        const double x =
            static_cast<double>((inCycle - kRevvingFromMs) % kBlipMs) / static_cast<double>(kBlipMs);
        const double s = std::sin(std::numbers::pi * x);
        m.Throttle = s * s;
        m.Accelerating = x < 0.5;
    }
    m.Rpm = static_cast<int>(std::lround(kIdleRpm + flare + kRevRangeRpm * m.Throttle + 12 * Noise(2, t)));
    return m;
}

double TEngineModel::ReducerTempAt(qint64 runMs) const {
    if (runMs < 0)
        return kAmbientC;
    return kAmbientC + 60.0 * (1.0 - std::exp(-static_cast<double>(runMs) / 25000.0));
}

void TEngineModel::Stall() {
    m_stallAtMs = m_timeMs;
    m_gasAsked = false;
}

void TEngineModel::Advance(qint64 ms) {
    if (m_frozen)
        return;
    while (ms > 0) {
        const qint64 step = std::min(ms, kStepMs);
        Step(step);
        ms -= step;
        // The loop runs on whole grains of model time, however the caller slices it.
        while (m_loopMs + kLoopMs <= m_timeMs) {
            m_loopMs += kLoopMs;
            StepLoop(m_loopMs);
        }
    }
}

double TEngineModel::MapAt(const TMotion& m, qint64 t) const {
    const bool turning = m.State == engineOn || m.State == engineWaiting;
    if (!turning)
        return kAtmosphereMbar;
    return m.RunMs >= 0 ? std::round(MapAtThrottle(m.Throttle) + 5 * Noise(3, t)) : 900;
}

// One grain of the closed loop: what each bank's cylinders got against what they needed,
// the probe's view of it after the gas has travelled, and the trims that answer it.
void TEngineModel::StepLoop(qint64 t) {
    const TMotion m = MotionAt(t);
    if (m.RunMs < 0) {
        for (TLoop& loop : m_loop)
            loop = TLoop{};
        return;
    }
    const double rpm = m.Rpm;
    const double reportedRpm = rpm * RpmFactor();
    const double map = MapAt(m, t);
    const double base = BasePetrolTime(rpm, map);
    const bool onGas = m_fuel == TFuel::Gas;
    const bool compensated = m_strategy == TStrategy::Compensated;
    const bool emulating = onGas && compensated && m_config.LambdaEmulation;
    const bool kitTrims = onGas && compensated && m_config.FuelTrim;
    const bool probeWarm = m.RunMs >= kLambdaWarmMs;
    const double step = kTrimRate * static_cast<double>(kLoopMs) / 1000.0;

    for (int b = 0; b < 2; ++b) {
        TLoop& loop = m_loop[static_cast<std::size_t>(b)];
        loop.PetrolMs = base * (1 + loop.PetrolTrim);
        double mixture = 1 + loop.PetrolTrim;
        loop.GasMs = 0;
        if (onGas) {
            loop.GasMs = KitGasTime(b + 1, loop.PetrolMs, reportedRpm, map);
            if (compensated)
                loop.GasMs = (loop.GasMs - m_config.Offset) * (1 + loop.KitTrim) + m_config.Offset;
            const double delivered = std::max(loop.GasMs - m_config.Offset, 0.0);
            mixture = delivered * (m_lockOffStuck ? kLockOffResidue : 1.0) / NeededGas(b + 1, base, rpm);
        } else {
            loop.KitTrim = 0;
        }
        loop.Delay.push_back(mixture);
        while (static_cast<int>(loop.Delay.size()) > kProbeDelaySteps)
            loop.Delay.pop_front();
        loop.Mixture = loop.Delay.front();
        if (!probeWarm)
            continue;
        const double correction = loop.Mixture > 1 ? -step : step;
        if (kitTrims)
            loop.KitTrim = Clamp(loop.KitTrim + correction, -kTrimLimit, kTrimLimit);
        if (emulating)
            loop.PetrolTrim *= 0.98; // the car's ECU sees the kit's emulated probe: no need to trim
        else
            loop.PetrolTrim = Clamp(loop.PetrolTrim + correction, -kTrimLimit, kTrimLimit);
    }
}

void TEngineModel::Step(qint64 ms) {
    m_timeMs += ms;
    if (m_stallEveryMs > 0 && m_timeMs / m_stallEveryMs != (m_timeMs - ms) / m_stallEveryMs &&
        MotionAt(m_timeMs).RunMs >= 0)
        Stall();
    const TMotion m = MotionAt(m_timeMs);
    const bool running = m.RunMs >= 0;
    if (running && !m_wasRunning)
        ++m_starts;
    m_wasRunning = running;

    if (!running || m_forcedPetrol || m_solenoidDisabled) {
        m_fuel = TFuel::Petrol;
    } else if (m_fuel == TFuel::Petrol) {
        // The first change-over waits for the switch-over speed; one asked for with the
        // button goes ahead at any speed once the reducer is warm.
        if (ReducerTempAt(m.RunMs) >= kSwitchTemperatureC && (m.Rpm >= kSwitchRpm || m_gasAsked)) {
            m_fuel = TFuel::Pending;
            m_pendingSinceMs = m_timeMs;
        }
    } else if (m_fuel == TFuel::Pending && m_timeMs - m_pendingSinceMs >= kOverlapMs) {
        m_fuel = TFuel::Gas;
        m_gasSinceMs = m_timeMs;
    } else if (m_fuel == TFuel::Gas && m_lockOffStuck && m_timeMs - m_gasSinceMs >= kLockOffGiveUpMs) {
        // No pressure behind the reducer: the kit goes back to petrol and stays there.
        m_fuel = TFuel::Petrol;
        m_forcedPetrol = true;
        m_gasAsked = false;
    }

    if (running) {
        if (m_fuel == TFuel::Gas)
            m_msOnGas += ms;
        else
            m_msOnPetrol += ms;
    }
}

void TEngineModel::PressFuelSwitch() {
    if (m_fuel != TFuel::Petrol) {
        ForcePetrol();
    } else {
        m_forcedPetrol = false;
        m_gasAsked = true;
    }
}

void TEngineModel::ForcePetrol() {
    m_forcedPetrol = true;
    m_gasAsked = false;
    m_fuel = TFuel::Petrol;
}

void TEngineModel::SetSolenoidDisabled(bool disabled) {
    m_solenoidDisabled = disabled;
    if (disabled)
        m_fuel = TFuel::Petrol;
}

TEngineValues TEngineModel::Values() const {
    const qint64 t = m_timeMs;
    const TMotion m = MotionAt(t);
    const bool running = m.RunMs >= 0;
    const double runMs = static_cast<double>(std::max<qint64>(m.RunMs, 0));

    TEngineValues v;
    v.TimeMs = t;
    v.Cylinders = m_cylinders;
    v.Sequence = m_sequence;
    v.EngineState = m.State;
    v.Throttle = m.Throttle;
    v.OnPetrol = m_fuel != TFuel::Gas;
    v.ChangeoverPending = m_fuel == TFuel::Pending;
    v.SolenoidOpen = m_fuel != TFuel::Petrol;
    const bool gasFlowing = v.SolenoidOpen;

    if (m.State == engineOff)
        v.PowerMode = powerPetrol;
    else if (m_fuel != TFuel::Petrol)
        v.PowerMode = powerGas;
    else if (m_forcedPetrol)
        v.PowerMode = powerForcedPetrol;
    else if (m_solenoidDisabled)
        v.PowerMode = powerPetrol;
    else if (!running)
        v.PowerMode = powerWaitingStart;
    else if (ReducerTempAt(m.RunMs) < kSwitchTemperatureC)
        v.PowerMode = powerWaitingTemperature;
    else
        v.PowerMode = powerWaitingRpm;

    // Manifold pressure follows the throttle; the sensor reads the atmosphere at rest.
    const bool turning = m.State == engineOn || m.State == engineWaiting; // running or cranking
    v.MapMbar = MapAt(m, t);
    v.TpsVolts = m.State == engineOff ? 0.0 : 0.5 + 3.8 * m.Throttle;
    // The ECU shows the speed as its configuration reads the car's ignition signal.
    v.Rpm = static_cast<int>(std::lround(m.Rpm * RpmFactor()));

    const int channelMask = (1 << m_cylinders) - 1;
    const auto bankOf = [this](int channel) {
        return m_banks == 2 && (channel >= (m_cylinders + 1) / 2 || channel == 4) ? 1 : 0;
    };
    if (turning) {
        // Petrol pulses keep coming from the car's ECU on gas as well.
        const int channels = m_banks == 2 ? std::max(m_cylinders, 5) : m_cylinders;
        for (int c = 0; c < channels; ++c) {
            const auto i = static_cast<std::size_t>(c);
            const TLoop& loop = m_loop[static_cast<std::size_t>(bankOf(c))];
            const double petrol = running ? loop.PetrolMs : 8.0;
            v.PetrolTimeMs[i] = std::round(1000 * petrol * (1.0 + 0.004 * (c % 4 - 1.5) + 0.002 * Noise(20 + c, t))) / 1000;
            if (gasFlowing) {
                const double gas = loop.GasMs > 0 ? loop.GasMs : KitGasTime(bankOf(c) + 1, petrol, v.Rpm, v.MapMbar);
                v.GasTimeMs[i] = std::round(1000 * gas) / 1000;
                v.InjectorCurrentA[i] = 1.0 + 0.05 * Noise(10 + c, t);
            }
        }
        v.PetrolInjectorMask = channelMask;
        v.GasInjectorMask = gasFlowing ? channelMask : 0;
    }

    // A warm probe switches around the right mixture as the trims chase it; a cold probe
    // sits near the reference. One probe per bank; without a second bank probe 2 reads 0.
    const auto probe = [&](const TLoop& loop, int channel) {
        const double volts = 0.45 + 0.40 * std::tanh(150.0 * (loop.Mixture - 1.0)) + 0.01 * Noise(channel, t);
        return Clamp(volts, 0.02, 0.95);
    };
    if (running && m.RunMs >= kLambdaWarmMs) {
        v.Lambda1V = probe(m_loop[0], 30);
        v.Lambda2V = m_banks == 2 ? probe(m_loop[1], 31) : 0.0;
    } else if (turning) {
        v.Lambda1V = 0.45;
        v.Lambda2V = m_banks == 2 ? 0.45 : 0.0;
    }
    const bool emulating = m_fuel == TFuel::Gas && m_strategy == TStrategy::Compensated && m_config.LambdaEmulation;
    if (emulating) {
        // What the car's ECU is shown: a probe switching steadily between the kit's levels.
        const double phase = 2 * std::numbers::pi * runMs / 1200.0;
        const double mid = (m_config.EmulationHigh + m_config.EmulationLow) / 2;
        const double half = (m_config.EmulationHigh - m_config.EmulationLow) / 2;
        v.EmulatedLambda1V = mid + half * std::sin(phase);
        v.EmulatedLambda2V = m_banks == 2 ? mid + half * std::sin(phase + 1.8) : 0.0;
    } else {
        v.EmulatedLambda1V = v.Lambda1V;
        v.EmulatedLambda2V = v.Lambda2V;
    }
    v.LambdaType = m_config.LambdaType;
    v.FuelTrim1Pct = 100 * m_loop[0].KitTrim;
    v.FuelTrim2Pct = m_banks == 2 ? 100 * m_loop[1].KitTrim : 0.0;

    v.ReducerTempC = ReducerTempAt(m.RunMs);
    v.GasTempC = kAmbientC + 8.0 * (1.0 - std::exp(-runMs / 90000.0));

    if (m_lockOffStuck) {
        // The reducer gets nothing from the tank: its sensor reads what little is left.
        v.GasPressureMbar = m.State == engineOff ? 0 : static_cast<int>(std::lround(40 + 10 * Noise(4, t)));
    } else if (gasFlowing) {
        // The reducer's pressure sags a little as the gas flow grows.
        const double flow = m_loop[0].GasMs * m.Rpm / 1000.0;
        v.GasPressureMbar = static_cast<int>(std::lround(1230 - 0.5 * flow - 40 * m.Throttle + 15 * Noise(4, t)));
    } else {
        v.GasPressureMbar = m.State == engineOff ? 0 : 1050; // what the reducer holds
    }
    v.GasPressure2Mbar = v.GasPressureMbar + static_cast<int>(v.MapMbar);

    switch (m.State) {
    case engineOff:
        v.BatteryV = 12.45;
        break;
    case engineKeyOn:
    case engineStall:
        v.BatteryV = 12.2;
        break;
    default:
        v.BatteryV = running ? 13.8 + 0.05 * Noise(5, t) : 10.6;
        break;
    }
    v.SupplyV = m.State == engineOff ? 0.0 : 5.0;

    v.TankLevelPct = Clamp(kTankStartPct - 0.5 * static_cast<double>(m_msOnGas) / 60000.0, 0, 100);
    v.LevelSensorV = m.State == engineOff ? 0.0 : 0.5 + 0.04 * v.TankLevelPct;

    v.MapCorrectionActive = running && m.Accelerating;
    v.GasDelayMs = running ? static_cast<int>(std::lround(3 - 2 * m.Throttle)) : 0;
    return v;
}

} // namespace ambrel::sim
