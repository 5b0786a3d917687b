// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-tune's work on the gas map: the corrections written as edits of the model, the
// flattening and reshaping of the map, the map's value at an operating point, the pressure
// set-up and the cells the run holds.

#include "autotune.h"

#include "config/datamap.h"
#include "config/axisposition.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// Where x falls on a 1-based axis of n points, by the flattening's rule: the first point
// above x, the one before it and the fraction between them (1 below the first point); a
// value beyond the last point is held at the last point.
struct TAxisHit {
    int Upper = 1;    // i
    int Lower = 1;    // max(1, i - 1)
    double Fraction = 1;
};

template <typename TAxis>
TAxisHit FindOnAxis(const TAxis& axis, double x) {
    const int n = static_cast<int>(axis.size());
    TAxisHit hit;
    int i = 1;
    while (i <= n && static_cast<double>(axis[static_cast<std::size_t>(i - 1)]) <= x)
        ++i;
    if (i > n) { // beyond the last point: the last point's value
        hit.Upper = n;
        hit.Lower = n;
        hit.Fraction = 1;
        return hit;
    }
    hit.Upper = i;
    hit.Lower = std::max(1, i - 1);
    if (i >= 2) {
        const double a = static_cast<double>(axis[static_cast<std::size_t>(i - 2)]);
        const double b = static_cast<double>(axis[static_cast<std::size_t>(i - 1)]);
        hit.Fraction = b > a ? (x - a) / (b - a) : 1.0;
    }
    return hit;
}

bool UsableFactor(double factor) {
    return std::isfinite(factor) && factor > 0;
}

// Whether two configurations hold the same image apart from their dates.
bool SameButDate(TConfiguration a, TConfiguration b) {
    a.ConfigDate = b.ConfigDate;
    RMappatura imageA, imageB;
    a.EncodeImage(imageA);
    b.EncodeImage(imageB);
    return imageA == imageB;
}

} // namespace

// ------------------------------------------------------------------ the gas map

void TAutoTune::WriteGasMap(const std::function<void(TConfiguration&)>& change) {
    TEdit edit;
    edit.UndoPoint = false; // the run's own undo point is the one taken at Start
    const int block = Compensated() ? 4 : 8;
    edit.BankBlocks = {{block, 1}, {block, 2}};
    if (!Compensated())
        edit.Blocks = {2}; // the Slave offset
    edit.Change = [&change](TDataMap& c) { change(c.MutableConfig()); };
    ApplyTuneEdit(edit);
    UpdateNetCorrection();
    m_host.MapsChanged();
}

void TAutoTune::ApplyTuneEdit(TEdit& edit) {
    if (m_atShow) {
        edit.Change = [this, change = std::move(edit.Change)](TDataMap& c) {
            if (change)
                change(c);
            TConfiguration asFound = c.Config();
            asFound.AdaptivePetrol = m_atShow->AdaptivePetrol;
            asFound.AdaptiveGas = m_atShow->AdaptiveGas;
            asFound.Acquire = m_atShow->Acquire;
            if (SameButDate(asFound, *m_atShow))
                c.MutableConfig().ConfigDate = m_atShow->ConfigDate;
        };
    }
    m_model.ApplyEdit(edit);
}

void TAutoTune::SetOperatingPoint() {
    m_pointKnown = true;
    m_pointRpm = m_avgRpm;
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}})
        m_pointLoad[k] = Compensated() ? m_avgMap : m_avgPetrol[k];
    UpdateNetCorrection();
}

void TAutoTune::UpdateNetCorrection() {
    m_netCorrection = {};
    if (!m_pointKnown || !m_before)
        return;
    for (const int bank : {1, 2}) {
        if (bank == 2 && Banks() < 2)
            break;
        const std::size_t k = Index(bank);
        const double before = GasMapAt(*m_before, Compensated(), bank, m_pointRpm, m_pointLoad[k]);
        const double now = GasMapAt(m_model.Config(), Compensated(), bank, m_pointRpm, m_pointLoad[k]);
        if (UsableFactor(before) && std::isfinite(now))
            m_netCorrection[k] = (now / before - 1) * 100;
    }
}

void TAutoTune::RestoreGasMap(const TConfiguration& from) {
    WriteGasMap([&from, this](TConfiguration& c) {
        if (Compensated()) {
            c.Giri_Comp = from.Giri_Comp;
            c.MAP_Comp = from.MAP_Comp;
        } else {
            c.Giri_Slave = from.Giri_Slave;
            c.TempiBenzina_Slave = from.TempiBenzina_Slave;
            c.Offset = from.Offset;
        }
        TConfiguration copy = from;
        for (const int bank : {1, 2})
            GasMap(c, bank) = GasMap(copy, bank);
    });
}

void TAutoTune::ApplyFactors(const std::array<double, 2>& factors, TTuneCorrection& record) {
    const double lo = Compensated() ? kCompTimeMin : kSlaveRatioMin;
    const double hi = Compensated() ? kCompTimeMax : kSlaveRatioMax;
    const int lastCol = m_mode == TTuneMode::Idle ? 2 : 9;
    bool any = false;
    for (const double f : factors)
        any = any || f > 0;
    if (!any)
        return;
    WriteGasMap([&](TConfiguration& c) {
        for (const int bank : {1, 2}) {
            const double f = factors[Index(bank)];
            if (f <= 0)
                continue;
            TMap12x9& map = GasMap(c, bank);
            for (int r = 1; r <= 12; ++r)
                for (int col = 1; col <= lastCol; ++col) {
                    double& cell = map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)];
                    const double wanted = cell * f;
                    const double held = std::clamp(wanted, lo, hi);
                    if (held != wanted || !std::isfinite(wanted))
                        record.Held.append({bank, r, col, wanted, held});
                    if (held != cell)
                        ++record.CellsChanged;
                    cell = std::isfinite(wanted) ? held : cell;
                }
        }
    });
}

