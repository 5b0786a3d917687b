// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics and supported-codes windows, driven by the object names of their
// controls: against the simulated ECU, and against the in-memory port where the test
// plays the ECU.

#include "app/workbench.h"
#include "link/commands.h"
#include "service/diagnostics.h"
#include "support/bytes.h"
#include "support/qtprinters.h"
#include "support/scripteddialogs.h"
#include "ui/diagnostics/formdiagnostics.h"
#include "uitest.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// Collects the text of each item of the named list, in order. When no list of that object name
// exists it returns an empty list instead of failing, so a RunUntil predicate can keep polling
// until the window has built its lists.
QStringList Lines(QWidget& window, const char* list) {
    auto* box = window.findChild<QListWidget*>(QLatin1String(list));
    QStringList lines;
    if (box)
        for (int i = 0; i < box->count(); ++i)
            lines << box->item(i)->text();
    return lines;
}

// ASSERT_NE in a void helper returns only from this helper when the button is missing, so the
// calling test goes on. The button's name is streamed into the failure message.
void Click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// The tab widget is dereferenced unchecked, so every window passed here must own a "PageControl1"
// child.
void SelectPage(QWidget& window, int page) {
    window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
}

// Each test starts with the simulated ECU running. Lamp() dereferences the found lamp unchecked,
// which is why the first test asserts the lamp exists before it is used.
class DiagnosticsDemo : public SimulatedDemoFixture {
protected:
    void SetUp() override { StartDemo(true); }
    ui::TCheckEngineLamp& Lamp() {
        return *workbench->Main().findChild<ui::TCheckEngineLamp*>(QStringLiteral("CheckEngine"));
    }
};

} // namespace

TEST_F(DiagnosticsDemo, ListsTheEcusCodesAndTheLampFlashesUntilTheyAreCleared) {
    QWidget& window = *workbench->Window(ui::TWindowId::Diagnostics);
    ASSERT_NE(workbench->Main().findChild<ui::TCheckEngineLamp*>(QStringLiteral("CheckEngine")), nullptr);
    workbench->Action(ui::TActionId::DiagnosticsDTC1)->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Diagnostic Trouble Codes");

    // The plain code list comes first, then the codes with their status.
    ASSERT_TRUE(RunUntil([&] { return Lines(window, "DTCListBox").value(0).startsWith("Present"); }));
    // The list is read only once its first line begins with "Present", that is, after the status
    // list has replaced the plain one, so both expected lines carry their status word.
    const QStringList codes = Lines(window, "DTCListBox");
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes[0], "Present P3391: Sensor power circuit range/performance");
    EXPECT_TRUE(codes[1].startsWith("Stored U300A: Link wire between injector 6")) << qPrintable(codes[1]);
    EXPECT_TRUE(Lamp().Flashing());

    // Declined: nothing is cleared.
    dialogs.Answers.enqueue(QMessageBox::No);
    // The queued No answers the confirmation this click raises, and the question's wording is then
    // read back from dialogs.Asked.
    Click(window, "ButtonClear");
    EXPECT_EQ(dialogs.Asked.last(), "Clearing trouble codes.\nDo you want to proceed ?");
    EXPECT_TRUE(Lamp().Flashing());

    // The answer must be queued before the click, because the scripted dialog takes it from the
    // queue at the moment it asks.
    dialogs.Answers.enqueue(QMessageBox::Yes);
    Click(window, "ButtonClear");
    EXPECT_FALSE(Lamp().Flashing()); // at once, before the ECU answers
    // Two waits in turn: first the simulator's ECU has emptied its codes, then the window has read
    // them again and shows its placeholder line.
    ASSERT_TRUE(RunUntil([&] { return workbench->Simulator()->Ecu().TroubleCodes().isEmpty(); }));
    ASSERT_TRUE(RunUntil([&] { return Lines(window, "DTCListBox") == QStringList{"No trouble code."}; }));
    EXPECT_FALSE(Lamp().Flashing());
}

