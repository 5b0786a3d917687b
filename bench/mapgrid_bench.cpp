// SPDX-License-Identifier: GPL-3.0-or-later
// What the working-point marker costs:
//  1. a 16 x 16 gas map whose marker follows a sweeping working point, one move per status
//     reply: cells repainted and microseconds per reply, against repainting the whole grid;
//  2. the CPU the workbench uses while it polls the simulated ECU (status update on) with a
//     map page in front, next to the same with the General page (percent of one core,
//     the in-process simulated ECU included in both).
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
//   mapgrid_bench [seconds per page]

#include "app/workbench.h"
#include "ui/grids/mapeditors.h"
#include "ui/grids/newdrawgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include "processclock.h"

using namespace ambrel;
using bench::CpuSeconds;
using bench::Run;

namespace {

// Moves the marker once per simulated reply; returns cells painted per reply and the time.
void MarkerSweep(bool wholeGrid) {
    ui::TNewDrawGrid grid;
    grid.SetSize(17, 17);
    grid.resize(17 * 50, 17 * 25);
    grid.SetDefaultColWidth(49);
    grid.SetDefaultRowHeight(24);
    grid.SetRender_Type(ui::TRenderingType::Contoured);
    grid.SetRender_Min_color(QColor(0, 128, 128));
    grid.SetRender_Max_color(QColor(166, 202, 240));
    grid.SetRender_Max_value(2);
    grid.show();
    while (grid.PaintedCells() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QList<double> rpm, load;
    for (int i = 0; i < 16; ++i) {
        rpm << 500 + 400 * i;
        load << 2 + i;
    }
    constexpr int kReplies = 2000;
    const quint64 before = grid.PaintedCells();
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kReplies; ++n) {
        // An engine revving slowly up and down while the load wanders.
        const double r = 500 + 3000 * (1 + std::sin(n / 40.0));
        const double l = 2 + 7.5 * (1 + std::sin(n / 23.0));
        grid.Update_pallino(ui::MarkerPosition(r, rpm, 50, true), ui::MarkerPosition(l, load, 25, true));
        if (wholeGrid)
            grid.viewport()->update();
        QCoreApplication::processEvents(); // the repaint the move asked for
    }
    const double us = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kReplies;
    std::printf("%-34s %7.1f cells/reply %8.1f us/reply\n",
                wholeGrid ? "16 x 16 map, whole grid repainted:" : "16 x 16 map, marker cells only:",
                static_cast<double>(grid.PaintedCells() - before) / kReplies, us);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 15;
    MarkerSweep(false);
    MarkerSweep(true);

    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Engine.StartMs = 45000;
    app::TWorkbench workbench(options);
    if (!workbench.Start())
        return 1;
    workbench.Main().resize(1024, 740);
    Run(2500);
    workbench.Workflow().SetStatusUpdate(true);
    int replies = 0;
    QObject::connect(&workbench.Acquisitions(), &TAcquisitions::MeasuresDerived, [&] { ++replies; });
    for (const int page : {ui::pageGasMapSlave, ui::pageGeneral}) {
        workbench.Main().Pages()->setCurrentIndex(page);
        Run(1000);
        replies = 0;
        const double cpu = CpuSeconds();
        QElapsedTimer clock;
        clock.start();
        Run(seconds * 1000);
        const double wall = static_cast<double>(clock.elapsed()) / 1000;
        std::printf("polling with the %-8s page shown: %5.1f %% of one core (%d status replies in %.0f s)\n",
                    page == ui::pageGeneral ? "General" : "gas map", 100 * (CpuSeconds() - cpu) / wall, replies,
                    wall);
    }
    return 0;
}
