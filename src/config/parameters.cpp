// SPDX-License-Identifier: GPL-3.0-or-later
// The scalar parameters as a table: their names (as pages, files and the command line
// show them), units, editing bounds, steps and display masks.

#include "configuration.h"

namespace ambrel {

namespace {
using C = TConfiguration;
} // namespace

// One row per parameter, in the order of the configuration record. The pages' and the
// special settings' controls take their bounds, masks and number kinds from here, and so do
// the range check, the range hint and show-config.
const QList<TParameterInfo>& ParameterTable() {
    // clang-format off
    static const QList<TParameterInfo> table = {
        {.Name = "Fuel", .Field = &C::Fuel, .Lower = 0, .Upper = 1},
        {.Name = "Cylinders", .Field = &C::Cylinders, .Lower = 2, .Upper = 8},
        {.Name = "RPMSource", .Field = &C::RPMSource, .Lower = 0, .Upper = 2},
        {.Name = "PulsesPerRev", .Field = &C::PulsesPerRev, .Lower = 1, .Upper = 255},
        {.Name = "Reducer", .Field = &C::Reducer, .Lower = 0, .Upper = 3},
        {.Name = "LambdaType", .Field = &C::LambdaType, .Lower = 0, .Upper = 5},
        {.Name = "Banks", .Field = &C::Banks, .Lower = 1, .Upper = 2},
        {.Name = "LevelSensor", .Field = &C::LevelSensor, .Lower = 0, .Upper = 6},
        {.Name = "MAPSensor", .Field = &C::MAPSensor, .Lower = 0, .Upper = 2},
        {.Name = "PressureSensor", .Field = &C::PressureSensor, .Lower = 0, .Upper = 2},
        {.Name = "WaterTempSensor", .Field = &C::WaterTempSensor, .Lower = 0, .Upper = 1},
        {.Name = "TPSType", .Field = &C::TPSType, .Lower = 0, .Upper = 2},
        {.Name = "SwitchCondition", .Field = &C::SwitchCondition, .Lower = 0, .Upper = 4},
        {.Name = "SwitchRPM", .Unit = "rpm", .Field = &C::SwitchRPM, .Lower = 500, .Upper = 4000, .Step = 100},
        {.Name = "SwitchTemperature", .Unit = "degC", .Field = &C::SwitchTemperature, .Lower = 0, .Upper = 100},
        {.Name = "SwitchTemperatureSource", .Field = &C::SwitchTemperatureSource, .Lower = 0, .Upper = 1},
        {.Name = "SwitchStartupDelay", .Unit = "s", .Field = &C::SwitchStartupDelay, .Lower = 0, .Upper = 765, .Step = 3, .Mask = "##0"},
        {.Name = "SwitchFillupDelay", .Unit = "s", .Field = &C::SwitchFillupDelay, .Lower = 0, .Upper = 5, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "SwitchOverlapDelay", .Unit = "ms", .Field = &C::SwitchOverlapDelay, .Lower = 0, .Upper = 250, .Mask = "#0.0"},
        {.Name = "BackupLowLevel", .Field = &C::BackupLowLevel, .Lower = 0, .Upper = 1},
        {.Name = "BackupLowPress", .Field = &C::BackupLowPress, .Lower = 0, .Upper = 1},
        {.Name = "BackupLowTemp", .Field = &C::BackupLowTemp, .Lower = 0, .Upper = 1},
        {.Name = "BackupIdle", .Field = &C::BackupIdle, .Lower = 0, .Upper = 1},
        {.Name = "BackupFullThrottle", .Field = &C::BackupFullThrottle, .Lower = 0, .Upper = 1},
        {.Name = "Buzzer", .Field = &C::Buzzer, .Lower = 0, .Upper = 1},
        {.Name = "Flag7", .Field = &C::Flag7, .Lower = 0, .Upper = 1},
        {.Name = "BackupDelay", .Unit = "s", .Field = &C::BackupDelay, .Lower = 0, .Upper = 3},
        {.Name = "BackupLowTempDelay", .Unit = "s", .Field = &C::BackupLowTempDelay, .Lower = 0, .Upper = 3, .Step = 0.1, .Mask = "#0.0#", .Decimal = true},
        {.Name = "BackupLowTempTime", .Unit = "s", .Field = &C::BackupLowTempTime, .Lower = 0, .Upper = 60},
        {.Name = "BackupIdleRevs", .Unit = "rpm", .Field = &C::BackupIdleRevs, .Lower = 0, .Upper = 4000, .Step = 50},
        {.Name = "BackupIdleTime", .Unit = "s", .Field = &C::BackupIdleTime, .Lower = 0, .Upper = 60},
        {.Name = "BackupFullThrottleRevs", .Unit = "rpm", .Field = &C::BackupFullThrottleRevs, .Lower = 0, .Upper = 8000, .Step = 100},
        {.Name = "BackupFullThrottleTime", .Unit = "ms", .Field = &C::BackupFullThrottleTime, .Lower = 0, .Upper = 25.5, .Step = 0.128, .Mask = "#0.0", .Decimal = true},
        {.Name = "BackupFullThrottleMAP", .Unit = "mbar", .Field = &C::BackupFullThrottleMAP, .Lower = 0, .Upper = 2500, .Step = 10, .Mask = "#0.0"},
        {.Name = "Offset", .Unit = "ms", .Field = &C::Offset, .Lower = 0, .Upper = 25.5, .Step = 0.1, .Mask = "0.0", .Decimal = true},
        {.Name = "InjectorType", .Field = &C::InjectorType, .Lower = -1, .Upper = 4},
        {.Name = "InjectorsResistance", .Unit = "ohm", .Field = &C::InjectorsResistance, .Lower = 0, .Upper = 25.5, .Step = 0.1, .Mask = "#0.0#", .Decimal = true},
        {.Name = "PeakTime", .Unit = "ms", .Field = &C::PeakTime, .Lower = 0, .Upper = 255},
        {.Name = "HoldCurrent", .Unit = "A", .Field = &C::HoldCurrent, .Lower = 0, .Upper = 2.55, .Step = 0.01, .Mask = "#0.00#", .Decimal = true},
        {.Name = "MinOpenTime", .Unit = "ms", .Field = &C::MinOpenTime, .Lower = 0, .Upper = 25.5, .Step = 0.1, .Mask = "#0.0#", .Decimal = true},
        {.Name = "LambdaEmulation", .Field = &C::LambdaEmulation, .Lower = 0, .Upper = 1},
        {.Name = "EmulationHigh", .Unit = "V", .Field = &C::EmulationHigh, .Lower = 0, .Upper = 1, .Step = 0.1, .Mask = "0.0", .Decimal = true},
        {.Name = "EmulationLow", .Unit = "V", .Field = &C::EmulationLow, .Lower = 0, .Upper = 1, .Step = 0.1, .Mask = "0.0", .Decimal = true},
        {.Name = "FuelTrim", .Field = &C::FuelTrim, .Lower = 0, .Upper = 1},
        {.Name = "IntegralRich", .Unit = "%", .Field = &C::IntegralRich, .Lower = 0, .Upper = 7.78, .Step = 1000.0 / 32768, .Mask = "0.00", .Decimal = true},
        {.Name = "IntegralLean", .Unit = "%", .Field = &C::IntegralLean, .Lower = 0, .Upper = 7.78, .Step = 1000.0 / 32768, .Mask = "0.00", .Decimal = true},
        {.Name = "ProportionalRich", .Field = &C::ProportionalRich, .Lower = 0, .Upper = 25, .Step = 0.1, .Mask = "0.0", .Decimal = true},
        {.Name = "ProportionalLean", .Field = &C::ProportionalLean, .Lower = 0, .Upper = 25, .Step = 0.1, .Mask = "0.0", .Decimal = true},
        {.Name = "MinSamplingPeriod", .Unit = "ms", .Field = &C::MinSamplingPeriod, .Lower = 0, .Upper = 255, .Mask = "0.0"},
        {.Name = "MaxSamplingPeriod", .Unit = "ms", .Field = &C::MaxSamplingPeriod, .Lower = 0, .Upper = 255, .Mask = "0.0"},
        {.Name = "OpenLoop", .Field = &C::OpenLoop, .Lower = 0, .Upper = 1},
        {.Name = "OpenLoopRevs", .Unit = "rpm", .Field = &C::OpenLoopRevs, .Lower = 0, .Upper = 8000, .Step = 100},
        {.Name = "OpenLoopMAP", .Unit = "mbar", .Field = &C::OpenLoopMAP, .Lower = 0, .Upper = 2500, .Step = 10},
        {.Name = "OpenLoopDelay", .Unit = "s", .Field = &C::OpenLoopDelay, .Lower = 0, .Upper = 25},
        {.Name = "AccelerationControl", .Field = &C::AccelerationControl, .Lower = 0, .Upper = 1},
        {.Name = "MAPcorrection", .Unit = "%", .Field = &C::MAPcorrection, .Lower = -50, .Upper = 50, .Mask = "##0"},
        {.Name = "MAPduration", .Unit = "ms", .Field = &C::MAPduration, .Lower = 0, .Upper = 5100, .Step = 20},
        {.Name = "MAPrecovery", .Unit = "ms", .Field = &C::MAPrecovery, .Lower = 0, .Upper = 5100, .Step = 20},
        {.Name = "MAPgradient", .Unit = "mbar/s", .Field = &C::MAPgradient, .Lower = 0, .Upper = 2500, .Step = 10},
        {.Name = "MAPthreshold", .Unit = "mbar", .Field = &C::MAPthreshold, .Lower = 0, .Upper = 2500, .Step = 10},
        {.Name = "FullGroupFilter", .Unit = "%", .Field = &C::FullGroupFilter, .Lower = 0, .Upper = 100, .Mask = "##0"},
        {.Name = "TPSCutOff", .Field = &C::TPSCutOff, .Lower = 0, .Upper = 1},
        {.Name = "TPSRPMThreshold", .Unit = "rpm", .Field = &C::TPSRPMThreshold, .Lower = 500, .Upper = 4000, .Step = 100},
        {.Name = "TPSThreshold", .Unit = "V", .Field = &C::TPSThreshold, .Lower = 0, .Upper = 5, .Step = 5.0 / 255, .Mask = "#0.00", .Decimal = true},
        {.Name = "TPShisteresys", .Unit = "V", .Field = &C::TPShisteresys, .Lower = 0, .Upper = 5, .Step = 5.0 / 255, .Mask = "#0.00", .Decimal = true},
        {.Name = "TPSFallTime", .Unit = "s", .Field = &C::TPSFallTime, .Lower = 0, .Upper = 2.5, .Step = 0.01, .Mask = "#0.00#", .Decimal = true},
        {.Name = "SlaveDelay6000", .Unit = "ms", .Field = &C::SlaveDelay6000, .Lower = 0, .Upper = 5.1, .Step = 0.02, .Mask = "#0.00#", .Decimal = true},
        {.Name = "SlaveDelayIdle", .Unit = "ms", .Field = &C::SlaveDelayIdle, .Lower = 0, .Upper = 255, .Mask = "#0.0#"},
        {.Name = "ExtraInjection", .Unit = "ms", .Field = &C::ExtraInjection, .Lower = 0, .Upper = 5, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "Smoothness", .Unit = "%", .Field = &C::Smoothness, .Lower = 0, .Upper = 100, .Step = 100.0 / 124, .Mask = "##0"},
        {.Name = "PressureSamples", .Field = &C::PressureSamples, .Lower = 0, .Upper = 100, .Mask = "0.0"},
        {.Name = "VbatThresholdForStall", .Unit = "V", .Field = &C::VbatThresholdForStall, .Lower = 0, .Upper = 25.5, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "AdaptLeanThreshold", .Unit = "V", .Field = &C::AdaptLeanThreshold, .Lower = 0, .Upper = 5, .Step = 0, .Mask = "0.0", .Decimal = true},
        {.Name = "AdaptRichThreshold", .Unit = "V", .Field = &C::AdaptRichThreshold, .Lower = 0, .Upper = 5, .Step = 0, .Mask = "0.0", .Decimal = true},
        {.Name = "Acquire", .Field = &C::Acquire, .Lower = 0, .Upper = 1},
        {.Name = "AdaptivePetrol", .Field = &C::AdaptivePetrol, .Lower = 0, .Upper = 1},
        {.Name = "AdaptiveSlave", .Field = &C::AdaptiveSlave, .Lower = 0, .Upper = 1},
        {.Name = "AdaptiveGas", .Field = &C::AdaptiveGas, .Lower = 0, .Upper = 1},
        {.Name = "AdaptClipTime", .Unit = "s", .Field = &C::AdaptClipTime, .Lower = 5, .Upper = 25, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "AdaptMinRevs", .Unit = "rpm", .Field = &C::AdaptMinRevs, .Lower = 0, .Upper = 8000, .Step = 100},
        {.Name = "AdaptMaxRevs", .Unit = "rpm", .Field = &C::AdaptMaxRevs, .Lower = 0, .Upper = 8000, .Step = 100},
        {.Name = "AdaptMinTime", .Unit = "ms", .Field = &C::AdaptMinTime, .Lower = 2, .Upper = 25.5, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "AdaptMaxTime", .Unit = "ms", .Field = &C::AdaptMaxTime, .Lower = 2, .Upper = 25.5, .Step = 0.1, .Mask = "#0.0", .Decimal = true},
        {.Name = "AdaptMinMAP", .Unit = "mbar", .Field = &C::AdaptMinMAP, .Lower = 0, .Upper = 2500, .Step = 10},
        {.Name = "AdaptMaxMAP", .Unit = "mbar", .Field = &C::AdaptMaxMAP, .Lower = 0, .Upper = 2500, .Step = 10},
        {.Name = "AdaptCorrectionSlave", .Unit = "%", .Field = &C::AdaptCorrectionSlave, .Lower = 0, .Upper = 100, .Mask = "##0"},
        {.Name = "AdaptCorrectionComp", .Unit = "%", .Field = &C::AdaptCorrectionComp, .Lower = 0, .Upper = 100, .Step = 0.1, .Mask = "##0", .Decimal = true},
    };
    // clang-format on
    return table;
}

// Searches the table row by row for an exact, case-sensitive match of the whole name, so "fuel" or
// a name with blanks around it finds nothing and an unknown or empty name gives nullptr. The
// pointer returned points into the function-local static table, which is built once on first use
// and lives until the program ends, so callers may keep it.
const TParameterInfo* FindParameter(const QString& name) {
    for (const TParameterInfo& p : ParameterTable())
        if (name == QLatin1String(p.Name))
            return &p;
    return nullptr;
}

// Goes from a member of the configuration back to its row, for a control or check that holds only
// the field. Two TField values compare equal only when they hold the same alternative and that
// alternative points at the same member. A field with no row gives nullptr.
const TParameterInfo* FindParameter(const TParameterInfo::TField& field) {
    for (const TParameterInfo& p : ParameterTable())
        if (p.Field == field)
            return &p;
    return nullptr;
}

// Reads the parameter's value out of one configuration through the member pointer its row holds,
// whatever type that member has. The range check and show-config can then treat every parameter as
// one double and compare it with Lower and Upper.
double ParameterValue(const TConfiguration& c, const TParameterInfo& p) {
    return std::visit(
        [&c](auto field) -> double {
            // The lambda is instantiated once for each alternative of the variant, and c.*field
            // reads that member of c. Integers become exact doubles, a float is widened, and a
            // bool member reads as 0 or 1.
            return static_cast<double>(c.*field);
        },
        p.Field);
}

} // namespace ambrel
