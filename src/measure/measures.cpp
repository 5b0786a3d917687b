// SPDX-License-Identifier: GPL-3.0-or-later
#include "measures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ambrel {

// Looks up the state in the table below: 0 to 4 give a translated text, and anything else gives an
// empty string. That covers esNone (5) and the raw 0xFFFF.
QString EngineStateText(int state) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translation happens at lookup in the
    // "TAcquisitions" context. The order must match TEngineStateCode 0..4.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TAcquisitions", "Engine off"), QT_TRANSLATE_NOOP("TAcquisitions", "Key on"),
        QT_TRANSLATE_NOOP("TAcquisitions", "Engine on"), QT_TRANSLATE_NOOP("TAcquisitions", "Waiting"),
        QT_TRANSLATE_NOOP("TAcquisitions", "Stall")};
    if (state < 0 || state > 4)
        return {};
    return QCoreApplication::translate("TAcquisitions", texts[state]);
}

namespace {

// Lambda probe count to volts by probe type; false for a type without a conversion.
bool LambdaVolts(int type, int x, double& v) {
    // The count is 8-bit. For example, 255 gives 1 V for types 0 and 1, 5 V for type 2, 0 V for
    // the inverted type 3, 1.6 V for type 4 and 1 V for type 5 (x = 0 gives 4 V). Type 0 ("None")
    // still converts as 0 - 1 V.
    const double d = x;
    switch (type) {
    case 0:
    case 1:
        v = d / 255;
        return true;
    case 2:
        v = 5 * d / 255;
        return true;
    case 3:
        v = (1275 - 5 * d) / 255;
        return true;
    case 4:
        v = 0.8 * d / 255 + 0.8;
        return true;
    case 5:
        v = (765 - 3 * d) / 255 + 1;
        return true;
    // An unknown type leaves `v` untouched. Derive ignores the result, so that lambda keeps its
    // previous value.
    default:
        return false;
    }
}

constexpr double kCurrentScaleHw3 = 0.3406;
constexpr double kCurrentScale = 1.6889;

} // namespace

