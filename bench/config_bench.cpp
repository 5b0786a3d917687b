// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration benchmarks:
//  1. encoding a whole configuration into the ECU image and decoding it back, in µs;
//  2. a full configuration read (16 blocks) and a full write against the simulated ECU on
//     a pseudo-terminal paced at 9600 baud, each as a ratio to the time the bytes on the
//     wire (10 bits a byte) and the protocol's pacing need: after each answer the engine
//     waits 6 idle ticks (55 ms on average) before the next request leaves;
//  3. an undo of a whole-map edit, from the command to the ECU's acknowledgement of the
//     last block it writes, against the same bound for exactly those blocks.

#include "config/datamap.h"
#include "link/commands.h"
#include "wiretime.h"
#include "link/linkmanager.h"
#include "link/qtserialport.h"
#include "sim/simserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace ambrel;
using namespace ambrel::bench;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    // 1. Encode + decode.
    {
        TConfiguration config = TDataMap().Config();
        TRawData raw;
        constexpr int kRounds = 5000;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kRounds; ++i) {
            config.SwitchRPM = 1800 + (i % 10) * 100;
            config.EncodeImage(raw.Record);
            config.DecodeMaps(raw.Record);
            config.DecodeParameters(raw.Record);
        }
        const double us = static_cast<double>(clock.nsecsElapsed()) / 1e3 / kRounds;
        std::printf("encode+decode of a whole configuration: %8.2f us\n", us);
    }

    // 2. Full read and write at 9600 baud.
    sim::TSimServer server;
    if (!StartPacedSimulator(server))
        return 1;
    TQtSerialPort port;
    TSystemPortDirectory directory;
    TMemorySettingsStore settings; // a benchmark leaves the stored port alone
    TLinkManager link(port, directory, settings);
    TDataMap model;
    model.SetLink(link);
    QObject::connect(&link, &TLinkManager::StrategyReported, &model, &TDataMap::OnStrategyReported);
    bool ident = false;
    QObject::connect(&link, &TLinkManager::IdentificationChanged, [&] { ident = true; });
    link.Start(server.DeviceName(), true);
    link.CheckConnection();
    if (!WaitFor([&] { return ident; }, 20000)) {
        std::fprintf(stderr, "the simulated ECU did not answer\n");
        return 1;
    }
    link.AcquisitionModes().SetStatusUpdate(false);
    link.StopPolling();
    WaitFor([] { return false; }, 300);
    link.FlushLink();

    int uploaded = 0, failed = 0, writesEnded = 0;
    bool writeOk = true;
    QObject::connect(&model, &TDataMap::BlockUploaded, [&](int, int) { ++uploaded; });
    QObject::connect(&model, &TDataMap::RequestFailed, [&](bool) { ++failed; });
    QObject::connect(&model, &TDataMap::WholeWriteFinished, [&](bool ok, const QList<TBlockBank>&, const QString&) {
        ++writesEnded;
        writeOk = writeOk && ok;
    });

    qint64 readBytes = 0, writeBytes = 0;
    for (int i = 0; i < kImageRecordCount; ++i) {
        const TBlockBank bb = ImageRecordBlock(i);
        const QByteArray image = model.RawData().BuildBlock(bb.Block, bb.Bank);
        readBytes += StuffedSize(Payload::ReadBlock(bb.Block, bb.Bank)) +
                     StuffedSize(MakePayload(ReplyCodeFor(cmdReadBlock), image));
        writeBytes += StuffedSize(Payload::WriteBlock(image)) + StuffedSize(MakePayload(ReplyCodeFor(cmdWriteBlock)));
    }
    const double readBound = WireMs(readBytes) + kImageRecordCount * kPacingMs;
    const double writeBound = WireMs(writeBytes) + kImageRecordCount * kPacingMs;

    QElapsedTimer clock;
    clock.start();
    model.UploadAll(1);
    WaitFor([&] { return uploaded + failed >= kImageRecordCount; }, 60000);
    const double readMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("read-config (16 blocks):  %8.1f ms   wire+pacing %7.1f ms   ratio %.2f   (%d answered)\n", readMs,
                readBound, readMs / readBound, uploaded);

    // A whole write without and with the read-back that verifies it (no backup folder here).
    for (const bool verify : {false, true}) {
        model.SetVerifyWrites(verify, false);
        const int before = writesEnded;
        clock.restart();
        model.DownloadAll(QStringLiteral("Download in progress"), false);
        WaitFor([&] { return writesEnded > before; }, 120000);
        const double writeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const double bound = verify ? writeBound + readBound : writeBound;
        std::printf("write-config (16 blocks%s): %8.1f ms   wire+pacing %7.1f ms   ratio %.2f   (%s)\n",
                    verify ? ", verified" : "", writeMs, bound, writeMs / bound, writeOk ? "ok" : "FAILED");
    }
    // 3. Undo of an edit of a whole map (the Slave gas map, both banks, scaled by 1.05):
    //    from the command to the ECU's acknowledgement of the last block it writes, against
    //    the wire time of exactly those blocks.
    bool undoOk = true;
    {
        TEdit edit;
        edit.Change = [](TDataMap& m) {
            for (auto* map : {&m.MutableConfig().Rapporti_Slave_banco1, &m.MutableConfig().Rapporti_Slave_banco2})
                for (auto& row : *map)
                    for (double& cell : row)
                        cell *= 1.05;
        };
        edit.BankBlocks = {{8, 1}, {8, 2}};
        int confirmed = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&model, &TDataMap::EcuBlockConfirmed, [&](int, int) { ++confirmed; });
        model.ApplyEdit(edit);
        WaitFor([&] { return confirmed >= 2; }, 60000);
        qint64 undoBytes = 0;
        int undoBlocks = 0;
        for (const TBlockBank bb : {TBlockBank{8, 1}, TBlockBank{8, 2}}) {
            const QByteArray image = model.RawData().BuildBlock(bb.Block, bb.Bank);
            undoBytes += StuffedSize(Payload::WriteBlock(image)) + StuffedSize(MakePayload(ReplyCodeFor(cmdWriteBlock)));
            ++undoBlocks;
        }
        const double undoBound = WireMs(undoBytes) + undoBlocks * kPacingMs;
        confirmed = 0;
        clock.restart();
        undoOk = model.Undo();
        WaitFor([&] { return confirmed >= undoBlocks; }, 60000);
        const double undoMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        undoOk = undoOk && confirmed == undoBlocks;
        QObject::disconnect(counting);
        std::printf("undo of a whole-map edit (%d blocks): %8.1f ms   wire+pacing %7.1f ms   ratio %.2f   (%s)\n",
                    undoBlocks, undoMs, undoBound, undoMs / undoBound, undoOk ? "ok" : "FAILED");
    }
    link.Shutdown();
    return failed == 0 && writeOk && undoOk ? 0 : 1;
}
