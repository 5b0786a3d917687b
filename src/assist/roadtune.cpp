// SPDX-License-Identifier: GPL-3.0-or-later
#include "roadtune.h"

#include "config/jsonstyle.h"
#include "config/axisposition.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace ambrel {

namespace {

// Looks the text up in the "TRoadTune" translation context, the same context the QT_TRANSLATE_NOOP
// markers in this file use, so marked strings and lookups match.
QString TrRoadTune(const char* text) {
    return QCoreApplication::translate("TRoadTune", text);
}

// The trace columns the analysis reads (their places in the trace table).
enum : int {
    // Gas 1..8 are read as the contiguous run kGas1..kGas8 (3..10), and the two banks' petrol
    // times are columns kPetrol1 and kPetrol5.
    kRevs = 0,
    kMap = 1,
    kGas1 = 3,
    kGas8 = 10,
    kPetrol1 = 11,
    kPetrol5 = 15,
    kTrim1 = 22,
    kTrim2 = 23,
    kWater = 28,
    kPressure = 29,
};

// A missing column (empty vector), an index past its end and a NaN entry all read as 0, so
// optional columns such as petrol 5, the gas times and the trims need no check of their own here.
double Value(const std::vector<float>& column, std::size_t i) {
    if (i >= column.size())
        return 0;
    const double v = column[i];
    return std::isnan(v) ? 0.0 : v;
}

// True only when x lies between the axis's first and last breakpoints, both ends included; a line
// outside this span is counted under OutsideAxes instead of being placed.
template <typename TAxis>
bool Inside(const TAxis& axis, double x) {
    return x >= static_cast<double>(axis.front()) && x <= static_cast<double>(axis.back());
}

// Row and Col are the lower corner of the span holding the point; the fractions say how far the
// point sits towards Row + 1 and Col + 1.
struct TPlace {
    std::size_t Row = 0, Col = 0;
    double RowFraction = 0, ColFraction = 0;
    // The four cells and their bilinear weights.
    std::array<std::pair<std::size_t, std::size_t>, 4> Cells{};
    std::array<double, 4> Weights{};
    std::pair<std::size_t, std::size_t> Nearest;
};

// The four weights always sum to 1. With RowFraction 0.25 and ColFraction 0.5 they are 0.375,
// 0.375, 0.125 and 0.125, and Nearest is (Row, Col + 1), since a fraction of exactly 0.5 rounds
// up.
template <typename TRows, typename TCols>
TPlace Place(const TRows& rows, const TCols& cols, double load, double rpm) {
    TPlace p;
    std::tie(p.Row, p.RowFraction) = AxisPosition(rows, load);
    std::tie(p.Col, p.ColFraction) = AxisPosition(cols, rpm);
    const double fr = p.RowFraction, fc = p.ColFraction;
    p.Cells = {{{p.Row, p.Col}, {p.Row, p.Col + 1}, {p.Row + 1, p.Col}, {p.Row + 1, p.Col + 1}}};
    p.Weights = {(1 - fr) * (1 - fc), (1 - fr) * fc, fr * (1 - fc), fr * fc};
    p.Nearest = {fr < 0.5 ? p.Row : p.Row + 1, fc < 0.5 ? p.Col : p.Col + 1};
    return p;
}

// Bilinear interpolation: the map value at the operating point is the weighted sum of the four
// surrounding cells.
double Blend(const TMap12x9& map, const TPlace& p) {
    double v = 0;
    for (std::size_t k = 0; k < 4; ++k)
        v += p.Weights[k] * map[p.Cells[k].first][p.Cells[k].second];
    return v;
}

// The largest value a cell of the strategy's gas map holds in the ECU.
double CellLimit(int strategyFlag) {
    // Used as the upper clamp of a corrected cell's New value, so a proposal never exceeds what
    // the map can hold.
    return strategyFlag == strategyCompensated ? 25.5 : 1.99;
}

// A gas line kept by the filters, with its factor per bank.
struct TGasPoint {
    // Under Compensated both banks share one Place and Reference stays 0; under Slave each bank is
    // placed at its own reference petrol time.
    std::array<TPlace, 2> Place;
    std::array<double, 2> Factor{};
    std::array<double, 2> Reference{};
    // Slave: the petrol time on gas (ms); Compensated: the trim (%). The cells average it into
    // MeanOnGas.
    std::array<double, 2> OnGas{};
};

} // namespace

