// SPDX-License-Identifier: GPL-3.0-or-later
// Every --json and --jsonl output of the command-line tool follows one convention (keys,
// units, rounding, codes): each command runs against the simulated ECU and what it prints is
// walked for anything that breaks it.

#include "sim/simserver.h"
#include "support/jsonconvention.h"
#include "support/qtprinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "clirun.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::JsonConventionFaults;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

// One command and what its output must hold: Lines decides how the output is split into documents,
// and Keys are checked in every document, not only the first.
struct TJsonCase {
    QStringList Args;
    bool Lines = false;        // --jsonl: one object a line
    QStringList Keys;          // members the (first) object must have
};

class CliJson : public ::testing::Test {
protected:
    // Every case talks to the simulated ECU through its device name, so a failed start ends the
    // test at once with the server's own error.
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString(); }
    // The options are built in a lambda so the member can be initialised in place; Frozen keeps
    // the engine standing still between commands.
    TSimServer server{[] {
        TEngineOptions engine;
        engine.StartMs = 300000; // warm and idling on gas
        engine.Frozen = true;
        return engine;
    }()};
};

} // namespace

TEST_F(CliJson, EveryCommandsJsonFollowsTheConvention) {
    QTemporaryDir dir;
    // The configuration file lives in a temporary directory that is removed when the test ends.
    const QString cfg = dir.filePath("ecu.cfg");
    // show-config and diff need a configuration file; reading one from the ECU first gives them
    // one, so those cases fail only for their own output.
    ASSERT_EQ(RunCli(server.DeviceName(), {"read-config", cfg}).exitCode, 0);
    const QList<TJsonCase> cases = {
        {{"dtc", "--json"}, false, {"cleared", "codes"}},
        {{"counters", "--json"}, false, {"drivingCycles", "timeOnGas", "timeOnPetrol"}},
        {{"vin", "--json"}, false, {"vin", "written"}},
        {{"freeze-frame", "--json"}, false, {"stored", "code", "rpm", "waterTemperature", "lambda1", "gasTime1"}},
        {{"com-errors", "--json"}, false, {"errors"}},
        {{"eobd", "--json"}, false, {"values"}},
        {{"eobd", "--count", "2", "--json"}, false, {"readings"}},
        {{"eobd", "--raw", "--count", "2", "--jsonl"}, true, {"answer"}},
        {{"eobd", "--count", "2", "--jsonl"}, true, {"values"}},
        {{"memory", "read", "0x100", "4", "--json"}, false, {"address", "bytes"}},
        {{"memory", "watch", "0x100", "0x101", "--count", "2", "--json"}, false, {"readings"}},
        {{"memory", "watch", "0x100", "--count", "2", "--jsonl"}, true, {"locations"}},
        {{"pinout", "--json"}, false, {"boards"}},
        {{"status", "--mode", "standard", "--json"}, false, {"rpm", "map", "gasTime", "lambda1", "onPetrol"}},
        {{"status", "--mode", "extended", "--count", "2", "--json"}, false, {"readings"}},
        {{"status", "--mode", "min", "--count", "2", "--jsonl"}, true, {"rpm", "fuelTrim1"}},
        {{"show-config", cfg, "--json"}, false, {"strategy", "carMake", "switchRpm", "rapportiSlaveBanco1", "giriSlave"}},
        {{"diff", cfg, "defaults", "--json"}, false, {"a", "b", "differences"}},
    };
    // Each case runs the tool again against the same server, and every message names the joined
    // arguments so the failing command is known.
    for (const TJsonCase& c : cases) {
        const TRun run = RunCli(server.DeviceName(), c.Args);
        const std::string what = c.Args.join(' ').toStdString();
        // diff exits 1 when the two sides differ, which they do here
        EXPECT_TRUE(run.exitCode == 0 || (c.Args.first() == "diff" && run.exitCode == 1))
            << what << ": " << run.err.toStdString();
        // With --jsonl each non-empty line is parsed on its own; otherwise the whole output must
        // be one document, so a second object after the first fails to parse.
        const QStringList documents = c.Lines ? run.out.split('\n', Qt::SkipEmptyParts) : QStringList{run.out};
        ASSERT_FALSE(documents.isEmpty()) << what;
        if (c.Lines) {
            // Every --jsonl case asks for --count 2, so exactly two lines are expected.
            EXPECT_EQ(documents.size(), 2) << what;
        }
        for (const QString& text : documents) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
            // A document that does not parse stops the test and prints its text, since the checks
            // below need an object.
            ASSERT_EQ(error.error, QJsonParseError::NoError) << what << ": " << text.toStdString();
            ASSERT_TRUE(doc.isObject()) << what;
            // Comparing with an empty list prints every fault the checker found, not just how
            // many.
            EXPECT_EQ(JsonConventionFaults(doc.object()), QStringList()) << what;
            for (const QString& key : c.Keys)
                EXPECT_TRUE(doc.object().contains(key)) << what << ": no " << key.toStdString();
        }
    }
}

// The checker itself: what it must catch.
TEST(JsonConvention, CatchesEachKindOfBreach) {
    // Each breach pairs a JSON text with a phrase its one fault message must contain.
    const struct {
        const char* Json;
        const char* Fault;
    } cases[] = {
        {R"({"GasTime": 1})", "not camelCase"},
        {R"({"gas_time": 1})", "not camelCase"},
        {R"({"gasTime": 1.23456})", "more than 3 decimals"},
        {R"({"gasTime": {"value": 1, "unit": "msec"}})", "not one of the units"},
        {R"({"gasTime": {"value": 1, "unit": "ms", "min": 0}})", "a quantity is {value, unit}"},
        {R"({"code": "3391"})", "not a trouble code"},
        {R"({"address": 256})", "an address is"},
    };
    for (const auto& c : cases) {
        const QStringList faults = JsonConventionFaults(QJsonDocument::fromJson(c.Json).object());
        // Exactly one fault keeps each input to one rule; an input breaking two rules, or none,
        // fails here.
        ASSERT_EQ(faults.size(), 1) << c.Json;
        EXPECT_TRUE(faults.first().contains(QLatin1String(c.Fault))) << faults.first().toStdString();
    }
    // A document that keeps every rule gives no faults: a {value, unit} quantity, an array entry
    // with name, pid, value and unit side by side, and a trouble code of a letter and four digits.
    EXPECT_TRUE(JsonConventionFaults(QJsonDocument::fromJson(
                                         R"({"rpm": {"value": 990, "unit": "rpm"}, "values": [{"name": "Engine_RPM",
                                             "pid": 12, "value": 990.25, "unit": "rpm"}], "code": "P0300"})")
                                         .object())
                    .isEmpty());
}
