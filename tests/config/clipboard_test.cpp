// SPDX-License-Identifier: GPL-3.0-or-later
// The grid clipboard's model side: copying blocks as values and text, pasting blocks and
// text, and which maps take which.

#include "config/datamap.h"
#include "config/gridclipboard.h"
#include "support/configsetup.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace ambrel;
using T = TMapTypeOfData;

// A paste as the grids make it: within an edit of the model, the clipboard taking the
// undo point itself.
template <class TPaste> auto Pasted(TDataMap& map, TPaste paste) {
    decltype(paste(map.GridClipboard())) result{};
    TEdit edit;
    edit.UndoPoint = false;
    edit.Write = false;
    edit.Change = [&](TDataMap& m) { result = paste(m.GridClipboard()); };
    map.ApplyEdit(edit);
    return result;
}

TEST(GridClipboard, CopiesUpToAWholeMap) {
    TDataMap map;
    TGridClipboard& clip = map.GridClipboard();
    EXPECT_TRUE(clip.CopyBlock(T::Benzina_banco1, 1, 9, 12, 1).has_value());
    EXPECT_EQ(clip.Values.size(), 108);
    EXPECT_FALSE(clip.Prepare(T::Benzina_banco1, 13, 9));
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_FALSE(clip.CopyBlock(T::Benzina_banco1, 1, 9, 13, 1).has_value());
    EXPECT_FALSE(
        Pasted(map, [&](TGridClipboard& c) { return c.PasteBlock(T::Benzina_banco2, 1, 9, 12, 1); }));
}

TEST(GridClipboard, CopiedTextUsesTabsCrLfAndTheLocaleSeparator) {
    TDataMap map;
    SetUpConfig(map)->SetValue(T::TempiGas_Comp_banco1, 2, 3, 1.5);
    SetUpConfig(map)->SetValue(T::TempiGas_Comp_banco1, 2, 4, 2);
    TGridClipboard& clip = map.GridClipboard();
    EXPECT_EQ(clip.CopyBlock(T::TempiGas_Comp_banco1, 2, 4, 2, 3, QLocale::c()), QString("1.50\t2.00\r\n"));
    EXPECT_EQ(clip.CopyBlock(T::TempiGas_Comp_banco1, 2, 4, 2, 3, QLocale(QLocale::German)), QString("1,50\t2,00\r\n"));
    EXPECT_EQ(clip.Values, (QList<double>{1.5, 2}));
}

TEST(GridClipboard, PasteAnchorsAtTheSelectionAndStaysInsideIt) {
    TDataMap map;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            SetUpConfig(map)->SetValue(T::Benzina_banco1, r, c, 10 * r + c);
    TGridClipboard& clip = map.GridClipboard();
    const QString text = *clip.CopyBlock(T::Benzina_banco1, 1, 3, 3, 1, QLocale::c());
    // One selected cell takes one value.
    EXPECT_TRUE(
        Pasted(map, [&](TGridClipboard& c) { return c.PasteBlock(T::TempiGas_Comp_banco2, 5, 5, 5, 5); }));
    EXPECT_DOUBLE_EQ(map.Config().GetValue(T::TempiGas_Comp_banco2, 5, 5), 11);
    EXPECT_NE(map.Config().GetValue(T::TempiGas_Comp_banco2, 5, 6), 12);
    EXPECT_TRUE(map.UndoAvailable());
    // The same block as text fills 3 x 3 cells from the selected one.
    Pasted(map, [&](TGridClipboard& c) { return c.PasteText(T::TempiGas_Comp_banco2, 7, 2, text); });
    EXPECT_DOUBLE_EQ(map.Config().GetValue(T::TempiGas_Comp_banco2, 9, 4), 33);
    EXPECT_DOUBLE_EQ(map.Config().GetValue(T::TempiGas_Comp_banco2, 7, 2), 11);
    // Incompatible: nothing pasted and no undo point.
    const auto entries = map.History().size();
    EXPECT_FALSE(
        Pasted(map, [&](TGridClipboard& c) { return c.PasteBlock(T::Rapporti_Slave_banco1, 1, 9, 12, 1); }));
    EXPECT_EQ(map.History().size(), entries);
}

