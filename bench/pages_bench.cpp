// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter pages on the demo workbench (the simulated ECU on a pseudo-terminal):
//  1. ShowParameters over all nine pages with a full configuration, in microseconds;
//  2. one edit from the box's committed value to its block write queued (the refresh
//     after it included), in microseconds;
//  3. the time from that edit to the ECU's acknowledgement with the line paced at 9600
//     baud, against the wire time of the write and its answer plus the link's pacing.
// Run with QT_QPA_PLATFORM=offscreen (or under a display):  pages_bench [edits]

#include "wiretime.h"

#include "app/workbench.h"
#include "link/commands.h"
#include "ui/pages/parameterpages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ambrel;

namespace {

// Answers nothing and shows nothing: the benchmark must never wait on a dialog.
class TSilentDialogs final : public ui::TDialogService {
public:
    QMessageBox::StandardButton Question(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::No;
    }
    QMessageBox::StandardButton Warning(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::Ok;
    }
    void Error(QWidget*, const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void Information(QWidget*, const QString&) override {}
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// Holds the line for the edits alone: the live status and the other polls stand still.
class TQuietLine final : public TPollEntry {
public:
    int StartCountdown() const override { return 1 << 30; }
    int Fire() override { return 1 << 30; }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int edits = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 40;
    TSilentDialogs dialogs;
    TMemorySettingsStore settings;
    app::TWorkbenchOptions options;
    options.Demo = true;
    options.Dialogs = &dialogs;
    options.Settings = &settings;
    app::TWorkbench workbench(options);
    QString error;
    if (!workbench.Start(&error)) {
        std::fprintf(stderr, "cannot start the demo workbench: %s\n", qPrintable(error));
        return 1;
    }
    TLinkManager& link = workbench.Link();
    const auto idle = [&] {
        int reads = 0;
        for (const auto& r : workbench.Simulator()->Ecu().Received())
            reads += r.Code == cmdReadBlock ? 1 : 0;
        return link.ECUisConnected() && reads >= kImageRecordCount && !link.Queue().Contains(cmdReadBlock) &&
               !link.Queue().Contains(cmdWriteBlock);
    };
    if (!bench::WaitFor(idle, 30000)) {
        std::fprintf(stderr, "the simulated ECU did not deliver its configuration\n");
        return 1;
    }
    auto* pages = workbench.Main().findChild<ui::TParameterPages*>(QStringLiteral("ParameterPages"));
    auto* box = workbench.Main().findChild<ui::TNumberEdit*>(QStringLiteral("EditSwitchTemperature"));

    // 1. The model into every control of the nine pages.
    constexpr int kShows = 300;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kShows; ++i)
        pages->ShowParameters();
    const double showUs = static_cast<double>(clock.nsecsElapsed()) / 1000.0 / kShows;

    // 2 and 3. Edits of one box on its page, the line paced and to themselves.
    TQuietLine quiet;
    link.RegisterPoll(&quiet);
    link.ClaimExclusivePoll(&quiet);
    bench::WaitFor([&] { return link.Queue().IsEmpty(); }, 5000);
    sim::TSimFaults pacing;
    pacing.PacingBaud = bench::kBaud;
    workbench.Simulator()->Ecu().SetFaults(pacing);
    workbench.Main().Pages()->setCurrentIndex(ui::pageFunctions);
    std::vector<double> queued;
    std::vector<double> acknowledged;
    std::vector<double> bounds;
    for (int i = 0; i < edits; ++i) {
        workbench.Simulator()->Ecu().ClearReceived();
        box->setText(QString::number(20 + i % 2 * 5));
        box->setModified(true);
        clock.restart();
        emit box->editingFinished();
        queued.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
        if (!bench::WaitFor([&] { return !link.Queue().Contains(cmdWriteBlock); }, 10000)) {
            std::fprintf(stderr, "edit %d was not acknowledged\n", i);
            return 1;
        }
        acknowledged.push_back(static_cast<double>(clock.nsecsElapsed()) / 1.0e6);
        qint64 bytes = 0;
        for (const auto& r : workbench.Simulator()->Ecu().Received())
            if (r.Code == cmdWriteBlock)
                bytes += bench::StuffedSize(MakePayload(r.Code, r.Data)) + EscapeFrame(r.Reply).size();
        bounds.push_back(bench::WireMs(bytes) + bench::kPacingMs);
    }
    link.ReleaseExclusivePoll(&quiet);
    link.UnregisterPoll(&quiet);

    const double ackMs = Median(acknowledged);
    const double boundMs = Median(bounds);
    std::printf("ShowParameters, nine pages:            %8.1f us\n", showUs);
    std::printf("edit, committed value to write queued: %8.1f us (median of %d)\n", Median(queued), edits);
    std::printf("edit to acknowledgement at %d baud:  %8.1f ms\n", bench::kBaud, ackMs);
    std::printf("wire time of write and answer + pacing: %7.1f ms\n", boundMs);
    std::printf("ratio:                                 %8.2f\n", boundMs > 0 ? ackMs / boundMs : 0.0);
    return 0;
}
