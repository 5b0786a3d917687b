// SPDX-License-Identifier: GPL-3.0-or-later
// The map operations: every map, axis and curve addressed by its type and 1-based indexes.

#include "configuration.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

using T = TMapTypeOfData;

// Indexed by the numeric value of TMapTypeOfData, so the order must follow the enum. One-row
// shapes are curves; Index ignores their row. The boolean is set exactly for the types whose
// element Locate finds as an int.
constexpr TMapShape kShapes[kMapTypeCount] = {
    {"Giri_Slave", "rpm", 1, 9, true, 0},
    {"TempiBenzina_Slave", "ms", 1, 12, false, 1},
    {"Rapporti_Slave_banco1", "", 12, 9, false, 2},
    {"Rapporti_Slave_banco2", "", 12, 9, false, 2},
    {"Giri_Benzina", "rpm", 1, 9, true, 0},
    {"MAP_Benzina", "mbar", 1, 12, false, 0},
    {"Benzina_banco1", "ms", 12, 9, false, 2},
    {"Benzina_banco2", "ms", 12, 9, false, 2},
    {"Giri_Comp", "rpm", 1, 9, true, 0},
    {"MAP_Comp", "mbar", 1, 12, false, 0},
    {"TempiGas_Comp_banco1", "ms", 12, 9, false, 2},
    {"TempiGas_Comp_banco2", "ms", 12, 9, false, 2},
    {"TemperaturaRiduttore", "degC", 1, 9, false, 0},
    {"CorrTemperaturaRiduttore", "%", 1, 9, false, 0},
    {"TemperaturaGas", "degC", 1, 9, false, 0},
    {"CorrTemperaturaGas", "%", 1, 9, false, 0},
    {"PressioneGas", "mbar", 1, 15, false, 0},
    {"CorrPressioneGas", "%", 1, 15, false, 0},
    {"RiferimentoSondaLambda", "V", 1, 12, false, 2},
    {"TemperaturaCicchetto", "degC", 1, 6, false, 0},
    {"TempoCicchetto", "ms", 1, 6, false, 1},
    {"LivelloGas", "V", 1, 4, false, 2},
    {"TempiGas_Slave_banco1", "ms", 12, 9, false, 2},
    {"TempiGas_Slave_banco2", "ms", 12, 9, false, 2},
    {"Ritardi_Emulazione", "", 4, 12, false, 0},
    {"Giri_Emulazione", "rpm", 1, 12, true, 0},
    {"Carichi_Emulazione", "ms", 1, 4, false, 1},
    {"AssegnazioneIniettori", "", 1, 8, true, 0},
    {"PressioneIniettori", "mbar", 1, 11, true, 0},
    {"TensioneIniettori", "V", 1, 8, false, 1},
    {"TempoAperturaIniettori", "ms", 8, 11, false, 1},
    {"SensoriVTempGas", "V", 1, 14, false, 2},
    {"SensoriTempGas", "degC", 1, 14, true, 0},
    {"SensoriVTempAcqua", "V", 1, 14, false, 2},
    {"SensoriTempAcqua", "degC", 1, 14, true, 0},
    {"SensoriVMAP", "V", 1, 14, false, 2},
    {"SensoriMAP", "mbar", 1, 14, false, 0},
    {"SensoriVPressione", "V", 1, 14, false, 2},
    {"SensoriPressione", "mbar", 1, 14, false, 0},
};

// Where one element lives: a real or an integer.
struct TCell {
    // At most one of the pointers is set. Both are null for the computed Slave gas times and for a
    // type outside the enum.
    double* Real = nullptr;
    int* Integer = nullptr;
};

// Does no bounds check; callers pass indexes already checked by Index.
template <class A>
auto* At(A& a, int i) {
    return &a[static_cast<size_t>(i)];
}

