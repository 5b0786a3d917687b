// SPDX-License-Identifier: GPL-3.0-or-later
// The compare window on the real workbench connected to the simulated ECU: what it lists
// against a file and against the ECU, what taking a value writes, and that undo takes it
// back.

#include "config/configdiff.h"
#include "link/commands.h"
#include "support/configsetup.h"
#include "ui/compare/formcompare.h"
#include "uitest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;
using ui::TCompareSource;

namespace {


QStringList Names(const QList<TConfigDifference>& list) {
    QStringList names;
    for (const TConfigDifference& d : list)
        names << d.Name;
    return names;
}

class CompareDemo : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        StartDemo(true);
        WaitForTransfers();
        ASSERT_TRUE(dir.isValid());
    }
    // Until no block request waits in the queue and no whole write runs.
    void WaitForTransfers() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return BlockReads(*workbench->Simulator()) >= kImageRecordCount &&
                       !workbench->Link().Queue().Contains(cmdReadBlock) &&
                       !workbench->Link().Queue().Contains(cmdWriteBlock) && !Config().WholeWriteRunning();
            },
            20000));
        QCoreApplication::processEvents();
    }
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return !workbench->Link().Queue().Contains(cmdWriteBlock) &&
                       !workbench->Link().Queue().Contains(cmdReadBlock) && !Config().WholeWriteRunning();
            },
            20000));
        QCoreApplication::processEvents();
    }
    TDataMap& Config() { return workbench->Config(); }
    sim::TSimPort& Sim() { return *workbench->Simulator(); }
    ui::TFormCompare& Form() {
        workbench->Action(ui::TActionId::FileCompare)->trigger();
        auto& form = workbench->Window<ui::TFormCompare>(ui::TWindowId::Compare);
        EXPECT_TRUE(form.isVisible());
        return form;
    }
    template <class T> T* Control(const char* name) {
        T* w = Form().findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Chooses a side in its list as the user does.
    void Choose(const char* list, TCompareSource source) {
        auto* box = Control<QComboBox>(list);
        box->setCurrentIndex(static_cast<int>(source));
        emit box->activated(static_cast<int>(source));
    }
    // The row of a difference in the tree.
    QTreeWidgetItem* Row(const QString& name) {
        auto* tree = Control<QTreeWidget>("TreeDifferences");
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
                if (tree->topLevelItem(g)->child(c)->text(0) == name)
                    return tree->topLevelItem(g)->child(c);
        return nullptr;
    }
    QTemporaryDir dir;
};

} // namespace

