// SPDX-License-Identifier: GPL-3.0-or-later
// The meters window and the trace reader on a ten-hour trace (240 000 lines of 41 values,
// about 55 MB, generated from the simulated engine into a temporary folder), each measured
// in one run:
//  1. `ambrel-q7-cli trace-info` on the file against one pass over the same bytes by
//     standard tools (`wc -l`, and an awk sum of one column): the ratio's goal is 1.5;
//  2. the reader in the process: reading the bytes, the summary, the points by column;
//  3. from the Load button of the meters window to the chart drawn;
//  4. CPU of the window program (the simulated ECU runs in the same process) while it
//     polls the simulated ECU with the meters window open, and with it closed, in percent
//     of one core.
//   meters_bench [seconds of polling, default 20]
// Runs offscreen unless a platform is given (QT_QPA_PLATFORM).

#include "app/workbench.h"
#include "measure/tracefile.h"
#include "sim/simtrace.h"
#include "ui/meters/tracechart.h"

#include "processclock.h"

#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace ambrel;

namespace {

// Best of `rounds` runs of a command, in milliseconds (the file stays in the page cache).
double CommandMs(const QString& program, const QStringList& args, int rounds = 3) {
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            std::printf("  %s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
            return -1;
        }
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

template <class F>
double BestMs(F&& f, int rounds = 3) {
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

// Percent of one core used by this process over `seconds` of its event loop.
double CpuPercent(int seconds) {
    const double cpu0 = bench::CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    bench::Run(seconds * 1000);
    return 100.0 * (bench::CpuSeconds() - cpu0) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

// Answers the Load button's file dialog with the trace.
class TBenchDialogs final : public ui::TDialogService {
public:
    QString File;
    QMessageBox::StandardButton Question(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::Yes;
    }
    QMessageBox::StandardButton Warning(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::Ok;
    }
    void Error(QWidget*, const QString& text) override { std::printf("  error: %s\n", qPrintable(text)); }
    void Information(QWidget*, const QString& text) override { std::printf("  notice: %s\n", qPrintable(text)); }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return File; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::SetApplicationIdentity(QStringLiteral("Ambrel Q7 meters benchmark"));
    const int pollSeconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten-hours.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(sim::SimulatedTrace(240000, 150, 20000)) <= 0)
            return 1;
    }
    const double mb = static_cast<double>(QFileInfo(path).size()) / 1e6;
    std::printf("ten-hour trace: 240000 lines x 41 values, %.1f MB\n", mb);

    // 1. The command-line tool against one pass by standard tools.
    const double wc = CommandMs(QStringLiteral("wc"), {QStringLiteral("-l"), path});
    const double awk = CommandMs(QStringLiteral("awk"),
                                 {QStringLiteral("-F\t"), QStringLiteral("{ s += $2 } END { print s }"), path});
    const double cli = CommandMs(QStringLiteral(AMBREL_CLI), {QStringLiteral("trace-info"), path});
    std::printf("trace-info:                  %7.0f ms\n", cli);
    std::printf("awk sum of one column:       %7.0f ms   trace-info / awk = %.2f (goal <= 1.5)\n", awk, cli / awk);
    std::printf("wc -l:                       %7.0f ms   trace-info / wc  = %.2f\n", wc, cli / wc);

    // 2. The reader in the process.
    QByteArray content;
    const double read = BestMs([&] { (void)ReadTraceFileBytes(path, content); });
    TTraceSummary summary;
    const double summarise = BestMs([&] { (void)SummariseTrace(content, summary); });
    TTraceData data;
    TTraceReport report;
    const double columns = BestMs([&] { (void)ScanTrace(content, report, &data); });
    std::printf("reader: bytes %.0f ms, summary %.0f ms (%.0f MB/s), points by column %.0f ms (%.0f MB/s); "
                "%d lines\n",
                read, summarise, mb / summarise * 1000, columns, mb / columns * 1000, summary.DataLines);

    // 3 and 4. The window on the simulated ECU.
    TBenchDialogs dialogs;
    dialogs.File = path;
    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Dialogs = &dialogs;
    app::TWorkbench workbench(options);
    if (!workbench.Start())
        return 1;
    for (int i = 0; i < 100 && !workbench.Link().ECUisConnected(); ++i)
        bench::Run(100);
    bench::Run(3000); // the connecting reads
    const double closedCpu = CpuPercent(pollSeconds);
    QWidget& meters = *workbench.Window(ui::TWindowId::Meters);
    workbench.Action(ui::TActionId::DiagnosticsDisplay1)->trigger();
    bench::Run(1000);
    const double openCpu = CpuPercent(pollSeconds);
    std::printf("CPU while polling (window and simulated ECU in one process), %d s each:\n", pollSeconds);
    std::printf("  meters window closed: %5.1f %% of one core\n", closedCpu);
    std::printf("  meters window open:   %5.1f %% of one core\n", openCpu);

    auto* load = meters.findChild<QPushButton*>(QStringLiteral("ButtonLoad"));
    auto* chart = meters.findChild<ui::TTraceChart*>(QStringLiteral("Chart1"));
    QElapsedTimer t;
    t.start();
    load->click();
    chart->Plot()->replot(); // drawn now, not on the next turn of the event loop
    QCoreApplication::processEvents();
    const double loadMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    int points = 0;
    for (int i = 0; i < kTraceCount; ++i)
        points += chart->PointCount(i);
    std::printf("Load to chart drawn:         %7.0f ms (%d points on the chart for the shown traces, of %d in the "
                "file)\n",
                loadMs, points, 240000 * kTraceCount);
    // Panning: the points of the new range are worked out again.
    const double pan = BestMs([&] {
        chart->SetTimeAxis(10000, 12000);
        chart->Plot()->replot();
    });
    std::printf("zoom to 2000 s and redraw:   %7.1f ms\n", pan);
    load->click();
    meters.close();
    return 0;
}
