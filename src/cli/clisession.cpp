// SPDX-License-Identifier: GPL-3.0-or-later
#include "clisession.h"

#include "config/backups.h"

#include "config/datamap.h"
#include "session/linktexts.h"
#include "session/session.h"

#include "link/bytequeue.h"
#include "link/commands.h"
#include "sim/simport.h"
#include "sim/simtime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ambrel::cli {

namespace {
// A guard against a link that keeps retrying for ever (a line that answers only with
// corrupt frames): nothing in the protocol takes this long.
constexpr int kDeadlineMs = 60000;

// Waits for the outcome of one request.
class TWaiter final : public TConsumerInterface {
public:
    explicit TWaiter(QEventLoop& loop) : m_loop(loop) {}
    void OnReply(const TFrame& reply) override { Finish(TExchangeResult::TOutcome::Reply, reply); }
    void OnFailure() override { Finish(m_refused ? TExchangeResult::TOutcome::Refused : TExchangeResult::TOutcome::Failed); }
    void OnTimeout() override { Finish(TExchangeResult::TOutcome::TimedOut); }
    void MarkRefused() { m_refused = true; }
    bool Done() const { return m_done; }
    TExchangeResult Result() const { return m_result; }

private:
    void Finish(TExchangeResult::TOutcome outcome, const TFrame& reply = {}) {
        if (m_done)
            return;
        m_done = true;
        m_result.Outcome = outcome;
        m_result.Reply = reply;
        m_loop.quit();
    }
    QEventLoop& m_loop;
    TExchangeResult m_result;
    bool m_done = false;
    bool m_refused = false;
};
} // namespace

// Splits the list on commas, skipping empty items, and reads each item as NAME or NAME=VALUE. It
// stops at the first bad item, and the items before it stay applied to `car`. For example
// "compensated,gas-need=2" sets Compensated and GasNeed 2.0, while "engine-off,gas-need=9" sets
// EngineOff, resets GasNeed to 1.0 and returns the number error.
QString ParseSimulatedCar(const QString& list, TSimulatedCar& car) {
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1Char('='), 0, 0).trimmed();
        // Kept apart from the value so that "compensated=" (an empty value) still counts as a
        // value and is refused for a flag.
        const bool hasValue = item.contains(QLatin1Char('='));
        const QString value = item.section(QLatin1Char('='), 1).trimmed();
        // Maps the name to the flag member it sets. Null means the name is one of the numeric
        // conditions or an unknown one.
        bool* flag = name == QLatin1String("compensated")      ? &car.Compensated
                     : name == QLatin1String("engine-off")     ? &car.EngineOff
                     : name == QLatin1String("lock-off-stuck") ? &car.LockOffStuck
                     : name == QLatin1String("road-drive")     ? &car.RoadDrive
                     : name == QLatin1String("hold-petrol")    ? &car.HoldPetrol
                                                               : nullptr;
        if (flag) {
            if (hasValue)
                return QStringLiteral("--sim: %1 takes no value").arg(name);
            *flag = true;
            continue;
        }
        bool ok = false;
        if (name == QLatin1String("stall-every")) {
            const int seconds = value.toInt(&ok);
            // Only a whole number above zero is accepted. "stall-every=0" or "stall-every=x"
            // leaves 0 in the car and reports the number error.
            ok = ok && seconds > 0;
            car.StallEverySeconds = ok ? seconds : 0;
        } else if (name == QLatin1String("gas-need")) {
            const double factor = value.toDouble(&ok);
            // Both bounds are inclusive: 0.5 and 4 pass, 4.1 fails and GasNeed falls back to 1.0.
            ok = ok && factor >= 0.5 && factor <= 4;
            car.GasNeed = ok ? factor : 1.0;
        } else {
            return QStringLiteral("--sim: unknown condition \"%1\" (compensated, engine-off, stall-every=S, "
                                  "lock-off-stuck, gas-need=F, road-drive, hold-petrol)")
                .arg(name);
        }
        if (!ok)
            return QStringLiteral("--sim: \"%1\" needs a number: stall-every=S (seconds, above 0), "
                                  "gas-need=F (0.5 to 4)")
                .arg(item);
    }
    return {};
}

