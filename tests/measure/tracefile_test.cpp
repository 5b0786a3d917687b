// SPDX-License-Identifier: GPL-3.0-or-later
// The trace file's text: number formats independent of the locale, line splitting, and
// reading files that are whole, cut short, or damaged.

#include "measure/tracefile.h"

#include "support/qtprinters.h"

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <clocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

using namespace ambrel;

namespace {

struct TPoint {
    int Trace;
    double Time;
    double Value;
    bool operator==(const TPoint&) const = default;
};

struct TRead {
    TTraceError Error;
    QList<TPoint> Points;
    double Last = -1;
};

TRead Read(const QByteArray& content) {
    TRead r;
    r.Error = ReadTraceDataFrom(
        content, [&](int trace, double time, double value) { r.Points << TPoint{trace, time, value}; }, r.Last);
    return r;
}

// A header naming the given traces, after the time column.
QByteArray Header(const QList<int>& traces) {
    QByteArray h = "time [s]";
    for (int t : traces)
        h += '\t' + TraceTitle(t).toLatin1();
    return h + "\r\n";
}

} // namespace

TEST(TraceFormat, FixedFormatsMatchTheCFormatsInAnyLocale) {
    const struct {
        double Value;
        int Width, Decimals;
        const char* Text;
    } cases[] = {{850, 4, 2, "850.00"},
                 {0.001, 1, 2, "0.00"},
                 {1.155, 1, 2, "1.16"},
                 {0, 4, 2, "0.00"},
                 {-3.5, 4, 2, "-3.50"},
                 {1, 4, 1, " 1.0"},
                 {10000, 4, 1, "10000.0"},
                 {2000, 4, 1, "2000.0"},
                 {12345.678, 4, 2, "12345.68"},
                 // Never a field that no reader takes.
                 {std::numeric_limits<double>::quiet_NaN(), 4, 2, "0.00"},
                 {std::numeric_limits<double>::infinity(), 4, 1, " 0.0"},
                 {-std::numeric_limits<double>::infinity(), 1, 2, "0.00"}};
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing; QLocale below is always there
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TraceFormat, HeaderHasTheTimeAndFortyOneTitles) {
    const QList<QByteArray> fields = SplitTraceLine(TraceHeaderLine());
    ASSERT_EQ(fields.size(), 42);
    EXPECT_EQ(fields[0], "time [s]");
    EXPECT_EQ(fields[1], "Revs [RPM]");
    EXPECT_EQ(fields[28], "Gas [\xB0" "C]"); // one Latin-1 byte for the degree sign
    EXPECT_EQ(fields[41], "Current8 [A]");
}

TEST(TraceFormat, ScalingLineWithTheStartSettings) {
    TTraceSettings s = InitialTraceSettings();
    for (int i : {11, 15})
        s[static_cast<std::size_t>(i)].Shown = false; // only revs and pressure shown
    QByteArray expected = "SCALING\t10000.0";
    for (int i = 0; i < 28; ++i)
        expected += "\t0";
    expected += "\t2000.0";
    for (int i = 0; i < 11; ++i)
        expected += "\t0";
    EXPECT_EQ(TraceScalingLine(s), expected);
    s[0].Max = 0;
    EXPECT_TRUE(TraceScalingLine(s).startsWith("SCALING\t 0.0\t")); // "%4.1f": padded
}

TEST(TraceFormat, SplittingDropsEmptyFieldsAndKeepsQuotedTabs) {
    EXPECT_EQ(SplitTraceLine("a\t\tb\t"), (QList<QByteArray>{"a", "b"}));
    EXPECT_EQ(SplitTraceLine("\"x\ty\"\tz"), (QList<QByteArray>{"x\ty", "z"}));
    EXPECT_EQ(SplitTraceLine("'1\t2'"), (QList<QByteArray>{"1\t2"}));
    EXPECT_TRUE(SplitTraceLine("").isEmpty());
}

TEST(TraceFormat, NumbersUseThePointOnly) {
    const struct {
        const char* Text;
        bool Ok;
        double Value;
    } cases[] = {{"850.00", true, 850}, {" 1.0", true, 1},   {"-0.25", true, -0.25}, {"0", true, 0},
                 {"1,5", false, 0},     {"", false, 0},      {"abc", false, 0},      {"inf", false, 0},
                 {"nan", false, 0},     {"1.5x", false, 0},  {"   ", false, 0},      {"+900", false, 0},
                 {"1e3", false, 0},     {"1 000", false, 0}, {"--1", false, 0},      {"0x10", false, 0}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(ParseTraceNumber(c.Text, v), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(v, c.Value) << c.Text;
        }
    }
}