TEST_F(DiagnosticsDemo, ReadsAndWritesTheVinAndShowsTheFreezeFrame) {
    QWidget& window = *workbench->Window(ui::TWindowId::Diagnostics);
    window.show();
    SelectPage(window, ui::TFormDiagnostics::PageVin);
    auto* vin = window.findChild<QLineEdit*>(QStringLiteral("EditVIN"));
    // Selecting the page is enough to read the VIN from the simulated ECU.
    ASSERT_TRUE(RunUntil([&] { return vin->text() == "ZFA19800004512376"; }));

    vin->setText("WVWZZZ1JZXW000001");
    Click(window, "ButtonWrite");
    ASSERT_TRUE(RunUntil([&] { return workbench->Simulator()->Ecu().Vin() == "WVWZZZ1JZXW000001"; }));
    vin->setText("SHORT");
    // The following Read brings back the VIN written before, which shows the ECU kept it after the
    // five-character text.
    Click(window, "ButtonWrite"); // not 17 characters: not sent
    Click(window, "ButtonRead");
    ASSERT_TRUE(RunUntil([&] { return vin->text() == "WVWZZZ1JZXW000001"; }));

    SelectPage(window, ui::TFormDiagnostics::PageFreezeFrame);
    // Either outcome is accepted, so the check holds whether or not a freeze frame was stored.
    ASSERT_TRUE(RunUntil([&] { return !Lines(window, "FreezeFrameListBox").isEmpty(); }));
    EXPECT_TRUE(Lines(window, "FreezeFrameListBox").first().startsWith("Error code: P3391")
                || Lines(window, "FreezeFrameListBox").first() == "No freeze-frame data stored.");
}

// The COM list with the in-memory port: the link's own messages and the ECU's log share it,
// and a saved list is one line per entry.
TEST_F(FakeWorkbench, ComListTakesTheLinksMessagesAndTheEcusLogAndIsSavedLineByLine) {
    QWidget& window = *workbench->Window(ui::TWindowId::Diagnostics);
    // With no message yet, the list holds only its placeholder.
    EXPECT_EQ(Lines(window, "COMListBox"), QStringList{"No error."});

    // Emitting the link's signal directly puts its message in the list without any traffic. The
    // command code is shown as four hex digits.
    emit workbench->Link().ComEvent(TComMessage{TComEvent::Incomplete, cmdReadDTCStatus, {}});
    const QStringList linkLine = Lines(window, "COMListBox");
    ASSERT_EQ(linkLine.size(), 1); // the placeholder gave way
    EXPECT_EQ(linkLine[0], "Incoming frame incomplete, command 0x0015");

    workbench->Link().CheckConnection();
    AnswerNext();
    ASSERT_TRUE(workbench->Link().ECUisConnected());
    // Dropping what the connection left in the queue means the next AnswerNext answers the Update
    // request.
    workbench->Link().FlushLink(); // the connecting sequence is not this test's
    SelectPage(window, ui::TFormDiagnostics::PageCom);
    Click(window, "ButtonUpdate");
    // The expected lines show the reply read as 16-bit little-endian codes: 0x03,0x00 gives 0003
    // and 0x34,0x12 gives 1234. Both are appended after the link's line, and an unknown code gets
    // a generic text.
    AnswerNext(Bytes({0x03, 0x00, 0x34, 0x12}));
    // Delivers the posted events so the list is refreshed before it is compared.
    QCoreApplication::sendPostedEvents();
    const QStringList expected = {"Incoming frame incomplete, command 0x0015", "0003: ECU COM framing error",
                                  "1234: Unknown COM error"};
    EXPECT_EQ(Lines(window, "COMListBox"), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("com.txt");
    // The scripted save dialog returns this path.
    dialogs.FileNames.enqueue(path);
    Click(window, "ButtonSave");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line ends with CRLF, the last one included.
    EXPECT_EQ(file.readAll(), expected.join("\r\n").toUtf8() + "\r\n");
}

TEST_F(FakeWorkbench, SupportedCodesListsEveryKnownCodeSorted) {
    workbench->Action(ui::TActionId::HelpDTC1)->trigger();
    QWidget& window = *workbench->Window(ui::TWindowId::SupportedDtc);
    EXPECT_EQ(window.windowTitle(), "Supported error codes");
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("GridDTC"));
    ASSERT_NE(grid, nullptr);
    // The full table is 51 codes.
    ASSERT_EQ(grid->rowCount(), 51);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "DTC");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Description");
    // The strict less-than on neighbours proves the table is sorted by code with no code repeated.
    for (int row = 1; row < grid->rowCount(); ++row)
        EXPECT_LT(grid->item(row - 1, 0)->text(), grid->item(row, 0)->text());
    EXPECT_EQ(grid->item(0, 0)->text(), "C2000");
    EXPECT_EQ(grid->item(0, 1)->text(), "Switch button - Short to GND");
}

