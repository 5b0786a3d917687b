// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridclipboard.h"

#include "datamap.h"
#include "numbertext.h"

#include <initializer_list>

namespace ambrel {

// Resets the cursor and sizes the grid to rows × cols zeros; for example, 3 × 4 gives 12 cells. An
// empty or oversized block leaves no grid, and SourceType keeps its earlier value.
bool TGridClipboard::Prepare(TMapTypeOfData source, int rows, int cols) {
    Cursor = 0;
    if (rows < 1 || cols < 1 || rows * cols > kMaxCells) {
        Rows = Cols = 0;
        Values.clear();
        return false;
    }
    SourceType = source;
    Rows = rows;
    Cols = cols;
    Values = QList<double>(rows * cols, 0.0);
    return true;
}

// The cursor advances even past the end, where nothing is stored, so it counts every push.
void TGridClipboard::Push(double value) {
    if (Cursor >= 0 && Cursor < Values.size())
        Values[Cursor] = value;
    ++Cursor;
}

// Past the end this yields 0.0 but still advances, which keeps the cursor in step with the grid.
double TGridClipboard::Pop() {
    const double v = (Cursor >= 0 && Cursor < Values.size()) ? Values[Cursor] : 0.0;
    ++Cursor;
    return v;
}

// Edges are inclusive: top 2, bottom 4, left 1, right 3 gives a 3 × 3 block. Values use two
// decimals with the locale's decimal point (1.5 becomes "1,50" with a comma locale). Tabs separate
// columns and CR LF ends each row.
std::optional<QString> TGridClipboard::CopyBlock(TMapTypeOfData type, int top, int right, int bottom, int left,
                                                 const QLocale& locale) {
    if (!Prepare(type, bottom - top + 1, right - left + 1))
        return std::nullopt;
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            const double v = m_model.Config().GetValue(type, row, col);
            Push(v);
            text += QString::asprintf("%4.2f", v).replace(QLatin1Char('.'), locale.decimalPoint());
            text += col < right ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

bool TGridClipboard::PasteBlock(TMapTypeOfData target, int top, int right, int bottom, int left,
                                bool saveUndoPoint) {
    Clear();
    if (IsEmpty() || !IsCompatible(SourceType, target))
        return false;
    if (saveUndoPoint)
        m_model.SaveUndoPoint();
    // Every stored value is popped, but only cells inside the target rectangle are written. A 3 ×
    // 3 clipboard pasted on a 2 × 2 selection pops 9 values and writes 4; a smaller clipboard
    // fills only the top-left part.
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const double v = Pop();
            if (top + i <= bottom && left + j <= right)
                m_model.MutableConfig().SetValue(target, top + i, left + j, v);
        }
    return true;
}

// Tabs end cells, and CR or LF ends lines. Empty cells and lines are dropped, so "1\t\t2" gives
// two cells and CR LF gives no blank line. A quote starts a span, kept in the cell with its
// quotes, in which tabs and line ends do not split.
QList<QStringList> TGridClipboard::SplitText(const QString& text) {
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    QChar quote;
    const auto endCell = [&] {
        if (!cell.isEmpty())
            cells << cell;
        cell.clear();
    };
    const auto endLine = [&] {
        endCell();
        if (!cells.isEmpty())
            lines << cells;
        cells.clear();
    };
    for (const QChar c : text) {
        if (!quote.isNull()) {
            cell += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\t')) {
            endCell();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endLine();
        } else {
            if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            cell += c;
        }
    }
    endLine();
    return lines;
}

// The first unreadable cell ends the parse with no lines kept. Its line and column are 1-based,
// counted after empty cells were dropped.
TGridClipboard::TParsedText TGridClipboard::ParseText(const QString& text) {
    TParsedText parsed;
    const QList<QStringList> lines = SplitText(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<double> values;
        for (qsizetype j = 0; j < lines[i].size(); ++j) {
            const QString cell = lines[i][j].trimmed();
            const std::optional<double> v = ReadUserNumber(cell);
            if (!v) {
                parsed.Lines.clear();
                parsed.Ok = false;
                parsed.BadLine = static_cast<int>(i) + 1;
                parsed.BadColumn = static_cast<int>(j) + 1;
                parsed.BadCell = cell;
                return parsed;
            }
            values << *v;
        }
        parsed.Lines << values;
    }
    return parsed;
}

// The undo point is saved only after the whole text parsed. Rows may differ in length, and cells
// are written from top/left with no clipping to a selection.
TGridClipboard::TParsedText TGridClipboard::PasteText(TMapTypeOfData target, int top, int left, const QString& text,
                                                      bool saveUndoPoint) {
    Clear();
    TParsedText parsed = ParseText(text);
    if (!parsed.Ok)
        return parsed;
    if (saveUndoPoint)
        m_model.SaveUndoPoint();
    for (qsizetype i = 0; i < parsed.Lines.size(); ++i)
        for (qsizetype j = 0; j < parsed.Lines[i].size(); ++j)
            m_model.MutableConfig().SetValue(target, top + static_cast<int>(i), left + static_cast<int>(j),
                                             parsed.Lines[i][j]);
    return parsed;
}

// A target outside the type range is refused. A source in one of the groups may go to any member
// of that group, as 0 to 8; any other source only to its own type.
bool TGridClipboard::IsCompatible(TMapTypeOfData source, TMapTypeOfData target) {
    const int s = static_cast<int>(source);
    const int t = static_cast<int>(target);
    if (t < 0 || t >= kMapTypeCount)
        return false;
    static const std::initializer_list<int> kGroups[] = {
        {0, 4, 8, 25}, {2, 3}, {5, 9}, {6, 7, 10, 11}, {12, 14, 19}, {13, 15, 17},
    };
    for (const auto& group : kGroups) {
        const bool hasSource = std::find(group.begin(), group.end(), s) != group.end();
        if (hasSource)
            return std::find(group.begin(), group.end(), t) != group.end();
    }
    return s == t;
}

} // namespace ambrel
