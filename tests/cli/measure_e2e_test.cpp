// SPDX-License-Identifier: GPL-3.0-or-later
// The live-measurement subcommands against the simulated ECU over a pseudo-terminal. The
// simulator's engine stands still (frozen), so what the tool prints can be held against
// the engine model's own values in every poll mode; a recording made by the tool is read
// back by the tool.

#include "config/datamap.h"
#include "measure/tracefile.h"
#include "sim/simserver.h"
#include "support/qtprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include "clirun.h"
#include "support/configsetup.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::Sealed;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

// On gas, half way up a blip of the throttle: every measure has a value worth checking.
TEngineOptions FrozenOnGas() {
    TEngineOptions o;
    o.Frozen = true;
    o.StartMs = 48000;
    return o;
}

class MeasureEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString(); }
    QJsonObject Status(const char* mode) {
        const TRun run = RunCli(server.DeviceName(), {"status", "--mode", mode, "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return doc.object();
    }
    TSimServer server{FrozenOnGas()};
};

// A measure's value: {"value": v, "unit": u} for a quantity, the value alone otherwise.
QJsonValue Value(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isObject() ? v.toObject().value("value") : v;
}

double At(const QJsonObject& o, const char* key, int index) {
    return Value(o, key).toArray().at(index).toDouble();
}

} // namespace

TEST_F(MeasureEndToEnd, StatusInEachModeShowsWhatTheEngineModelPutOnTheWire) {
    const TEngineValues v = server.Ecu().Engine().Values();
    ASSERT_FALSE(v.OnPetrol);

    const QJsonObject min = Status("min");
    EXPECT_EQ(Value(min, "rpm").toInt(), v.Rpm);
    EXPECT_EQ(Value(min, "map").toDouble(), v.MapMbar);
    EXPECT_EQ(Value(min, "gasPressure").toInt(), v.GasPressureMbar);
    EXPECT_EQ(Value(min, "gasPressure2").toInt(), v.GasPressure2Mbar);
    EXPECT_EQ(Value(min, "engineState").toInt(), v.EngineState);
    EXPECT_EQ(Value(min, "onPetrol").toBool(), v.OnPetrol);
    EXPECT_EQ(Value(min, "solenoidOpen").toBool(), v.SolenoidOpen);
    EXPECT_NEAR(Value(min, "reducerTemp").toDouble(), v.ReducerTempC, 0.125 + 0.05);
    EXPECT_NEAR(Value(min, "batteryVoltage").toDouble(), v.BatteryV, 0.05);
    EXPECT_NEAR(Value(min, "fuelTrim1").toDouble(), v.FuelTrim1Pct, 0.05);
    EXPECT_NEAR(Value(min, "tankLevel").toDouble(), v.TankLevelPct, 0.5);
    EXPECT_NEAR(At(min, "petrolTime", 0), v.PetrolTimeMs[0], 0.005);
    EXPECT_NEAR(At(min, "gasTime", 0), v.GasTimeMs[0], 0.005);

    const QJsonObject standard = Status("standard");
    EXPECT_EQ(Value(standard, "rpm").toInt(), v.Rpm);
    for (int c = 0; c < 8; ++c) {
        const auto i = static_cast<std::size_t>(c);
        EXPECT_NEAR(At(standard, "petrolTime", c), v.PetrolTimeMs[i], 0.005) << c;
        EXPECT_NEAR(At(standard, "gasInjectorTime", c), v.GasTimeMs[i], 0.005) << c;
        EXPECT_NEAR(At(standard, "injectorCurrent", c), v.InjectorCurrentA[i], 0.01) << c;
    }
    EXPECT_NEAR(Value(standard, "tpsVoltage").toDouble(), v.TpsVolts, 5.0 / 255 + 0.005);
    EXPECT_NEAR(Value(standard, "lambda1").toDouble(), v.Lambda1V, 0.5 / 255 + 0.005);
    EXPECT_NEAR(Value(standard, "supplyVoltage").toDouble(), v.SupplyV, 0.05);
    EXPECT_NEAR(Value(standard, "levelSensorVoltage").toDouble(), v.LevelSensorV, 0.008);
    EXPECT_NEAR(Value(standard, "gasDelay").toDouble(), v.GasDelayMs, 0.05);
    EXPECT_EQ(Value(standard, "solenoidOpen").toBool(), !v.OnPetrol);

    const QJsonObject extended = Status("extended");
    EXPECT_EQ(Value(extended, "rpm").toInt(), v.Rpm);
    EXPECT_EQ(Value(extended, "gasPressure2").toInt(), v.GasPressure2Mbar);
    for (int c = 0; c < 8; ++c)
        EXPECT_NEAR(At(extended, "petrolTime", c), v.PetrolTimeMs[static_cast<std::size_t>(c)], 0.005) << c;
    EXPECT_NEAR(At(extended, "gasInjectorTime", 0), v.GasTimeMs[0], 0.005); // from the standard reply
    EXPECT_EQ(extended.keys(), standard.keys());
}

