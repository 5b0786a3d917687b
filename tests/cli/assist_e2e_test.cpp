// autotune on the command line against the in-process simulated ECU (simulated time):
// every correction is printed, the run converges and the map comes closer to the engine.

#include "support/qtprinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "clirun.h"

using ambrel::test::RunCli;
using ambrel::test::TRun;

TEST(CliAutoTune, HighSpeedAndIdleRunsConvergeAndPrintEachCorrection) {
    for (const QStringList& args : {QStringList{"--sim", "autotune", "--json"},
                                    QStringList{"--sim", "autotune", "--idle", "--keep-map", "--json"}}) {
        const TRun run = RunCli({}, args);
        ASSERT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(o.value("result").toString(), "converged");
        const QJsonArray corrections = o.value("corrections").toArray();
        ASSERT_FALSE(corrections.isEmpty());
        for (const QJsonValue& c : corrections) {
            EXPECT_GT(c.toObject().value("cellsChanged").toInt(), 0);
            EXPECT_GT(c.toObject().value("ratio").toArray().at(0).toDouble(), 0.5);
        }
        // The idle tuning corrects the two lowest speed columns only.
        if (args.contains("--idle")) {
            EXPECT_EQ(corrections.at(0).toObject().value("cellsChanged").toInt(), 24);
        }
        EXPECT_LT(o.value("visitedCellErrorAfter").toDouble(), o.value("visitedCellErrorBefore").toDouble());
        EXPECT_GT(o.value("statusReplies").toInt(), 0);
        EXPECT_GT(o.value("engineSeconds").toDouble(), 0);
    }
}

TEST(CliAutoTune, TextOutputNamesEachPassAndTheCellsChanged) {
    const TRun run = RunCli({}, {"--sim", "autotune"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("pass 1 correction 1: bank 1 ratio ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("108 cells changed")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("converged after 2 passes")) << run.out.toStdString();
}

TEST(CliAutoTune, WrongArgumentsAreRefusedBeforeConnecting) {
    const TRun run = RunCli({}, {"--sim", "autotune", "--fast"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("error: unknown argument --fast")) << run.err.toStdString();
}
