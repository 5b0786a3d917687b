// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Slave gas map check without widgets: the three grids that judge a gas map against
// the engine's timing limits, and the correction for a reducer temperature, a gas
// temperature and a gas pressure that the ECU would apply.
//
// Timings: the gas injection time each cell of the Slave map gives. Delays: how far the gas
// injection reaches past the end of the petrol injection once the gas injection delay is
// counted. Full open: the time left in an engine cycle (two revolutions) after the delay
// and the gas injection; a negative cell means the injector would have to stay open for
// longer than the engine gives it. Under the Compensated strategy only Full open exists,
// over the Compensated gas map's axes.

#include "config/configuration.h"
#include "measure/measures.h"

#include <QString>

#include <optional>

namespace ambrel {

enum class TMapCheckGrid { Timings, Delays, FullOpen };

class TMapCheck {
public:
    static constexpr int kWaterDefault = 8;
    static constexpr int kGasDefault = 8;
    static constexpr int kPressureDefault = 13;

    // --- The correction ---
    int WaterIndex() const { return m_water; }
    int GasIndex() const { return m_gas; }
    int PressureIndex() const { return m_pressure; }
    bool CorrectionSynched() const { return m_synched; }
    // CorrTemperaturaRiduttore(water) + CorrTemperaturaGas(gas) + CorrPressioneGas(pressure), %,
    // at the selected breakpoints as they stand (no interpolation).
    double CheckCorrection(const TConfiguration& c) const;
    // Indices back to 8, 8 and 13 (each showing of the window).
    void ResetIndices();
    // The spin buttons: one breakpoint down or up, held within 1..9 (1..15 for pressure).
    void WaterStep(int delta) { m_water = std::clamp(m_water + delta, 1, 9); }
    void GasStep(int delta) { m_gas = std::clamp(m_gas + delta, 1, 9); }
    void PressureStep(int delta) { m_pressure = std::clamp(m_pressure + delta, 1, 15); }
    // The Sync switch: on only while an ECU is connected; returns the state it took.
    bool SetSynched(bool on, bool connected);
    // With Sync on: the last breakpoint at or below each live value (1 when none is).
    void SelectLive(const TConfiguration& c, const TDerivedMeasures& m);

    // --- The grids ---
    // Gas injection delay (ms) at a speed: a straight line from SlaveDelayIdle at 0 rpm to
    // SlaveDelay6000 at 6000 rpm.
    static double Delay(const TConfiguration& c, double rpm);
    // The bank shown: CurrentBank 1 reads bank 1, anything else bank 2.
    static double SlaveGasTime(const TConfiguration& c, int row, int col, double correction);
    static double CompensatedGasTime(const TConfiguration& c, int row, int col, double correction);
    // One cell's value (rows 1..12, columns 1..9); nothing where the grid has no value
    // (a speed breakpoint of 0 leaves no cycle to fill).
    std::optional<double> Cell(const TConfiguration& c, TMapCheckGrid grid, int row, int col) const;
    // The text of any cell of a grid, headers and corner included, as the window shows it.
    QString Text(const TConfiguration& c, TMapCheckGrid grid, int row, int col) const;

private:
    int m_water = kWaterDefault;
    int m_gas = kGasDefault;
    int m_pressure = kPressureDefault;
    bool m_synched = false;
};

} // namespace ambrel