// Reads only `raw` and `settings`. Apart from the filtered pressure and the bank averages, each
// output depends only on this call's inputs.
void Derive(const TRawMeasures& raw, const TMeasureSettings& settings, int hardwareVersion, TDerivedMeasures& m) {
    const auto& s = raw.Slot;
    using R = TRawMeasures;
    m.OnPetrol = s[R::slotPetrolMode] != 0;
    // Pending only when the changeover slot reads exactly 5 while on petrol. The record's start
    // value of 160 never counts as pending.
    m.ChangeoverPending = s[R::slotChangeover] == 5 && m.OnPetrol;
    m.RPM = raw.EngineSpeed;
    m.MAP = s[R::slotMap];

    const double tps = s[R::slotTps];
    // For example, a raw 51 gives 1.0 V for type 1 and 4.0 V for type 2. An unlisted type leaves
    // TPSVoltage as it was.
    switch (settings.TPSType) {
    case 0:
        m.TPSVoltage = 0;
        break;
    case 1:
        m.TPSVoltage = 5 * tps / 255;
        break;
    case 2:
        m.TPSVoltage = (1275 - 5 * tps) / 255;
        break;
    default:
        break;
    }

    for (std::size_t n = 0; n < 8; ++n) {
        // The slots hold µs, so a raw 2500 becomes 2.5 ms.
        m.PetrolTime[n] = s[R::kPetrolTimeSlot + n] / 1000.0;
        m.GasTime[n] = s[R::kGasTimeSlot + n] / 1000.0;
        m.GasInjectorTime[n] = s[R::kGasInjectorTimeSlot + n] / 1000.0;
    }

    LambdaVolts(settings.LambdaType, s[R::slotLambda1], m.Lambda1);
    LambdaVolts(settings.LambdaType, s[R::slotLambda2], m.Lambda2);
    LambdaVolts(settings.LambdaType, s[R::slotLambdaReference], m.LambdaReference);
    m.EmulatedLambda1 = s[R::slotEmulated1] / 100.0;
    m.EmulatedLambda2 = s[R::slotEmulated2] / 100.0;

    // Quarter degrees offset by 20: a raw 160 gives 20 °C and a raw 0 gives -20 °C.
    m.ReducerTemp = s[R::slotReducerTemp] / 4.0 - 20;
    m.GasTemp = s[R::slotGasTemp] / 4.0 - 20;

    m.GasPressure = s[R::slotGasPressure];
    // Integer arithmetic truncates. From 1000 mbar, a new 1200 gives (19000 + 1200) / 20 = 1010,
    // while a new 1019 gives 20019 / 20 = 1000 and leaves it unchanged.
    m.GasPressureFiltered = (m.GasPressureFiltered * 19 + s[R::slotGasPressure]) / 20;
    m.GasPressure2 = s[R::slotGasPressure2];

    // 32768 is 0 %: 49152 gives +50 % and 0 gives -100 %.
    m.FuelTrim1 = (s[R::slotFuelTrim1] / 32768.0 - 1) * 100;
    m.FuelTrim2 = (s[R::slotFuelTrim2] / 32768.0 - 1) * 100;
    // For example, a Battery of 1380 gives 13.8 V. A supply slot of 1023 gives 10 V, and a tank
    // slot of 255 gives 100 %.
    m.BatteryVoltage = raw.Battery / 100.0;
    m.SupplyVoltage = s[R::slotSupply] / 102.3;
    m.TankLevel = (s[R::slotTankLevel] * 100.0) / 255;

    // The current slots hold counts on a 1024-step, 5 V scale. A full-scale count of 1024 gives
    // 5·k A, with k taken from the hardware version.
    const double k = hardwareVersion == 3 ? kCurrentScaleHw3 : kCurrentScale;
    for (std::size_t n = 0; n < 8; ++n)
        m.InjectorCurrent[n] = s[R::kInjectorCurrentSlot + n] * 5 * k / 1024;

    // Codes 0 to 4 are stored as they are, and kNoState (the record's start value) becomes esNone.
    // Any other value leaves the previous state.
    const int state = s[R::slotEngineState];
    if (state >= 0 && state <= 4)
        m.EngineState = static_cast<quint8>(state);
    else if (state == R::kNoState)
        m.EngineState = esNone;

    m.MapCorrectionActive = s[R::slotMapCorrection] > 0;
    // A full-scale 1023 gives 5.5 V.
    m.LevelSensorVoltage = s[R::slotLevelSender] * 5 * 1.1 / 1023;
    for (std::size_t n = 0; n < 8; ++n) {
        // Bit n of each mask is channel n+1. The record starts both masks at 255, so all eight
        // show active until a reply says otherwise.
        m.PetrolInjectorActive[n] = (s[R::slotPetrolActive] >> n) & 1;
        m.GasInjectorActive[n] = (s[R::slotGasActive] >> n) & 1;
    }
    m.SolenoidOpen = s[R::slotSolenoid] != 0;
    m.GasDelay = s[R::slotDelay];

    // Bank petrol times averaged separately on petrol and on gas: comparing the two shows
    // how well the gas calibration matches what the petrol ECU asks for.
    auto& avg = m.OnPetrol ? m.PetrolOnPetrolAvg : m.PetrolOnGasAvg;
    // Only the average for the fuel in use moves; bank 1 follows channel 1 and bank 2 follows
    // channel 5. Starting from 0, a steady 3 ms gives 0.15 ms after one call.
    avg[0] = (m.PetrolTime[0] + 19 * avg[0]) / 20;
    avg[1] = (m.PetrolTime[4] + 19 * avg[1]) / 20;
}

// ---------------------------------------------------------------- injection sequence

