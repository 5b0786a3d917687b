// The calibration assistants on the command line, for scripted benches: autotune runs the
// gas map auto-tune of the window (the same step machine, over the same link and live
// measures) and prints every correction with its ratio and the cells it changed.

#include "clicommands.h"
#include "clisession.h"

#include "assist/autotunelink.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "measure/acquisitions.h"
#include "session/session.h"
#include "sim/simserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ambrel::cli {

namespace {

// Longest a run may take on the session's clock: the installer would have given up.
constexpr qint64 kRunDeadlineMs = 30 * 60 * 1000;
// The idle target the set-up wizard uses too.
constexpr double kIdleTargetRpm = 750;

struct TAutoTuneArgs {
    bool Idle = false;
    bool KeepMap = false;
    bool Json = false;
    QString Error;
};

TAutoTuneArgs ParseAutoTuneArgs(const QStringList& args) {
    TAutoTuneArgs a;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--idle"))
            a.Idle = true;
        else if (arg == QLatin1String("--keep-map"))
            a.KeepMap = true;
        else if (arg == QLatin1String("--json"))
            a.Json = true;
        else
            a.Error = QStringLiteral("unknown argument %1 (usage: autotune [--idle] [--keep-map] [--json])").arg(arg);
    }
    return a;
}

QString CheckAutoTune(const QStringList& args) {
    return ParseAutoTuneArgs(args).Error;
}

// What the window would show, on stderr.
class TCliTuneView final : public TAutoTuneHost {
public:
    void ShowWarning(const QString& text) override { TCliSession::Err() << "warning: " << text << Qt::endl; }
};

QString HeldText(const THeldCell& h) {
    return QStringLiteral("bank %1 row %2 col %3 (%4 held at %5)")
        .arg(h.Bank)
        .arg(h.Row)
        .arg(h.Col)
        .arg(h.Wanted, 0, 'f', 3)
        .arg(h.Held, 0, 'f', 3);
}

QJsonObject CorrectionJson(const TTuneCorrection& c, int banks) {
    QJsonObject o;
    o.insert("pass", c.Pass);
    o.insert("correction", c.Iteration + 1);
    QJsonArray ratio, factor, lambda;
    for (int b = 0; b < banks; ++b) {
        const auto i = static_cast<std::size_t>(b);
        ratio.append(c.Ratio[i]);
        factor.append(c.Factor[i]);
        lambda.append(c.Lambda[i]);
    }
    o.insert("ratio", ratio);
    o.insert("factor", factor);
    o.insert("lambda", lambda);
    o.insert("cellsChanged", c.CellsChanged);
    o.insert("rpm", c.Rpm);
    o.insert("petrolMs", c.PetrolMs);
    QJsonArray held;
    for (const THeldCell& h : c.Held)
        held.append(QJsonObject{{"bank", h.Bank}, {"row", h.Row}, {"col", h.Col}, {"wanted", h.Wanted}, {"held", h.Held}});
    o.insert("held", held);
    return o;
}

QString CorrectionLine(const TTuneCorrection& c, int banks, bool compensated) {
    QString line = QStringLiteral("pass %1 correction %2:").arg(c.Pass).arg(c.Iteration + 1);
    static const char* const kLambda[] = {"switching", "rich", "lean", "no probe"};
    for (int b = 0; b < banks; ++b) {
        const auto i = static_cast<std::size_t>(b);
        line += QStringLiteral(" bank %1").arg(b + 1);
        if (!compensated)
            line += QStringLiteral(" ratio %1").arg(c.Ratio[i], 0, 'f', 3);
        line += c.Factor[i] > 0 ? QStringLiteral(" factor %1").arg(c.Factor[i], 0, 'f', 3)
                                : QStringLiteral(" not scaled");
        line += QStringLiteral(" (lambda %1)").arg(QLatin1String(kLambda[std::clamp(c.Lambda[i], 0, 3)]));
    }
    line += QStringLiteral(", %1 cells changed").arg(c.CellsChanged);
    for (const THeldCell& h : c.Held)
        line += QStringLiteral("\n  held: ") + HeldText(h);
    return line;
}

