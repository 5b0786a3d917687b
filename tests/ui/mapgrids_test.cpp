// SPDX-License-Identifier: GPL-3.0-or-later
// The map grids and their editors as the installer meets them: the texts of the cells,
// keyboard editing through the modify dialog and the edit pipeline, bank switching, copy
// and paste (within the workbench and from a spreadsheet), the resets, resampling, the
// injector sequence shift and the working-point marker following the simulated engine.

#include "config/cellchange.h"
#include "config/gridclipboard.h"
#include "link/framecodec.h"
#include "sim/simecu.h"
#include "support/configsetup.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/formresample.h"
#include "ui/grids/mapeditors.h"
#include "ui/grids/newdrawgrid.h"
#include "uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace ambrel;
using namespace ambrel::test;
using ui::TActionId;
using ui::TNewDrawGrid;
using ui::TWindowId;
using T = TMapTypeOfData;

namespace {

// A key as the user types it.
void TypeKey(QWidget* widget, int key, QChar text = {}) {
    // Both events go through sendEvent, so the widget handles them before TypeKey returns; a null
    // QChar gives the events an empty text, as for a key with no printable character.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text.isNull() ? QString() : QString(text));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text.isNull() ? QString() : QString(text));
    QCoreApplication::sendEvent(widget, &release);
}

// Every block the model writes, as "w3/1" or "w6".
struct TWriteRecorder final : TRequestSink {
    // Only write-block commands are recorded. Byte 2 of the payload is the block number and, for a
    // banked block, byte 3 is its bank. So block 3 bank 1 is listed as "w3/1" and block 6 as "w6".
    // The quint8 casts keep bytes above 127 from turning negative.
    bool SendCommand(const QByteArray& payload, TConsumerInterface*, quint8) override {
        if (PayloadCode(payload) == cmdWriteBlock) {
            const int block = static_cast<quint8>(payload.at(2));
            Writes << QStringLiteral("w%1").arg(block) +
                          (IsBankedBlock(block) ? QStringLiteral("/%1").arg(static_cast<quint8>(payload.at(3)))
                                                : QString());
        }
        // Every send reports success, whatever the command.
        return true;
    }
    // Every call reports a connected unit and a head code of zero.
    bool ECUisConnected() const override { return true; }
    quint16 HeadCode() override { return 0; }
    // Writes keeps order and duplicates, and the tests compare whole lists, so they check both
    // which blocks are written and how many times.
    QStringList Writes;
};

// Each test gets a fresh workbench whose model sends its requests to recorder. Range checking is
// switched on and the window gets a fixed size before any grid is queried.
class MapEditors : public FakeWorkbench {
protected:
    void SetUp() override {
        FakeWorkbench::SetUp();
        // The sink is set before any test action, so recorder sees every write the model makes.
        config().SetRequestSink(&recorder);
        config().SetEnableCheckRanges(true, false);
        // A fixed size gives the grids real cell rectangles for visualRect, indexAt and the
        // marker. processEvents lets the resize and layout take effect.
        workbench->Main().resize(1024, 740);
        QCoreApplication::processEvents();
    }
    TDataMap& config() { return workbench->Config(); }
    TNewDrawGrid* Grid(const char* name) { return workbench->Main().findChild<TNewDrawGrid*>(name); }
    ui::TFormModify& Modify() { return workbench->Window<ui::TFormModify>(TWindowId::Modify); }
    // Shows the grid's page and puts the focus and the selection on the grid.
    TNewDrawGrid* Select(const char* name, int left, int top, int right, int bottom) {
        TNewDrawGrid* grid = Grid(name);
        EXPECT_NE(grid, nullptr) << name;
        auto* pages = workbench->Main().Pages();
        // Whichever page contains the grid becomes the current one, so the grid is visible when
        // keys and clicks reach it.
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(grid))
                pages->setCurrentIndex(i);
        workbench->Main().activateWindow();
        grid->setFocus();
        grid->SetSelection(left, top, right, bottom);
        QCoreApplication::processEvents();
        return grid;
    }
    // Each character is sent with Qt::Key_unknown and the character as text, so the line edit sees
    // only typed text and no special key.
    void Type(QWidget* widget, const QString& text) {
        for (const QChar c : text)
            TypeKey(widget, Qt::Key_unknown, c);
    }
    TWriteRecorder recorder;
};

} // namespace

