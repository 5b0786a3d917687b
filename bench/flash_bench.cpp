// SPDX-License-Identifier: GPL-3.0-or-later
// Flashing benchmark: the whole procedure of ambrel-q7-cli flash against the simulated ECU
// on a pseudo-terminal, the framed protocol paced at 9600 baud and the bootloader's text
// dialogue at 38400 baud 8N2 (11 bits a byte), as a real line would carry them.
//  1. the line-sending phase (from the download command to the last line's answer) as a
//     ratio to the time its bytes need on the wire in both directions: goal at most 1.15;
//  2. the whole procedure's time for the same file (identification, configuration read,
//     reset, monitor, erase, lines, restart, configuration written back).
//   flash_bench [DATA-RECORDS]   (default 3000 records of 32 bytes)

#include "config/datamap.h"
#include "flasher/flashprocedure.h"
#include "link/linkmanager.h"
#include "link/qtserialport.h"
#include "sim/simbootloader.h"
#include "sim/simserver.h"
#include "sim/srecords.h"
#include "wiretime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace ambrel;
using namespace ambrel::bench;
using namespace ambrel::flasher;

namespace {

class TYesView final : public TFlasherView {
public:
    QString File;
    QString ChooseFirmwareFile(const QList<TFileFilter>&) override { return std::exchange(File, {}); }
    bool ConfirmFlash(const TFirmwareFile&) override { return true; }
    bool FlashOtherHardware(const TFirmwareFile&, const THardwareMismatch&) override { return false; }
    bool FlashWithoutBackup() override { return false; }
    bool KeepEcuConfiguration() override { return false; }
    bool RestoreBackup(const QString&) override { return false; }
    bool AskResetToDefaults() override { return true; }
    void ShowError(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void ShowWarning(const QString& text) override { std::fprintf(stderr, "warning: %s\n", qPrintable(text)); }
    void ShowTimedMessage(const QString&, int) override {}
};

constexpr int kBootBaud = 38400;
constexpr double kBootBitsPerByte = 11.0;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3000;

    QTemporaryDir dir;
    TYesView view;
    view.File = dir.filePath(QStringLiteral("WUX-04 1.04.13.mhx"));
    {
        QFile f(view.File);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(sim::GenerateFirmwareText(records));
    }
    const TFirmwareFile file = LoadFirmwareFile(view.File);

    sim::TEngineOptions engine;
    engine.Frozen = true;
    sim::TSimServer server(engine);
    if (!StartPacedSimulator(server))
        return 1;
    TQtSerialPort port;
    TSystemPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link(port, directory, settings);
    TDataMap model;
    model.SetLink(link);
    link.Start(server.DeviceName(), true);

    TFlashProcedure procedure(link, model, view);
    procedure.SetLimits({3, 1500, 5});
    QElapsedTimer whole;
    QElapsedTimer lines;
    double linesMs = -1;
    bool finished = false;
    TFlashOutcome outcome = TFlashOutcome::Cancelled;
    QObject::connect(&procedure, &TFlashProcedure::LineSending, [&](int index, int, int) {
        if (index == 0 && !lines.isValid())
            lines.start();
    });
    QObject::connect(&procedure, &TFlashProcedure::StepStarted, [&](int, const QString&) {
        if (lines.isValid() && linesMs < 0 && procedure.Step() == TFlashProcedure::stepCloseBootloader)
            linesMs = static_cast<double>(lines.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&procedure, &TFlashProcedure::Finished, [&](TFlashOutcome o, const QString&) {
        outcome = o;
        finished = true;
    });
    whole.start();
    procedure.Start();
    WaitFor([&] { return finished; }, 30 * 60 * 1000);
    const double wholeMs = static_cast<double>(whole.nsecsElapsed()) / 1e6;
    procedure.Close();
    if (outcome != TFlashOutcome::Succeeded || linesMs < 0) {
        std::fprintf(stderr, "the flash did not succeed\n");
        return 1;
    }

    // Bytes of the line-sending phase on the wire: the download command and its answer,
    // every line with its CR and its ACK, the last line's longer answer.
    qint64 bytes = QByteArray("\rHEXDWL\r").size() + QByteArray("\n\r>HEXDWL\n\r").size();
    for (const QString& line : file.Lines)
        bytes += line.size() + 1 + 1;
    bytes += 3; // LF CR ">" after the last ACK
    const double wireMs = static_cast<double>(bytes) * kBootBitsPerByte * 1000.0 / kBootBaud;
    std::printf("firmware: %lld lines, %lld bytes on the wire while sending them\n",
                static_cast<long long>(file.Lines.size()), static_cast<long long>(bytes));
    std::printf("line-sending phase: %9.1f ms, wire time at 38400 8N2 %9.1f ms, ratio %.3f (goal <= 1.15)\n",
                linesMs, wireMs, linesMs / wireMs);
    std::printf("whole procedure:    %9.1f ms (%.1f s)\n", wholeMs, wholeMs / 1000.0);
    return 0;
}
