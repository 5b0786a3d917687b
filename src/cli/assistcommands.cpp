// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration assistants on the command line, for scripted benches: autotune runs the
// gas map auto-tune of the window (the same step machine, over the same link and live
// measures) and prints every correction with its ratio and the cells it changed.

#include "clicommands.h"
#include "clisession.h"
#include "config/jsonstyle.h"

#include "assist/autotunelink.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "measure/acquisitions.h"
#include "session/session.h"
#include "sim/simport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace ambrel::cli {

namespace {

// Longest a run may take on the session's clock unless --timeout says otherwise: the
// installer would have given up.
constexpr int kDefaultTimeoutSeconds = 30 * 60;
constexpr int kMaxTimeoutSeconds = 24 * 60 * 60;
// How long the tool waits for the engine to run before it gives up on it.
constexpr qint64 kEngineWaitMs = 60 * 1000;
// The idle target the set-up wizard uses too.
constexpr double kIdleTargetRpm = 750;

// Exit statuses of autotune beyond the common ones: why the run did not finish.
enum TTuneExit {
    exitEngineOff = 5,   // the engine did not run, or stopped during the run
    exitLowPressure = 6, // the kit fell back to petrol without gas pressure
    exitUnable = 7,      // five passes did not agree: the map is to be set by hand
    exitCancelled = 8,   // the run was cancelled (its --timeout ran out)
};

struct TAutoTuneArgs {
    bool Idle = false;
    bool KeepMap = false;
    bool Json = false;
    int TimeoutSeconds = kDefaultTimeoutSeconds;
    QString Error;
};

TAutoTuneArgs ParseAutoTuneArgs(const QStringList& args) {
    TAutoTuneArgs a;
    const QString usage =
        QStringLiteral("(usage: autotune [--idle] [--keep-map] [--json] [--timeout SECONDS])");
    for (qsizetype i = 0; i < args.size() && a.Error.isEmpty(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--idle")) {
            a.Idle = true;
        } else if (arg == QLatin1String("--keep-map")) {
            a.KeepMap = true;
        } else if (arg == QLatin1String("--json")) {
            a.Json = true;
        } else if (arg == QLatin1String("--timeout") || arg.startsWith(QLatin1String("--timeout="))) {
            const bool inline_ = arg.contains(QLatin1Char('='));
            if (!inline_ && i + 1 >= args.size()) {
                a.Error = QStringLiteral("--timeout needs a number of seconds %1").arg(usage);
                break;
            }
            const QString value = inline_ ? arg.section(QLatin1Char('='), 1) : args[++i];
            bool ok = false;
            a.TimeoutSeconds = value.toInt(&ok);
            if (!ok || a.TimeoutSeconds <= 0 || a.TimeoutSeconds > kMaxTimeoutSeconds)
                a.Error = QStringLiteral("--timeout needs a whole number of seconds from 1 to %1, not \"%2\"")
                              .arg(kMaxTimeoutSeconds)
                              .arg(value);
        } else {
            a.Error = QStringLiteral("unknown argument %1 %2").arg(arg, usage);
        }
    }
    return a;
}

QString CheckAutoTune(const QStringList& args) {
    return ParseAutoTuneArgs(args).Error;
}

// The window's warning box has nothing to show here: why the run stopped is the tool's
// last line on stderr.
class TCliTuneView final : public TAutoTuneHost {};

QString HeldText(const THeldCell& h) {
    return QStringLiteral("bank %1 row %2 col %3 (%4 held at %5)")
        .arg(h.Bank)
        .arg(h.Row)
        .arg(h.Col)
        .arg(h.Wanted, 0, 'f', 3)
        .arg(h.Held, 0, 'f', 3);
}

const char* const kLambdaWords[] = {"switching", "rich", "lean", "no probe"};

QJsonObject CorrectionJson(const TTuneCorrection& c, int banks) {
    QJsonObject o;
    o.insert("pass", c.Pass);
    o.insert("correction", c.Iteration + 1);
    QJsonArray ratio, factor, lambda;
    for (int b = 0; b < banks; ++b) {
        const auto i = static_cast<std::size_t>(b);
        ratio.append(Rounded(c.Ratio[i], 3));
        factor.append(Rounded(c.Factor[i], 3));
        lambda.append(kLambdaWords[std::clamp(c.Lambda[i], 0, 3)]);
    }
    o.insert("ratio", ratio);
    o.insert("factor", factor);
    o.insert("lambda", lambda);
    o.insert("cellsChanged", c.CellsChanged);
    o.insert("rpm", Quantity(c.Rpm, 0, "rpm"));
    o.insert("petrolTime", Quantity(c.PetrolMs, 2, "ms"));
    QJsonArray held;
    for (const THeldCell& h : c.Held)
        held.append(QJsonObject{{"bank", h.Bank},
                                {"row", h.Row},
                                {"col", h.Col},
                                {"wanted", Rounded(h.Wanted, 3)},
                                {"held", Rounded(h.Held, 3)}});
    o.insert("held", held);
    return o;
}

QString CorrectionLine(const TTuneCorrection& c, int banks, bool compensated) {
    QString line = QStringLiteral("pass %1 correction %2:").arg(c.Pass).arg(c.Iteration + 1);
    const auto& kLambda = kLambdaWords;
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

// How a run ended, for the exit status, stderr and the JSON.
struct TTuneEnd {
    int Status = exitOk;
    QString Reason;  // short, for the JSON
    QString Message; // the line on stderr
};

TTuneEnd EndOf(const TAutoTune& tune, bool engineSeen, bool timedOut, int timeoutSeconds) {
    if (tune.Succeeded())
        return {exitOk, QStringLiteral("converged"), {}};
    if (!engineSeen)
        return {exitEngineOff, QStringLiteral("engine off"),
                QStringLiteral("the engine is not running: start it, let it idle and run autotune again")};
    if (timedOut)
        return {exitCancelled, QStringLiteral("timeout"),
                QStringLiteral("the auto-tune did not finish within %1 s: it was cancelled and the gas "
                               "map put back as it was")
                    .arg(timeoutSeconds)};
    switch (tune.StopReason()) {
    case TTuneStop::EngineStopped:
        return {exitEngineOff, QStringLiteral("engine stopped"), tune.Outcome()};
    case TTuneStop::LowPressure:
        return {exitLowPressure, QStringLiteral("low pressure"), tune.Outcome()};
    case TTuneStop::Unable:
        return {exitUnable, QStringLiteral("unable"), tune.Outcome()};
    case TTuneStop::LinkLost:
        return {exitNoAnswer, QStringLiteral("no answer"),
                QStringLiteral("the ECU stopped answering during the auto-tune: the gas map it holds "
                               "may be the run's")};
    case TTuneStop::Cancelled:
    case TTuneStop::None:
        break;
    }
    return {exitCancelled, QStringLiteral("cancelled"), QStringLiteral("the auto-tune was cancelled")};
}

// autotune [--idle] [--keep-map] [--json] [--timeout SECONDS]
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
    sim::TEngineModel* engine = session->Simulator() ? &session->Simulator()->Ecu().Engine() : nullptr;
    if (engine) {
        // The simulated driver holds the engine where the tuning wants it.
        engine->SetScenario(a.Idle ? sim::TDriveScenario::Idle : sim::TDriveScenario::Cruise);
        engine->SetCruiseRpm(static_cast<int>(tune.TargetRpm()));
    }
    const TConfiguration before = model.Config();
    const bool compensated = model.Config().StrategyFlag == strategyCompensated;
    const int banks = model.Config().Banks > 1 ? 2 : 1;
    const qint64 shownMs = session->NowMs();
    const qint64 timeoutMs = a.TimeoutSeconds * qint64{1000};
    tune.Show(acquisitions.Measures());

    QObject owner;
    bool started = false;
    qint64 startMs = 0;
    int startReplies = 0;
    qsizetype printed = 0;
    QString lastStep;
    std::optional<sim::TGasBalance> balanceBefore;
    QJsonArray corrections;
    session->Every(TAutoTune::kTickMs, &owner, [&] {
        tune.Tick();
        // What the window would say, once each time it changes, from the first status reply
        // (before it the tool knows nothing of the engine) to the end of the run (what
        // follows is the tool's own last words).
        if (tune.HasStatus() && !(started && !tune.Running()) && tune.StepText() != lastStep) {
            lastStep = tune.StepText();
            TCliSession::Err() << "step: " << lastStep << Qt::endl;
        }
        if (!started && tune.StartEnabled()) {
            if (engine)
                balanceBefore = engine->GasBalance(1);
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
    const auto elapsed = [&] { return session->NowMs() - shownMs; };
    session->WaitUntil(
        [&] {
            if (started)
                return !tune.Running() || elapsed() >= timeoutMs;
            return elapsed() >= std::min(timeoutMs, kEngineWaitMs); // the engine never ran
        },
        static_cast<int>(timeoutMs + kEngineWaitMs)); // on the wall clock, should simulated time stand still
    const bool timedOut = tune.Running();
    if (timedOut)
        tune.Cancel(); // the gas map from before the run goes back
    const double seconds = started ? static_cast<double>(session->NowMs() - startMs) / 1000.0 : 0.0;
    const int replies = started ? linked.Replies() - startReplies : 0;
    const TTuneEnd end = EndOf(tune, started, timedOut, a.TimeoutSeconds);

    // The map error against the simulated engine's truth, where the engine was run.
    QList<sim::TOperatingPoint> points;
    for (const TTuneCorrection& c : tune.Corrections())
        points.append({c.Rpm, c.PetrolMs});
    const bool truth = engine && !compensated && !points.isEmpty();
    const double errorBefore = truth ? sim::VisitedCellError(before, points) : 0;
    const double errorAfter = truth ? sim::VisitedCellError(model.Config(), points) : 0;

    tune.Close();
    // The writes of the end of the run leave before the tool does.
    session->WaitUntil([&] { return link.Queue().IsEmpty(); }, 10000);
    std::optional<sim::TGasBalance> balanceAfter;
    if (engine && started)
        balanceAfter = engine->GasBalance(1);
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
        o.insert("result", end.Status == exitOk ? QStringLiteral("converged")
                           : started            ? QStringLiteral("stopped")
                                                : QStringLiteral("not started"));
        if (end.Status != exitOk)
            o.insert("reason", end.Reason);
        o.insert("passes", tune.Pass());
        o.insert("corrections", corrections);
        o.insert("engineTime", Quantity(seconds, 1, "s"));
        o.insert("statusReplies", replies);
        o.insert("valueCorrection", QJsonArray{Rounded(tune.ValueCorrection(1), 3), Rounded(tune.ValueCorrection(2), 3)});
        if (truth) {
            o.insert("visitedCellErrorBefore", Quantity(100 * errorBefore, 1, "%"));
            o.insert("visitedCellErrorAfter", Quantity(100 * errorAfter, 1, "%"));
        }
        if (balanceBefore && balanceAfter) {
            o.insert("mapErrorBefore", Quantity(100 * balanceBefore->Error(), 1, "%"));
            o.insert("mapErrorAfter", Quantity(100 * balanceAfter->Error(), 1, "%"));
        }
        if (engine) // the whole map against the truth over the cells the road drive visits
            o.insert("roadDriveCellErrorAfter",
                     Quantity(100 * sim::RoadDriveCellError(model.Config()), 1, "%"));
        PrintJson(o);
    } else {
        if (end.Status == exitOk)
            out << "converged after " << tune.Pass() << " passes" << Qt::endl;
        else
            out << (started ? "stopped: " : "not started: ") << end.Reason << Qt::endl;
        out << "engine time " << QString::number(seconds, 'f', 1) << " s, " << replies << " status replies, "
            << tune.Corrections().size() << " corrections" << Qt::endl;
        if (truth)
            out << "mean error of the visited cells against the engine's true map: "
                << QString::number(100 * errorBefore, 'f', 1) << " % before, " << QString::number(100 * errorAfter, 'f', 1)
                << " % after" << Qt::endl;
        if (balanceBefore && balanceAfter)
            out << "gas map against the engine's need where it ran: "
                << QString::asprintf("%+.1f", 100 * balanceBefore->Error()) << " % before, "
                << QString::asprintf("%+.1f", 100 * balanceAfter->Error()) << " % after" << Qt::endl;
    }
    if (end.Status != exitOk)
        TCliSession::Err() << "error: " << end.Message << Qt::endl;
    return end.Status;
}

} // namespace

const QList<TCliCommand>& AssistCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "autotune",
         .Arguments = "[--idle] [--keep-map] [--json] [--timeout SECONDS]",
         .Help =
             "tune the gas map with the engine running (high speed, or --idle; --keep-map starts from the "
             "ECU's map instead of the factory one) and print each correction; the steps on stderr; exit "
             "status 5 the engine is not running or stopped, 6 gas pressure too low, 7 unable to finish, 8 "
             "cancelled at the timeout (default 1800 s)",
         .NeedsEcu = true,
         .MaxArgs = 5,
         .Run = RunAutoTune,
         .Check = CheckAutoTune,
         .SimulatedTime = true},
    };
    return commands;
}

} // namespace ambrel::cli