// The reader's quick way with plain decimals gives exactly what std::from_chars gives.
TEST(TraceFormat, PlainDecimalsReadExactlyAsFromChars) {
    QRandomGenerator random(17);
    QList<QByteArray> texts{"0", "-0.0", "0.1", "123456789012345", "1234567890.12345", ".5", "5.", "-.25", "000.010"};
    for (int i = 0; i < 20000; ++i)
        texts << FormatFixed(random.bounded(200000.0) - 100000, 1, static_cast<int>(random.bounded(6)));
    for (const QByteArray& text : texts) {
        double quick = -1, exact = -2;
        ASSERT_TRUE(ParseTraceNumber(text, quick)) << text.constData();
        std::from_chars(text.constData(), text.constData() + text.size(), exact);
        ASSERT_EQ(quick, exact) << text.constData();
    }
    double v = 0;
    EXPECT_FALSE(ParseTraceNumber("-", v));
    EXPECT_FALSE(ParseTraceNumber(".", v));
    EXPECT_FALSE(ParseTraceNumber("1.2.3", v));
}

TEST(TraceRead, OnlyTheNamedColumnsGetPoints) {
    const QByteArray file = "time [s]\tRevs [RPM]\tPress. [mbar]\r\n0.00\t850.00\t0.00\r\n0.15\t900.00\t1100.00\r\n";
    const TRead r = Read(file);
    ASSERT_FALSE(r.Error.Failed()) << r.Error.What.toStdString();
    EXPECT_EQ(r.Points, (QList<TPoint>{{0, 0, 850}, {29, 0, 0}, {0, 0.15, 900}, {29, 0.15, 1100}}));
    EXPECT_EQ(r.Last, 0.15);
}

TEST(TraceRead, UnknownColumnsAndShortLinesAreTolerated) {
    const QByteArray file = "t\tnonsense\tRevs [RPM]\tPress. [mbar]\r\n1\tx\t800\r\n\r\n2\tx\t810\t1000\r\n";
    const TRead r = Read(file);
    ASSERT_FALSE(r.Error.Failed());
    EXPECT_EQ(r.Points, (QList<TPoint>{{0, 1, 800}, {0, 2, 810}, {29, 2, 1000}}));
}

// The format's fields are numbers as it writes them. A file with any other field where a
// number belongs (the time, a column that names a trace, a maximum on the scaling line) is
// not a trace file: it is refused, naming the line, rather than played with gaps. Columns
// under titles of no trace are not read, and empty lines are no lines.
TEST(TraceRead, AFieldThatIsNotANumberRefusesTheFileNamingTheLine) {
    const QByteArray header = Header({0, 29});
    const QByteArray good = "0.00\t850.00\t1100.00\r\n";
    const struct {
        const char* Name;
        QByteArray Content;
        const char* Error; // nullptr: read
    } cases[] = {
        {"comma as separator", header + good + "0.15\t1,5\t1100.00\r\n" + good,
         "line 3: \"1,5\" is not a number"},
        {"a word", header + good + good + "0.30\t900.00\tabc\r\n", "line 4: \"abc\" is not a number"},
        {"a plus sign", header + good + "0.15\t+900\t1100.00\r\n", "line 3: \"+900\" is not a number"},
        {"an exponent", header + good + "0.15\t9e2\t1100.00\r\n", "line 3: \"9e2\" is not a number"},
        {"the time", header + "zero\t850.00\t1100.00\r\n", "line 2: \"zero\" is not a number"},
        {"binary bytes", header + good + QByteArray("\x01\xff\t1\r\n", 6), "line 3: \"??\" is not a number"},
        {"a line of words", header + "hello\tworld\r\n", "line 2: \"hello\" is not a number"},
        {"a maximum on the scaling line", header + good + good + "SCALING\t10000.0\tmax",
         "line 4: \"max\" is not a number"},
        {"the last line, without its line end", header + good + "0.15\t1,5",
         "line 3: \"1,5\" is not a number"},
        {"empty file", "", "the file is empty"},
        {"header only", header, "the file has no data line"},
        {"header and scaling line", header + "SCALING\t10000.0\t0", "the file has no data line"},
        {"no title of a trace", "time\tfoo\tbar\r\n0.00\t1\t2\r\n", "no column of the first line"},
        {"words under titles of no trace, and an empty line",
         "time [s]\tnote\tRevs [RPM]\r\n0.00\tstart\t850.00\r\n\r\n0.15\t1,5\t900.00\r\nSCALING\tx\t10000.0",
         nullptr},
    };
    for (const auto& c : cases) {
        TTraceReport report;
        TRead r;
        r.Error = ReadTraceDataFrom(
            c.Content, [&](int trace, double time, double value) { r.Points << TPoint{trace, time, value}; }, r.Last,
            &report);
        if (!c.Error) {
            EXPECT_FALSE(r.Error.Failed()) << c.Name << ": " << r.Error.What.toStdString();
            EXPECT_EQ(r.Points, (QList<TPoint>{{0, 0, 850}, {0, 0.15, 900}})) << c.Name;
            continue;
        }
        ASSERT_TRUE(r.Error.Failed()) << c.Name;
        EXPECT_TRUE(r.Error.What.startsWith(QLatin1String(c.Error)))
            << c.Name << ": " << r.Error.What.toStdString();
        // The summary of trace-info and the settings of playback fail alike.
        TTraceSummary summary;
        EXPECT_EQ(SummariseTrace(c.Content, summary).What, r.Error.What) << c.Name;
        TTraceSettings settings = InitialTraceSettings();
        EXPECT_EQ(ReadTraceHeaderFrom(c.Content, settings).What, r.Error.What) << c.Name;
    }
}

