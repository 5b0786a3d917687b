// SPDX-License-Identifier: GPL-3.0-or-later
// The road tune's analysis on small hand-made traces: each case drives a few steady
// stretches (written as the recorder writes them) and checks which lines the filters left
// out and what the cells took.

#include "assist/roadtune.h"
#include "measure/tracefile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace ambrel;

namespace {

constexpr double kLineS = 0.15; // the recorder writes a line per Standard refresh

// A steady stretch of a drive. `wobble` alternates the speed by that much on every line
// (a transient the filter has to see); gas lines carry a gas pressure and gas times.
struct TStretch {
    double Seconds;
    double Rpm;
    double Map;
    double Petrol1;
    bool Gas = false;
    double Petrol5 = 0;
    double Trim1 = 0;
    double Trim2 = 0;
    double Water = 80;
    double Wobble = 0;
};

QByteArray Trace(const QList<TStretch>& stretches) {
    QByteArray out = TraceHeaderLine() + "\r\n";
    double t = 0;
    int line = 0;
    for (const TStretch& s : stretches) {
        const int lines = static_cast<int>(std::lround(s.Seconds / kLineS));
        for (int i = 0; i < lines; ++i, ++line, t += kLineS) {
            TDerivedMeasures m;
            m.OnPetrol = !s.Gas;
            m.RPM = static_cast<qint32>(s.Rpm + (line % 2 ? s.Wobble : 0));
            m.MAP = s.Map;
            m.PetrolTime[0] = s.Petrol1;
            m.PetrolTime[4] = s.Petrol5;
            m.ReducerTemp = s.Water;
            m.FuelTrim1 = s.Trim1;
            m.FuelTrim2 = s.Trim2;
            if (s.Gas) {
                m.GasPressure = 1150;
                m.GasInjectorTime.fill(4.0);
            }
            out += TraceDataLine(t, m) + "\r\n";
        }
    }
    return out;
}

// A flat Slave map (every ratio 1): a cell's factor is then the petrol time's ratio itself.
TConfiguration FlatSlave(int banks = 1) {
    TConfiguration c;
    c.StrategyFlag = strategySlave;
    c.ApplyDefaults(fuelLPG, false, QString());
    c.Banks = banks;
    for (auto* map : {&c.Rapporti_Slave_banco1, &c.Rapporti_Slave_banco2})
        for (auto& row : *map)
            row.fill(1.0);
    return c;
}

TConfiguration Compensated() {
    TConfiguration c;
    c.StrategyFlag = strategyCompensated;
    c.ApplyDefaults(fuelLPG, false, QString());
    return c;
}

// On the default axes: petrol 5 ms is row 5 and 2000 rpm column 4 (both counted from 1);
// MAP 500 mbar is row 6 of the Compensated axis.
constexpr std::size_t kRow5ms = 4, kCol2000 = 3, kRow500mbar = 5;

struct TCase {
    const char* Name;
    TConfiguration Config;
    QList<QList<TStretch>> Drives;
    std::function<void(const TRoadTuneResult&)> Check;
    int MinHits = 10;
};

const TStretch kPetrol{20, 2000, 500, 5.0};
const TStretch kGasRich{20, 2000, 500, 4.6, true};  // the petrol ECU shortens: the map is rich
const TStretch kGasLean{20, 2000, 500, 5.5, true};  // it lengthens: the map is lean

TEST(RoadTune, TableOfAnalyses) {
    const QList<TCase> cases = {
        {"a lean cell grows by petrol on gas / petrol on petrol", FlatSlave(), {{kPetrol}, {kGasLean}},
         [](const TRoadTuneResult& r) {
             const TRoadCell& cell = r.Grids[0][kRow5ms][kCol2000];
             EXPECT_NEAR(cell.Factor, 1.1, 0.002);
             EXPECT_TRUE(cell.Passed);
             EXPECT_NEAR(cell.New, 1.1, 0.002);
             EXPECT_NEAR(cell.MeanReference, 5.0, 0.01);
             EXPECT_NEAR(cell.MeanOnGas, 5.5, 0.01);
             EXPECT_GT(cell.Confidence, 0.8);
             EXPECT_EQ(r.ChangedCells(), 1); // the operating point sits on the cell
             // The first 1.5 s of a recording wait for the trim, as after any change.
             EXPECT_EQ(r.Counts.Used, r.Counts.GasLines - 10);
         }},
        {"a rich cell shrinks", FlatSlave(), {{kPetrol}, {kGasRich}},
         [](const TRoadTuneResult& r) { EXPECT_NEAR(r.Grids[0][kRow5ms][kCol2000].New, 0.92, 0.002); }},
        {"the speed jumping on every line leaves the gas lines out", FlatSlave(),
         {{kPetrol}, {{20, 2000, 500, 5.5, true, 0, 0, 0, 80, 400}}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.Counts.Transient, r.Counts.GasLines + 10); // and the petrol drive's start
             EXPECT_EQ(r.Counts.Used, 0);
             EXPECT_EQ(r.ChangedCells(), 0);
             EXPECT_EQ(r.NothingToCorrect(), "no line on gas passed the filters");
         }},
        {"a change of speed holds the next seconds back while the trim settles", FlatSlave(),
         {{kPetrol, {20, 1500, 500, 5.0}}, {{3, 1500, 500, 5.5, true}, kGasLean}},
         [](const TRoadTuneResult& r) {
             // 1.5 s after each start and each jump: 10 lines, twice in each drive.
             EXPECT_NEAR(r.Counts.Transient, 40, 2);
             EXPECT_NEAR(r.Grids[0][kRow5ms][kCol2000].Factor, 1.1, 0.002);
         }},
        {"the seconds after a change-over are left out", FlatSlave(),
         {{kPetrol, {20, 2000, 500, 5.5, true}}},
         [](const TRoadTuneResult& r) {
             EXPECT_NEAR(r.Counts.Changeover, 20, 1); // 3 s of lines at 0.15 s
             EXPECT_EQ(r.Counts.Used, r.Counts.GasLines - r.Counts.Changeover);
             EXPECT_NEAR(r.Grids[0][kRow5ms][kCol2000].Factor, 1.1, 0.002);
         }},
        {"cut-off and a cold engine give nothing", FlatSlave(),
         {{kPetrol}, {{20, 2000, 500, 0.0, true}, {20, 2000, 500, 5.5, true, 0, 0, 0, 40}}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.Counts.CutOff, 133);
             EXPECT_EQ(r.Counts.Cold, 133);
             EXPECT_EQ(r.Counts.Used, 0);
         }},
        {"a cell below the minimum of hits keeps its value", FlatSlave(),
         {{kPetrol}, {{2.7, 2000, 500, 5.5, true}}},
         [](const TRoadTuneResult& r) {
             const TRoadCell& cell = r.Grids[0][kRow5ms][kCol2000];
             EXPECT_EQ(cell.Hits, 8);
             EXPECT_FALSE(cell.Passed);
             EXPECT_EQ(cell.New, cell.Old);
             EXPECT_EQ(r.NothingToCorrect(), "no cell has 10 hits (the most: 8)");
         }},
        {"the minimum is the user's", FlatSlave(), {{kPetrol}, {{2.7, 2000, 500, 5.5, true}}},
         [](const TRoadTuneResult& r) { EXPECT_TRUE(r.Grids[0][kRow5ms][kCol2000].Passed); }, 8},
        {"speeds and loads outside the axes are left out", FlatSlave(),
         {{{20, 400, 500, 5.0}, {20, 2000, 1000, 20.0}}, {{20, 400, 500, 5.5, true}, {20, 2000, 1000, 22.0, true}}},
         [](const TRoadTuneResult& r) {
             // All but the transient lines after the step from one stretch to the other.
             EXPECT_EQ(r.Counts.OutsideAxes + r.Counts.Transient / 2, r.Counts.GasLines);
             EXPECT_GT(r.Counts.OutsideAxes, 0);
             EXPECT_EQ(r.ChangedCells(), 0);
         }},
        {"gas lines where the petrol drive never went have no reference", FlatSlave(),
         {{kPetrol}, {{20, 3000, 700, 7.0, true}}},
         [](const TRoadTuneResult& r) { EXPECT_EQ(r.Counts.NoReference, r.Counts.GasLines - 10); }},
        {"two banks each take their own factor", FlatSlave(2),
         {{{20, 2000, 500, 5.0, false, 5.0}}, {{20, 2000, 500, 5.5, true, 4.8}}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.Banks, 2);
             EXPECT_NEAR(r.Grids[0][kRow5ms][kCol2000].New, 1.1, 0.002);
             EXPECT_NEAR(r.Grids[1][kRow5ms][kCol2000].New, 0.96, 0.002);
         }},
        {"one bank leaves the second bank's map alone", FlatSlave(1),
         {{{20, 2000, 500, 5.0, false, 5.0}}, {{20, 2000, 500, 5.5, true, 4.8}}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.Banks, 1);
             EXPECT_FALSE(r.Grids[1][kRow5ms][kCol2000].Changed());
         }},
        {"Compensated: the gas ECU's trim is the correction, no petrol drive needed", Compensated(),
         {{{20, 2000, 500, 5.0, true, 0, 8}}},
         [](const TRoadTuneResult& r) {
             const TRoadCell& cell = r.Grids[0][kRow500mbar][kCol2000];
             EXPECT_NEAR(cell.Factor, 1.08, 0.001);
             EXPECT_NEAR(cell.New, cell.Old * 1.08, 0.001);
             EXPECT_NEAR(cell.MeanOnGas, 8, 0.01);
         }},
        {"Compensated with the kit's fuel trim off corrects nothing", [] {
             TConfiguration c = Compensated();
             c.FuelTrim = false;
             return c;
         }(),
         {{{20, 2000, 500, 5.0, true, 0, 8}}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.ChangedCells(), 0);
             EXPECT_TRUE(r.NothingToCorrect().startsWith("the gas ECU's fuel trim is off"));
         }},
        {"no line on gas at all", FlatSlave(), {{kPetrol}},
         [](const TRoadTuneResult& r) { EXPECT_EQ(r.NothingToCorrect(), "the traces have no line on gas"); }},
        {"Slave without a petrol drive", FlatSlave(), {{kGasLean}},
         [](const TRoadTuneResult& r) {
             EXPECT_EQ(r.NothingToCorrect(), "the traces have no line on petrol to compare with");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRoadTuneSettings settings;
        settings.MinHits = c.MinHits;
        TRoadTune tune(settings);
        int k = 0;
        for (const auto& drive : c.Drives)
            ASSERT_FALSE(tune.AddTrace(QStringLiteral("drive%1.txt").arg(++k), Trace(drive)).Failed());
        c.Check(tune.Analyse(c.Config));
    }
}

