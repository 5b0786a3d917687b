// SPDX-License-Identifier: GPL-3.0-or-later
// Editing maps as the map editors do: the modify rules (snapping and bounds per map kind),
// the banks, resampling a map to new breakpoints, and which blocks an edit writes.

#include "config/cellchange.h"
#include "config/datamap.h"
#include "config/resample.h"
#include "support/configsetup.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace ambrel;
using T = TMapTypeOfData;
using M = TModifyMode;

// Each row lists the map kind, the modify mode, the number entered, the cell's current value,
// whether ranges are checked, and the value ChangedCellValue must return.
TEST(CellChange, SnapsAndBoundsByMapKind) {
    struct Case {
        T type;
        M mode;
        double entered;
        double current;
        bool checkRanges;
        double expected;
    };
    // Worked rows: AddPercent 10 on 1.50 gives 1.65; Set 9000 on Giri_Slave is capped at 8160 only
    // while ranges are checked; Add 40 on 1000 gives 1040, which snaps back to 1000;
    // TempiBenzina_Slave snaps to halves, 5.23 to 5.0 and 5.26 to 5.5; PressioneGas snaps to
    // fifties, 1024 to 1000 and 1025 to 1050; -30 plus -150 is -180, raised to -100 when checked;
    // AddPercent 50 on 4 gives 6, capped at 5.
    const Case cases[] = {
        {T::Rapporti_Slave_banco1, M::AddPercent, 10, 1.00, true, 1.10},
        {T::Rapporti_Slave_banco2, M::AddPercent, 10, 1.50, true, 1.65},
        {T::Rapporti_Slave_banco1, M::Set, 2.5, 1.0, true, 1.99},
        {T::Giri_Slave, M::Set, 9000, 0, true, 8160},
        {T::Giri_Slave, M::Set, 9000, 0, false, 9000},
        {T::Giri_Comp, M::Add, 49.5, 1000, true, 1100},   // 1049.5 -> 1050 -> half up
        {T::Giri_Comp, M::Add, 40, 1000, true, 1000},
        {T::Benzina_banco1, M::Set, 5.23, 0, true, 5.2},
        {T::TempiBenzina_Slave, M::Set, 5.23, 0, true, 5.0},
        {T::TempiBenzina_Slave, M::Set, 5.26, 0, true, 5.5},
        {T::CorrTemperaturaGas, M::Add, -150, -30, true, -100},
        {T::CorrTemperaturaGas, M::Add, -150, -30, false, -180},
        {T::CorrPressioneGas, M::Set, 4.6, 0, true, 5},
        {T::PressioneGas, M::Set, 1024, 0, true, 1000},
        {T::PressioneGas, M::Set, 1025, 0, true, 1050},
        {T::TemperaturaRiduttore, M::Set, -40, 0, true, -20},
        {T::Ritardi_Emulazione, M::Add, 300, 10, true, 255},
        {T::AssegnazioneIniettori, M::Set, 0, 3, true, 1},
        {T::SensoriMAP, M::Set, 2620, 0, true, 2550},
        {T::SensoriPressione, M::Set, 1234, 0, true, 1200},
        {T::SensoriVMAP, M::AddPercent, 50, 4, true, 5},
    };
    // The 1e-9 tolerance absorbs the binary error of percent and step arithmetic, such as 1.5 *
    // 1.1.
    for (const Case& k : cases)
        EXPECT_NEAR(ChangedCellValue(k.type, k.mode, k.entered, k.current, k.checkRanges, 1), k.expected, 1e-9)
            << MapTypeName(k.type).toStdString() << " " << k.entered << " on " << k.current;
    // The lambda reference's bounds follow the probe type.
    EXPECT_DOUBLE_EQ(ChangedCellValue(T::RiferimentoSondaLambda, M::Set, 3, 0, true, 1), 1);
    // With 2 as the last argument the same 3 is kept, while with 1 it is capped at 1; with 4 the
    // lower bound is 0.8, so 0.5 is raised to it.
    EXPECT_DOUBLE_EQ(ChangedCellValue(T::RiferimentoSondaLambda, M::Set, 3, 0, true, 2), 3);
    EXPECT_DOUBLE_EQ(ChangedCellValue(T::RiferimentoSondaLambda, M::Set, 0.5, 0, true, 4), 0.8);
}