// The stored element for (row, col), both already checked against the shape; nothing for
// the computed Slave gas times.
TCell Locate(TConfiguration& c, T type, int r, int k) {
    // r and k are zero-based here.
    switch (type) {
    // Integer elements go in the second slot, leaving Real null.
    case T::Giri_Slave: return {nullptr, At(c.Giri_Slave, k)};
    case T::TempiBenzina_Slave: return {At(c.TempiBenzina_Slave, k)};
    case T::Rapporti_Slave_banco1: return {At(*At(c.Rapporti_Slave_banco1, r), k)};
    case T::Rapporti_Slave_banco2: return {At(*At(c.Rapporti_Slave_banco2, r), k)};
    case T::Giri_Benzina: return {nullptr, At(c.Giri_Benzina, k)};
    case T::MAP_Benzina: return {At(c.MAP_Benzina, k)};
    case T::Benzina_banco1: return {At(*At(c.Benzina_banco1, r), k)};
    case T::Benzina_banco2: return {At(*At(c.Benzina_banco2, r), k)};
    case T::Giri_Comp: return {nullptr, At(c.Giri_Comp, k)};
    case T::MAP_Comp: return {At(c.MAP_Comp, k)};
    case T::TempiGas_Comp_banco1: return {At(*At(c.TempiGas_Comp_banco1, r), k)};
    case T::TempiGas_Comp_banco2: return {At(*At(c.TempiGas_Comp_banco2, r), k)};
    case T::TemperaturaRiduttore: return {At(c.TemperaturaRiduttore, k)};
    case T::CorrTemperaturaRiduttore: return {At(c.CorrTemperaturaRiduttore, k)};
    case T::TemperaturaGas: return {At(c.TemperaturaGas, k)};
    case T::CorrTemperaturaGas: return {At(c.CorrTemperaturaGas, k)};
    case T::PressioneGas: return {At(c.PressioneGas, k)};
    case T::CorrPressioneGas: return {At(c.CorrPressioneGas, k)};
    case T::RiferimentoSondaLambda: return {At(c.RiferimentoSondaLambda, k)};
    case T::TemperaturaCicchetto: return {At(c.TemperaturaCicchetto, k)};
    case T::TempoCicchetto: return {At(c.TempoCicchetto, k)};
    case T::LivelloGas: return {At(c.LivelloGas, k)};
    // These are computed from the ratio maps. GetValue and SetValue handle them before calling
    // Locate.
    case T::TempiGas_Slave_banco1:
    case T::TempiGas_Slave_banco2: return {};
    case T::Ritardi_Emulazione: return {At(*At(c.Ritardi_Emulazione, r), k)};
    case T::Giri_Emulazione: return {nullptr, At(c.Giri_Emulazione, k)};
    case T::Carichi_Emulazione: return {At(c.Carichi_Emulazione, k)};
    case T::AssegnazioneIniettori: return {nullptr, At(c.AssegnazioneIniettori, k)};
    case T::PressioneIniettori: return {nullptr, At(c.PressioneIniettori, k)};
    case T::TensioneIniettori: return {At(c.TensioneIniettori, k)};
    case T::TempoAperturaIniettori: return {At(*At(c.TempoAperturaIniettori, r), k)};
    case T::SensoriVTempGas: return {At(c.SensoriVTempGas, k)};
    case T::SensoriTempGas: return {nullptr, At(c.SensoriTempGas, k)};
    case T::SensoriVTempAcqua: return {At(c.SensoriVTempAcqua, k)};
    case T::SensoriTempAcqua: return {nullptr, At(c.SensoriTempAcqua, k)};
    case T::SensoriVMAP: return {At(c.SensoriVMAP, k)};
    case T::SensoriMAP: return {At(c.SensoriMAP, k)};
    case T::SensoriVPressione: return {At(c.SensoriVPressione, k)};
    case T::SensoriPressione: return {At(c.SensoriPressione, k)};
    }
    // Reached only for a value outside the enum.
    return {};
}

// Zero-based (row, col) for a type, or false when the indexes leave its shape.
bool Index(T type, int row, int col, int& r, int& k) {
    // For a one-row shape any row is accepted and mapped to 0. For example, Giri_Slave (row 5, col
    // 9) gives r 0 and k 8, while col 10 fails.
    const TMapShape* s = MapShape(type);
    if (!s || col < 1 || col > s->Cols)
        return false;
    if (s->Rows > 1 && (row < 1 || row > s->Rows))
        return false;
    r = s->Rows > 1 ? row - 1 : 0;
    k = col - 1;
    return true;
}