// The recorder starts its time column again when the acquisition is switched while it
// records: told as such, and played back as parts one after another.
TEST(TraceRead, TimeRunningBackwardsIsToldAndPlayedOneAfterAnother) {
    const QByteArray file = Header({0}) + "0.00\t1\r\n1.00\t2\r\n2.00\t3\r\n0.00\t4\r\n1.00\t5\r\n";
    TTraceReport report;
    TRead r;
    r.Error = ReadTraceDataFrom(
        file, [&](int trace, double time, double value) { r.Points << TPoint{trace, time, value}; }, r.Last, &report);
    ASSERT_FALSE(r.Error.Failed());
    EXPECT_EQ(report.BackwardSteps, 1);
    EXPECT_EQ(report.FirstBackwardLine, 5);
    EXPECT_EQ(report.TimeBeforeStep, 2.0);
    EXPECT_EQ(report.TimeAfterStep, 0.0);
    EXPECT_EQ(report.LastTime, 1.0);
    EXPECT_EQ(report.PlayedLastTime, 3.0);
    EXPECT_EQ(r.Last, 3.0);
    EXPECT_EQ(r.Points, (QList<TPoint>{{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 2, 4}, {0, 3, 5}}));
    EXPECT_TRUE(TraceReportText(report).contains("from 2.00 s to 0.00 s"));
}

// Only a regular file is read: a device such as /dev/zero has no end, and a folder no
// content.
TEST(TraceRead, WhatIsNotARegularFileIsRefused) {
    QTemporaryDir dir;
    QStringList paths{dir.path()};
    if (QFileInfo::exists("/dev/zero"))
        paths << "/dev/zero";
    for (const QString& path : paths) {
        TTraceReport report;
        TTraceData data;
        const TTraceError error = LoadTrace(path, report, &data);
        ASSERT_TRUE(error.Failed()) << path.toStdString();
        EXPECT_EQ(error.What, "it is not a regular file") << path.toStdString();
    }
    TTraceReport report;
    EXPECT_TRUE(LoadTrace(dir.filePath("none.txt"), report, nullptr).Failed());
}

