// SPDX-License-Identifier: GPL-3.0-or-later
// autotune on the command line against the in-process simulated ECU (simulated time):
// every correction is printed, the run converges and the map comes closer to the engine.

#include "support/qtprinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "clirun.h"

using ambrel::test::RunCli;
using ambrel::test::TRun;

// Runs high-speed tuning, then idle tuning with --keep-map, both with JSON output, and expects the
// same end state from each.
TEST(CliAutoTune, HighSpeedAndIdleRunsConvergeAndPrintEachCorrection) {
    for (const QStringList& args : {QStringList{"--sim", "autotune", "--json"},
                                    QStringList{"--sim", "autotune", "--idle", "--keep-map", "--json"}}) {
        const TRun run = RunCli({}, args);
        ASSERT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        // All of stdout is parsed as a single JSON object, so any other text printed there leaves
        // an empty object and every value check below fails.
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(o.value("result").toString(), "converged");
        const QJsonArray corrections = o.value("corrections").toArray();
        ASSERT_FALSE(corrections.isEmpty());
        for (const QJsonValue& c : corrections) {
            // Each printed correction must have changed at least one cell and carry a first ratio
            // above 0.5.
            EXPECT_GT(c.toObject().value("cellsChanged").toInt(), 0);
            EXPECT_GT(c.toObject().value("ratio").toArray().at(0).toDouble(), 0.5);
        }
        // The idle tuning corrects the two lowest speed columns only.
        if (args.contains("--idle")) {
            // Only the first idle correction's cell count is pinned, to 24.
            EXPECT_EQ(corrections.at(0).toObject().value("cellsChanged").toInt(), 24);
        }
        // Measured values are nested objects read through their "value" key; the error over the
        // visited cells must be lower after the run than before it.
        EXPECT_LT(o.value("visitedCellErrorAfter").toObject()["value"].toDouble(), o.value("visitedCellErrorBefore").toObject()["value"].toDouble());
        EXPECT_GT(o.value("statusReplies").toInt(), 0);
        EXPECT_GT(o.value("engineTime").toObject()["value"].toDouble(), 0);
    }
}