// OtherBankType swaps a bank-1 kind with its bank-2 partner in either direction and is empty for
// kinds without banks; TypeForBank gives the kind's version for a bank and leaves a bankless kind
// such as Giri_Slave as it is.
TEST(CellChange, BankKinds) {
    EXPECT_EQ(OtherBankType(T::Benzina_banco1), T::Benzina_banco2);
    EXPECT_EQ(OtherBankType(T::TempiGas_Slave_banco2), T::TempiGas_Slave_banco1);
    EXPECT_FALSE(OtherBankType(T::MAP_Benzina).has_value());
    EXPECT_EQ(TypeForBank(T::Rapporti_Slave_banco1, 2), T::Rapporti_Slave_banco2);
    EXPECT_EQ(TypeForBank(T::Rapporti_Slave_banco1, 1), T::Rapporti_Slave_banco1);
    EXPECT_EQ(TypeForBank(T::Giri_Slave, 2), T::Giri_Slave);
}

namespace {
// The Slave map with its default axes and a ratio that grows with the row and column.
void FillSlave(TConfiguration& c) {
    // These axes are what the resample tests read back as the old breakpoints.
    c.SetMapDefaults(fuelLPG, false);
    // At bank 1, row 2, column 3 the loop stores 1 + 0.2 + 0.03 + 1 = 2.23, so every cell of a
    // bank differs and bank 2 sits exactly 1 above bank 1.
    for (int bank : {1, 2})
        for (int r = 1; r <= 12; ++r)
            for (int k = 1; k <= 9; ++k)
                c.SetValue(TypeForBank(T::Rapporti_Slave_banco1, bank), r, k, 1 + r * 0.1 + k * 0.01 + bank);
}
QList<double> Axis(const TConfiguration& c, T type, int n) {
    QList<double> v;
    for (int i = 1; i <= n; ++i)
        v << c.GetAxisValue(type, i);
    return v;
}
// Columns go to ResampleMap as ints, so each breakpoint is truncated here.
QList<int> IntAxis(const TConfiguration& c, T type, int n) {
    QList<int> v;
    for (int i = 1; i <= n; ++i)
        v << static_cast<int>(c.GetAxisValue(type, i));
    return v;
}
} // namespace

// ResampleMap gets 8, the bank, the new columns and then the new rows; onto the breakpoints
// already there it must give back every cell unchanged.
TEST(Resample, TheSameBreakpointsLeaveEveryCell) {
    TConfiguration c;
    FillSlave(c);
    const TConfiguration before = c;
    ResampleMap(c, 8, 1, IntAxis(c, T::Giri_Slave, 9), Axis(c, T::TempiBenzina_Slave, 12));
    for (int r = 1; r <= 12; ++r)
        for (int k = 1; k <= 9; ++k)
            EXPECT_DOUBLE_EQ(c.GetValue(T::Rapporti_Slave_banco1, r, k), before.GetValue(T::Rapporti_Slave_banco1, r, k));
}

TEST(Resample, InterpolatesInsideTheAxisAndRepeatsTheEdgeBeyondIt) {
    // Old rows 2 and 2.5 ms (rows 1 and 2), 16 and 18 ms (rows 11 and 12); old columns
    // 500 .. 6000 rpm.
    TConfiguration c;
    FillSlave(c);
    // Rows 1 and 2 of column 1 become 1.20 and 1.30, so a new row midway between them has an exact
    // expected value.
    c.SetValue(T::Rapporti_Slave_banco1, 1, 1, 1.20);
    c.SetValue(T::Rapporti_Slave_banco1, 2, 1, 1.30);
    QList<double> rows = Axis(c, T::TempiBenzina_Slave, 12);
    QList<int> columns = IntAxis(c, T::Giri_Slave, 9);
    const TConfiguration before = c;
    rows[0] = 2.25; // between 2 and 2.5
    rows[11] = 17;  // between 16 and 18: the last interval is interpolated as well
    columns[8] = 7000; // beyond 6000: the edge column
    columns[1] = 750;  // between 500 and 1000
    ResampleMap(c, 8, 1, columns, rows);
    const auto old = [&](int r, int k) { return before.GetValue(T::Rapporti_Slave_banco1, r, k); };
    // 2.25 lies halfway between 2 and 2.5, so row 1 becomes 1.20 + 0.5 * (1.30 - 1.20) = 1.25.
    EXPECT_NEAR(c.GetValue(T::Rapporti_Slave_banco1, 1, 1), 1.25, 1e-12);
    EXPECT_NEAR(c.GetValue(T::Rapporti_Slave_banco1, 12, 3), (old(11, 3) + old(12, 3)) / 2, 1e-12);
    // 7000 lies past the last old column, 6000, so column 9 repeats the old edge column instead of
    // extrapolating.
    EXPECT_NEAR(c.GetValue(T::Rapporti_Slave_banco1, 5, 9), old(5, 9), 1e-12);
    // 750 is midway between 500 and 1000, so column 2 is the mean of old columns 1 and 2.
    EXPECT_NEAR(c.GetValue(T::Rapporti_Slave_banco1, 5, 2), (old(5, 1) + old(5, 2)) / 2, 1e-12);
    // One bank only: the other is the caller's call.
    EXPECT_DOUBLE_EQ(c.GetValue(T::Rapporti_Slave_banco2, 1, 1), before.GetValue(T::Rapporti_Slave_banco2, 1, 1));
}

