// SPDX-License-Identifier: GPL-3.0-or-later
// The gas map auto-tune against the simulated closed-loop engine, on simulated time:
//  - the simulated engine seconds a converged high-speed tune needs from Start, and the
//    status replies it consumed (against the 6.7 replies a second the live status gives);
//  - the same for the idle tune that follows it;
//  - the same for a converged high-speed tune of an ECU running the Compensated strategy,
//    from a gas map 30 % too rich and from one 25 % too lean where the engine cruises, with
//    the map's error against what the engine needs there before and after;
//  - the mean error of the visited cells of the gas map against the engine's true map,
//    before and after, and the petrol-time ratio the tuned map leaves on gas;
//  - the wall time the run took here.
// Each figure is printed with its ratio to its bound.

#include "assist/autotunelink.h"
#include "config/datamap.h"
#include "link/linkmanager.h"
#include "link/qtserialport.h"
#include "measure/acquisitions.h"
#include "sim/simserver.h"
#include "sim/simtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

TEngineOptions Cruise() {
    TEngineOptions o;
    o.StartMs = 120000;
    o.Scenario = TDriveScenario::Cruise;
    return o;
}

struct TRig {
    explicit TRig(const TEngineOptions& engine = Cruise()) : server(engine) {}
    // Starts the simulated ECU, connects and reads the whole configuration.
    bool Connect() {
        if (!server.Start())
            return false;
        model.SetLink(link);
        QObject::connect(&link, &TLinkManager::StrategyReported, &model, &TDataMap::OnStrategyReported);
        link.SetAcquisitionModes(&acquisitions);
        link.Start(server.DeviceName(), false);
        link.CheckConnection();
        int blocks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&model, &TDataMap::BlockUploaded, [&blocks](int, int) { ++blocks; });
        const bool connected = StepUntil([&] { return link.ECUisConnected(); }, 10000);
        if (connected)
            model.UploadAll(1);
        const bool read = connected && StepUntil([&] { return blocks >= 16; }, 20000);
        QObject::disconnect(counting);
        return read;
    }
    bool StepUntil(const std::function<bool()>& done, qint64 ms) {
        const qint64 until = time.NowMs() + ms;
        while (!done() && time.NowMs() < until) {
            time.Step();
            if (time.NowMs() % TAutoTune::kTickMs == 0)
                linked.Tune().Tick();
        }
        return done();
    }
    TSimServer server;
    TQtSerialPort port;
    TSystemPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link{port, directory, settings};
    TDataMap model{settings};
    TAcquisitions acquisitions{link};
    TLinkedAutoTune linked{link, acquisitions, model};
    TSimulatedTime time{link, server};
};

struct TResult {
    bool Ok = false;
    double EngineSeconds = 0;
    int Replies = 0;
    double ErrorBefore = 0, ErrorAfter = 0;
    int Corrections = 0;
    // The gas map against the engine's need where it ran (Compensated runs).
    double MapErrorBefore = 0, MapErrorAfter = 0;
};

TResult Tune(TRig& rig, TTuneMode mode, bool keepMap) {
    TAutoTune& tune = rig.linked.Tune();
    const TConfiguration before = rig.model.Config();
    tune.ShowTuning(mode, keepMap);
    tune.Show(rig.acquisitions.Measures());
    TResult r;
    if (!rig.StepUntil([&] { return tune.StartEnabled(); }, 20000))
        return r;
    r.MapErrorBefore = rig.server.Ecu().Engine().GasBalance(1).Error();
    tune.Start();
    const qint64 start = rig.time.NowMs();
    const int replies = rig.linked.Replies();
    rig.StepUntil([&] { return !tune.Running(); }, 30 * 60 * 1000);
    r.Ok = tune.Succeeded();
    r.EngineSeconds = static_cast<double>(rig.time.NowMs() - start) / 1000;
    r.Replies = rig.linked.Replies() - replies;
    QList<TOperatingPoint> points;
    for (const TTuneCorrection& c : tune.Corrections())
        points.append({c.Rpm, c.PetrolMs});
    r.ErrorBefore = VisitedCellError(before, points);
    r.ErrorAfter = VisitedCellError(rig.model.Config(), points);
    r.Corrections = static_cast<int>(tune.Corrections().size());
    rig.StepUntil([] { return false; }, 2000); // the last writes reach the ECU
    r.MapErrorAfter = rig.server.Ecu().Engine().GasBalance(1).Error();
    tune.Close();
    return r;
}

