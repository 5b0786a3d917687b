// SPDX-License-Identifier: GPL-3.0-or-later
// The presets and derived values of the parameter pages.

#include "presets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ambrel {

namespace {

// NearestInt integer, halves to the even one.
int NearestInt(double x) {
    // std::nearbyint rounds in the current floating-point rounding mode, so halves go to the even
    // neighbour only while the default mode is in force: 502.5 gives 502 and 503.5 gives 504.
    return static_cast<int>(std::nearbyint(x));
}

// The row index is the InjectorType value, 0 to 4. InjectorType -1, the table's lower bound, has
// no row, and InjectorPreset returns nothing for it.
constexpr TInjectorPreset kInjectorPresets[] = {
    {3.5, 2.7, 4, 1.0}, // XAR Fast
    {8.0, 3.5, 6, 1.0}, // XAR Standard
    {5.0, 1.9, 3, 0.5}, // Matrix XJ
    {3.0, 1.6, 3, 0.6}, // Matrix HD
    {2.5, 2.5, 3, 1.5}, // Keihin
};

using TCurve = std::array<double, 14>;

// Temperature sensor voltages at -20, -10, ..., 110 degC.
constexpr TCurve k4K7Hardware3 = {4.87, 4.78, 4.64, 4.43, 4.15, 3.8, 3.38, 2.93, 2.47, 2.04, 1.65, 1.33, 1.06, 0.84};
// The same 14 temperature points as k4K7Hardware3, used by the water and gas curves when the
// hardware version is anything but 3.
constexpr TCurve k4K7Other = {4.1, 3.61, 3.03, 2.42, 1.85, 1.37, 1.0, 0.72, 0.52, 0.38, 0.28, 0.21, 0.16, 0.12};
// Used only for water temperature item 1, whatever the hardware version.
constexpr TCurve kIkco = {3.05, 2.44, 1.87, 1.38, 1.0, 0.72, 0.52, 0.38, 0.27, 0.2, 0.15, 0.11, 0.09, 0.07};
// The gas temperature curve for item 1 on hardware version 3.
constexpr TCurve kTp10KHardware3 = {4.94, 4.89, 4.82, 4.71, 4.56, 4.35, 4.09, 3.77, 3.39, 3.0, 2.59, 2.2, 1.84, 1.52};
// The gas temperature curve for item 1 on any hardware version but 3.
constexpr TCurve kTp10KOther = {4.52, 4.22, 3.81, 3.32, 2.78, 2.23, 1.75, 1.34, 1.01, 0.76, 0.57, 0.43, 0.33, 0.25};

// One sensor's calibration, where Pressures[i] is read at Volts[i]. Both arrays are copied
// together, so the pairs stay aligned.
struct TSensorCurve {
    TCurve Pressures;
    TCurve Volts;
};

// Indexed directly by the PressureSensor item, 0 to 2.
constexpr TSensorCurve kPressureSensors[] = {
    {{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1500, 2000, 2200, 2500},
     {0.57, 0.75, 0.94, 1.12, 1.31, 1.49, 1.68, 1.86, 2.05, 2.41, 2.97, 3.89, 4.26, 4.81}}, // MPX 4250D
    {{200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2500, 3000, 4000},
     {0.2, 0.44, 0.68, 0.93, 1.17, 1.41, 1.65, 1.89, 2.14, 2.38, 2.62, 2.98, 3.59, 4.8}}, // MPX H6400A
    {{650, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 3000, 3500, 4000},
     {0.52, 0.58, 0.66, 0.75, 0.83, 0.91, 1.0, 1.08, 1.16, 1.24, 1.33, 1.49, 1.7, 1.91}}, // TP 0-10
};

// Indexed by the MAPSensor item minus one: item 0 has no curve here, and items 1 and 2 take rows 0
// and 1.
constexpr TSensorCurve kMapSensors[] = {
    {{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1500, 2000, 2200, 2500},
     {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.2, 2.8, 3.8, 4.2, 4.8}}, // MPX H6250A
    {{100, 181, 262, 342, 423, 504, 585, 665, 746, 827, 908, 988, 1069, 1150},
     {0.4, 0.73, 1.05, 1.38, 1.71, 2.03, 2.36, 2.69, 3.02, 3.34, 3.67, 4.0, 4.32, 4.65}}, // Bosch TMAP
};

// Fills the temperature axis shared by every temperature curve: -20 at index 0, rising by 10 to
// 110 at index 13.
void LoadTemperatures(std::array<int, 14>& temperatures) {
    for (size_t i = 0; i < temperatures.size(); ++i)
        temperatures[i] = -20 + 10 * static_cast<int>(i);
}

} // namespace

