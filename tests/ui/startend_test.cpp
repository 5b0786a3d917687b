// SPDX-License-Identifier: GPL-3.0-or-later
// What a run of the window leaves behind: the port to open at the next start is the
// installer's choice, never the port given for this run; and however the program ends
// (a signal, the end of the session, the window closed), an ECU in test mode is taken out
// of it first, as it is when the cable comes back after it was pulled.

#include "uitest.h"

#include "link/framecodec.h"
#include "link/settings.h"
#include "session/endsignals.h"
#include "session/linktexts.h"
#include "support/configsetup.h"
#include "ui/main/recentfiles.h"
#include "ui/testmode/formtestmode.h"

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// The values of the program's own store, put back as they were when the test ends.
class TStoredPort {
public:
    TStoredPort() : m_number(m_store.ReadInteger(kSettingsKey, "COM_Port")), m_name(m_store.ReadString(kSettingsKey, "COM_PortName")) {}
    ~TStoredPort() {
        m_store.WriteInteger(kSettingsKey, "COM_Port", m_number);
        m_store.WriteString(kSettingsKey, "COM_PortName", m_name);
    }
    TQtSettingsStore& Store() { return m_store; }

private:
    TQtSettingsStore m_store;
    int m_number;
    QString m_name;
};

} // namespace