// Bank 2 selects the banco2 map; any other value, 1 included, selects banco1.
TMap12x9& RoadTuneMap(TConfiguration& c, int bank) {
    if (c.StrategyFlag == strategyCompensated)
        return bank == 2 ? c.TempiGas_Comp_banco2 : c.TempiGas_Comp_banco1;
    return bank == 2 ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1;
}

const TMap12x9& RoadTuneMap(const TConfiguration& c, int bank) {
    // Shares the lookup of the non-const overload; the reference it returns is const, so callers
    // cannot write through it.
    return RoadTuneMap(const_cast<TConfiguration&>(c), bank);
}

// ---------------------------------------------------------------- reading

TTraceError TRoadTune::AddTrace(const QString& name, QByteArrayView content) {
    TTraceReport report;
    TTraceData data;
    // ScanTrace fills the column data; a failure is returned with the file name in front, and no
    // drive is added.
    if (const TTraceError error = ScanTrace(content, report, &data); error.Failed())
        return {QStringLiteral("%1: %2").arg(name, error.What)};
    // Only these five columns are required. The gas times, petrol 5 and the trims may be absent
    // and then read as 0 through Value.
    for (const int needed : {kRevs, kMap, kPetrol1, kWater, kPressure})
        if (data.Values[static_cast<std::size_t>(needed)].empty())
            return {QStringLiteral("%1: %2").arg(
                name, TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "it has no column \"%1\"")).arg(TraceTitle(needed)))};
    // Short accessor so each column is addressed by its trace index.
    const auto column = [&](int trace) -> const std::vector<float>& {
        return data.Values[static_cast<std::size_t>(trace)];
    };
    std::vector<TRoadSample> samples;
    samples.reserve(data.Time.size());
    for (std::size_t i = 0; i < data.Time.size(); ++i) {
        TRoadSample s;
        s.Time = data.Time[i];
        s.Rpm = Value(column(kRevs), i);
        s.Map = Value(column(kMap), i);
        s.WaterC = Value(column(kWater), i);
        s.Petrol = {Value(column(kPetrol1), i), Value(column(kPetrol5), i)};
        // The file holds the trims as (trim + 100) / 2, so that they fit a 0..100 chart.
        s.Trim = {column(kTrim1).empty() ? 0.0 : 2 * Value(column(kTrim1), i) - 100,
                  column(kTrim2).empty() ? 0.0 : 2 * Value(column(kTrim2), i) - 100};
        // On petrol the recorder writes the gas times and the gas pressure as 0.
        s.OnGas = Value(column(kPressure), i) > 0;
        // The scan stops at the first positive gas time; a positive gas pressure alone already
        // marks the line as on gas.
        for (int g = kGas1; g <= kGas8 && !s.OnGas; ++g)
            s.OnGas = Value(column(g), i) > 0;
        samples.push_back(s);
    }
    AddDrive(std::move(samples));
    return {};
}

TTraceError TRoadTune::AddTraceFile(const QString& path) {
    QByteArray content;
    // The error is prefixed with the path here; AddTrace then names the same path in its own
    // messages.
    if (const TTraceError error = ReadTraceFileBytes(path, content); error.Failed())
        return {QStringLiteral("%1: %2").arg(path, error.What)};
    return AddTrace(path, content);
}

void TRoadTune::AddDrive(std::vector<TRoadSample> samples) {
    // An empty sample list adds no drive, so Drives() counts only drives that have lines.
    if (!samples.empty())
        m_drives.push_back(std::move(samples));
}

qsizetype TRoadTune::Lines() const {
    qsizetype n = 0;
    for (const auto& d : m_drives)
        n += static_cast<qsizetype>(d.size());
    return n;
}

// ---------------------------------------------------------------- analysis