// Each value is set in the model first, and RefreshViews then makes the grids read it back in
// their own formats. For example 7.256 shows as "7.26", 455.4 as " 455" (padded, no decimals) and
// 17.4 as " 17". The stored double nearest 1.005 lies just below it, so it shows as "1.00". Axis
// point n sits at column n in grids with a header column, but at column n−1 in others:
// CorrTemperaturaGas point 9 is at column 8.
TEST_F(MapEditors, CellTextsFollowTheModelInTheFormatOfEachGrid) {
    TDataMap& m = config();
    SetUpConfig(m)->SetValue(T::Benzina_banco1, 3, 4, 7.256);
    SetUpConfig(m)->SetAxisValue(T::Giri_Benzina, 2, 1000);
    SetUpConfig(m)->SetAxisValue(T::MAP_Benzina, 5, 455.4);
    SetUpConfig(m)->SetValue(T::TempiGas_Comp_banco2, 1, 1, 12.5);
    SetUpConfig(m)->SetValue(T::Rapporti_Slave_banco1, 12, 9, 1.005);
    SetUpConfig(m)->SetAxisValue(T::TempiBenzina_Slave, 2, 2.5);
    SetUpConfig(m)->SetValue(T::Ritardi_Emulazione, 4, 12, 17.4);
    SetUpConfig(m)->SetAxisValue(T::Carichi_Emulazione, 1, 5);
    SetUpConfig(m)->SetAxisValue(T::PressioneIniettori, 3, 1200);
    SetUpConfig(m)->SetValue(T::TempoAperturaIniettori, 8, 11, 3.26);
    SetUpConfig(m)->SetAxisValue(T::RiferimentoSondaLambda, 1, 0.456);
    SetUpConfig(m)->SetAxisValue(T::CorrTemperaturaGas, 9, -7.4);
    SetUpConfig(m)->SetAxisValue(T::PressioneGas, 15, 1400);
    SetUpConfig(m)->SetAxisValue(T::TempoCicchetto, 2, 3.33);
    SetUpConfig(m)->SetAxisValue(T::AssegnazioneIniettori, 3, 3);
    SetUpConfig(m)->SetAxisValue(T::SensoriVMAP, 14, 4.5);
    SetUpConfig(m)->SetAxisValue(T::SensoriTempAcqua, 1, -20);
    SetUpConfig(m)->LevelSensor = 3;
    SetUpConfig(m)->Banks = 2;
    SetUpConfig(m)->CurrentBank = 1;
    m.RefreshViews();
    struct Case {
        const char* grid;
        int row;
        int col;
        const char* text;
    };
    const Case cases[] = {
        {"MappaBenzina", 3, 4, "7.26"},
        {"MappaBenzina", 0, 2, "1000"},
        {"MappaBenzina", 5, 0, " 455"},
        {"MappaBenzina", 0, 0, "Bank 1"},
        {"MappaGas_Slave", 12, 9, "1.00"},
        {"MappaGas_Slave", 2, 0, " 2.5"},
        {"MappaRitardiEmulazione", 4, 12, " 17"},
        {"MappaRitardiEmulazione", 1, 0, " 5.0"},
        {"MappaRitardiEmulazione", 0, 0, ""},
        {"MappaTempiDiPicco", 0, 3, "1200"},
        {"MappaTempiDiPicco", 8, 11, "3.3"},
        {"MappaEmissioni", 0, 0, " 500"},
        {"MappaEmissioni", 0, 11, "6000"},
        {"MappaEmissioni", 1, 0, "0.46"},
        {"MappaGasTemp", 1, 8, " -7"},
        {"MappaGasPress", 0, 14, "1400"},
        {"Mappa_Cicchetto", 1, 1, "3.3"},
        {"MappaPermutazione", 0, 2, "3"},
        {"MappaPermutazione", 1, 2, "C"},
        {"MappaSensoreMAP", 1, 13, "4.50"},
        {"MappaSensoreTempAcqua", 0, 0, "-20"},
        {"MappaLivelloGas", 0, 0, "III"},
        {"MappaLivelloGas", 0, 3, "R"},
    };
    // ASSERT_NE stops the test at the first missing grid name. The streamed grid, row and column
    // identify which case failed.
    for (const Case& k : cases) {
        TNewDrawGrid* grid = Grid(k.grid);
        ASSERT_NE(grid, nullptr) << k.grid;
        EXPECT_EQ(grid->model()->index(k.row, k.col).data().toString(), QString::fromLatin1(k.text))
            << k.grid << " " << k.row << "," << k.col;
    }
    // The level thresholds are edited only for the custom senders.
    EXPECT_FALSE(Grid("MappaLivelloGas")->isEnabled());
    // Bank 2 shows bank 2.
    SetUpConfig(m)->CurrentBank = 2;
    // Changing CurrentBank alone does not redraw the grids; RefreshViews is needed before the Comp
    // grid shows the bank 2 value 12.5 and the "Bank 2" corner label.
    m.RefreshViews();
    EXPECT_EQ(Grid("MappaGas_Comp")->model()->index(1, 1).data().toString(), "12.50");
    EXPECT_EQ(Grid("MappaGas_Comp")->model()->index(0, 0).data().toString(), "Bank 2");
}

