// SPDX-License-Identifier: GPL-3.0-or-later
// The edit pipeline: one user edit from the range check to the blocks written, the undo
// point, the configuration date, the unsaved mark and the refresh of every view.

#include "config/datamap.h"
#include "support/configsetup.h"
#include "support/qtprinters.h"

#include "link/commands.h"
#include "link/framecodec.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

using namespace ambrel;

namespace {

// Records every payload ApplyEdit sends and always reports a connected ECU. SendCommand returns
// true, so every send counts as accepted and the tests can check the writes without a link.
struct TWriteRecorder final : TRequestSink {
    bool SendCommand(const QByteArray& payload, TConsumerInterface*, quint8) override {
        Payloads << payload;
        return true;
    }
    bool ECUisConnected() const override { return true; }
    quint16 HeadCode() override { return 0; }
    // "w2", "w8/2": the blocks written, in order.
    QStringList Writes() const {
        QStringList writes;
        for (const QByteArray& p : Payloads) {
            // Only write commands count; any other payload the model sends is skipped.
            if (PayloadCode(p) != cmdWriteBlock)
                continue;
            // Byte 2 of a write payload is the block number, and byte 3 is the bank. The bank is
            // added only for banked blocks, so block 8 in bank 2 gives "w8/2" and block 2 gives
            // "w2".
            const int block = static_cast<quint8>(p.at(2));
            writes << QStringLiteral("w%1").arg(block) +
                          (IsBankedBlock(block) ? QStringLiteral("/%1").arg(static_cast<quint8>(p.at(3))) : QString());
        }
        return writes;
    }
    QList<QByteArray> Payloads;
};

// A window whose controls hold values of their own until ReadFromGUI takes them in.
struct TControlsView final : TConfigView {
    // The model asks which page is in front; when an edit names no blocks, that page decides what
    // is written.
    TConfigPage VisiblePage() const override { return Page; }
    // Only controls a test has given a value are copied in; an unset optional leaves that field of
    // the configuration as it was.
    void ReadFromGUI(TConfiguration& c) override {
        if (SwitchTemperature)
            c.SwitchTemperature = *SwitchTemperature;
        if (Buzzer)
            c.Buzzer = *Buzzer;
    }
    // Counts redraws so a test can see that the model refreshed the window, including after a
    // refused edit.
    void RefreshGUI(const TDataMap&) override { ++Refreshes; }
    // Collects warnings; the range test expects exactly one text per refusal.
    void ShowWarning(const QString& text) override { Warnings << text; }
    TConfigPage Page = TConfigPage::None;
    std::optional<int> SwitchTemperature;
    std::optional<bool> Buzzer;
    int Refreshes = 0;
    QStringList Warnings;
};

// What the ECU would hold after the write: the parameters decoded from the written block.
TConfiguration EcuAfter(const QByteArray& writePayload) {
    // Decodes into a fresh model so the result shows only what the written bytes say, not what the
    // edited model holds. mid(2) drops the first two payload bytes so the reply starts at the
    // block number, as ParseBlock expects.
    TDataMap ecu;
    const QByteArray reply = MakePayload(ReplyCodeFor(cmdReadBlock), writePayload.mid(2));
    ecu.RawData().ParseBlock(TFrame{BuildFrame(reply), nullptr, 0, 0});
    ecu.DecodeImageParameters();
    return ecu.Config();
}

// Every test starts from a model wired to the recorder and the view, with a fixed clock, a
// configured date and the saved mark set. Any unsaved mark or refresh a test sees therefore comes
// from its own edit.
class EditPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        map.SetRequestSink(&sink);
        map.SetView(&view);
        // A fixed clock makes the date an edit writes known in advance.
        map.SetClock([] { return QDate(2024, 3, 15); });
        SetUpConfig(map)->ConfigDate = QStringLiteral("010101");
        // Setting saved after the setup writes above means only the edit under test can clear it.
        map.SetSaved(true);
        QObject::connect(&map, &TDataMap::ConfigurationRefreshed, [this] { ++refreshed; });
    }
    TMemorySettingsStore settings;
    TDataMap map{settings};
    TWriteRecorder sink;
    TControlsView view;
    int refreshed = 0;
};

} // namespace