TRoadTuneResult TRoadTune::Analyse(const TConfiguration& c) const {
    TRoadTuneResult r;
    r.StrategyFlag = c.StrategyFlag;
    r.Banks = c.Banks > 1 ? 2 : 1;
    // At least 1, so a cell always needs a hit of its own to pass, and the confidence denominator
    // hits + MinHits stays positive.
    r.MinHits = std::max(m_settings.MinHits, 1);
    const bool compensated = c.StrategyFlag == strategyCompensated;
    r.LoadAxis = compensated ? c.MAP_Comp : c.TempiBenzina_Slave;
    r.RpmAxis = compensated ? c.Giri_Comp : c.Giri_Slave;
    // Under Compensated with FuelTrim off, the trims carry no information; every cell then keeps
    // Passed false and smoothing is skipped.
    r.TrimOff = compensated && !c.FuelTrim;
    TRoadCounts& n = r.Counts;
    const std::size_t banks = static_cast<std::size_t>(r.Banks);

    // 1. The filters: what is left of each drive, petrol and gas apart.
    std::vector<const TRoadSample*> petrol, gas;
    for (const auto& drive : m_drives) {
        // No change-over is assumed before the first line, so the change-over hold applies only
        // after a fuel change seen inside this drive.
        constexpr double kNever = -std::numeric_limits<double>::infinity();
        double lastChange = kNever, lastTransient = kNever;
        const TRoadSample* previous = nullptr;
        for (const TRoadSample& s : drive) {
            (s.OnGas ? n.GasLines : n.PetrolLines)++;
            if (!previous) {
                // The drive's first line sets lastTransient, so the first SettleS seconds of every
                // drive fall under Transient.
                lastTransient = s.Time; // what went before the recording is not known
            } else {
                // lastChange is the time of the first line on the new fuel; lines within
                // HoldAfterChangeoverS of it are then held back.
                if (previous->OnGas != s.OnGas)
                    lastChange = s.Time;
                const double dt = s.Time - previous->Time;
                // dt > 0 skips repeated or backward timestamps instead of dividing by zero. For
                // example, 100 rpm in 0.1 s is 1000 rpm/s, above the default 600, which starts a
                // new settling period.
                if (dt > 0 && (std::abs(s.Rpm - previous->Rpm) / dt > m_settings.MaxRpmRate ||
                               std::abs(s.Map - previous->Map) / dt > m_settings.MaxMapRate))
                    lastTransient = s.Time;
            }
            // The pointers refer to samples inside m_drives, which Analyse, a const method, leaves
            // unchanged while they are in use.
            previous = &s;
            // The cut-off test reads the petrol time of each used bank only, so bank 2 is ignored
            // on a one-bank configuration.
            bool cut = s.Rpm <= 0 || s.Map <= 0;
            for (std::size_t b = 0; b < banks; ++b)
                cut = cut || s.Petrol[b] <= 0;
            // The first matching reason wins, so each excluded line is counted under exactly one
            // reason.
            if (cut)
                ++n.CutOff;
            else if (s.WaterC < m_settings.MinWaterC)
                ++n.Cold;
            else if (s.Time - lastChange < m_settings.HoldAfterChangeoverS)
                ++n.Changeover;
            else if (s.Time - lastTransient < m_settings.SettleS)
                ++n.Transient;
            else
                (s.OnGas ? gas : petrol).push_back(&s);
        }
    }

    // 2. The reference: petrol time per mbar in bins of speed and pressure.
    struct TRef {
        std::array<double, 2> Sum{};
        int Lines = 0;
    };
    std::map<std::pair<int, int>, TRef> refs;
    // The bins are floor(rpm / 250) and floor(map / 50); for example, 2130 rpm at 740 mbar falls
    // in bin (8, 14).
    const auto key = [](double rpm, double map) {
        return std::pair<int, int>{static_cast<int>(std::floor(rpm / kRefRpmBin)),
                                   static_cast<int>(std::floor(map / kRefMapBin))};
    };
    // The reference exists only for Slave. Compensated takes its factor from the trim, so its
    // petrol lines are counted but never binned.
    if (!compensated) {
        for (const TRoadSample* s : petrol) {
            TRef& ref = refs[key(s->Rpm, s->Map)];
            for (std::size_t b = 0; b < banks; ++b)
                ref.Sum[b] += s->Petrol[b] / s->Map;
            ++ref.Lines;
        }
    }
    // The search stays in the line's own speed bin and tries pressure offsets 0, -1, +1, -2, +2 in
    // that order. At equal distance the lower pressure bin wins, and a bin is accepted only with
    // at least kRefMinLines lines.
    const auto findRef = [&](const TRoadSample& s) -> const TRef* {
        const auto [rk, mk] = key(s.Rpm, s.Map);
        for (const int d : {0, -1, 1, -2, 2}) {
            const auto it = refs.find({rk, mk + d});
            if (it != refs.end() && it->second.Lines >= kRefMinLines)
                return &it->second;
        }
        return nullptr;
    };

    // 3. Each gas line's factor per bank at its operating point.
    std::vector<TGasPoint> points;
    points.reserve(gas.size());
    for (const TRoadSample* s : gas) {
        TGasPoint p;
        if (compensated) {
            // Compensated places the line at its manifold pressure and speed directly on the
            // Compensated axes.
            if (!Inside(c.MAP_Comp, s->Map) || !Inside(c.Giri_Comp, s->Rpm)) {
                ++n.OutsideAxes;
                continue;
            }
            for (std::size_t b = 0; b < banks; ++b) {
                p.Place[b] = Place(c.MAP_Comp, c.Giri_Comp, s->Map, s->Rpm);
                // A trim of +8 % gives a factor of 1.08.
                p.Factor[b] = (100 + s->Trim[b]) / 100;
                p.OnGas[b] = s->Trim[b];
            }
        } else {
            const TRef* ref = findRef(*s);
            if (!ref) {
                ++n.NoReference;
                continue;
            }
            bool inside = Inside(c.Giri_Slave, s->Rpm);
            for (std::size_t b = 0; b < banks; ++b) {
                // The bin's mean quotient times the line's own pressure; for example, 0.004
                // ms/mbar at 750 mbar gives a reference of 3.0 ms.
                p.Reference[b] = ref->Sum[b] / ref->Lines * s->Map;
                // The line is kept only if every used bank's reference lies on the load axis and
                // the speed lies on the speed axis.
                inside = inside && Inside(c.TempiBenzina_Slave, p.Reference[b]);
            }
            if (!inside) {
                ++n.OutsideAxes;
                continue;
            }
            for (std::size_t b = 0; b < banks; ++b) {
                const TMap12x9& map = RoadTuneMap(c, static_cast<int>(b) + 1);
                const double tGas = s->Petrol[b];
                const double tRef = p.Reference[b];
                p.Place[b] = Place(c.TempiBenzina_Slave, c.Giri_Slave, tRef, s->Rpm);
                // Only the reference time is checked against the axes; the map is also blended at
                // the petrol time on gas, which is what the kit reads on gas.
                const double atGas = Blend(map, Place(c.TempiBenzina_Slave, c.Giri_Slave, tGas, s->Rpm));
                const double atRef = Blend(map, p.Place[b]);
                // For example, a ratio of 1.20 at t_gas 3.3 and 1.25 at t_ref 3.0 gives 1.20 * 3.3
                // / 3.0 / 1.25 = 1.056. A non-positive ratio at t_ref yields 0, which the check
                // below rejects as implausible.
                p.Factor[b] = atRef > 0 ? atGas * tGas / tRef / atRef : 0;
                p.OnGas[b] = tGas;
            }
        }
        bool sane = true;
        for (std::size_t b = 0; b < banks; ++b)
            sane = sane && p.Factor[b] >= 0.5 && p.Factor[b] <= 2;
        if (!sane) {
            ++n.Outlier;
            continue;
        }
        ++n.Used;
        points.push_back(p);
    }

    // 4. The cells: weighted means, hits, the minimum, the limit of a change.
    const double limit = CellLimit(c.StrategyFlag);
    for (std::size_t b = 0; b < banks; ++b) {
        TRoadGrid& grid = r.Grids[b];
        std::array<std::array<double, 9>, 12> wf{}, wref{}, wgas{};
        for (const TGasPoint& p : points) {
            const TPlace& place = p.Place[b];
            for (std::size_t k = 0; k < 4; ++k) {
                const auto [row, col] = place.Cells[k];
                const double w = place.Weights[k];
                // Weight, factor, reference and on-gas value are spread over all four cells, but
                // the hit goes only to the nearest cell. A cell can therefore carry weight with
                // zero hits.
                grid[row][col].Weight += w;
                wf[row][col] += w * p.Factor[b];
                wref[row][col] += w * p.Reference[b];
                wgas[row][col] += w * p.OnGas[b];
            }
            grid[place.Nearest.first][place.Nearest.second].Hits++;
        }
        const TMap12x9& map = RoadTuneMap(c, static_cast<int>(b) + 1);
        for (std::size_t row = 0; row < 12; ++row)
            for (std::size_t col = 0; col < 9; ++col) {
                TRoadCell& cell = grid[row][col];
                // Every cell starts out unchanged; a cell with no weight keeps Factor 1 and Passed
                // false.
                cell.Old = cell.New = map[row][col];
                if (cell.Weight <= 0)
                    continue;
                // The weighted mean is held within 1 ± MaxChange; with 0.3, a mean of 1.42 becomes
                // 1.30.
                cell.Factor = std::clamp(wf[row][col] / cell.Weight, 1 - m_settings.MaxChange, 1 + m_settings.MaxChange);
                cell.MeanReference = wref[row][col] / cell.Weight;
                cell.MeanOnGas = wgas[row][col] / cell.Weight;
                cell.Passed = cell.Hits >= r.MinHits && !r.TrimOff;
            }
        // The confidence: how many hits, and how well their factors agree.
        std::array<std::array<int, 9>, 12> agree{};
        for (const TGasPoint& p : points) {
            const auto [row, col] = p.Place[b].Nearest;
            // Compared with the clamped factor of the point's nearest cell. The nearest corner's
            // weight is at least 0.25, so that cell has received a factor.
            if (std::abs(p.Factor[b] / grid[row][col].Factor - 1) <= 0.05)
                ++agree[row][col];
        }
        for (std::size_t row = 0; row < 12; ++row)
            for (std::size_t col = 0; col < 9; ++col) {
                TRoadCell& cell = grid[row][col];
                if (cell.Hits > 0)
                    cell.Confidence = double(cell.Hits) / (cell.Hits + r.MinHits) * agree[row][col] / cell.Hits;
            }
        // 5. Smoothing into the unvisited neighbours of corrected cells.
        if (m_settings.Smooth && !r.TrimOff) {
            std::array<std::array<double, 9>, 12> smoothed{};
            std::array<std::array<bool, 9>, 12> touched{};
            for (std::size_t row = 0; row < 12; ++row)
                for (std::size_t col = 0; col < 9; ++col) {
                    // Only cells that did not pass are smoothed. Since only passed neighbours feed
                    // the mean, smoothing reaches one cell out and never chains.
                    if (grid[row][col].Passed)
                        continue;
                    double sum = 0;
                    int count = 0;
                    const auto add = [&](std::size_t rr, std::size_t cc) {
                        if (grid[rr][cc].Passed) {
                            sum += grid[rr][cc].Factor - 1;
                            ++count;
                        }
                    };
                    if (row > 0)
                        add(row - 1, col);
                    if (row + 1 < 12)
                        add(row + 1, col);
                    if (col > 0)
                        add(row, col - 1);
                    if (col + 1 < 9)
                        add(row, col + 1);
                    if (count > 0) {
                        // Half the mean change of the passed neighbours; neighbours at 1.2 and 1.1
                        // give 1 + 0.5 * 0.15 = 1.075. A cell's own factor below the minimum is
                        // replaced.
                        smoothed[row][col] = 1 + 0.5 * sum / count;
                        touched[row][col] = true;
                    }
                }
            // Writing in a second pass keeps each computation based on the factors of this pass
            // alone.
            for (std::size_t row = 0; row < 12; ++row)
                for (std::size_t col = 0; col < 9; ++col)
                    if (touched[row][col]) {
                        grid[row][col].Factor = smoothed[row][col];
                        grid[row][col].Smoothed = true;
                    }
        }
        // New = Old * Factor clamped to 0..limit; under Slave, 1.70 * 1.3 = 2.21 is held at 1.99.
        for (auto& line : grid)
            for (TRoadCell& cell : line)
                if (cell.Changed())
                    cell.New = std::clamp(cell.Old * cell.Factor, 0.0, limit);
    }
    return r;
}