// Function-local statics, created on first use and shared by every caller. Each line here ends
// with Qt::endl, which also flushes.
QTextStream& TCliSession::Err() {
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& TCliSession::Out() {
    static QTextStream stream(stdout);
    return stream;
}

namespace {

// The simulated car's ECU comes with its engine warm and running on gas, so that a first
// look at the live values shows an engine at work rather than one not yet started. Warm
// means past the auto-tune's 70 °C with room to spare: 100 s after the engine started the
// reducer is at 79 °C (at 40 s it would still be warming through 70 °C just as a command
// begins, and whether an assistant waits for it would hang on a few simulated ticks). The
// time is a whole number of the demo's minute-long cycles after 45 s, so the car is in
// the same part of its cycle.
constexpr qint64 kWarmEngineStartMs = 45000 + 60000;

std::unique_ptr<sim::TSimPort> SimulatedEcu(const TSimulatedCar& car) {
    sim::TEngineOptions engine;
    // An engine-off car starts its clock at 0 and is frozen. Any other car starts at 105000 ms,
    // the warm point chosen above.
    engine.StartMs = car.EngineOff ? 0 : kWarmEngineStartMs;
    engine.Frozen = car.EngineOff; // the drive never starts: the key stays out
    // Widened to 64 bits before the multiplication. The default of 0 seconds stays 0 ms.
    engine.StallEveryMs = car.StallEverySeconds * qint64{1000};
    engine.LockOffStuck = car.LockOffStuck;
    engine.GasNeed = car.GasNeed;
    if (car.RoadDrive)
        engine.Scenario = sim::TDriveScenario::RoadDrive;
    auto port = std::make_unique<sim::TSimPort>(engine);
    if (car.Compensated) {
        // A Compensated car comes with a Compensated installation's configuration.
        port->Ecu().SetStrategy(sim::TStrategy::Compensated);
        port->Ecu().ResetConfiguration();
    }
    if (car.HoldPetrol)
        port->Ecu().Engine().ForcePetrol();
    return port;
}

} // namespace

// m_port points either at the simulated port owned by m_sim or at m_ownPort. The link, model and
// controller are built in this order because each later one takes references to the earlier ones.
// All of them share m_settings, the in-memory store over the installed settings.
TCliSession::TCliSession(const TSessionOptions& options, QObject* parent) : QObject(parent), m_options(options) {
    m_wall.start();
    if (m_options.Simulated) {
        m_sim = SimulatedEcu(m_options.Car);
        m_port = m_sim.get();
        m_directory = std::make_unique<sim::TSimPortDirectory>();
    } else {
        m_ownPort = std::make_unique<TQtSerialPort>();
        m_port = m_ownPort.get();
        m_directory = std::make_unique<TSystemPortDirectory>();
    }
    // The port, directory and settings are members declared before m_link, so they are destroyed
    // after it and outlive every use the link makes of them.
    m_link = std::make_unique<TLinkManager>(*m_port, *m_directory, m_settings);
    m_model = std::make_unique<TDataMap>(m_settings);
    m_model->SetBackupFolder(BackupFolder(m_settings));
    m_model->SetLink(*m_link);
    m_controller = std::make_unique<TSession>(*m_link, *m_model, m_settings);
    m_controller->SetConnectingSequence(false);
    // The last status text is kept so that Connect can name it when the ECU never answers.
    connect(m_link.get(), &TLinkManager::StateChanged, this, [this](const TLinkStateEvent& event) {
        m_lastStatus = LinkStateText(event);
        if (m_options.Verbose)
            Err() << "status: " << m_lastStatus << Qt::endl;
    });
    connect(m_link.get(), &TLinkManager::ComEvent, this, [this](const TComMessage& message) {
        if (m_options.Verbose)
            Err() << "link: " << ComMessageText(message) << Qt::endl;
    });
}

// Follows the same order as EndNow: the simulated clock stops before the link shuts down. The
// members are then destroyed in reverse declaration order, so the controller and model go before
// the link.
TCliSession::~TCliSession() {
    if (m_time)
        m_time->Stop();
    m_link->Shutdown();
}

// Simulated time applies only once OpenPort has created the clock. Before that, and in every other
// run, it is the wall time since construction.
qint64 TCliSession::NowMs() const {
    return m_time ? m_time->NowMs() : m_wall.elapsed();
}

// On simulated time the work runs only on a tick whose time is an exact multiple of `ms`; with ms
// 250 that is at 250, 500, 750 and so on. On real time a precise timer is used. In both cases the
// connection context, and the timer's parent, is `owner`, so the calls stop when it is deleted.
void TCliSession::Every(int ms, QObject* owner, const std::function<void()>& work) {
    if (m_time) {
        connect(m_time.get(), &sim::TSimulatedTime::Ticked, owner, [ms, work](qint64 now) {
            if (now % ms == 0)
                work();
        });
        return;
    }
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, owner, work);
    timer->start(ms);
}