// Any other type selects the bank 2 ratios, so callers must pass one of the two Slave gas types.
const TMap12x9& SlaveRatios(const TConfiguration& c, T type) {
    return type == T::TempiGas_Slave_banco1 ? c.Rapporti_Slave_banco1 : c.Rapporti_Slave_banco2;
}

// A whole number from a real, truncated toward zero and held to what an int can carry.
int Truncated(double v) {
    // Truncates toward zero, so -2.7 gives -2. The ±2e9 clamp keeps the cast inside int.
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2.0e9, 2.0e9));
}

} // namespace

const TMapShape* MapShape(int type) {
    return (type >= 0 && type < kMapTypeCount) ? &kShapes[type] : nullptr;
}

QString MapTypeName(TMapTypeOfData type) {
    const TMapShape* s = MapShape(type);
    return s ? QString::fromLatin1(s->Name) : QString();
}

// There are fixed thresholds for sensors 0..4; any other value gives four zeros.
std::array<double, 4> LevelSensorThresholds(int levelSensor) {
    static constexpr std::array<std::array<double, 4>, 5> kFixed = {{
        {0.5, 0.8, 1.2, 1.4},
        {0.7, 1.6, 2.3, 3.1},
        {0.54, 1.1, 1.25, 1.56},
        {0.7, 1.4, 2.4, 3.8},
        {0.5, 0.76, 1.44, 1.89},
    }};
    return (levelSensor >= 0 && levelSensor < 5) ? kFixed[static_cast<size_t>(levelSensor)] : std::array<double, 4>{};
}

// Returns 0 for indexes outside the shape, so 0 cannot tell a bad index from a stored 0.
double TConfiguration::GetValue(TMapTypeOfData type, int row, int col) const {
    int r = 0, k = 0;
    if (!Index(type, row, col, r, k))
        return 0;
    // The gas time is ratio × petrol time of that row + Offset. For example, ratio 1.25, petrol
    // 4.0 and Offset 0.5 give 5.5.
    if (type == T::TempiGas_Slave_banco1 || type == T::TempiGas_Slave_banco2)
        return SlaveRatios(*this, type)[static_cast<size_t>(r)][static_cast<size_t>(k)] *
                   TempiBenzina_Slave[static_cast<size_t>(r)] +
               Offset;
    // Sensors 5 and 6 use the stored LivelloGas values. Any other sensor returns its fixed table,
    // or 0 outside 0..4, even after SetValue has stored a value.
    if (type == T::LivelloGas && LevelSensor != 5 && LevelSensor != 6)
        return LevelSensorThresholds(LevelSensor)[static_cast<size_t>(k)];
    // The cell is only read; Locate needs a mutable object to hand out pointers.
    const TCell cell = Locate(const_cast<TConfiguration&>(*this), type, r, k);
    if (cell.Integer)
        return *cell.Integer;
    return cell.Real ? *cell.Real : 0;
}

bool TConfiguration::SetValue(TMapTypeOfData type, int row, int col, double value) {
    int r = 0, k = 0;
    if (!Index(type, row, col, r, k))
        return false;
    if (type == T::TempiGas_Slave_banco1 || type == T::TempiGas_Slave_banco2) {
        // The gas time is not stored: the ratio that gives it at this petrol time is.
        // A petrol time breakpoint of 0 has no such ratio; the value is refused rather
        // than storing an infinite ratio.
        const double petrol = TempiBenzina_Slave[static_cast<size_t>(r)];
        // This inverts GetValue: 5.5 with Offset 0.5 and petrol 4.0 gives 1.25. A non-finite value
        // is refused the same way as a zero petrol time.
        const double ratio = (value - Offset) / petrol;
        if (petrol == 0 || !std::isfinite(ratio))
            return false;
        auto& map = type == T::TempiGas_Slave_banco1 ? Rapporti_Slave_banco1 : Rapporti_Slave_banco2;
        map[static_cast<size_t>(r)][static_cast<size_t>(k)] = ratio;
        return true;
    }
    const TCell cell = Locate(*this, type, r, k);
    // Integer elements are truncated, not rounded: 1499.9 stores 1499.
    if (cell.Integer)
        *cell.Integer = Truncated(value);
    else if (cell.Real)
        *cell.Real = value;
    else
        return false;
    return true;
}

} // namespace ambrel