// ---------------------------------------------------------------- the result

int TRoadTuneResult::ChangedCells() const {
    int changed = 0;
    // Only the banks in use are counted; bank 2's grid is ignored with one bank.
    for (int b = 0; b < Banks; ++b)
        for (const auto& line : Grids[static_cast<std::size_t>(b)])
            for (const TRoadCell& cell : line)
                changed += cell.Changed() ? 1 : 0;
    return changed;
}

QString TRoadTuneResult::NothingToCorrect() const {
    // The reasons are checked in a fixed order, and the first that applies is returned.
    if (ChangedCells() > 0)
        return {};
    const TRoadCounts& n = Counts;
    if (TrimOff)
        return TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "the gas ECU's fuel trim is off in this configuration, so its trims "
                                                 "tell nothing: turn it on and drive on gas again"));
    if (n.GasLines == 0)
        return TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "the traces have no line on gas"));
    if (StrategyFlag != strategyCompensated && n.PetrolLines == 0)
        return TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "the traces have no line on petrol to compare with"));
    if (n.Used == 0)
        return TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "no line on gas passed the filters"));
    // Reached when lines were used but no cell met MinHits, for example "no cell has 10 hits (the
    // most: 6)".
    int most = 0;
    for (int b = 0; b < Banks; ++b)
        for (const auto& line : Grids[static_cast<std::size_t>(b)])
            for (const TRoadCell& cell : line)
                most = std::max(most, cell.Hits);
    return TrRoadTune(QT_TRANSLATE_NOOP("TRoadTune", "no cell has %1 hits (the most: %2)")).arg(MinHits).arg(most);
}

