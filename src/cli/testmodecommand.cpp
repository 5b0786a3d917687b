// SPDX-License-Identifier: GPL-3.0-or-later
// test-mode: the ECU's test mode on the command line, as the test mode window drives it.
// The ECU is put into test mode, the outputs named are switched on, and the inputs are
// printed as each round of them is read (once a second), for the rounds asked for or until
// the program is ended (Ctrl+C, SIGTERM, SIGHUP); then the ECU is taken out of test mode.
// Ended by a signal, the link's shutdown writes the leave request before the port closes.

#include "clicommands.h"
#include "clisession.h"

#include "link/commands.h"
#include "service/testmode.h"

#include <optional>

namespace ambrel::cli {

namespace {

struct TTestModeArgs {
    bool Solenoid = false;
    bool PetrolCut = false;
    bool Emulation = false;
    int Channel = kFirstAnalogChannel;
    int Count = 0; // rounds of inputs; 0: until the program is ended
    QString Error;
};

TTestModeArgs ParseTestModeArgs(const QStringList& args) {
    TTestModeArgs r;
    for (qsizetype i = 0; i < args.size() && r.Error.isEmpty(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--solenoid")) {
            r.Solenoid = true;
        } else if (a == QLatin1String("--petrol-cut")) {
            r.PetrolCut = true;
        } else if (a == QLatin1String("--emulation")) {
            r.Emulation = true;
        } else if (a == QLatin1String("--channel") || a == QLatin1String("--count")) {
            bool ok = false;
            const int n = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (a == QLatin1String("--channel")) {
                if (!ok || n < kFirstAnalogChannel || n > kLastAnalogChannel)
                    r.Error = QStringLiteral("--channel needs a channel from %1 to %2")
                                  .arg(kFirstAnalogChannel)
                                  .arg(kLastAnalogChannel);
                r.Channel = n;
            } else {
                if (!ok || n < 1)
                    r.Error = QStringLiteral("--count needs a whole number of at least 1");
                r.Count = n;
            }
        } else {
            r.Error = QStringLiteral("usage: test-mode [--solenoid] [--petrol-cut] [--emulation] [--channel N] "
                                     "[--count N]");
        }
    }
    return r;
}

QString CheckTestMode(const QStringList& args) {
    return ParseTestModeArgs(args).Error;
}

QString OnOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString OutputsLine(const TTestOutputs& o) {
    QString injectors;
    for (int i = 0; i < 8; ++i)
        if (o.GasInjectors & (1 << i))
            injectors += QChar(QLatin1Char('A').unicode() + i);
    return QStringLiteral("outputs: gas solenoid %1, petrol injectors %2, emulation relay %3, gas injectors %4")
        .arg(OnOff(o.Solenoid), o.PetrolCut ? QStringLiteral("cut") : QStringLiteral("connected"), OnOff(o.Emulation),
             injectors.isEmpty() ? QStringLiteral("none") : injectors);
}

QString InputsLine(const TTestInputs& in, int ecuFamily) {
    QString petrol;
    for (int i = 0; i < 8; ++i)
        petrol += (in.PetrolInjectors & (1 << i)) ? QLatin1Char('1') : QLatin1Char('0');
    QString line = QStringLiteral("inputs: petrol injectors %1, switch %2, rpm signal %3 (period %4 ms)")
                       .arg(petrol, in.ButtonPressed ? QStringLiteral("pressed") : QStringLiteral("released"),
                            OnOff(in.RpmPresent), QString::number(in.RpmPeriodMs, 'f', 2));
    if (in.AnalogChannel >= kFirstAnalogChannel)
        line += QStringLiteral(", channel %1 (%2) %3 V")
                    .arg(in.AnalogChannel)
                    .arg(AnalogChannelName(ecuFamily, in.AnalogChannel), QString::number(in.AnalogVolts, 'f', 2));
    return line;
}

// Waits for `done`, or the program's end by a signal, at most `ms` of the session's clock
// (none: no limit).
bool Await(TCliSession* session, const std::function<bool()>& done, std::optional<qint64> ms = std::nullopt) {
    const qint64 until = ms ? session->NowMs() + *ms : 0;
    const auto over = [&] { return done() || session->EndedBy() != 0 || (ms && session->NowMs() >= until); };
    while (!over())
        TCliSession::WaitUntil(over, 60000);
    return done();
}

int RunTestMode(TCliSession* session, const QStringList& args) {
    const TTestModeArgs a = ParseTestModeArgs(args);
    if (!a.Error.isEmpty()) {
        TCliSession::Err() << "error: " << a.Error << Qt::endl;
        return exitUsage;
    }
    QTextStream& out = TCliSession::Out();
    TLinkManager& link = session->Link();
    TTestModeSession test(link);
    test.SetAnalogChannel(a.Channel);
    bool refused = false;
    QObject owner;
    QObject::connect(&link, &TLinkManager::NackReceived, &owner, [&](quint16 code) {
        refused |= code == cmdTestMode || code == cmdTestCommand;
    });
    QObject::connect(&test, &TTestModeSession::OutputsChanged, &owner, [&] {
        if (test.Active())
            out << OutputsLine(test.Outputs()) << Qt::endl;
    });
    const auto failed = [&](const QString& what) {
        if (session->EndedBy())
            return exitOk; // the program's end says it
        TCliSession::Err() << "error: " << what << " on " << session->PortLabel()
                           << (refused ? QStringLiteral(" (NACK)") : QString()) << Qt::endl;
        return refused ? exitRefused : exitNoAnswer;
    };

    if (!test.Open()) {
        TCliSession::Err() << "error: another tool holds the line" << Qt::endl;
        return exitFailure;
    }
    if (!Await(session, [&] { return test.Active() || test.State() == TTestModeSession::TState::Off; }, 10000) ||
        !test.Active())
        return failed(QStringLiteral("the ECU did not enter test mode"));
    out << "test mode on" << Qt::endl;

    if (a.Solenoid)
        test.SetSolenoid(true);
    if (a.PetrolCut)
        test.SetPetrolCut(true);
    if (a.Emulation)
        test.SetEmulation(true);
    const auto switched = [&] {
        const TTestOutputs& o = test.Outputs();
        return (!a.Solenoid || o.Solenoid) && (!a.PetrolCut || o.PetrolCut) && (!a.Emulation || o.Emulation);
    };
    if (!Await(session, [&] { return switched() || !test.Active(); }, 10000) || !test.Active()) {
        test.Close();
        return failed(QStringLiteral("the outputs were not switched"));
    }

    // The inputs as each round is read, until the rounds asked for are printed, the
    // program ends, or the ECU leaves test mode by itself (or stops answering).
    int rounds = 0;
    QObject::connect(&test, &TTestModeSession::InputsRead, &owner, [&] {
        if (!test.Active() || (a.Count > 0 && rounds >= a.Count))
            return;
        ++rounds;
        out << InputsLine(test.Inputs(), link.EcuFamily()) << Qt::endl;
    });
    Await(session, [&] { return !test.Active() || (a.Count > 0 && rounds >= a.Count); });
    if (session->EndedBy())
        return exitOk;
    if (!test.Active())
        return failed(QStringLiteral("test mode ended: the ECU left it or no longer answers"));
    test.Close();
    if (!Await(session, [&] { return test.State() == TTestModeSession::TState::Off; }, 10000))
        return failed(QStringLiteral("the ECU did not confirm leaving test mode"));
    out << "test mode off" << Qt::endl;
    return exitOk;
}

} // namespace

const QList<TCliCommand>& TestModeCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "test-mode",
         .Arguments = "[--solenoid] [--petrol-cut] [--emulation] [--channel N] [--count N]",
         .Help = "put the ECU in test mode, switch on the outputs named and print the inputs once a second "
                 "(analog channel N, "
                 "4 to 23), N times or until interrupted; the ECU leaves test mode however the tool ends",
         .NeedsEcu = true,
         .MaxArgs = 7,
         .Run = RunTestMode,
         .Check = CheckTestMode},
    };
    return commands;
}

} // namespace ambrel::cli