TSequenceOutcome AnalyseSequence(const QByteArray& data, int cylinders, int rpm, TSequenceResult& result) {
    // The table is 16 channel bytes followed by 16 time bytes, entry k in each half.
    constexpr int kEntries = 16;
    if (data.size() != 2 * kEntries)
        return TSequenceOutcome::Ignored;
    // 1-based as the table is read: A[k] channel (0 = channel 1), T[k] time in ms, D[k] gap.
    int a[kEntries + 1] = {}, t[kEntries + 1] = {}, d[kEntries + 1] = {};
    for (int k = 1; k <= kEntries; ++k) {
        a[k] = static_cast<quint8>(data[k - 1]);
        // Validation ends before `result` is touched, so an Ignored outcome leaves it exactly as
        // it was.
        if (a[k] > 7)
            return TSequenceOutcome::Ignored;
        // Counts of 1.36 ms to the nearest ms; 136·c is never an odd multiple of 50, so
        // there is no tie to break.
        t[k] = (136 * static_cast<quint8>(data[kEntries + k - 1]) + 50) / 100;
        // The gap is negative where the 8-bit time counter wrapped between two entries.
        d[k] = k == 1 ? 0 : t[k] - t[k - 1];
    }

    // The result is reset only after the whole table has passed. The NoEngine return below
    // therefore leaves an empty result.
    result = TSequenceResult();
    // One round: as many consecutive injections as cylinders whose times do not go back
    // (the 8-bit time counter wraps).
    const int c = std::clamp(cylinders, 1, 8);
    int s = 1, i = 1;
    // Moves the window s..i forward and restarts it just past each point where the time goes back.
    // It stops at c entries or at entry 16, where the last run may be shorter than c. For example,
    // with c = 4 and times 10, 20, 5, 15, 25, 35, it restarts at 3 and ends with window 3..6.
    while (i - s < c - 1 && i < kEntries) {
        if (t[i] > t[i + 1]) {
            s = i + 1;
            i = s;
        } else {
            ++i;
        }
    }
    if (rpm <= 0)
        return TSequenceOutcome::NoEngine;
    // For example, 3000 rpm gives 20 ms.
    result.RevolutionPeriod = 60000.0 / rpm;
    int k = s < kEntries ? s + 1 : s;
    // Looks for the next entry with the same channel as s. If there is none, InjectionCycle stays
    // -1.
    while (k <= kEntries && a[k] != a[s])
        ++k;
    if (k <= kEntries)
        result.InjectionCycle = t[k] - t[s];

    // Start the round at cylinder channel 1 when it is in the window.
    int j = s;
    // If no channel 1 (code 0) is in the window, j ends at i+1. The first place() call then writes
    // nothing and the original order is kept.
    while (j <= i && a[j] != 0)
        ++j;
    std::size_t o = 0;
    const auto place = [&](int from, int to) {
        // `o` runs on across both calls. The window holds at most c ≤ 8 entries, so the positions
        // fit the arrays.
        for (int e = from; e <= to; ++e, ++o) {
            result.SequenceInjector[o] = a[e] + 1;
            // The window's first entry (s) has no predecessor inside it and gets -1, wherever the
            // rotation puts it.
            result.SequenceGap[o] = e > s ? d[e] * 1.33 : -1;
        }
    };
    place(j, i);
    place(s, j - 1);

    // Empty positions are skipped, and gaps of -1 count as neither positive nor zero.
    int positive = 0, zero = 0;
    for (std::size_t p = 0; p < 8; ++p) {
        if (result.SequenceInjector[p] == 0)
            continue;
        if (result.SequenceGap[p] > 0)
            ++positive;
        else if (result.SequenceGap[p] == 0)
            ++zero;
    }
    // For example, gaps -1, 0, 5, 0 give one positive and two zeros, which is semi-sequential.
    // Only zeros and -1 give full-group. Only -1 gives sequential.
    if (positive > 0)
        result.InjectionStrategy = zero > 1 ? isSemiSequential : isSequential;
    else
        result.InjectionStrategy = zero > 0 ? isFullGroup : isSequential;
    return TSequenceOutcome::Analysed;
}

