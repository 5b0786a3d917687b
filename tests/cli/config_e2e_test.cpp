// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration subcommands against the simulated ECU over a real pseudo-terminal:
// a configuration read, edited, written and read again comes back byte for byte, on a
// clean line and despite line faults; a silent or refusing ECU is reported and no file
// is touched.

#include "cli/clicommands.h"
#include "cli/clisession.h"
#include "config/cfgfile.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "sim/simport.h"
#include "sim/simscript.h"
#include "sim/simserver.h"
#include "support/qtprinters.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "clirun.h"
#include "support/configsetup.h"

using namespace ambrel;
using namespace ambrel::sim;
using ambrel::test::RunCli;
using ambrel::test::TRun;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ConfigEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString(); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // From the next request of this code on, the ECU answers nothing more.
    void SilenceFrom(quint16 code) {
        QObject::connect(&server, &TSimServer::RequestReceived, &server, [this, code](quint16 received) {
            if (received == code && server.Ecu().Faults().SilenceAfter < 0) {
                TSimFaults f;
                f.SilenceAfter = 0;
                server.Ecu().SetFaults(f);
            }
        });
    }
    // An edited copy of a configuration file, under the other strategy.
    void WriteEdited(const QString& from, const QString& to) {
        TDataMap model;
        ASSERT_TRUE(model.LoadFromFile(from).Ok());
        SetUpConfig(model)->StrategyFlag =
            model.Config().StrategyFlag == strategySlave ? strategyCompensated : strategySlave;
        SetUpConfig(model)->CarModel = "Edited 2.0";
        SetUpConfig(model)->SwitchRPM = 2500;
        SetUpConfig(model)->Rapporti_Slave_banco2[3][4] = 1.25;
        SetUpConfig(model)->TempiGas_Comp_banco1[11][8] = 20.4;
        SetUpConfig(model)->PressioneIniettori[0] = 1300;
        ASSERT_TRUE(model.SaveToFile(to).Ok());
    }
    TSimServer server;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ConfigEndToEnd, EditedConfigurationWrittenAndReadBackIsTheSameFile) {
    struct Case {
        const char* what;
        TSimFaults faults;
    };
    TSimFaults faulty;
    faulty.CorruptEvery = 9;
    faulty.DropEvery = 13;
    for (const Case& c : {Case{"clean line", {}}, Case{"corrupt checksums and dropped requests", faulty}}) {
        server.Ecu().SetFaults(c.faults);
        const TRun first = RunCli(server.DeviceName(), {"read-config", Path("first.cfg")});
        ASSERT_EQ(first.exitCode, 0) << c.what << ": " << first.err.toStdString();
        EXPECT_TRUE(first.err.contains("Upload complete")) << c.what;
        ASSERT_EQ(ReadAll(Path("first.cfg")).size(), kConfigFileSize) << c.what;

        WriteEdited(Path("first.cfg"), Path("edited.cfg"));
        const QByteArray edited = ReadAll(Path("edited.cfg"));
        const TRun write = RunCli(server.DeviceName(), {"write-config", Path("edited.cfg")});
        ASSERT_EQ(write.exitCode, 0) << c.what << ": " << write.err.toStdString();
        EXPECT_TRUE(write.err.contains("Download complete")) << c.what;

        const TRun again = RunCli(server.DeviceName(), {"read-config", Path("again.cfg")});
        ASSERT_EQ(again.exitCode, 0) << c.what << ": " << again.err.toStdString();
        EXPECT_EQ(ReadAll(Path("again.cfg")), edited) << c.what;
        EXPECT_NE(edited, ReadAll(Path("first.cfg"))) << c.what;
        QFile::rename(Path("again.cfg"), Path("first.cfg")); // the next round edits it back
        QFile::remove(Path("first.cfg"));
    }
}

