// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's undo on the workbench connected to the simulated ECU: what the
// set-up wizard's Abort gives back, whatever the installer did while it showed.

#include "support/configsetup.h"
#include "ui/assist/formautotune.h"
#include "ui/assist/formwizard.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/formresample.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/main/formmain.h"
#include "ui/widgets/valueslider.h"
#include "uitest.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class UndoDemo : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        StartDemo(true);
        WaitForTransfers();
    }
    // Until no block request waits in the queue and no whole write runs.
    void WaitForTransfers() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return BlockReads() >= kImageRecordCount &&
                       !workbench->Link().Queue().Contains(cmdReadBlock) &&
                       !workbench->Link().Queue().Contains(cmdWriteBlock) && !Config().WholeWriteRunning();
            },
            30000));
        QCoreApplication::processEvents();
    }
    int BlockReads() {
        int reads = 0;
        for (const auto& r : Sim().Ecu().Received())
            reads += r.Code == cmdReadBlock ? 1 : 0;
        return reads;
    }
    // Until no block request waits in the queue and no whole write runs.
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return !workbench->Link().Queue().Contains(cmdReadBlock) &&
                       !workbench->Link().Queue().Contains(cmdWriteBlock) && !Config().WholeWriteRunning();
            },
            30000));
        QCoreApplication::processEvents();
    }
    // Types a value into a box as the installer does: the text replaced, then Enter.
    static void TypeAndEnter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        const auto key = [box](int code, const QString& t) {
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, t);
            QCoreApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, t);
            QCoreApplication::sendEvent(box, &release);
        };
        for (const QChar c : text)
            key(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, QString(c));
        key(Qt::Key_Return, QString());
    }
    TDataMap& Config() { return workbench->Config(); }
    sim::TSimPort& Sim() { return *workbench->Simulator(); }
    // The model's configuration as the ECU would hold it.
    RMappatura ModelImage() {
        RMappatura image = Config().RawData().Record;
        TConfiguration(Config().Config()).EncodeImage(image);
        return image;
    }
    // What the simulated ECU holds, block by block.
    RMappatura EcuImage() {
        TRawData raw;
        raw.Record = Config().RawData().Record;
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                raw.ParseBlockImage(Sim().Ecu().BlockImage(block, bank));
        return raw.Record;
    }
    ui::TFormWizard& Wizard() { return workbench->Window<ui::TFormWizard>(ui::TWindowId::Wizard); }
};

} // namespace

