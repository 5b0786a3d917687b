// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history against the simulated ECU over the real link: after every undo and
// every redo the ECU holds, byte for byte, what the model holds.

#include "simrig.h"

#include "link/commands.h"

#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::sim;

namespace {

class EditHistoryEndToEnd : public ::testing::Test, public test::TSimulatedRig {
public:
    EditHistoryEndToEnd() : TSimulatedRig(TEngineOptions{}) {}
    void SetUp() override {
        const std::string failed = Connect();
        ASSERT_TRUE(failed.empty()) << failed;
        link.StopPolling(); // nothing but the edits' writes on the line
        model.SetClock([] { return QDate(2026, 12, 13); });
    }
    void TearDown() override { link.Shutdown(); }

    // Until no block write waits for the ECU's answer.
    bool Settle() {
        return StepUntil([&] { return !link.Queue().Contains(cmdWriteBlock) && !model.WholeWriteRunning(); },
                         20000);
    }
    // The blocks (and banks) where the ECU's image is not the model's.
    QStringList Differences() {
        QStringList differ;
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                if (server.Ecu().BlockImage(block, bank) != model.RawData().BuildBlock(block, bank))
                    differ << QStringLiteral("%1/%2").arg(block).arg(bank);
        return differ;
    }
};

} // namespace

TEST_F(EditHistoryEndToEnd, TwentyMixedEditsUndoneAndRedoneLeaveTheEcuEqualToTheModel) {
    // Parameters of several blocks, cells of both banks of the three maps, axes and curves.
    const std::vector<std::pair<std::function<void(TDataMap&)>, QList<TBlockBank>>> edits = {
        // First the block that holds the date: the edits set it to today.
        {[](TDataMap& m) { m.MutableConfig().Cylinders = 6; }, {{1, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Offset = 1.3; }, {{2, 1}}},
        {[](TDataMap& m) { m.MutableConfig().SwitchRPM = 2400; }, {{2, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Rapporti_Slave_banco1[2][3] = 1.31; }, {{8, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Rapporti_Slave_banco2[5][5] = 0.91; }, {{8, 2}}},
        {[](TDataMap& m) { m.MutableConfig().Benzina_banco1[4][4] = 6.5; }, {{3, 1}}},
        {[](TDataMap& m) { m.MutableConfig().TempiGas_Comp_banco2[7][1] = 11.0; }, {{4, 2}}},
        {[](TDataMap& m) { m.MutableConfig().OpenLoopRevs = 2200; }, {{5, 1}}},
        {[](TDataMap& m) { m.MutableConfig().SlaveDelayIdle = 7; }, {{7, 1}}},
        {[](TDataMap& m) { m.MutableConfig().PressureSamples = 50; }, {{6, 1}}},
        {[](TDataMap& m) { m.MutableConfig().CorrTemperaturaGas[2] = -9; }, {{6, 1}}},
        {[](TDataMap& m) { m.MutableConfig().PeakTime = 6; }, {{2, 1}}},
        {[](TDataMap& m) {
             for (auto& row : m.MutableConfig().Rapporti_Slave_banco1)
                 for (double& cell : row)
                     cell *= 1.05;
         },
         {{8, 1}}},
        {[](TDataMap& m) { m.MutableConfig().AdaptClipTime = 12; }, {{9, 1}}},
        {[](TDataMap& m) { m.MutableConfig().HoldCurrent = 1.2; }, {{2, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Offset = 0.5; }, {{2, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Benzina_banco2[0][8] = 4.25; }, {{3, 2}}},
        {[](TDataMap& m) { m.MutableConfig().TPSFallTime = 0.5; }, {{7, 1}}},
        {[](TDataMap& m) { m.MutableConfig().VbatThresholdForStall = 12.5; }, {{2, 1}}},
        {[](TDataMap& m) { m.MutableConfig().Cylinders = 8; }, {{1, 1}}},
    };
    ASSERT_EQ(edits.size(), 20u);
    for (const auto& [change, blocks] : edits) {
        TEdit edit;
        edit.Change = change;
        edit.BankBlocks = blocks;
        model.ApplyEdit(edit);
    }
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Differences(), QStringList{});
    ASSERT_EQ(model.HistoryPosition(), 20);

    for (int step = 20; step > 0; --step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(model.Undo());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Differences(), QStringList{});
    }
    EXPECT_EQ(model.Config().Cylinders, 4);
    for (int step = 1; step <= 20; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(model.Redo());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Differences(), QStringList{});
    }
    EXPECT_EQ(model.Config().Cylinders, 8);
    for (const auto& entry : model.History())
        EXPECT_FALSE(entry.WriteFailed) << entry.Text.toStdString();
}