TEST_F(MeasureEndToEnd, StatusScalesTheSensorsAsTheEcuIsConfigured) {
    // An ECU with a 0.8 - 1.6 Volt lambda probe and a reversed (5 - 0 Volt) throttle sensor.
    TDataMap configured;
    SetUpConfig(configured)->LambdaType = 4;
    SetUpConfig(configured)->TPSType = 2;
    configured.EncodeImage();
    ASSERT_TRUE(server.Ecu().SetBlockImage(configured.RawData().BuildBlock(1, 1)));
    const TEngineValues v = server.Ecu().Engine().Values();
    const QJsonObject standard = Status("standard");
    // The probe is read in the 0.8 - 1.6 V range the ECU was set to.
    EXPECT_NEAR(Value(standard, "lambda1").toDouble(), std::clamp(v.Lambda1V, 0.8, 1.6), 0.8 / 255 + 0.005);
    EXPECT_NEAR(Value(standard, "tpsVoltage").toDouble(), 5 - v.TpsVolts, 5.0 / 255 + 0.005);
}

TEST_F(MeasureEndToEnd, StatusPrintsUnitsAndRejectsBadArguments) {
    const TRun run = RunCli(server.DeviceName(), {"status", "--mode", "min"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QRegularExpression("RPM: +\\d+ rpm"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("(Engine on)")) << run.out.toStdString();
    // --count N gives N readings: as text, as one JSON document, or one JSON object a line.
    const TRun three = RunCli(server.DeviceName(), {"status", "--mode=min", "--count=3"});
    EXPECT_EQ(three.exitCode, 0) << three.err.toStdString();
    EXPECT_EQ(three.out.count(QRegularExpression("^RPM: ", QRegularExpression::MultilineOption)), 3)
        << three.out.toStdString();
    const TRun array = RunCli(server.DeviceName(), {"status", "--mode", "min", "--count", "2", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(array.out.toUtf8()).object().value("readings").toArray().size(), 2)
        << array.out.toStdString();
    const TRun lines = RunCli(server.DeviceName(), {"status", "--mode", "min", "--count", "3", "--jsonl"});
    const QStringList objects = lines.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objects.size(), 3) << lines.out.toStdString();
    for (const QString& line : objects)
        EXPECT_TRUE(QJsonDocument::fromJson(line.toUtf8()).object().contains("rpm")) << line.toStdString();
    for (const QStringList& bad : {QStringList{"status", "--mode", "fast"}, QStringList{"status", "--count", "0"},
                                   QStringList{"status", "--json", "--jsonl"},
                                   QStringList{"record", "--seconds", "x", "f.txt"}}) {
        const TRun r = RunCli(server.DeviceName(), bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
    }
}

TEST_F(MeasureEndToEnd, RecordedFileIsReadBackByTraceInfo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drive.txt");
    const TRun record = RunCli(server.DeviceName(), {"record", "--seconds", "3", path});
    ASSERT_EQ(record.exitCode, 0) << record.err.toStdString();
    const TRun info = RunCli({}, {"trace-info", path});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("Traces:    41")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("Revs [RPM]\t10000.0")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("Press. [mbar]\t2000.0")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("Time span: 0.00 to ")) << info.out.toStdString();
    // A refresh every 150 ms for 3 s.
    const QRegularExpressionMatch lines = QRegularExpression("Lines: +(\\d+)").match(info.out);
    ASSERT_TRUE(lines.hasMatch());
    EXPECT_GE(lines.captured(1).toInt(), 10);
    EXPECT_LE(lines.captured(1).toInt(), 21);

    const TRun missing = RunCli({}, {"trace-info", dir.filePath("none.txt")});
    EXPECT_EQ(missing.exitCode, 1);
}

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The recording is the named file itself, each line on the disk as soon as it is written:
// a recording killed part-way keeps every line it wrote, and the player reads them. The
// first line comes from the ECU's first answer, never the zeros of a record not yet read.
TEST_F(MeasureEndToEnd, AKilledRecordingKeepsEveryLineItWrote) {
    QTemporaryDir home, dir;
    const QString path = dir.filePath("drive.txt");
    QProcess process;
    process.setProcessEnvironment(Sealed(home));
    process.start(QStringLiteral(AMBREL_CLI_PATH),
                  {"--port", server.DeviceName(), "record", "--seconds", "600", path});
    ASSERT_TRUE(process.waitForStarted());
    // Until three data lines are in the file (the simulated ECU answers from this process's
    // event loop); the deadline only ends a run that went wrong.
    QElapsedTimer deadline;
    deadline.start();
    while (FileBytes(path).count("\r\n") < 4 && process.state() == QProcess::Running &&
           deadline.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    ASSERT_GE(FileBytes(path).count("\r\n"), 4);
    process.kill();
    ASSERT_TRUE(process.waitForFinished());

    const QByteArray file = FileBytes(path);
    EXPECT_TRUE(file.endsWith("\r\n"));
    EXPECT_FALSE(file.contains("SCALING"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"drive.txt"});
    TTraceReport report;
    TTraceData data;
    ASSERT_FALSE(LoadTrace(path, report, &data).Failed());
    EXPECT_EQ(report.DataLines, file.count("\r\n") - 1);
    // The engine stands still: every line, the first too, holds its speed.
    const TEngineValues v = server.Ecu().Engine().Values();
    ASSERT_GT(v.Rpm, 0);
    for (float rpm : data.Values[0])
        EXPECT_EQ(rpm, static_cast<float>(v.Rpm));
    EXPECT_TRUE(file.split('\n').value(1).startsWith("0.00\t" + FormatFixed(v.Rpm, 4, 2) + "\t"));
}

// A recording goes into the named file itself, so an existing file is recorded over only
// with --force; without it the tool refuses before it opens the port.
TEST_F(MeasureEndToEnd, RecordingOntoAnExistingFileNeedsForce) {
    QTemporaryDir home, dir;
    const QString path = dir.filePath("old.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier drive");
    }
    int requests = 0;
    QObject::connect(&server, &TSimServer::RequestReceived, &server, [&](quint16) { ++requests; });
    const TRun refused = RunCli(server.DeviceName(), {"record", "--seconds", "1", path}, 60000, Sealed(home));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("old.txt exists; give --force to record over it"))
        << refused.err.toStdString();
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(FileBytes(path), "an earlier drive");

    const TRun forced =
        RunCli(server.DeviceName(), {"record", "--seconds", "1", "--force", path}, 60000, Sealed(home));
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(FileBytes(path).startsWith(TraceHeaderLine() + "\r\n"));
    EXPECT_TRUE(FileBytes(path).contains("\r\nSCALING\t"));

    // What is not a regular file is refused even with --force.
    const TRun folder =
        RunCli(server.DeviceName(), {"record", "--seconds", "1", "--force", dir.path()}, 60000, Sealed(home));
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.err.contains("is not a regular file")) << folder.err.toStdString();
}

