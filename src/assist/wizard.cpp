// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard.h"
#include "wizardtexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ambrel::wizard {

namespace {

// To the nearest multiple of `step`; an exact half step goes up.
long RoundToStep(long value, long step) {
    // The remainder is folded into 0..step-1, so negative values round the same way as positive
    // ones: value -7, step 5 gives -7 % 5 = -2, then (-2 + 5) % 5 = 3, and since 6 >= 5 the result
    // is -7 - 3 + 5 = -5. `step` must be above 0.
    const long rest = ((value % step) + step) % step;
    // Value 27, step 5 gives rest 2; 4 < 5, so it goes down to 25. Value 28 gives rest 3; 6 >= 5,
    // so it goes up to 30.
    return 2 * rest >= step ? value - rest + step : value - rest;
}

// The envelope must span at least 60 % of its high value. Low 0.1 and high 0.9 span 0.8 >= 0.54,
// so it swings. Low 0.5 and high 0.9 span 0.4, so it does not.
bool Swings(double low, double high) {
    return high - low >= 0.6 * high;
}

} // namespace

// The three counts are kept apart and only the largest is returned, so channels seen by just one
// test still count. Example: 4 active petrol channels, 0 gas, 3 timed gives 4.
int DetectCylinders(const TDerivedMeasures& m) {
    int petrol = 0, gas = 0, timed = 0;
    // Only eight channels are scanned, so the result lies between 0 and 8.
    for (std::size_t i = 0; i < 8; ++i) {
        petrol += m.PetrolInjectorActive[i] ? 1 : 0;
        gas += m.GasInjectorActive[i] ? 1 : 0;
        // Both bounds are exclusive: a time of exactly 0 or 40 is not counted.
        timed += m.PetrolTime[i] > 0 && m.PetrolTime[i] < 40 ? 1 : 0;
    }
    return std::max({petrol, gas, timed});
}

bool PlausibleIdle(int rpm) {
    // Both bounds are exclusive: 500 and 1000 rpm are rejected.
    return rpm > 500 && rpm < 1000;
}

// The tests run in order and the first match decides. With 4 cylinders the chain is {1,1} → {0,1}
// → {0,2} → {2,4}. Any other reading, including the last one, ends the search.
std::optional<TRpmReading> NextRpmReading(const TRpmReading& tried, int cylinders) {
    if (tried == TRpmReading{1, 1})
        return TRpmReading{0, 1};
    if (tried == TRpmReading{0, 1})
        return TRpmReading{0, cylinders / 2};
    if (tried == TRpmReading{0, cylinders / 2})
        return TRpmReading{2, cylinders};
    return std::nullopt;
}

int FullGroupFilterFor(int injectionStrategy, bool slave, bool flag7) {
    const bool grouped = injectionStrategy == isFullGroup || injectionStrategy == isSemiSequential;
    // 55 only when all three hold: Slave, a full-group or semi-sequential engine, and Flag7 clear.
    // Any other combination gives 5.
    return slave && grouped && !flag7 ? 55 : 5;
}

void TTimingStats::Start(const TDerivedMeasures& m) {
    *this = TTimingStats{};
    // The reset above also restores Floor 2.0, Ceiling 18.0 and Tick -1. Bank 0 is read from
    // petrol channel 0 and bank 1 from channel 4. The minimum is seeded from a live value because
    // a start of 0 would never pass the `times[b] < MinPetrol[b]` test in Update.
    IdlePetrol[0] = MinPetrol[0] = MaxPetrol[0] = m.PetrolTime[0];
    IdlePetrol[1] = MinPetrol[1] = MaxPetrol[1] = m.PetrolTime[4];
    MinMap = MaxMap = m.MAP;
}

void TTimingStats::StartEnvelopes(const TDerivedMeasures& m) {
    // This is the start of the cut-off average that DeriveConfiguration compares with 2.5. The
    // lambda envelopes are seeded here rather than in Start, so they hold no values from before
    // the probes' delay.
    LambdaCutOff = 2.5;
    LambdaLow[0] = LambdaHigh[0] = m.Lambda1;
    LambdaLow[1] = LambdaHigh[1] = m.Lambda2;
}