// Playback holds the points by column: one time per data line and, for each trace the
// file has, one value per line (NaN where a short line has none).
TEST(TraceRead, ColumnsHoldEveryLineAndNothingWhereALineIsShort) {
    const QByteArray file = Header({29, 0}) + "0.00\t1100\t800\r\n0.15\t1200\r\n0.30\t1300\t820\r\nSCALING\t2000.0\t0";
    TTraceReport report;
    TTraceData data;
    ASSERT_FALSE(ScanTrace(file, report, &data).Failed());
    EXPECT_EQ(data.Time, (std::vector<double>{0, 0.15, 0.30}));
    EXPECT_EQ(data.Values[29], (std::vector<float>{1100, 1200, 1300}));
    ASSERT_EQ(data.Values[0].size(), 3u);
    EXPECT_EQ(data.Values[0][0], 800.0f);
    EXPECT_TRUE(std::isnan(data.Values[0][1]));
    EXPECT_TRUE(data.Values[1].empty());
    TTraceSettings s = InitialTraceSettings();
    ApplyTraceScaling(report, s);
    EXPECT_TRUE(s[29].Shown);
    EXPECT_EQ(s[29].Max, 2000);
    EXPECT_FALSE(s[0].Shown);
}

// Thinning for the chart: every pixel column keeps the smallest and the largest value
// the data has there, so no peak is lost, and the chart gets at most two points a column
// (and one on either side of the range).
TEST(TraceDecimation, EveryColumnKeepsItsMinimumAndMaximum) {
    QRandomGenerator random(99);
    std::vector<double> time;
    std::vector<float> values;
    double t = 0;
    for (int i = 0; i < 100000; ++i) {
        t += 0.05 + random.bounded(0.2);
        time.push_back(t);
        values.push_back(i % 997 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(random.bounded(1000.0)));
    }
    const struct {
        double From, To;
        int Columns;
    } ranges[] = {{0, t, 640}, {1000, 1500, 300}, {t / 3, t / 2, 1}};
    for (const auto& r : ranges) {
        std::vector<TPlotPoint> out;
        DecimateMinMax(time, values, r.From, r.To, r.Columns, 0.5, out);
        ASSERT_LE(out.size(), 2u * static_cast<std::size_t>(r.Columns) + 2);
        ASSERT_TRUE(std::is_sorted(out.begin(), out.end(),
                                   [](const TPlotPoint& a, const TPlotPoint& b) { return a.Key < b.Key; }));
        const double width = (r.To - r.From) / r.Columns;
        std::vector<double> wantMin(static_cast<std::size_t>(r.Columns) + 1, 1e9), wantMax(wantMin.size(), -1e9),
            gotMin = wantMin, gotMax = wantMax;
        const auto column = [&](double key) {
            return static_cast<std::size_t>(std::floor((key - r.From) / width));
        };
        for (std::size_t i = 0; i < time.size(); ++i)
            if (time[i] >= r.From && time[i] <= r.To && !std::isnan(values[i])) {
                wantMin[column(time[i])] = std::min(wantMin[column(time[i])], values[i] * 0.5);
                wantMax[column(time[i])] = std::max(wantMax[column(time[i])], values[i] * 0.5);
            }
        for (const TPlotPoint& p : out) {
            ASSERT_FALSE(std::isnan(p.Value));
            if (p.Key < r.From || p.Key > r.To)
                continue;
            gotMin[column(p.Key)] = std::min(gotMin[column(p.Key)], p.Value);
            gotMax[column(p.Key)] = std::max(gotMax[column(p.Key)], p.Value);
        }
        EXPECT_EQ(gotMin, wantMin) << r.Columns;
        EXPECT_EQ(gotMax, wantMax) << r.Columns;
        // The lines run to both edges (beyond them where the data goes on).
        EXPECT_LT(out.front().Key, r.From > 0 ? r.From : width);
        EXPECT_GT(out.back().Key, r.To < t ? r.To : r.To - width);
    }
}

TEST(TraceDecimation, FewPointsAreKeptAsTheyAre) {
    const std::vector<double> time{0, 1, 2, 3, 4};
    const std::vector<float> values{5, std::numeric_limits<float>::quiet_NaN(), 7, 8, 9};
    std::vector<TPlotPoint> out;
    DecimateMinMax(time, values, 1, 3, 100, 2, out);
    EXPECT_EQ(out, (std::vector<TPlotPoint>{{0, 10}, {2, 14}, {3, 16}, {4, 18}}));
}