// Between the breakpoints the four cells around the operating point share its factor by
// their bilinear weights; the cell nearest to it counts the hit. The Slave factor is taken
// against the ratio at the petrol time on petrol, where the kit will look after the
// correction, not at the (lengthened) time it looks now.
TEST(RoadTune, BetweenBreakpointsAndOnASlopedMap) {
    TConfiguration c = FlatSlave();
    // Petrol 5 -> 6 ms is rows 5 -> 6; a map that rises along the load axis.
    for (std::size_t row = 0; row < 12; ++row)
        c.Rapporti_Slave_banco1[row].fill(1.0 + 0.05 * static_cast<double>(row));
    TRoadTune tune;
    ASSERT_FALSE(tune.AddTrace("p.txt", Trace({{20, 2250, 500, 5.25}})).Failed());
    ASSERT_FALSE(tune.AddTrace("g.txt", Trace({{20, 2250, 500, 5.78, true}})).Failed()); // 10 % longer
    const TRoadTuneResult r = tune.Analyse(c);
    // Ratio at 5.25 ms: 1.2125; at 5.78 ms: 1.239. The engine needs 1.239 * 5.78 / 5.25 there.
    const double expected = 1.239 * 5.78 / 5.25 / 1.2125;
    for (const auto& [row, col] : {std::pair{4, 3}, {4, 4}, {5, 3}, {5, 4}}) {
        SCOPED_TRACE(row * 10 + col);
        const TRoadCell& cell = r.Grids[0][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        EXPECT_NEAR(cell.Factor, expected, 0.003);
    }
    // 5.25 ms is nearer 5 ms (row 5); 2250 rpm, half-way, counts for 2500 rpm (column 5).
    EXPECT_EQ(r.Grids[0][4][4].Hits, r.Counts.Used);
}

// Smoothing is off unless asked for; on, it carries half of the passed neighbours' change
// into the cells next to them, and only there.
TEST(RoadTune, SmoothingIntoUnvisitedNeighbours) {
    TRoadTune tune;
    ASSERT_FALSE(tune.AddTrace("p.txt", Trace({kPetrol})).Failed());
    ASSERT_FALSE(tune.AddTrace("g.txt", Trace({kGasLean})).Failed());
    const TRoadTuneResult plain = tune.Analyse(FlatSlave());
    EXPECT_EQ(plain.ChangedCells(), 1);
    TRoadTuneSettings settings;
    settings.Smooth = true;
    tune.SetSettings(settings);
    const TRoadTuneResult smooth = tune.Analyse(FlatSlave());
    EXPECT_EQ(smooth.ChangedCells(), 5);
    EXPECT_TRUE(smooth.Grids[0][kRow5ms + 1][kCol2000].Smoothed);
    EXPECT_NEAR(smooth.Grids[0][kRow5ms + 1][kCol2000].New, 1.05, 0.002);
    EXPECT_FALSE(smooth.Grids[0][kRow5ms + 1][kCol2000 + 1].Changed()); // diagonal
    const TConfiguration applied = smooth.Apply(FlatSlave());
    EXPECT_NEAR(applied.Rapporti_Slave_banco1[kRow5ms][kCol2000], 1.1, 0.002);
    EXPECT_NEAR(applied.Rapporti_Slave_banco1[kRow5ms][kCol2000 - 1], 1.05, 0.002);
    EXPECT_EQ(applied.Rapporti_Slave_banco2, FlatSlave().Rapporti_Slave_banco2);
}

// A file that is not a trace is refused with its name and the line at fault, and what was
// read before stays as it was.
TEST(RoadTune, MalformedTracesAreRefusedWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TRoadTune tune;
    ASSERT_FALSE(tune.AddTrace("p.txt", Trace({kPetrol})).Failed());
    const qsizetype lines = tune.Lines();

    QByteArray broken = Trace({{0.45, 2000, 500, 5.0, true}});
    broken.replace("2000.00", "20x0.00");
    const struct {
        const char* Name;
        QByteArray Content;
        const char* Expected;
    } cases[] = {
        {"broken.txt", broken, "broken.txt: line 2: \"20x0.00\" is not a number"},
        {"short.txt", "time [s]\tRevs [RPM]\r\n0.00\t900.00\r\n", "short.txt: it has no column \"MAP [mbar]\""},
        {"empty.txt", "", "empty.txt: the file is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = dir.filePath(c.Name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Content);
        file.close();
        const TTraceError error = tune.AddTraceFile(path);
        EXPECT_EQ(error.What, dir.filePath(c.Expected));
        EXPECT_EQ(tune.Lines(), lines);
        EXPECT_EQ(tune.Drives(), 1);
    }
    EXPECT_TRUE(tune.AddTraceFile(dir.filePath("missing.txt")).What.startsWith(dir.filePath("missing.txt: ")));
}

// The report: a line per cell in the CSV, the grid with hits and changes in the text.
TEST(RoadTune, Reports) {
    TRoadTune tune;
    ASSERT_FALSE(tune.AddTrace("p.txt", Trace({kPetrol})).Failed());
    ASSERT_FALSE(tune.AddTrace("g.txt", Trace({kGasLean})).Failed());
    const TRoadTuneResult r = tune.Analyse(FlatSlave());
    const QList<QByteArray> csv = r.Csv().split('\n');
    EXPECT_EQ(csv.size(), 1 + 108 + 1); // header, the cells, and nothing after the last line end
    EXPECT_TRUE(csv[1 + 4 * 9 + 3].startsWith("1,5,4,5.00,2000,123,5.000,5.500,1.1000,1.0000,1.1000,"))
        << csv[1 + 4 * 9 + 3].toStdString();
    EXPECT_TRUE(r.Text().contains("123 +10.0")) << r.Text().toStdString();
    EXPECT_EQ(r.Json()["changedCells"].toInt(), 1);
}

} // namespace