double TAutoTune::MapValueAt(const TConfiguration& c, int bank, double rpm, double petrolMs) {
    const TMap12x9& map = bank == 2 ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1;
    const TAxisHit col = FindOnAxis(c.Giri_Slave, rpm);
    const TAxisHit row = FindOnAxis(c.TempiBenzina_Slave, petrolMs);
    const auto m = [&map](int r, int k) {
        return map[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)];
    };
    const double b = col.Fraction, d = row.Fraction;
    return (1 - d) * ((1 - b) * m(row.Lower, col.Lower) + b * m(row.Lower, col.Upper)) +
           d * ((1 - b) * m(row.Upper, col.Lower) + b * m(row.Upper, col.Upper));
}

// Pass 1 of the high-speed Slave tuning: remember the map's value where the engine runs,
// then make the map flat, so the corrections of the pass find the level at this point.
void TAutoTune::Flatten() {
    for (const int bank : {1, 2}) {
        if (bank == 2 && Banks() < 2)
            break;
        m_valueAtPoint[Index(bank)] = MapValueAt(m_model.Config(), bank, m_avgRpm, m_avgPetrol[Index(bank)]);
    }
    WriteGasMap([](TConfiguration& c) {
        for (auto* map : {&c.Rapporti_Slave_banco1, &c.Rapporti_Slave_banco2})
            for (auto& row : *map)
                row.fill(1.0);
    });
}

// Pass 2: the map gets back the shape it had before the run, scaled to the level found at
// the operating point.
void TAutoTune::Reshape() {
    if (!m_before)
        return;
    TConfiguration before = *m_before;
    WriteGasMap([&, this](TConfiguration& c) {
        for (const int bank : {1, 2}) {
            if (bank == 2 && Banks() < 2)
                break;
            const double atPoint = m_valueAtPoint[Index(bank)];
            if (!UsableFactor(atPoint))
                continue; // no value to scale by: the flat map stays
            TMap12x9& map = GasMap(c, bank);
            const TMap12x9& saved = GasMap(before, bank);
            for (std::size_t r = 0; r < 12; ++r)
                for (std::size_t k = 0; k < 9; ++k)
                    map[r][k] = std::clamp(map[r][k] * saved[r][k] / atPoint, kSlaveRatioMin, kSlaveRatioMax);
        }
    });
}

double TAutoTune::GasMapAt(const TConfiguration& c, bool compensated, int bank, double rpm, double load) {
    const bool second = bank == 2;
    const TMap12x9& map = compensated ? (second ? c.TempiGas_Comp_banco2 : c.TempiGas_Comp_banco1)
                                      : (second ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1);
    const auto [i, fi] =
        compensated ? AxisPosition(c.MAP_Comp, load) : AxisPosition(c.TempiBenzina_Slave, load);
    const auto [j, fj] = compensated ? AxisPosition(c.Giri_Comp, rpm) : AxisPosition(c.Giri_Slave, rpm);
    const double top = (1 - fj) * map[i][j] + fj * map[i][j + 1];
    const double bottom = (1 - fj) * map[i + 1][j] + fj * map[i + 1][j + 1];
    return (1 - fi) * top + fi * bottom;
}

int TAutoTune::RoundPressure(double mbar) {
    const long whole = std::lround(mbar);
    const long rest = ((whole % 50) + 50) % 50;
    return static_cast<int>(rest >= 25 ? whole - rest + 50 : whole - rest);
}

std::optional<int> TAutoTune::ReducerFor(int fuel, int cylinders, bool supercharged, int roundedMbar) {
    if (fuel == fuelCNG)
        return 0;
    if (fuel != fuelLPG)
        return std::nullopt;
    const double bar = roundedMbar / 1000.0; // the thresholds are in bar
    if (cylinders >= 3 && cylinders <= 5)
        return supercharged ? 3 : bar >= 1.0 ? 2 : 1;
    if (cylinders == 6)
        return supercharged ? 3 : 2;
    if (cylinders == 8)
        return bar < 1.4 ? 2 : 3;
    return std::nullopt;
}

// The gas pressure measured on gas becomes the nominal pressure of the pressure
// correction, and the reducer type follows it.
void TAutoTune::PressureSetUp() {
    const int pressure = RoundPressure(m_avgPressure);
    // Below what the correction curve can be built for, the curve is left alone.
    if (pressure <= 600)
        return;
    TEdit edit;
    edit.UndoPoint = false;
    edit.Blocks = {1, 6};
    edit.Change = [pressure](TDataMap& c) {
        c.MutableConfig().BuildPressureCorrection(pressure);
        if (const auto reducer =
                ReducerFor(c.Config().Fuel, c.Config().Cylinders, c.Config().Supercharged, pressure))
            c.MutableConfig().Reducer = *reducer;
    };
    ApplyTuneEdit(edit);
}

QList<THeldCell> TAutoTune::HeldCells() const {
    QList<THeldCell> cells;
    for (const TTuneCorrection& c : m_corrections)
        cells += c.Held;
    return cells;
}

} // namespace ambrel
