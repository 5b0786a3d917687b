// SPDX-License-Identifier: GPL-3.0-or-later
// ambrel-ecu-sim: the simulated ECU on a pseudo-terminal, for trying the workbench and
// its command-line tool without a car. It prints the device to open, then serves until
// it is interrupted.

#include "link/version.h"
#include "simbootloader.h"
#include "simserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QStringList>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

using namespace ambrel::sim;

namespace {

// Signals are turned into a byte on a pipe, which the event loop reads, so that the
// program leaves through the normal end of the event loop.
int g_signalPipe[2] = {-1, -1};

// Does nothing but write one byte to the pipe; the event loop does the quitting. The byte's value
// does not matter, only that it arrives, and the write's result is dropped because a handler has
// nothing to do about a failed write.
void OnSignal(int) {
    const char b = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &b, 1);
}

// Creates the pipe and routes SIGINT and SIGTERM to OnSignal. It returns false if the pipe or
// either sigaction call fails, and then main stops. It must run before the QSocketNotifier is
// built, because until then g_signalPipe[0] is still -1.
bool InstallSignalHandlers() {
    if (::pipe(g_signalPipe) != 0)
        return false;
    // Close-on-exec keeps both ends of the pipe out of any program this process might start.
    for (const int fd : g_signalPipe)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // The struct is zero-initialised, so every field not set below starts cleared.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls the signal interrupts carry on, instead of failing with EINTR
    // inside Qt or the server.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// Accepts 0x-prefixed hexadecimal or decimal.
bool ParseNumber(const QString& text, int& value) {
    bool ok = false;
    const QString t = text.trimmed();
    // The prefix is matched without regard to case, so "0X1f" and "0x1F" both give 31, and " 42 "
    // gives 42 after trimming.
    const long v =
        t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toLong(&ok, 16) : t.toLong(&ok, 10);
    // The range -1..0x7FFFFFFF lets options such as --refuse-times take -1 and keeps the cast
    // below from wrapping. On failure, value is left untouched. Each caller applies its own
    // tighter minimum or maximum.
    if (!ok || v < -1 || v > 0x7FFFFFFF)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Prints the message to stderr and returns exit status 2, so main can end with "return Fail(...)"
// at the first bad option.
int Fail(const QString& message) {
    QTextStream(stderr) << "ambrel-ecu-sim: " << message << Qt::endl;
    return 2;
}

// "P3391:present", "U300A:stored", "C0120:not-ready": a trouble code as the workbench
// writes it and its status; nothing for anything else.
std::optional<TDtcEntry> ParseStoredCode(const QString& text) {
    // The letter's index in this string becomes the code's top two bits: P 0, C 1, B 2, U 3.
    static const QString kLetters = QStringLiteral("PCBU");
    // The name is the part before the first ':' and the status is everything after it. With no
    // colon the status is empty, and an empty status counts as "present".
    const QString name = text.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
    const QString status = text.section(QLatin1Char(':'), 1).trimmed().toLower();
    // The digit after the letter must be 0..3 because it gets only two bits of the 16-bit code.
    // Five characters leave three hex digits, so low is at most 0xFFF.
    if (name.size() != 5 || kLetters.indexOf(name[0]) < 0 || name[1] < QLatin1Char('0') || name[1] > QLatin1Char('3'))
        return std::nullopt;
    bool ok = false;
    const int low = name.mid(2).toInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    TDtcEntry entry;
    // The code packs letter, digit and low into 16 bits. "U300A" gives 3<<14 | 3<<12 | 0x00A =
    // 0xF00A, and "P0301" gives 0x0301.
    entry.Code = static_cast<quint16>(kLetters.indexOf(name[0]) << 14 | (name[1].unicode() - '0') << 12 | low);
    // Status counts: not-ready 0, present 1, stored 2. Any other status text rejects the whole
    // entry.
    if (status == QLatin1String("not-ready"))
        entry.Status = 0;
    else if (status == QLatin1String("present") || status.isEmpty())
        entry.Status = 1;
    else if (status == QLatin1String("stored"))
        entry.Status = 2;
    else
        return std::nullopt;
    return entry;
}

} // namespace

// Parses every option first and stops at the first bad value, with exit status 2. It then builds
// the server and applies the ECU settings, installs signal handling, opens the pseudo-terminal and
// prints its name, and serves until SIGINT or SIGTERM ends the event loop.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ambrel-ecu-sim"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ambrel::VersionText()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated gas-injection ECU on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption silenceAfter(QStringLiteral("silence-after"),
                                          QStringLiteral("Answer the first N requests, then nothing."),
                                          QStringLiteral("N"));
    const QCommandLineOption dropEvery(QStringLiteral("drop-every"),
                                       QStringLiteral("Ignore every K-th request."), QStringLiteral("K"));
    const QCommandLineOption corruptEvery(QStringLiteral("corrupt-every"),
                                          QStringLiteral("Spoil the checksum of every K-th reply."),
                                          QStringLiteral("K"));
    const QCommandLineOption nack(
        QStringLiteral("nack"),
        QStringLiteral("Refuse these request codes (hex 0x.. or decimal, comma-separated)."),
        QStringLiteral("CODE[,CODE]"));
    const QCommandLineOption echoEvery(QStringLiteral("echo-every"),
                                       QStringLiteral("Echo every K-th request before its reply."),
                                       QStringLiteral("K"));
    const QCommandLineOption incompleteEvery(QStringLiteral("incomplete-every"),
                                             QStringLiteral("Cut every K-th reply short."),
                                             QStringLiteral("K"));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Wait MS before each reply."),
                                   QStringLiteral("MS"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Pace the line at B baud, 10 bits a byte (0 = no pacing)."),
                                  QStringLiteral("B"));
    const QCommandLineOption ident(QStringLiteral("ident"), QStringLiteral("Identification text."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption strategy(QStringLiteral("strategy"), QStringLiteral("slave or compensated."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption sequence(QStringLiteral("sequence"),
                                      QStringLiteral("sequential, full-group or semi-sequential."),
                                      QStringLiteral("KIND"));
    const QCommandLineOption frozen(QStringLiteral("frozen"), QStringLiteral("Stop the engine's clock."));
    const QCommandLineOption startAt(
        QStringLiteral("start-at"),
        QStringLiteral("Start the engine's clock at S seconds (with --frozen: the "
                       "moment to freeze)."),
        QStringLiteral("S"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the engine's noise."),
                                  QStringLiteral("N"));
    const QCommandLineOption stallEvery(QStringLiteral("stall-every"),
                                        QStringLiteral("Stall the engine every S seconds (it restarts by itself)."),
                                        QStringLiteral("S"));
    const QCommandLineOption dtc(
        QStringLiteral("dtc"),
        QStringLiteral("Store these trouble codes instead of the demo car's (a name such as P0301[:present|stored|not-ready], "
                       "comma-separated; \"none\" for none)."),
        QStringLiteral("LIST"));
    const QCommandLineOption comErrors(QStringLiteral("com-errors"),
                                       QStringLiteral("The COM error log (codes, comma-separated; \"none\" for none)."),
                                       QStringLiteral("LIST"));
    const QCommandLineOption vin(QStringLiteral("vin"), QStringLiteral("The VIN held (17 characters)."),
                                 QStringLiteral("TEXT"));
    const QCommandLineOption blank(QStringLiteral("blank"),
                                   QStringLiteral("A blank ECU: no application, only the bootloader answers."));
    const QCommandLineOption monitorNeverOpens(QStringLiteral("monitor-never-opens"),
                                               QStringLiteral("The bootloader ignores ESC and starts the application."));
    const QCommandLineOption refuseLine(QStringLiteral("refuse-line"),
                                        QStringLiteral("Refuse download line N (1 = the first record) with \"n\"."),
                                        QStringLiteral("N"));
    const QCommandLineOption refuseTimes(QStringLiteral("refuse-times"),
                                         QStringLiteral("How often --refuse-line refuses it (-1 = always; default 1)."),
                                         QStringLiteral("N"));
    const QCommandLineOption eraseMs(QStringLiteral("erase-ms"), QStringLiteral("An erase takes MS milliseconds."),
                                     QStringLiteral("MS"));
    const QCommandLineOption drive(QStringLiteral("drive"),
                                   QStringLiteral("What the driver does: cycle (the demo's minute of idling and "
                                                  "blips), idle, cruise[:RPM], sweep or road (7 speeds at 6 "
                                                  "loads, 5 s each, over and over)."),
                                   QStringLiteral("SCENARIO"));
    const QCommandLineOption holdPetrol(QStringLiteral("hold-petrol"),
                                        QStringLiteral("The change-over switch held on petrol: the car drives on "
                                                       "petrol until the switch is pressed (a reference drive)."));
    const QCommandLineOption cylinders(QStringLiteral("cylinders"), QStringLiteral("Cylinders of the car (1..8)."),
                                       QStringLiteral("N"));
    const QCommandLineOption banks(QStringLiteral("banks"), QStringLiteral("Lambda probes (banks) of the car: 1 or 2."),
                                   QStringLiteral("N"));
    const QCommandLineOption signal(QStringLiteral("rpm-signal"),
                                    QStringLiteral("The car's ignition signal: SOURCE:PULSES, the source 0 wasted "
                                                   "spark, 1 direct coil, 2 crank/cam shaft."),
                                    QStringLiteral("S:P"));
    parser.addOptions({silenceAfter, dropEvery, corruptEvery, nack, echoEvery, incompleteEvery, delay, baud,
                       ident, strategy, sequence, frozen, startAt, seed, stallEvery, dtc, comErrors, vin, blank,
                       monitorNeverOpens, refuseLine, refuseTimes, eraseMs, drive, holdPetrol, cylinders, banks, signal});
    // process() handles --help and --version and rejects unknown options by exiting by itself, so
    // the code below sees only known options.
    parser.process(app);

    TSimFaults faults;
    TBootFaults bootFaults;
    // RefuseTimes starts at 1, so "refuse line N once" holds unless --refuse-times overrides it.
    // Every other fault keeps its struct default unless its option is given.
    bootFaults.RefuseTimes = 1;
    bootFaults.MonitorNeverOpens = parser.isSet(monitorNeverOpens);
    int stallSeconds = 0;
    // The table ties each numeric option to the field it fills, by reference, and to its lowest
    // allowed value. The minimum is -1 only where -1 has a meaning, as for --silence-after and
    // --refuse-times. The value from --stall-every goes into stallSeconds, which drives the timer
    // below.
    const struct {
        const QCommandLineOption& Option;
        int& Target;
        int Minimum;
    } numbers[] = {
        {silenceAfter, faults.SilenceAfter, -1},
        {dropEvery, faults.DropEvery, 0},
        {corruptEvery, faults.CorruptEvery, 0},
        {echoEvery, faults.EchoEvery, 0},
        {incompleteEvery, faults.IncompleteEvery, 0},
        {delay, faults.AnswerDelayMs, 0},
        {baud, faults.PacingBaud, 0},
        {stallEvery, stallSeconds, 0},
        {refuseLine, bootFaults.RefuseLine, 0},
        {refuseTimes, bootFaults.RefuseTimes, -1},
        {eraseMs, bootFaults.EraseMs, 0},
    };
    for (const auto& n : numbers) {
        if (!parser.isSet(n.Option))
            continue;
        // The parsed value is written into its target before the minimum is checked, but a value
        // below the minimum ends the program anyway. The message names the option's first name,
        // for example: --delay needs a number, not "abc".
        if (!ParseNumber(parser.value(n.Option), n.Target) || n.Target < n.Minimum)
            return Fail(QStringLiteral("--%1 needs a number, not \"%2\"")
                            .arg(n.Option.names().constFirst(), parser.value(n.Option)));
    }
    // --nack may be given more than once, and each value is a comma list. "--nack 0x10,32" inserts
    // codes 16 and 32, and empty pieces such as those in "1,,2" are skipped.
    for (const QString& codes : parser.values(nack)) {
        for (const QString& text : codes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            int code = 0;
            // Codes are kept to 0..0xFFFF because they are stored as quint16. The -1 that
            // ParseNumber allows is refused here.
            if (!ParseNumber(text, code) || code < 0 || code > 0xFFFF)
                return Fail(QStringLiteral("--nack: \"%1\" is not a command code").arg(text));
            faults.NackCodes.insert(static_cast<quint16>(code));
        }
    }

    TEngineOptions engine;
    engine.Frozen = parser.isSet(frozen);
    if (parser.isSet(sequence)) {
        const QString kind = parser.value(sequence);
        if (kind == QLatin1String("sequential"))
            engine.Sequence = TInjectionSequence::Sequential;
        else if (kind == QLatin1String("full-group"))
            engine.Sequence = TInjectionSequence::FullGroup;
        else if (kind == QLatin1String("semi-sequential"))
            engine.Sequence = TInjectionSequence::SemiSequential;
        else
            return Fail(QStringLiteral("--sequence: \"%1\" is not a sequence kind").arg(kind));
    }
    if (parser.isSet(drive)) {
        // The word before ':' chooses the scenario. The error message quotes the whole value, for
        // example "warp:3000".
        const QString name = parser.value(drive).section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("cycle"))
            engine.Scenario = TDriveScenario::Cycle;
        else if (name == QLatin1String("idle"))
            engine.Scenario = TDriveScenario::Idle;
        else if (name == QLatin1String("sweep"))
            engine.Scenario = TDriveScenario::Sweep;
        else if (name == QLatin1String("cruise"))
            engine.Scenario = TDriveScenario::Cruise;
        else if (name == QLatin1String("road"))
            engine.Scenario = TDriveScenario::RoadDrive;
        else
            return Fail(QStringLiteral("--drive: \"%1\" is not a scenario").arg(parser.value(drive)));
        // The part after ':' sets CruiseRpm whatever scenario was named, so "cruise:2500" gives
        // 2500 and "idle:2500" sets it too. A missing part keeps the default of 3000.
        const QString rpm = parser.value(drive).section(QLatin1Char(':'), 1);
        if (!rpm.isEmpty() && (!ParseNumber(rpm, engine.CruiseRpm) || engine.CruiseRpm < 900 || engine.CruiseRpm > 6500))
            return Fail(QStringLiteral("--drive: the cruise speed \"%1\" is not within 900 to 6500 rpm").arg(rpm));
    }
    // Up to 8 cylinders, matching the eight channels of each per-cylinder array in TEngineValues.
    if (parser.isSet(cylinders) &&
        (!ParseNumber(parser.value(cylinders), engine.Cylinders) || engine.Cylinders < 1 || engine.Cylinders > 8))
        return Fail(QStringLiteral("--cylinders needs 1 to 8"));
    if (parser.isSet(banks) && (!ParseNumber(parser.value(banks), engine.Banks) || engine.Banks < 1 || engine.Banks > 2))
        return Fail(QStringLiteral("--banks needs 1 or 2"));
    if (parser.isSet(signal)) {
        // Exactly one colon is needed. "2:4" means a crank/cam shaft signal with 4 pulses per
        // revolution, while "2" or "2:4:1" fail.
        const QStringList parts = parser.value(signal).split(QLatin1Char(':'));
        if (parts.size() != 2 || !ParseNumber(parts[0], engine.Signal.Source) || engine.Signal.Source < 0 ||
            engine.Signal.Source > 2 || !ParseNumber(parts[1], engine.Signal.PulsesPerRev) ||
            engine.Signal.PulsesPerRev < 1 || engine.Signal.PulsesPerRev > 8)
            return Fail(QStringLiteral("--rpm-signal needs SOURCE:PULSES, the source 0 to 2 and 1 to 8 pulses"));
    }
    if (parser.isSet(startAt)) {
        bool ok = false;
        const double s = parser.value(startAt).toDouble(&ok);
        if (!ok || s < 0)
            return Fail(QStringLiteral("--start-at needs seconds, not \"%1\"").arg(parser.value(startAt)));
        // Seconds may be fractional and are truncated to whole milliseconds, so 1.5 gives 1500 and
        // 0.0015 gives 1.
        engine.StartMs = static_cast<qint64>(s * 1000);
    }
    if (parser.isSet(seed)) {
        int value = 0;
        // Only 0..0x7FFFFFFF passes here, so the upper half of the quint32 seed range cannot be
        // chosen from the command line.
        if (!ParseNumber(parser.value(seed), value) || value < 0)
            return Fail(QStringLiteral("--seed needs a number"));
        engine.Seed = static_cast<quint32>(value);
    }

    // The server is built from the engine options. Every setter below acts on its ECU before
    // Start, so the first request already sees them.
    TSimServer server(engine);
    TSimEcu& ecu = server.Ecu();
    ecu.SetFaults(faults);
    ecu.Bootloader().SetFaults(bootFaults);
    if (parser.isSet(blank))
        ecu.MakeBlank(0);
    // With --hold-petrol the kit is forced onto petrol from the start. It leaves petrol only when
    // the fuel switch is pressed, as PressFuelSwitch describes.
    if (parser.isSet(holdPetrol))
        ecu.Engine().ForcePetrol();
    if (parser.isSet(ident))
        ecu.SetIdent(parser.value(ident).toLatin1());
    if (parser.isSet(strategy)) {
        const QString name = parser.value(strategy);
        if (name == QLatin1String("slave"))
            ecu.SetStrategy(TStrategy::Slave);
        else if (name == QLatin1String("compensated"))
            ecu.SetStrategy(TStrategy::Compensated);
        else
            return Fail(QStringLiteral("--strategy: \"%1\" is neither slave nor compensated").arg(name));
    }
    // "none" gives an empty list, which replaces the demo car's codes with nothing. Without --dtc
    // the demo codes stay, and one bad entry fails the whole run.
    if (parser.isSet(dtc)) {
        QList<TDtcEntry> codes;
        const QString list = parser.value(dtc);
        if (list != QLatin1String("none")) {
            for (const QString& text : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const std::optional<TDtcEntry> entry = ParseStoredCode(text);
                if (!entry)
                    return Fail(QStringLiteral("--dtc: \"%1\" is not a trouble code with a status").arg(text));
                codes << *entry;
            }
        }
        ecu.SetTroubleCodes(codes);
    }
    if (parser.isSet(comErrors)) {
        QList<quint16> codes;
        const QString list = parser.value(comErrors);
        if (list != QLatin1String("none")) {
            for (const QString& text : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                int code = 0;
                // Unlike --nack, code 0 is refused here. Only 1..0xFFFF become COM error codes.
                if (!ParseNumber(text, code) || code <= 0 || code > 0xFFFF)
                    return Fail(QStringLiteral("--com-errors: \"%1\" is not an error code").arg(text));
                codes << static_cast<quint16>(code);
            }
        }
        ecu.SetComErrors(codes);
    }
    if (parser.isSet(vin)) {
        const QByteArray text = parser.value(vin).toLatin1();
        // The length is counted in Latin-1 bytes after conversion, so exactly 17 bytes reach
        // SetVin.
        if (text.size() != 17)
            return Fail(QStringLiteral("--vin needs 17 characters"));
        ecu.SetVin(text);
    }

    // Signal handling is installed only after every option has been checked, so a bad option never
    // leaves handlers behind.
    if (!InstallSignalHandlers())
        return Fail(QStringLiteral("cannot install the signal handlers"));
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    // Reading the byte drains the pipe, so the notifier does not fire again for the same signal.
    // quit() then lets exec() return normally, and main's objects are destroyed in order.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] {
        char b = 0;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &b, 1);
        QCoreApplication::quit();
    });

    // The timer counts wall-clock time of the event loop, not model time: "--stall-every 30" calls
    // Stall every 30000 ms while serving. With 0, the default, it is never started.
    QTimer stallTimer;
    if (stallSeconds > 0) {
        QObject::connect(&stallTimer, &QTimer::timeout, &app, [&ecu] { ecu.Engine().Stall(); });
        stallTimer.start(stallSeconds * 1000);
    }

    // Start opens the pseudo-terminal. On failure the server's error string goes into the exit
    // message.
    if (!server.Start())
        return Fail(QStringLiteral("cannot open a pseudo-terminal: %1").arg(server.ErrorString()));
    std::printf("ambrel-ecu-sim: open %s\n", qPrintable(server.DeviceName()));
    // Flushing pushes the device line out at once even when stdout is a pipe, where it would
    // otherwise sit in the buffer while the program serves.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
