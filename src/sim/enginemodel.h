// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small car engine with a gas kit, good enough to calibrate against: the engine is
// started, idles, revs, cruises or sweeps through the map as its drive scenario says,
// warms the reducer, and the kit changes over from petrol to gas once the reducer is warm
// and the engine has passed the switch-over speed.
//
// The loop is closed. The car's own (petrol) ECU computes a base petrol time from RPM and
// MAP and corrects it with a short-term trim driven by the lambda probe of each bank. On
// gas, the kit injects what its configuration says (the Slave ratio map over petrol time
// and RPM, or the Compensated gas map over RPM and MAP); the engine's true gas requirement
// is a hidden map of its own (TrueGasRatio), so a gas map that delivers too little makes
// the mixture lean, the probe reads lean and the petrol ECU lengthens its petrol time
// until the mixture is right. A correct auto-tune therefore converges toward the true map.
//
// Time moves only when the caller says so (Advance); the loop runs on a fixed 20 ms grid
// of model time, and every value depends on that time, the configuration, the kit's state
// and a seed, so two models fed the same calls give the same numbers whatever the slicing.

#include "config/configuration.h"

#include <QList>
#include <QtGlobal>

#include <array>
#include <deque>

namespace ambrel::sim {

enum class TInjectionSequence { Sequential, FullGroup, SemiSequential };

// Strategy codes as the ECU reports them.
enum class TStrategy : quint8 { Slave = 1, Compensated = 2 };

// Engine state codes of the live status.
enum TEngineState : int { engineOff = 0, engineKeyOn = 1, engineOn = 2, engineWaiting = 3, engineStall = 4 };

// The kit's power mode: why it runs on petrol, or that it runs on gas. A change-over is
// pending while the mode already says gas but the petrol flag is still set.
enum TPowerMode : int {
    powerGas = 5,
    powerForcedPetrol = 6,
    powerWaitingStart = 16,
    powerWaitingRpm = 48,
    powerWaitingTemperature = 64,
    powerPetrol = 160,
};

// What the engine does while it runs: the demo's repeating minute of idling and three blips
// of the throttle, steady idling, a steady speed held by the driver (CruiseRpm), a slow
// sweep up and down through the speed range, or a road drive that holds each of 7 speeds
// at 6 loads for a few seconds (RoadDrivePoints), over and over.
enum class TDriveScenario { Cycle, Idle, Cruise, Sweep, RoadDrive };

// How the car's ignition shows the engine speed: the source as the configuration codes it
// (0 wasted spark coil, 1 direct coil, 2 crank/cam shaft) and the pulses per revolution
// of that signal. The ECU's RPM is right only when its configuration reads the signal the
// way the car makes it.
struct TRpmSignal {
    int Source = 1;
    int PulsesPerRev = 1;
};

struct TEngineOptions {
    quint32 Seed = 1;
    // Time stands still: every snapshot is the same until the model is unfrozen.
    bool Frozen = false;
    // Model time to start from; the model runs up to it before the first snapshot.
    qint64 StartMs = 0;
    TInjectionSequence Sequence = TInjectionSequence::Sequential;
    int Cylinders = 4; // 1..8
    TDriveScenario Scenario = TDriveScenario::Cycle;
    int CruiseRpm = 3000;
    // Lambda probes (banks). With two banks the upper half of the cylinder channels is
    // bank 2, and channel 5 always carries a bank-2 petrol time.
    int Banks = 1;
    TRpmSignal Signal;
    // The installation's faults an installer meets at the auto-tune:
    // - the gas lock-off solenoid does not open: the reducer gets no gas, its pressure
    //   reads next to nothing, and a second after a change-over the kit gives up and holds
    //   petrol until the fuel switch is pressed again;
    // - gas injectors too small for the engine: it needs this many times the gas an
    //   ordinary installation gives it, more than a gas map can hold where it runs hard;
    // - the engine stalls every so often (it restarts by itself), in model time.
    bool LockOffStuck = false;
    double GasNeed = 1.0;
    qint64 StallEveryMs = 0;
};

// The engine's own gas requirement: the ratio of net gas injector opening time to petrol
// time that gives the right mixture, at a petrol time (ms) and engine speed. Bank 2 needs
// kBank2Need times as much. Hidden from the workbench; tests compare maps with it.
double TrueGasRatio(double petrolMs, double rpm);
inline constexpr double kBank2Need = 1.03;
// The simulated Compensated installation feeds its injectors at a lower pressure: they need
// this much longer to pass the same gas.
inline constexpr double kCompensatedNeed = 1.5;
// The petrol time (ms) the car's ECU computes before its trim, at a speed and MAP.
double BasePetrolTime(double rpm, double mapMbar);

// What the kit's gas map gives a bank where the engine runs, against what the engine needs
// there (both the net gas injector opening time in ms, before the kit's own trim): how well
// a tune has matched the map to the engine at its operating point.
struct TGasBalance {
    double Mapped = 0;
    double Needed = 0;
    double Error() const { return Needed > 0 ? Mapped / Needed - 1 : 0; }
};

// An operating point of the engine as the Slave gas map sees it.
struct TOperatingPoint {
    double Rpm = 0;
    double PetrolMs = 0;
};
// Mean relative error of a bank's Slave gas map against the engine's true requirement,
// over the cells the kit interpolates between at the given points (each cell once): how
// far from the truth the map is where the engine was run.
double VisitedCellError(const TConfiguration& c, const QList<TOperatingPoint>& points, int bank = 1);

// A steady point of the road drive: the speed, the manifold pressure and the petrol time
// the car's ECU gives there before its trim.
struct TRoadPoint {
    int Rpm = 0;
    double MapMbar = 0;
    double PetrolMs = 0;
};
// The road drive's points in the order it visits them; it stays RoadDwellMs at each.
const QList<TRoadPoint>& RoadDrivePoints();
inline constexpr qint64 kRoadDwellMs = 5000;
// The road drive's error of a bank's gas map in either strategy (the one `c` says), as
// VisitedCellError: over the cells the kit blends at the drive's points, each cell once,
// against what the engine needs there (an installation of ordinary injectors).
double RoadDriveCellError(const TConfiguration& c, int bank = 1);

// One snapshot in engineering units. Channels beyond the cylinder count stay 0.
struct TEngineValues {
    qint64 TimeMs = 0;
    int Cylinders = 4;
    TInjectionSequence Sequence = TInjectionSequence::Sequential;
    int EngineState = engineOff;
    int PowerMode = powerPetrol;
    bool OnPetrol = true;
    bool ChangeoverPending = false;
    bool SolenoidOpen = false;
    int Rpm = 0;
    double Throttle = 0; // 0..1
    double TpsVolts = 0; // 0-5 V sensor
    double MapMbar = 0;
    std::array<double, 8> PetrolTimeMs{};
    std::array<double, 8> GasTimeMs{}; // per cylinder channel; also per gas injector A..H
    std::array<double, 8> InjectorCurrentA{};
    double Lambda1V = 0;
    double Lambda2V = 0;
    double LambdaReferenceV = 0.45;
    // The probe input's range as the ECU is configured (LambdaType): the status carries the
    // probe voltages in the counts of that range.
    int LambdaType = 1;
    double EmulatedLambda1V = 0;
    double EmulatedLambda2V = 0;
    double ReducerTempC = 20;
    double GasTempC = 20;
    int GasPressureMbar = 0;
    int GasPressure2Mbar = 0;
    double FuelTrim1Pct = 0;
    double FuelTrim2Pct = 0;
    double BatteryV = 0;
    double SupplyV = 5.0;
    double TankLevelPct = 0;
    double LevelSensorV = 0;
    bool MapCorrectionActive = false;
    int PetrolInjectorMask = 0;
    int GasInjectorMask = 0;
    int GasDelayMs = 0;
};

class TEngineModel {
public:
    // The kit changes over when the reducer is this warm and the engine this fast.
    static constexpr double kSwitchTemperatureC = 35.0;
    static constexpr int kSwitchRpm = 1500;
    // How long petrol and gas injectors overlap during a change-over.
    static constexpr qint64 kOverlapMs = 1500;
    static constexpr int kIdleRpm = 850;