// "Reset gas map" and "Reset to default cfg" used while the wizard shows take no undo point
// of their own: Abort goes back to the configuration from before the wizard, not to the one
// from just before the reset.
TEST_F(UndoDemo, WizardAbortAfterAResetGivesBackTheConfigurationFromBeforeTheWizard) {
    struct TCase {
        const char* Name;
        ui::TActionId Reset;
        int Cylinders; // the installer's configuration before the wizard
    };
    const TCase cases[] = {
        {"ResetGasMap", ui::TActionId::EditResetMap, 6},
        {"ResetToDefaults", ui::TActionId::EditResetAll, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEdit edit;
        edit.Change = [&c](TDataMap& m) {
            m.MutableConfig().Cylinders = c.Cylinders;
            m.MutableConfig().Rapporti_Slave_banco1[3][4] = 1.5;
            m.MutableConfig().TempiGas_Comp_banco2[2][2] = 9.25;
        };
        edit.Blocks = {1};
        edit.BankBlocks = {{8, 1}, {4, 2}};
        Config().ApplyEdit(edit);
        WaitForTransfers();
        const RMappatura before = ModelImage();
        ASSERT_TRUE(EcuImage() == before);

        workbench->Action(ui::TActionId::EditWizard)->trigger();
        ASSERT_TRUE(Wizard().isVisible());
        Wizard().Run().Next(); // the clearing step: factory configuration, written whole
        ASSERT_TRUE(RunUntil([&] { return Wizard().Run().Step() >= 2; }, 30000));
        WaitForTransfers();
        ASSERT_EQ(Config().Config().Cylinders, 4);

        QAction* reset = workbench->Action(c.Reset);
        ASSERT_TRUE(reset->isEnabled());
        dialogs.Answers.enqueue(QMessageBox::Yes);
        reset->trigger();
        WaitForTransfers();
        ASSERT_FALSE(ModelImage() == before);

        dialogs.Answers.enqueue(QMessageBox::Yes);
        Wizard().findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
        ASSERT_FALSE(Wizard().isVisible());
        WaitForTransfers();
        EXPECT_EQ(Config().Config().Cylinders, c.Cylinders);
        EXPECT_TRUE(ModelImage() == before);
        EXPECT_TRUE(EcuImage() == before);
    }
}

// Every way the installer changes the configuration goes through the one edit operation:
// an entry in the history holding the configuration from before, the date rule, the
// blocks written and the unsaved mark. A file read replaces the configuration through the
// same operation but starts a new history, keeps the file's date and is saved as it stands.
TEST_F(UndoDemo, EveryWayTheConfigurationChangesIsOneEditOfTheHistory) {
    enum class TDate { Today, NeverConfigured, File };
    struct TRow {
        const char* Name;
        std::function<void()> Act;
        QStringList Blocks; // empty: the whole configuration
        TDate Date;
        bool Saved;
        bool NewHistory = false; // the act starts a new history instead of adding an entry
        // When set: the blocks as the act found them (a resampled map's block follows the
        // strategy).
        std::function<QStringList()> BlocksNow = {};
        // The act writes its blocks more than once (a run's corrections): each of them at
        // least once, and no other.
        bool Repeated = false;
    };
    const auto answerYes = [this] { dialogs.Answers.enqueue(QMessageBox::Yes); };
    const auto page = [this](ui::TPageIndex index) { workbench->Main().Pages()->setCurrentIndex(index); };
    const auto key = [](QWidget* w, int code, QChar text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(text));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(text));
        QCoreApplication::sendEvent(w, &release);
    };
    // The lambda reference curve, on the Emulation page under both strategies (block 5).
    const auto selectReference = [&](int left, int right) {
        page(ui::pageEmulation);
        auto* grid = workbench->Main().findChild<ui::TNewDrawGrid*>(QStringLiteral("MappaEmissioni"));
        workbench->Main().activateWindow();
        grid->setFocus();
        grid->SetSelection(left, 1, right, 1);
        QCoreApplication::processEvents();
        return grid;
    };
    const auto reference = [this](int point) {
        return Config().Config().GetValue(TMapTypeOfData::RiferimentoSondaLambda, 0, point);
    };
    ui::TFormModify& modify = workbench->Window<ui::TFormModify>(ui::TWindowId::Modify);
    auto& resample = workbench->Window<ui::TFormResampleMap>(ui::TWindowId::Resample);
    // The auto-tune at 3000 rpm with an engine whose petrol time on gas equals the one on
    // petrol: the map agrees after a correction per pass, and the run succeeds.
    auto& tune = workbench->Window<ui::TFormAutotune>(ui::TWindowId::AutoTune);
    const auto drive = [&] {
        TDerivedMeasures& m = workbench->Acquisitions().Measures();
        const int step = tune.Tune().Step();
        if (step >= 2 && step <= 4)
            m.OnPetrol = true;
        else if (step >= 5 && step <= 8)
            m.OnPetrol = false;
        m.EngineState = esEngineOn;
        m.RPM = 3000;
        m.ReducerTemp = 80;
        m.GasPressure = 1150;
        m.FuelTrim1 = m.FuelTrim2 = 0;
        m.Lambda1 = m.Lambda2 = m.Lambda1 > 0.5 ? 0.1 : 0.9;
        m.PetrolTime[0] = m.PetrolTime[4] = 6.0;
        emit workbench->Acquisitions().MeasuresDerived(cmdReadStatusMin);
        tune.TimerStepTimer();
        if (workbench->Link().Queue().Contains(cmdWriteBlock))
            WaitForWrites();
    };
    // The run writes the gas map (and the Slave offset in block 2), the adaptivity it
    // switches off while the window shows (2, 5) and the reducer's pressure set-up (1, 6).
    const auto tuneBlocks = [this] {
        return QStringList{"1", "2", "5", "6"} + (Config().Config().StrategyFlag == strategyCompensated
                                                      ? QStringList{"4/1", "4/2"}
                                                      : QStringList{"8/1", "8/2"});
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("other.cfg"));
    const TRow rows[] = {
        {"page edit",
         [&] {
             page(ui::pageInjectors);
             TypeAndEnter(workbench->Main().findChild<QLineEdit*>(QStringLiteral("EditOffset")),
                          Config().Config().Offset == 1.5 ? QStringLiteral("1.2") : QStringLiteral("1.5"));
         },
         {"2"},
         TDate::Today,
         false},
        {"cell edit",
         [&] {
             ui::TNewDrawGrid* grid = selectReference(2, 2);
             key(grid, Qt::Key_0, QLatin1Char('0'));
             modify.findChild<QRadioButton*>(QStringLiteral("RadioSet"))->setChecked(true);
             auto* value = modify.findChild<QLineEdit*>(QStringLiteral("EditValue"));
             for (const QChar c : reference(2) == 0.55 ? QStringLiteral(".65") : QStringLiteral(".55"))
                 key(value, Qt::Key_unknown, c);
             key(value, Qt::Key_Return, QLatin1Char('\r'));
         },
         {"5"},
         TDate::Today,
         false},
        {"modify",
         [&] {
             key(selectReference(2, 4), Qt::Key_Return, QLatin1Char('\r'));
             modify.findChild<QRadioButton*>(QStringLiteral("RadioSet"))->setChecked(true);
             modify.findChild<QLineEdit*>(QStringLiteral("EditValue"))
                 ->setText(reference(3) == 0.6 ? QStringLiteral("0.50") : QStringLiteral("0.60"));
             modify.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
         },
         {"5"},
         TDate::Today,
         false},
        {"paste",
         [&] {
             // Two points of the modified stretch onto two past it.
             selectReference(4, 5);
             workbench->Action(ui::TActionId::EditCopy1)->trigger();
             selectReference(6, 7);
             workbench->Action(ui::TActionId::EditPaste1)->trigger();
         },
         {"5"},
         TDate::Today,
         false},
        {"resample",
         [&] {
             page(Config().Config().StrategyFlag == strategyCompensated ? ui::pageGasMapComp
                                                                        : ui::pageGasMapSlave);
             workbench->Action(ui::TActionId::EditResampleMap1)->trigger();
             QTableWidgetItem* last =
                 resample.findChild<QTableWidget*>(QStringLiteral("GridColumns"))->item(0, 8);
             last->setText(last->text() == QLatin1String("7000") ? QStringLiteral("6500")
                                                                 : QStringLiteral("7000"));
             resample.Apply();
         },
         {},
         TDate::Today,
         false,
         false,
         [&] {
             return QStringList{QStringLiteral("%1/1").arg(resample.Block()),
                                QStringLiteral("%1/2").arg(resample.Block())};
         }},
        {"menu: buzzer",
         [&] { workbench->Action(ui::TActionId::ECUBuzzer1)->trigger(); },
         {"2"},
         TDate::Today,
         false},
        {"reset gas map",
         [&] {
             answerYes();
             workbench->Action(ui::TActionId::EditResetMap)->trigger();
         },
         {"8/1", "8/2", "4/1", "4/2", "3/1", "3/2", "2"},
         TDate::Today,
         false},
        {"write date",
         [&] { workbench->Action(ui::TActionId::EditWriteDate)->trigger(); },
         {"1"},
         TDate::Today,
         false},
        {"fuel preset",
         [&] {
             page(ui::pageGeneral);
             auto* fuel = workbench->Main().findChild<QComboBox*>(QStringLiteral("ComboBoxFuel"));
             answerYes();
             fuel->setCurrentIndex(1 - Config().Config().Fuel);
             emit fuel->activated(fuel->currentIndex());
         },
         {},
         TDate::Today,
         false},
        {"aspiration preset",
         [&] {
             page(ui::pageGeneral);
             auto* aspiration = workbench->Main().findChild<QComboBox*>(QStringLiteral("ComboBoxAspiration"));
             answerYes();
             aspiration->setCurrentIndex(Config().Config().Supercharged ? 0 : 1);
             emit aspiration->activated(aspiration->currentIndex());
         },
         {},
         TDate::Today,
         false},
        {"auto-tune correction",
         [&] {
             // The status comes from the test alone.
             workbench->Link().StopPolling();
             workbench->Action(ui::TActionId::EditTuneMap1)->trigger();
             for (int i = 0;
                  i < 20 && !tune.findChild<QPushButton*>(QStringLiteral("ButtonStart"))->isEnabled(); ++i)
                 drive();
             tune.findChild<QPushButton*>(QStringLiteral("ButtonStart"))->click();
             for (int i = 0; i < 3000 && tune.Tune().Step() != 9; ++i)
                 drive();
             ASSERT_EQ(tune.Tune().Step(), 9) << tune.Tune().Instructions().toStdString();
             ASSERT_FALSE(tune.Tune().Corrections().isEmpty());
             tune.findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click(); // Exit
             workbench->Link().StartPolling();
         },
         {},
         TDate::Today,
         false,
         false,
         tuneBlocks,
         true},
        {"wizard step",
         [&] {
             // The clearing step (the factory configuration, written whole), then the
             // wizard closed: the run is one entry.
             workbench->Action(ui::TActionId::EditWizard)->trigger();
             ASSERT_TRUE(Wizard().isVisible());
             Wizard().Run().Next();
             ASSERT_TRUE(RunUntil([&] { return Wizard().Run().Step() >= 2; }, 30000));
             Wizard().hide();
         },
         {},
         TDate::NeverConfigured,
         false},
        {"strategy switch",
         [&] {
             answerYes();
             workbench->Action(ui::TActionId::ECUSwitchMode1)->trigger();
         },
         {"5", "2", "9"},
         TDate::Today,
         false},
        {"file load",
         [&] {
             TDataMap other;
             other.SetStrategyFlag(Config().Config().StrategyFlag);
             other.ResetToDefaults(fuelLPG, false);
             SetUpConfig(other)->CarModel = QStringLiteral("From a file");
             SetUpConfig(other)->ConfigDate = QStringLiteral("020304");
             ASSERT_TRUE(other.SaveToFile(file).Ok());
             dialogs.FileNames.enqueue(file);
             workbench->Action(ui::TActionId::FileOpen1)->trigger();
         },
         {},
         TDate::File,
         true,
         true},
        {"reset to defaults",
         [&] {
             answerYes();
             workbench->Action(ui::TActionId::EditResetAll)->trigger();
         },
         {},
         TDate::NeverConfigured,
         true},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Name);
        // A configured ECU: the date rule has a date to move to today.
        if (Config().Config().ConfigDate == QLatin1String("000000")) {
            TEdit date;
            date.Change = [](TDataMap& m) { m.MutableConfig().ConfigDate = QStringLiteral("010120"); };
            date.Blocks = {1};
            Config().ApplyEdit(date);
            WaitForWrites();
        }
        const RMappatura before = ModelImage();
        const int entries = static_cast<int>(Config().History().size());
        Config().SetSaved(!r.Saved);
        Sim().Ecu().ClearReceived();
        r.Act();
        if (r.NewHistory) {
            ASSERT_TRUE(
                RunUntil([&] { return Config().History().isEmpty() && !Config().HistoryStart().isEmpty(); }));
            WaitForWrites();
            EXPECT_TRUE(Config().History().isEmpty());
            EXPECT_FALSE(ModelImage() == before);
        } else {
            ASSERT_TRUE(RunUntil([&] { return Config().History().size() > entries; }));
            WaitForWrites();
            ASSERT_EQ(Config().History().size(), entries + 1);
            EXPECT_TRUE(Config().History().last().Before == before);
            EXPECT_FALSE(Config().History().last().Text.isEmpty());
        }
        EXPECT_EQ(Config().Config().ConfigDate, r.Date == TDate::Today
                                                    ? Config().Today().toString(QStringLiteral("ddMMyy"))
                                                : r.Date == TDate::File ? QStringLiteral("020304")
                                                                        : QStringLiteral("000000"));
        const QStringList written = WrittenBlocks(Sim());
        const QStringList blocks = r.BlocksNow ? r.BlocksNow() : r.Blocks;
        if (r.Repeated) {
            QStringList distinct = written;
            distinct.removeDuplicates();
            QStringList expected = blocks;
            std::sort(distinct.begin(), distinct.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(distinct, expected);
        } else if (blocks.isEmpty()) {
            EXPECT_EQ(written.size(), kImageRecordCount);
        } else {
            EXPECT_EQ(written, blocks);
        }
        EXPECT_EQ(Config().Saved(), r.Saved);
        // What was written is what the model holds.
        for (const QString& item : written) {
            const QStringList parts = item.split(QLatin1Char('/'));
            const int block = parts[0].toInt(), bank = parts.size() > 1 ? parts[1].toInt() : 1;
            EXPECT_EQ(Sim().Ecu().BlockImage(block, bank), Config().RawData().BuildBlock(block, bank)) << item.toStdString();
        }
    }
}