// A file that differs from the workbench in one parameter, one map cell and one axis point
// is listed with exactly those; taking each writes exactly the blocks that hold it, the ECU
// then holds the file's value, and undo brings the workbench's value back, in the window
// and in the ECU.
TEST_F(CompareDemo, AFileIsListedByItsDifferencesAndTakingOneWritesItsBlocksAndUndoes) {
    TDataMap file;
    SetUpConfig(file, [this](TConfiguration& c) {
        c = Config().Config();
        c.SwitchRPM = Config().Config().SwitchRPM + 500;
        c.SetValue(TMapTypeOfData::Rapporti_Slave_banco1, 3, 5,
                   Config().Config().GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 3, 5) + 0.25);
        c.SetAxisValue(TMapTypeOfData::Giri_Slave, 2,
                       Config().Config().GetAxisValue(TMapTypeOfData::Giri_Slave, 2) + 100);
    });
    const QString path = dir.filePath("other car.cfg");
    ASSERT_TRUE(file.SaveToFile(path).Ok());
    const TConfiguration workbenchBefore = Config().Config();

    dialogs.FileNames.enqueue(path);
    Choose("ComboBoxSideB", TCompareSource::File);
    EXPECT_EQ(Form().Source(1), TCompareSource::File);
    EXPECT_TRUE(Control<QLabel>("LabelSideB")->text().contains("other car.cfg"));
    Control<QPushButton>("ButtonCompare")->click();
    ASSERT_FALSE(Form().Reading());

    const QStringList expected = {"SwitchRPM", "Giri_Slave[2]", "Rapporti_Slave_banco1[3,5]"};
    EXPECT_EQ(Names(Form().Differences()), expected);
    auto* tree = Control<QTreeWidget>("TreeDifferences");
    EXPECT_EQ(tree->topLevelItemCount(), 3); // one group each
    EXPECT_EQ(tree->headerItem()->text(1), "Workbench");
    EXPECT_EQ(tree->headerItem()->text(2), "other car.cfg");
    ASSERT_NE(Row("SwitchRPM"), nullptr);
    EXPECT_EQ(Row("SwitchRPM")->text(1), QString::number(Config().Config().SwitchRPM));
    EXPECT_EQ(Row("SwitchRPM")->text(2), QString::number(file.Config().SwitchRPM));
    EXPECT_EQ(Row("SwitchRPM")->text(3), "rpm");
    EXPECT_TRUE(Control<QLabel>("LabelTakeHint")->text().contains("other car.cfg"));

    const struct {
        const char* Name;
        QStringList Blocks;
        std::function<double(const TConfiguration&)> Value;
    } cases[] = {
        {"SwitchRPM", {"2"}, [](const TConfiguration& c) { return double(c.SwitchRPM); }},
        // The axis lives in the image of both banks of block 8.
        {"Giri_Slave[2]",
         {"8/1", "8/2"},
         [](const TConfiguration& c) { return c.GetAxisValue(TMapTypeOfData::Giri_Slave, 2); }},
        {"Rapporti_Slave_banco1[3,5]",
         {"8/1"},
         [](const TConfiguration& c) { return c.GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 3, 5); }},
    };
    const QList<TConfigDifference> listed = Form().Differences();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const qsizetype at = Names(listed).indexOf(k.Name);
        ASSERT_GE(at, 0);
        Sim().Ecu().ClearReceived();
        tree->clearSelection();
        ASSERT_NE(Row(k.Name), nullptr);
        Row(k.Name)->setSelected(true);
        ASSERT_TRUE(Control<QPushButton>("ButtonTakeValue")->isEnabled());
        Control<QPushButton>("ButtonTakeValue")->click();
        EXPECT_DOUBLE_EQ(k.Value(Config().Config()), listed[at].B);
        EXPECT_FALSE(Names(Form().Differences()).contains(k.Name));
        EXPECT_EQ(Form().Differences().size(), expected.size() - 1);
        WaitForWrites();
        EXPECT_EQ(WrittenBlocks(Sim()), k.Blocks);
        EXPECT_DOUBLE_EQ(k.Value(EcuConfiguration(Sim(), Config().Config())), listed[at].B);

        ASSERT_TRUE(workbench->Action(ui::TActionId::EditUndo1)->isEnabled());
        workbench->Action(ui::TActionId::EditUndo1)->trigger();
        EXPECT_DOUBLE_EQ(k.Value(Config().Config()), k.Value(workbenchBefore));
        WaitForWrites();
        QCoreApplication::processEvents();
        EXPECT_EQ(Names(Form().Differences()), expected);
        EXPECT_DOUBLE_EQ(k.Value(EcuConfiguration(Sim(), Config().Config())), k.Value(workbenchBefore));
    }

    // A whole group at once: the cell's group alone.
    tree->setCurrentItem(Row("Rapporti_Slave_banco1[3,5]"));
    Sim().Ecu().ClearReceived();
    Control<QPushButton>("ButtonTakeGroup")->click();
    EXPECT_EQ(Names(Form().Differences()), (QStringList{"SwitchRPM", "Giri_Slave[2]"}));
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(Sim()), QStringList{"8/1"});
}

// Right after connecting, the ECU holds what the workbench read from it: reading it again
// (16 block reads, with progress) lists nothing and leaves the workbench alone.
TEST_F(CompareDemo, TheEcuRightAfterConnectingEqualsTheWorkbench) {
    EXPECT_EQ(Form().Source(0), TCompareSource::Workbench);
    EXPECT_EQ(Form().Source(1), TCompareSource::Ecu);
    Config().SetSaved(true);
    Sim().Ecu().ClearReceived();
    Control<QPushButton>("ButtonCompare")->click();
    EXPECT_TRUE(Form().Reading());
    EXPECT_TRUE(Control<QProgressBar>("ProgressRead")->isVisible());
    EXPECT_FALSE(Control<QPushButton>("ButtonCompare")->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return !Form().Reading(); }, 20000));
    EXPECT_FALSE(Control<QProgressBar>("ProgressRead")->isVisible());
    EXPECT_EQ(BlockReads(Sim()), kImageRecordCount);
    EXPECT_TRUE(Form().Differences().isEmpty()) << Names(Form().Differences()).join(", ").toStdString();
    EXPECT_EQ(Control<QLabel>("LabelSummary")->text(), "The two configurations are the same.");
    EXPECT_TRUE(Config().Saved());
    EXPECT_TRUE(dialogs.Asked.isEmpty()) << dialogs.Asked.join("\n").toStdString();

    // An edit made on the pages is written: the list shows it only until the ECU has
    // taken the block, then the two sides are the same again.
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.MutableConfig().SwitchRPM += 300; };
    edit.Blocks = {2};
    Config().ApplyEdit(edit);
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(Form().Differences()), QStringList{"SwitchRPM"});
    WaitForWrites();
    ASSERT_TRUE(RunUntil([&] { return Form().Differences().isEmpty(); }));
}

