// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presets and derived values of the parameter pages as operations on the
// configuration: what choosing an injector type, a lambda probe, a TPS, a fuel, an
// aspiration, a switch condition or a sensor type loads, and the parameters that the
// Drivability and Fuel trim sliders derive. The pages run them inside the edit pipeline
// (TEdit::Change), so each preset is one edit: one undo point, one write, one refresh.
//
// Numbers are rounded to the nearest integer with halves to the even one; sliders hold
// single-precision values.

#include "configuration.h"

#include <optional>

namespace ambrel {

// --- Injectors ---
struct TInjectorPreset {
    double Resistance;  // ohm
    double MinOpenTime; // ms
    int PeakTime;       // ms
    double HoldCurrent; // A
};
// The preset of injector type 0..4 ("XAR Fast" .. "Keihin"); none for another type.
std::optional<TInjectorPreset> InjectorPreset(int injectorType);
// Loads the preset of `InjectorType` and the opening-time table: the pressures 1200..3500
// mbar, the voltages 9..16 V and the default times for type 0, the preset peak time in
// every cell for the others. A type without a preset changes nothing.
void ApplyInjectorPreset(TConfiguration& c);

// --- Lambda probe ---
struct TVoltageRange {
    double Min;
    double Max;
};
// The probe's voltage range: 0 and 1 "None", "0 - 1 Volt"; 2 and 3 "0 - 5 Volt",
// "5 - 0 Volt"; 4 "0.8 - 1.6 Volt"; 5 (only from an ECU) 2.0 .. 3.0.
TVoltageRange LambdaVoltageRange(int lambdaType);
// The bounds of the emulation level boxes for a probe type: the range, the upper end at
// most 4.2 V.
TVoltageRange EmulationBounds(int lambdaType);
// Emulation levels, adaptivity thresholds and the lambda reference for `LambdaType`;
// "None" also switches lambda emulation, fuel trim and the gas map adaptivity off.
void ApplyLambdaPreset(TConfiguration& c);

// --- TPS ---
// "0 - 5 Volt": threshold 1.0 V, "5 - 0 Volt": 4.0 V, both with a tolerance of 0.3 V;
// "None" changes nothing.
void ApplyTpsPreset(TConfiguration& c);

// --- Fuel and aspiration (the maps are cleared) ---
// Fuel, reducer and level sender for the fuel, then the default maps and corrections.
void ApplyFuelPreset(TConfiguration& c, int fuel);
// The default maps, acceleration and adaptivity settings of an aspiration.
void ApplyAspirationPreset(TConfiguration& c, bool supercharged);

// --- Switch condition ---
// The fill-up delay a switch condition starts with: 3.5 s for "Acceleration" and
// "Start on gas", 0.5 s for "Deceleration" and "Cut-off", 0 for "Mono-fuel".
float FillupDelayFor(int switchCondition);
// A new switch condition chosen while the model still holds `previous`: the fill-up delay,
// and the back-up switches entering or leaving "Mono-fuel" (the buzzer on in both cases).
void ApplySwitchConditionPreset(TConfiguration& c, int previous, int chosen);

// --- Derived sliders ---
// SliderMAPsensitivity: gradient and the MAP threshold that follows from it.
void DeriveMapSensitivity(TConfiguration& c, float sensitivity);
// SliderMAPcorrection: correction, its duration and recovery.
void DeriveMapCorrection(TConfiguration& c, float correction);
// The strength and balance that the two integrator sliders show (the balance of a
// strength held to the slider's ends; 0 when the strength is 0).
float IntegralStrength(const TConfiguration& c);
float IntegralBalance(const TConfiguration& c, float shownStrength);
// SliderIntegralStrength and SliderIntegralBalance: the rich and lean integrals.
void DeriveIntegrals(TConfiguration& c, float strength, float balance);

// --- Sensor curves (14 points each) ---
// Pressure sensor: 0 "MPX 4250D", 1 "MPX H6400A", 2 "TP 0-10"; false for another item.
bool LoadPressureSensorCurve(TConfiguration& c, int item);
// MAP sensor: 1 "MPX H6250A", 2 "Bosch TMAP"; 0 "None" and other items load nothing.
bool LoadMapSensorCurve(TConfiguration& c, int item);
// Water temperature sensor: 0 "XAR NTC 4K7", 1 "IKCO NTC", by hardware version.
bool LoadWaterTempSensorCurve(TConfiguration& c, int item, int hardwareVersion);
// Gas temperature sensor: 0 "XAR NTC 4K7", 1 "TP NTC 10K", by hardware version.
bool LoadGasTempSensorCurve(TConfiguration& c, int item, int hardwareVersion);
// The gas temperature list's item that goes with a pressure sensor (the TP 0-10 sensor
// carries the TP NTC 10K).
inline int GasTempItemFor(int pressureSensor) {
    return pressureSensor == 2 ? 1 : 0;
}

} // namespace ambrel