TEST_F(ConfigEndToEnd, UnansweredWritesFailWithStatusThreeAndTouchNoFile) {
    const TRun read = RunCli(server.DeviceName(), {"read-config", Path("mine.cfg")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QByteArray mine = ReadAll(Path("mine.cfg"));
    SilenceFrom(cmdWriteBlock);
    const TRun write = RunCli(server.DeviceName(), {"write-config", Path("mine.cfg")});
    EXPECT_EQ(write.exitCode, 3);
    EXPECT_TRUE(write.err.contains("Download failed: check connections.")) << write.err.toStdString();
    EXPECT_EQ(ReadAll(Path("mine.cfg")), mine);
}

TEST_F(ConfigEndToEnd, UnansweredReadsLeaveTheTargetFileAlone) {
    QFile old(Path("old.cfg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    SilenceFrom(cmdReadBlock);
    const TRun read = RunCli(server.DeviceName(), {"read-config", Path("old.cfg")});
    EXPECT_EQ(read.exitCode, 3);
    EXPECT_TRUE(read.err.contains("could not be read")) << read.err.toStdString();
    EXPECT_EQ(ReadAll(Path("old.cfg")), "an older file");
}

TEST_F(ConfigEndToEnd, RefusedWritesEndWithStatusFour) {
    const TRun read = RunCli(server.DeviceName(), {"read-config", Path("mine.cfg")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    TSimFaults f;
    f.NackCodes = {cmdWriteBlock};
    server.Ecu().SetFaults(f);
    const TRun write = RunCli(server.DeviceName(), {"write-config", Path("mine.cfg")});
    EXPECT_EQ(write.exitCode, 4);
    EXPECT_TRUE(write.err.contains("refused")) << write.err.toStdString();
}

TEST_F(ConfigEndToEnd, ShowConfigPrintsUnitsMapsAndJsonOffline) {
    TDataMap model;
    SetUpConfig(model)->CarMake = "Maker";
    ASSERT_TRUE(model.SaveToFile(Path("show.cfg")).Ok());
    TRun run = RunCli({}, {"show-config", Path("show.cfg")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("CarMake: Maker"));
    EXPECT_TRUE(run.out.contains("SwitchRPM: 1800 rpm"));
    EXPECT_TRUE(run.out.contains("Giri_Slave (rpm): 500 1000 1500 2000 2500 3000 4000 5000 6000"));
    run = RunCli({}, {"show-config", Path("show.cfg"), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(o["switchRpm"].toObject()["value"].toDouble(), 1800);
    EXPECT_EQ(o["switchRpm"].toObject()["unit"].toString(), "rpm");
    EXPECT_EQ(o["buzzer"].toObject()["value"].toBool(), true);
    EXPECT_EQ(o["rapportiSlaveBanco1"].toArray().size(), 12); // a ratio has no unit
    EXPECT_EQ(o["rapportiSlaveBanco1"].toArray()[0].toArray().size(), 9);
    EXPECT_EQ(o["pressioneGas"].toObject()["value"].toArray().size(), 15);
    EXPECT_EQ(o["pressioneGas"].toObject()["unit"].toString(), "mbar");
    EXPECT_EQ(RunCli({}, {"show-config", Path("missing.cfg")}).exitCode, 1);
    EXPECT_EQ(RunCli({}, {"show-config"}).exitCode, 2);
}

// show-config prints each parameter's bounds and step from its description, the one the
// editing boxes and the range check read (EveryBoxTakesItsBoundsFromItsParametersDescription).
TEST_F(ConfigEndToEnd, ShowConfigPrintsEveryParametersBoundsFromItsDescription) {
    TDataMap model;
    ASSERT_TRUE(model.SaveToFile(Path("bounds.cfg")).Ok());
    const TRun run = RunCli({}, {"show-config", Path("bounds.cfg"), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // A key found whatever its letter case, so that the key style may change.
    const auto entry = [&o](const char* name) {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return it.value().toObject();
        return QJsonObject();
    };
    for (const TParameterInfo& p : ParameterTable()) {
        SCOPED_TRACE(p.Name);
        const QJsonObject e = entry(p.Name);
        ASSERT_FALSE(e.isEmpty());
        EXPECT_EQ(e["lower"].toDouble(), p.Lower);
        EXPECT_EQ(e["upper"].toDouble(), p.Upper);
        if (p.Step > 0) // to the decimals every JSON number is rounded to
            EXPECT_NEAR(e["step"].toDouble(), p.Step, 0.0005);
        else
            EXPECT_FALSE(e.contains("step"));
    }
    // The bounds settled where two sources once disagreed.
    EXPECT_EQ(entry("AdaptMinTime")["lower"].toDouble(), 2);
    EXPECT_EQ(entry("AdaptMinTime")["upper"].toDouble(), 25.5);
    EXPECT_EQ(entry("BackupFullThrottleTime")["upper"].toDouble(), 25.5);
}

// "-" stands for standard input (show-config, write-config, diff) and standard output
// (read-config): the same bytes and outcomes as with a file.
TEST_F(ConfigEndToEnd, AMinusReadsStandardInputAndWritesStandardOutput) {
    ASSERT_EQ(RunCli(server.DeviceName(), {"read-config", Path("file.cfg")}).exitCode, 0);
    const TRun toStdout = RunCli(server.DeviceName(), {"read-config", "-"});
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.outBytes, ReadAll(Path("file.cfg")));
    EXPECT_TRUE(toStdout.err.contains("Read the configuration (")) << toStdout.err.toStdString();

    const auto env = QProcessEnvironment::systemEnvironment();
    const TRun shownFromFile = RunCli({}, {"show-config", Path("file.cfg"), "--json"});
    const TRun shownFromStdin = RunCli({}, {"show-config", "-", "--json"}, 60000, env, ReadAll(Path("file.cfg")));
    ASSERT_EQ(shownFromStdin.exitCode, 0) << shownFromStdin.err.toStdString();
    EXPECT_EQ(shownFromStdin.out, shownFromFile.out);
    const TRun same = RunCli({}, {"diff", "-", Path("file.cfg")}, 60000, env, ReadAll(Path("file.cfg")));
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();

    WriteEdited(Path("file.cfg"), Path("edited.cfg"));
    const TRun written = RunCli(server.DeviceName(), {"write-config", "-"}, 60000, env, ReadAll(Path("edited.cfg")));
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    ASSERT_EQ(RunCli(server.DeviceName(), {"read-config", Path("back.cfg")}).exitCode, 0);
    EXPECT_EQ(ReadAll(Path("back.cfg")), ReadAll(Path("edited.cfg")));

    // What is not a configuration is named as standard input, and nothing is sent.
    server.Ecu().ClearReceived();
    const TRun junk = RunCli(server.DeviceName(), {"write-config", "-"}, 60000, env, "not a configuration");
    EXPECT_EQ(junk.exitCode, 2);
    EXPECT_TRUE(junk.err.contains("standard input")) << junk.err.toStdString();
    EXPECT_TRUE(server.Ecu().Received().isEmpty());
}

// The tool the tests start never reads the developer's own settings: a settings file
// planted in the home folder (its backups folder elsewhere) changes nothing while the
// tests' sealed settings folder is in force, and is read once the tool is pointed at it.
TEST_F(ConfigEndToEnd, ASettingsFileInTheHomeFolderChangesNoTestsOutcome) {
    QTemporaryDir home;
    const QDir h(home.path());
    ASSERT_TRUE(h.mkpath(".config/Norvane"));
    {
        QFile planted(h.filePath(".config/Norvane/Ambrel Q7.conf"));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("[General]\nBackupFolder=" + h.filePath("planted-backups").toUtf8() +
                      "\nCOM_PortName=/dev/ambrel-planted\nLanguage=DEU\n");
    }
    ASSERT_EQ(RunCli(server.DeviceName(), {"read-config", Path("ecu.cfg")}).exitCode, 0);
    QProcessEnvironment sealed = QProcessEnvironment::systemEnvironment();
    sealed.insert("HOME", home.path());
    const TRun run = RunCli(server.DeviceName(), {"write-config", Path("ecu.cfg")}, 60000, sealed);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(h.exists("planted-backups")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("planted")) << run.err.toStdString();

    QProcessEnvironment planted = sealed;
    planted.insert("XDG_CONFIG_HOME", h.filePath(".config"));
    const TRun read = RunCli(server.DeviceName(), {"write-config", Path("ecu.cfg")}, 60000, planted);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(QDir(h.filePath("planted-backups")).entryList(QDir::Files).size() > 0) << read.err.toStdString();
}

TEST_F(ConfigEndToEnd, DiffComparesFilesTheEcuAndTheDefaults) {
    ASSERT_EQ(RunCli(server.DeviceName(), {"read-config", Path("ecu.cfg")}).exitCode, 0);
    WriteEdited(Path("ecu.cfg"), Path("edited.cfg"));

    TRun run = RunCli(server.DeviceName(), {"diff", "ecu", Path("edited.cfg")});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split('\n');
    EXPECT_TRUE(lines.contains("CarModel: Demo 1.4 16V | Edited 2.0")) << run.out.toStdString();
    EXPECT_TRUE(lines.contains("SwitchRPM: 1800 | 2500 rpm")) << run.out.toStdString();
    EXPECT_TRUE(lines.contains("Rapporti_Slave_banco2[4,5]: 1.1484375 | 1.25")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("differences"));

    // The same configuration on both sides; the ECU is not needed for files.
    EXPECT_EQ(RunCli(server.DeviceName(), {"diff", Path("ecu.cfg"), "ecu"}).exitCode, 0);
    run = RunCli({}, {"diff", Path("edited.cfg"), "defaults", "--json"});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(run.out.toUtf8()).object()["differences"].toArray();
    bool found = false;
    for (const QJsonValue& v : list)
        if (v.toObject()["name"].toString() == "SwitchRPM") {
            found = true;
            EXPECT_EQ(v.toObject()["a"].toDouble(), 2500);
            EXPECT_EQ(v.toObject()["b"].toDouble(), 1800);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(RunCli({}, {"diff", Path("edited.cfg"), Path("missing.cfg")}).exitCode, 2);
    EXPECT_EQ(RunCli({}, {"diff", Path("edited.cfg")}).exitCode, 2);
}

// Only a complete configuration file reaches the ECU: anything else is refused before a
// single block is written.
TEST_F(ConfigEndToEnd, MalformedFilesAreNeverWritten) {
    const TRun read = RunCli(server.DeviceName(), {"read-config", Path("good.cfg")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QByteArray good = ReadAll(Path("good.cfg"));
    QByteArray random(1388, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile f(Path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return Path(name);
    };
    QDir(dir.path()).mkdir("folder");
    const QString unreadable = write("unreadable.cfg", good);
    QFile::setPermissions(unreadable, QFileDevice::Permissions());
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"cut after the header", write("h.cfg", good.left(8))},
        {"cut inside block 4, bank 2", write("c1.cfg", good.left(600))},
        {"cut one byte short", write("c2.cfg", good.left(good.size() - 1))},
        {"random bytes", write("r.cfg", random)},
        {"zeros", write("z.cfg", QByteArray(1388, '\0'))},
        {"unknown tag", write("t.cfg", QByteArray(good).replace(4, 4, "LPG "))},
        {"count 255", write("n.cfg", QByteArray(good).replace(8, 1, "\xFF"))},
        {"a folder", Path("folder")},
        {"missing", Path("missing.cfg")},
        {"unreadable (or, for root, complete and written)", unreadable},
    };
    int writes = 0, requests = 0;
    QObject::connect(&server, &TSimServer::RequestReceived, &server, [&](quint16 code) {
        ++requests;
        if (code == cmdWriteBlock)
            ++writes;
    });
    for (const Case& k : cases) {
        writes = requests = 0;
        const TRun run = RunCli(server.DeviceName(), {"write-config", k.path});
        if (k.path == unreadable && QFileInfo(unreadable).isReadable())
            continue; // root reads any file: this one is complete and may be written
        EXPECT_TRUE(run.exitCode == 1 || run.exitCode == 2) << k.what << ": " << run.exitCode;
        EXPECT_TRUE(run.err.contains("error:")) << k.what;
        EXPECT_EQ(writes, 0) << k.what << ": " << run.err.toStdString();
        EXPECT_EQ(requests, 0) << k.what; // refused before the port was even opened
    }
}

// Every command that reads a .cfg file refuses at once what is not a regular file (a named
// pipe would hold the open until some program wrote to it) and a file with data after its
// last record, naming the count; padding after the records is taken. The tool runs with
// settings and data folders of its own.
TEST_F(ConfigEndToEnd, FilesThatAreNotConfigurationsAreRefusedAtOnceByEveryCommand) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QDir(home.path()).filePath("config"));
    environment.insert("XDG_DATA_HOME", QDir(home.path()).filePath("data"));
    const TRun read = RunCli(server.DeviceName(), {"read-config", Path("good.cfg")}, 60000, environment);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QByteArray good = ReadAll(Path("good.cfg"));
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    };
    const QString fifo = Path("pipe.cfg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = write("huge.cfg", good);
    ASSERT_TRUE(QFile(huge).resize(good.size() + (qint64(1) << 31))); // sparse: nothing is written
    struct Case {
        const char* what;
        QString path;
        QString says; // empty: taken
    };
    QList<Case> cases{
        {"a named pipe", fifo, "is not a regular file"},
        {"a folder", dir.path(), "is a folder"},
        {"a word after the records", write("junk.cfg", good + "junk"),
         "it has 4 bytes after its last record"},
        {"2 GB after the records", huge, "it has 2147483648 bytes after its last record"},
        {"a line end after the records", write("crlf.cfg", good + "\r\n"), QString()},
    };
    if (QFileInfo::exists("/dev/zero"))
        cases.append({"a device", "/dev/zero", "is not a regular file"});
    int requests = 0;
    QObject::connect(&server, &TSimServer::RequestReceived, &server, [&](quint16) { ++requests; });
    for (const Case& k : cases) {
        for (const QStringList& args :
             {QStringList{"write-config", k.path}, QStringList{"show-config", k.path},
              QStringList{"diff", k.path, "defaults"}}) {
            const QString what = QLatin1String(k.what) + QLatin1String(": ") + args.first();
            requests = 0;
            const TRun run = RunCli(server.DeviceName(), args, 30000, environment);
            ASSERT_NE(run.exitCode, -1) << what.toStdString() << " did not end";
            if (k.says.isEmpty()) {
                EXPECT_LE(run.exitCode, 1) << what.toStdString() << ": " << run.err.toStdString();
                EXPECT_FALSE(run.err.contains("error:"))
                    << what.toStdString() << ": " << run.err.toStdString();
                continue;
            }
            EXPECT_TRUE(run.exitCode == 1 || run.exitCode == 2) << what.toStdString() << ": " << run.exitCode;
            EXPECT_TRUE(run.err.contains(k.says)) << what.toStdString() << ": " << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(k.path)) << what.toStdString() << ": " << run.err.toStdString();
            EXPECT_EQ(requests, 0) << what.toStdString(); // refused before the port was opened
        }
    }
}

// The ECU's side of the line goes away in the middle of a transfer: the transfer ends
// there, naming the port, and nothing is saved.
TEST_F(ConfigEndToEnd, APulledCableEndsTheTransferOnItsPort) {
    const TRun first = RunCli(server.DeviceName(), {"read-config", Path("mine.cfg")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    for (const char* command : {"read-config", "write-config"}) {
        int blocks = 0;
        auto c = QObject::connect(&server, &TSimServer::RequestReceived, &server, [&](quint16 code) {
            if ((code == cmdReadBlock || code == cmdWriteBlock) && ++blocks == 6)
                server.Unplug();
        });
        const QString target = QString::fromLatin1(command) == "read-config" ? Path("new.cfg") : Path("mine.cfg");
        const TRun run = RunCli(server.DeviceName(), {command, target});
        QObject::disconnect(c);
        EXPECT_EQ(run.exitCode, 3) << command << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(server.DeviceName())) << command << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Wrote")) << command;
        EXPECT_FALSE(QFile::exists(Path("new.cfg"))) << command;
        ASSERT_TRUE(server.Start()); // a fresh line for the next round
    }
}

// A late answer, in each of the places it can land, on the simulated port and simulated
// time (the tool's own session and read-config, in this process). The answer to a block's
// first try comes while its second try waits (taken as that one's answer), or while the
// next block's read waits (an answer that is not that one's: logged as unexpected); or the
// block is never answered. A read either saves exactly what the ECU holds or fails with
// status 3 and keeps the old file: never a wrong file with status 0.
struct TLateCase {
    const char* Name;
    QList<TSimScriptStep> Script;
    int Status;
    int Unexpected; // answers logged as not the awaited request's
};

class ConfigReadLate : public ::testing::TestWithParam<TLateCase> {};

TEST_P(ConfigReadLate, SavesExactlyWhatTheEcuHoldsOrFailsKeepingTheOldFile) {
    const TLateCase& c = GetParam();
    QTemporaryDir dir;
    const QString ecuFile = dir.filePath("ecu.cfg");
    const QString oldFile = dir.filePath("old.cfg");
    {
        QFile old(oldFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    cli::TSessionOptions options;
    options.Simulated = true;
    options.SimulatedTime = true;
    cli::TCliSession session(options);
    ASSERT_EQ(session.Connect(), cli::exitOk);
    const cli::TCliCommand* read = cli::FindCliCommand("read-config");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Run(&session, {ecuFile}), cli::exitOk);

    int unexpected = 0;
    QObject::connect(&session.Link(), &TLinkManager::ComEvent, &session, [&](const TComMessage& m) {
        unexpected += m.Event == TComEvent::Unexpected && m.Code == cmdReadBlock;
    });
    session.Simulator()->SetScript(c.Script);
    EXPECT_EQ(read->Run(&session, {oldFile}), c.Status);
    EXPECT_TRUE(session.Simulator()->ScriptDone()) << session.Simulator()->ScriptHappened().join("; ").toStdString();
    EXPECT_EQ(unexpected, c.Unexpected);
    EXPECT_EQ(ReadAll(oldFile), c.Status == cli::exitOk ? ReadAll(ecuFile) : QByteArray("an older file"));
}

using sim::script::AnsweredLate;
using sim::script::NotAnswered;
const TSimRequestMatch kBlock6 = TSimRequestMatch::BlockRead(6);

INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigReadLate,
    ::testing::Values(TLateCase{"WhileItsRetryWaits", {AnsweredLate(kBlock6, 1, kBlock6, 2)}, cli::exitOk, 0},
                      TLateCase{"WhileTheNextBlockWaits",
                                {AnsweredLate(kBlock6, 1, TSimRequestMatch::BlockRead(7))},
                                cli::exitOk,
                                1},
                      TLateCase{"Never",
                                {NotAnswered(kBlock6, 1), NotAnswered(kBlock6, 2), NotAnswered(kBlock6, 3)},
                                cli::exitNoAnswer,
                                0}),
    [](const ::testing::TestParamInfo<TLateCase>& p) { return std::string(p.param.Name); });

// The answer to block 6's write breaks off (the ECU took the block): the whole write sends
// the block once more after its first pass. Once, and the ECU ends up with the file; every
// time, and the tool ends with status 3 naming the block the ECU may now hold wrongly.
struct TCutShortCase {
    const char* Name;
    QList<TSimScriptStep> Script;
    int Status;
};

class ConfigWriteCutShort : public ::testing::TestWithParam<TCutShortCase> {};

TEST_P(ConfigWriteCutShort, FailedBlockWriteIsSentAgainOrNamed) {
    const TCutShortCase& c = GetParam();
    QTemporaryDir dir;
    const QString mine = dir.filePath("mine.cfg");
    const QString edited = dir.filePath("edited.cfg");
    const QString again = dir.filePath("again.cfg");
    cli::TSessionOptions options;
    options.Simulated = true;
    options.SimulatedTime = true;
    cli::TCliSession session(options);
    ASSERT_EQ(session.Connect(), cli::exitOk);
    const cli::TCliCommand* read = cli::FindCliCommand("read-config");
    const cli::TCliCommand* write = cli::FindCliCommand("write-config");
    ASSERT_TRUE(read && write);
    ASSERT_EQ(read->Run(&session, {mine}), cli::exitOk);
    {
        TDataMap model;
        ASSERT_TRUE(model.LoadFromFile(mine).Ok());
        SetUpConfig(model)->StrategyFlag =
            model.Config().StrategyFlag == strategySlave ? strategyCompensated : strategySlave;
        ASSERT_TRUE(model.SaveToFile(edited).Ok());
    }

    session.Simulator()->SetScript(c.Script);
    ::testing::internal::CaptureStderr();
    const int status = write->Run(&session, {edited});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.Status) << err;
    EXPECT_TRUE(session.Simulator()->ScriptDone()) << session.Simulator()->ScriptHappened().join("; ").toStdString();
    int writesOf6 = 0;
    for (const auto& r : session.Simulator()->Ecu().Received())
        writesOf6 += r.Code == cmdWriteBlock && !r.Data.isEmpty() && static_cast<quint8>(r.Data.at(0)) == 6;
    EXPECT_EQ(writesOf6, 2) << "the first pass and one more";
    if (c.Status == cli::exitOk) {
        EXPECT_EQ(err.find("may now be wrong"), std::string::npos) << err;
        session.Simulator()->SetScript({});
        ASSERT_EQ(read->Run(&session, {again}), cli::exitOk);
        EXPECT_EQ(ReadAll(again), ReadAll(edited));
    } else {
        EXPECT_NE(err.find("1 of 16 blocks may now be wrong in the ECU: "), std::string::npos) << err;
    }
}

const TSimRequestMatch kWrite6 = TSimRequestMatch::BlockWrite(6);

INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigWriteCutShort,
    ::testing::Values(TCutShortCase{"Once", {sim::script::AnswerCutShort(kWrite6, 1)}, cli::exitOk},
                      TCutShortCase{"EveryTime",
                                    {sim::script::AnswerCutShort(kWrite6, 1), sim::script::AnswerCutShort(kWrite6, 2)},
                                    cli::exitNoAnswer}),
    [](const ::testing::TestParamInfo<TCutShortCase>& p) { return std::string(p.param.Name); });