TSequenceDisplay SequenceDisplay(const TSequenceResult& r, const std::array<double, 8>& assignment) {
    const auto letter = [&](std::size_t position) {
        const int channel = r.SequenceInjector[position];
        // Position codes outside 1..8, including the empty 0, give an empty cell.
        if (channel < 1 || channel > 8)
            return QString();
        // The assigned injector is rounded and clamped to 1..26, then offset from '@': 2.0 gives
        // "B", 0 gives "A" and 30 gives "Z".
        const long injector = std::lround(assignment[static_cast<std::size_t>(channel - 1)]);
        return QString(QChar(static_cast<char16_t>(64 + std::clamp(injector, 1L, 26L))));
    };
    QString revolution;
    // "each rev" is chosen when the cycle is under 1.8 revolution periods. At 3000 rpm (20 ms), a
    // 20 ms cycle gives "each rev" and 40 ms gives "each 2 revs". An unknown or zero cycle adds no
    // text.
    if (r.InjectionCycle > 0)
        revolution = 2 * r.RevolutionPeriod * 0.9 > r.InjectionCycle
                         ? QCoreApplication::translate("TAcquisitions", "each rev")
                         : QCoreApplication::translate("TAcquisitions", "each 2 revs");
    TSequenceDisplay out;
    for (std::size_t o = 0; o < 8; ++o)
        out.Cells << letter(o);
    switch (r.InjectionStrategy) {
    case isFullGroup:
        out.Label = QCoreApplication::translate("TAcquisitions", "Full-group");
        if (!revolution.isEmpty())
            out.Label += QLatin1Char(' ') + revolution;
        break;
    case isSemiSequential:
        out.Label = QCoreApplication::translate("TAcquisitions", "Semi-seq.");
        for (std::size_t o = 0; o < 8; ++o) {
            if (r.SequenceInjector[o] < 1)
                continue;
            // Letters injecting together (gap 0) are joined by a space and the others by a comma,
            // so gaps -1, 0, 5, 0 over A..D append "A B, C D".
            if (o == 0)
                out.Label += out.Cells[0];
            else
                out.Label += (r.SequenceGap[o] == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + out.Cells[qsizetype(o)];
        }
        if (!revolution.isEmpty())
            out.Label += QStringLiteral(": ") + revolution;
        break;
    // Sequential, and any other strategy code, shows the table and leaves the label empty.
    default:
        out.TableShown = true;
        break;
    }
    return out;
}

// ---------------------------------------------------------------- listing

QList<TMeasureEntry> MeasureEntries(const TDerivedMeasures& m) {
    // Turns a per-channel or per-bank array, of bools or doubles, into a list of doubles, so flags
    // become 0 or 1.
    const auto list = [](const auto& a) {
        QList<double> l;
        for (const auto& v : a)
            l << static_cast<double>(v);
        return l;
    };
    const auto one = [](double v) { return QList<double>{v}; };
    // Designated initializers must follow TMeasureEntry's member order. Members left out keep
    // their defaults, so entries without Decimals show none.
    return {
        {.Name = "OnPetrol", .Unit = "", .Values = one(m.OnPetrol), .IsFlag = true},
        {.Name = "ChangeoverPending", .Unit = "", .Values = one(m.ChangeoverPending), .IsFlag = true},
        {.Name = "RPM", .Unit = "rpm", .Values = one(m.RPM), .IsInteger = true},
        {.Name = "MAP", .Unit = "mbar", .Values = one(m.MAP)},
        {.Name = "TPSVoltage", .Unit = "V", .Values = one(m.TPSVoltage), .Decimals = 2},
        {.Name = "PetrolTime", .Unit = "ms", .Values = list(m.PetrolTime), .Decimals = 2},
        {.Name = "GasTime", .Unit = "ms", .Values = list(m.GasTime), .Decimals = 2},
        {.Name = "GasInjectorTime", .Unit = "ms", .Values = list(m.GasInjectorTime), .Decimals = 2},
        {.Name = "PetrolOnPetrolAvg", .Unit = "ms", .Values = list(m.PetrolOnPetrolAvg), .Decimals = 2},
        {.Name = "PetrolOnGasAvg", .Unit = "ms", .Values = list(m.PetrolOnGasAvg), .Decimals = 2},
        {.Name = "Lambda1", .Unit = "V", .Values = one(m.Lambda1), .Decimals = 2},
        {.Name = "Lambda2", .Unit = "V", .Values = one(m.Lambda2), .Decimals = 2},
        {.Name = "LambdaReference", .Unit = "V", .Values = one(m.LambdaReference), .Decimals = 2},
        {.Name = "EmulatedLambda1", .Unit = "V", .Values = one(m.EmulatedLambda1), .Decimals = 2},
        {.Name = "EmulatedLambda2", .Unit = "V", .Values = one(m.EmulatedLambda2), .Decimals = 2},
        {.Name = "ReducerTemp", .Unit = "°C", .Values = one(m.ReducerTemp), .Decimals = 1},
        {.Name = "GasTemp", .Unit = "°C", .Values = one(m.GasTemp), .Decimals = 1},
        {.Name = "GasPressure", .Unit = "mbar", .Values = one(m.GasPressure), .IsInteger = true},
        {.Name = "GasPressureFiltered", .Unit = "mbar", .Values = one(m.GasPressureFiltered), .IsInteger = true},
        {.Name = "GasPressure2", .Unit = "mbar", .Values = one(m.GasPressure2), .IsInteger = true},
        {.Name = "FuelTrim1", .Unit = "%", .Values = one(m.FuelTrim1), .Decimals = 1},
        {.Name = "FuelTrim2", .Unit = "%", .Values = one(m.FuelTrim2), .Decimals = 1},
        {.Name = "BatteryVoltage", .Unit = "V", .Values = one(m.BatteryVoltage), .Decimals = 1},
        {.Name = "SupplyVoltage", .Unit = "V", .Values = one(m.SupplyVoltage), .Decimals = 1},
        {.Name = "TankLevel", .Unit = "%", .Values = one(m.TankLevel)},
        {.Name = "InjectorCurrent", .Unit = "A", .Values = list(m.InjectorCurrent), .Decimals = 2},
        {.Name = "EngineState", .Unit = "", .Values = one(m.EngineState), .IsInteger = true},
        {.Name = "MapCorrectionActive", .Unit = "", .Values = one(m.MapCorrectionActive), .IsFlag = true},
        {.Name = "LevelSensorVoltage", .Unit = "V", .Values = one(m.LevelSensorVoltage), .Decimals = 2},
        {.Name = "PetrolInjectorActive", .Unit = "", .Values = list(m.PetrolInjectorActive), .IsFlag = true},
        {.Name = "GasInjectorActive", .Unit = "", .Values = list(m.GasInjectorActive), .IsFlag = true},
        {.Name = "SolenoidOpen", .Unit = "", .Values = one(m.SolenoidOpen), .IsFlag = true},
        {.Name = "GasDelay", .Unit = "ms", .Values = one(m.GasDelay), .Decimals = 1},
    };
}

} // namespace ambrel