void TTimingStats::Update(const TDerivedMeasures& m, bool envelopes, int limit) {
    // While Tick is -1 no rev-up is being counted, and the rev-up test below is allowed to fire.
    if (Tick != -1)
        ++Tick;
    // A rev-up: above 2500 rpm after having been below 1500 since the last one.
    if (Tick == -1 && m.RPM > 2500 && LowestRpm < 1500) {
        // Progress is set before the count rises, so the rev-ups start at 0, 33 and 66.
        Progress = RevUps * 100 / 3;
        ++RevUps;
        // A rev-up drops the petrol-axis floor, so PetrolAxis takes half the idle time instead of
        // 2.0 ms.
        Floor = 0;
        Tick = 0;
        // LowestRpm restarts at the rev-up speed, so the engine must fall below 1500 rpm again
        // before another rev-up counts. After Start, LowestRpm is 0, so the first reply above 2500
        // counts at once.
        LowestRpm = m.RPM;
    }
    LowestRpm = std::min(LowestRpm, static_cast<int>(m.RPM));
    const double times[2] = {m.PetrolTime[0], m.PetrolTime[4]};
    // The idle time is taken only when both banks inject and the speed is between 0 and 1500 rpm.
    // It is a moving average that gives each reply a weight of 1/24: idle 3.0 and a reply of 4.2
    // give (4.2 + 69) / 24 = 3.05.
    if (times[0] > 0 && times[1] > 0 && m.RPM > 0 && m.RPM < 1500)
        for (int b = 0; b < 2; ++b)
            IdlePetrol[b] = (times[b] + 23 * IdlePetrol[b]) / 24;
    for (int b = 0; b < 2; ++b) {
        // Each extreme moves only a third of the way toward a new value, which damps single
        // spikes: max 10 and a reply of 16 give 12.
        if (times[b] > 0 && times[b] < MinPetrol[b])
            MinPetrol[b] = (times[b] + 2 * MinPetrol[b]) / 3;
        if (times[b] > MaxPetrol[b])
            MaxPetrol[b] = (times[b] + 2 * MaxPetrol[b]) / 3;
    }
    MinMap = std::min(MinMap, m.MAP);
    MaxMap = std::max(MaxMap, m.MAP);
    // During cut-off (no petrol time, MAP below 500) the value moves a quarter of the way toward
    // probe 1's reading: 2.5 and 0.1 give 1.9.
    if (m.PetrolTime[0] == 0 && m.MAP < 500)
        LambdaCutOff = (3 * LambdaCutOff + m.Lambda1) / 4;
    // This is an incremental mean. The count rises before the division, so the first sample
    // replaces the 0 start. Means 0, then 1.2 (after 1.2), then 1.4 (after 1.6). Replies with MAP
    // between 400 and 600 go into neither mean.
    if (m.MAP < 400)
        ThrottleLow += (m.TPSVoltage - ThrottleLow) / ++ThrottleLowCount;
    if (m.MAP > 600)
        ThrottleHigh += (m.TPSVoltage - ThrottleHigh) / ++ThrottleHighCount;
    // The envelopes are only valid once StartEnvelopes has seeded them.
    if (envelopes) {
        const double lambda[2] = {m.Lambda1, m.Lambda2};
        for (int k = 0; k < 2; ++k) {
            if (lambda[k] < LambdaLow[k])
                LambdaLow[k] = (lambda[k] + 2 * LambdaLow[k]) / 3;
            if (lambda[k] > LambdaHigh[k])
                LambdaHigh[k] = (lambda[k] + 2 * LambdaHigh[k]) / 3;
        }
    }
    if (Tick != -1) {
        // With limit 16 each reply adds 100 / 48 = 2. Tick returns to -1 after 16 replies, the
        // rev-up reply included, so each rev-up adds 32: progress runs 0→32, 33→65 and 66→98.
        Progress = std::min(100, Progress + 100 / (3 * limit));
        if (Tick + 1 == limit)
            Tick = -1;
    }
    // The third rev-up ends the step at 100, whatever the reply count has reached.
    if (RevUps >= 3)
        Progress = 100;
}