// autotune [--idle] [--keep-map] [--json]
int RunAutoTune(TCliSession* session, const QStringList& args) {
    const TAutoTuneArgs a = ParseAutoTuneArgs(args);
    if (const int status = ReadWholeConfiguration(session); status != exitOk)
        return status;
    TLinkManager& link = session->Link();
    TDataMap& model = session->Model();
    TAcquisitions acquisitions(link);
    session->Controller().SetAcquisitions(&acquisitions);
    link.SetAcquisitionModes(&acquisitions);
    TCliTuneView view;
    TLinkedAutoTune linked(link, acquisitions, model);
    linked.SetView(&view);
    TAutoTune& tune = linked.Tune();
    const TTuneMode mode = a.Idle ? TTuneMode::Idle : TTuneMode::HighSpeed;
    if (a.Idle)
        tune.SetTargetRpm(kIdleTargetRpm);
    tune.ShowTuning(mode, a.KeepMap);
    if (sim::TSimServer* simulator = session->Simulator()) {
        // The simulated driver holds the engine where the tuning wants it.
        sim::TEngineModel& engine = simulator->Ecu().Engine();
        engine.SetScenario(a.Idle ? sim::TDriveScenario::Idle : sim::TDriveScenario::Cruise);
        engine.SetCruiseRpm(static_cast<int>(tune.TargetRpm()));
    }
    const TConfiguration before = model;
    const bool compensated = model.StrategyFlag == strategyCompensated;
    const int banks = model.Banks > 1 ? 2 : 1;
    tune.Show(acquisitions.Measures());

    QObject owner;
    bool started = false;
    qint64 startMs = 0;
    int startReplies = 0;
    qsizetype printed = 0;
    QJsonArray corrections;
    session->Every(TAutoTune::kTickMs, &owner, [&] {
        tune.Tick();
        if (!started && tune.StartEnabled()) {
            tune.Start();
            started = true;
            startMs = session->NowMs();
            startReplies = linked.Replies();
        }
        for (; printed < tune.Corrections().size(); ++printed) {
            const TTuneCorrection& c = tune.Corrections()[printed];
            if (a.Json)
                corrections.append(CorrectionJson(c, banks));
            else
                TCliSession::Out() << CorrectionLine(c, banks, compensated) << Qt::endl;
        }
    });
    const bool ended = session->WaitUntil(
        [&] { return (started && !tune.Running()) || (started && session->NowMs() - startMs > kRunDeadlineMs); },
        static_cast<int>(kRunDeadlineMs));
    const double seconds = static_cast<double>(session->NowMs() - startMs) / 1000.0;
    const int replies = linked.Replies() - startReplies;
    const bool ok = tune.Succeeded();
    QString outcome = ok ? QStringLiteral("converged") : started ? QStringLiteral("stopped") : QStringLiteral("not started");
    if (!ended && started)
        tune.Cancel(); // the gas map from before the run goes back
    const QString text = tune.Instructions();

    // The map error against the simulated engine's truth, where the engine was run.
    QList<sim::TOperatingPoint> points;
    for (const TTuneCorrection& c : tune.Corrections())
        points.append({c.Rpm, c.PetrolMs});
    const bool truth = session->Simulator() && !compensated && !points.isEmpty();
    const double errorBefore = truth ? sim::VisitedCellError(before, points) : 0;
    const double errorAfter = truth ? sim::VisitedCellError(model, points) : 0;

    tune.Close();
    // The writes of the end of the run leave before the tool does.
    session->WaitUntil([&] { return link.Queue().IsEmpty(); }, 10000);
    owner.disconnect();
    acquisitions.SetStatusUpdate(false);
    link.SetAcquisitionModes(nullptr);
    session->Controller().SetAcquisitions(nullptr);
    link.FlushLink();
    link.DeliverPendingReplies();

    QTextStream& out = TCliSession::Out();
    if (a.Json) {
        QJsonObject o;
        o.insert("mode", a.Idle ? "idle" : "high speed");
        o.insert("result", outcome);
        o.insert("passes", tune.Pass());
        o.insert("corrections", corrections);
        o.insert("engineSeconds", seconds);
        o.insert("statusReplies", replies);
        o.insert("valueCorrection", QJsonArray{tune.ValueCorrection(1), tune.ValueCorrection(2)});
        if (truth) {
            o.insert("visitedCellErrorBefore", errorBefore);
            o.insert("visitedCellErrorAfter", errorAfter);
        }
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        out.flush();
    } else {
        if (ok)
            out << "converged after " << tune.Pass() << " passes" << Qt::endl;
        else
            out << outcome << ": " << text.section(QLatin1Char('\n'), 0, 0) << Qt::endl;
        out << "engine time " << QString::number(seconds, 'f', 1) << " s, " << replies << " status replies, "
            << tune.Corrections().size() << " corrections" << Qt::endl;
        if (truth)
            out << "mean error of the visited cells against the engine's true map: "
                << QString::number(100 * errorBefore, 'f', 1) << " % before, " << QString::number(100 * errorAfter, 'f', 1)
                << " % after" << Qt::endl;
    }
    if (!ok) {
        TCliSession::Err() << "error: the auto-tune did not finish (" << text.section(QLatin1Char('\n'), 0, 0) << ")"
                           << Qt::endl;
        return exitFailure;
    }
    return exitOk;
}

} // namespace

const QList<TCliCommand>& AssistCliCommands() {
    static const QList<TCliCommand> commands = {
        {"autotune", "[--idle] [--keep-map] [--json]",
         "tune the gas map with the engine running (high speed, or --idle; --keep-map starts from the ECU's map "
         "instead of the factory one) and print each correction",
         true, 0, 3, RunAutoTune, CheckAutoTune, nullptr, /*PortOnly=*/false, /*SimulatedTime=*/true},
    };
    return commands;
}

} // namespace ambrel::cli
