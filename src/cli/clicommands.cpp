// SPDX-License-Identifier: GPL-3.0-or-later
#include "clicommands.h"

#include "clisession.h"
#include "link/bytequeue.h"
#include "link/commands.h"

#include <QJsonDocument>

namespace ambrel::cli {

// Gathers the command tables of every layer into one list that lookup, each command's usage and
// the full usage text all walk, and holds the link-level commands ident and raw. Each command's
// Run takes the session and its arguments and returns an exit status; raw's Check runs the same
// parser as its Run and keeps only the error text, so the two cannot disagree. StrategyName turns
// a strategy flag into its name, with every flag other than 0 and 1 shown as unknown. The rest
// splits "--name=value" words for option parsing and prints JSON documents to stdout.
QString StrategyName(int flag) {
    switch (flag) {
    case 0:
        return QStringLiteral("Slave");
    case 1:
        return QStringLiteral("Compensated");
    default:
        return QStringLiteral("unknown");
    }
}

namespace {

int RunIdent(TCliSession* session, const QStringList&) {
    // The link parsed the identification on connecting; ask once more so that the printed
    // text is this request's answer, and so that a refusal is seen here too.
    const QByteArray strategyPayload = Payload::Strategy(Payload::TStrategyRequest::Query);
    // The strategy is asked before the identification, and either failed exchange returns through
    // ReportFailure before anything is printed.
    const TExchangeResult strategy = session->Exchange(strategyPayload);
    if (!strategy.Ok())
        return session->ReportFailure(strategy, strategyPayload);
    const QByteArray identPayload = Payload::Plain(cmdReadIdent);
    const TExchangeResult ident = session->Exchange(identPayload);
    if (!ident.Ok())
        return session->ReportFailure(ident, identPayload);

    TLinkManager& link = session->Link();
    link.ParseIdentification(ident.Reply.FrameDataPart());
    const int answer = Answer::Strategy(strategy.Reply.FrameDataPart());
    QTextStream& out = TCliSession::Out();
    out << "Identification:   " << QString::fromLatin1(ident.Reply.FrameDataPart()) << Qt::endl;
    out << "Family:           " << link.EcuFamily() << (link.EcuFamily() == 0 ? " (WUX)" : "") << Qt::endl;
    out << "Firmware major:   " << link.FirmwareMajor() << Qt::endl;
    out << "Hardware version: " << link.HardwareVersion() << Qt::endl;
    out << "Firmware release: " << link.FirmwareRelease() << Qt::endl;
    // The strategy answer is one above the flag: answer 2 prints Compensated, answer 1 Slave, and
    // any other answer goes through -1 to "unknown".
    out << "Strategy:         " << StrategyName(answer == 1 || answer == 2 ? answer - 1 : -1) << Qt::endl;
    out << "Port:             " << session->PortLabel() << Qt::endl;
    return exitOk;
}

// The words are joined first, so "01 02", "0102" and "01:02" give the same bytes; for {"0x01",
// "02:03"} the text becomes "010203" and three bytes. Only a leading 0x is dropped, an odd digit
// count or a non-hex character fails and leaves data untouched, and no words give an empty, valid
// data part.
bool ParseHexData(const QStringList& words, QByteArray& data) {
    QString joined = words.join(QString());
    joined.remove(QLatin1Char(' ')).remove(QLatin1Char(':'));
    if (joined.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        joined = joined.mid(2);
    if (joined.size() % 2 != 0)
        return false;
    for (QChar c : joined)
        if (!isxdigit(c.toLatin1()))
            return false;
    data = QByteArray::fromHex(joined.toLatin1());
    return true;
}

// The request of `raw CODE [HEX-DATA]`, or the usage error.
struct TRawRequest {
    QByteArray Payload;
    QString Error;
};

TRawRequest ParseRaw(const QStringList& args) {
    const auto code = ParseCommandCode(args.value(0));
    QByteArray data;
    if (!code || !ParseHexData(args.mid(1), data))
        return {{}, QStringLiteral("raw needs a command code (0x0007, 7 or cmdCheckConnection) and hex data")};
    // Two bytes of the payload go to the command code, so the data may hold kMaxPayload - 2 bytes,
    // as the error text says.
    if (data.size() + 2 > kMaxPayload)
        return {{}, QStringLiteral("at most %1 data bytes fit in a frame").arg(kMaxPayload - 2)};
    return {MakePayload(*code, data), {}};
}

QString CheckRaw(const QStringList& args) {
    return ParseRaw(args).Error;
}

int RunRaw(TCliSession* session, const QStringList& args) {
    const TRawRequest request = ParseRaw(args);
    if (!request.Error.isEmpty()) {
        TCliSession::Err() << "error: " << request.Error << Qt::endl;
        return exitUsage;
    }
    const QByteArray& payload = request.Payload;
    const TExchangeResult result = session->Exchange(payload);
    if (!result.Ok())
        return session->ReportFailure(result, payload);
    // With no data the dump is empty and trimmed() drops the space after the colon, leaving just
    // the code and ":".
    TCliSession::Out() << (HexWord(result.Reply.Code()) + QStringLiteral(": ") + HexDump(result.Reply.FrameDataPart()))
                              .trimmed()
                       << Qt::endl;
    return exitOk;
}

// The exit statuses every command shares; a command's own meanings of 1 and 5 to 8 are in
// its help text.
QString ExitStatusText() {
    return QStringLiteral("exit status: 0 success, 1 the command failed (see its help), 2 usage error, 3 the ECU "
                          "does not answer, 4 the ECU refused, 5-8 the auto-tune stopped (engine off, pressure, "
                          "unable, timeout), 128+N ended by signal N\n");
}

} // namespace

const QList<TCliCommand>& LinkCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "ident",
         .Help = "connect and print the identification, version numbers and strategy",
         .NeedsEcu = true,
         .Run = RunIdent},
        {.Name = "raw",
         .Arguments = "CODE [HEX-DATA]",
         .Help = "send one request and print the answer's code and data in hex",
         .NeedsEcu = true,
         .MinArgs = 1,
         .MaxArgs = 250,
         .Run = RunRaw,
         .Check = CheckRaw},
    };
    return commands;
}