// Each case gives the page in front, the blocks the edit names and the bank. Without named blocks
// the page decides: Functions writes 2, Sensors writes 1, and the adaptivity page writes 2, 9 and
// 5 in that order. A map page writes nothing by itself. Named blocks override the page, and a
// banked block goes to the current bank.
TEST_F(EditPipeline, WritesTheBlocksTheEditTouchesAndMarksTheConfigurationUnsaved) {
    struct Case {
        const char* what;
        TConfigPage page;
        QList<int> blocks;
        int bank;
        QStringList writes;
    };
    const Case cases[] = {
        {"a control of the Functions page", TConfigPage::Functions, {}, 1, {"w2"}},
        {"a control of the Sensors page", TConfigPage::Sensors, {}, 1, {"w1"}},
        {"special settings, adaptivity", TConfigPage::SpecialAdaptivity, {}, 1, {"w2", "w9", "w5"}},
        {"a map page writes through its map type, not the page", TConfigPage::PetrolMap, {}, 1, {}},
        {"the buzzer, whatever page is in front", TConfigPage::Sensors, {2}, 1, {"w2"}},
        {"a banked block in the current bank", TConfigPage::General, {8}, 2, {"w8/2"}},
    };
    for (const Case& c : cases) {
        // Each case is reset so its writes and unsaved mark stand alone.
        sink.Payloads.clear();
        map.SetSaved(true);
        view.Page = c.page;
        // Banks is raised with CurrentBank so that bank 2 is a valid choice.
        SetUpConfig(map)->Banks = c.bank; // a second bank exists only on an engine with two
        SetUpConfig(map)->CurrentBank = c.bank;
        const int before = refreshed;
        TEdit edit;
        edit.Blocks = c.blocks;
        // An edit with no Change still counts as Applied: it reads the controls and writes its
        // blocks.
        EXPECT_EQ(map.ApplyEdit(edit), TEditOutcome::Applied) << c.what;
        EXPECT_EQ(sink.Writes(), c.writes) << c.what;
        EXPECT_FALSE(map.Saved()) << c.what;
        // The unsaved mark shows in the title as a trailing " *".
        EXPECT_TRUE(map.WindowTitle().endsWith(" *")) << c.what;
        EXPECT_GT(refreshed, before) << c.what;
    }
}

// The control still holds false while the edit's Change sets true. The written block must carry
// true, so what reaches the ECU comes from the configuration after the change, not from the stale
// control.
TEST_F(EditPipeline, TheChangeReachesTheEcuEvenWhenAControlStillShowsTheOldValue) {
    view.Page = TConfigPage::Sensors;
    view.Buzzer = false; // the window's own copy, not yet refreshed
    SetUpConfig(map)->Buzzer = false;
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.MutableConfig().Buzzer = true; };
    edit.Blocks = {2};
    map.ApplyEdit(edit);
    ASSERT_EQ(sink.Writes(), QStringList{"w2"});
    EXPECT_TRUE(EcuAfter(sink.Payloads.last()).Buzzer);
    EXPECT_TRUE(map.Config().Buzzer);
}

// The 55 enters only through ReadFromGUI, since the edit has no Change. After Undo the value is
// 30, so the undo point is taken before the controls are read.
TEST_F(EditPipeline, UndoPointHoldsTheValueFromBeforeTheEdit) {
    view.Page = TConfigPage::Functions;
    SetUpConfig(map)->SwitchTemperature = 30;
    view.SwitchTemperature = 55; // typed into the control
    map.ApplyEdit({});
    EXPECT_EQ(map.Config().SwitchTemperature, 55);
    EXPECT_EQ(EcuAfter(sink.Payloads.last()).SwitchTemperature, 55);
    // Clearing the control stops a later read of the window from bringing 55 back during Undo.
    view.SwitchTemperature.reset();
    ASSERT_TRUE(map.Undo());
    EXPECT_EQ(map.Config().SwitchTemperature, 30);
}

// Edits with UndoPoint false add no point of their own. One Undo therefore returns to the point
// SaveUndoPoint took and drops both wizard edits.
TEST_F(EditPipeline, WizardEditsKeepTheUndoPointTakenWhenItStarted) {
    SetUpConfig(map)->Buzzer = false;
    map.SaveUndoPoint(); // the wizard starts
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.MutableConfig().Buzzer = true; };
    edit.Blocks = {2};
    edit.UndoPoint = false;
    map.ApplyEdit(edit);
    edit.Change = [](TDataMap& m) { m.MutableConfig().SwitchTemperature = 71; };
    map.ApplyEdit(edit);
    ASSERT_TRUE(map.Undo()); // the wizard is cancelled
    EXPECT_FALSE(map.Config().Buzzer);
    EXPECT_NE(map.Config().SwitchTemperature, 71);
}

