// The configuration's undo on the workbench connected to the simulated ECU: what the
// set-up wizard's Abort gives back, whatever the installer did while it showed.

#include "ui/assist/formwizard.h"
#include "uitest.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class UndoDemo : public DemoFixture {
protected:
    void SetUp() override {
        StartDemo(true);
        WaitForTransfers();
    }
    // Until no block request waits in the queue and no whole write runs.
    void WaitForTransfers() {
        ASSERT_TRUE(WaitFor(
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
    TDataMap& Config() { return workbench->Config(); }
    sim::TSimServer& Sim() { return *workbench->Simulator(); }
    // The model's configuration as the ECU would hold it.
    RMappatura ModelImage() {
        RMappatura image = Config().RawData().Record;
        TConfiguration(Config()).EncodeImage(image);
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
            m.Cylinders = c.Cylinders;
            m.Rapporti_Slave_banco1[3][4] = 1.5;
            m.TempiGas_Comp_banco2[2][2] = 9.25;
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
        ASSERT_TRUE(WaitFor([&] { return Wizard().Run().Step() >= 2; }, 30000));
        WaitForTransfers();
        ASSERT_EQ(Config().Cylinders, 4);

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
        EXPECT_EQ(Config().Cylinders, c.Cylinders);
        EXPECT_TRUE(ModelImage() == before);
        EXPECT_TRUE(EcuImage() == before);
    }
}