// The selection covers columns 2–3 of rows 3–4. The digit 7 opens the dialog with "7.00" and ".00"
// selected, so typing ".23" replaces the decimals and gives "7.23". The value that lands in all
// four cells is 7.2, and the grid shows it with its two decimals as "7.20".
TEST_F(MapEditors, TypingADigitEditsTheSelectedCellsAndWritesTheirBlockOnce) {
    TNewDrawGrid* grid = Select("MappaBenzina", 2, 3, 3, 4);
    TypeKey(grid, Qt::Key_7, QLatin1Char('7'));
    ui::TFormModify& dialog = Modify();
    ASSERT_TRUE(dialog.isVisible());
    auto* value = dialog.findChild<QLineEdit*>("EditValue");
    EXPECT_EQ(value->text(), "7.00");
    EXPECT_EQ(value->selectedText(), ".00");
    EXPECT_TRUE(grid->AboutToBeModified());
    dialog.findChild<QRadioButton*>("RadioSet")->setChecked(true);
    Type(value, ".23");
    EXPECT_EQ(value->text(), "7.23");
    TypeKey(value, Qt::Key_Return, QLatin1Char('\r'));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(grid->AboutToBeModified());
    for (int r = 3; r <= 4; ++r)
        for (int c = 2; c <= 3; ++c)
            EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Benzina_banco1, r, c), 7.2) << r << "," << c;
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Benzina_banco1, 2, 2), 0);
    // Four edited cells still make only one write: block 3, bank 1.
    EXPECT_EQ(recorder.Writes, QStringList{"w3/1"});
    EXPECT_TRUE(config().UndoAvailable());
    EXPECT_EQ(grid->model()->index(3, 2).data().toString(), "7.20");
}

// Each case gives a selection, the key typed on it, whether the dialog opens, and the map type it
// then edits. A selection that includes the corner and headers edits the cells. The corner alone,
// or row 0 of MappaEmissioni, opens nothing. A header column or header row opens its axis.
TEST_F(MapEditors, KeysOpenTheDialogForTheKindTheSelectionLiesIn) {
    struct Case {
        const char* grid;
        int left, top, right, bottom;
        QChar key;
        bool opens;
        T kind;
    };
    const Case cases[] = {
        // The whole map with its headers edits the cells only.
        {"MappaBenzina", 0, 0, 9, 12, QLatin1Char('\r'), true, T::Benzina_banco1},
        {"MappaBenzina", 0, 0, 0, 0, QLatin1Char('5'), false, T::Benzina_banco1},
        {"MappaBenzina", 0, 3, 0, 5, QLatin1Char('5'), true, T::MAP_Benzina},
        {"MappaGas_Slave", 2, 0, 4, 0, QLatin1Char('5'), true, T::Giri_Slave},
        {"MappaEmissioni", 2, 0, 3, 0, QLatin1Char('5'), false, T::RiferimentoSondaLambda},
        {"MappaEmissioni", 2, 1, 3, 1, QLatin1Char('5'), true, T::RiferimentoSondaLambda},
        {"MappaGasTemp", 0, 0, 0, 0, QLatin1Char('-'), true, T::TemperaturaGas},
        {"MappaGasTemp", 4, 1, 4, 1, QLatin1Char('\r'), true, T::CorrTemperaturaGas},
    };
    for (const Case& k : cases) {
        // The dialog is hidden before each case, so isVisible reflects only the current case.
        Modify().hide();
        TNewDrawGrid* grid = Select(k.grid, k.left, k.top, k.right, k.bottom);
        // Emitting EditKey directly drives the grid's edit path without a keyboard event.
        emit grid->EditKey(k.key);
        EXPECT_EQ(Modify().isVisible(), k.opens) << k.grid;
        if (k.opens) {
            EXPECT_EQ(Modify().MapType(), k.kind) << k.grid;
            // "-" starts the value with -1, other keys with the mode's value (0 for Add %).
            EXPECT_EQ(Modify().findChild<QLineEdit*>("EditValue")->text(),
                      k.key == QLatin1Char('-') ? "-1.00" : k.key == QLatin1Char('5') ? "5.00" : "0.00");
        }
    }
    // A right click acts as Enter.
    Modify().hide();
    TNewDrawGrid* grid = Select("MappaGasTemp", 4, 1, 4, 1);
    // The click targets the centre of the selected cell, row 1 column 4; the selection itself is
    // given as left 4, top 1. Mouse events go to the viewport, since that is the widget an item
    // view receives them on.
    const QPointF point = grid->visualRect(grid->model()->index(1, 4)).center();
    QMouseEvent press(QEvent::MouseButtonPress, point, grid->viewport()->mapToGlobal(point), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &press);
    EXPECT_TRUE(Modify().isVisible());
    EXPECT_EQ(Modify().MapType(), T::CorrTemperaturaGas);
    // Cancelling closes the dialog and leaves map refresh enabled again.
    Modify().reject();
    EXPECT_FALSE(Modify().isVisible());
    EXPECT_TRUE(config().EnableMapRefresh());
}