const QList<TCliCommand>& CliCommands() {
    // Each layer brings its own table; the order here is the order of the usage text.
    static const QList<TCliCommand> all = LinkCliCommands() + ServiceCliCommands() + TestModeCliCommands() +
                                          ConfigCliCommands() + MeasureCliCommands() + FlasherCliCommands() +
                                          AssistCliCommands() + RoadTuneCliCommands();
    return all;
}

const TCliCommand* FindCliCommand(const QString& name) {
    // Linear search in table order: if two layers used one name, only the earlier table's command
    // could be found.
    for (const TCliCommand& c : CliCommands())
        if (name == QLatin1String(c.Name))
            return &c;
    return nullptr;
}

QString CliCommandUsage(const TCliCommand& c) {
    // Commands that need the ECU, always or for some arguments, get the port or simulator choice
    // in front of their name.
    return QStringLiteral("usage: ambrel-q7-cli %1%2 %3\n\n%4\n\n%5")
        .arg(c.NeedsEcu || c.NeedsEcuFor ? QStringLiteral("(--port NAME | --sim[=CONDITIONS]) ") : QString(),
             QLatin1String(c.Name), QLatin1String(c.Arguments), QLatin1String(c.Help), ExitStatusText());
}

QStringList SplitOptionValues(const QStringList& args) {
    QStringList split;
    bool options = true;
    // A word such as "--timeout=30" becomes "--timeout" and "30"; after a "--" word nothing more
    // is split, and "--" itself stays in the list.
    for (const QString& a : args) {
        if (a == QLatin1String("--"))
            options = false;
        const qsizetype equals = a.indexOf(QLatin1Char('='));
        // equals > 2 keeps words like "--=x" whole, since they have no option name before the '='.
        if (options && a.startsWith(QLatin1String("--")) && equals > 2)
            split << a.left(equals) << a.mid(equals + 1);
        else
            split << a;
    }
    return split;
}

QString CliUsage() {
    QString text = QStringLiteral("usage: ambrel-q7-cli (--port NAME | --sim[=CONDITIONS]) [--verbose] COMMAND [ARGS]\n"
                                  "       ambrel-q7-cli --help | --version\n\ncommands:\n");
    for (const TCliCommand& c : CliCommands())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(c.Name), QLatin1String(c.Arguments), QLatin1String(c.Help));
    text += QStringLiteral("\n") + ExitStatusText();
    return text;
}

void PrintJson(const QJsonObject& document) {
    // The stream is flushed after each document so a reader of the pipe gets it at once.
    TCliSession::Out() << QJsonDocument(document).toJson(QJsonDocument::Indented);
    TCliSession::Out().flush();
}

void PrintJsonLine(const QJsonObject& document) {
    // The compact form has no trailing newline, so one is added to give one JSON object per line.
    TCliSession::Out() << QJsonDocument(document).toJson(QJsonDocument::Compact) << '\n';
    TCliSession::Out().flush();
}

} // namespace ambrel::cli