// Values go only into the workbench: with no workbench side the take buttons stay off and
// the hint says why; a file that is not a configuration is refused and the side stays.
TEST_F(CompareDemo, TakingNeedsAWorkbenchSideAndAForeignFileIsRefused) {
    Choose("ComboBoxSideA", TCompareSource::Defaults);
    Control<QPushButton>("ButtonCompare")->click();
    ASSERT_TRUE(RunUntil([&] { return !Form().Reading(); }, 20000));
    EXPECT_FALSE(Form().CanTake());
    EXPECT_FALSE(Form().Differences().isEmpty()); // the demo car is not the defaults
    auto* tree = Control<QTreeWidget>("TreeDifferences");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    tree->topLevelItem(0)->child(0)->setSelected(true);
    EXPECT_FALSE(Control<QPushButton>("ButtonTakeValue")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("ButtonTakeGroup")->isEnabled());
    EXPECT_TRUE(Control<QLabel>("LabelTakeHint")->text().contains("only taken into the workbench"));
    EXPECT_FALSE(Form().TakeSelected());

    const QString junk = dir.filePath("junk.cfg");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2.20SLAV not a configuration");
    f.close();
    dialogs.FileNames.enqueue(junk);
    Choose("ComboBoxSideB", TCompareSource::File);
    EXPECT_EQ(Form().Source(1), TCompareSource::Ecu);
    EXPECT_EQ(Control<QComboBox>("ComboBoxSideB")->currentIndex(), static_cast<int>(TCompareSource::Ecu));
    ASSERT_EQ(dialogs.Asked.size(), 1);
    EXPECT_TRUE(dialogs.Asked.first().contains("not a complete configuration file"));
}

// Taking from the ECU writes the whole block back: when the block also holds another value
// in which the ECU differs, the window asks before the ECU's value is replaced; "No" changes
// nothing anywhere.
TEST_F(CompareDemo, TakingFromTheEcuAsksBeforeItReplacesTheEcusOtherValuesInTheBlock) {
    TConfiguration changed = Config().Config();
    changed.SwitchRPM += 400;
    changed.SwitchStartupDelay += 5;
    TConfiguration rpmOnly = Config().Config();
    rpmOnly.SwitchRPM = changed.SwitchRPM;
    TConfiguration delayOnly = Config().Config();
    delayOnly.SwitchStartupDelay = changed.SwitchStartupDelay;
    ASSERT_EQ(ChangedBlocks(Config().Config(), rpmOnly).size(), 1);
    ASSERT_EQ(ChangedBlocks(Config().Config(), delayOnly).size(), 1);
    ASSERT_EQ(ChangedBlocks(Config().Config(), delayOnly).first().Block,
              ChangedBlocks(Config().Config(), rpmOnly).first().Block);
    TRawData raw;
    changed.EncodeImage(raw.Record);
    const int block = ChangedBlocks(Config().Config(), rpmOnly).first().Block;
    ASSERT_TRUE(Sim().Ecu().SetBlockImage(raw.BuildBlock(block, 1)));
    const int rpmBefore = Config().Config().SwitchRPM;

    Control<QPushButton>("ButtonCompare")->click();
    ASSERT_TRUE(RunUntil([&] { return !Form().Reading(); }, 20000));
    ASSERT_EQ(Names(Form().Differences()), (QStringList{"SwitchRPM", "SwitchStartupDelay"}));
    Row("SwitchRPM")->setSelected(true);
    Sim().Ecu().ClearReceived();

    Control<QPushButton>("ButtonTakeValue")->click(); // answered No
    ASSERT_EQ(dialogs.Asked.size(), 1);
    EXPECT_TRUE(dialogs.Asked.first().contains("SwitchStartupDelay")) << dialogs.Asked.first().toStdString();
    EXPECT_EQ(Config().Config().SwitchRPM, rpmBefore);
    EXPECT_EQ(Form().Differences().size(), 2);
    WaitForWrites();
    EXPECT_TRUE(WrittenBlocks(Sim()).isEmpty());

    dialogs.Answers.enqueue(QMessageBox::Yes);
    Control<QPushButton>("ButtonTakeValue")->click();
    EXPECT_EQ(Config().Config().SwitchRPM, changed.SwitchRPM);
    WaitForWrites();
    EXPECT_EQ(WrittenBlocks(Sim()), QStringList{QString::number(block)});
    // The ECU took the whole block: it now holds the workbench's delay as well.
    ASSERT_TRUE(RunUntil([&] { return Form().Differences().isEmpty(); }));
    EXPECT_EQ(EcuConfiguration(Sim(), Config().Config()).SwitchStartupDelay,
              Config().Config().SwitchStartupDelay);
}