std::array<double, 12> PetrolAxis(const TTimingStats& s) {
    // low takes half the smaller idle time, but never less than Floor. high is at least Ceiling.
    // Both are then rounded in tenths of a millisecond: low to 0.5 ms and high to 2 ms. Example:
    // idle 3.3 and 3.1 give 1.55 → 15 tenths → 1.5. A maximum of 19.3 gives 193 tenths; the rest
    // 13 is >= 10, so 200 → 20.0.
    double low = std::max(s.Floor, std::min(s.IdlePetrol[0], s.IdlePetrol[1]) / 2);
    double high = std::max({s.Ceiling, s.MaxPetrol[0], s.MaxPetrol[1]});
    low = static_cast<double>(RoundToStep(static_cast<long>(std::trunc(low * 10)), 5)) / 10;
    high = static_cast<double>(RoundToStep(static_cast<long>(std::trunc(high * 10)), 20)) / 10;
    if (low < 1)
        low = 2.0;
    if (high > 25)
        high = 18.0;
    std::array<double, 12> axis{};
    // Each point is the largest of three rising lines: 0.5 ms steps from low, 1 ms steps from low
    // - 1, and 2 ms steps that end at high at the twelfth point. For low 1.5 and high 20: point 1
    // is max(1.5, 0.5, -2) = 1.5, point 6 is max(4, 5.5, 8) = 8, and point 12 is 20.
    for (int i = 1; i <= 12; ++i)
        axis[static_cast<std::size_t>(i - 1)] = std::max({low + 0.5 * (i - 1), (low - 1) + (i - 1), high - 2.0 * (12 - i)});
    return axis;
}

