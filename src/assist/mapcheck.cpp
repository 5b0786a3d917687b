// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapcheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// Turns the 1-based row, column and breakpoint indices used throughout into array positions.
std::size_t At(int index) {
    return static_cast<std::size_t>(index - 1);
}

// The last breakpoint (1-based) that does not exceed the value; 1 when none qualifies.
template <typename TAxis>
int LastAtOrBelow(const TAxis& axis, double value) {
    // Scans the whole axis without stopping early, so with axis {10, 20, 30} a value of 25 gives
    // 2, and 5 gives the default 1.
    int index = 1;
    for (std::size_t i = 0; i < axis.size(); ++i)
        if (axis[i] <= value)
            index = static_cast<int>(i) + 1;
    return index;
}

// Any bank number other than 1 selects the bank-2 maps.
bool Bank1(const TConfiguration& c) {
    return c.CurrentBank == 1;
}

} // namespace

// Sums the three correction curves at the selected breakpoints; the gas time functions apply the
// result as a percentage, (correction + 100) / 100.
double TMapCheck::CheckCorrection(const TConfiguration& c) const {
    return c.CorrTemperaturaRiduttore[At(m_water)] + c.CorrTemperaturaGas[At(m_gas)] +
           c.CorrPressioneGas[At(m_pressure)];
}

void TMapCheck::ResetIndices() {
    m_water = kWaterDefault;
    m_gas = kGasDefault;
    m_pressure = kPressureDefault;
}

bool TMapCheck::SetSynched(bool on, bool connected) {
    m_synched = on && connected;
    return m_synched;
}

void TMapCheck::SelectLive(const TConfiguration& c, const TDerivedMeasures& m) {
    // When not synched, the indices keep their last selection or the defaults.
    if (!m_synched)
        return;
    m_water = LastAtOrBelow(c.TemperaturaRiduttore, m.ReducerTemp);
    m_gas = LastAtOrBelow(c.TemperaturaGas, m.GasTemp);
    m_pressure = LastAtOrBelow(c.PressioneGas, m.GasPressure);
}

// Linear in speed: SlaveDelayIdle at 0 rpm, SlaveDelay6000 at 6000 rpm, and extrapolated beyond.
// With 2 and 1 ms, 3000 rpm gives 1.5 ms.
double TMapCheck::Delay(const TConfiguration& c, double rpm) {
    return c.SlaveDelayIdle - rpm * (c.SlaveDelayIdle - c.SlaveDelay6000) / 6000;
}

double TMapCheck::SlaveGasTime(const TConfiguration& c, int row, int col, double correction) {
    const TMap12x9& ratios = Bank1(c) ? c.Rapporti_Slave_banco1 : c.Rapporti_Slave_banco2;
    // The correction scales only the part above Offset. With ratio 1.2, petrol 5 ms and Offset
    // 0.5, gas is 6.5 ms, and a correction of 10 gives 0.5 + 6.0 × 1.1 = 7.1.
    const double gas = ratios[At(row)][At(col)] * c.TempiBenzina_Slave[At(row)] + c.Offset;
    return c.Offset + (gas - c.Offset) * (correction + 100) / 100;
}

double TMapCheck::CompensatedGasTime(const TConfiguration& c, int row, int col, double correction) {
    const TMap12x9& map = Bank1(c) ? c.TempiGas_Comp_banco1 : c.TempiGas_Comp_banco2;
    return map[At(row)][At(col)] * (correction + 100) / 100 + c.Offset;
}

std::optional<double> TMapCheck::Cell(const TConfiguration& c, TMapCheckGrid grid, int row, int col) const {
    // Rows and columns 0 are headings, which Text handles.
    if (row < 1 || row > 12 || col < 1 || col > 9)
        return std::nullopt;
    const bool compensated = c.StrategyFlag == strategyCompensated;
    switch (grid) {
    case TMapCheckGrid::Timings:
        return SlaveGasTime(c, row, col, 0);
    case TMapCheckGrid::Delays: {
        const double t = c.TempiBenzina_Slave[At(row)];
        const double d = Delay(c, c.Giri_Slave[At(col)]);
        const double g = SlaveGasTime(c, row, col, CheckCorrection(c));
        // With t = 5, d = 1.5 and g = 7.1, the cell shows 3.6.
        return t > d ? d + g - t : g;
    }
    case TMapCheckGrid::FullOpen: {
        const double n = compensated ? c.Giri_Comp[At(col)] : c.Giri_Slave[At(col)];
        if (n <= 0)
            return std::nullopt;
        const double g = compensated ? CompensatedGasTime(c, row, col, CheckCorrection(c))
                                     : SlaveGasTime(c, row, col, CheckCorrection(c));
        // 120000 / n is the time in ms of two crank revolutions at n rpm, for example 20 ms at
        // 6000 rpm. The cell is what remains after the gas time and the delay.
        return 120000 / n - g - Delay(c, n);
    }
    }
    return std::nullopt;
}

QString TMapCheck::Text(const TConfiguration& c, TMapCheckGrid grid, int row, int col) const {
    // Only the FullOpen grid uses the Compensated axes; Timings and Delays always show the Slave
    // axes.
    const bool compensated = c.StrategyFlag == strategyCompensated && grid == TMapCheckGrid::FullOpen;
    if (row == 0 && col == 0)
        return c.Banks >= 2 ? QCoreApplication::translate("TMapCheck", "Bank") + QLatin1Char(' ') +
                                  QString::number(c.CurrentBank)
                            : QString();
    if (row == 0) {
        if (col < 1 || col > 9)
            return {};
        const int rpm = compensated ? c.Giri_Comp[At(col)] : c.Giri_Slave[At(col)];
        return QString::asprintf("%3d", rpm);
    }
    if (col == 0) {
        if (row < 1 || row > 12)
            return {};
        return compensated ? QString::asprintf("%4.0f", c.MAP_Comp[At(row)])
                           : QString::asprintf("%2.1f", c.TempiBenzina_Slave[At(row)]);
    }
    const std::optional<double> value = Cell(c, grid, row, col);
    if (!value)
        return {};
    // Timings show two decimals, the other grids one.
    return QString::asprintf(grid == TMapCheckGrid::Timings ? "%3.2f" : "%2.1f", *value);
}

} // namespace ambrel