TEST(GridClipboard, TextSplitting) {
    struct Case {
        const char* text;
        QList<QStringList> lines;
    };
    const Case cases[] = {
        {"1\t\t3", {{"1", "3"}}},
        {"1\t2\r\n\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"\n\n5", {{"5"}}},
        {"\"a\tb\"\t7", {{"\"a\tb\"", "7"}}},
        {"'x\ny'\t8", {{"'x\ny'", "8"}}},
        {"", {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TGridClipboard::SplitText(QString::fromLatin1(k.text)), k.lines) << k.text;
    TDataMap map;
    Pasted(map, [&](TGridClipboard& c) { return c.PasteText(T::CorrPressioneGas, 0, 14, "1\t3\t4"); });
    EXPECT_DOUBLE_EQ(map.Config().GetAxisValue(T::CorrPressioneGas, 14), 1);
    EXPECT_DOUBLE_EQ(map.Config().GetAxisValue(T::CorrPressioneGas, 15), 3); // 4 falls off the curve
}

TEST(GridClipboard, TextWithACellThatIsNoNumberChangesNothing) {
    TDataMap map;
    const double before = map.Config().GetAxisValue(T::CorrPressioneGas, 1);
    const auto parsed = Pasted(
        map, [&](TGridClipboard& c) { return c.PasteText(T::CorrPressioneGas, 0, 1, "1\t2\r\n3\tabc\t4"); });
    EXPECT_FALSE(parsed.Ok);
    EXPECT_EQ(parsed.BadLine, 2);
    EXPECT_EQ(parsed.BadColumn, 2);
    EXPECT_EQ(parsed.BadCell, "abc");
    EXPECT_DOUBLE_EQ(map.Config().GetAxisValue(T::CorrPressioneGas, 1), before);
    EXPECT_FALSE(map.UndoAvailable());
}

// A block as LibreOffice Calc or Excel put it on the clipboard: CR LF lines, tabs, a
// trailing tab, the user's decimal separator. A comma and a full stop both read as the
// decimal separator, whatever the system's language (the cells are parted by tabs).
TEST(GridClipboard, SpreadsheetTextFillsTheCellsFromTheSelectedOne) {
    const char* const texts[] = {
        "5.1\t5.2\t\r\n6.1\t6.25\t\r\n",
        "5,1\t5,2\t\r\n6,1\t6,25\t\r\n",
        "5,1\t5,2\n6,1\t6,25",
        "5,1\t5.2\n6.1\t6,25",
    };
    const QLocale system;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)})
        for (const char* text : texts) {
            QLocale::setDefault(locale);
            TDataMap map;
            const auto parsed = Pasted(map, [&](TGridClipboard& c) {
                return c.PasteText(T::Benzina_banco1, 3, 4, QString::fromLatin1(text));
            });
            QLocale::setDefault(system);
            ASSERT_TRUE(parsed.Ok) << text;
            const struct {
                int row, col;
                double value;
            } cells[] = {{3, 4, 5.1}, {3, 5, 5.2}, {4, 4, 6.1}, {4, 5, 6.25}, {3, 6, 0}, {5, 4, 0}};
            for (const auto& c : cells)
                EXPECT_DOUBLE_EQ(map.Config().GetValue(T::Benzina_banco1, c.row, c.col), c.value)
                    << text << " in " << locale.name().toStdString();
        }
}

// Thousands separators are not read: a cell with two separators is no number, and the
// paste is refused rather than a value read a thousandfold off; a comma-separated line is
// one cell, not three.
TEST(GridClipboard, ACellWithTwoSeparatorsIsNoNumber) {
    for (const char* cell : {"1.234,5", "1,234.50", "1,5,5"}) {
        TDataMap map;
        const double before = map.Config().GetValue(T::Benzina_banco1, 1, 1);
        const auto parsed = Pasted(map, [&](TGridClipboard& c) {
            return c.PasteText(T::Benzina_banco1, 1, 1, QStringLiteral("2\t") + cell);
        });
        EXPECT_FALSE(parsed.Ok) << cell;
        EXPECT_EQ(parsed.BadCell, QString::fromLatin1(cell));
        EXPECT_EQ(parsed.BadColumn, 2);
        EXPECT_DOUBLE_EQ(map.Config().GetValue(T::Benzina_banco1, 1, 1), before) << cell;
    }
}

// What the workbench copies, a spreadsheet takes back unchanged.
TEST(GridClipboard, CopiedTextPastesBackToEqualValues) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        TDataMap map;
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 9; ++c)
                SetUpConfig(map)->SetValue(T::TempiGas_Comp_banco1, r, c, 2 + r * 1.25 + c * 0.5);
        const QString text = *map.GridClipboard().CopyBlock(T::TempiGas_Comp_banco1, 1, 9, 12, 1, locale);
        ASSERT_TRUE(
            Pasted(map, [&](TGridClipboard& c) { return c.PasteText(T::Benzina_banco2, 1, 1, text); }).Ok);
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 9; ++c)
                ASSERT_DOUBLE_EQ(map.Config().GetValue(T::Benzina_banco2, r, c),
                                 map.Config().GetValue(T::TempiGas_Comp_banco1, r, c));
    }
}

TEST(GridClipboard, CompatibleGroups) {
    struct Case {
        T source;
        T target;
        bool ok;
    };
    const Case cases[] = {
        {T::Benzina_banco1, T::TempiGas_Comp_banco2, true}, {T::Benzina_banco1, T::Rapporti_Slave_banco1, false},
        {T::Giri_Slave, T::Giri_Emulazione, true},          {T::MAP_Benzina, T::MAP_Comp, true},
        {T::TemperaturaGas, T::TemperaturaCicchetto, true}, {T::CorrTemperaturaGas, T::CorrPressioneGas, true},
        {T::TempiGas_Slave_banco1, T::TempiGas_Slave_banco1, true},
        {T::TempiGas_Slave_banco1, T::TempiGas_Slave_banco2, false},
        {T::SensoriMAP, static_cast<T>(39), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TGridClipboard::IsCompatible(k.source, k.target), k.ok)
            << static_cast<int>(k.source) << "->" << static_cast<int>(k.target);
}
