// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up wizard's steps over a configuration model whose writes are recorded: what it
// shows of its detection, and what Abort gives back.

#include "assist/wizardrun.h"
#include "assistfixture.h"
#include "link/framecodec.h"
#include "support/configsetup.h"

#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class TRecordingWizardHost : public TWizardHost {
public:
    void SendCommand(const QByteArray& payload) override { Commands << payload; }
    void SelectStrategy(int strategyFlag) override { Strategies << strategyFlag; }
    QList<QByteArray> Commands;
    QList<int> Strategies;
};

// The image of a configuration, for comparing all of it.
RMappatura Image(TConfiguration c) {
    RMappatura image;
    c.EncodeImage(image);
    return image;
}

class WizardRun : public ::testing::Test {
public:
    void SetUp() override {
        model.SetRequestSink(&sink);
        model.ResetToDefaults(fuelLPG, false);
        now.EngineState = esEngineOn;
        now.OnPetrol = true;
        now.RPM = 850;
        now.ReducerTemp = 60;
    }
    // Welcome, then clearing (the ECU takes every block), on to detection.
    void ClearAndDetect() {
        run.Show();
        run.Sample(now);
        ASSERT_TRUE(run.NextEnabled());
        run.Next();
        ASSERT_EQ(run.Step(), 1);
        TFrame last;
        last.Flag = 1;
        last.Data = BuildFrame(MakePayload(ReplyCodeFor(cmdWriteBlock)));
        run.OnReply(last);
        ASSERT_EQ(run.Step(), 2);
    }

    TDataMap model;
    TRecordingSink sink;
    TRecordingWizardHost host;
    TWizardRun run{model, host};
    TDerivedMeasures now;
};

} // namespace

TEST_F(WizardRun, AbortGivesBackTheStrategyTheConfigurationAndTheInstallersUndo) {
    struct TCase {
        const char* Name;
        int Strategy;
        bool UndoBefore; // the installer had an undo point of their own
    };
    const TCase cases[] = {
        {"CompensatedWithUndo", strategyCompensated, true},
        {"CompensatedWithoutUndo", strategyCompensated, false},
        {"SlaveWithUndo", strategySlave, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        model.SetStrategyFlag(c.Strategy);
        model.ResetToDefaults(fuelLPG, false);
        SetUpConfig(model)->Cylinders = 6;
        SetUpConfig(model)->TempiGas_Comp_banco1[3][4] = 7.5;
        SetUpConfig(model)->Rapporti_Slave_banco1[3][4] = 1.5;
        model.EncodeImage();
        if (c.UndoBefore) {
            model.SaveUndoPoint();
            SetUpConfig(model)->Cylinders = 5; // the installer's edit after the point
            model.EncodeImage();
        } else {
            model.RestoreUndoState({});
        }
        const TDataMap::TUndoState undo = model.UndoState();
        const RMappatura before = Image(model.Config());
        host.Strategies.clear();
        sink.Sent.clear();

        ClearAndDetect();
        EXPECT_EQ(model.Config().StrategyFlag, strategySlave);
        EXPECT_EQ(model.Config().Cylinders, 4); // the factory configuration
        sink.Sent.clear();
        run.Abort();

        EXPECT_EQ(model.Config().StrategyFlag, c.Strategy);
        EXPECT_EQ(host.Strategies, c.Strategy == strategyCompensated
                                       ? (QList<int>{strategySlave, strategyCompensated})
                                       : QList<int>{strategySlave});
        EXPECT_TRUE(Image(model.Config()) == before);
        EXPECT_EQ(model.UndoAvailable(), c.UndoBefore);
        EXPECT_TRUE(model.UndoRecord() == undo.Record);
        // The configuration goes back to the ECU, every block of it.
        EXPECT_EQ(sink.Writes().size(), kImageRecordCount);
    }
}

TEST_F(WizardRun, TheCylinderCountIsShownOnceItIsSettled) {
    ClearAndDetect();
    // The first reply comes from the short status, which carries two petrol times only.
    TDerivedMeasures m = now;
    m.PetrolInjectorActive = {};
    m.GasInjectorActive = {};
    m.PetrolTime = {3.1, 0, 0, 0, 3.2, 0, 0, 0};
    run.Sample(m);
    EXPECT_TRUE(run.DetectLines().isEmpty());
    m.PetrolInjectorActive = {true, true, true, true, false, false, false, false};
    m.PetrolTime = {3.1, 3.3, 3.0, 3.2, 0, 0, 0, 0};
    run.Sample(m);
    run.Sample(m);
    EXPECT_EQ(run.DetectLines(), QStringList{"Cylinders: 4"});
    EXPECT_EQ(model.Config().Cylinders, 4);
    EXPECT_EQ(run.Step(), 3);
}
