// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the assistants' end-to-end tests stand on: the simulated ECU on a pseudo-terminal,
// the link, the configuration model, the live measures and the auto-tune wired to them,
// all run on simulated time.

#include "assist/autotunelink.h"
#include "config/datamap.h"
#include "link/linkmanager.h"
#include "link/qtserialport.h"
#include "measure/acquisitions.h"
#include "sim/simserver.h"
#include "sim/simtime.h"

#include <functional>
#include <string>

namespace ambrel::test {

class TSimulatedRig {
public:
    // The owner shuts the link down (link.Shutdown()) before anything that hears it goes.
    explicit TSimulatedRig(const sim::TEngineOptions& engine) : server(engine) {}

    // Starts the simulated ECU, connects and reads its whole configuration into the model;
    // empty, or what failed.
    std::string Connect() {
        if (!server.Start())
            return server.ErrorString().toStdString();
        model.SetLink(link);
        // The model runs the strategy the ECU reports, as the session makes it in the programs.
        QObject::connect(&link, &TLinkManager::StrategyReported, &model, &TDataMap::OnStrategyReported);
        link.SetAcquisitionModes(&acquisitions);
        link.Start(server.DeviceName(), false);
        link.CheckConnection();
        if (!StepUntil([&] { return link.ECUisConnected(); }, 10000))
            return "the simulated ECU did not answer";
        int blocks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&model, &TDataMap::BlockUploaded, [&blocks](int, int) { ++blocks; });
        model.UploadAll(1);
        const bool uploaded = StepUntil([&] { return blocks >= kImageRecordCount; }, 20000);
        QObject::disconnect(counting); // the counter goes with this function
        return uploaded ? std::string() : "the configuration was not read";
    }

    // Steps simulated time until `done` or `ms` have passed; every 300 ms the auto-tune's
    // step runs (TuneTick, which a test may replace).
    bool StepUntil(const std::function<bool()>& done, qint64 ms) {
        const qint64 until = time.NowMs() + ms;
        while (!done() && time.NowMs() < until) {
            time.Step();
            if (time.NowMs() % TAutoTune::kTickMs == 0)
                TuneTick();
        }
        return done();
    }

    sim::TSimServer server;
    TQtSerialPort port;
    TSystemPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link{port, directory, settings};
    TDataMap model{settings};
    TAcquisitions acquisitions{link};
    TLinkedAutoTune linked{link, acquisitions, model};
    sim::TSimulatedTime time{link, server};
    std::function<void()> TuneTick = [this] { linked.Tune().Tick(); };
};

} // namespace ambrel::test
