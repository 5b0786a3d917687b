// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace table and the trace file. The meters window draws 41 traces of the live
// measures, always in the order of the table below; a trace file is a tab-separated
// text with one column per trace in that order:
//
//   time [s] <TAB> Revs [RPM] <TAB> ... <TAB> Current8 [A]        CR LF
//   0.00     <TAB> 850.00     <TAB> ...                           CR LF   (one per refresh)
//   ...
//   SCALING  <TAB> 10000.0    <TAB> 0 ...                                  (no line end)
//
// Numbers use "." whatever the user's locale and no thousands separators. The scaling
// line gives each trace's maximum when it was shown, "0" when hidden. Titles are written
// in Latin-1 (the degree sign as one byte), as the files made by earlier workbenches
// were; a header in UTF-8 is read as well.

#include "measures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace ambrel {

inline constexpr int kTraceCount = 41;

struct TTraceInfo {
    const char* Title;  // written to and matched in files, never translated (UTF-8 here)
    double InitialMax;  // the value drawn at 100 % of the chart
    bool ShownAtStart;
    double (*Value)(const TDerivedMeasures&); // in the measure's own unit
};
const std::array<TTraceInfo, kTraceCount>& TraceTable();
QString TraceTitle(int index);

// What the user set for a trace: its maximum and whether it is shown.
struct TTraceSetting {
    double Max = 0;
    bool Shown = false;
};
using TTraceSettings = std::array<TTraceSetting, kTraceCount>;
TTraceSettings InitialTraceSettings();

// C-style "%W.Pf" without the C library's locale: "." always, width padded with blanks.
QByteArray FormatFixed(double value, int width, int decimals);

QByteArray TraceHeaderLine();                                         // without line end
QByteArray TraceDataLine(double time, const TDerivedMeasures& m);     // without line end
QByteArray TraceScalingLine(const TTraceSettings& settings);          // never has a line end

// Splits a line at its tabs. Empty fields are dropped; text between a pair of single or
// double quotation marks is not cut (the marks themselves are dropped).
QList<QByteArray> SplitTraceLine(QByteArrayView line);
// A number as the format writes it: a minus sign or none, digits with "." as the decimal
// point; blanks around it are skipped. False for anything else ("1,5", "", "abc", "+900",
// "1e3", infinities).
bool ParseTraceNumber(QByteArrayView field, double& value);

// Why a trace file could not be read; empty when it was read.
struct TTraceError {
    QString What;
    bool Failed() const { return !What.isEmpty(); }
};

// The first line's columns: for each column the trace whose title it carries, -1 for
// none. Column 0 is the time whatever it says.
QList<int> TraceColumns(QByteArrayView headerLine);

// What a reading found besides the points. A file whose time, or whose field in a column
// that names a trace, is not a number on any data line or on the scaling line is not a
// trace file: the reading fails and names that line (numbered in the file, the header is
// line 1). A last line without its line end is read like any other. Time that runs
// backwards (the recorder starts its time column again when the acquisition is switched
// while recording) is told; played back, the part after the step follows the part before
// it.
struct TTraceReport {
    int DataLines = 0;          // data lines read
    int BackwardSteps = 0;      // data lines whose time is below the line before
    int FirstBackwardLine = 0;  // the first of them; 0: the time never runs backwards
    double TimeBeforeStep = 0;  // the times around the first step back
    double TimeAfterStep = 0;
    double FirstTime = 0;       // as the file writes them
    double LastTime = 0;
    double PlayedLastTime = 0;  // the last time on the chart, the parts put one after another
    bool HasScaling = false;
    QList<QByteArray> Scaling;  // the scaling line's fields after "SCALING"
    QList<int> Columns;         // the header's column map (TraceColumns)
    bool Clean() const { return BackwardSteps == 0; }
};

// What the user should know of a read that worked (time running backwards); empty when
// the file was clean. Translated in the meters window's context.
QString TraceReportText(const TTraceReport& report);

// A trace file's points by column, as playback draws them: the time of every data line
// (played back: never decreasing) and, per trace the file has a column for, the value
// of every line (NaN where a short line had no field for it); the traces without a
// column stay empty.
struct TTraceData {
    std::vector<double> Time;
    std::array<std::vector<float>, kTraceCount> Values;
};

// The largest file taken for a trace (a ten-hour recording is about 55 MB).
inline constexpr qint64 kMaxTraceFileBytes = qint64(1) << 30;

// Reads a whole trace file into memory, refusing what is not a regular file (a device,
// a pipe, a folder) and what is larger than any recording.
TTraceError ReadTraceFileBytes(const QString& path, QByteArray& content);

// One pass over the bytes, parsing in place: the report and, unless `data` is null, the
// points by column. Fails on an empty file, a header without a trace's title, a line
// with a field that is not a number (named in the error), or a file without a data line.
TTraceError ScanTrace(QByteArrayView content, TTraceReport& report, TTraceData* data);
TTraceError LoadTrace(const QString& path, TTraceReport& report, TTraceData* data);

// Applies a scaling line read by ScanTrace: a maximum other than 0 shows the trace with
// that maximum, 0 hides it and keeps its maximum. Without a scaling line (a recording cut
// short) nothing changes.
void ApplyTraceScaling(const TTraceReport& report, TTraceSettings& settings);

// Reads the header and the scaling line into the settings (ScanTrace + ApplyTraceScaling).
TTraceError ReadTraceHeader(const QString& path, TTraceSettings& settings);

// Hands every point of the file to `add` (trace, played-back time, value in the file's
// units) and gives the time of the last data line.
using TTracePointSink = std::function<void(int trace, double time, double value)>;
TTraceError ReadTraceData(const QString& path, const TTracePointSink& add, double& lastTime);
// The same over bytes already in memory (the fuzz target, tests and benchmarks).
TTraceError ReadTraceDataFrom(const QByteArray& content, const TTracePointSink& add, double& lastTime,
                              TTraceReport* report = nullptr);
TTraceError ReadTraceHeaderFrom(const QByteArray& content, TTraceSettings& settings);

// What a trace file holds, for listings: its titles, its data lines, the times of the
// first and the last, and the fields of its scaling line (empty when it has none).
struct TTraceSummary {
    QStringList Titles; // after the time column
    int DataLines = 0;
    double FirstTime = 0;
    double LastTime = 0;
    QList<QByteArray> Scaling; // after "SCALING"
    TTraceReport Report;
};
// Fails as playback would on the same bytes.
TTraceError SummariseTrace(QByteArrayView content, TTraceSummary& summary);

// A trace's points thinned for a chart `columns` pixels wide over the times from..to:
// in each pixel column the smallest and the largest value are kept (in their order), so
// every peak the full data has is drawn; where there are fewer points than two per
// column every point is kept. One point on either side of the range is added so the
// lines run to the edges. Values are multiplied by `scale`; NaN values are skipped.
struct TPlotPoint {
    double Key;
    double Value;
    bool operator==(const TPlotPoint&) const = default;
};
void DecimateMinMax(const std::vector<double>& time, const std::vector<float>& values, double from, double to,
                    int columns, double scale, std::vector<TPlotPoint>& out);

} // namespace ambrel
