// SPDX-License-Identifier: GPL-3.0-or-later
// Live-measure benchmarks, each measured in one run:
//  1. decoding and deriving one status reply, per layout, in nanoseconds;
//  2. loading a trace file recorded at 150 ms with all 41 traces, one hour (24 000 lines)
//     and ten hours (240 000 lines) long, as the playback does (every point handed to the
//     chart), against reading the same bytes with a plain split into lines and fields.

#include "measure/measures.h"
#include "measure/rawmeasures.h"
#include "measure/tracefile.h"
#include "sim/enginemodel.h"
#include "sim/simtrace.h"
#include "sim/statusrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace ambrel;

namespace {

// Runs the given decode member on one reply a million times, each followed by Derive into the same
// derived record. It returns the mean nanoseconds of one decode plus derive, loop included. The
// member pointer lets one function time all three reply layouts.
double DecodeNs(void (TRawMeasures::*decode)(const QByteArray&), const QByteArray& data) {
    constexpr int kRounds = 1000000;
    TRawMeasures raw;
    TDerivedMeasures m;
    const TMeasureSettings settings;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        (raw.*decode)(data);
        Derive(raw, settings, 4, m);
    }
    // The mean per round: for example, 250 ms in all over 1 000 000 rounds gives 250 ns.
    const double ns = static_cast<double>(timer.nsecsElapsed()) / kRounds;
    if (m.RPM < 0)
        std::puts(""); // keeps the loop from being optimised away
    return ns;
}

struct TPoint {
    float Time, Value;
};

// Reads the trace header first, so that `settings` holds each trace's Max before any point is
// scaled, then reads the data. Each point goes into its trace's vector, scaled to percent of that
// Max. If the header fails, the `||` skips the data read. Returns the milliseconds of both reads
// and sets `points` to the count of points stored.
double LoadMs(const QString& path, qint64& points) {
    std::vector<std::vector<TPoint>> chart(kTraceCount);
    QElapsedTimer timer;
    timer.start();
    TTraceSettings settings = InitialTraceSettings();
    double last = 0;
    if (ReadTraceHeader(path, settings).Failed() ||
        ReadTraceData(
            path,
            [&](int trace, double time, double value) {
                // Example: a Max of 6000 turns the value 3000 into 50. A Max of 0 leaves the value
                // unscaled instead of dividing by zero.
                const double max = settings[static_cast<std::size_t>(trace)].Max;
                // The trace number selects one of the kTraceCount vectors made above. Time and
                // value are narrowed to float as they are stored.
                chart[static_cast<std::size_t>(trace)].push_back(
                    {static_cast<float>(time), static_cast<float>(max != 0 ? value * 100 / max : value)});
            },
            last)
            .Failed())
        std::puts("load failed");
    // The clock is read before the points are counted, so the count is not part of the measured
    // time.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    points = 0;
    for (const auto& t : chart)
        points += static_cast<qint64>(t.size());
    return ms;
}

// The baseline: reads the whole file, splits it into lines at '\n' and each line at tabs, and
// counts the fields. A trailing newline gives a last empty line, which still counts as one field.
double PlainSplitMs(const QString& path, qint64& fields) {
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    fields = 0;
    for (const QByteArray& line : content.split('\n'))
        fields += line.split('\t').size();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

// Builds the engine's raw measures once, from a model started at 48000 ms. It encodes them in each
// of the three layouts and times each decode.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    sim::TEngineOptions o;
    o.StartMs = 48000;
    const sim::TEngineRaw r = sim::RawMeasures(sim::TEngineModel(o).Values());
    std::printf("decode + derive per reply:\n");
    std::printf("  standard (121 bytes):     %6.0f ns\n", DecodeNs(&TRawMeasures::DecodeStatus, sim::StatusRecord(r)));
    std::printf("  short (48 bytes):         %6.0f ns\n", DecodeNs(&TRawMeasures::DecodeStatusMin, sim::StatusMinRecord(r)));
    std::printf("  petrol times (34 bytes):  %6.0f ns\n", DecodeNs(&TRawMeasures::DecodeStatusExt, sim::StatusExtRecord(r)));
    // Times the standard decode again and divides it by 90 ms in nanoseconds: for example, 900 ns
    // / 90 000 000 ns prints 1.0e-05.
    std::printf("  (the poll asks every 90 ms at the most: %.1e of the time between replies)\n",
                DecodeNs(&TRawMeasures::DecodeStatus, sim::StatusRecord(r)) / 90e6);

    QTemporaryDir dir;
    // Writes 24 000 and then 240 000 simulated lines into trace1.txt and trace10.txt in the
    // temporary folder. The split and the load are then timed on each file.
    for (const int hours : {1, 10}) {
        const int lines = 24000 * hours;
        const QString path = dir.filePath(QStringLiteral("trace%1.txt").arg(hours));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(sim::SimulatedTrace(lines));
        f.close();
        qint64 points = 0, fields = 0;
        // This first run's time and field count are discarded: the second call overwrites
        // `fields`.
        PlainSplitMs(path, fields); // warm the page cache
        const double split = PlainSplitMs(path, fields);
        const double load = LoadMs(path, points);
        // The ratio is load over split: above 1, the playback's load takes longer than the plain
        // split of the same bytes.
        std::printf("trace of %2d h (%d lines, %.1f MB): load %8.1f ms (%lld points), plain split %7.1f ms, "
                    "ratio %.2f\n",
                    hours, lines, static_cast<double>(QFile(path).size()) / 1e6, load,
                    static_cast<long long>(points), split, load / split);
    }
    return 0;
}