// A recording that ended without being stopped (the program was killed) has no scaling
// line: every line plays back. A last line without its line end is read like the others.
TEST(TraceRead, ARecordingWithoutItsScalingLinePlaysEveryLine) {
    QByteArray file = Header({0, 29});
    for (int i = 0; i < 5; ++i)
        file += FormatFixed(0.15 * i, 1, 2) + "\t" + FormatFixed(850 + i, 4, 2) + "\t1100.00\r\n";
    const QByteArray whole = file;
    const TRead complete = Read(whole);
    ASSERT_FALSE(complete.Error.Failed());
    EXPECT_EQ(complete.Points.size(), 10);
    EXPECT_EQ(complete.Last, 0.6);
    for (const QByteArray& end : {QByteArray(), QByteArray("\r")}) {
        const TRead r = Read(whole + "0.75\t855.00\t1100.00" + end);
        ASSERT_FALSE(r.Error.Failed()) << r.Error.What.toStdString();
        EXPECT_EQ(r.Points.size(), 12);
        EXPECT_EQ(r.Points.last(), (TPoint{29, 0.75, 1100}));
        EXPECT_EQ(r.Last, 0.75);
    }

    TTraceSettings s = InitialTraceSettings();
    const TTraceSettings before = s;
    EXPECT_FALSE(ReadTraceHeaderFrom(whole, s).Failed());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].Max, before[i].Max);
        EXPECT_EQ(s[i].Shown, before[i].Shown);
    }
}

TEST(TraceRead, ScalingLineRestoresEveryMaximum) {
    TTraceSettings all;
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = {static_cast<double>(i + 1) * 1.5, true};
    TTraceSettings s = InitialTraceSettings();
    const QByteArray file = TraceHeaderLine() + "\r\n0.00" + QByteArray(41 * 5, '\0').replace('\0', "\t1.00") +
                            "\r\n" + TraceScalingLine(all);
    ASSERT_FALSE(ReadTraceHeaderFrom(file, s).Failed());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_DOUBLE_EQ(s[i].Max, all[i].Max) << i;
        EXPECT_TRUE(s[i].Shown) << i;
    }
    // A zero on the scaling line hides the trace and keeps its maximum.
    all[3].Max = 0;
    s = InitialTraceSettings();
    const QByteArray hidden = TraceHeaderLine() + "\r\n0.00\t1\r\n" + TraceScalingLine(all);
    ASSERT_FALSE(ReadTraceHeaderFrom(hidden, s).Failed());
    EXPECT_FALSE(s[3].Shown);
    EXPECT_EQ(s[3].Max, 100);
}

TEST(TraceRead, HeaderInUtf8IsUnderstoodToo) {
    const QByteArray file = QByteArray("time [s]\tGas [\u00B0C]\r\n0\t35.5\r\n");
    const TRead r = Read(file);
    ASSERT_FALSE(r.Error.Failed());
    EXPECT_EQ(r.Points, (QList<TPoint>{{27, 0, 35.5}}));
}

// Random measures written as data lines read back as the same values to the format's
// resolution, whatever the column they are in.
TEST(TraceRead, RandomLinesReadBackToTheirValues) {
    QRandomGenerator random(4711);
    QByteArray file = TraceHeaderLine() + "\r\n";
    QList<QList<double>> written;
    for (int line = 0; line < 200; ++line) {
        TDerivedMeasures m;
        m.RPM = random.bounded(9000);
        m.MAP = random.bounded(2500.0);
        m.OnPetrol = random.bounded(2) == 0;
        for (std::size_t c = 0; c < 8; ++c) {
            m.PetrolTime[c] = random.bounded(30.0);
            m.GasInjectorTime[c] = random.bounded(30.0);
            m.InjectorCurrent[c] = random.bounded(3.0);
        }
        m.FuelTrim1 = random.bounded(200.0) - 100;
        m.GasTemp = random.bounded(120.0) - 20;
        m.GasPressure = random.bounded(3000);
        const double time = 0.001 + line * 0.15;
        file += TraceDataLine(time, m) + "\r\n";
        QList<double> values{time};
        for (const TTraceInfo& t : TraceTable())
            values << t.Value(m);
        written << values;
    }
    const TRead r = Read(file);
    ASSERT_FALSE(r.Error.Failed());
    ASSERT_EQ(r.Points.size(), 200 * kTraceCount);
    for (qsizetype i = 0; i < r.Points.size(); ++i) {
        const TPoint& p = r.Points[i];
        const QList<double>& w = written[i / kTraceCount];
        ASSERT_NEAR(p.Time, w[0], 0.005 + 1e-9);
        ASSERT_NEAR(p.Value, w[p.Trace + 1], 0.005 + 1e-9) << "trace " << p.Trace;
    }
}