    explicit TEngineModel(const TEngineOptions& options = {});

    // Moves model time on by ms (nothing while frozen).
    void Advance(qint64 ms);
    void SetFrozen(bool frozen) { m_frozen = frozen; }
    bool Frozen() const { return m_frozen; }
    qint64 TimeMs() const { return m_timeMs; }

    void SetSequence(TInjectionSequence sequence) { m_sequence = sequence; }
    TInjectionSequence Sequence() const { return m_sequence; }
    void SetStrategy(TStrategy strategy) { m_strategy = strategy; }
    TStrategy Strategy() const { return m_strategy; }
    int Cylinders() const { return m_cylinders; }
    void SetCylinders(int cylinders);
    void SetScenario(TDriveScenario scenario) { m_scenario = scenario; }
    TDriveScenario Scenario() const { return m_scenario; }
    void SetCruiseRpm(int rpm) { m_cruiseRpm = rpm; }
    int CruiseRpm() const { return m_cruiseRpm; }
    void SetBanks(int banks) { m_banks = banks == 2 ? 2 : 1; }
    int Banks() const { return m_banks; }
    void SetSignal(const TRpmSignal& signal) { m_signal = signal; }
    const TRpmSignal& Signal() const { return m_signal; }

    // The kit's configuration as the ECU holds it: the gas maps and their axes, Offset,
    // the RPM signal reading, lambda emulation and the kit's own fuel trim.
    void SetConfiguration(const TConfiguration& configuration);
    const TConfiguration& Configuration() const { return m_config; }
    // The gas injection time (ms) the kit gives a bank at a petrol time, speed and MAP.
    double KitGasTime(int bank, double petrolMs, double rpm, double mapMbar) const;
    // The gas map against the engine's need where it runs now (its untrimmed petrol time,
    // its speed and manifold pressure; bank 2 only with two banks).
    TGasBalance GasBalance(int bank) const;
    void SetLockOffStuck(bool stuck) { m_lockOffStuck = stuck; }
    void SetGasNeed(double factor) { m_gasNeed = factor; }

