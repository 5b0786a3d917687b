// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration subcommands: read the ECU's configuration into a .cfg file, write a
// .cfg file into the ECU, and show a file's configuration in engineering units.

#include "clicommands.h"
#include "clisession.h"
#include "config/jsonstyle.h"

#include "config/configdiff.h"
#include "config/datamap.h"
#include "config/ecuread.h"
#include "link/commands.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cstring>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

namespace ambrel::cli {

namespace {

// Progress and messages of the model's transfers, on stderr.
class TStderrView final : public TConfigView {
public:
    void ShowProgress(const QString& text, int percent) override {
        TCliSession::Err() << text << ": " << percent << '%' << Qt::endl;
    }
    void SetProgress(int percent) override { TCliSession::Err() << "  " << percent << '%' << Qt::endl; }
    void ShowMessage(const QString& text, int) override { TCliSession::Err() << text << Qt::endl; }
    void ShowError(const QString& text) override { TCliSession::Err() << "error: " << text << Qt::endl; }
};

// Watches a whole transfer of the session's model: refusals and a lost port.
struct TTransferWatch {
    bool Refused = false;
    QString Lost;
    QList<QMetaObject::Connection> Links;
    explicit TTransferWatch(TCliSession* session) {
        Links << QObject::connect(&session->Link(), &TLinkManager::NackReceived, [this](quint16 code) {
            if (code == cmdReadBlock || code == cmdWriteBlock)
                Refused = true;
        });
        Links << QObject::connect(&session->Link(), &TLinkManager::PortLost,
                                  [this](const QString& port, const QString& reason) {
                                      Lost = QStringLiteral("the port %1 failed: %2").arg(port, reason);
                                  });
    }
    ~TTransferWatch() {
        for (const auto& c : Links)
            QObject::disconnect(c);
    }
    int Status() const { return Refused && Lost.isEmpty() ? exitRefused : exitNoAnswer; }
    QString Why() const {
        return !Lost.isEmpty() ? Lost : Refused ? QStringLiteral("refused by the ECU") : QStringLiteral("no answer");
    }
};

} // namespace

// Reads all 16 blocks. Every block answer has been matched to its request by the link
// (block number and bank), so each block counts once; the read succeeds only when all
// 16 arrived and none failed.
int ReadWholeConfiguration(TCliSession* session) {
    TDataMap& model = session->Model();
    TStderrView view;
    model.SetView(&view);
    TTransferWatch watch(session);
    QSet<int> read;
    int failed = 0;
    auto c1 = QObject::connect(&model, &TDataMap::BlockUploaded, [&](int block, int bank) { read.insert(block * 10 + bank); });
    auto c2 = QObject::connect(&model, &TDataMap::RequestFailed, [&](bool) { ++failed; });
    model.UploadAll(1);
    const bool finished = session->WaitUntil([&] { return read.size() + failed >= kImageRecordCount; });
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    model.SetView(nullptr);
    if (finished && failed == 0 && read.size() == kImageRecordCount)
        return exitOk;
    if (!finished)
        session->Link().FlushLink(); // nobody may answer the model after this
    TCliSession::Err() << "error: the configuration could not be read (" << read.size() << " of " << kImageRecordCount
                       << " blocks; " << watch.Why() << ")" << Qt::endl;
    return watch.Status();
}

namespace {

// Writes the whole configuration (failed blocks go once more) and names the blocks that
// the ECU may now hold wrongly when it still fails.
int WriteWholeConfiguration(TCliSession* session) {
    TDataMap& model = session->Model();
    TStderrView view;
    model.SetView(&view);
    TTransferWatch watch(session);
    bool done = false, ok = false;
    QList<TBlockBank> left;
    auto c = QObject::connect(&model, &TDataMap::WholeWriteFinished,
                              [&](bool success, const QList<TBlockBank>& blocks, const QString&) {
                                  done = true;
                                  ok = success;
                                  left = blocks;
                              });
    model.DownloadAll(QObject::tr("Download in progress"), true);
    const bool finished = session->WaitUntil([&] { return done; });
    QObject::disconnect(c);
    model.SetView(nullptr);
    if (!model.LastBackup().isEmpty())
        TCliSession::Err() << "The ECU's configuration before the write is saved as " << model.LastBackup()
                           << Qt::endl;
    if (finished && ok)
        return exitOk;
    if (!finished) {
        session->Link().FlushLink();
        TCliSession::Err() << "error: the configuration could not be written (no outcome; " << watch.Why() << ")"
                           << Qt::endl;
        return exitNoAnswer;
    }
    QStringList names;
    for (const TBlockBank& bb : left)
        names << TDataMap::BlockText(bb);
    TCliSession::Err() << "error: the configuration could not be written (" << watch.Why() << "); " << left.size()
                       << " of " << kImageRecordCount << " blocks may now be wrong in the ECU: " << names.join("; ")
                       << Qt::endl;
    return watch.Status();
}

// "-" in place of a file name stands for standard input (a configuration piped in) or,
// for read-config, standard output.
bool IsStdio(const QString& path) {
    return path == QLatin1String("-");
}

// Standard input copied once into a temporary file, so that the file checks apply to it as
// to any file and a command can look at it twice (checked before the port opens, then
// loaded). A configuration is a few kilobytes; what is far beyond is cut at 1 MiB and then
// refused by the size check.
const QTemporaryFile& StdinCopy() {
    static QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/ambrel-q7-stdin-XXXXXX.cfg"));
    if (!copy.isOpen() && copy.open()) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            copy.write(in.read(1 << 20));
        copy.flush();
    }
    return copy;
}

// Loads a configuration file, or standard input for "-" (named so in errors).
TFileResult LoadConfiguration(TDataMap& model, const QString& path) {
    if (!IsStdio(path))
        return model.LoadFromFile(path);
    const QString copy = StdinCopy().fileName();
    TFileResult loaded = model.LoadFromFile(copy);
    loaded.Error.replace(copy, QStringLiteral("standard input"));
    return loaded;
}

int RunReadConfig(TCliSession* session, const QStringList& args) {
    const int status = ReadWholeConfiguration(session);
    if (status != exitOk)
        return status; // the file is not touched
    TDataMap& model = session->Model();
    if (IsStdio(args.value(0))) {
        // The file's bytes on stdout, exactly as a file would hold them; the message on stderr.
        const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ambrel-q7-read-XXXXXX"));
        QFile file(folder.filePath(QStringLiteral("read.cfg")));
        const TFileResult saved = folder.isValid() ? model.SaveToFile(file.fileName())
                                                   : TFileResult{QStringLiteral("no temporary folder")};
        QFile out;
        if (!saved.Ok() || !file.open(QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)) {
            TCliSession::Err() << "error: " << (saved.Ok() ? file.errorString() : saved.Error) << Qt::endl;
            return exitFailure;
        }
        TCliSession::Out().flush();
        const QByteArray bytes = file.readAll();
        if (out.write(bytes) != bytes.size() || !out.flush()) {
            TCliSession::Err() << "error: standard output: " << out.errorString() << Qt::endl;
            return exitFailure;
        }
        TCliSession::Err() << "Read the configuration (" << StrategyName(model.Config().StrategyFlag) << ")"
                           << Qt::endl;
        return exitOk;
    }
    const TFileResult saved = model.SaveToFile(args.value(0));
    if (!saved.Ok()) {
        TCliSession::Err() << "error: " << saved.Error << Qt::endl;
        return exitFailure;
    }
    TCliSession::Out() << "Read the configuration (" << StrategyName(model.Config().StrategyFlag) << ") into "
                       << args.value(0) << Qt::endl;
    return exitOk;
}

// A file that is not a complete configuration is refused before the port is opened.
QString CheckWriteConfig(const QStringList& args) {
    TDataMap model;
    return LoadConfiguration(model, args.value(0)).Error;
}

int RunWriteConfig(TCliSession* session, const QStringList& args) {
    TDataMap& model = session->Model();
    const TFileResult loaded = LoadConfiguration(model, args.value(0));
    if (!loaded.Ok()) {
        TCliSession::Err() << "error: " << loaded.Error << Qt::endl;
        return exitFailure;
    }
    const int status = WriteWholeConfiguration(session);
    if (status != exitOk)
        return status;
    // The file's strategy goes last, as the ECU takes the configuration for it.
    const QByteArray select = Payload::Strategy(model.Config().StrategyFlag == strategyCompensated
                                                    ? Payload::TStrategyRequest::SelectCompensated
                                                    : Payload::TStrategyRequest::SelectSlave);
    const TExchangeResult result = session->Exchange(select);
    if (!result.Ok())
        return session->ReportFailure(result, select);
    TCliSession::Out() << "Wrote " << args.value(0) << " (" << StrategyName(model.Config().StrategyFlag)
                       << ") into the ECU" << Qt::endl;
    return exitOk;
}

QString Number(double v) {
    return QString::number(v, 'g', 10);
}

// The decimals a parameter is shown with: those of its display mask; whole numbers and
// flags have none.
int ParameterDecimals(const TParameterInfo& p) {
    if (!std::holds_alternative<double TConfiguration::*>(p.Field))
        return 0;
    const char* point = std::strchr(p.Mask, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

// A parameter of show-config: its value with its unit, and beside them the bounds and the
// step its editing box takes ({"value", "unit", "lower", "upper", "step"}).
QJsonObject ParameterJson(const TConfiguration& c, const TParameterInfo& p) {
    QJsonObject o;
    if (std::holds_alternative<bool TConfiguration::*>(p.Field))
        o.insert(QStringLiteral("value"), c.*std::get<bool TConfiguration::*>(p.Field));
    else
        o.insert(QStringLiteral("value"), Rounded(ParameterValue(c, p), ParameterDecimals(p)));
    if (*p.Unit)
        o.insert(QStringLiteral("unit"), JsonUnit(QLatin1String(p.Unit)));
    o.insert(QStringLiteral("lower"), Rounded(p.Lower, 3));
    o.insert(QStringLiteral("upper"), Rounded(p.Upper, 3));
    if (p.Step > 0)
        o.insert(QStringLiteral("step"), Rounded(p.Step, 3));
    return o;
}

int RunShowConfig(TCliSession*, const QStringList& args) {
    const bool json = args.contains(QStringLiteral("--json"));
    QStringList files = args;
    files.removeAll(QStringLiteral("--json"));
    if (files.size() != 1) {
        TCliSession::Err() << "error: usage: show-config FILE.cfg [--json]" << Qt::endl;
        return exitUsage;
    }
    TDataMap model;
    const TFileResult loaded = LoadConfiguration(model, files.first());
    if (!loaded.Ok()) {
        TCliSession::Err() << "error: " << loaded.Error << Qt::endl;
        return exitFailure;
    }
    QTextStream& out = TCliSession::Out();
    if (json) {
        QJsonObject o;
        o.insert(QStringLiteral("strategy"), StrategyName(model.Config().StrategyFlag));
        o.insert(QStringLiteral("supercharged"), model.Config().Supercharged);
        o.insert(QStringLiteral("carMake"), model.Config().CarMake);
        o.insert(QStringLiteral("carModel"), model.Config().CarModel);
        o.insert(QStringLiteral("configDate"), model.Config().ConfigDate);
        // The bounds and step are the parameter's description, which the editing
        // controls and the range check read too.
        for (const TParameterInfo& p : ParameterTable())
            o.insert(JsonKey(QLatin1String(p.Name)), ParameterJson(model.Config(), p));
        for (int t = 0; t < kMapTypeCount; ++t) {
            const TMapShape* s = MapShape(t);
            const auto type = static_cast<TMapTypeOfData>(t);
            QJsonArray values;
            for (int r = 1; r <= s->Rows; ++r) {
                QJsonArray row;
                for (int c = 1; c <= s->Cols; ++c)
                    row.append(Rounded(model.Config().GetValue(type, s->Rows > 1 ? r : 0, c), s->Decimals));
                if (s->Rows > 1)
                    values.append(row);
                else
                    values = row;
            }
            o.insert(JsonKey(QLatin1String(s->Name)), Quantity(values, QLatin1String(s->Unit)));
        }
        PrintJson(o);
        return exitOk;
    }
    out << "Strategy: " << StrategyName(model.Config().StrategyFlag)
        << (model.Config().Supercharged ? ", supercharged" : "") << Qt::endl;
    out << "CarMake: " << model.Config().CarMake << Qt::endl;
    out << "CarModel: " << model.Config().CarModel << Qt::endl;
    out << "ConfigDate: " << model.Config().ConfigDate << Qt::endl;
    for (const TParameterInfo& p : ParameterTable()) {
        out << p.Name << ": " << Number(ParameterValue(model.Config(), p));
        if (*p.Unit)
            out << ' ' << p.Unit;
        out << Qt::endl;
    }
    for (int t = 0; t < kMapTypeCount; ++t) {
        const TMapShape* s = MapShape(t);
        out << s->Name << (*s->Unit ? QStringLiteral(" (%1)").arg(QLatin1String(s->Unit)) : QString()) << ':';
        for (int r = 1; r <= s->Rows; ++r) {
            if (s->Rows > 1)
                out << Qt::endl << "  ";
            for (int c = 1; c <= s->Cols; ++c)
                out << ' '
                    << Number(
                           model.Config().GetValue(static_cast<TMapTypeOfData>(t), s->Rows > 1 ? r : 0, c));
        }
        out << Qt::endl;
    }
    return exitOk;
}

// ---- diff A B [--json]: each side a .cfg file, "ecu" or "defaults"

QStringList DiffOperands(const QStringList& args) {
    QStringList sides = args;
    sides.removeAll(QStringLiteral("--json"));
    return sides;
}

bool DiffNeedsEcu(const QStringList& args) {
    return DiffOperands(args).contains(QStringLiteral("ecu"));
}

QString CheckDiff(const QStringList& args) {
    const QStringList sides = DiffOperands(args);
    if (sides.size() != 2)
        return QStringLiteral("usage: diff A B [--json] (each a .cfg file, ecu or defaults)");
    return {};
}

// Loads one side into `model`; the factory defaults are made after the other side is
// known (same fuel, aspiration and strategy), so they are left for the caller.
int LoadDiffSide(TCliSession* session, const QString& side, TDataMap& model) {
    if (side == QLatin1String("defaults"))
        return exitOk;
    if (side == QLatin1String("ecu")) {
        // Read as the compare window reads it: block by block, beside the session's model.
        TTransferWatch watch(session);
        TEcuConfigurationRead read(session->Link());
        bool done = false;
        bool ok = false;
        QObject::connect(&read, &TEcuConfigurationRead::Finished, [&](bool success) {
            done = true;
            ok = success;
        });
        const bool started = read.Start(session->Model().Config());
        const bool finished = started && session->WaitUntil([&] { return done; });
        if (finished && ok) {
            TEdit taken;
            taken.Change = [&read](TDataMap& m) { m.MutableConfig() = read.Configuration(); };
            taken.UndoPoint = false;
            taken.Write = false;
            model.ApplyEdit(taken);
            return exitOk;
        }
        read.Cancel();
        if (!finished)
            session->Link().FlushLink(); // nobody may answer the read after this
        QStringList names;
        for (const TBlockBank& bb : read.Failed())
            names << TDataMap::BlockText(bb);
        const QString which = names.isEmpty() ? QString() : QStringLiteral(": ") + names.join(QStringLiteral("; "));
        TCliSession::Err() << "error: the configuration could not be read (" << watch.Why() << ")" << which
                           << Qt::endl;
        return watch.Status();
    }
    const TFileResult loaded = LoadConfiguration(model, side);
    if (!loaded.Ok()) {
        TCliSession::Err() << "error: " << loaded.Error << Qt::endl;
        return exitUsage;
    }
    return exitOk;
}

// Exit status as diff(1) has it: 0 the same, 1 different; 2 a side that cannot be read.
int RunDiff(TCliSession* session, const QStringList& args) {
    const bool json = args.contains(QStringLiteral("--json"));
    const QStringList sides = DiffOperands(args);
    TDataMap a;
    TDataMap b;
    TDataMap* models[2] = {&a, &b};
    for (int i = 0; i < 2; ++i)
        if (const int status = LoadDiffSide(session, sides[i], *models[i]); status != exitOk)
            return status;
    TConfiguration configs[2] = {a.Config(), b.Config()};
    for (int i = 0; i < 2; ++i) {
        if (sides[i] != QLatin1String("defaults"))
            continue;
        configs[i] = FactoryDefaultsFor(configs[1 - i]);
    }
    const QList<TConfigDifference> differences = CompareConfigurations(configs[0], configs[1]);
    QTextStream& out = TCliSession::Out();
    auto valueText = [](const TConfigDifference& d, bool second) {
        if (d.Kind == TConfigDifference::TKind::Text)
            return second ? d.TextB : d.TextA;
        return DifferenceValueText(second ? d.B : d.A);
    };
    if (json) {
        QJsonArray list;
        for (const TConfigDifference& d : differences) {
            QJsonObject o{{QStringLiteral("group"), d.Group}, {QStringLiteral("name"), d.Name}};
            if (!d.Unit.isEmpty())
                o.insert(QStringLiteral("unit"), JsonUnit(d.Unit));
            if (d.Kind == TConfigDifference::TKind::Text) {
                o.insert(QStringLiteral("a"), d.TextA);
                o.insert(QStringLiteral("b"), d.TextB);
            } else {
                const int decimals = d.Kind == TConfigDifference::TKind::Cell ? MapShape(d.Map)->Decimals
                                     : d.Parameter                            ? ParameterDecimals(*d.Parameter)
                                                                              : 3;
                o.insert(QStringLiteral("a"), Rounded(d.A, decimals));
                o.insert(QStringLiteral("b"), Rounded(d.B, decimals));
            }
            list.append(o);
        }
        PrintJson(QJsonObject{{QStringLiteral("a"), sides[0]},
                              {QStringLiteral("b"), sides[1]},
                              {QStringLiteral("differences"), list}});
    } else {
        for (const TConfigDifference& d : differences) {
            out << d.Name << ": " << valueText(d, false) << " | " << valueText(d, true);
            if (!d.Unit.isEmpty())
                out << ' ' << d.Unit;
            out << Qt::endl;
        }
        TCliSession::Err() << differences.size() << (differences.size() == 1 ? " difference" : " differences")
                           << Qt::endl;
    }
    out.flush();
    return differences.isEmpty() ? exitOk : exitFailure;
}

} // namespace

const QList<TCliCommand>& ConfigCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "read-config",
         .Arguments = "FILE.cfg|-",
         .Help = "read the configuration (16 blocks) from the ECU and save it (- : to stdout)",
         .NeedsEcu = true,
         .MinArgs = 1,
         .MaxArgs = 1,
         .Run = RunReadConfig},
        {.Name = "write-config",
         .Arguments = "FILE.cfg|-",
         .Help = "write a configuration file (- : from stdin) into the ECU, then select its strategy",
         .NeedsEcu = true,
         .MinArgs = 1,
         .MaxArgs = 1,
         .Run = RunWriteConfig,
         .Check = CheckWriteConfig},
        {.Name = "show-config",
         .Arguments = "FILE.cfg|- [--json]",
         .Help = "print a configuration file's (- : from stdin) parameters, maps, axes and curves",
         .MinArgs = 1,
         .MaxArgs = 2,
         .Run = RunShowConfig},
        {.Name = "diff",
         .Arguments = "A B [--json]",
         .Help = "compare two configurations (each a .cfg file, ecu or defaults): every parameter, map cell "
                 "and axis "
                 "point that differs; exit status 1 when they differ",
         .MinArgs = 2,
         .MaxArgs = 3,
         .Run = RunDiff,
         .Check = CheckDiff,
         .NeedsEcuFor = DiffNeedsEcu},
    };
    return commands;
}

} // namespace ambrel::cli