TConfiguration TRoadTuneResult::Apply(const TConfiguration& c) const {
    // Works on a copy: only changed cells of the used banks are written, and every other cell of
    // the maps stays as it was.
    TConfiguration out = c;
    for (int b = 0; b < Banks; ++b) {
        TMap12x9& map = RoadTuneMap(out, b + 1);
        const TRoadGrid& grid = Grids[static_cast<std::size_t>(b)];
        for (std::size_t row = 0; row < 12; ++row)
            for (std::size_t col = 0; col < 9; ++col)
                if (grid[row][col].Changed())
                    map[row][col] = grid[row][col].New;
    }
    return out;
}

namespace {
QByteArray Fixed(double v, int decimals) {
    return FormatFixed(v, 1, decimals);
}
} // namespace

QByteArray TRoadTuneResult::Csv() const {
    // Compensated writes one mean column (the trim); Slave writes two (the reference and the
    // petrol time on gas). Lines end in CRLF.
    QByteArray out = StrategyFlag == strategyCompensated
                         ? "bank,row,column,map_mbar,rpm,hits,trim_pct,factor,old,new,confidence,changed\r\n"
                         : "bank,row,column,petrol_ms,rpm,hits,petrol_on_petrol_ms,petrol_on_gas_ms,factor,old,new,"
                           "confidence,changed\r\n";
    // Every cell of every used bank is written, 108 rows per bank, whether visited or not; rows
    // and columns are numbered from 1.
    for (int b = 0; b < Banks; ++b)
        for (std::size_t row = 0; row < 12; ++row)
            for (std::size_t col = 0; col < 9; ++col) {
                const TRoadCell& cell = Grids[static_cast<std::size_t>(b)][row][col];
                QByteArrayList f{QByteArray::number(b + 1), QByteArray::number(row + 1), QByteArray::number(col + 1),
                                 Fixed(LoadAxis[row], 2), QByteArray::number(RpmAxis[col]),
                                 QByteArray::number(cell.Hits)};
                if (StrategyFlag == strategyCompensated)
                    f << Fixed(cell.MeanOnGas, 2);
                else
                    f << Fixed(cell.MeanReference, 3) << Fixed(cell.MeanOnGas, 3);
                f << Fixed(cell.Factor, 4) << Fixed(cell.Old, 4) << Fixed(cell.New, 4) << Fixed(cell.Confidence, 2)
                  << (cell.Changed() ? "1" : "0");
                out += f.join(',') + "\r\n";
            }
    return out;
}