    // The change-over button: a press on gas or during a pending change-over forces
    // petrol; a press on forced petrol lets the kit change over again when it may.
    void PressFuelSwitch();
    // The workbench's request for petrol: petrol now, whatever the kit was doing.
    void ForcePetrol();
    // The workbench can keep the gas solenoid shut (the kit then stays on petrol).
    void SetSolenoidDisabled(bool disabled);
    // The engine stalls now: "Stall" for a moment, then it cranks ("Waiting") and runs again.
    void Stall();
    bool SolenoidDisabled() const { return m_solenoidDisabled; }

    TEngineValues Values() const;

    // Usage figures for the ECU's counters.
    quint32 EngineStarts() const { return m_starts; }
    qint64 MsOnGas() const { return m_msOnGas; }
    qint64 MsOnPetrol() const { return m_msOnPetrol; }

private:
    enum class TFuel { Petrol, Pending, Gas };
    struct TMotion {
        int State = engineOff;
        qint64 RunMs = -1; // time since the engine started, -1 while it does not run
        double Throttle = 0;
        int Rpm = 0;
        bool Accelerating = false;
    };

    struct TLoop {
        double PetrolTrim = 0; // the car's short-term trim, fraction
        double KitTrim = 0;    // the kit's own trim (Compensated, on gas), fraction
        double Mixture = 1;    // fuel delivered / fuel needed, as the probe sees it now
        std::deque<double> Delay; // mixtures on their way to the probe
        double PetrolMs = 0;   // the petrol time with its trim
        double GasMs = 0;      // the kit's gas time
    };

    TMotion MotionAt(qint64 t) const;
    double MapAt(const TMotion& m, qint64 t) const;
    void StepLoop(qint64 t);
    double RpmFactor() const;
    double ReducerTempAt(qint64 runMs) const;
    // The gas (net injector opening time, ms) a bank of the engine needs at a base petrol
    // time and speed.
    double NeededGas(int bank, double basePetrolMs, double rpm) const;
    double Noise(int channel, qint64 t) const;
    void Step(qint64 ms);

    quint32 m_seed;
    bool m_frozen = false;
    qint64 m_timeMs = 0;
    qint64 m_stallAtMs = -1;
    int m_cylinders;
    TInjectionSequence m_sequence;
    TStrategy m_strategy = TStrategy::Slave;
    TDriveScenario m_scenario = TDriveScenario::Cycle;
    int m_cruiseRpm = 3000;
    int m_banks = 1;
    TRpmSignal m_signal;
    bool m_lockOffStuck = false;
    double m_gasNeed = 1.0;
    qint64 m_stallEveryMs = 0;
    qint64 m_gasSinceMs = 0; // when the kit last reached gas
    TConfiguration m_config;
    qint64 m_loopMs = 0; // model time up to which the loop has run
    std::array<TLoop, 2> m_loop{};
    TFuel m_fuel = TFuel::Petrol;
    qint64 m_pendingSinceMs = 0;
    bool m_forcedPetrol = false;
    bool m_gasAsked = false;
    bool m_solenoidDisabled = false;
    bool m_wasRunning = false;
    quint32 m_starts = 0;
    qint64 m_msOnGas = 0;
    qint64 m_msOnPetrol = 0;
};

} // namespace ambrel::sim
