// SPDX-License-Identifier: GPL-3.0-or-later
#include "cellchange.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

using T = TMapTypeOfData;

// Nearest multiple of `step`, an exact half going up.
double NearestMultiple(double v, double step) {
    // floor(v/step + 0.5) rounds halves upward, also for negatives. Examples with step 100: 150
    // gives floor(2.0), so 200. 149 gives 100. -150 gives floor(-1.0), so -100.
    return std::floor(v / step + 0.5) * step;
}

// How a map kind's value is snapped, and the inclusive bounds applied when range checking is on.
struct TRule {
    double (*Snap)(double);
    double Lower;
    double Upper;
};

double NoSnap(double v) {
    return v;
}
// Rounds to a whole number first, then to the nearest 100: 1249.6 becomes 1250, then 1300.
double Hundreds(double v) {
    return NearestMultiple(std::round(v), 100);
}
// Works in tenths to reach steps of 0.5: 2.74 gives 27, then 25, so 2.5. 2.75 gives 28, then 30,
// so 3.0.
double Halves(double v) {
    return NearestMultiple(std::round(v * 10), 5) / 10;
}
// One decimal: 12.345 gives 123, so 12.3.
double Tenths(double v) {
    return std::round(v * 10) / 10;
}
double WholeNumber(double v) {
    return std::round(v);
}
// Whole number, then the nearest 50: 4075 gives 81.5 + 0.5 = 82, so 4100.
double Fifties(double v) {
    return NearestMultiple(std::round(v), 50);
}

TRule RuleFor(T type, int lambdaType) {
    switch (type) {
    case T::Giri_Slave: case T::Giri_Benzina: case T::Giri_Comp: case T::Giri_Emulazione:
        return {Hundreds, 0, 8160};
    case T::TempiBenzina_Slave: case T::Carichi_Emulazione:
        return {Halves, 0, 25.5};
    case T::Rapporti_Slave_banco1: case T::Rapporti_Slave_banco2:
        return {NoSnap, 0, 1.99};
    case T::MAP_Benzina: case T::MAP_Comp:
        return {NoSnap, 0, 2550};
    case T::Benzina_banco1: case T::Benzina_banco2: case T::TempiGas_Comp_banco1: case T::TempiGas_Comp_banco2:
    case T::TempiGas_Slave_banco1: case T::TempiGas_Slave_banco2:
        return {Tenths, 0, 25.5};
    case T::TemperaturaRiduttore: case T::TemperaturaGas: case T::TemperaturaCicchetto: case T::SensoriTempGas:
    case T::SensoriTempAcqua:
        return {NoSnap, -20, 235};
    case T::CorrTemperaturaRiduttore: case T::CorrTemperaturaGas: case T::CorrPressioneGas:
        return {WholeNumber, -100, 100};
    case T::PressioneGas:
        return {Fifties, 0, 4080};
    // The bounds depend on lambdaType: 4 allows 0.8 to 1.6, 0 or 1 allows 0 to 1.0, and any other
    // type allows 0 to 5.0.
    case T::RiferimentoSondaLambda:
        if (lambdaType == 4)
            return {NoSnap, 0.8, 1.6};
        return {NoSnap, 0, lambdaType == 0 || lambdaType == 1 ? 1.0 : 5.0};
    case T::TempoCicchetto: case T::TensioneIniettori: case T::TempoAperturaIniettori:
        return {NoSnap, 0, 25.5};
    case T::LivelloGas: case T::SensoriVTempGas: case T::SensoriVTempAcqua: case T::SensoriVMAP:
    case T::SensoriVPressione:
        return {NoSnap, 0, 5};
    case T::Ritardi_Emulazione:
        return {NoSnap, 0, 255};
    case T::AssegnazioneIniettori:
        return {NoSnap, 1, 8};
    case T::PressioneIniettori: case T::SensoriPressione:
        return {Hundreds, 0, 5100};
    case T::SensoriMAP:
        return {Hundreds, 0, 2550};
    }
    // A kind not listed above is not snapped and has bounds wide enough to leave any usual value
    // alone.
    return {NoSnap, -1e9, 1e9};
}

} // namespace

// Set takes the entered value, Add adds it, and AddPercent adds that percentage of the cell.
// Snapping always applies; clamping only while range checking is on. Example: a Giri cell of 2000
// with AddPercent 12 gives 2240, which Hundreds makes 2200.
double ChangedCellValue(TMapTypeOfData type, TModifyMode mode, double entered, double current, bool checkRanges,
                        int lambdaType) {
    double v = entered;
    if (mode == TModifyMode::Add)
        v = current + entered;
    else if (mode == TModifyMode::AddPercent)
        v = current + entered * current / 100;
    const TRule rule = RuleFor(type, lambdaType);
    v = rule.Snap(v);
    if (checkRanges)
        v = std::clamp(v, rule.Lower, rule.Upper);
    return v;
}

// Each two-bank kind maps to its partner in both directions.
std::optional<TMapTypeOfData> OtherBankType(TMapTypeOfData type) {
    switch (type) {
    case T::Rapporti_Slave_banco1: return T::Rapporti_Slave_banco2;
    case T::Rapporti_Slave_banco2: return T::Rapporti_Slave_banco1;
    case T::Benzina_banco1: return T::Benzina_banco2;
    case T::Benzina_banco2: return T::Benzina_banco1;
    case T::TempiGas_Comp_banco1: return T::TempiGas_Comp_banco2;
    case T::TempiGas_Comp_banco2: return T::TempiGas_Comp_banco1;
    case T::TempiGas_Slave_banco1: return T::TempiGas_Slave_banco2;
    case T::TempiGas_Slave_banco2: return T::TempiGas_Slave_banco1;
    default: return std::nullopt;
    }
}

// Only the bank-1 kinds listed here change, and only for bank 2. Each of them has a partner in
// OtherBankType, so the optional always holds a value. A bank-2 kind passed in is returned as it
// is.
TMapTypeOfData TypeForBank(TMapTypeOfData bank1Type, int bank) {
    switch (bank1Type) {
    case T::Rapporti_Slave_banco1: case T::Benzina_banco1: case T::TempiGas_Comp_banco1: case T::TempiGas_Slave_banco1:
        return bank == 2 ? *OtherBankType(bank1Type) : bank1Type;
    default:
        return bank1Type;
    }
}

} // namespace ambrel
