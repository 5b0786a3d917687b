// SPDX-License-Identifier: GPL-3.0-or-later
// ambrel-q7-cli: the workbench on the command line, over the same link core as the window.

#include "link/version.h"
#include "clicommands.h"
#include "clisession.h"

#include "session/endsignals.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace ambrel;
using namespace ambrel::cli;

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
    // The tool writes UTF-8 (names of makes and models, translated texts); a Windows console
    // shows it right only when told so.
    SetConsoleOutputCP(CP_UTF8);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ambrel-q7-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);

    TSessionOptions options;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // After a command's name: that command's own help.
            const TCliCommand* command = rest.isEmpty() ? nullptr : FindCliCommand(rest.first());
            TCliSession::Out() << (command ? CliCommandUsage(*command) : CliUsage());
            return exitOk;
        }
        if (a == QLatin1String("--version")) {
            TCliSession::Out() << "ambrel-q7-cli " << ambrel::VersionText() << Qt::endl;
            return exitOk;
        }
        if (a == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                TCliSession::Err() << "error: --port needs a device name" << Qt::endl;
                return exitUsage;
            }
            options.Port = args[++i];
        } else if (a.startsWith(QLatin1String("--port="))) {
            options.Port = a.mid(7);
        } else if (a == QLatin1String("--sim")) {
            options.Simulated = true;
        } else if (a.startsWith(QLatin1String("--sim="))) {
            options.Simulated = true;
            if (const QString error = ParseSimulatedCar(a.mid(6), options.Car); !error.isEmpty()) {
                TCliSession::Err() << "error: " << error << Qt::endl;
                return exitUsage;
            }
        } else if (a == QLatin1String("--verbose") || a == QLatin1String("-v")) {
            options.Verbose = true;
        } else if (a.startsWith(QLatin1String("--")) && rest.isEmpty()) {
            TCliSession::Err() << "error: unknown option " << a << Qt::endl << CliUsage();
            return exitUsage;
        } else {
            rest << a;
        }
    }
    if (rest.isEmpty()) {
        TCliSession::Err() << CliUsage();
        return exitUsage;
    }
    const TCliCommand* command = FindCliCommand(rest.first());
    const QStringList commandArgs = SplitOptionValues(rest.mid(1));
    if (!command) {
        TCliSession::Err() << "error: unknown command " << rest.first() << Qt::endl << CliUsage();
        return exitUsage;
    }
    if (commandArgs.size() < command->MinArgs || commandArgs.size() > command->MaxArgs) {
        TCliSession::Err() << "error: usage: " << command->Name << ' ' << command->Arguments << Qt::endl;
        return exitUsage;
    }
    // Wrong arguments are told at once, before a port is opened or an ECU waited for.
    if (command->Check) {
        if (const QString error = command->Check(commandArgs); !error.isEmpty()) {
            TCliSession::Err() << "error: " << error << Qt::endl;
            return exitUsage;
        }
    }
    if (!(command->NeedsEcuFor ? command->NeedsEcuFor(commandArgs) : command->NeedsEcu))
        return command->Run(nullptr, commandArgs);
    if (options.Simulated == !options.Port.isEmpty()) {
        TCliSession::Err() << "error: give either --port NAME or --sim" << Qt::endl;
        return exitUsage;
    }
    options.SimulatedTime = options.Simulated && command->SimulatedTime;
    // Ended from outside while it talks to the ECU (Ctrl+C, SIGTERM at logout or shutdown,
    // the terminal closed): the session ends the link at once, which takes an ECU in test
    // mode out of it, and the tool ends with 128 + the signal's number as a shell reports it.
    // (Before a port is opened a signal ends the tool the usual way.)
    TEndSignals endSignals;
    TCliSession session(options);
    QObject::connect(&endSignals, &TEndSignals::Received, &session, [&session](int signal) { session.EndNow(signal); });
    int status = command->PortOnly ? session.OpenPort() : session.Connect();
    if (status == exitOk && !session.EndedBy())
        status = command->Run(&session, commandArgs);
    if (const int signal = session.EndedBy()) {
        TCliSession::Err() << "ambrel-q7-cli: ended by " << SignalName(signal) << Qt::endl;
        return 128 + signal;
    }
    return status;
}
