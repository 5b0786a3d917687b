// The gas map auto-tune against the simulated closed-loop engine, on simulated time:
//  - the simulated engine seconds a converged high-speed tune needs from Start, and the
//    status replies it consumed (against the 6.7 replies a second the live status gives);
//  - the same for the idle tune that follows it;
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

struct TRig {
    TRig()
        : server([] {
              TEngineOptions o;
              o.StartMs = 120000;
              o.Scenario = TDriveScenario::Cruise;
              return o;
          }()) {}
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
};

TResult Tune(TRig& rig, TTuneMode mode, bool keepMap) {
    TAutoTune& tune = rig.linked.Tune();
    const TConfiguration before = rig.model;
    tune.ShowTuning(mode, keepMap);
    tune.Show(rig.acquisitions.Measures());
    TResult r;
    if (!rig.StepUntil([&] { return tune.StartEnabled(); }, 20000))
        return r;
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
    r.ErrorAfter = VisitedCellError(rig.model, points);
    r.Corrections = static_cast<int>(tune.Corrections().size());
    tune.Close();
    return r;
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
    if (!rig.server.Start())
        return 1;
    rig.model.SetLink(rig.link);
    rig.link.SetAcquisitionModes(&rig.acquisitions);
    rig.link.Start(rig.server.DeviceName(), false);
    rig.link.CheckConnection();
    int blocks = 0;
    QObject::connect(&rig.model, &TDataMap::BlockUploaded, [&blocks](int, int) { ++blocks; });
    if (!rig.StepUntil([&] { return rig.link.ECUisConnected(); }, 10000))
        return 1;
    rig.model.UploadAll(1);
    if (!rig.StepUntil([&] { return blocks >= 16; }, 20000))
        return 1;

    QElapsedTimer wall;
    wall.start();
    const TResult high = Tune(rig, TTuneMode::HighSpeed, false);
    Print("high-speed tune from the factory map", high, static_cast<double>(wall.elapsed()));

    rig.server.Ecu().Engine().SetScenario(TDriveScenario::Idle);
    rig.linked.Tune().SetTargetRpm(750);
    rig.StepUntil([] { return false; }, 3000);
    wall.restart();
    const TResult idle = Tune(rig, TTuneMode::Idle, true);
    Print("idle tune keeping the map", idle, static_cast<double>(wall.elapsed()));
    rig.link.Shutdown();
    return high.Ok && idle.Ok ? 0 : 1;
}
