// SPDX-License-Identifier: GPL-3.0-or-later
// road-tune end to end on the simulated car's road drive: a petrol drive and a gas drive
// recorded with record (on the car's own clock), the tune, the corrected map written into
// the ECU; the map's error against the engine's true need over the cells the drive visits,
// against the factory map's and against what the auto-tune reaches. And the command's
// answers to inputs it cannot use.

#include "clirun.h"

#include "config/cfgfile.h"
#include "sim/enginemodel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

using namespace ambrel;
using namespace ambrel::test;

namespace {

std::optional<TConfiguration> ReadCfg(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto content = ReadConfigFile(f.readAll(), fuelLPG, QString());
    return content ? std::optional(content->Configuration) : std::nullopt;
}

// A tour of the road drive and a little more (the recording starts part-way through it).
const QString kDriveSeconds = QString::number((sim::kRoadDwellMs * (sim::RoadDrivePoints().size() + 1)) / 1000);

TEST(RoadTuneCli, FromTheFactoryMapBelowThreePercentAndBelowTheAutoTune) {
    for (const char* strategy : {"", ",compensated"}) {
        SCOPED_TRACE(strategy);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const auto file = [&](const char* name) { return QDir(home.path()).filePath(name); };
        const QString car = QStringLiteral("--sim=road-drive") + strategy;
        const auto cli = [&](const QStringList& args) { return RunCli({}, args, 120000, Sealed(home)); };

        const TRun petrol = cli({car + ",hold-petrol", "record", "--seconds", kDriveSeconds, file("petrol.txt")});
        ASSERT_EQ(petrol.exitCode, 0) << petrol.err.toStdString();
        const TRun gas = cli({car, "record", "--seconds", kDriveSeconds, file("gas.txt")});
        ASSERT_EQ(gas.exitCode, 0) << gas.err.toStdString();
        const TRun read = cli({car, "read-config", file("factory.cfg")});
        ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();

        const TRun tune = cli({"road-tune", "--petrol", file("petrol.txt"), "--gas", file("gas.txt"), file("factory.cfg"),
                               file("tuned.cfg")});
        ASSERT_EQ(tune.exitCode, 0) << tune.err.toStdString() << tune.out.toStdString();
        EXPECT_TRUE(tune.out.contains(" cells corrected, written to ")) << tune.out.toStdString();
        const TRun write = cli({car, "write-config", file("tuned.cfg")});
        EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();

        const TRun autotune = cli({car, "autotune", "--json"});
        ASSERT_EQ(autotune.exitCode, 0) << autotune.err.toStdString();
        const double autotuneError =
            QJsonDocument::fromJson(autotune.out.toUtf8()).object()["roadDriveCellErrorAfter"].toObject()["value"].toDouble(-100) / 100;

        const auto factory = ReadCfg(file("factory.cfg"));
        const auto tuned = ReadCfg(file("tuned.cfg"));
        ASSERT_TRUE(factory && tuned);
        const double before = sim::RoadDriveCellError(*factory);
        const double after = sim::RoadDriveCellError(*tuned);
        std::printf("%s: factory map %.1f %%, auto-tune %.1f %%, road tune %.1f %%\n",
                    *strategy ? "Compensated" : "Slave", 100 * before, 100 * autotuneError, 100 * after);
        EXPECT_GT(before, 0.05);
        EXPECT_LE(after, 0.03);
        EXPECT_GE(autotuneError, 0);
        EXPECT_LT(after, autotuneError);
    }
}

// With --sim a recording runs on the simulated car's clock: a drive of minutes is on the
// disk in the time the car takes to answer, and its time column is the car's. A line per
// Standard refresh (150 ms, a little more with the exchanges between).
TEST(RoadTuneCli, RecordingTheSimulatedCarRunsOnItsClock) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString path = QDir(home.path()).filePath("drive.txt");
    const TRun run = RunCli({}, {"--sim=road-drive", "record", "--seconds", "120", path}, 60000, Sealed(home));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_GT(lines.size(), 120 / 0.2);
    EXPECT_LT(lines.size(), 3 + 120 / 0.15); // header, lines, the scaling line
    const QByteArray last = lines[lines.size() - 2];
    EXPECT_NEAR(last.left(last.indexOf('\t')).toDouble(), 120, 1) << last.toStdString();
}

// What road-tune cannot use is told, and nothing is written: exit status 2 for input that
// cannot be read (the file and the line named), 1 when the traces correct no cell (why).
TEST(RoadTuneCli, InputsItCannotUse) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const auto file = [&](const char* name) { return QDir(home.path()).filePath(name); };
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file(name);
    };
    const TRun read = RunCli({}, {"--sim", "read-config", file("in.cfg")}, 60000, Sealed(home));
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QByteArray header = "time [s]\tRevs [RPM]\tMAP [mbar]\tPetrol 1 [ms]\tWater [\xB0""C]\tPress. [mbar]\r\n";
    const QString petrol = write("petrol.txt", header + "0.00\t2000.00\t500.00\t5.00\t80.00\t0.00\r\n");
    const QString gas = write("gas.txt", header + "0.00\t2000.00\t500.00\t5.50\t80.00\t1150.00\r\n");
    const QString broken = write("broken.txt", header + "0.00\t2000.00\t500.00\t5.50\t80.00\t1150.00\r\n"
                                                        "0.15\t2000.00\t5OO.00\t5.50\t80.00\t1150.00\r\n");
    const struct {
        const char* Name;
        QStringList Args;
        int Status;
        QString Said;
    } cases[] = {
        {"a trace with a word for a number", {"--petrol", petrol, "--gas", broken, file("in.cfg"), file("out.cfg")}, 2,
         broken + ": line 3: \"5OO.00\" is not a number"},
        {"a trace that is not there", {"--petrol", file("none.txt"), "--gas", gas, file("in.cfg"), file("out.cfg")}, 2,
         file("none.txt") + ": "},
        {"a configuration that is not one", {"--petrol", petrol, "--gas", gas, petrol, file("out.cfg")}, 2,
         "petrol.txt"},
        {"too few lines for a cell", {"--petrol", petrol, "--gas", gas, file("in.cfg"), file("out.cfg")}, 1,
         "nothing to correct: no line on gas passed the filters; " + file("out.cfg") + " not written"},
        {"no gas drive", {"--petrol", petrol, file("in.cfg"), file("out.cfg")}, 2, "usage: road-tune"},
        {"a minimum that is no number", {"--gas", gas, file("in.cfg"), file("out.cfg"), "--min-hits", "x"}, 2,
         "--min-hits needs a whole number above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = RunCli({}, QStringList{"road-tune"} + c.Args, 60000, Sealed(home));
        EXPECT_EQ(run.exitCode, c.Status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.Said)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(file("out.cfg")));
    }
}

} // namespace