// Only the first signal counts; later calls do nothing. The exit status is 128 plus the signal, so
// signal 2 gives 130.
void TCliSession::EndNow(int signal) {
    if (m_endedBy)
        return;
    m_endedBy = signal;
    if (m_time)
        m_time->Stop();
    m_link->Shutdown();
    QCoreApplication::exit(128 + signal);
}

// With --sim the port option is ignored and the simulated port's name is used.
int TCliSession::OpenPort() {
    QString port = m_options.Port;
    if (m_sim)
        port = QString::fromLatin1(sim::TSimPort::kName);
    if (port.isEmpty()) {
        Err() << "error: no port given (use --port NAME or --sim)" << Qt::endl;
        return exitUsage;
    }
    // On simulated time the link is started with false and the clock is then built over the link
    // and the simulated port. Every other run starts the link with true.
    if (m_sim && m_options.SimulatedTime) {
        m_link->Start(port, false);
        m_time = std::make_unique<sim::TSimulatedTime>(*m_link, *m_sim);
        m_time->Start();
    } else {
        m_link->Start(port, true);
    }
    // Both conditions must hold. When the port reports a refusal kind, that gives the specific
    // text; otherwise the port's own error string is shown.
    if (!m_port->IsOpen() || m_link->PortName() != port) {
        if (m_port->Refusal().Kind != TPortRefusalKind::None)
            Err() << "error: " << PortRefusalText(port, m_port->Refusal(), m_port->ErrorString()) << Qt::endl;
        else
            Err() << "error: cannot open " << port << ": " << m_port->ErrorString() << Qt::endl;
        return exitNoAnswer;
    }
    return exitOk;
}

// Success needs three things in any order: the link reports the ECU connected, a strategy report
// and an identification change. `check` runs after each of the last two. A failed check, a
// disconnection, a NACK of a connecting command or the 60 s deadline ends the wait with an error
// status instead.
int TCliSession::Connect() {
    if (const int opened = OpenPort(); opened != exitOk)
        return opened;
    const QString port = m_link->PortName();

    QEventLoop loop;
    int result = -1;
    bool strategy = false, ident = false;
    const auto check = [&] {
        if (m_link->ECUisConnected() && strategy && ident) {
            result = exitOk;
            loop.quit();
        }
    };
    auto c1 = connect(m_link.get(), &TLinkManager::StrategyReported, this, [&](int, bool) { strategy = true; check(); });
    auto c2 = connect(m_link.get(), &TLinkManager::IdentificationChanged, this, [&] { ident = true; check(); });
    auto c3 = connect(m_link.get(), &TLinkManager::ConnectionCheckFailed, this, [&] {
        result = exitNoAnswer;
        loop.quit();
    });
    // A connection that is lost while the strategy or identification is awaited.
    auto c4 = connect(m_link.get(), &TLinkManager::EcuDisconnected, this, [&] {
        result = exitNoAnswer;
        loop.quit();
    });
    // The link's own answers arrive through the posted delivery; a refusal of either ends it.
    auto c5 = connect(m_link.get(), &TLinkManager::NackReceived, this, [&](quint16 code) {
        // Only the refusal of one of the three connecting requests ends the wait; NACKs of other
        // codes are ignored.
        if (code == cmdReadIdent || code == cmdStrategy || code == cmdCheckConnection) {
            result = exitRefused;
            Err() << "error: the ECU refused " << CommandName(code) << " (NACK)" << Qt::endl;
            loop.quit();
        }
    });
    QTimer::singleShot(kDeadlineMs, &loop, [&] {
        result = exitNoAnswer;
        loop.quit();
    });
    // Sent only after every handler is connected, so no early answer is missed.
    m_link->CheckConnection();
    // A quit issued before exec() would be lost, so the loop is not entered once EndNow has run.
    if (!m_endedBy)
        loop.exec();
    // The handlers capture locals of this call by reference, so they must be removed before it
    // returns.
    for (const auto& c : {c1, c2, c3, c4, c5})
        disconnect(c);
    // A tool ended by a signal exits quietly with status 1.
    if (m_endedBy)
        return exitFailure;
    // Only the no-answer case prints here; a refusal has already printed its line inside the NACK
    // handler.
    if (result == exitNoAnswer)
        Err() << "error: the ECU does not answer on " << port << " ("
              << (m_lastStatus.isEmpty() ? QStringLiteral("no answer") : m_lastStatus) << ")" << Qt::endl;
    return result;
}

