// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history of the configuration model: undo and redo over many edits, what each
// step writes, the short texts, the holds of the assistants and what starts a new history.

#include "config/datamap.h"
#include "support/qtprinters.h"

#include "link/commands.h"
#include "link/framecodec.h"
#include "support/configsetup.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ambrel;

namespace {

// Records what the model sends; answers nothing (the test answers with Acknowledge).
struct THistorySink final : TRequestSink {
    // Keeps each payload with its consumer, so Answer can later deliver an acknowledgement or a
    // failure. Connected sets what ECUisConnected reports.
    bool SendCommand(const QByteArray& payload, TConsumerInterface* consumer, quint8) override {
        Sent.append({payload, consumer});
        return true;
    }
    bool ECUisConnected() const override { return Connected; }
    quint16 HeadCode() override { return 0; }
    // "2", "8/2": the blocks written since the last Clear, in order.
    QStringList Writes() const {
        QStringList writes;
        for (const auto& [p, consumer] : Sent)
            if (PayloadCode(p) == cmdWriteBlock) {
                // Byte 2 is the block and byte 3 the bank, which is shown only for banked blocks.
                const int block = static_cast<quint8>(p.at(2));
                writes << QString::number(block) +
                              (IsBankedBlock(block) ? QStringLiteral("/%1").arg(static_cast<quint8>(p.at(3))) : QString());
            }
        return writes;
    }
    // Every write answered (ok) or refused.
    void Answer(bool ok) {
        // The list is copied and cleared before answering, so any command a reply or failure
        // causes lands in Sent for the next round instead of in the list being walked.
        const auto sent = Sent;
        Sent.clear();
        for (const auto& [p, consumer] : sent) {
            // Only writes that have a consumer are answered. An acknowledgement is a frame
            // carrying the write reply code, and a refusal calls OnFailure.
            if (PayloadCode(p) != cmdWriteBlock || !consumer)
                continue;
            if (ok)
                consumer->OnReply(TFrame{BuildFrame(MakePayload(ReplyCodeFor(cmdWriteBlock))), nullptr, 0, 0});
            else
                consumer->OnFailure();
        }
    }
    QList<QPair<QByteArray, TConsumerInterface*>> Sent;
    bool Connected = true;
};

// The model is set up so its stored image agrees with its configuration before the first edit.
// That makes Image() after zero edits a valid baseline.
class History : public ::testing::Test {
protected:
    void SetUp() override {
        map.SetRequestSink(&sink);
        map.SetClock([] { return QDate(2024, 3, 15); });
        SetUpConfig(map)->ConfigDate = QStringLiteral("150324"); // today: the edits leave the date alone
        // Encoding here makes the raw record match the configuration, including the date just set.
        map.EncodeImage();
    }
    // One edit as a page makes it: the change and the blocks it touches.
    void Edit(const std::function<void(TDataMap&)>& change, QList<int> blocks = {2}, QList<TBlockBank> banks = {}) {
        TEdit edit;
        edit.Change = change;
        edit.Blocks = std::move(blocks);
        edit.BankBlocks = std::move(banks);
        map.ApplyEdit(edit);
    }
    // Starts from the raw record so bytes the configuration does not encode are kept. The
    // configuration is encoded from a copy because Config() is read-only.
    RMappatura Image() {
        RMappatura image = map.RawData().Record;
        TConfiguration(map.Config()).EncodeImage(image);
        return image;
    }
    TMemorySettingsStore settings;
    TDataMap map{settings};
    THistorySink sink;
};

} // namespace

