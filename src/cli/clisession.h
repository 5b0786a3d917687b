// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the command-line workbench: the port (a named device, or the simulated ECU
// in-process, at the end of a simulated port), the link manager with its 10 ms tick, the
// configuration model and the session controller that the window uses too, and blocking
// helpers that run the event loop until the ECU has answered. Subcommands use these and
// nothing else, so every subcommand speaks through the same core as the workbench window.
//
// The tool never changes the window's settings: it reads them (CheckRange) through a store
// whose writes stay in memory, so connecting here does not move the window's stored port.

#include "link/frame.h"
#include "link/linkmanager.h"
#include "link/qtserialport.h"
#include "link/settings.h"

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>

namespace ambrel {
class TDataMap;
class TSession;
}

namespace ambrel::sim {
class TSimPort;
class TSimulatedTime;
}

namespace ambrel::cli {

// Exit statuses of the program.
enum TExitCode { exitOk = 0, exitFailure = 1, exitUsage = 2, exitNoAnswer = 3, exitRefused = 4 };

struct TExchangeResult {
    enum class TOutcome { Reply, Refused, Failed, TimedOut };
    TOutcome Outcome = TOutcome::Failed;
    TFrame Reply;
    bool Ok() const { return Outcome == TOutcome::Reply; }
};

// The simulated car of --sim=LIST: the strategy its ECU runs and the faults of its
// installation, to try a script against what a real car may do.
struct TSimulatedCar {
    bool Compensated = false;  // "compensated": the ECU runs the Compensated strategy
    bool EngineOff = false;    // "engine-off": the key is never turned
    int StallEverySeconds = 0; // "stall-every=S": the engine stalls (and starts again)
    bool LockOffStuck = false; // "lock-off-stuck": the gas lock-off solenoid does not open
    double GasNeed = 1.0;      // "gas-need=F": injectors too small, the engine needs F times the gas
    bool RoadDrive = false;    // "road-drive": the driver holds 7 speeds at 6 loads, 5 s each, in turn
    bool HoldPetrol = false;   // "hold-petrol": the change-over switch held on petrol (a reference drive)
};
// Reads a comma-separated list of the names above into `car`; the usage error, or empty.
QString ParseSimulatedCar(const QString& list, TSimulatedCar& car);

struct TSessionOptions {
    QString Port;       // device to open
    bool Simulated = false; // start the simulated ECU in-process
    TSimulatedCar Car;      // and the car it runs
    bool Verbose = false;   // link status texts and messages on stderr
    // The in-process ECU and the link on simulated time (Simulated only).
    bool SimulatedTime = false;
};

class TCliSession : public QObject {
    Q_OBJECT
public:
    explicit TCliSession(const TSessionOptions& options, QObject* parent = nullptr);
    ~TCliSession() override;

    // Opens the port and waits for the ECU's first answer and for the link's own strategy
    // and identification answers. Returns exitOk or the status to end with (message on stderr).
    int Connect();
    // Opens the port (and starts the simulated ECU) without waiting for an answer: for a
    // command that must also reach an ECU that answers only with its bootloader.
    int OpenPort();
    // Sends one request and waits for its outcome.
    TExchangeResult Exchange(const QByteArray& payload, quint8 flag = 0);
    // Exit status and stderr line for a request that did not get its answer.
    int ReportFailure(const TExchangeResult& result, const QByteArray& payload);
    // Reads what the live measures need of the ECU's configuration (block 1: sensor types,
    // cylinders) into the model; exitOk or the status to end with (message on stderr).
    int ReadSensorConfiguration();

    // Runs the event loop until `done` holds (checked every few milliseconds) or the
    // deadline passes; returns whether it held.
    static bool WaitUntil(const std::function<bool()>& done, int deadlineMs = 60000);

    TLinkManager& Link() { return *m_link; }
    // The configuration model of the run, consumer of its own block transfers. It hears
    // the strategy the ECU reports on connecting; the window program also connects its
    // full read to EcuConnected, the tool reads only when a subcommand asks.
    TDataMap& Model() { return *m_model; }
    // The workflow shared with the window: strategy, feature level, sensor settings. Its
    // connecting sequence is off: the tool reads only what a subcommand needs.
    TSession& Controller() { return *m_controller; }
    // The simulated ECU's port (Simulated only), else null.
    sim::TSimPort* Simulator() { return m_sim.get(); }
    // The simulated clock while the session runs on simulated time, else null.
    sim::TSimulatedTime* SimulatedTime() { return m_time.get(); }
    // The session's clock in milliseconds: simulated time, or real time since it began.
    qint64 NowMs() const;
    // Calls `work` every `ms` of the session's clock until `owner` goes.
    void Every(int ms, QObject* owner, const std::function<void()>& work);
    // The tool is ended by `signal`: the link is shut down at once (its last words, such
    // as the leave request of test mode, are written before the port closes) and every
    // waiting event loop returns. Requests asked after this fail at once, and quietly.
    void EndNow(int signal);
    // The signal that ended the tool, 0 while it runs.
    int EndedBy() const { return m_endedBy; }
    QString PortLabel() const { return m_link->PortLabel(); }

    static QTextStream& Err();
    static QTextStream& Out();

private:
    TSessionOptions m_options;
    std::unique_ptr<sim::TSimPort> m_sim;
    std::unique_ptr<sim::TSimulatedTime> m_time;
    QElapsedTimer m_wall;
    std::unique_ptr<TSerialPort> m_ownPort; // the device's, when not simulated
    TSerialPort* m_port = nullptr;
    std::unique_ptr<TPortDirectory> m_directory;
    TQtSettingsStore m_installed;
    TMemorySettingsStore m_settings{&m_installed};
    std::unique_ptr<TLinkManager> m_link;
    std::unique_ptr<TDataMap> m_model; // after the link: gone before it
    std::unique_ptr<TSession> m_controller;
    QString m_lastStatus;
    int m_endedBy = 0;
};

} // namespace ambrel::cli
