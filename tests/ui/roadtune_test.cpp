// SPDX-License-Identifier: GPL-3.0-or-later
// The "Road tune" window on the simulated ECU: drives loaded through its buttons, the grid
// of hits and changes, Apply as one edit (one undo step, the gas map's blocks written),
// the report, and a trace that cannot be read named with its line.

#include "uitest.h"

#include "config/datamap.h"
#include "sim/enginemodel.h"
#include "sim/simtrace.h"
#include "ui/assist/formroadtune.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ambrel;
using namespace ambrel::test;

namespace {

class RoadTuneWindow : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        StartDemo(true);
        ASSERT_TRUE(RunUntil([&] { return BlockReads(*workbench->Simulator()) >= kImageRecordCount && Idle(); }, 20000));
        // Half of the road drive: 21 points, on petrol and on gas.
        sim::TEngineOptions drive;
        drive.StartMs = 45000;
        drive.Scenario = sim::TDriveScenario::RoadDrive;
        for (const bool petrol : {true, false}) {
            QFile f(File(petrol ? "petrol.txt" : "gas.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sim::SimulatedTrace(drive, petrol, 21 * 5000 / 150));
        }
    }
    bool Idle() {
        return !workbench->Link().Queue().Contains(cmdWriteBlock) && !workbench->Link().Queue().Contains(cmdReadBlock) &&
               !workbench->Config().WholeWriteRunning();
    }
    QString File(const char* name) const { return QDir(dir.path()).filePath(name); }
    ui::TFormRoadTune& Form() { return workbench->Window<ui::TFormRoadTune>(ui::TWindowId::RoadTune); }
    template <typename T>
    T* Control(const char* name) {
        return Form().findChild<T*>(QLatin1String(name));
    }
    QTemporaryDir dir;
};

TEST_F(RoadTuneWindow, DrivesInTheGridApplyAsOneEditAndTheReport) {
    workbench->Action(ui::TActionId::DiagnosticsRoadTune)->trigger();
    ASSERT_TRUE(Form().isVisible());
    EXPECT_FALSE(Control<QPushButton>("ButtonApply")->isEnabled());
    dialogs.FileNames << File("petrol.txt") << File("gas.txt");
    Control<QPushButton>("ButtonAddPetrol")->click();
    Control<QPushButton>("ButtonAddGas")->click();
    EXPECT_TRUE(dialogs.Asked.isEmpty()) << dialogs.Asked.join('\n').toStdString();
    const TRoadTuneResult result = Form().Result();
    ASSERT_GT(result.ChangedCells(), 0);
    EXPECT_TRUE(Control<QPushButton>("ButtonApply")->isEnabled());

    // A corrected cell shows its hits and its change; a cell the drive never reached is empty.
    int shown = 0;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 9; ++c) {
            const TRoadCell& cell = result.Grids[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const QString text = Control<QTableWidget>("GridRoadTune")->item(r, c)->text();
            if (cell.Changed()) {
                EXPECT_TRUE(text.startsWith(QString::number(cell.Hits) + "\n")) << text.toStdString();
                EXPECT_TRUE(text.endsWith(" %")) << text.toStdString();
                ++shown;
            } else if (cell.Hits == 0) {
                EXPECT_TRUE(text.isEmpty()) << r << " " << c;
            }
        }
    EXPECT_EQ(shown, result.ChangedCells());

    // A minimum above every cell's hits leaves nothing to apply.
    Control<QSpinBox>("EditMinHits")->setValue(1000);
    EXPECT_FALSE(Control<QPushButton>("ButtonApply")->isEnabled());
    Control<QSpinBox>("EditMinHits")->setValue(10);

    dialogs.FileNames << File("report.csv");
    Control<QPushButton>("ButtonSaveReport")->click();
    QFile report(File("report.csv"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.readAll().count('\n'), 1 + 108);

    const TConfiguration configBefore = workbench->Config().Config();
    const TMap12x9 before = configBefore.Rapporti_Slave_banco1;
    workbench->Simulator()->Ecu().ClearReceived();
    Control<QPushButton>("ButtonApply")->click();
    EXPECT_EQ(workbench->Config().Config().Rapporti_Slave_banco1,
              result.Apply(configBefore).Rapporti_Slave_banco1);
    EXPECT_NE(workbench->Config().Config().Rapporti_Slave_banco1, before);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 20000));
    EXPECT_EQ(WrittenBlocks(*workbench->Simulator()), QStringList{"8/1"});
    // The gas drive told of the map before: it is dropped, the petrol drive stays.
    EXPECT_FALSE(Control<QPushButton>("ButtonApply")->isEnabled());
    EXPECT_EQ(Form().Result().Counts.GasLines, 0);
    EXPECT_GT(Form().Result().Counts.PetrolLines, 0);