TEST_F(FakeWorkbench, DiagnosticsWindowFollowsTheLanguageWithItsListsWordedAgain) {
    QWidget& window = *workbench->Window(ui::TWindowId::Diagnostics);
    emit workbench->Link().ComEvent(TComMessage{TComEvent::Nack, cmdVIN, {}});
    const QString linkLine = Lines(window, "COMListBox").value(0);
    // The translator covers only the TFormDiagnostics context, and the expectations show its texts
    // in capitals.
    TCapitalsTranslator capitals({"TFormDiagnostics"});
    QCoreApplication::installTranslator(&capitals);
    // Processing events delivers the language change to the window.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "DIAGNOSTIC TROUBLE CODES");
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    EXPECT_EQ(pages->tabText(ui::TFormDiagnostics::PageFreezeFrame), "FREEZE FRAME");
    EXPECT_EQ(Lines(window, "DTCListBox"), QStringList{"NO TROUBLE CODE."});
    EXPECT_EQ(Lines(window, "COMListBox"), QStringList{linkLine}); // worded by the link texts' own context
    QCoreApplication::removeTranslator(&capitals);
    // Once the translator is removed, the list goes back to its plain wording.
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines(window, "DTCListBox"), QStringList{"No trouble code."});
}

// The main window's time-on-gas labels show the counters once read, in the current language.
TEST_F(FakeWorkbench, TimeOnGasLabelsFollowTheCountersAndTheLanguage) {
    // The typed accessor exposes the window's Diagnostics service, which the labels below follow.
    auto& window = workbench->Window<ui::TFormDiagnostics>(ui::TWindowId::Diagnostics);
    QWidget panel;
    auto* gas = new QLabel(&panel);
    gas->setObjectName("LabelTimeOnGas");
    auto* petrol = new QLabel(&panel);
    petrol->setObjectName("LabelTimeOnPetrol");
    // The labels are found by object name inside the given widget, so both QLabel children must be
    // named before this line.
    ui::TTimeOnGasLabels labels(window.Diagnostics(), panel);
    // Until counters are read, only the prefix shows.
    EXPECT_EQ(gas->text(), "Time on gas: ");

    // The expected texts show the third field as minutes on gas, 125 = 2×60+5 giving 2h 5', and
    // the fourth as minutes on petrol, giving 0h 59'.
    window.Diagnostics().TakeCounters(TCounters{1, 42, 125, 59});
    EXPECT_EQ(gas->text(), "Time on gas: 2h 5'");
    EXPECT_EQ(petrol->text(), "Time on petrol: 0h 59'");

    TCapitalsTranslator capitals({"TFormDiagnostics"});
    QCoreApplication::installTranslator(&capitals);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the labels are worded after the page's own turn
    EXPECT_EQ(gas->text(), "TIME ON GAS: 2h 5'");
    // The translator is application-wide, so it is removed, and the change processed, before the
    // test ends.
    QCoreApplication::removeTranslator(&capitals);
    QCoreApplication::processEvents();
}
