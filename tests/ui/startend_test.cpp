// What a run of the window leaves behind for the next one: the port to open at the next
// start is the installer's choice, never the port given for this run.

#include "uitest.h"

#include "link/settings.h"
#include "session/linktexts.h"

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

TEST_F(DemoFixture, TheDemosTerminalIsNotStoredForTheNextStart) {
    TStoredPort stored;
    stored.Store().WriteInteger(kSettingsKey, "COM_Port", 3);
    stored.Store().WriteString(kSettingsKey, "COM_PortName", "/dev/ttyUSB0");
    StartDemo(true);
    ASSERT_TRUE(workbench->Link().PortName().startsWith("/dev/pts/"));
    // The ECU menu's auto-scan switch stores the port in use as well.
    workbench->Action(ui::TActionId::ECUScanCOM)->trigger();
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