    ASSERT_TRUE(workbench->Action(ui::TActionId::EditUndo1)->isEnabled());
    workbench->Action(ui::TActionId::EditUndo1)->trigger();
    EXPECT_EQ(workbench->Config().Config().Rapporti_Slave_banco1, before);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 20000));
}

// Recording while driving takes each Standard status reply as a line; stopped, the drive
// is in the analysis with every line it took.
TEST_F(RoadTuneWindow, RecordWhileDrivingAddsTheLiveDrive) {
    workbench->Action(ui::TActionId::DiagnosticsRoadTune)->trigger();
    Control<QPushButton>("ButtonRecord")->click();
    ASSERT_TRUE(Form().Recording());
    ASSERT_TRUE(RunUntil([&] { return Form().LiveLines() >= 10; }, 30000));
    Control<QPushButton>("ButtonRecord")->click();
    EXPECT_FALSE(Form().Recording());
    const TRoadCounts& n = Form().Result().Counts;
    EXPECT_GE(n.PetrolLines + n.GasLines, 10);
    EXPECT_EQ(Form().LiveLines(), 0);
}

TEST_F(RoadTuneWindow, ATraceThatCannotBeReadIsNamedWithItsLine) {
    QFile broken(File("broken.txt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(TraceHeaderLine() + "\r\n0.00\t9OO\r\n");
    broken.close();
    workbench->Action(ui::TActionId::DiagnosticsRoadTune)->trigger();
    EXPECT_FALSE(Form().AddTraces({File("petrol.txt"), File("broken.txt")}, true));
    ASSERT_EQ(dialogs.Asked.size(), 1);
    EXPECT_EQ(dialogs.Asked[0], "The trace cannot be read: " + File("broken.txt") + ": line 2: \"9OO\" is not a number");
    EXPECT_GT(Form().Result().Counts.PetrolLines, 0); // the file before it stays
}

// The live road tune on the road drive: the installer records the drive on petrol, then
// on gas, with "Record while driving"; Apply brings the gas map within 3 % of what the
// engine needs over the cells the drive visits, and one Undo gives back the map from
// before, in the model and in the ECU.
TEST_F(RoadTuneWindow, ALiveRoadDriveTunesTheMapAndOneUndoGivesItBack) {
    sim::TEngineModel& engine = Ecu().Engine();
    engine.SetScenario(sim::TDriveScenario::RoadDrive);
    workbench->Action(ui::TActionId::DiagnosticsRoadTune)->trigger();
    Form().SetClock([this] { return Now(); });
    // Seven minutes of driving on simulated time: the other windows are put away, so that
    // the run is not spent repainting the gauges nobody looks at.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &Form())
            window->hide();
    const qint64 driveMs = sim::kRoadDwellMs * static_cast<qint64>(sim::RoadDrivePoints().size());
    const auto record = [&](const char* fuel) {
        SCOPED_TRACE(fuel);
        Control<QPushButton>("ButtonRecord")->click();
        ASSERT_TRUE(Form().Recording());
        Run(driveMs);
        EXPECT_GT(Form().LiveLines(), driveMs / 1000); // more than a line a second
        Control<QPushButton>("ButtonRecord")->click();
    };
    engine.ForcePetrol(); // the change-over switch held on petrol: the reference drive
    ASSERT_TRUE(RunUntil([&] { return workbench->Acquisitions().Measures().OnPetrol; }));
    record("petrol");
    engine.PressFuelSwitch(); // back to gas as soon as the kit may
    ASSERT_TRUE(RunUntil([&] { return !workbench->Acquisitions().Measures().OnPetrol; }, 30000));
    record("gas");
    const TRoadCounts& n = Form().Result().Counts;
    EXPECT_GT(n.PetrolLines, 0);
    EXPECT_GT(n.GasLines, 0);

    const TConfiguration before = workbench->Config().Config();
    const double errorBefore = sim::RoadDriveCellError(before);
    ASSERT_TRUE(Control<QPushButton>("ButtonApply")->isEnabled());
    Control<QPushButton>("ButtonApply")->click();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 20000));
    const double errorAfter = sim::RoadDriveCellError(workbench->Config().Config());
    std::printf("live road tune: %.1f %% before, %.1f %% after\n", 100 * errorBefore, 100 * errorAfter);
    EXPECT_LE(errorAfter, 0.03);
    EXPECT_LT(errorAfter, errorBefore);
    const auto ecuImage = [&] { return Ecu().BlockImage(8, 1); };
    const auto modelImage = [&] { return workbench->Config().RawData().BuildBlock(8, 1); };
    EXPECT_EQ(ecuImage(), modelImage());

    workbench->Action(ui::TActionId::EditUndo1)->trigger();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 20000));
    EXPECT_EQ(workbench->Config().Config().Rapporti_Slave_banco1, before.Rapporti_Slave_banco1);
    EXPECT_EQ(ecuImage(), modelImage());
    EXPECT_DOUBLE_EQ(sim::RoadDriveCellError(workbench->Config().Config()), errorBefore);
}

} // namespace