// Each step is applied and acknowledged, and its image kept, then all are undone and redone. Every
// undo and redo must write exactly the step's blocks and restore the image from before or after
// it.
TEST_F(History, EveryEditIsUndoneAndRedoneStepByStepWritingExactlyTheBlocksThatChange) {
    struct TStep {
        const char* Name;
        std::function<void(TDataMap&)> Change;
        QList<int> Blocks;
        QList<TBlockBank> Banks;
        QStringList Writes; // what its undo (and its redo) writes
    };
    const TStep steps[] = {
        {"Offset", [](TDataMap& m) { m.MutableConfig().Offset = 1.5; }, {2}, {}, {"2"}},
        {"SwitchRPM", [](TDataMap& m) { m.MutableConfig().SwitchRPM = 2500; }, {2}, {}, {"2"}},
        {"a cell of the Slave gas map, bank 2",
         [](TDataMap& m) { m.MutableConfig().Rapporti_Slave_banco2[1][1] = 1.4; },
         {},
         {{8, 2}},
         {"8/2"}},
        {"Cylinders", [](TDataMap& m) { m.MutableConfig().Cylinders = 6; }, {1}, {}, {"1"}},
        {"a sensor curve, which the model never decodes from an image",
         [](TDataMap& m) { m.MutableConfig().SensoriVPressione[3] = 1.5; },
         {12},
         {},
         {"12"}},
        {"the petrol map and the offset",
         [](TDataMap& m) {
             m.MutableConfig().Benzina_banco1[0][0] = 3.0;
             m.MutableConfig().Offset = 2.0;
         },
         {2},
         {{3, 1}},
         {"2", "3/1"}},
    };
    // images[k] is the image after k steps; images[0] is the start.
    QList<RMappatura> images{Image()};
    // The sensor curve is never decoded from an image, so its value is tracked separately instead
    // of through Image().
    std::vector<double> curves{map.Config().SensoriVPressione[3]};
    for (const TStep& s : steps) {
        Edit(s.Change, s.Blocks, s.Banks);
        // Acknowledging clears the sent list, so the next Writes() shows only the next step.
        sink.Answer(true);
        images << Image();
        curves.push_back(map.Config().SensoriVPressione[3]);
    }
    ASSERT_EQ(map.History().size(), std::size(steps));
    ASSERT_EQ(map.HistoryPosition(), static_cast<int>(std::size(steps)));
    EXPECT_FALSE(map.RedoAvailable());
    // Undo runs from the newest step back. Saved is set first so that Saved() false shows the undo
    // itself marks the configuration unsaved.
    for (int i = static_cast<int>(std::size(steps)) - 1; i >= 0; --i) {
        SCOPED_TRACE(steps[i].Name);
        map.SetSaved(true);
        ASSERT_TRUE(map.Undo());
        EXPECT_EQ(sink.Writes(), steps[i].Writes);
        sink.Answer(true);
        EXPECT_TRUE(Image() == images[i]);
        EXPECT_DOUBLE_EQ(map.Config().SensoriVPressione[3], curves[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(map.Saved());
        EXPECT_EQ(map.HistoryPosition(), i);
    }
    // At position 0 there is nothing left to undo.
    EXPECT_FALSE(map.Undo());
    // Redo replays in order, and step i leads to images[i + 1].
    for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
        SCOPED_TRACE(steps[i].Name);
        ASSERT_TRUE(map.Redo());
        EXPECT_EQ(sink.Writes(), steps[i].Writes);
        sink.Answer(true);
        EXPECT_TRUE(Image() == images[i + 1]);
    }
    EXPECT_FALSE(map.Redo());
    // Straight to a point of the list, as a double-click in the window does.
    ASSERT_TRUE(map.GoToHistory(1));
    EXPECT_TRUE(Image() == images[1]);
    // A new edit ends what was undone.
    Edit([](TDataMap& m) { m.MutableConfig().PeakTime = 9; });
    EXPECT_EQ(map.History().size(), 2);
    EXPECT_FALSE(map.RedoAvailable());
}

// Edit i sets PeakTime to i % 200. With kHistoryLimit + 30 edits, edits 0 to 29 fall out. Undoing
// everything kept then lands on the value edit 29 left, which is 29.
TEST_F(History, KeepsTheNewestEditsOfALongSession) {
    for (int i = 0; i < TDataMap::kHistoryLimit + 30; ++i)
        Edit([i](TDataMap& m) { m.MutableConfig().PeakTime = i % 200; });
    EXPECT_EQ(map.History().size(), TDataMap::kHistoryLimit);
    EXPECT_GE(TDataMap::kHistoryLimit, 100);
    int undone = 0;
    while (map.Undo())
        ++undone;
    EXPECT_EQ(undone, TDataMap::kHistoryLimit);
    EXPECT_EQ(map.Config().PeakTime, 29); // the value before the oldest edit kept
}

// A single parameter is named with its unit and old and new values. Several cells of one map
// scaled by the same factor are named by count and factor. A Text from the caller replaces both.
TEST_F(History, EachEntryIsNamedAfterWhatTheEditChanged) {
    struct TCase {
        const char* Name;
        std::function<void(TDataMap&)> Change;
        QString Text; // empty: the edit names itself
        QString Expected;
    };
    const TCase cases[] = {
        {"one parameter",
         [](TDataMap& m) { m.MutableConfig().Offset = 1.5; },
         {},
         QStringLiteral("Offset [ms]: 0.8 \u2192 1.5")},
        {"cells of one map scaled alike",
         [](TDataMap& m) {
             // Four cells of row 11 are each scaled by 1.05, which gives "4 cells × 1.05".
             for (std::size_t c = 0; c < 4; ++c)
                 m.MutableConfig().TempiGas_Comp_banco1[11][c] *= 1.05;
         },
         {},
         QStringLiteral("TempiGas_Comp_banco1: 4 cells \u00d7 1.05")},
        {"the caller's name", [](TDataMap& m) { m.MutableConfig().Cylinders = 5; },
         QStringLiteral("Reset gas map"), QStringLiteral("Reset gas map")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the defaults, so the old value in the text is the default one, 0.8
        // for Offset.
        map.ResetToDefaults(fuelLPG, false);
        map.EncodeImage();
        TEdit edit;
        edit.Change = c.Change;
        edit.Text = c.Text;
        edit.Blocks = {2};
        map.ApplyEdit(edit);
        EXPECT_EQ(map.History().last().Text, c.Expected);
    }
}

// While a hold lives, edits make no entries of their own, undo is unavailable and SaveUndoPoint
// does nothing. When the hold goes out of scope, one entry named after it appears. Abandon instead
// restores the start.
TEST_F(History, AHoldMakesOneEntryAndAnAbandonedHoldGivesBackItsStart) {
    SetUpConfig(map)->Offset = 0.8;
    SetUpConfig(map)->Cylinders = 4;
    map.EncodeImage();
    // One ordinary edit first, so the history has an entry to compare against and start is taken
    // after it.
    Edit([](TDataMap& m) { m.MutableConfig().Cylinders = 5; }, {1}); // the installer's own edit
    const RMappatura start = Image();
    {
        const auto hold = map.HoldUndo(QStringLiteral("Auto-tune: gas map"));
        Edit([](TDataMap& m) { m.MutableConfig().Offset = 1.2; });
        map.SaveUndoPoint(); // what a paste or a reset would take: nothing while held
        Edit([](TDataMap& m) { m.MutableConfig().TempiGas_Comp_banco1[0][0] = 9.0; }, {}, {{4, 1}});
        EXPECT_FALSE(map.UndoAvailable());
        EXPECT_FALSE(map.Undo());
        // Until the hold ends, its entry is not in the list.
        EXPECT_EQ(map.History().size(), 1);
    }
    ASSERT_EQ(map.History().size(), 2);
    EXPECT_EQ(map.History().last().Text, "Auto-tune: gas map");
    // One undo takes back both held edits, including the block 4 bank 1 cell.
    ASSERT_TRUE(map.Undo());
    EXPECT_TRUE(Image() == start);

    sink.Sent.clear();
    {
        const auto hold = map.HoldUndo(QStringLiteral("Set-up wizard"));
        Edit([](TDataMap& m) { m.MutableConfig().Offset = 2.2; });
        // The edit's own write is cleared so only the writes from Abandon are counted.
        sink.Sent.clear();
        hold->Abandon();
    }
    EXPECT_TRUE(Image() == start);
    EXPECT_EQ(sink.Writes().size(), kImageRecordCount); // written whole
    // The abandoned hold adds no entry. The list keeps both entries, and the position stays at 1
    // after the earlier undo.
    EXPECT_EQ(map.History().size(), 2);
    EXPECT_EQ(map.HistoryPosition(), 1);
}

// A refused write marks its entry with WriteFailed; the next edit, acknowledged, is not marked.
// Each change to the list emits HistoryChanged.
TEST_F(History, AWriteTheEcuRefusedIsNamedInTheList) {
    int changed = 0;
    QObject::connect(&map, &TDataMap::HistoryChanged, [&changed] { ++changed; });
    Edit([](TDataMap& m) { m.MutableConfig().Offset = 1.5; });
    sink.Answer(false);
    ASSERT_EQ(map.History().size(), 1);
    EXPECT_TRUE(map.History().last().WriteFailed);
    Edit([](TDataMap& m) { m.MutableConfig().PeakTime = 7; });
    sink.Answer(true);
    EXPECT_FALSE(map.History().last().WriteFailed);
    EXPECT_GT(changed, 0);
}

// Loading a file clears the history and names the start after the file. Reading the ECU does the
// same. The check comes straight after UploadAll with no reply delivered, so the new history
// begins when the read starts.
TEST_F(History, LoadingAFileOrReadingTheEcuStartsANewHistory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("car.cfg"));
    ASSERT_TRUE(map.SaveToFile(path).Ok());
    Edit([](TDataMap& m) { m.MutableConfig().Offset = 1.5; });
    ASSERT_TRUE(map.LoadFromFile(path).Ok());
    EXPECT_TRUE(map.History().isEmpty());
    EXPECT_EQ(map.HistoryStart(), "Loaded car.cfg");
    EXPECT_FALSE(map.UndoAvailable());
    Edit([](TDataMap& m) { m.MutableConfig().Offset = 1.5; });
    map.UploadAll(1);
    EXPECT_TRUE(map.History().isEmpty());
    EXPECT_EQ(map.HistoryStart(), "Read from the ECU");
}