// ResampleLayout(10) holds the emulation delay layout; a number with no layout, such as 6, gives a
// null pointer.
TEST(Resample, TheEmulationDelaysHaveFourLoadRowsAndTwelveColumns) {
    const TResampleLayout* layout = ResampleLayout(10);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Rows, 4);
    EXPECT_EQ(layout->Columns, 12);
    EXPECT_EQ(ResampleLayout(6), nullptr);
    TConfiguration c;
    // Loads are 2, 4, 6 and 8 and each cell holds r * 10 + k, so a value names its own old row and
    // column.
    for (int r = 1; r <= 4; ++r) {
        c.SetAxisValue(T::Carichi_Emulazione, r, 2 * r);
        for (int k = 1; k <= 12; ++k)
            c.SetValue(T::Ritardi_Emulazione, r, k, r * 10 + k);
    }
    for (int k = 1; k <= 12; ++k)
        c.SetAxisValue(T::Giri_Emulazione, k, 500 * k);
    QList<double> rows = Axis(c, T::Carichi_Emulazione, 4);
    QList<int> columns = IntAxis(c, T::Giri_Emulazione, 12);
    rows[0] = rows[0] - 100; // before the first load: the first row
    ResampleMap(c, 10, 1, columns, rows);
    // The first load, now 2 - 100 = -98, lies below the old first load, so row 1 keeps old row 1
    // and column 5 holds 15; row 4, column 12 stays 4 * 10 + 12 = 52.
    EXPECT_DOUBLE_EQ(c.GetValue(T::Ritardi_Emulazione, 1, 5), 15);
    EXPECT_DOUBLE_EQ(c.GetValue(T::Ritardi_Emulazione, 4, 12), 52);
}

TEST(Resample, AxesMustRiseStrictly) {
    EXPECT_TRUE(StrictlyIncreasing({1, 2, 3}));
    EXPECT_FALSE(StrictlyIncreasing({1, 2, 2}));
    EXPECT_FALSE(StrictlyIncreasing({3, 2, 4}));
}

// MapTypeWrites lists the block and bank pairs an edit of a kind writes, and the lambda joins
// their BlockText with semicolons.
TEST(MapEdits, WritesTheBlockOfTheKindAndBothBanksOfASharedAxis) {
    TDataMap map;
    SetUpConfig(map)->Banks = 1;
    SetUpConfig(map)->CurrentBank = 1;
    const auto text = [&](T type) {
        QStringList out;
        for (const TBlockBank& bb : map.MapTypeWrites(type))
            out << TDataMap::BlockText(bb);
        return out.join(QStringLiteral("; "));
    };
    // With one bank and CurrentBank 1, a bank-2 kind still names bank 2, MAP_Benzina takes bank 1
    // and CorrPressioneGas names a block with no bank.
    EXPECT_EQ(text(T::Benzina_banco2), "block 3, bank 2");
    EXPECT_EQ(text(T::MAP_Benzina), "block 3, bank 1");
    EXPECT_EQ(text(T::CorrPressioneGas), "block 6");
    EXPECT_EQ(text(T::TempiGas_Slave_banco2), "block 8, bank 2");
    // With two banks Giri_Slave, an axis both banks share, writes block 8 in each bank, while a
    // bank-1 ratio map writes only its own.
    SetUpConfig(map)->Banks = 2;
    EXPECT_EQ(text(T::Giri_Slave), "block 8, bank 1; block 8, bank 2");
    EXPECT_EQ(text(T::Rapporti_Slave_banco1), "block 8, bank 1");
}
