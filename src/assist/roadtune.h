// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The road tune: the whole gas map corrected from drive traces, cell by cell.
//
// The auto-tune calibrates one operating point and scales the whole map around it. An
// engine whose need varies over the map leaves the cells away from that point off. The
// road tune reads what the engine did over a drive instead, and corrects every cell the
// drive visited often enough.
//
// Where the correction comes from:
// - Slave: on gas the car's own ECU corrects its petrol injection time until the mixture
//   is right: it lengthens it where the gas map is lean and shortens it where it is rich.
//   At the same engine speed and manifold pressure, the petrol time on gas divided by the
//   petrol time on petrol is the factor by which the Slave ratio there has to change. So a
//   drive on petrol gives the reference and a drive on gas the corrected times.
// - Compensated: on gas the gas ECU's own fuel trim reports the correction directly; the
//   gas time at that point has to change by (100 + trim) / 100. A petrol drive is not
//   needed (its lines are read and left aside). With the kit's fuel trim switched off
//   (FuelTrim) its trims stay 0 whatever the mixture: nothing is corrected then.
//
// How the samples become cells:
// 1. Filter. A line is left out when the engine is not warm (the water column below
//    MinWaterC), when the engine does not run or the petrol time is 0 (cut-off on the
//    overrun), while a change-over is on its way and for HoldAfterChangeoverS after it
//    (the fuel of a line is told by its gas times and gas pressure: all 0 on petrol),
//    when the speed or the manifold pressure changes faster than MaxRpmRate / MaxMapRate
//    and for SettleS after that (the petrol ECU's trim takes that long to follow a new
//    operating point; the start of a recording counts as such a change), and when its operating point lies outside the map's axes.
// 2. Reference (Slave). Petrol lines are collected in bins of the speed (kRefRpmBin wide)
//    and the manifold pressure (kRefMapBin wide); each bin keeps the mean of petrol time
//    divided by manifold pressure. A petrol ECU meters by speed and pressure, so within a
//    bin that quotient hardly moves, and a gas line's reference petrol time is the quotient
//    of its bin times its own pressure. A gas line whose bin has fewer than kRefMinLines
//    petrol lines takes the nearest bin of its speed band within two pressure bins;
//    without one it is left out ("no reference").
// 3. The sample's factor. Slave: the kit looks its ratio up at the petrol time it sees on
//    gas (t_gas), while after the correction it will see the reference (t_ref); what the
//    engine needs at t_ref is ratio(t_gas) * t_gas / t_ref, so the sample's factor against
//    the map at t_ref is that divided by ratio(t_ref). Compensated: (100 + trim) / 100.
//    Factors beyond 0.5..2 are taken for noise and left out.
// 4. The cell. A sample's operating point (Slave: speed and t_ref; Compensated: speed and
//    manifold pressure) lies between four cells, which the kit blends with bilinear
//    weights; each of the four takes the sample's factor with that weight. A cell's factor
//    is the weighted mean, its hits are the samples whose nearest cell it is. A cell below
//    MinHits keeps its value. The change of a cell is held within MaxChange.
// 5. Smoothing (off unless asked for): a cell below the minimum next to cells that passed
//    (left, right, up, down) takes half of their mean change, so a lean region does not
//    end in a step.
//
// A cell's confidence (0..1) is hits / (hits + MinHits), times the share of its samples
// whose factor lies within 5 % of the cell's factor: a cell at the minimum with samples
// that agree has 0.5, one visited long and steadily approaches 1.
//
// One pass corrects the map as the drive saw it. Where the map was far off (beyond what
// the petrol ECU's or the kit's trim can reach) the factor is held by that trim's limit,
// so the tune is repeated: write the proposal into the ECU, drive again on gas, and
// analyse the new gas drive against the same petrol drive. Two or three passes settle.

#include "config/configuration.h"
#include "measure/tracefile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <vector>