// With two banks the dialog shows the bank checkbox. Its text changes from "  Bank 1" to "Bank
// 1+2" when checked, and OK then sets both banks and writes block 3 twice, bank 1 before bank 2.
// 5.23 is stored as 5.2, as in the keyboard test.
TEST_F(MapEditors, TheDialogChangesBothBanksWhenAskedAndWritesEach) {
    SetUpConfig(config())->Banks = 2;
    config().RefreshViews();
    TNewDrawGrid* grid = Select("MappaBenzina", 1, 1, 1, 1);
    TypeKey(grid, Qt::Key_Return, QLatin1Char('\r'));
    ui::TFormModify& dialog = Modify();
    auto* both = dialog.findChild<QCheckBox*>("SwitchBanks");
    ASSERT_FALSE(both->isHidden());
    EXPECT_EQ(both->text(), "  Bank 1");
    both->setChecked(true);
    EXPECT_EQ(both->text(), "Bank 1+2");
    dialog.findChild<QRadioButton*>("RadioSet")->setChecked(true);
    dialog.findChild<QLineEdit*>("EditValue")->setText("5.23");
    dialog.findChild<QPushButton*>("ButtonOk")->click();
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Benzina_banco1, 1, 1), 5.2);
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Benzina_banco2, 1, 1), 5.2);
    EXPECT_EQ(recorder.Writes, (QStringList{"w3/1", "w3/2"}));
}

// Each bank is seeded with a different value at (1, 1), so the grid text shows which bank is
// displayed.
TEST_F(MapEditors, BankButtonSwitchesTheBankShown) {
    TDataMap& m = config();
    SetUpConfig(m)->Banks = 2;
    SetUpConfig(m)->SetValue(T::Rapporti_Slave_banco1, 1, 1, 1.11);
    SetUpConfig(m)->SetValue(T::Rapporti_Slave_banco2, 1, 1, 1.22);
    m.RefreshViews();
    workbench->Main().Pages()->setCurrentIndex(ui::pageGasMapSlave);
    QCoreApplication::processEvents();
    auto* bank = workbench->Main().findChild<QPushButton*>("ButtonBank");
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->isVisible());
    EXPECT_EQ(bank->text(), "Bank 1");
    TNewDrawGrid* grid = Grid("MappaGas_Slave");
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "1.11");
    // One click moves from bank 1 to bank 2 and updates the model's CurrentBank, the button text,
    // the cells and the corner label together.
    bank->click();
    EXPECT_EQ(m.Config().CurrentBank, 2);
    EXPECT_EQ(bank->text(), "Bank 2");
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "1.22");
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Bank 2");
    // Away from the map pages the button goes.
    workbench->Main().Pages()->setCurrentIndex(ui::pageGeneral);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bank->isVisible());
}

// Cell (r, c) holds r + c/10, so row 2 column 3 holds 2.3. The copied text is tab-separated with
// two decimals per value.
TEST_F(MapEditors, CopyAndPasteBetweenCompatibleMaps) {
    TDataMap& m = config();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            SetUpConfig(m)->SetValue(T::Benzina_banco1, r, c, r + c / 10.0);
    SetUpConfig(m)->StrategyFlag = strategyCompensated;
    m.RefreshViews();
    Select("MappaBenzina", 1, 1, 3, 3);
    // Paste stays disabled until something has been copied within the workbench.
    EXPECT_FALSE(workbench->Action(TActionId::EditPaste1)->isEnabled());
    workbench->Action(TActionId::EditCopy1)->trigger();
    EXPECT_TRUE(workbench->Action(TActionId::EditPaste1)->isEnabled());
    EXPECT_EQ(QApplication::clipboard()->text().left(10), "1.10\t1.20\t");
    // The 3×3 block lands with its first cell on the selection's top-left corner, column 4 row 5.
    // So source row r goes to row r+4 and source column c to column c+3. Only the Comp map's bank
    // 1 block 4 is written.
    Select("MappaGas_Comp", 4, 5, 9, 12);
    workbench->Action(TActionId::EditPaste1)->trigger();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_DOUBLE_EQ(m.Config().GetValue(T::TempiGas_Comp_banco1, r + 4, c + 3), r + c / 10.0);
    EXPECT_EQ(recorder.Writes, QStringList{"w4/1"});
    // The Slave ratios take no petrol times.
    recorder.Writes.clear();
    // The paste onto the Slave ratios changes no cell and writes no block.
    Select("MappaGas_Slave", 1, 1, 3, 3);
    const double before = m.Config().GetValue(T::Rapporti_Slave_banco1, 1, 1);
    workbench->Action(TActionId::EditPaste1)->trigger();
    EXPECT_DOUBLE_EQ(m.Config().GetValue(T::Rapporti_Slave_banco1, 1, 1), before);
    EXPECT_TRUE(recorder.Writes.isEmpty());
    // A block larger than a whole map is not copied: the previous one stays.
    Select("MappaGasPress", 0, 0, 14, 1);
    workbench->Action(TActionId::EditCopy1)->trigger();
    EXPECT_EQ(m.GridClipboard().SourceType, T::PressioneGas);
}

