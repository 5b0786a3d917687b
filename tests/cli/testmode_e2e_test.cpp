// SPDX-License-Identifier: GPL-3.0-or-later
// The test-mode subcommand against the simulated ECU over a pseudo-terminal, and how the
// tool ends: however it is ended, the ECU is taken out of test mode before the tool goes,
// so that no output stays driven.

#include "link/commands.h"
#include "sim/simserver.h"
#include "support/qtprinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include "clirun.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class TestModeCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString();
        // The tool reads the window's settings: a folder of its own.
        environment.insert("XDG_CONFIG_HOME", home.path());
    }
    // The positions in what the ECU received of: entering test mode, the gas solenoid
    // switched on, and the last leave request (-1 for none).
    struct TOrder {
        qsizetype Enter = -1, Solenoid = -1, Leave = -1, Count = 0;
    };
    TOrder Order() {
        TOrder o;
        const auto& received = server.Ecu().Received();
        o.Count = received.size();
        for (qsizetype i = 0; i < received.size(); ++i) {
            const TReceivedRequest& r = received[i];
            if (r.Code == cmdTestMode && r.Data == QByteArray(1, 1) && o.Enter < 0)
                o.Enter = i;
            if (r.Code == cmdTestCommand && r.Data == QByteArray::fromHex("0101") && !r.Reply.isEmpty())
                o.Solenoid = i;
            if (r.Code == cmdTestMode && r.Data == QByteArray(1, 2))
                o.Leave = i;
        }
        return o;
    }
    TSimServer server;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(TestModeCli, DrivesTheOutputsPrintsTheInputsAndLeavesAtTheEnd) {
    const TRun run = RunCli(server.DeviceName(), {"test-mode", "--solenoid", "--channel", "8", "--count", "2"}, 60000,
                            environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split('\n');
    ASSERT_GE(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines.first(), "test mode on");
    EXPECT_TRUE(run.out.contains("outputs: gas solenoid on, petrol injectors connected")) << run.out.toStdString();
    EXPECT_EQ(run.out.count("), channel 8 (Battery voltage) "), 2) << run.out.toStdString();
    EXPECT_EQ(lines.last(), "test mode off");
    const TOrder o = Order();
    EXPECT_TRUE(o.Enter >= 0 && o.Enter < o.Solenoid && o.Solenoid < o.Leave) << o.Enter << " " << o.Solenoid << " " << o.Leave;
    EXPECT_FALSE(server.Ecu().InTestMode());
}

TEST_F(TestModeCli, WrongOptionsAreRefusedBeforeTheEcuIsAsked) {
    for (const QStringList& args : {QStringList{"test-mode", "--channel", "3"}, QStringList{"test-mode", "--count", "0"},
                                    QStringList{"test-mode", "--gas"}}) {
        const TRun run = RunCli(server.DeviceName(), args, 60000, environment);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("error: ")) << run.err.toStdString();
    }
    EXPECT_TRUE(server.Ecu().Received().isEmpty());
}

// Logout, shutdown, Ctrl+C, a closed terminal: the tool is ended by a signal while the ECU
// drives the gas solenoid in test mode. It tells the ECU to leave test mode, then ends
// with 128 + the signal's number as a shell reports it.
TEST_F(TestModeCli, EndedByASignalItTakesTheEcuOutOfTestModeFirst) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        server.Ecu().ClearReceived();
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(AMBREL_CLI_PATH), {"--port", server.DeviceName(), "test-mode", "--solenoid"});
        ASSERT_TRUE(WaitFor([&] { return Order().Solenoid >= 0 && server.Ecu().InTestMode(); }))
            << signal << ": " << tool.readAllStandardError().toStdString();
        const TOrder before = Order();
        EXPECT_LT(before.Leave, 0) << signal;

        ::kill(static_cast<pid_t>(tool.processId()), signal);
        ASSERT_TRUE(WaitFor([&] { return tool.state() == QProcess::NotRunning; })) << signal;
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << signal; // ended by its own hand, not killed
        EXPECT_EQ(tool.exitCode(), 128 + signal) << signal;
        EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).contains("ended by SIG")) << signal;

        ASSERT_TRUE(WaitFor([&] { return !server.Ecu().InTestMode(); })) << signal;
        const TOrder after = Order();
        EXPECT_GT(after.Leave, before.Solenoid) << signal;
        EXPECT_EQ(after.Leave, after.Count - 1) << signal << ": the leave request is the tool's last";
    }
}
