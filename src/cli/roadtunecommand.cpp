// SPDX-License-Identifier: GPL-3.0-or-later
// road-tune: the whole gas map corrected from drive traces, offline. The petrol drives
// give the reference, the gas drives what the car's ECU (Slave) or the kit's trim
// (Compensated) did to the mixture; the corrected map of IN.cfg's strategy goes to OUT.cfg.

#include "clicommands.h"
#include "clisession.h"

#include "assist/roadtune.h"
#include "config/datamap.h"

#include <QFile>
#include <QJsonObject>

namespace ambrel::cli {

namespace {

// Exit status of road-tune when the traces correct no cell.
constexpr int exitNothingToCorrect = 1;

// Parsed road-tune command line. A non-empty Error means nothing else in it is to be used. MinHits
// starts from the analysis settings' own default, so leaving out --min-hits keeps the same
// threshold the analysis would use.
struct TRoadTuneArgs {
    QStringList Petrol;
    QStringList Gas;
    QString In;
    QString Out;
    QString Report;
    int MinHits = TRoadTuneSettings().MinHits;
    bool Smooth = false;
    bool Json = false;
    QString Error;
};

// Options and the two bare file names may come in any order; bare words are collected and must
// number exactly two, taken as IN then OUT. --petrol and --gas repeat and append. Example: "--gas
// g.txt a.cfg b.cfg" gives Gas {g.txt}, no petrol, In a.cfg, Out b.cfg.
TRoadTuneArgs ParseRoadTune(const QStringList& args) {
    TRoadTuneArgs a;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& w = args[i];
        const bool takesValue = w == QLatin1String("--petrol") || w == QLatin1String("--gas") ||
                                w == QLatin1String("--min-hits") || w == QLatin1String("--report");
        // Checked before the ++i below, so a value option at the end of the line is reported
        // instead of indexing past the list.
        if (takesValue && i + 1 >= args.size()) {
            a.Error = QStringLiteral("%1 needs a value").arg(w);
            return a;
        }
        if (w == QLatin1String("--petrol")) {
            a.Petrol << args[++i];
        } else if (w == QLatin1String("--gas")) {
            a.Gas << args[++i];
        } else if (w == QLatin1String("--report")) {
            a.Report = args[++i];
        } else if (w == QLatin1String("--min-hits")) {
            bool ok = false;
            a.MinHits = args[++i].toInt(&ok);
            // "--min-hits 0", "--min-hits -3" and "--min-hits ten" all stop here; the message
            // quotes the word as given.
            if (!ok || a.MinHits < 1) {
                a.Error = QStringLiteral("--min-hits needs a whole number above 0, not \"%1\"").arg(args[i]);
                return a;
            }
        } else if (w == QLatin1String("--smooth")) {
            a.Smooth = true;
        } else if (w == QLatin1String("--json")) {
            a.Json = true;
        } else if (w.startsWith(QLatin1String("--"))) {
            a.Error = QStringLiteral("unknown option %1").arg(w);
            return a;
        } else {
            files << w;
        }
    }
    // At least one gas drive is required; petrol drives are not, so a line with no --petrol gets
    // through.
    if (files.size() != 2 || a.Gas.isEmpty()) {
        a.Error = QStringLiteral("usage: road-tune --petrol P.txt [--petrol P2.txt ...] --gas G.txt [--gas G2.txt "
                                 "...] IN.cfg OUT.cfg [--min-hits N] [--smooth] [--report R.csv] [--json]");
        return a;
    }
    a.In = files[0];
    a.Out = files[1];
    return a;
}

// Check and Run share ParseRoadTune, so what the check accepts is exactly what the run will parse.
QString CheckRoadTune(const QStringList& args) {
    return ParseRoadTune(args).Error;
}

int RunRoadTune(TCliSession*, const QStringList& args) {
    const TRoadTuneArgs a = ParseRoadTune(args);
    if (!a.Error.isEmpty()) {
        TCliSession::Err() << "error: " << a.Error << Qt::endl;
        return exitUsage;
    }
    TDataMap model;
    // A configuration that cannot be loaded is reported with exitUsage, the same status as an
    // unreadable trace below.
    if (const TFileResult loaded = model.LoadFromFile(a.In); !loaded.Ok()) {
        TCliSession::Err() << "error: " << loaded.Error << Qt::endl;
        return exitUsage;
    }
    TRoadTuneSettings settings;
    settings.MinHits = a.MinHits;
    settings.Smooth = a.Smooth;
    TRoadTune tune(settings);
    // Which drive a file was recorded as does not matter to the analysis (each line says
    // its fuel); the options say what the user meant, and every file is read.
    for (const QString& path : a.Petrol + a.Gas) {
        // The first trace that fails to load ends the run before any analysis, and nothing is
        // written.
        if (const TTraceError error = tune.AddTraceFile(path); error.Failed()) {
            TCliSession::Err() << "error: " << error.What << Qt::endl;
            return exitUsage;
        }
    }
    const TConfiguration& before = model.Config();
    const TRoadTuneResult result = tune.Analyse(before);
    QTextStream& out = TCliSession::Out();
    // The report is written before deciding whether any cell changed, so R.csv exists even when
    // OUT.cfg is not written.
    if (!a.Report.isEmpty()) {
        QFile report(a.Report);
        const QByteArray csv = result.Csv();
        // A short write counts as a failure just like a failed open.
        if (!report.open(QIODevice::WriteOnly) || report.write(csv) != csv.size()) {
            TCliSession::Err() << "error: cannot write " << a.Report << ": " << report.errorString() << Qt::endl;
            return exitFailure;
        }
    }
    // An empty string means there are corrections to write; otherwise it holds the reason there
    // are none.
    const QString nothing = result.NothingToCorrect();
    if (nothing.isEmpty()) {
        // The file's configuration with the corrections, its date and all, as one edit.
        TEdit tuned;
        // The corrected configuration is computed once and captured by value; the edit replaces
        // the model's whole configuration with it.
        tuned.Change = [tunedConfig = result.Apply(before)](TDataMap& m) { m.MutableConfig() = tunedConfig; };
        tuned.UndoPoint = false;
        tuned.Write = false;
        model.ApplyEdit(tuned);
        // OUT.cfg is saved only on this path; with nothing to correct, any existing OUT.cfg is
        // left untouched.
        if (const TFileResult saved = model.SaveToFile(a.Out); !saved.Ok()) {
            TCliSession::Err() << "error: " << saved.Error << Qt::endl;
            return exitFailure;
        }
    }
    if (a.Json) {
        QJsonObject o = result.Json();
        // "written" is null rather than absent when nothing was saved, so JSON readers always find
        // the key.
        o.insert(QStringLiteral("written"), nothing.isEmpty() ? QJsonValue(a.Out) : QJsonValue());
        if (!nothing.isEmpty())
            o.insert(QStringLiteral("nothingToCorrect"), nothing);
        PrintJson(o);
    } else {
        out << result.Text();
        if (nothing.isEmpty())
            out << Qt::endl << result.ChangedCells() << " cells corrected, written to " << a.Out << Qt::endl;
    }
    // stdout is flushed before the message on stderr, so on a shared terminal the report comes
    // first.
    out.flush();
    // Nothing to correct is not a success: the results are printed, but the exit status is the
    // dedicated exitNothingToCorrect.
    if (!nothing.isEmpty()) {
        TCliSession::Err() << "nothing to correct: " << nothing << "; " << a.Out << " not written" << Qt::endl;
        return exitNothingToCorrect;
    }
    return exitOk;
}

} // namespace

// MinArgs 4 is the shortest valid line: --gas, its file, IN.cfg and OUT.cfg.
const QList<TCliCommand>& RoadTuneCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "road-tune",
         .Arguments = "--petrol P.txt [--petrol P2.txt ...] --gas G.txt [--gas G2.txt ...] IN.cfg OUT.cfg "
                      "[--min-hits N] "
                      "[--smooth] [--report R.csv] [--json]",
         .Help =
             "correct IN.cfg's gas map cell by cell from drive traces (petrol drives give the reference, gas "
             "drives the correction; Compensated needs no petrol drive) and write it to OUT.cfg; prints per "
             "cell "
             "hits and change; cells below --min-hits (10) keep their value; exit status 1 nothing to "
             "correct, "
             "2 an input cannot be read",
         .MinArgs = 4,
         .MaxArgs = 64,
         .Run = RunRoadTune,
         .Check = CheckRoadTune},
    };
    return commands;
}

} // namespace ambrel::cli