// Five arrow presses on a slider are one gesture: one entry of the history and, once the
// keys have rested, one write.
TEST_F(UndoDemo, ArrowPressesOnASliderAreOneEditAndOneWrite) {
    workbench->Main().Pages()->setCurrentIndex(ui::pageFunctions);
    auto* slider = workbench->Main().findChild<ui::TValueSlider*>(QStringLiteral("SliderSwitchOverlapDelay"));
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    const int before =
        Config().Config().SwitchOverlapDelay > 200 ? 100 : Config().Config().SwitchOverlapDelay;
    if (before != Config().Config().SwitchOverlapDelay) {
        TEdit edit;
        edit.Change = [before](TDataMap& m) { m.MutableConfig().SwitchOverlapDelay = before; };
        edit.Blocks = {2};
        Config().ApplyEdit(edit);
        WaitForWrites();
    }
    const auto entries = Config().History().size();
    Sim().Ecu().ClearReceived();
    for (int i = 0; i < 5; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
    }
    EXPECT_TRUE(slider->GesturePending());
    EXPECT_EQ(Config().History().size(), entries);
    // The keys' rest is the slider's own timer on the real clock, not the link's time.
    ASSERT_TRUE(WaitFor([&] { return Config().History().size() > entries; }, 10000));
    WaitForWrites();
    EXPECT_EQ(Config().History().size(), entries + 1);
    EXPECT_EQ(WrittenBlocks(Sim()), QStringList{"2"});
    EXPECT_EQ(Config().Config().SwitchOverlapDelay, before + 5);
}

