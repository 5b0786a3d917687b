// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window's live status panel shows, worked out from the live measures and
// the few configuration values it depends on: every text with its format and colour, the
// tank-level and fuel lamps, the engine state, the fuel change-over seen between two
// replies, and the bounded history of the lambda chart. Plain functions and small value
// classes, so the window only copies the result into its controls and the rules can be
// checked without one.

#include "measures.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace ambrel {

// The configuration values the panel reads (each named as the configuration parameter).
struct TPanelSettings {
    int Banks = 1;
    int MAPSensor = 1;      // 0 "None": no MAP text
    bool FuelTrim = false;  // the fuel-trim texts follow the measures only while it is on
    int MinSamplingPeriod = 20; // ms, lambda sampling at 6000 RPM
    int MaxSamplingPeriod = 30; // ms, at 1000 RPM
    double IntegralRich = 0;
    double IntegralLean = 0;
    // Below this gas pressure (mbar) the pressure lamp flashes: the first point of the
    // pressure correction's axis.
    double LowPressure = 0;
    bool Slave = true;
};

// How a text of the panel is coloured; the window turns it into colours.
enum class TPanelTint {
    Plain,
    Alarm,      // an injection time at or above the time two revolutions take: red
    PetrolTime, // a petrol time within the limit: light green
    GasTime,    // a gas time within the limit, or the empty gas fields on petrol: sky blue
    Rich,       // a fuel trim above 0: red writing
    Lean,       // a fuel trim of 0 or below: blue writing
};

struct TPanelText {
    QString Text;
    TPanelTint Tint = TPanelTint::Plain;
    bool operator==(const TPanelText&) const = default;
};

// The texts of the panel and of its parts on the Fuel trim page, in this order; the
// object name of each control is PanelTextName(id).
enum TPanelTextId {
    ptRPM,
    ptMAP,
    ptPetrolTimeL,
    ptPetrolTimeR,
    ptGasTimeL,
    ptGasTimeR,
    ptReducerTemp,
    ptGasTemp,
    ptPressure,
    ptMode,
    ptFuelTrim1,
    ptFuelTrim2,
    ptSamplingPeriod,
    ptTrimSpeedRich,
    ptTrimSpeedLean,
    kPanelTextCount
};
const char* PanelTextName(int id);

struct TStatusPanelView {
    // Nothing: the control keeps what it shows (a field of a bank not in use, the fuel
    // trims while the trim is off).
    std::array<std::optional<TPanelText>, kPanelTextCount> Texts;
    bool PressureFlashing = false;
    std::array<bool, 4> Level{}; // LedLevel1 .. LedLevel4
    bool Reserve = false;        // LedLevelR
    bool GasLit = false;
    bool GasFlashing = false;
    bool PetrolLit = false;
    // The acceleration correction acts (on gas only): the Drivability page lights up.
    bool AccelerationActive = false;
    // Status panel 1; nothing keeps the text shown.
    std::optional<QString> EngineState;
};

// The longest injection that fits in two engine revolutions, in ms (1200 ms at standstill).
double InjectionTimeLimit(int rpm);
// The lambda sampling period in ms for an engine speed (three times the longest below
// 1000 RPM, then falling linearly to the shortest at 6000 RPM and on beyond).
double LambdaSamplingPeriod(int rpm, int minPeriod, int maxPeriod);
// A C-style "%W.Pf" with the user's decimal separator: P decimals, no grouping, padded
// with blanks to W characters.
QString LocaleFixed(double value, int width, int precision);

TStatusPanelView StatusPanelView(const TDerivedMeasures& m, const TPanelSettings& settings);

// The engine changes fuel: the banner to show, once per change. The fuel of the last
// refresh starts as gas; without a connected ECU it follows the measures silently.
class TFuelChangeWatch {
public:
    enum class TChange { None, ToPetrol, ToGas };
    TChange Update(bool onPetrol, bool connected);
    bool PreviousPetrol() const { return m_petrol; }

private:
    bool m_petrol = false;
};

// The lambda chart's samples: seven series over one time column, at most ten seconds of
// them, and the time axis they are shown on. Time comes from the caller (milliseconds of
// a monotonic clock), so the chart can be driven by a test's clock.
class TLambdaHistory {
public:
    static constexpr int kSeriesCount = 7;
    static constexpr double kWindowSeconds = 10.0;

    TLambdaHistory() { Clear(); }
    // Every series back to one point (0, 0), the time axis to 0 .. 10 s.
    void Clear();
    // One point on every series, after the seconds since the previous sample (1 ms for
    // the first after a clear); old points leave so that ten seconds remain. Returns how
    // many points each series lost at its front, or kRestarted when the samples had
    // paused for longer than the window and the history began again with this point.
    static constexpr int kRestarted = -1;
    int Append(qint64 nowMs, const std::array<double, kSeriesCount>& values);

    const QList<double>& Times() const { return m_times; }
    const QList<double>& Values(int series) const { return m_values[static_cast<std::size_t>(series)]; }
    double AxisMin() const { return m_axisMin; }
    double AxisMax() const { return m_axisMax; }

private:
    QList<double> m_times;
    std::array<QList<double>, kSeriesCount> m_values;
    double m_axisMin = 0;
    double m_axisMax = kWindowSeconds;
    qint64 m_previousMs = 0;
};

// The values of one lambda chart sample in series order: Lambda1, Lambda2, the two fuel
// trims placed on the lambda axis (0 % in its middle, `axisMax` its top), the reference
// and the two emulated signals.
std::array<double, TLambdaHistory::kSeriesCount> LambdaSeriesValues(const TDerivedMeasures& m, double axisMax);

// The lambda axis for a probe type: its range, and whether it runs upside down (the
// probes whose voltage falls as the mixture richens).
struct TLambdaAxis {
    double Min = 0;
    double Max = 1;
    bool Inverted = false;
};
TLambdaAxis LambdaAxisFor(int lambdaType);

} // namespace ambrel