TDerivation DeriveConfiguration(TConfiguration& c, const TTimingStats& s, int injectionStrategy) {
    TDerivation d;
    const bool slave = c.StrategyFlag == strategySlave;
    // Below three rev-ups the measured branch is skipped and the else branch sets values by
    // cylinder count and strategy.
    if (s.RevUps >= 3) {
        if (slave) {
            c.SetMapDefaults(c.Fuel, c.Supercharged);
            c.TempiBenzina_Slave = PetrolAxis(s);
        }
        // The default is one bank. Two banks need 4, 6 or 8 cylinders and a minimum time on both
        // banks.
        c.Banks = 1;
        const bool cylinders = c.Cylinders == 4 || c.Cylinders == 6 || c.Cylinders == 8;
        if (cylinders && s.MinPetrol[0] > 0 && s.MinPetrol[1] > 0) {
            const bool swings1 = Swings(s.LambdaLow[0], s.LambdaHigh[0]);
            const bool swings2 = Swings(s.LambdaLow[1], s.LambdaHigh[1]);
            // A 4 % gap between the banks counts as a difference, measured against the smaller
            // value (the larger one for maximum times). MinPetrol 2.0 and 2.1 differ by 0.1 >=
            // 0.08, so there are two banks.
            const auto differ = [](double a, double b, double of) { return std::abs(a - b) >= 0.04 * of; };
            // Both probes swinging means two banks. When only probe 1 swings, the bank stays
            // single whatever the times say.
            if (swings1 && swings2)
                c.Banks = 2;
            else if (!(swings1 && !swings2) &&
                     (differ(s.MinPetrol[0], s.MinPetrol[1], std::min(s.MinPetrol[0], s.MinPetrol[1])) ||
                      differ(s.IdlePetrol[0], s.IdlePetrol[1], std::min(s.IdlePetrol[0], s.IdlePetrol[1])) ||
                      differ(s.MaxPetrol[0], s.MaxPetrol[1], std::max(s.MaxPetrol[0], s.MaxPetrol[1]))))
                c.Banks = 2;
        }
        // The probe was read as a 0 - 5 V signal.
        const double low = s.LambdaLow[0], high = s.LambdaHigh[0];
        // Only probe 1's envelope is used. Example: low 0.1 and high 0.9 give type 1. Low 0.2 and
        // high 4.8 fail both the 1.4 and the 0.7-2.0 tests; they give 3 if the cut-off average
        // rose above 2.5, otherwise 2.
        if (!Swings(low, high))
            c.LambdaType = 0;
        else if (high <= 1.4)
            c.LambdaType = 1;
        else if (low >= 0.7 && high <= 2.0)
            c.LambdaType = 4;
        else if (low >= 0 && high <= 5)
            c.LambdaType = s.LambdaCutOff > 2.5 ? 3 : 2;
        else
            c.LambdaType = 2;
        const double swing = high - low;
        if (c.LambdaType == 0) {
            c.LambdaEmulation = c.FuelTrim = c.AdaptiveGas = false;
        } else {
            // For types 3 and 5 the emulation bounds are swapped and the lean threshold sits near
            // the high end. Low 0.2 and high 4.8 give a swing of 4.6, so lean is 3.88 and rich is
            // 1.12.
            if (c.LambdaType == 3 || c.LambdaType == 5) {
                c.EmulationLow = high;
                c.EmulationHigh = low;
                c.AdaptLeanThreshold = high - 0.2 * swing;
                c.AdaptRichThreshold = low + 0.2 * swing;
            } else {
                c.EmulationLow = low;
                c.EmulationHigh = high;
                c.AdaptLeanThreshold = low + 0.2 * swing;
                c.AdaptRichThreshold = high - 0.2 * swing;
            }
            // Every entry of the reference gets 45 % up the swing: 0.2 + 2.07 = 2.27 in the
            // example above.
            c.RiferimentoSondaLambda.fill(low + 0.45 * swing);
        }
        // This applies to sequential engines only: 1.2 × the smallest minimum petrol time of the
        // banks in use. A minimum of 2.5 ms gives 3.0 ms.
        if (injectionStrategy == isSequential)
            c.ExtraInjection = 1.2 * (c.Banks == 1 ? s.MinPetrol[0] : std::min(s.MinPetrol[0], s.MinPetrol[1]));
        else
            c.ExtraInjection = 0;
        if (!slave && c.LambdaType == 0)
            d.Warnings << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "No lambda probe found !"));
        // MAP must span at least 500 over the step. Otherwise the sensor is switched off and a
        // warning is added.
        if (c.MAPSensor == 1 && s.MaxMap - s.MinMap < 500) {
            c.MAPSensor = 0;
            d.Warnings << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "MAP sensor doesn't seem to work properly.\nPlease check."));
        }
        // The throttle is taken as present only if the high-load mean is at least 1 V above the
        // low-load mean. A low-load mean of 2 V or more picks type 2 with a 4.0 threshold.
        // Example: 0.6 and 4.2 give type 1 with 1.0.
        if (s.ThrottleHigh - s.ThrottleLow >= 1) {
            if (s.ThrottleLow >= 2) {
                c.TPSType = 2;
                c.TPSThreshold = 4.0;
            } else {
                c.TPSType = 1;
                c.TPSThreshold = 1.0;
            }
            c.TPSCutOff = !slave;
        } else {
            c.TPSType = 0;
            c.TPSCutOff = false;
        }
    } else {
        // The step was skipped: what is known of engines of this size.
        if (c.Cylinders >= 3 && c.Cylinders <= 5)
            c.Banks = 1;
        else if (c.Cylinders == 6 || c.Cylinders == 8)
            c.Banks = 2;
        // Other cylinder counts keep their bank setting. In Slave, lambda and throttle functions
        // are switched off; otherwise a type-1 probe and a type-1 throttle are assumed.
        c.ExtraInjection = 0;
        if (slave) {
            c.LambdaType = 0;
            c.LambdaEmulation = c.FuelTrim = c.AdaptiveGas = false;
            c.TPSType = 0;
            c.TPSCutOff = false;
        } else {
            c.LambdaType = 1;
            c.LambdaEmulation = c.FuelTrim = c.AdaptiveGas = true;
            c.TPSType = 1;
            c.TPSThreshold = 1.0;
            c.TPSCutOff = true;
        }
    }
    // This runs in both branches. Report then takes the first zero entry, so the nominal pressure
    // becomes PressioneGas[0].
    c.CorrPressioneGas.fill(0);
    return d;
}