// The demo's port is the simulated ECU's: the port menu offers it alone, by what it is,
// and it is not stored as the port of the next start.
TEST_F(DemoFixture, TheDemosSimulatedPortIsTheMenusOnlyOneAndNotStoredForTheNextStart) {
    TStoredPort stored;
    stored.Store().WriteInteger(kSettingsKey, "COM_Port", 3);
    stored.Store().WriteString(kSettingsKey, "COM_PortName", "/dev/ttyUSB0");
    StartDemo(true);
    ASSERT_EQ(workbench->Link().PortName(), sim::TSimPort::kName);
    workbench->Commands().RefreshPortMenu();
    QAction* first = workbench->Action(ui::TActionId::ECUCom1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(first->text(), QString::fromUtf8("Simulated ECU \u2013 sim:"));
    EXPECT_FALSE(workbench->Action(ui::TActionId::ECUCom2)->isVisible());

    // The ECU menu's auto-scan switch stores the port in use as well.
    workbench->Action(ui::TActionId::ECUScanCOM)->trigger();
    workbench.reset();
    EXPECT_EQ(stored.Store().ReadInteger(kSettingsKey, "COM_Port"), 3);
    EXPECT_EQ(stored.Store().ReadString(kSettingsKey, "COM_PortName"), "/dev/ttyUSB0");
}

// A port entry that shows what the port is beside its name opens the port, not its text;
// picked, the simulated ECU is still not remembered for a plain start, where it is not.
TEST_F(DemoFixture, PickingTheDescribedSimulatedEntryOpensItsPort) {
    TStoredPort stored;
    stored.Store().WriteInteger(kSettingsKey, "COM_Port", 3);
    stored.Store().WriteString(kSettingsKey, "COM_PortName", "/dev/ttyUSB0");
    StartDemo(true);
    workbench->Commands().RefreshPortMenu();
    QAction* entry = workbench->Action(ui::TActionId::ECUCom1);
    ASSERT_NE(entry->text(), sim::TSimPort::kName);
    entry->trigger();
    EXPECT_EQ(workbench->Link().PortName(), sim::TSimPort::kName);
    EXPECT_TRUE(workbench->SerialPort().IsOpen());
    EXPECT_TRUE(entry->isChecked());
    ASSERT_TRUE(WaitFor([&] { return workbench->Link().ECUisConnected(); }));
    workbench.reset();
    EXPECT_EQ(stored.Store().ReadInteger(kSettingsKey, "COM_Port"), 3);
    EXPECT_EQ(stored.Store().ReadString(kSettingsKey, "COM_PortName"), "/dev/ttyUSB0");
}

TEST_F(FakeWorkbench, APortGivenOnTheCommandLineIsNotStored) {
    // The fixture starts on COM3 as --port does; the ECU answers there.
    workbench->Link().CheckConnection();
    AnswerNext();
    ASSERT_TRUE(workbench->Link().ECUisConnected());
    EXPECT_EQ(settings.ReadInteger(kSettingsKey, "COM_Port"), 0);
    EXPECT_EQ(settings.ReadString(kSettingsKey, "COM_PortName"), "");
    // The installer's pick in the ECU menu is stored.
    workbench->Commands().RefreshPortMenu();
    workbench->Action(ui::TActionId::ECUCom3)->trigger();
    EXPECT_EQ(settings.ReadInteger(kSettingsKey, "COM_Port"), 4);
}

// The windows open where the installer left them, and the configuration files opened or
// saved are offered again under File, newest first, after a restart; a file named from
// outside the file dialog (command line, drop, the list) asks first about unsaved changes.
TEST_F(FakeWorkbench, WindowPlacesAndRecentFilesSurviveARestart) {
    QTemporaryDir folder;
    const QString sedan = folder.filePath("sedan.cfg");
    const QString van = folder.filePath("van.cfg");
    for (const auto& [path, model] : {std::pair{sedan, "Sedan 1.6"}, std::pair{van, "Van 2.0"}}) {
        TDataMap car;
        SetUpConfig(car)->CarMake = "Maker";
        SetUpConfig(car)->CarModel = model;
        SetUpConfig(car)->ConfigDate = "131226";
        ASSERT_TRUE(car.SaveToFile(path).Ok());
    }
    workbench->Config().SetSaved(true);
    ASSERT_TRUE(workbench->Main().OpenFileAsked(sedan));
    ASSERT_TRUE(workbench->Main().OpenFileAsked(van));
    EXPECT_TRUE(dialogs.Asked.isEmpty()) << dialogs.Asked.join('|').toStdString();
    // Unsaved: the question comes first, and Cancel keeps the configuration.
    workbench->Config().SetSaved(false);
    dialogs.Answers.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(workbench->Main().OpenFileAsked(sedan));
    EXPECT_EQ(dialogs.Asked.size(), 1);
    EXPECT_EQ(workbench->Config().Config().CarModel, "Van 2.0");

    QWidget* meters = workbench->Window(ui::TWindowId::Meters);
    ASSERT_TRUE(meters);
    meters->show();
    meters->setGeometry(QRect(140, 120, 640, 480));
    const QRect metersPlace = meters->geometry();
    meters->hide();
    workbench->Main().showNormal();
    workbench->Main().setGeometry(QRect(30, 40, 1000, 700));
    const QRect mainPlace = workbench->Main().geometry();

    workbench->Config().SetSaved(true);
    workbench.reset();
    ASSERT_NO_FATAL_FAILURE(StartWorkbench());

    EXPECT_EQ(workbench->Main().RecentFiles().Files(), (QStringList{van, sedan}));
    auto* recent = workbench->Main().findChild<QMenu*>("MenuRecentFiles");
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions()[0]->toolTip().startsWith("Maker Van 2.0, 13.12.26"))
        << recent->actions()[0]->toolTip().toStdString();
    recent->actions()[1]->trigger();
    EXPECT_EQ(workbench->Config().Config().CarModel, "Sedan 1.6");
    EXPECT_EQ(workbench->Main().RecentFiles().Files(), (QStringList{sedan, van}));
    // A file that has gone leaves the list, said so.
    QFile::remove(van);
    recent->actions()[1]->trigger();
    EXPECT_EQ(workbench->Main().RecentFiles().Files(), QStringList{sedan});
    EXPECT_TRUE(dialogs.Asked.last().contains("no longer exists")) << dialogs.Asked.join('|').toStdString();

    workbench->ShowMain();
    EXPECT_EQ(workbench->Main().geometry(), mainPlace);
    meters = workbench->Window(ui::TWindowId::Meters);
    meters->show();
    EXPECT_EQ(meters->geometry(), metersPlace);
    meters->hide();
}

// Picking a port that the system refuses says why in the status bar and once in a box: in
// use by another program, or how this user gets access.
TEST_F(FakeWorkbench, ARefusedPortIsExplainedAsInUseOrNotPermitted) {
    const TPortRefusal refusals[] = {
        {TPortRefusalKind::InUse, {}},
        {TPortRefusalKind::NotInGroup, "dialout"},
        {TPortRefusalKind::NeedsLogin, "dialout"},
    };
    ui::TFormMain& main = workbench->Main();
    workbench->Commands().RefreshPortMenu();
    for (const TPortRefusal& refusal : refusals) {
        port.Refusals.insert("COM4", refusal);
        dialogs.Asked.clear();
        main.Action(ui::TActionId::ECUCom1)->trigger(); // away, so that COM4 is new to the box
        main.Action(ui::TActionId::ECUCom3)->trigger();
        const QString text = PortRefusalText("COM4", refusal, "Permission denied");
        EXPECT_EQ(main.StatusPanelText(0), text);
        EXPECT_TRUE(WaitFor([&] { return dialogs.Asked.contains(text); })) << text.toStdString();
    }
    EXPECT_TRUE(PortRefusalText("COM4", refusals[0], {}).contains("COM4 is in use by another program"));
    EXPECT_FALSE(PortRefusalText("COM4", refusals[0], {}).contains("dialout"));
}