namespace {

class CompareFake : public FakeWorkbench {
protected:
    // Connects through the in-memory port and empties the connecting sequence.
    void Connect() {
        workbench->Link().CheckConnection();
        AnswerNext();
        ASSERT_TRUE(workbench->Link().ECUisConnected());
        workbench->Link().FlushLink();
    }
    ui::TFormCompare& Form() { return workbench->Window<ui::TFormCompare>(ui::TWindowId::Compare); }
};

// Turns every text of the compare window into a marked one, to see what a language change
// reaches.
class TMarkingTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("ambrel::ui::TFormCompare")
                   ? QStringLiteral("<%1>").arg(QLatin1String(source))
                   : QString();
    }
};

} // namespace

// The ECU's answer must be the block asked for, whole: one cut short fails the read, which
// names the block, and nothing is listed as the ECU's.
TEST_F(CompareFake, ABlockCutShortFailsTheEcuReadAndIsNamed) {
    Connect();
    Form().show();
    ASSERT_TRUE(Form().Compare());
    ASSERT_TRUE(Form().Reading());
    for (int i = 0; i < kImageRecordCount; ++i) {
        const auto before = port.Written.size();
        for (int t = 0; t < 100 && port.Written.size() == before; ++t)
            workbench->Link().Tick();
        ASSERT_GT(port.Written.size(), before);
        ASSERT_EQ(port.WrittenCodes().last(), cmdReadBlock);
        const QByteArray data = FrameData(port.Frames().last());
        const int block = static_cast<quint8>(data.at(0));
        const int bank = data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1;
        QByteArray image = workbench->Config().RawData().BuildBlock(block, bank);
        if (block == 6)
            image.chop(2);
        port.FeedPayload(MakePayload(ReplyCodeFor(cmdReadBlock), image));
        workbench->Link().DeliverPendingReplies();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_FALSE(Form().Reading());
    EXPECT_TRUE(Form().Differences().isEmpty());
    ASSERT_EQ(dialogs.Asked.size(), 1);
    EXPECT_TRUE(dialogs.Asked.first().contains("(block 6)")) << dialogs.Asked.first().toStdString();
    EXPECT_EQ(Form().findChild<QLabel*>("LabelSummary")->text(),
              "Choose the two configurations and press Compare.");
}

TEST_F(CompareFake, ALanguageChangeRewordsEveryText) {
    TMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    ui::TFormCompare& form = Form();
    EXPECT_EQ(form.windowTitle(), "<Compare configurations>");
    EXPECT_EQ(form.findChild<QPushButton*>("ButtonCompare")->text(), "<Compare>");
    EXPECT_EQ(form.findChild<QPushButton*>("ButtonTakeValue")->text(), "<Take this value>");
    EXPECT_EQ(form.findChild<QComboBox*>("ComboBoxSideB")->itemText(3), "<Factory defaults>");
    EXPECT_EQ(form.findChild<QComboBox*>("ComboBoxSideA")->accessibleName(), "<First configuration>");
    EXPECT_EQ(form.findChild<QTreeWidget*>("TreeDifferences")->headerItem()->text(1), "<Workbench>");
    EXPECT_TRUE(form.findChild<QLabel*>("LabelTakeHint")->text().startsWith("<Taking a value"));
    EXPECT_EQ(workbench->Action(ui::TActionId::FileCompare)->text(), "Compare configurations...");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), "Compare configurations");
}

// Without an ECU its side cannot be read: the window says so and sends nothing.
TEST_F(CompareFake, TheEcuSideWithoutAnEcuIsRefusedWithItsReason) {
    ASSERT_FALSE(workbench->Link().ECUisConnected());
    Form().show();
    const auto before = port.Written.size();
    EXPECT_FALSE(Form().Compare());
    EXPECT_FALSE(Form().Reading());
    ASSERT_EQ(dialogs.Asked.size(), 1);
    EXPECT_TRUE(dialogs.Asked.first().contains("no ECU is connected"));
    EXPECT_FALSE(workbench->Link().Queue().Contains(cmdReadBlock));
    EXPECT_EQ(port.Written.size(), before);
}
