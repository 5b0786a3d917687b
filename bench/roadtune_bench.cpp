// SPDX-License-Identifier: GPL-3.0-or-later
// The road tune's analysis of a one-hour drive (24 000 lines at 150 ms, all 41 traces):
// reading the file, filtering, binning and proposing the map, against one pass of awk over
// the same file summing one column (the least any tool that reads the file does). Goal of
// the ratio: 2 at the most. Also the analysis alone on lines already read.

#include "assist/roadtune.h"
#include "sim/simtrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace ambrel;

namespace {

template <typename F>
double BestMs(F&& f, int rounds = 5) {
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

double CommandMs(const QString& program, const QStringList& args, int rounds = 5) {
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
            std::printf("  %s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
            return -1;
        }
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one-hour.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(sim::SimulatedTrace(24000, 150, 20000)) <= 0)
            return 1;
    }
    std::printf("one-hour trace: 24000 lines x 41 values, %.1f MB\n", static_cast<double>(QFile(path).size()) / 1e6);

    // The simulated demo drive runs on gas almost throughout: analysed as a Compensated
    // drive, every gas line's trim counts, so no line is spared for want of a reference.
    TConfiguration c;
    c.StrategyFlag = strategyCompensated;
    c.ApplyDefaults(fuelLPG, false, QString());
    int changed = 0;
    const double analysis = BestMs([&] {
        TRoadTune tune;
        if (tune.AddTraceFile(path).Failed())
            std::puts("  the trace was not read");
        changed = tune.Analyse(c).ChangedCells();
    });
    const double awk =
        CommandMs(QStringLiteral("awk"), {QStringLiteral("-F\t"), QStringLiteral("{ s += $2 } END { print s }"), path});
    std::printf("road tune (read + analyse):  %7.1f ms   (%d cells corrected)\n", analysis, changed);
    std::printf("awk sum of one column:       %7.1f ms   road tune / awk = %.2f (goal <= 2)\n", awk, analysis / awk);

    TRoadTune loaded;
    (void)loaded.AddTraceFile(path);
    const double analyseOnly = BestMs([&] { changed = loaded.Analyse(c).ChangedCells(); });
    std::printf("analysis of the lines alone: %7.1f ms\n", analyseOnly);
    return 0;
}
