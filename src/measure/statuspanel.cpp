// SPDX-License-Identifier: GPL-3.0-or-later
#include "statuspanel.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace ambrel {

namespace {

QString TrStatusPanel(const char* text) {
    return QCoreApplication::translate("TStatusPanel", text);
}

constexpr const char* kTextNames[kPanelTextCount] = {
    "StatusRPM",        "StatusMAP",       "StatusPetrolTimeL", "StatusPetrolTimeR",
    "StatusGasTimeL",   "StatusGasTimeR",  "StatusReducerTemp", "StatusGasTemp",
    "StatusPressure",   "LabelStatusMode", "StatusFuelTrim1",   "StatusFuelTrim2",
    "StatusLambdaControlSamplingPeriod",   "StatusTrimSpeedRich", "StatusTrimSpeedLean",
};

// Tank level (percent) from which each of the four level lamps lights.
constexpr double kLevelSteps[4] = {12, 38, 63, 87};

// The ECU reports a petrol pulse that never ends as the largest word it can send (µs).
constexpr long kEndlessPulseWord = 0xFFFF;

// A petrol time as the panel words it: while the engine is keyed on, running, cranking or
// stalled, no pulse at all reads "cut-off" and a pulse that never ends reads "open". The
// time is in ms; the endless pulse is told by the ECU's word in µs, since 0xFFFF µs is
// only 65.535 ms.
QString PetrolTimeText(double time, int engineState) {
    const bool engineActive = engineState >= esKeyOn && engineState <= esStall;
    if (engineActive && time == 0)
        return TrStatusPanel(QT_TRANSLATE_NOOP("TStatusPanel", "cut-off"));
    if (engineActive && std::lround(time * 1000.0) >= kEndlessPulseWord)
        return TrStatusPanel(QT_TRANSLATE_NOOP("TStatusPanel", "open"));
    return LocaleFixed(time, 4, 2);
}

TPanelText TrimText(double trim) {
    return {LocaleFixed(trim, 3, 1) + QLatin1Char('%'), trim > 0 ? TPanelTint::Rich : TPanelTint::Lean};
}

} // namespace

const char* PanelTextName(int id) {
    return id >= 0 && id < kPanelTextCount ? kTextNames[id] : "";
}

double InjectionTimeLimit(int rpm) {
    return rpm < 1 ? 1200.0 : 120000.0 / rpm;
}

double LambdaSamplingPeriod(int rpm, int minPeriod, int maxPeriod) {
    if (rpm < 1000)
        return 3.0 * maxPeriod;
    // The product on integers, the division on reals.
    const qint64 product = static_cast<qint64>(maxPeriod - minPeriod) * (rpm - 1000);
    return maxPeriod - static_cast<double>(product) / 5000.0;
}

QString LocaleFixed(double value, int width, int precision) {
    QLocale locale; // the user's decimal separator, as a C format would print it: no grouping
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', precision).rightJustified(width, QLatin1Char(' '));
}