// The ECU stops answering and the installer edits on: the edit stays in the workbench.
// When the ECU answers again it is asked which configuration to keep; the workbench's
// goes into the ECU block for block as one entry of the history, the ECU's replaces the
// workbench's and starts a new history.
TEST_F(UndoDemo, AnEditMadeWhileTheEcuWasAwayIsKeptUntilTheInstallerChooses) {
    struct Case {
        const char* what;
        QMessageBox::StandardButton answer;
        bool keep;
    };
    const Case cases[] = {
        {"the workbench's kept", QMessageBox::Yes, true},
        {"the ECU's taken", QMessageBox::No, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int held = Config().Config().SwitchRPM;
        const int edited = held >= 3000 ? held - 200 : held + 200;
        sim::TSimFaults silent;
        silent.SilenceAfter = 0;
        Sim().Ecu().SetFaults(silent);
        ASSERT_TRUE(RunUntil([&] { return !workbench->Link().ECUisConnected(); }, 30000));
        TEdit edit;
        edit.Change = [edited](TDataMap& m) { m.MutableConfig().SwitchRPM = edited; };
        edit.Blocks = {2};
        Config().ApplyEdit(edit);
        ASSERT_TRUE(RunUntil([&] { return !workbench->Link().Queue().Contains(cmdWriteBlock); }, 30000));
        ASSERT_EQ(Config().Config().SwitchRPM, edited);
        ASSERT_TRUE(Config().HasUnseenEdits());

        dialogs.Asked.clear();
        dialogs.Answers.enqueue(k.answer);
        Sim().Ecu().SetFaults({});
        ASSERT_TRUE(RunUntil(
            [&] { return !dialogs.Asked.filter("The workbench holds changes the ECU has not received").isEmpty(); },
            30000))
            << dialogs.Asked.join('|').toStdString();
        WaitForWrites();
        EXPECT_FALSE(Config().Reconciling());
        EXPECT_FALSE(Config().HasUnseenEdits());
        EXPECT_EQ(Config().Config().SwitchRPM, k.keep ? edited : held);
        EXPECT_TRUE(EcuImage() == ModelImage()) << "the ECU holds what the workbench shows, byte for byte";
        if (k.keep) {
            ASSERT_GT(Config().HistoryPosition(), 0);
            EXPECT_EQ(Config().History()[Config().HistoryPosition() - 1].Text, "Kept the workbench's changes");
        } else {
            EXPECT_TRUE(Config().HistoryStart().startsWith("Took the ECU's configuration"));
        }
    }
}