// ---------------------------------------------------------------- how the program ends

namespace {

class EndInTestMode : public DemoFixture {
protected:
    sim::TSimEcu& Ecu() { return workbench->Simulator()->Ecu(); }
    // Opens the test mode window and has the ECU drive the gas solenoid.
    void DriveTheSolenoid() {
        auto& form = workbench->Window<ui::TFormTestMode>(ui::TWindowId::TestMode);
        workbench->Action(ui::TActionId::DiagnosticsTestMode1)->trigger();
        ASSERT_TRUE(WaitFor([&] { return form.Session().Active(); }));
        auto* solenoid = form.findChild<QCheckBox*>("SwitchEV");
        ASSERT_NE(solenoid, nullptr);
        solenoid->click();
        ASSERT_TRUE(WaitFor([&] { return form.Session().Outputs().Solenoid; }));
        ASSERT_TRUE(Ecu().InTestMode());
    }
    // Where in what the ECU received the solenoid was switched on and test mode last left.
    std::pair<qsizetype, qsizetype> SolenoidAndLeave() {
        qsizetype solenoid = -1, leave = -1;
        const auto& received = Ecu().Received();
        for (qsizetype i = 0; i < received.size(); ++i) {
            if (received[i].Code == cmdTestCommand && received[i].Data == QByteArray::fromHex("0101"))
                solenoid = i;
            if (received[i].Code == cmdTestMode && received[i].Data == QByteArray(1, 2))
                leave = i;
        }
        return {solenoid, leave};
    }
};

} // namespace

// Logout, shutdown, Ctrl+C in the terminal that started it, the terminal closed: the
// program is ended by a signal while the ECU drives its gas solenoid in test mode. The
// signal reaches the event loop as the program wires it, and the program's end writes the
// leave request before the port closes.
TEST_F(EndInTestMode, EndedByASignalTheEcuLeavesTestModeFirst) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        StartDemo(true);
        DriveTheSolenoid();
        TEndSignals endSignals;
        ASSERT_TRUE(endSignals.Installed());
        int ended = 0;
        QObject::connect(&endSignals, &TEndSignals::Received, [&](int s) {
            ended = s;
            workbench->EndNow();
        });
        const auto before = SolenoidAndLeave();
        ASSERT_GE(before.first, 0);
        ASSERT_LT(before.second, 0);
        ::kill(::getpid(), signal);
        ASSERT_TRUE(WaitFor([&] { return ended != 0; })) << signal;
        EXPECT_EQ(ended, signal);
        EXPECT_FALSE(workbench->SerialPort().IsOpen()) << signal;
        ASSERT_TRUE(WaitFor([&] { return !Ecu().InTestMode(); })) << signal;
        const auto after = SolenoidAndLeave();
        EXPECT_GT(after.second, after.first) << signal;
        EXPECT_EQ(after.second, Ecu().Received().size() - 1) << signal << ": the leave request is the last";
        EXPECT_FALSE(dialogs.Asked.contains("Do you really want to exit ?")) << "nobody is there to answer";
        workbench.reset();
    }
}

// The desktop session ends (logout, shutdown). Where the session lets the program ask, the
// user is asked as when closing the window and may keep it; otherwise, and once the user
// agrees, the ECU leaves test mode before the program goes.
TEST_F(EndInTestMode, AtTheSessionsEndTheEcuLeavesTestMode) {
    StartDemo(true);
    DriveTheSolenoid();
    dialogs.Answers.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(workbench->EndOfSession(true));
    EXPECT_TRUE(dialogs.Asked.contains("Exit now?"));
    EXPECT_TRUE(workbench->SerialPort().IsOpen());
    EXPECT_TRUE(Ecu().InTestMode());

    EXPECT_TRUE(workbench->EndOfSession(false));
    EXPECT_FALSE(workbench->SerialPort().IsOpen());
    ASSERT_TRUE(WaitFor([&] { return !Ecu().InTestMode(); }));
    EXPECT_GT(SolenoidAndLeave().second, SolenoidAndLeave().first);
}