TStatusPanelView StatusPanelView(const TDerivedMeasures& m, const TPanelSettings& s) {
    TStatusPanelView v;
    const double limit = InjectionTimeLimit(m.RPM);
    const bool twoBanks = s.Banks >= 2;
    const auto timeText = [&](double time, QString text, TPanelTint normal) {
        return TPanelText{std::move(text), time >= limit ? TPanelTint::Alarm : normal};
    };

    // Petrol times: bank 1 on the right with one bank, left and right with two.
    const double petrol1 = m.PetrolTime[0], petrol2 = m.PetrolTime[4];
    const TPanelText petrolText1 = timeText(petrol1, PetrolTimeText(petrol1, m.EngineState), TPanelTint::PetrolTime);
    if (twoBanks) {
        v.Texts[ptPetrolTimeL] = petrolText1;
        v.Texts[ptPetrolTimeR] = timeText(petrol2, PetrolTimeText(petrol2, m.EngineState), TPanelTint::PetrolTime);
    } else {
        v.Texts[ptPetrolTimeR] = petrolText1;
    }

    // Gas times, empty while the engine runs on petrol.
    if (m.OnPetrol) {
        v.Texts[ptGasTimeL] = v.Texts[ptGasTimeR] = TPanelText{QString(), TPanelTint::GasTime};
    } else {
        const double gas1 = m.GasTime[0], gas2 = m.GasTime[4];
        const TPanelText gasText1 = timeText(gas1, LocaleFixed(gas1, 4, 2), TPanelTint::GasTime);
        if (twoBanks) {
            v.Texts[ptGasTimeL] = gasText1;
            v.Texts[ptGasTimeR] = timeText(gas2, LocaleFixed(gas2, 4, 2), TPanelTint::GasTime);
        } else {
            v.Texts[ptGasTimeR] = gasText1;
        }
    }

    v.Texts[ptRPM] = TPanelText{QString::number(m.RPM)};
    v.Texts[ptMAP] = TPanelText{s.MAPSensor == 0 ? QString() : LocaleFixed(m.MAP, 3, 0)};
    v.Texts[ptReducerTemp] = TPanelText{LocaleFixed(m.ReducerTemp, 3, 1)};
    v.Texts[ptGasTemp] = TPanelText{LocaleFixed(m.GasTemp, 3, 1)};

    // Gas pressure in bar, shown on gas only; it flashes when it falls below the
    // pressure correction's lowest point.
    v.Texts[ptPressure] =
        TPanelText{m.OnPetrol ? QString() : LocaleFixed(m.GasPressure / 1000.0, 1, 2) + QLatin1Char(' ')};
    v.PressureFlashing = !m.OnPetrol && m.GasPressure < s.LowPressure;

    v.Texts[ptMode] = TPanelText{s.Slave ? TrStatusPanel(QT_TRANSLATE_NOOP("TStatusPanel", "Slave")) : TrStatusPanel(QT_TRANSLATE_NOOP("TStatusPanel", "Comp."))};

    if (s.FuelTrim) {
        v.Texts[ptFuelTrim1] = TrimText(m.FuelTrim1);
        if (twoBanks)
            v.Texts[ptFuelTrim2] = TrimText(m.FuelTrim2);
    }

    double period = LambdaSamplingPeriod(m.RPM, s.MinSamplingPeriod, s.MaxSamplingPeriod);
    v.Texts[ptSamplingPeriod] =
        TPanelText{QLatin1Char(' ') + QString::number(static_cast<qint64>(std::nearbyint(period)))};
    if (period == 0)
        period = 1; // a trim speed per zero milliseconds would divide by zero
    v.Texts[ptTrimSpeedRich] = TPanelText{QLatin1Char(' ') + LocaleFixed(s.IntegralRich / period * 100, 3, 1)};
    v.Texts[ptTrimSpeedLean] = TPanelText{QLatin1Char(' ') + LocaleFixed(s.IntegralLean / period * 100, 3, 1)};

    for (std::size_t i = 0; i < 4; ++i)
        v.Level[i] = m.TankLevel >= kLevelSteps[i];
    v.Reserve = m.TankLevel < kLevelSteps[0];

    v.GasLit = !m.OnPetrol || m.ChangeoverPending;
    v.PetrolLit = m.OnPetrol || m.ChangeoverPending;
    v.GasFlashing = m.ChangeoverPending;

    if (m.EngineState <= esNone)
        v.EngineState = EngineStateText(m.EngineState);
    v.AccelerationActive = m.MapCorrectionActive && !m.OnPetrol;
    return v;
}

// ---------------------------------------------------------------- fuel change-over

TFuelChangeWatch::TChange TFuelChangeWatch::Update(bool onPetrol, bool connected) {
    TChange change = TChange::None;
    if (onPetrol && !m_petrol)
        change = TChange::ToPetrol;
    else if (!onPetrol && m_petrol)
        change = TChange::ToGas;
    m_petrol = onPetrol;
    return connected ? change : TChange::None;
}

// ---------------------------------------------------------------- lambda chart

void TLambdaHistory::Clear() {
    m_times = {0.0};
    for (auto& series : m_values)
        series = {0.0};
    m_axisMin = 0;
    m_axisMax = kWindowSeconds;
}

int TLambdaHistory::Append(qint64 nowMs, const std::array<double, kSeriesCount>& values) {
    // After a pause longer than the window (test mode, the memory watch, a flash hold the
    // line) every old point has left it: start again as after a clear. Scrolling on from
    // the old points would leave a time axis of no width, and an empty chart, until the
    // next ten seconds had filled up.
    const bool restart = m_times.last() != 0 && nowMs - m_previousMs > static_cast<qint64>(kWindowSeconds * 1000);
    if (restart)
        Clear();
    const double step =
        m_times.last() != 0 ? static_cast<double>(nowMs - m_previousMs) / 1000.0 : 0.001;
    m_previousMs = nowMs;
    m_times.append(m_times.last() + step);
    for (std::size_t i = 0; i < values.size(); ++i)
        m_values[i].append(values[i]);
    int removed = 0;
    while (m_times.size() > 1 && m_times.last() - m_times.first() > kWindowSeconds) {
        m_times.removeFirst();
        for (auto& series : m_values)
            series.removeFirst();
        ++removed;
        if (m_times.first() <= m_axisMax)
            m_axisMin = m_times.first();
        if (m_times.last() >= m_axisMin)
            m_axisMax = m_times.last();
    }
    return restart ? kRestarted : removed;
}

std::array<double, TLambdaHistory::kSeriesCount> LambdaSeriesValues(const TDerivedMeasures& m, double axisMax) {
    const auto onAxis = [axisMax](double trim) { return trim * axisMax / 100 + axisMax / 2; };
    return {m.Lambda1,         m.Lambda2,         onAxis(m.FuelTrim1), onAxis(m.FuelTrim2),
            m.LambdaReference, m.EmulatedLambda1, m.EmulatedLambda2};
}

TLambdaAxis LambdaAxisFor(int lambdaType) {
    switch (lambdaType) {
    case 2:
        return {0, 5, false};
    case 3:
        return {0, 5, true};
    case 4:
        return {0.8, 1.6, false};
    case 5:
        return {0, 5, true};
    default: // 0 "None", 1 "0 - 1 Volt" and anything unknown
        return {0, 1, false};
    }
}

} // namespace ambrel