// Gives nothing for a negative type such as -1, or for any type from 5 up.
std::optional<TInjectorPreset> InjectorPreset(int injectorType) {
    if (injectorType < 0 || injectorType >= static_cast<int>(std::size(kInjectorPresets)))
        return std::nullopt;
    return kInjectorPresets[injectorType];
}

// Does nothing when the type has no preset. Otherwise it copies the four injector values. The
// peak-time fill comes after SetInjectorOpeningDefaults, so for every type but 0 each row of
// TempoAperturaIniettori ends up holding the preset's PeakTime. Type 0 keeps whatever the defaults
// wrote.
void ApplyInjectorPreset(TConfiguration& c) {
    const std::optional<TInjectorPreset> preset = InjectorPreset(c.InjectorType);
    if (!preset)
        return;
    c.InjectorsResistance = preset->Resistance;
    c.MinOpenTime = preset->MinOpenTime;
    c.PeakTime = preset->PeakTime;
    c.HoldCurrent = preset->HoldCurrent;
    c.SetInjectorOpeningDefaults();
    if (c.InjectorType != 0)
        for (auto& row : c.TempoAperturaIniettori)
            row.fill(preset->PeakTime);
}

// Types 2 and 3 swing 0 to 5 V, type 4 swings 0.8 to 1.6 V and type 5 swings 2 to 3 V. Types 0 and
// 1, and any unlisted value, fall back to 0 to 1 V.
TVoltageRange LambdaVoltageRange(int lambdaType) {
    switch (lambdaType) {
    case 2:
    case 3: return {0, 5.0};
    case 4: return {0.8, 1.6};
    case 5: return {2.0, 3.0};
    default: return {0, 1.0};
    }
}

// Caps the upper end at 4.2 V. Only the 5 V types 2 and 3 reach the cap, giving 0 to 4.2.
TVoltageRange EmulationBounds(int lambdaType) {
    const TVoltageRange range = LambdaVoltageRange(lambdaType);
    return {range.Min, std::min(range.Max, 4.2)};
}

// Places each voltage at a fraction of the sensor's span and mirrors the fractions for types 3 and
// 5, whose voltage falls where the others' rises. For type 4 (0.8 to 1.6 V, span 0.8) this gives
// EmulationHigh 1.44, EmulationLow 0.88, lean threshold 0.96, rich threshold 1.36 and a reference
// of 1.16 at 0.45.
void ApplyLambdaPreset(TConfiguration& c) {
    const TVoltageRange range = LambdaVoltageRange(c.LambdaType);
    const double span = range.Max - range.Min;
    const auto at = [&](double fraction) { return range.Min + fraction * span; };
    const bool falling = c.LambdaType == 3 || c.LambdaType == 5;
    c.EmulationHigh = at(falling ? 0.1 : 0.8);
    c.EmulationLow = at(falling ? 0.8 : 0.1);
    c.AdaptLeanThreshold = at(falling ? 0.7 : 0.2);
    c.AdaptRichThreshold = at(falling ? 0.2 : 0.7);
    c.RiferimentoSondaLambda.fill(at(0.45));
    // With type 0 the emulation, the fuel trim and gas adaptivity are all switched off along with
    // the voltages.
    if (c.LambdaType == 0)
        c.LambdaEmulation = c.FuelTrim = c.AdaptiveGas = false;
}

