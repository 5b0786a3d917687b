// SPDX-License-Identifier: GPL-3.0-or-later
// What the live status panel costs while the window polls the simulated ECU:
//  1. microseconds of one panel refresh (every display, lamp and the engine state) and of
//     one lambda chart sample with its redraw, each the mean over many;
//  2. the CPU the workbench uses while it polls the simulated ECU in the status-update
//     mode with the live panel shown, next to the same with the panel hidden (percent of
//     one core, the in-process simulated ECU included in both).
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
//   livepanel_bench [seconds per run]

#include "app/workbench.h"
#include "ui/status/lambdachart.h"
#include "ui/status/livepanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include "processclock.h"

using namespace ambrel;
using bench::CpuSeconds;
using bench::Run;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 15;

    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Engine.StartMs = 45000; // warm, on gas, in the blips of its drive
    app::TWorkbench workbench(options);
    if (!workbench.Start())
        return 1;
    workbench.Main().resize(1024, 768);
    Run(2500);
    auto* panel = workbench.Main().findChild<ui::TLivePanel*>();
    QWidget* bottom = workbench.Main().findChild<QWidget*>(QStringLiteral("PanelBottom"));
    if (!panel || !bottom)
        return 1;

    // One refresh and one chart sample, on the measures of the last reply.
    constexpr int kRounds = 2000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRounds; ++i)
        panel->UpdateStatusPanel();
    const double refreshUs = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kRounds;
    clock.restart();
    for (int i = 0; i < kRounds; ++i) {
        panel->AppendLambdaSamples();
        QCoreApplication::processEvents(); // the queued redraw
    }
    const double sampleUs = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kRounds;
    panel->ClearLambdaChart();
    std::printf("panel refresh:                    %8.1f us\n", refreshUs);
    std::printf("lambda chart sample and redraw:   %8.1f us\n", sampleUs);

    workbench.Workflow().SetStatusUpdate(true);
    workbench.Main().Pages()->setCurrentIndex(ui::pageGeneral);
    int replies = 0;
    QObject::connect(&workbench.Acquisitions(), &TAcquisitions::MeasuresDerived, [&] { ++replies; });
    double shownPercent = 0;
    for (const bool shown : {true, false}) {
        bottom->setVisible(shown);
        Run(1000);
        replies = 0;
        const double cpu = CpuSeconds();
        clock.restart();
        Run(seconds * 1000);
        const double wall = static_cast<double>(clock.elapsed()) / 1000;
        const double percent = 100 * (CpuSeconds() - cpu) / wall;
        if (shown)
            shownPercent = percent;
        std::printf("polling with the live panel %-6s: %5.1f %% of one core (%d status replies in %.0f s)\n",
                    shown ? "shown" : "hidden", percent, replies, wall);
        if (!shown)
            std::printf("the panel's share:                %5.1f %% of one core\n", shownPercent - percent);
    }
    return 0;
}