int NozzleCheck(TConfiguration& c) {
    // Both delays start from the extra-injection filter plus 0.05, and the idle delay is rounded
    // to a whole number: 3.0 gives 3.05 and 3.
    c.SlaveDelay6000 = c.ExtraInjection + 0.05;
    c.SlaveDelayIdle = static_cast<int>(std::nearbyint(c.ExtraInjection + 0.05));
    const bool two = c.Banks > 1;
    const auto gas = [&c](const TMap12x9& map, std::size_t r, std::size_t k) {
        // The gas time for a cell is the ratio times that row's petrol time, plus the offset.
        return map[r][k] * c.TempiBenzina_Slave[r] + c.Offset;
    };
    std::array<double, 9> reach{};
    for (std::size_t k = 0; k < 9; ++k)
        for (std::size_t r = 0; r < 12; ++r) {
            // For each rpm column, reach is the largest amount by which petrol time exceeds gas
            // time over the 12 rows (and over bank 2 when there are two banks). It never falls
            // below 0.
            reach[k] = std::max(reach[k], c.TempiBenzina_Slave[r] - gas(c.Rapporti_Slave_banco1, r, k));
            if (two)
                reach[k] = std::max(reach[k], c.TempiBenzina_Slave[r] - gas(c.Rapporti_Slave_banco2, r, k));
        }
    // The last column sets the 6000 rpm delay.
    if (reach[8] > c.SlaveDelay6000)
        c.SlaveDelay6000 = reach[8];
    // This is a straight line from SlaveDelayIdle at 0 rpm to SlaveDelay6000 at 6000 rpm. It
    // captures c by reference, so it follows the changes made in the loop below.
    const auto line = [&c](double n) { return c.SlaveDelayIdle - (c.SlaveDelayIdle - c.SlaveDelay6000) * n / 6000; };
    for (std::size_t k = 0; k < 9; ++k) {
        const double n = c.Giri_Slave[k];
        // At 6000 rpm and above the line is SlaveDelay6000 itself, set above.
        if (reach[k] > line(n) && n < 6000)
            c.SlaveDelayIdle = static_cast<int>(std::nearbyint((reach[k] * 6000 - c.SlaveDelay6000 * n) / (6000 - n)));
    }
    // over is the largest amount by which gas time plus delay exceeds 120000 / n ms, the length of
    // two revolutions at n rpm (20 ms at 6000). Columns with n <= 0 are skipped, which avoids
    // dividing by zero.
    double over = 0;
    for (std::size_t k = 0; k < 9; ++k) {
        const double n = c.Giri_Slave[k];
        if (n <= 0)
            continue;
        for (std::size_t r = 0; r < 12; ++r) {
            over = std::max(over, gas(c.Rapporti_Slave_banco1, r, k) + line(n) - 120000 / n);
            if (two)
                over = std::max(over, gas(c.Rapporti_Slave_banco2, r, k) + line(n) - 120000 / n);
        }
    }
    // A 6000 rpm delay above 5.1 wins over the overrun test.
    if (c.SlaveDelay6000 > 5.1)
        return 0;
    return over > 1 ? 2 : 1;
}

QStringList Report(const TConfiguration& c, const QStringList& rpmSources, const QStringList& lambdaTypes,
                   int nozzles) {
    const auto item = [](const QStringList& list, int index) {
        // An index outside the list is shown as its number.
        return index >= 0 && index < list.size() ? list[index] : QString::number(index);
    };
    double nominal = c.PressioneGas[0];
    // The nominal pressure is the first of the 15 entries with no correction, or entry 0 if none
    // has one.
    for (std::size_t i = 0; i < 15; ++i)
        if (c.CorrPressioneGas[i] == 0) {
            nominal = c.PressioneGas[i];
            break;
        }
    QStringList lines;
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Report:"));
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Cylinders .....................................")) + QLatin1Char(' ') + QString::number(c.Cylinders);
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Number of banks ......................")) + QLatin1Char(' ') + QString::number(c.Banks);
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Source of RPM signal ..........................")) + QLatin1Char(' ') + item(rpmSources, c.RPMSource);
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Pulses per rev ...........................")) + QLatin1Char(' ') + QString::number(c.PulsesPerRev);
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Lambda probe ..........................")) + QLatin1Char(' ') + item(lambdaTypes, c.LambdaType);
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Nominal gas pressure ..........................")) + QLatin1Char(' ') +
                 QString::asprintf("%4.0f", nominal) + QStringLiteral(" mbar");
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Extra-injection filter ....................")) + QLatin1Char(' ') +
                 QString::asprintf("%1.1f", c.ExtraInjection) + QStringLiteral(" ms");
    lines << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Full-group filter .........................")) + QLatin1Char(' ') + QString::number(c.FullGroupFilter) +
                 QLatin1Char('%');
    // The nozzle line appears only in Slave. Any value other than 1 or 2 reads as too big.
    if (c.StrategyFlag == strategySlave) {
        lines << QString();
        lines << (nozzles == 1   ? TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Nozzles ok"))
                  : nozzles == 2 ? TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "NOZZLES TOO SMALL !"))
                                 : TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "NOZZLES TOO BIG !")));
    }
    return lines;
}

} // namespace ambrel::wizard