// A configured date becomes the clock's day in both the model and the written block. "000000"
// marks an ECU that was never configured and is kept as it is.
TEST_F(EditPipeline, DateBecomesTodayUnlessTheEcuWasNeverConfigured) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"010101", "150324"}, {"311299", "150324"}, {"000000", "000000"}};
    for (const auto& c : cases) {
        SetUpConfig(map)->ConfigDate = QString::fromLatin1(c.before);
        TEdit edit;
        edit.Blocks = {1};
        map.ApplyEdit(edit);
        EXPECT_EQ(map.Config().ConfigDate, QString::fromLatin1(c.after)) << c.before;
        EXPECT_EQ(EcuAfter(sink.Payloads.last()).ConfigDate, QString::fromLatin1(c.after)) << c.before;
    }
}

// The bounds are inclusive: 500 and 4000 are applied, while 499 and 4001 are refused. With the
// check off, 9000 is applied as well.
TEST_F(EditPipeline, RangeCheckRefusesOutsideTheBoundsOnlyWhileItIsOn) {
    struct Case {
        bool checkRange;
        double value;
        TEditOutcome outcome;
    };
    const Case cases[] = {
        {true, 4001, TEditOutcome::OutOfRange}, {true, 499, TEditOutcome::OutOfRange},
        {true, 4000, TEditOutcome::Applied},    {true, 500, TEditOutcome::Applied},
        {false, 9000, TEditOutcome::Applied},
    };
    for (const Case& c : cases) {
        map.SetEnableCheckRanges(c.checkRange);
        // Each case starts from 1800, so a refusal shows as an unchanged value.
        SetUpConfig(map)->SwitchRPM = 1800;
        map.SetSaved(true);
        sink.Payloads.clear();
        view.Warnings.clear();
        TEdit edit;
        edit.Range = TEditRange{c.value, 500, 4000};
        edit.Change = [v = c.value](TDataMap& m) { m.MutableConfig().SwitchRPM = static_cast<int>(v); };
        edit.Blocks = {2};
        // A refusal must leave undo availability as it was, yet still refresh the window.
        const bool undoBefore = map.UndoAvailable();
        const int refreshesBefore = view.Refreshes;
        EXPECT_EQ(map.ApplyEdit(edit), c.outcome) << c.value;
        if (c.outcome == TEditOutcome::OutOfRange) {
            EXPECT_EQ(view.Warnings, QStringList{"Parameter out of range."}) << c.value;
            EXPECT_TRUE(sink.Payloads.isEmpty()) << c.value;
            EXPECT_EQ(map.Config().SwitchRPM, 1800) << c.value;
            EXPECT_TRUE(map.Saved()) << c.value;
            EXPECT_EQ(map.UndoAvailable(), undoBefore) << c.value;
            EXPECT_GT(view.Refreshes, refreshesBefore) << c.value; // the control shows 1800 again
        } else {
            EXPECT_TRUE(view.Warnings.isEmpty()) << c.value;
            EXPECT_EQ(sink.Writes(), QStringList{"w2"}) << c.value;
            EXPECT_EQ(map.Config().SwitchRPM, static_cast<int>(c.value)) << c.value;
        }
    }
}

// The configuration is the model's own: nothing outside it holds the model as a
// configuration it could change around the edit pipeline.
static_assert(!std::is_convertible_v<TDataMap*, TConfiguration*>,
              "the configuration is no public base of the model");
static_assert(!std::is_convertible_v<TDataMap&, const TConfiguration&>, "the model is read through Config()");
// Config() returning a const reference leaves MutableConfig as the only way to write.
static_assert(std::is_same_v<decltype(std::declval<TDataMap&>().Config()), const TConfiguration&>,
              "Config() reads, it does not change");

// The change of an edit gets the configuration to change; anywhere else the model refuses
// it, since such a write would reach neither the history, the ECU nor the windows.
TEST_F(EditPipeline, TheConfigurationChangesOnlyWithinAnEdit) {
    // Records whether the model reports Changing while the edit's Change runs.
    bool changing = false;
    TEdit edit;
    edit.Change = [&changing](TDataMap& m) {
        changing = m.Changing();
        m.MutableConfig().SwitchRPM = 2500;
    };
    edit.Blocks = {2};
    map.ApplyEdit(edit);
    EXPECT_TRUE(changing);
    // The flag is cleared again once ApplyEdit returns.
    EXPECT_FALSE(map.Changing());
    EXPECT_EQ(map.Config().SwitchRPM, 2500);
    EXPECT_EQ(sink.Writes(), QStringList{"w2"});
#ifdef QT_NO_DEBUG
    // In release builds the refusal check is compiled out, so there is nothing to observe.
    GTEST_SKIP() << "the refusal is an assertion, compiled out of this build";
#else
    // The threadsafe style runs the death statement in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Outside an edit, MutableConfig must abort with a message containing "only within an edit".
    EXPECT_DEATH(map.MutableConfig().SwitchRPM = 3000, "only within an edit");
#endif
}