// Static and independent of any session. The condition is polled every 5 ms rather than waited on
// by signal. The return value re-evaluates `done`, so a condition that became true just as the
// deadline fired still counts as met.
bool TCliSession::WaitUntil(const std::function<bool()>& done, int deadlineMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// After EndNow this returns at once with the default outcome, Failed, and prints nothing.
TExchangeResult TCliSession::Exchange(const QByteArray& payload, quint8 flag) {
    if (m_endedBy)
        return {};
    QEventLoop loop;
    TWaiter waiter(loop);
    const quint16 code = PayloadCode(payload);
    // A NACK is matched to this request by its command code and only marks the waiter. The outcome
    // comes from the link's later OnFailure, which the waiter then reports as Refused.
    auto nack = connect(m_link.get(), &TLinkManager::NackReceived, this, [&](quint16 refused) {
        if (refused == code)
            waiter.MarkRefused();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(kDeadlineMs);
    // The loop is skipped when the command was not queued or the outcome already arrived during
    // SendCommand.
    if (m_link->SendCommand(payload, &waiter, flag) && !waiter.Done())
        loop.exec();
    disconnect(nack);
    if (!waiter.Done()) {
        // Not queued, or the deadline passed: take the request back so nobody calls the
        // waiter after it is gone.
        m_link->FlushLink();
        TExchangeResult r;
        r.Outcome = TExchangeResult::TOutcome::TimedOut;
        return r;
    }
    return waiter.Result();
}

// Returns at once when the controller already knows the basic configuration.
int TCliSession::ReadSensorConfiguration() {
    if (m_controller->BasicConfigurationKnown())
        return exitOk;
    bool failed = false;
    bool refused = false;
    auto c1 = connect(m_controller.get(), &TSession::BasicConfigurationFailed, this, [&] { failed = true; });
    auto c2 = connect(m_link.get(), &TLinkManager::NackReceived, this, [&](quint16 code) {
        if (code == cmdReadBlock)
            refused = true;
    });
    m_controller->ReadBasicConfiguration();
    // Waits until the configuration is known or the controller reports a failure, at most 60 s.
    const bool done = WaitUntil([&] { return m_controller->BasicConfigurationKnown() || failed; }, kDeadlineMs);
    disconnect(c1);
    disconnect(c2);
    if (done && !failed)
        return exitOk;
    if (!done)
        m_link->FlushLink(); // nobody may answer the controller after this
    // A NACK of the block read gives status 4. Any other failure, or the deadline passing, gives 3
    // with the port named.
    if (refused) {
        Err() << "error: the ECU refused " << CommandName(cmdReadBlock) << " (NACK)" << Qt::endl;
        return exitRefused;
    }
    Err() << "error: the configuration could not be read (no answer to " << CommandName(cmdReadBlock) << " on "
          << PortLabel() << ")" << Qt::endl;
    return exitNoAnswer;
}

// An unnamed code is shown as "command 0x" followed by its HexWord. After EndNow the status is 1
// and nothing is printed. A reply gives 0 without a message, and Failed and TimedOut share the
// no-answer line and status 3.
int TCliSession::ReportFailure(const TExchangeResult& result, const QByteArray& payload) {
    if (m_endedBy)
        return exitFailure; // the tool's end is what it says
    const quint16 code = PayloadCode(payload);
    const QString name = CommandName(code).isEmpty() ? QStringLiteral("command 0x") + HexWord(code)
                                                     : CommandName(code);
    switch (result.Outcome) {
    case TExchangeResult::TOutcome::Reply:
        return exitOk;
    case TExchangeResult::TOutcome::Refused:
        Err() << "error: the ECU refused " << name << " (NACK)" << Qt::endl;
        return exitRefused;
    case TExchangeResult::TOutcome::Failed:
    case TExchangeResult::TOutcome::TimedOut:
        break;
    }
    Err() << "error: no answer to " << name << " on " << PortLabel() << Qt::endl;
    return exitNoAnswer;
}

} // namespace ambrel::cli