// An ECU running the Compensated strategy whose gas map gives `start` times what the
// engine needs where it cruises.
TResult CompensatedTune(double start) {
    TRig rig;
    rig.server.Ecu().SetStrategy(TStrategy::Compensated);
    if (!rig.Connect())
        return {};
    TEngineModel& engine = rig.server.Ecu().Engine();
    const double scale = start / (1 + engine.GasBalance(1).Error());
    TEdit edit;
    edit.UndoPoint = false;
    edit.BankBlocks = {{4, 1}, {4, 2}};
    edit.Change = [scale](TDataMap& m) {
        for (auto* map : {&m.MutableConfig().TempiGas_Comp_banco1, &m.MutableConfig().TempiGas_Comp_banco2})
            for (auto& row : *map)
                for (double& cell : row)
                    cell *= scale;
    };
    rig.model.ApplyEdit(edit);
    rig.StepUntil([] { return false; }, 3000);
    const TResult r = Tune(rig, TTuneMode::HighSpeed, true);
    rig.link.Shutdown();
    return r;
}

void PrintCompensated(const char* name, const TResult& r, double wallMs) {
    const double bound = r.EngineSeconds * 1000 / 150;
    std::printf("%s: %s, %.1f s of engine time, %d corrections, %d status replies (%.2f of the %.0f the "
                "status poll gives in that time), map against the engine's need %+.1f %% -> %+.1f %%, "
                "%.0f ms of wall time (%.0fx faster than the engine)\n",
                name, r.Ok ? "converged" : "NOT CONVERGED", r.EngineSeconds, r.Corrections, r.Replies,
                r.Replies / bound, bound, 100 * r.MapErrorBefore, 100 * r.MapErrorAfter, wallMs,
                r.EngineSeconds * 1000 / wallMs);
}

void Print(const char* name, const TResult& r, double wallMs) {
    // The live status answers every 150 ms: the replies a run of this length can consume.
    const double bound = r.EngineSeconds * 1000 / 150;
    std::printf("%s: %s, %.1f s of engine time, %d corrections, %d status replies (%.2f of the %.0f the "
                "status poll gives in that time), visited-cell error %.1f %% -> %.1f %% (ratio %.2f), "
                "%.0f ms of wall time (%.0fx faster than the engine)\n",
                name, r.Ok ? "converged" : "NOT CONVERGED", r.EngineSeconds, r.Corrections, r.Replies,
                r.Replies / bound, bound, 100 * r.ErrorBefore, 100 * r.ErrorAfter, r.ErrorAfter / r.ErrorBefore,
                wallMs, r.EngineSeconds * 1000 / wallMs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TRig rig;
    if (!rig.Connect())
        return 1;

    QElapsedTimer wall;
    wall.start();
    const TResult high = Tune(rig, TTuneMode::HighSpeed, false);
    Print("Slave high-speed tune from the factory map", high, static_cast<double>(wall.elapsed()));

    rig.server.Ecu().Engine().SetScenario(TDriveScenario::Idle);
    rig.linked.Tune().SetTargetRpm(750);
    rig.StepUntil([] { return false; }, 3000);
    wall.restart();
    const TResult idle = Tune(rig, TTuneMode::Idle, true);
    Print("Slave idle tune keeping the map", idle, static_cast<double>(wall.elapsed()));
    rig.link.Shutdown();

    wall.restart();
    const TResult rich = CompensatedTune(1.30);
    PrintCompensated("Compensated high-speed tune, map 30 % too rich", rich,
                     static_cast<double>(wall.elapsed()));
    wall.restart();
    const TResult lean = CompensatedTune(0.75);
    PrintCompensated("Compensated high-speed tune, map 25 % too lean", lean,
                     static_cast<double>(wall.elapsed()));
    return high.Ok && idle.Ok && rich.Ok && lean.Ok ? 0 : 1;
}