// Under the German locale a comma is the decimal separator. The text has spreadsheet layout, with
// a tab after each value and CRLF after each row. The block's first value goes to the selected
// cell, row 3 column 2.
TEST_F(MapEditors, PasteFromASpreadsheetInTheUsersLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    Select("MappaGas_Slave", 2, 3, 2, 3);
    QApplication::clipboard()->setText("1,05\t1,10\t\r\n0,95\t1,00\t\r\n");
    workbench->Action(TActionId::EditWinPaste)->trigger();
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Rapporti_Slave_banco1, 3, 2), 1.05);
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Rapporti_Slave_banco1, 3, 3), 1.10);
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Rapporti_Slave_banco1, 4, 2), 0.95);
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Rapporti_Slave_banco1, 4, 3), 1.00);
    EXPECT_EQ(recorder.Writes, QStringList{"w8/1"});
    // A cell that is not a number: nothing changes and the user is told which.
    recorder.Writes.clear();
    // A single unreadable cell rejects the whole paste: even the readable "2,0" is not applied.
    // The message shown contains the offending text.
    QApplication::clipboard()->setText("2,0\tn/a\r\n");
    workbench->Action(TActionId::EditWinPaste)->trigger();
    EXPECT_DOUBLE_EQ(config().Config().GetValue(T::Rapporti_Slave_banco1, 3, 2), 1.05);
    EXPECT_TRUE(recorder.Writes.isEmpty());
    ASSERT_FALSE(dialogs.Asked.isEmpty());
    EXPECT_TRUE(dialogs.Asked.last().contains("n/a")) << dialogs.Asked.last().toStdString();
    QLocale::setDefault(saved);
}

// dialogs.Answers is consumed in order, so the first reset is refused and the second accepted.
TEST_F(MapEditors, ResetGasMapLoadsTheDefaultsAndWritesEveryMapTheyTouch) {
    TDataMap& m = config();
    SetUpConfig(m)->Fuel = fuelLPG;
    SetUpConfig(m)->SetValue(T::Rapporti_Slave_banco2, 1, 1, 1.9);
    dialogs.Answers.enqueue(QMessageBox::No);
    workbench->Action(TActionId::EditResetMap)->trigger();
    EXPECT_EQ(dialogs.Asked.last(), "You are about to reset the maps to LPG defaults.\nAre you sure ?");
    // After "No" the bank 2 value is untouched, but the Slave gas map page has already been made
    // current.
    EXPECT_DOUBLE_EQ(m.Config().GetValue(T::Rapporti_Slave_banco2, 1, 1), 1.9);
    EXPECT_EQ(workbench->Main().Pages()->currentIndex(), ui::pageGasMapSlave);
    dialogs.Answers.enqueue(QMessageBox::Yes);
    workbench->Action(TActionId::EditResetMap)->trigger();
    EXPECT_DOUBLE_EQ(m.Config().GetValue(T::Rapporti_Slave_banco2, 1, 1), 1.03);
    EXPECT_EQ(Grid("MappaGas_Slave")->model()->index(1, 1).data().toString(), "1.03");
    // The reset writes blocks 8, 4 and 3 for both banks, bank 1 before bank 2 each time, and then
    // block 2 once.
    EXPECT_EQ(recorder.Writes, (QStringList{"w8/1", "w8/2", "w4/1", "w4/2", "w3/1", "w3/2", "w2"}));
}

// The gas temperature reset, answered Yes, changes the axis and writes block 6 once. The pressure
// reset, answered No, adds no write.
TEST_F(MapEditors, CorrectionResetsAskThenWriteBlockSix) {
    TDataMap& m = config();
    SetUpConfig(m)->SetAxisValue(T::CorrTemperaturaGas, 1, 50);
    SetUpConfig(m)->Reducer = 2;
    dialogs.Answers.enqueue(QMessageBox::Yes);
    workbench->Main().findChild<QPushButton*>("ButtonResetGas")->click();
    EXPECT_EQ(dialogs.Asked.last(), "You are about to reset the gas temperature corrections to defaults.\nAre you sure ?");
    EXPECT_NE(m.Config().GetAxisValue(T::CorrTemperaturaGas, 1), 50);
    EXPECT_EQ(recorder.Writes, QStringList{"w6"});
    dialogs.Answers.enqueue(QMessageBox::No);
    workbench->Main().findChild<QPushButton*>("ButtonResetPress")->click();
    EXPECT_EQ(dialogs.Asked.last(), "Resetting gas pressure correction table to LPG MP defaults.\nAre you sure ?");
    EXPECT_EQ(recorder.Writes, QStringList{"w6"});
}