// Only types 1 and 2 set the threshold and hysteresis. Type 0 and any other value keep the values
// already there.
void ApplyTpsPreset(TConfiguration& c) {
    // No cut-off without a throttle sensor to read it from.
    if (c.TPSType == 0)
        c.TPSCutOff = false;
    // With TPS type 1 the cut-off threshold sits at 1 V.
    if (c.TPSType == 1) {
        c.TPSThreshold = 1.0;
        c.TPShisteresys = 0.3;
    } else if (c.TPSType == 2) {
        c.TPSThreshold = 4.0;
        c.TPShisteresys = 0.3;
    }
}

// Any fuel other than fuelCNG is treated as LPG. For LPG the reducer becomes 2 with 3 to 6
// cylinders and 3 with 8, while 2 or 7 cylinders keep the current reducer. Fuel and reducer are
// set before the Set*Defaults calls because those calls read c.Fuel and c.Reducer.
void ApplyFuelPreset(TConfiguration& c, int fuel) {
    if (fuel == fuelCNG) {
        c.Fuel = fuelCNG;
        c.Reducer = 0;
        c.LevelSensor = 3;
    } else {
        c.Fuel = fuelLPG;
        c.LevelSensor = 0;
        if (c.Cylinders >= 3 && c.Cylinders <= 6)
            c.Reducer = 2;
        else if (c.Cylinders == 8)
            c.Reducer = 3;
    }
    c.SetMapDefaults(c.Fuel, c.Supercharged);
    c.SetReducerTempDefaults(c.Fuel);
    c.SetGasTempDefaults(c.Fuel);
    c.SetReducerDefaults(c.Reducer);
}

// Supercharged is stored first, so that any later use of the configuration sees the new
// aspiration. The acceleration defaults get 1 when supercharged and 0 when not, and adaptivity is
// reset from StrategyFlag.
void ApplyAspirationPreset(TConfiguration& c, bool supercharged) {
    c.Supercharged = supercharged;
    c.SetMapDefaults(c.Fuel, supercharged);
    c.SetAccelerationDefaults(supercharged ? 1 : 0);
    c.SetAdaptivityDefaults(c.StrategyFlag);
}

// Conditions 0 and 3 give 3.5 s and conditions 1 and 2 give 0.5 s. Condition 4 and any other value
// give 0.
float FillupDelayFor(int switchCondition) {
    switch (switchCondition) {
    case 0:
    case 3: return 3.5f;
    case 1:
    case 2: return 0.5f;
    default: return 0.0f;
    }
}

// Choosing 4 clears every backup condition but keeps the buzzer on. Leaving 4 turns low level, low
// pressure and low temperature back on. A change among 0 to 3 leaves the backup flags as they
// were. When previous and chosen are both 4, the first branch runs.
void ApplySwitchConditionPreset(TConfiguration& c, int previous, int chosen) {
    c.SwitchCondition = chosen;
    c.SwitchFillupDelay = FillupDelayFor(chosen);
    if (chosen == 4) {
        c.BackupLowLevel = c.BackupLowPress = c.BackupLowTemp = false;
        c.BackupIdle = c.BackupFullThrottle = false;
        c.Buzzer = true;
    } else if (previous == 4) {
        c.BackupLowLevel = c.BackupLowPress = c.BackupLowTemp = true;
        c.BackupIdle = c.BackupFullThrottle = false;
        c.Buzzer = true;
    }
}

// Unsupercharged, a gradient of 1000 gives (500*100)/500+400 = 500, and a gradient of 7 gives
// -49300/500 = -98, so 302. Supercharged, 1000 gives 500*600/1000+400 = 700, and 502 gives
// 1200/1000 = 1, so 401.
void DeriveMapSensitivity(TConfiguration& c, float sensitivity) {
    c.MAPgradient = NearestInt(sensitivity);
    // Integer division truncating toward zero, as the ECU's tables were made.
    c.MAPthreshold = c.Supercharged ? (c.MAPgradient - 500) * 600 / 1000 + 400
                                    : (c.MAPgradient - 500) * 100 / 500 + 400;
}

