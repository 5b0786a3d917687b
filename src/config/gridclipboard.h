// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGridClipboard: rectangular blocks of map cells copied within the workbench, and the
// same blocks as tab-separated text for the system clipboard. The grid control and the
// system clipboard belong to the windows; this is the part that knows maps and values.

#include "maptypes.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace ambrel {

class TDataMap;

class TGridClipboard {
public:
    // The most cells a block may hold: one whole 12 x 9 map.
    static constexpr int kMaxCells = 108;

    explicit TGridClipboard(TDataMap& model) : m_model(model) {}

    // Sizes the clipboard for a block; a block of more than 108 cells empties it instead
    // (false). The cursor starts again either way.
    bool Prepare(TMapTypeOfData source, int rows, int cols);
    void Clear() { Cursor = 0; }
    bool IsEmpty() const { return Rows == 0 && Cols == 0; }
    void Push(double value);
    // The value at the cursor, 0 past the end of the block.
    double Pop();

    // Copies the selected cells (rows top..bottom, columns left..right) and returns them
    // as text for the system clipboard: "%4.2f" with the locale's decimal separator, a tab
    // between cells and CR LF after each row. Nothing when the block is too large (the
    // system clipboard then keeps what it had).
    std::optional<QString> CopyBlock(TMapTypeOfData type, int top, int right, int bottom, int left,
                                     const QLocale& locale = QLocale());
    // Pastes the copied block at the selection's top-left cell; cells that would fall
    // outside the selection are skipped. False when there is nothing compatible to paste
    // (no undo point is taken then).
    // `saveUndoPoint` false: the caller's edit has taken it already.
    bool PasteBlock(TMapTypeOfData target, int top, int right, int bottom, int left, bool saveUndoPoint = true);

    // Text from the system clipboard read as numbers: lines at CR and LF, cells at tabs,
    // empty lines and cells dropped, quotes keeping separators inside them. Cells are read
    // as the boxes read a typed number (numbertext.h), whatever the language: a comma or a
    // full stop is the decimal separator ("1,5" and "1.5" are one and a half; a comma never
    // parts cells, tabs do) and thousands separators are not read. A cell that is no number
    // ("1,5,5", "1.234,5", text) spoils the whole text: it is named in BadCell.
    struct TParsedText {
        QList<QList<double>> Lines;
        bool Ok = true;
        int BadLine = 0;   // 1-based line and cell of the first cell that is not a number
        int BadColumn = 0;
        QString BadCell;
    };
    static TParsedText ParseText(const QString& text);
    // Pastes text from the system clipboard from the selected cell on; cells that fall
    // outside the map are left out. Text holding a cell that is not a number changes
    // nothing (no undo point either) and comes back with Ok false, so the user hears of
    // it instead of finding a zero or half a block.
    TParsedText PasteText(TMapTypeOfData target, int top, int left, const QString& text,
                          bool saveUndoPoint = true);
    static bool IsCompatible(TMapTypeOfData source, TMapTypeOfData target);
    // The text split as PasteText splits it.
    static QList<QStringList> SplitText(const QString& text);

    QList<double> Values;
    int Cursor = 0;
    int Rows = 0;
    int Cols = 0;
    TMapTypeOfData SourceType = TMapTypeOfData::Giri_Slave;

private:
    TDataMap& m_model;
};

} // namespace ambrel