QString TRoadTuneResult::Text() const {
    const TRoadCounts& n = Counts;
    QString t;
    t += QStringLiteral("lines: %1 on petrol, %2 on gas; used %3\n").arg(n.PetrolLines).arg(n.GasLines).arg(n.Used);
    t += QStringLiteral("left out: %1 cold, %2 change-over, %3 transient, %4 cut-off, %5 outside the axes, "
                        "%6 without reference, %7 implausible\n")
             .arg(n.Cold)
             .arg(n.Changeover)
             .arg(n.Transient)
             .arg(n.CutOff)
             .arg(n.OutsideAxes)
             .arg(n.NoReference)
             .arg(n.Outlier);
    t += QStringLiteral("cells corrected: %1 (minimum %2 hits)\n").arg(ChangedCells()).arg(MinHits);
    const bool compensated = StrategyFlag == strategyCompensated;
    for (int b = 0; b < Banks; ++b) {
        t += QStringLiteral("\nbank %1: hits and change in %, rows %2, columns rpm\n")
                 .arg(b + 1)
                 .arg(compensated ? QStringLiteral("MAP (mbar)") : QStringLiteral("petrol time (ms)"));
        // An empty 8-wide corner; each cell below is right-aligned in 12 characters.
        t += QStringLiteral("%1").arg(QString(), 8);
        for (const int rpm : RpmAxis)
            t += QStringLiteral("%1").arg(rpm, 12);
        t += QLatin1Char('\n');
        for (std::size_t row = 0; row < 12; ++row) {
            t += QStringLiteral("%1").arg(QString::fromLatin1(Fixed(LoadAxis[row], compensated ? 0 : 1)), 8);
            for (std::size_t col = 0; col < 9; ++col) {
                const TRoadCell& cell = Grids[static_cast<std::size_t>(b)][row][col];
                // "." marks a cell without hits; a changed cell adds its percentage change and,
                // when smoothed, a trailing "~".
                QString text = cell.Hits > 0 ? QString::number(cell.Hits) : QStringLiteral(".");
                if (cell.Changed()) {
                    // The change is taken from New and Old, so the upper clamp is included: Old
                    // 1.50 and New 1.62 show +8.0. An Old of 0 shows 0.
                    const double pct = (cell.Old > 0 ? cell.New / cell.Old - 1 : 0) * 100;
                    // Only "+" is added, since a negative number already carries its minus sign.
                    text += QStringLiteral(" %1%2").arg(pct >= 0 ? QStringLiteral("+") : QString(),
                                                       QString::fromLatin1(Fixed(pct, 1)));
                    if (cell.Smoothed)
                        text += QLatin1Char('~');
                }
                t += QStringLiteral("%1").arg(text, 12);
            }
            t += QLatin1Char('\n');
        }
    }
    return t;
}