// The reset button puts assignment point 1 back to 1, writes block 11 and shows it as "A".
// Assignment 3 showed as "C" in the first test.
TEST_F(MapEditors, InjectorAssignmentResetAndShift) {
    TDataMap& m = config();
    SetUpConfig(m)->SetAxisValue(T::AssegnazioneIniettori, 1, 5);
    workbench->Main().findChild<QPushButton*>("ButtonResetPermutazione")->click();
    EXPECT_EQ(m.Config().GetAxisValue(T::AssegnazioneIniettori, 1), 1);
    EXPECT_EQ(recorder.Writes, QStringList{"w11"});
    EXPECT_EQ(Grid("MappaPermutazione")->model()->index(1, 0).data().toString(), "A");
    // Four cylinders fired 1, 3, 4, 2: channel 1 takes 3's injector, 3 takes 4's, 4 takes 2's, 2 takes 1's.
    const auto shifted = ui::ShiftedAssignment({1, 3, 4, 2, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, 4, 1);
    EXPECT_EQ(shifted, (std::array<int, 8>{3, 1, 4, 2, 5, 6, 7, 8}));
    int missing = 0;
    // Cylinder 3 is absent from this firing order, so the call gives a false result and reports 3
    // through missing.
    EXPECT_FALSE(ui::ShiftedAssignment({1, 3, 0, 2, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, 4, 1, &missing));
    EXPECT_EQ(missing, 3);
}

// The LPG defaults set the breakpoints the resample form starts from. On the Slave page the form
// works on block 8, and its row grid has 12 columns, one per petrol time breakpoint.
TEST_F(MapEditors, ResampleRefusesWhatCannotBeReadOrDoesNotRiseAndWritesBothBanks) {
    TDataMap& m = config();
    SetUpConfig(m)->SetMapDefaults(fuelLPG, false);
    auto& form = workbench->Window<ui::TFormResampleMap>(TWindowId::Resample);
    workbench->Main().Pages()->setCurrentIndex(ui::pageGasMapSlave);
    workbench->Action(TActionId::EditResampleMap1)->trigger();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Block(), 8);
    auto* rows = form.findChild<QTableWidget*>("GridRows");
    auto* columns = form.findChild<QTableWidget*>("GridColumns");
    EXPECT_EQ(rows->columnCount(), 12);
    // Column 8 of the column grid is RPM point 9, so 6000 there becomes GetAxisValue(Giri_Slave,
    // 9) once applied.
    EXPECT_EQ(columns->item(0, 8)->text(), "6000");
    const double bank2 = m.Config().GetValue(T::Rapporti_Slave_banco2, 1, 9);
    columns->item(0, 8)->setText("1500.5");
    // "1500.5" is refused with the error message; "4500" is refused as well. Neither refusal
    // writes anything.
    EXPECT_FALSE(form.Apply());
    EXPECT_EQ(dialogs.Asked.last(), "Error in new values. Please check.");
    columns->item(0, 8)->setText("4500");
    EXPECT_FALSE(form.Apply());
    EXPECT_TRUE(recorder.Writes.isEmpty());
    columns->item(0, 8)->setText("7000");
    // 7000 is accepted: the breakpoint changes, the bank 2 cell at that column keeps its value,
    // both banks of block 8 are written and the form closes.
    EXPECT_TRUE(form.Apply());
    EXPECT_EQ(m.Config().GetAxisValue(T::Giri_Slave, 9), 7000);
    EXPECT_DOUBLE_EQ(m.Config().GetValue(T::Rapporti_Slave_banco2, 1, 9), bank2);
    EXPECT_EQ(recorder.Writes, (QStringList{"w8/1", "w8/2"}));
    EXPECT_FALSE(form.isVisible());
    // On a page without a map the command does nothing.
    workbench->Main().Pages()->setCurrentIndex(ui::pageGeneral);
    workbench->Action(TActionId::EditResampleMap1)->trigger();
    EXPECT_FALSE(form.isVisible());
}

// Each column here takes 50 px and each row 20 px, so the 10×13 grid spans 500×260 px.
TEST(MapGrid, ColoursTextPlacementAndMarker) {
    TNewDrawGrid grid;
    grid.SetSize(10, 13);
    grid.SetDefaultColWidth(49);
    grid.SetDefaultRowHeight(19);
    // Checkered: even-even and odd-odd cells take the background.
    EXPECT_EQ(grid.CellColours(1, 1, "", false).Background, QColor(255, 255, 255));
    EXPECT_EQ(grid.CellColours(2, 2, "", false).Background, QColor(255, 255, 255));
    EXPECT_EQ(grid.CellColours(1, 2, "", false).Background, QColor(192, 192, 192));
    EXPECT_EQ(grid.CellColours(0, 2, "", false).Background, QColor(0, 255, 0));
    EXPECT_EQ(grid.CellColours(3, 0, "", false).Background, QColor(0, 255, 0));
    // Contoured between two colours.
    grid.SetRender_Type(ui::TRenderingType::Contoured);
    grid.SetRender_Min_color(QColor(0, 100, 200));
    grid.SetRender_Max_color(QColor(100, 200, 0));
    // Colours are interpolated between the min and max colours. 10.5 lies at (10.5−4)/(17−4) =
    // 0.5, giving (0+50, 100+50, 200−100) = (50, 150, 100). Values past either end take that end's
    // colour, and text that is not a number takes the min colour.
    grid.SetRender_Min_value(4);
    grid.SetRender_Max_value(17);
    const QLocale saved;
    // The C locale makes "10.5" read with a point whatever the test machine's locale; the saved
    // default is restored after.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(grid.CellColours(2, 3, "10.5", false).Background, QColor(50, 150, 100));
    EXPECT_EQ(grid.CellColours(2, 3, "30", false).Background, QColor(100, 200, 0));
    EXPECT_EQ(grid.CellColours(2, 3, "-3", false).Background, QColor(0, 100, 200));
    EXPECT_EQ(grid.CellColours(2, 3, "n/a", false).Background, QColor(0, 100, 200));
    QLocale::setDefault(saved);
    // Text placement.
    EXPECT_EQ(grid.TextOrigin(QRect(0, 0, 50, 20), QSize(20, 10)), QPoint(15, 5));
    grid.SetAllineaCelle(ui::TAllineaCelle::aDestra);
    EXPECT_EQ(grid.TextOrigin(QRect(0, 0, 50, 20), QSize(20, 10)), QPoint(20, 5));
    // The marker stays inside the cells.
    grid.Update_pallino(0, 0);
    EXPECT_EQ(QPoint(grid.MarkerX(), grid.MarkerY()), QPoint(10, 10));
    grid.Update_pallino(100000, 100000);
    EXPECT_EQ(QPoint(grid.MarkerX(), grid.MarkerY()), QPoint(500 - 10, 260 - 10));
}

// The first argument is the value, then the breakpoints and the 40 px cell size. The last argument
// adds a header cell before the first breakpoint. 500 sits mid-cell at 40+20 = 60. 750, halfway to
// 1000, moves half a cell to 80. 2000 gives 40+3·40+20 = 180. Values below 500 stop at 40 and
// values above 2000 at 200. Without the header, 500 is at 20.
TEST(MapGrid, MarkerPositionAlongAnAxis) {
    const QList<double> axis{500, 1000, 1500, 2000};
    // A breakpoint sits in the middle of its cell; the header cell comes first.
    EXPECT_EQ(ui::MarkerPosition(500, axis, 40, true), 60);
    EXPECT_EQ(ui::MarkerPosition(750, axis, 40, true), 80);
    EXPECT_EQ(ui::MarkerPosition(2000, axis, 40, true), 180);
    EXPECT_EQ(ui::MarkerPosition(100, axis, 40, true), 40); // never into the header
    EXPECT_EQ(ui::MarkerPosition(9000, axis, 40, true), 200);
    EXPECT_EQ(ui::MarkerPosition(500, axis, 40, false), 20);
}

// The window on the simulated ECU: the marker of the Slave gas map sits in the cell
// whose breakpoints lie nearest to the engine's RPM and petrol time.
class MapMarker : public SimulatedDemoFixture {};

// The demo runs with status updates on so that live measures arrive. The test waits for three
// derived measures with nonzero RPM, for at most 20000.
TEST_F(MapMarker, FollowsTheSimulatedEngine) {
    StartDemo(true);
    workbench->Workflow().SetStatusUpdate(true);
    workbench->Main().resize(1024, 740);
    workbench->Main().Pages()->setCurrentIndex(ui::pageGasMapSlave);
    auto* grid = workbench->Main().findChild<TNewDrawGrid*>("MappaGas_Slave");
    ASSERT_NE(grid, nullptr);
    const TDerivedMeasures& live = workbench->Acquisitions().Measures();
    int replies = 0;
    QObject::connect(&workbench->Acquisitions(), &TAcquisitions::MeasuresDerived, [&] { ++replies; });
    ASSERT_TRUE(RunUntil([&] { return replies >= 3 && live.RPM > 0; }, 20000));
    const TDataMap& m = workbench->Config();
    // The lambda returns the axis point (1..n) whose breakpoint is nearest the value. The strict <
    // keeps the lower point on a tie.
    const auto nearest = [&](T axis, int n, double value) {
        int best = 1;
        for (int i = 2; i <= n; ++i)
            if (std::abs(m.Config().GetAxisValue(axis, i) - value) <
                std::abs(m.Config().GetAxisValue(axis, best) - value))
                best = i;
        return best;
    };
    // The cell under the marker must be the one at the RPM point nearest the engine's RPM (column)
    // and the petrol time point nearest its first petrol time (row).
    const QModelIndex at = grid->indexAt(QPoint(grid->MarkerX(), grid->MarkerY()));
    EXPECT_EQ(at.column(), nearest(T::Giri_Slave, 9, live.RPM)) << live.RPM;
    EXPECT_EQ(at.row(), nearest(T::TempiBenzina_Slave, 12, live.PetrolTime[0])) << live.PetrolTime[0];
}

// A marker move repaints the cells under its old and new place, not the grid.
TEST(MapGrid, AMarkerMoveRepaintsOnlyTheCellsItTouches) {
    TNewDrawGrid grid;
    grid.SetSize(17, 17);
    grid.resize(17 * 50, 17 * 25);
    grid.SetDefaultColWidth(49);
    grid.SetDefaultRowHeight(24);
    grid.show();
    // The first paint draws all 17×17 cells at least once.
    ASSERT_TRUE(WaitFor([&] { return grid.PaintedCells() > 0; }));
    EXPECT_GE(grid.PaintedCells(), 17u * 17u);
    const quint64 before = grid.PaintedCells();
    grid.Update_pallino(200, 100);
    ASSERT_TRUE(WaitFor([&] { return grid.PaintedCells() > before; }));
    const quint64 moved = grid.PaintedCells() - before;
    // A move from the start place to (200, 100) repaints at least one cell and at most eight.
    EXPECT_GT(moved, 0u);
    EXPECT_LE(moved, 8u); // at most four cells where it was and four where it is
    // Staying put repaints nothing.
    grid.Update_pallino(200, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.PaintedCells() - before, moved);
}

// Typed into a grid of the window, the value reaches the simulated ECU's block at once.
TEST_F(MapMarker, KeyboardEditReachesTheSimulatedEcu) {
    StartDemo(true);
    TDataMap& m = workbench->Config();
    sim::TSimEcu& ecu = workbench->Simulator()->Ecu();
    // inStep holds when the simulator's block 8 bank 1 equals the block the model builds from its
    // own data.
    const auto inStep = [&] { return ecu.BlockImage(8, 1) == m.RawData().BuildBlock(8, 1); };
    ASSERT_TRUE(RunUntil(inStep)); // the connecting read is over
    // The page's own read of its map comes back before the edit starts.
    bool pageRead = false;
    QObject::connect(&m, &TDataMap::BlockUploaded, [&](int block, int) { pageRead |= block == 8; });
    workbench->Main().Pages()->setCurrentIndex(ui::pageGasMapSlave);
    ASSERT_TRUE(RunUntil([&] { return pageRead; }));
    auto* grid = workbench->Main().findChild<TNewDrawGrid*>("MappaGas_Slave");
    grid->setFocus();
    // The selection covers column 2 of row 3. The typed 1, then ".25", give 1.25 in cell (3, 2).
    grid->SetSelection(2, 3, 2, 3);
    TypeKey(grid, Qt::Key_1, QLatin1Char('1'));
    auto& dialog = workbench->Window<ui::TFormModify>(TWindowId::Modify);
    auto* value = dialog.findChild<QLineEdit*>("EditValue");
    dialog.findChild<QRadioButton*>("RadioSet")->setChecked(true);
    for (const QChar c : QStringLiteral(".25"))
        TypeKey(value, Qt::Key_unknown, c);
    TypeKey(value, Qt::Key_Return, QLatin1Char('\r'));
    EXPECT_DOUBLE_EQ(m.Config().GetValue(T::Rapporti_Slave_banco1, 3, 2), 1.25);
    const QByteArray before = ecu.BlockImage(8, 1);
    // The simulator's block must first change and then match the model, so the edit has reached
    // the ECU and nothing else has.
    ASSERT_TRUE(RunUntil([&] { return ecu.BlockImage(8, 1) != before && inStep(); }));
    EXPECT_EQ(grid->model()->index(3, 2).data().toString(), "1.25");
}

// The command line rounds map values to the decimals the map's shape names: they are the
// ones its grid shows, so that a number reads the same in the window and in a script.
TEST(MapGridRows, ShowEachMapWithTheDecimalsOfItsShape) {
    // The lambda reads the digits after the first '.', so a format with ".2" yields 2. atoi stops
    // at the first non-digit. A format without a point yields 0.
    const auto decimals = [](const char* format) {
        const char* point = std::strchr(format, '.');
        return point ? std::atoi(point + 1) : 0;
    };
    for (const ui::TGridRow& row : ui::GridRows()) {
        const struct {
            TMapTypeOfData Type;
            const char* Format;
        } parts[] = {{row.Map, row.CellFormat}, {row.ColHeader, row.ColHeaderFormat}, {row.RowHeader, row.RowHeaderFormat}};
        for (const auto& part : parts) {
            // A header of the map's own type numbers the points of a curve.
            const bool numbering = &part != &parts[0] && part.Type == row.Map;
            if (*part.Format && !numbering) {
                EXPECT_EQ(MapShape(part.Type)->Decimals, decimals(part.Format))
                    << row.Name << " " << MapShape(part.Type)->Name << " " << part.Format;
            }
        }
    }
}