// The sign of the correction is dropped for both times, so -20 and +20 both give a duration of
// 20*50+400 = 1400 and a recovery of 20*70+800 = 2200. The bounds of -50 to 50 keep them at most
// 2900 and 4300.
void DeriveMapCorrection(TConfiguration& c, float correction) {
    c.MAPcorrection = NearestInt(correction);
    c.MAPduration = std::abs(c.MAPcorrection) * 50 + 400;
    c.MAPrecovery = std::abs(c.MAPcorrection) * 70 + 800;
}

// The mean of the rich and lean integrals, which DeriveIntegrals takes back as its strength.
float IntegralStrength(const TConfiguration& c) {
    return static_cast<float>((c.IntegralRich + c.IntegralLean) / 2);
}

// How far, in percent, the rich integral lies above the shown strength. The shown value may be
// rounded, so the result matches what the user sees. Rich 3, lean 1 and strength 2 give 2*100/4 =
// 50.
float IntegralBalance(const TConfiguration& c, float shownStrength) {
    // Without any strength there is no balance (0/0): it reads as even.
    if (shownStrength == 0.0f)
        return 0.0f;
    return static_cast<float>((c.IntegralRich - c.IntegralLean) * 100 / (2.0 * shownStrength));
}

// The inverse of IntegralStrength and IntegralBalance: strength 2 with balance 50 gives rich 3 and
// lean 1.
void DeriveIntegrals(TConfiguration& c, float strength, float balance) {
    c.IntegralRich = static_cast<float>((1 + balance / 100.0) * strength);
    c.IntegralLean = static_cast<float>((1 - balance / 100.0) * strength);
}

// Items outside 0 to 2 return false and leave both curves unchanged. Otherwise both arrays of the
// row replace the configuration's arrays whole.
bool LoadPressureSensorCurve(TConfiguration& c, int item) {
    if (item < 0 || item >= static_cast<int>(std::size(kPressureSensors)))
        return false;
    c.SensoriPressione = kPressureSensors[item].Pressures;
    c.SensoriVPressione = kPressureSensors[item].Volts;
    return true;
}

// Item 0 and items above 2 return false and leave the MAP curves as they were.
bool LoadMapSensorCurve(TConfiguration& c, int item) {
    if (item < 1 || item > static_cast<int>(std::size(kMapSensors)))
        return false;
    c.SensoriMAP = kMapSensors[item - 1].Pressures;
    c.SensoriVMAP = kMapSensors[item - 1].Volts;
    return true;
}

// Item 1 ignores the hardware version, while item 0 picks its curve by whether the version is 3.
// Any other item returns false and leaves the temperatures and voltages untouched.
bool LoadWaterTempSensorCurve(TConfiguration& c, int item, int hardwareVersion) {
    if (item != 0 && item != 1)
        return false;
    LoadTemperatures(c.SensoriTempAcqua);
    c.SensoriVTempAcqua = item == 1 ? kIkco : hardwareVersion == 3 ? k4K7Hardware3 : k4K7Other;
    return true;
}

// Both items choose their curve by whether the hardware version is 3. Any other item returns false
// before anything is written.
bool LoadGasTempSensorCurve(TConfiguration& c, int item, int hardwareVersion) {
    if (item != 0 && item != 1)
        return false;
    LoadTemperatures(c.SensoriTempGas);
    if (item == 0)
        c.SensoriVTempGas = hardwareVersion == 3 ? k4K7Hardware3 : k4K7Other;
    else
        c.SensoriVTempGas = hardwareVersion == 3 ? kTp10KHardware3 : kTp10KOther;
    return true;
}

} // namespace ambrel