// Without --json the same run prints readable lines: two passes, and a first correction that
// changes 108 cells.
TEST(CliAutoTune, TextOutputNamesEachPassAndTheCellsChanged) {
    const TRun run = RunCli({}, {"--sim", "autotune"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("pass 1 correction 1: bank 1 ratio ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("108 cells changed")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("converged after 2 passes")) << run.out.toStdString();
}

// An unknown option ends with status 2 and an error naming it, before any connection is made.
TEST(CliAutoTune, WrongArgumentsAreRefusedBeforeConnecting) {
    const TRun run = RunCli({}, {"--sim", "autotune", "--fast"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("error: unknown argument --fast")) << run.err.toStdString();
}

// Each simulated condition has its own exit status from 5 to 8, a fixed last line on stderr and a
// JSON result, "not started" when the engine is off and "stopped" otherwise.
TEST(CliAutoTune, EveryEndHasItsExitStatusAndItsReasonOnStderr) {
    struct TCase {
        const char* Name;
        QStringList Args;
        int Exit;
        QString Reason; // the last line on stderr
        QString Result; // of the JSON
    };
    const TCase cases[] = {
        {"EngineOff", {"--sim=engine-off", "autotune", "--json"}, 5,
         "error: the engine is not running: start it, let it idle and run autotune again", "not started"},
        {"EngineStoppedMidRun", {"--sim=stall-every=40", "autotune", "--json"}, 5,
         "error: The engine stopped: the gas map was put back as it was.", "stopped"},
        {"LowPressure", {"--sim=lock-off-stuck", "autotune", "--json"}, 6,
         "error: Pressure is too low. Please check gas lock-off solenoid.", "stopped"},
        {"Unable", {"--sim=gas-need=2", "autotune", "--json"}, 7,
         "error: Unable to finish - set the map manually", "stopped"},
        {"Timeout", {"--sim", "autotune", "--json", "--timeout", "20"}, 8,
         "error: the auto-tune did not finish within 20 s: it was cancelled and the gas map put back as "
         "it was",
         "stopped"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // These runs get 110 s instead of the default 60 s; a run still going then comes back with
        // exit code -1.
        const TRun run = RunCli({}, c.Args, 110000);
        EXPECT_EQ(run.exitCode, c.Exit) << run.err.toStdString();
        // SkipEmptyParts drops the empty piece after the final newline, so last() is the last
        // printed line.
        const QStringList err = run.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(err.isEmpty());
        EXPECT_EQ(err.last(), c.Reason) << run.err.toStdString();
        // The steps as the window shows them, once each time they change, before the reason.
        const QStringList steps = err.filter(QRegularExpression("^step: "));
        ASSERT_FALSE(steps.isEmpty()) << run.err.toStdString();
        // The last step line must come just before the reason: with err = [step A, step B,
        // reason], lastIndexOf gives 1, plus 1 is 2, which is size 3 minus 1.
        EXPECT_EQ(err.lastIndexOf(steps.last()) + 1, err.size() - 1) << run.err.toStdString();
        // No two neighbouring step lines are equal, because a step is printed only when it
        // changes.
        for (qsizetype i = 1; i < steps.size(); ++i)
            EXPECT_NE(steps[i], steps[i - 1]) << run.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(o.value("result").toString(), c.Result) << run.out.toStdString();
    }
}

TEST(CliAutoTune, TheStepsGoToStderrAsTheyChange) {
    const TRun run = RunCli({}, {"--sim", "autotune"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Only the "step: " lines are kept, in the order they were printed.
    const QStringList steps = run.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^step: "));
    // Pass 1 in order, from the first status reply on (no step before it: nothing known).
    // The simulated engine is warm from the start: no waiting to warm up.
    const QStringList pass1 = {"step: Rev up to 3000RPM and press START",
                               "step: Swtiching to petrol",
                               "step: Waiting to settle",
                               "step: Acquiring petrol time - rev up to 3000RPM",
                               "step: Switching to gas - don't move the throttle",
                               "step: Acquiring gas time - don't move the throttle"};
    ASSERT_GE(steps.size(), pass1.size()) << run.err.toStdString();
    // The first six step lines must match pass 1 exactly and in this order; later lines are not
    // compared here.
    EXPECT_EQ(steps.mid(0, pass1.size()), pass1) << run.err.toStdString();
    // Pass 2 goes through them again.
    EXPECT_EQ(steps.count("step: Swtiching to petrol"), 2) << run.err.toStdString();
    // With the simulated engine already warm, the warm-up step must never appear.
    EXPECT_FALSE(steps.contains("step: Waiting to warm up the engine")) << run.err.toStdString();
}

TEST(CliAutoTune, ACompensatedEcuIsTunedToTheEngine) {
    // With --sim=compensated the simulated ECU runs the compensated strategy; --keep-map is passed
    // as in the idle run above.
    const TRun run = RunCli({}, {"--sim=compensated", "autotune", "--keep-map", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(o.value("result").toString(), "converged");
    // The map error before tuning must exceed 4 in size, and after tuning it must be below 4, with
    // the sign ignored both times.
    EXPECT_GT(std::abs(o.value("mapErrorBefore").toObject()["value"].toDouble()), 4);
    EXPECT_LT(std::abs(o.value("mapErrorAfter").toObject()["value"].toDouble()), 4);
}

TEST(CliAutoTune, WrongConditionsAndTimeoutsAreRefusedBeforeConnecting) {
    struct TCase {
        QStringList Args;
        QString Error;
    };
    // Each bad --sim condition or --timeout value must be refused with status 2, and the value
    // that is at fault must be named.
    const TCase cases[] = {
        {{"--sim=flat-tyre", "autotune"}, "error: --sim: unknown condition \"flat-tyre\""},
        {{"--sim=stall-every=0", "autotune"}, "error: --sim: \"stall-every=0\" needs a number"},
        {{"--sim=compensated=1", "autotune"}, "error: --sim: compensated takes no value"},
        {{"--sim", "autotune", "--timeout"}, "error: --timeout needs a number of seconds"},
        {{"--sim", "autotune", "--timeout", "0"}, "error: --timeout needs a whole number of seconds from 1"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunCli({}, c.Args);
        EXPECT_EQ(run.exitCode, 2) << c.Args.join(' ').toStdString();
        // startsWith lets the tool add text after the fixed start of the error message.
        EXPECT_TRUE(run.err.startsWith(c.Error)) << run.err.toStdString();
    }
}