// The cable is pulled while the ECU drives its outputs, and comes back: the ECU did not
// hear that the window went away from it, so it is told to leave test mode as soon as it
// answers again, with the window still open.
TEST_F(FakeWorkbench, APulledCableInTestModeIsFollowedByTheLeaveOnceTheEcuAnswers) {
    // Ticks until a request with `code` goes out, answering every other one as the ECU would.
    auto tickUntilSent = [&](quint16 code) {
        for (int i = 0; i < 1000; ++i) {
            const auto before = port.Written.size();
            workbench->Link().Tick();
            if (port.Written.size() == before)
                continue;
            const QByteArray frame = port.Frames().last();
            if (FrameCode(frame) == code)
                return true;
            QByteArray data = FrameData(frame);
            if (FrameCode(frame) == cmdReadIdent)
                data = "WUX-04 1.4.12 K35F62T9";
            else if (FrameCode(frame) == cmdStrategy)
                data = QByteArray(1, 1);
            else if (FrameCode(frame) == cmdReadBlock)
                data = workbench->Config().RawData().BuildBlock(static_cast<quint8>(data.at(0)),
                                                               data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1);
            port.FeedPayload(MakePayload(ReplyCodeFor(FrameCode(frame)), data));
            workbench->Link().DeliverPendingReplies();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        return false;
    };
    auto& form = workbench->Window<ui::TFormTestMode>(ui::TWindowId::TestMode);
    workbench->Link().CheckConnection();
    ASSERT_TRUE(tickUntilSent(cmdCheckConnection));
    port.FeedPayload(MakePayload(ReplyCodeFor(cmdCheckConnection)));
    workbench->Link().DeliverPendingReplies();
    workbench->Link().FlushLink();
    workbench->Action(ui::TActionId::DiagnosticsTestMode1)->trigger();
    ASSERT_TRUE(tickUntilSent(cmdTestMode));
    port.FeedPayload(MakePayload(ReplyCodeFor(cmdTestMode), QByteArray(1, 1)));
    workbench->Link().DeliverPendingReplies();
    ASSERT_TRUE(form.Session().Active());

    port.Unplug();
    EXPECT_FALSE(form.Session().Active());
    EXPECT_TRUE(form.isVisible());
    // The port opens again for the watchdog's check; once the ECU answers, test mode is left.
    ASSERT_TRUE(tickUntilSent(cmdCheckConnection));
    port.FeedPayload(MakePayload(ReplyCodeFor(cmdCheckConnection)));
    workbench->Link().DeliverPendingReplies();
    ASSERT_TRUE(tickUntilSent(cmdTestMode));
    EXPECT_EQ(FrameData(port.Frames().last()), QByteArray(1, 2));
}

// The window program itself, started as the user starts it (--port on the simulated ECU,
// and --demo) and ended by SIGTERM as at logout: it ends through its own shutdown (status
// 128 + 15, not killed), and the port it was given is not stored for the next start.
TEST(WindowProgram, EndedBySigtermItEndsItselfAndLeavesTheStoredPortAlone) {
    sim::TSimServer server;
    ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString();
    for (const QStringList& given : {QStringList{"--port", server.DeviceName()}, QStringList{"--demo"}}) {
        const std::string what = given.join(' ').toStdString();
        QTemporaryDir home;
        const QString file = QDir(home.path()).filePath("Norvane/Ambrel Q7.conf");
        {
            QSettings stored(file, QSettings::IniFormat);
            stored.setValue("COM_Port", 3);
            stored.setValue("COM_PortName", "/dev/ttyUSB0");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(AMBREL_WINDOW_PATH), given + QStringList{"--report-startup"});
        QByteArray out;
        ASSERT_TRUE(WaitFor(
            [&] {
                out += program.readAllStandardOutput();
                return out.contains("connected") || program.state() == QProcess::NotRunning;
            },
            60000))
            << what;
        ASSERT_TRUE(out.contains("connected")) << what << ": " << program.readAllStandardError().toStdString();

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000)) << what;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(program.exitCode(), 128 + SIGTERM) << what;
        EXPECT_TRUE(program.readAllStandardError().contains("ended by SIGTERM")) << what;
        QSettings stored(file, QSettings::IniFormat);
        EXPECT_EQ(stored.value("COM_Port").toInt(), 3) << what;
        EXPECT_EQ(stored.value("COM_PortName").toString(), "/dev/ttyUSB0") << what;
    }
}

// The demo needs no pseudo-terminal (there are none on Windows): with them switched off the
// window program still connects to the simulated ECU and reads its identification.
TEST(WindowProgram, DemoConnectsAndReadsTheIdentWithoutPseudoTerminals) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert(sim::TSimServer::kNoPtyVariable, "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(AMBREL_WINDOW_PATH), {"--demo", "--report-startup"});
    QByteArray out;
    ASSERT_TRUE(WaitFor(
        [&] {
            out += program.readAllStandardOutput();
            return out.contains("ident ") || program.state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(out.contains(QByteArray("ident ") + sim::TSimEcu::kDefaultIdent))
        << out.toStdString() << program.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("connected"));
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
}
