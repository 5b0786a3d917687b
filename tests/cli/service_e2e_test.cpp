// SPDX-License-Identifier: GPL-3.0-or-later
// The service subcommands of the command-line tool against the simulated ECU over a
// pseudo-terminal: what they print is checked against what the ECU holds, every change
// (--clear, --write, memory write) is read back, and a refusal and a silent ECU end with
// their own exit statuses.

#include "link/commands.h"
#include "service/troublecodes.h"
#include "cli/clicommands.h"
#include "cli/clisession.h"
#include "sim/simport.h"
#include "sim/simserver.h"
#include "support/qtprinters.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "clirun.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

// A warm engine idling on gas, its clock stopped so that what the tool prints can be
// compared with what the ECU holds.
TEngineOptions WarmFrozenEngine() {
    TEngineOptions engine;
    engine.StartMs = 300000;
    engine.Frozen = true;
    return engine;
}

// Parses the tool's stdout as one JSON document. A parse failure is recorded as a non-fatal
// expectation that shows the raw output, and the test carries on with the empty object that a
// failed parse yields, so later field checks fail on missing keys instead of stopping here.
QJsonObject JsonOf(const TRun& run) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.object();
}

// Each test gets its own simulated server, started in SetUp, and every Run talks to that server's
// device, so anything set through server.Ecu() before a call is what the tool sees.
class ServiceCli : public ::testing::Test {
protected:
    // The ASSERT stops the test before any Run when the server cannot start, and prints the
    // server's own reason.
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString(); }
    TRun Run(const QStringList& args) { return RunCli(server.DeviceName(), args); }
    // Built on the frozen engine, so values the tool prints can be compared exactly with those
    // read from Ecu() in the same test.
    TSimServer server{WarmFrozenEngine()};
};

} // namespace