// trace-info on files that are not whole recordings: what is not a regular file is
// refused (a device would be read until the memory runs out), a step back in time is
// reported as such rather than as a span, a field that is not a number refuses the file
// naming its line, and a last line without its line end is read.
TEST(TraceInfo, RefusesDevicesAndForbiddenFieldsAndTellsStepsBack) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    const QByteArray header = "time [s]\tRevs [RPM]\r\n";
    const struct {
        QString Path;
        int Exit;
        const char* Says;
    } cases[] = {
        {QStringLiteral("/dev/zero"), 1, "it is not a regular file"},
        {dir.path(), 1, "it is not a regular file"},
        {write("back.txt", header + "0.00\t1\r\n5.00\t2\r\n1.00\t3\r\n"), 0,
         "Time:      runs backwards 1 time, first at line 4 (5.00 then 1.00 s)"},
        {write("damaged.txt", header + "0.00\t1\r\n0.15\tx\r\n0.30\t3\r\n"), 1,
         "damaged.txt is not a valid file (line 3: \"x\" is not a number)"},
        {write("cut.txt", header + "0.00\t1\r\n0.15\t2\r\n0.30\t3"), 0, "Lines:     3"},
        {write("plain.txt", header + "0.00\t1\r\n0.15\t2\r\n"), 0, "Time span: 0.00 to 0.15 s"},
    };
    QTemporaryDir home;
    for (const auto& c : cases) {
        if (c.Path == QLatin1String("/dev/zero") && !QFileInfo::exists(c.Path))
            continue;
        const TRun run = RunCli({}, {"trace-info", c.Path}, 60000, Sealed(home));
        EXPECT_EQ(run.exitCode, c.Exit) << c.Path.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QLatin1String(c.Says)))
            << c.Path.toStdString() << "\n" << (run.out + run.err).toStdString();
    }
}