// Written as every --json output is (see config/jsonstyle.h): camelCase keys, the map's
// values with its unit (none for a Slave ratio) and to the decimals the map shows.
QJsonObject TRoadTuneResult::Json() const {
    const TRoadCounts& n = Counts;
    QJsonObject counts{{"petrolLines", n.PetrolLines}, {"gasLines", n.GasLines},   {"used", n.Used},
                       {"cold", n.Cold},               {"changeover", n.Changeover}, {"transient", n.Transient},
                       {"cutOff", n.CutOff},           {"outsideAxes", n.OutsideAxes},
                       {"noReference", n.NoReference}, {"implausible", n.Outlier}};
    // The bank-1 map shape supplies the unit and decimals for both banks.
    const TMapShape* shape = MapShape(StrategyFlag == strategyCompensated ? TMapTypeOfData::TempiGas_Comp_banco1
                                                                          : TMapTypeOfData::Rapporti_Slave_banco1);
    const QString unit = QLatin1String(shape->Unit);
    QJsonArray cells;
    for (int b = 0; b < Banks; ++b)
        for (std::size_t row = 0; row < 12; ++row)
            for (std::size_t col = 0; col < 9; ++col) {
                const TRoadCell& cell = Grids[static_cast<std::size_t>(b)][row][col];
                // Cells with neither hits nor a change are left out, so smoothed cells without
                // hits of their own still appear.
                if (cell.Hits == 0 && !cell.Changed())
                    continue;
                cells.append(QJsonObject{{"bank", b + 1},
                                         {"row", int(row) + 1},
                                         {"column", int(col) + 1},
                                         {"hits", cell.Hits},
                                         {"factor", Rounded(cell.Factor, 3)},
                                         {"old", Quantity(cell.Old, shape->Decimals, unit)},
                                         {"new", Quantity(cell.New, shape->Decimals, unit)},
                                         {"confidence", Rounded(cell.Confidence, 2)},
                                         {"changed", cell.Changed()},
                                         {"smoothed", cell.Smoothed}});
            }
    return QJsonObject{{"strategy", StrategyFlag == strategyCompensated ? "Compensated" : "Slave"},
                       {"banks", Banks},
                       {"minHits", MinHits},
                       {"changedCells", ChangedCells()},
                       {"counts", counts},
                       {"cells", cells}};
}

} // namespace ambrel