TEST_F(ServiceCli, TroubleCodesAreListedWithStatusAndDescriptionAndClearErasesThem) {
    // Three codes with status values 1, 2 and 0. The lines below expect them in the same order as
    // present, stored and not ready, so the listing keeps the ECU's order.
    server.Ecu().SetTroubleCodes({{0x3391, 1}, {0xF00A, 2}, {0x3170, 0}});
    TRun run = Run({"dtc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // trimmed drops the final newline, so the split yields exactly one entry per code.
    const QStringList lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    // The expected lines come from DtcStatusLine instead of literal text, so only the order and
    // the status mapping are pinned here.
    EXPECT_EQ(lines[0], DtcStatusLine({0x3391, TDtcStatus::Present}));
    EXPECT_EQ(lines[1], DtcStatusLine({0xF00A, TDtcStatus::Stored}));
    EXPECT_EQ(lines[2], DtcStatusLine({0x3170, TDtcStatus::NotReady}));

    run = Run({"dtc", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // In JSON a code carries a letter prefix and four hex digits: 0x3391 prints as "P3391".
    const QJsonArray codes = JsonOf(run)["codes"].toArray();
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(codes[0]["code"].toString(), "P3391");
    EXPECT_EQ(codes[0]["status"].toString(), "present");
    // The description must equal the table's entry for the same code.
    EXPECT_EQ(codes[0]["description"].toString(), TroubleCodeDescription(0x3391).value());
    EXPECT_EQ(codes[1]["status"].toString(), "stored");
    EXPECT_EQ(codes[2]["code"].toString(), "P3170");
    // The JSON status for value 0 is spelled with a hyphen, "not-ready".
    EXPECT_EQ(codes[2]["status"].toString(), "not-ready");

    run = Run({"dtc", "--clear"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The tool's own output must report the empty state, and the ECU's list is also checked
    // directly, not only through the tool.
    EXPECT_TRUE(run.out.contains(NoTroubleCodeLine())) << run.out.toStdString();
    EXPECT_TRUE(server.Ecu().TroubleCodes().isEmpty());
    // Read back by a fresh run: the ECU holds nothing, and the freeze frame went with the codes.
    run = Run({"dtc", "--json"});
    EXPECT_TRUE(JsonOf(run)["codes"].toArray().isEmpty()) << run.out.toStdString();
    run = Run({"freeze-frame"});
    EXPECT_EQ(run.out.trimmed(), "No freeze-frame data stored.");
}

TEST_F(ServiceCli, CountersMatchTheEcuAndClearSetsThemToZero) {
    server.Ecu().SetCounters({412, 150, 59});
    // The expected values are read back from the ECU instead of taken from the literals, so the
    // test holds however SetCounters stores them.
    const TEcuCounters held = server.Ecu().Counters();
    TRun run = Run({"counters", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject o = JsonOf(run);
    EXPECT_EQ(o["drivingCycles"].toInteger(), static_cast<qint64>(held.DrivingCycles));
    // Each time is a nested object holding a value and a unit; the unit must be minutes.
    EXPECT_EQ(o["timeOnGas"].toObject()["value"].toInteger(), static_cast<qint64>(held.MinutesOnGas));
    EXPECT_EQ(o["timeOnPetrol"].toObject()["value"].toInteger(), static_cast<qint64>(held.MinutesOnPetrol));
    EXPECT_EQ(o["timeOnGas"].toObject()["unit"].toString(), "min");
    run = Run({"counters"});
    // The text form pads its labels to a fixed column, so the spaces in the expected string are
    // part of the format.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Driving cycles:    %1").arg(held.DrivingCycles)))
        << run.out.toStdString();
    // The gas line shows the raw minutes, then the same count formatted by HoursMinutes in
    // parentheses.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Minutes on gas:    %1 (%2)").arg(held.MinutesOnGas).arg(HoursMinutes(held.MinutesOnGas))))
        << run.out.toStdString();

    run = Run({"counters", "--clear"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A fresh run reads the cleared counters back. JSON is used so that the text padding plays no
    // part in the zero checks.
    run = Run({"counters", "--json"});
    o = JsonOf(run);
    EXPECT_EQ(o["drivingCycles"].toInteger(), 0);
    EXPECT_EQ(o["timeOnGas"].toObject()["value"].toInteger(), 0);
    EXPECT_EQ(o["timeOnPetrol"].toObject()["value"].toInteger(), 0);
}

TEST_F(ServiceCli, VinIsWrittenUpperCasedAndReadBack) {
    TRun run = Run({"vin"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With no --write the tool only reads, and the ECU answers with its default VIN.
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("VIN: ") + TSimEcu::kDefaultVin);

    // Lower-case input is accepted, and the ECU ends up holding the upper-cased form.
    run = Run({"vin", "--write", "wf0axxgcdax123456"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(server.Ecu().Vin(), "WF0AXXGCDAX123456");
    run = Run({"vin", "--json"});
    EXPECT_EQ(JsonOf(run)["vin"].toString(), "WF0AXXGCDAX123456");
}

TEST_F(ServiceCli, VinTheEcuCannotHoldIsRefusedBeforeAnythingIsSent) {
    // Sixteen characters, eighteen characters, and seventeen that include a tab: each must be a
    // usage error (status 2).
    for (const char* bad : {"WF0AXXGCDAX12345", "WF0AXXGCDAX1234567", "WF0AXXGCDAX1234\t6"}) {
        // Clearing the log on each pass lets the emptiness check pin a sent request on the one
        // argument that caused it.
        server.Ecu().ClearReceived();
        const TRun run = Run({"vin", "--write", QString::fromUtf8(bad)});
        EXPECT_EQ(run.exitCode, 2) << bad;
        // The message must mention 17, even for the tab case whose length is right.
        EXPECT_TRUE(run.err.contains("17")) << run.err.toStdString();
        EXPECT_TRUE(server.Ecu().Received().isEmpty()) << bad;
    }
    // After all three refusals the ECU still holds the default VIN.
    EXPECT_EQ(server.Ecu().Vin(), TSimEcu::kDefaultVin);
}

TEST_F(ServiceCli, FreezeFrameShowsTheFirstStoredCodeAndTheEngineAtThatMoment) {
    // Two codes are stored, and the freeze frame must report the first one listed, 0x3161.
    server.Ecu().SetTroubleCodes({{0x3161, 1}, {0x3391, 2}});
    TRun run = Run({"freeze-frame"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Error code: P3161\n")) << run.out.toStdString();
    run = Run({"freeze-frame", "--json"});
    const QJsonObject o = JsonOf(run);
    EXPECT_TRUE(o["stored"].toBool());
    EXPECT_EQ(o["code"].toString(), "P3161");
    EXPECT_EQ(o["rpm"].toObject()["value"].toInt(), 2450);
    // The freeze-frame coolant of about 82 °C differs from the 90 ± 3 that the eobd test reads
    // live, so these are the frame's own values. The tolerance allows a non-integer decoded
    // temperature.
    EXPECT_NEAR(o["waterTemperature"].toObject()["value"].toDouble(), 82.0, 0.25);
    EXPECT_EQ(o["waterTemperature"].toObject()["unit"].toString(), "°C");
    // onPetrol false: the frame was held while running on gas.
    EXPECT_EQ(o["onPetrol"].toBool(), false);
}

TEST_F(ServiceCli, ComErrorsAreWordedByTheTableAndAnEmptyLogSaysSo) {
    server.Ecu().SetComErrors({0x0003, 0xF000, 0x1234});
    TRun run = Run({"com-errors"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One line per logged code, in the ECU's order, each worded by EcuErrorLine.
    EXPECT_EQ(run.out.trimmed().split('\n'),
              (QStringList{EcuErrorLine(0x0003), EcuErrorLine(0xF000), EcuErrorLine(0x1234)}));
    run = Run({"com-errors", "--json"});
    const QJsonArray errors = JsonOf(run)["errors"].toArray();
    ASSERT_EQ(errors.size(), 3);
    // JSON gives the code as a number, not as hex text.
    EXPECT_EQ(errors[1]["code"].toInt(), 0xF000);
    EXPECT_EQ(errors[1]["description"].toString(), "Eeprom write error");

    // Emptying the log on the same server must produce the no-errors line, not blank output.
    server.Ecu().SetComErrors({});
    run = Run({"com-errors"});
    EXPECT_EQ(run.out.trimmed(), NoComErrorLine());
}

TEST_F(ServiceCli, EobdDecodesAWarmIdlingEngineAndPrintsTheRawAnswers) {
    // The rpm is read straight from the simulator. The frozen clock keeps it equal to what the
    // tool reads later, which is why the exact comparison below holds.
    const int rpm = server.Ecu().Engine().Values().Rpm;
    ASSERT_GT(rpm, 500);
    // Two readings are taken, and only the second one's values are checked.
    TRun run = Run({"eobd", "--count", "2", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray readings = JsonOf(run)["readings"].toArray();
    ASSERT_EQ(readings.size(), 2);
    QHash<QString, double> values;
    // Values are gathered by name. A missing name yields the default passed to value() (-100 or
    // -1), so an absent entry fails instead of passing as zero.
    for (const QJsonValue& v : readings[1].toObject()["values"].toArray())
        values.insert(v["name"].toString(), v["value"].toDouble());
    EXPECT_DOUBLE_EQ(values.value("Engine_RPM"), rpm);
    EXPECT_NEAR(values.value("Engine coolant temperature", -100), 90, 3);
    EXPECT_DOUBLE_EQ(values.value("VehicleSpeedSensor", -1), 0);
    EXPECT_FALSE(values.contains("Engine speed")); // the scan record's value is not repeated

    run = Run({"eobd"});
    // The text form prints each value as "name = value unit".
    EXPECT_TRUE(run.out.contains(QStringLiteral("Engine_RPM = %1 rpm\n").arg(rpm))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("Engine coolant temperature = "))) << run.out.toStdString();

    // --raw prints one line per answer, holding the reply bytes as hex.
    run = Run({"eobd", "--raw", "--count", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // PID 0x0C carries rpm times four in two bytes, high byte first. For example, at 800 rpm the
    // value is 3200 = 0x0C80, which gives "41 0C 0C 80".
    const int rpm4 = rpm * 4;
    EXPECT_TRUE(lines[0].contains(QStringLiteral("41 0C %1 %2")
                                      .arg(rpm4 >> 8, 2, 16, QLatin1Char('0'))
                                      .arg(rpm4 & 0xFF, 2, 16, QLatin1Char('0'))
                                      .toUpper()))
        << lines[0].toStdString();
}

TEST_F(ServiceCli, MemoryWrittenIsReadBackAndWatched) {
    // The address is in hex and the data is hex pairs: five bytes, written from 0x1234 through
    // 0x1238.
    TRun run = Run({"memory", "write", "0x1234", "DEADBEEF01"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first and last bytes are checked directly in the simulated memory, not through the tool.
    EXPECT_EQ(server.Ecu().MemoryByte(0x1234), 0xDE);
    EXPECT_EQ(server.Ecu().MemoryByte(0x1238), 0x01);

    // 4660 is 0x1234: five bytes take a read of four and a read of one.
    run = Run({"memory", "read", "4660", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The output address is padded to six hex digits, matching the 24-bit address range.
    EXPECT_EQ(run.out.trimmed(), "0x001234: DE AD BE EF 01");
    // Without a count, a single byte is read.
    run = Run({"memory", "read", "0x1235", "--json"});
    EXPECT_EQ(JsonOf(run)["bytes"].toString(), "AD");

    // Each round reads the listed addresses. Nothing changes memory between rounds, so the two
    // lines are identical.
    run = Run({"memory", "watch", "0x1234", "0x1237", "--count", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed().split('\n'),
              (QStringList{"0x001234=DE 0x001237=EF", "0x001234=DE 0x001237=EF"}));
}

TEST_F(ServiceCli, WrongArgumentsAreUsageErrorsWithNothingSent) {
    // Every case must end with status 2, print a message, and send nothing to the ECU.
    const QList<QStringList> bad = {
        {"memory", "read", "0x1000000"},          // beyond 24 bits
        {"memory", "read", "12ab"},               // neither decimal nor 0x
        {"memory", "read", "0x10", "0"},          // no bytes
        {"memory", "read", "0xFFFFFF", "2"},      // runs past the end
        {"memory", "write", "0x10", "ABC"},       // half a byte
        {"memory", "write", "0x10"},              // nothing to write
        {"memory", "watch", "0x10"},              // no --count
        {"memory", "erase", "0x10"},              // no such verb
        {"eobd", "--count", "0"},
        {"dtc", "--frobnicate"},
        {"counters", "extra"},
    };
    for (const QStringList& args : bad) {
        // The ECU's log is cleared per case, so a request sent by any single case shows up as that
        // case's failure.
        server.Ecu().ClearReceived();
        const TRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(server.Ecu().Received().isEmpty()) << args.join(' ').toStdString();
    }
}

TEST_F(ServiceCli, PinoutIsPrintedOfflineForOneBoardOrBoth) {
    // Pinout needs no ECU: RunCli is given an empty device name.
    TRun run = RunCli({}, {"pinout", "--board", "wux"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList lines = run.out.trimmed().split('\n');
    // A title line followed by one line for each of the 56 pins.
    ASSERT_EQ(lines.size(), 57);
    EXPECT_EQ(lines[0], "WUX-04 K35F62T9");
    // Pin numbers are right-aligned in two columns, so pin 1 starts with a space.
    EXPECT_TRUE(lines[1].startsWith(" 1 : ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[56].startsWith("56 : ")) << lines[56].toStdString();

    // Without --board, both boards are listed, and TOLA comes first.
    run = RunCli({}, {"pinout", "--json"});
    const QJsonArray boards = JsonOf(run)["boards"].toArray();
    ASSERT_EQ(boards.size(), 2);
    EXPECT_EQ(boards[0]["board"].toString(), "TOLA-04 K27B51T6");
    EXPECT_EQ(boards[0]["pins"].toArray().size(), 56);

    // An unknown board is a usage error, and the message lists the known boards.
    run = RunCli({}, {"pinout", "--board", "nothing-like-it"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("WUX-04 K35F62T9")) << run.err.toStdString();
}


// The simulator program's own switches (as an installer starts it beside the workbench)
// put the trouble codes, the COM error log and the VIN it is given into what it answers.
TEST(SimulatorProgram, SwitchesSetTheCodesTheComErrorsAndTheVin) {
    QProcess sim;
    // Codes are passed as letter-prefixed text with named statuses, and the COM errors as a
    // comma-separated hex list.
    sim.start(QStringLiteral(AMBREL_SIM_PATH), {"--dtc", "P3391:present,U300A:stored", "--com-errors", "0x0003,0xF000",
                                                 "--vin", "WF0AXXGCDAX654321"});
    ASSERT_TRUE(sim.waitForStarted());
    QString device;
    // Polls the simulator's stdout for up to 100 rounds of at most 100 ms each. canReadLine is
    // tried first so that buffered lines are not waited for. mid(21) strips the 21-character
    // prefix "ambrel-ecu-sim: open ", leaving the device name.
    for (int i = 0; i < 100 && device.isEmpty(); ++i) {
        if (sim.canReadLine() || sim.waitForReadyRead(100)) {
            const QString line = QString::fromUtf8(sim.readLine()).trimmed();
            if (line.startsWith("ambrel-ecu-sim: open "))
                device = line.mid(21);
        }
    }
    // If no device line came, the simulator's stderr is shown.
    ASSERT_FALSE(device.isEmpty()) << sim.readAllStandardError().toStdString();

    TRun run = RunCli(device, {"dtc", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray codes = JsonOf(run)["codes"].toArray();
    ASSERT_EQ(codes.size(), 2) << run.out.toStdString();
    EXPECT_EQ(codes[0]["code"].toString(), "P3391");
    EXPECT_EQ(codes[0]["status"].toString(), "present");
    // A U-prefixed code passes through the simulator's switch and the tool with its letter intact.
    EXPECT_EQ(codes[1]["code"].toString(), "U300A");
    EXPECT_EQ(codes[1]["status"].toString(), "stored");

    run = RunCli(device, {"com-errors", "--json"});
    const QJsonArray errors = JsonOf(run)["errors"].toArray();
    ASSERT_EQ(errors.size(), 2) << run.out.toStdString();
    EXPECT_EQ(errors[0]["code"].toInt(), 0x0003);
    EXPECT_EQ(errors[1]["code"].toInt(), 0xF000);

    run = RunCli(device, {"vin", "--json"});
    EXPECT_EQ(JsonOf(run)["vin"].toString(), "WF0AXXGCDAX654321") << run.out.toStdString();

    // terminate asks the simulator to end, and waitForFinished then allows it five seconds.
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(5000));
}

// Each service subcommand against a refusing ECU ends with status 4 naming the refused
// request, and against an ECU that falls silent at the subcommand's first request of its
// own (the connection itself went well) with status 3 naming it. The tool's session runs
// in this process on the simulated port and simulated time: the silent ECU's time-outs
// take no real time.
struct TRefusalCase {
    const char* Name;
    QStringList Args;
    quint16 Code; // the first request of the subcommand's own
};

// Each parameter names a subcommand's arguments and the request code it sends first. The same
// subcommand runs clean, refused and silent on three separate sessions.
class ServiceCliRefusal : public ::testing::TestWithParam<TRefusalCase> {
protected:
    // Runs the subcommand on a session of its own; its status and what it said on stderr.
    std::pair<int, QString> Run(const TSimFaults& faults) {
        cli::TSessionOptions options;
        // Both flags keep the session in-process on simulated time, so time-outs against a silent
        // ECU advance the simulated clock instead of waiting.
        options.Simulated = true;
        options.SimulatedTime = true;
        cli::TCliSession session(options);
        // Connect runs before any fault is set, so the connection's own requests are never refused
        // or left unanswered.
        EXPECT_EQ(session.Connect(), cli::exitOk);
        // The first argument picks the subcommand, and the rest go to its Run.
        const cli::TCliCommand* command = cli::FindCliCommand(GetParam().Args.first());
        EXPECT_NE(command, nullptr);
        // A missing command returns -1 so that the status assertions fail instead of dereferencing
        // null.
        if (!command)
            return {-1, {}};
        session.Simulator()->Ecu().SetFaults(faults); // counted from here: the subcommand's requests
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        // Stdout is captured too and then dropped, keeping the subcommand's normal output out of
        // the test log. Stderr comes back for the message checks.
        const int status = command->Run(&session, GetParam().Args.mid(1));
        ::testing::internal::GetCapturedStdout();
        return {status, QString::fromStdString(::testing::internal::GetCapturedStderr())};
    }
};

TEST_P(ServiceCliRefusal, RefusedEndsWithStatusFourAndSilentWithStatusThree) {
    const TRefusalCase& c = GetParam();
    // A fault-free run first proves the arguments themselves are valid, so the later failures can
    // only come from the faults.
    const auto [clean, cleanErr] = Run({});
    ASSERT_EQ(clean, cli::exitOk) << cleanErr.toStdString();
    TSimFaults nack;
    // Only the subcommand's own first request code is refused.
    nack.NackCodes = {c.Code};
    const auto [refused, refusedErr] = Run(nack);
    EXPECT_EQ(refused, cli::exitRefused) << refusedErr.toStdString();
    EXPECT_TRUE(refusedErr.contains("refused " + CommandName(c.Code))) << refusedErr.toStdString();

    TSimFaults silent;
    // With SilenceAfter at 0 the ECU answers nothing from the subcommand's first request on.
    silent.SilenceAfter = 0;
    const auto [unanswered, silentErr] = Run(silent);
    EXPECT_EQ(unanswered, cli::exitNoAnswer) << silentErr.toStdString();
    EXPECT_TRUE(silentErr.contains("no answer to " + CommandName(c.Code))) << silentErr.toStdString();
}

// Each case's Name becomes the suffix of its generated test name.
INSTANTIATE_TEST_SUITE_P(
    Subcommands, ServiceCliRefusal,
    ::testing::Values(TRefusalCase{"Dtc", {"dtc"}, cmdTroubleCodes},
                      TRefusalCase{"CountersClear", {"counters", "--clear"}, cmdCounters},
                      TRefusalCase{"VinWrite", {"vin", "--write", "WF0AXXGCDAX123456"}, cmdVIN},
                      TRefusalCase{"FreezeFrame", {"freeze-frame"}, cmdReadFreezeFrame},
                      TRefusalCase{"ComErrors", {"com-errors"}, cmdReadComErrors},
                      TRefusalCase{"Eobd", {"eobd"}, cmdReadOBD},
                      TRefusalCase{"MemoryRead", {"memory", "read", "0x10"}, cmdReadMemory},
                      TRefusalCase{"MemoryWrite", {"memory", "write", "0x10", "AA"}, cmdWriteMemory}),
    [](const ::testing::TestParamInfo<TRefusalCase>& p) { return std::string(p.param.Name); });