namespace ambrel {

struct TRoadTuneSettings {
    int MinHits = 10;
    double MinWaterC = 60;
    double HoldAfterChangeoverS = 3;
    double MaxRpmRate = 600;  // rpm per second
    double MaxMapRate = 200;  // mbar per second
    double SettleS = 1.5;
    double MaxChange = 0.3;   // a cell changes by at most this fraction in one pass
    bool Smooth = false;
};

// One line of a drive as the analysis needs it.
struct TRoadSample {
    double Time = 0;   // s
    double Rpm = 0;
    double Map = 0;    // mbar
    double WaterC = 0;
    std::array<double, 2> Petrol{}; // ms, bank 1 (channel 1) and bank 2 (channel 5)
    std::array<double, 2> Trim{};   // %, the gas ECU's fuel trims
    bool OnGas = false;
};

// Why lines were left out, and how many were used.
struct TRoadCounts {
    int PetrolLines = 0;
    int GasLines = 0;
    int Cold = 0;
    int Changeover = 0;
    int Transient = 0;
    int CutOff = 0;       // engine stopped or petrol time 0
    int OutsideAxes = 0;
    int NoReference = 0;  // Slave gas lines without a petrol line at their speed and pressure
    int Outlier = 0;      // factor beyond 0.5..2
    int Used = 0;         // gas lines that gave a factor
};

struct TRoadCell {
    int Hits = 0;
    double Weight = 0;         // sum of the samples' bilinear weights
    double MeanReference = 0;  // Slave: petrol time on petrol (ms); Compensated: 0
    double MeanOnGas = 0;      // Slave: petrol time on gas (ms); Compensated: the trim (%)
    double Factor = 1;
    double Confidence = 0;
    double Old = 0;
    double New = 0;
    bool Passed = false;   // enough hits: corrected
    bool Smoothed = false; // below the minimum, corrected from its neighbours
    bool Changed() const { return Passed || Smoothed; }
};

using TRoadGrid = std::array<std::array<TRoadCell, 9>, 12>; // rows: load, columns: speed

struct TRoadTuneResult {
    int StrategyFlag = strategySlave;
    int Banks = 1;
    TRoadCounts Counts;
    std::array<TRoadGrid, 2> Grids; // bank 1 and bank 2 (bank 2 only with two banks)
    std::array<double, 12> LoadAxis{}; // Slave: petrol time (ms); Compensated: MAP (mbar)
    std::array<int, 9> RpmAxis{};
    int MinHits = 0;
    // Compensated with the kit's fuel trim off: the trims say nothing, no cell is corrected.
    bool TrimOff = false;

    int ChangedCells() const;
    // Why nothing can be corrected (empty when some cell can be): for the CLI and the window.
    QString NothingToCorrect() const;
    // The configuration with the proposal in its gas map(s).
    TConfiguration Apply(const TConfiguration& c) const;
    // Per cell: bank, row, column, load, speed, hits, factor, old, new, confidence.
    QByteArray Csv() const;
    // The filter counts and, per bank, a grid of hits and the change in % of passed cells.
    QString Text() const;
    QJsonObject Json() const;
};

// The gas map of a strategy, for a bank (1 or 2).
TMap12x9& RoadTuneMap(TConfiguration& c, int bank);
const TMap12x9& RoadTuneMap(const TConfiguration& c, int bank);

// Collects samples from traces (or live) and analyses them against a configuration.
class TRoadTune {
public:
    static constexpr double kRefRpmBin = 250;
    static constexpr double kRefMapBin = 50;
    static constexpr int kRefMinLines = 3;

    explicit TRoadTune(const TRoadTuneSettings& settings = {}) : m_settings(settings) {}
    const TRoadTuneSettings& Settings() const { return m_settings; }
    void SetSettings(const TRoadTuneSettings& settings) { m_settings = settings; }

    // One trace file (its bytes, `name` for messages). A file that is not a trace, or has
    // no column for the speed, the pressure, petrol 1, the water or the gas pressure, is
    // refused with the reason, naming the file (and the line): nothing is added.
    TTraceError AddTrace(const QString& name, QByteArrayView content);
    TTraceError AddTraceFile(const QString& path);
    // A drive's samples in their order (a file's lines, or a live recording); each call
    // starts a drive of its own, so the filters do not reach across files.
    void AddDrive(std::vector<TRoadSample> samples);
    void Clear() { m_drives.clear(); }
    qsizetype Lines() const;
    qsizetype Drives() const { return static_cast<qsizetype>(m_drives.size()); }

    TRoadTuneResult Analyse(const TConfiguration& c) const;

private:
    TRoadTuneSettings m_settings;
    std::vector<std::vector<TRoadSample>> m_drives;
};

} // namespace ambrel
