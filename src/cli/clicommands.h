// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of ambrel-q7-cli as a table: each names its arguments, says whether it
// needs the ECU, checks its arguments before anything is opened, and runs with the session
// and its own arguments. A new subcommand is one function and one row.

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace ambrel::cli {

class TCliSession;

struct TCliCommand {
    const char* Name;
    const char* Arguments = "";
    const char* Help = "";
    bool NeedsEcu = false;
    int MinArgs = 0;
    int MaxArgs = 0;
    int (*Run)(TCliSession* session, const QStringList& args) = nullptr;
    // Checks the arguments before the port is opened: the usage error to print (exit
    // status 2), empty when they are fine. No check: the argument count is all there is.
    QString (*Check)(const QStringList& args) = nullptr;
    // Whether these arguments need the ECU, for a command that needs it only sometimes
    // (diff with "ecu" as one side); null: NeedsEcu decides.
    bool (*NeedsEcuFor)(const QStringList& args) = nullptr;
    // The port is opened but no answer is waited for (the flasher, which must also reach
    // an ECU that only its bootloader speaks for).
    bool PortOnly = false;
    // With --sim, the simulated ECU runs on simulated time (as fast as it answers), for
    // subcommands that wait on the engine for minutes.
    bool SimulatedTime = false;
};

// All subcommands: the tables of the layers joined.
const QList<TCliCommand>& CliCommands();
// The subcommands that speak the command set directly (ident, raw).
const QList<TCliCommand>& LinkCliCommands();
// The service subcommands (dtc, counters, vin, freeze-frame, com-errors, eobd, memory, pinout).
const QList<TCliCommand>& ServiceCliCommands();
// The configuration subcommands (read-config, write-config, show-config, diff).
const QList<TCliCommand>& ConfigCliCommands();
// The live-measurement subcommands (status, record, trace-info).
const QList<TCliCommand>& MeasureCliCommands();
// The firmware subcommands (flash, pack-firmware, unpack-firmware, check-firmware).
const QList<TCliCommand>& FlasherCliCommands();
// The calibration assistants' subcommands (autotune).
const QList<TCliCommand>& AssistCliCommands();
// The road tune from drive traces (road-tune).
const QList<TCliCommand>& RoadTuneCliCommands();
// The ECU's test mode (test-mode).
const QList<TCliCommand>& TestModeCliCommands();
// Reads the ECU's whole configuration into the session's model; exitOk or the status to
// end with (message on stderr).
int ReadWholeConfiguration(TCliSession* session);
const TCliCommand* FindCliCommand(const QString& name);
QString CliUsage();
// One command's usage and help (`ambrel-q7-cli COMMAND --help`).
QString CliCommandUsage(const TCliCommand& command);
// A command's arguments with every `--option=value` given as `--option value`, so that every
// option takes either form; nothing after a lone `--` is touched (a file may be named so).
QStringList SplitOptionValues(const QStringList& args);
// Prints a --json document (indented), or one --jsonl line (compact), on stdout at once.
// "Slave", "Compensated" or "unknown" for a strategy flag.
QString StrategyName(int flag);
void PrintJson(const QJsonObject& document);
void PrintJsonLine(const QJsonObject& document);

} // namespace ambrel::cli
