// SPDX-License-Identifier: GPL-3.0-or-later
// The map editors' commands that change maps as a whole: copy and paste (the grid
// clipboard and the system clipboard), the resets of the maps and corrections to their
// defaults, and the injector sequence. Each change is one edit of the model.

#include "mapeditors.h"
#include "mapeditorcommon.h"

#include "config/cellchange.h"
#include "config/datamap.h"
#include "config/gridclipboard.h"
#include "measure/acquisitions.h"
#include "ui/main/dialogservice.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

namespace ambrel::ui {

namespace {

using T = TMapTypeOfData;

} // namespace

// ---------------------------------------------------------------- copy and paste

bool TMapEditors::ClipRange(const TEntry& entry, T& kind, int& top, int& right, int& bottom, int& left) const {
    // Turns the grid selection into a model range and the map type it addresses. In a grid without
    // a row header the columns are shifted by one, so column 0 always means the header column.
    const TNewDrawGrid& grid = *entry.Grid;
    const TNewDrawGrid::TSelection s = grid.Selection();
    if (s.Empty())
        return false;
    left = s.Left;
    right = s.Right;
    top = s.Top;
    bottom = s.Bottom;
    if (!grid.RowHeader()) {
        ++left;
        ++right;
    }
    // When the header column is selected, the row axis is edited and the selected rows become its
    // positions; for example, rows 2..4 give positions 2..4 in row 0. A selection in row 0 is the
    // column axis only if the grid allows editing it; otherwise the method returns false.
    if (left == 0) {
        kind = grid.DataTypeRowHeader();
        left = top;
        right = bottom;
        top = bottom = 0;
    } else if (top != 0) {
        kind = grid.DataTypeMap();
    } else if (grid.ColHeaderEditable()) {
        kind = grid.DataTypeColHeader();
        bottom = 0;
    } else {
        return false;
    }
    // The type is then mapped to the current bank's version. The result is false for a reversed
    // range.
    kind = TypeForBank(kind, m_context.Config.Config().CurrentBank);
    return right >= left && bottom >= top;
}

void TMapEditors::EditCopy1Execute() {
    const TEntry* entry = FocusedEntry();
    T kind;
    int top, right, bottom, left;
    if (!entry || !ClipRange(*entry, kind, top, right, bottom, left))
        return;
    // If the grid clipboard produces no text, nothing reaches the system clipboard. Only a
    // successful copy enables Paste.
    const std::optional<QString> text = m_context.Config.GridClipboard().CopyBlock(kind, top, right, bottom, left);
    if (!text)
        return;
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(*text);
    m_main.Action(TActionId::EditPaste1)->setEnabled(true);
}

void TMapEditors::EditPaste1Execute() {
    const TEntry* entry = FocusedEntry();
    T kind;
    int top, right, bottom, left;
    if (!entry || !ClipRange(*entry, kind, top, right, bottom, left))
        return;
    TDataMap& m = m_context.Config;
    TGridClipboard& clip = m.GridClipboard();
    // A block that does not fit this map is refused before anything is written.
    if (clip.IsEmpty() || !TGridClipboard::IsCompatible(clip.SourceType, kind))
        return;
    m.SetEnableMapRefresh(false);
    TEdit edit;
    // Captures by reference; PasteBlock writes into the model that is passed in.
    edit.Change = [&](TDataMap& model) { model.GridClipboard().PasteBlock(kind, top, right, bottom, left, false); };
    edit.BankBlocks = m.MapTypeWrites(kind);
    m.ApplyEdit(edit);
    UpdateMapColourRanges();
    entry->Grid->Refresh();
    // Only the current bank was pasted. For a banked map with two or more banks, the user is told
    // that the other bank (3 - CurrentBank) was left as it was.
    if (Banked(kind) && m.Config().Banks >= 2)
        m_context.Dialogs.Information(&m_main,
                                      TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors", "Bank")) +
                                          QStringLiteral(" %1 ").arg(3 - m.Config().CurrentBank) +
                                          TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors", "has not been changed.")));
}

void TMapEditors::EditWinPasteExecute() {
    const TEntry* entry = FocusedEntry();
    if (!entry)
        return;
    const TNewDrawGrid::TSelection s = entry->Grid->Selection();
    if (s.Empty())
        return;
    TDataMap& m = m_context.Config;
    // The block lands on the cells from the selected one; in a header it lands on the axis.
    T kind;
    int top, right, bottom, left;
    if (!ClipRange(*entry, kind, top, right, bottom, left))
        return;
    // A missing clipboard reads as empty text.
    const QString text = QApplication::clipboard() ? QApplication::clipboard()->text() : QString();
    const TGridClipboard::TParsedText parsed = TGridClipboard::ParseText(text);
    // The whole text is parsed before anything is written, so one bad cell stops the paste, and
    // the message names its cell, line and column.
    if (!parsed.Ok) {
        m_context.Dialogs.Error(
            &m_main,
            TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors",
                                 "The clipboard holds \"%1\" (line %2, cell %3), which is not a number.\n"
                                 "Nothing has been pasted."))
                .arg(parsed.BadCell)
                .arg(parsed.BadLine)
                .arg(parsed.BadColumn));
        return;
    }
    // An empty clipboard pastes nothing and shows no message.
    if (parsed.Lines.isEmpty())
        return;
    m.SetEnableMapRefresh(false);
    TEdit edit;
    // The text is pasted from the range's top-left cell; only top and left are passed, so the text
    // itself sets the extent, not the selection.
    edit.Change = [&](TDataMap& model) { model.GridClipboard().PasteText(kind, top, left, text, false); };
    edit.BankBlocks = m.MapTypeWrites(kind);
    m.ApplyEdit(edit);
    UpdateMapColourRanges();
    entry->Grid->Refresh();
}

// ---------------------------------------------------------------- resets

bool TMapEditors::ConfirmReset(const QString& question) {
    // Any answer other than Yes cancels the reset.
    return m_context.Dialogs.Question(&m_main, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TMapEditors::EditResetMapExecute() {
    TDataMap& m = m_context.Config;
    // For the Slave strategy, the Slave gas map page is brought to the front before the question.
    if (m.Config().StrategyFlag == strategySlave)
        m_main.Pages()->setCurrentIndex(pageGasMapSlave);
    const QString question =
        m.Config().Fuel == fuelCNG
            ? TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors",
                                   "You are about to reset the maps to CNG defaults.\nAre you sure ?"))
            : TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors",
                                   "You are about to reset the maps to LPG defaults.\nAre you sure ?"));
    if (!ConfirmReset(question))
        return;
    TEdit edit;
    // The defaults are chosen inside the edit, from the model's fuel and supercharged setting.
    edit.Change = [](TDataMap& model) {
        model.MutableConfig().SetMapDefaults(model.Config().Fuel, model.Config().Supercharged);
    };
    // The defaults touch the three maps of both banks and the Slave offset (block 2): all
    // of them go, so that the ECU holds what the window shows.
    edit.BankBlocks = {{8, 1}, {8, 2}, {4, 1}, {4, 2}, {3, 1}, {3, 2}, {2, 1}};
    edit.Text = m_main.Action(TActionId::EditResetMap)->text();
    m.ApplyEdit(edit);
    RepaintMaps();
}

void TMapEditors::EditResetWaterExecute() {
    m_main.Pages()->setCurrentIndex(pageCorrections);
    if (!ConfirmReset(TrMapEditors(QT_TRANSLATE_NOOP(
            "TMapEditors",
            "You are about to reset the water's temperature corrections to defaults.\nAre you sure ?"))))
        return;
    TEdit edit;
    edit.Change = [](TDataMap& model) { model.MutableConfig().SetReducerTempDefaults(model.Config().Fuel); };
    // Each of the three correction resets writes only block 6.
    edit.Blocks = {6};
    m_context.Config.ApplyEdit(edit);
}

void TMapEditors::EditResetGasExecute() {
    m_main.Pages()->setCurrentIndex(pageCorrections);
    if (!ConfirmReset(TrMapEditors(QT_TRANSLATE_NOOP(
            "TMapEditors",
            "You are about to reset the gas temperature corrections to defaults.\nAre you sure ?"))))
        return;
    TEdit edit;
    edit.Change = [](TDataMap& model) { model.MutableConfig().SetGasTempDefaults(model.Config().Fuel); };
    edit.Blocks = {6};
    m_context.Config.ApplyEdit(edit);
}

void TMapEditors::EditResetPressExecute() {
    m_main.Pages()->setCurrentIndex(pageCorrections);
    static const char* const kQuestions[] = {
        QT_TRANSLATE_NOOP("TMapEditors", "Resetting gas pressure correction table to CNG STD defaults.\nAre you sure ?"),
        QT_TRANSLATE_NOOP("TMapEditors", "Resetting gas pressure correction table to LPG STD defaults.\nAre you sure ?"),
        QT_TRANSLATE_NOOP("TMapEditors", "Resetting gas pressure correction table to LPG MP defaults.\nAre you sure ?"),
        QT_TRANSLATE_NOOP("TMapEditors", "Resetting gas pressure correction table to LPG HP defaults.\nAre you sure ?"),
    };
    const int reducer = m_context.Config.Config().Reducer;
    // Reducers 0 to 3 pick the CNG STD, LPG STD, LPG MP or LPG HP question in that order. Any
    // other value returns without asking or changing anything.
    if (reducer < 0 || reducer > 3 || !ConfirmReset(TrMapEditors(kQuestions[reducer])))
        return;
    TEdit edit;
    edit.Change = [](TDataMap& model) { model.MutableConfig().SetReducerDefaults(model.Config().Reducer); };
    edit.Blocks = {6};
    m_context.Config.ApplyEdit(edit);
}

// ---------------------------------------------------------------- injector sequence

void TMapEditors::ApplyAssignment(const std::array<int, 8>& assignment) {
    TEdit edit;
    // Position i of the injector assignment axis gets entry i - 1 of the array. Block 11 is
    // written, and the sequence is then requested again.
    edit.Change = [assignment](TDataMap& model) {
        for (int i = 1; i <= 8; ++i)
            model.MutableConfig().SetAxisValue(T::AssegnazioneIniettori, i,
                                               assignment[static_cast<size_t>(i - 1)]);
    };
    edit.Blocks = {11};
    m_context.Config.ApplyEdit(edit);
    m_context.Acquisitions.RequestSequence();
}

void TMapEditors::ButtonResetPermutazioneClick() {
    ApplyAssignment({1, 2, 3, 4, 5, 6, 7, 8});
}

std::optional<std::array<int, 8>> ShiftedAssignment(const std::array<qint32, 8>& sequence,
                                                    const std::array<int, 8>& assignment, int cylinders, int shift,
                                                    int* missingPosition) {
    // A cylinder count outside 1..8 is clamped, so at most 8 sequence slots are read.
    const int n = std::clamp(cylinders, 1, 8);
    std::array<int, 8> table{};
    for (int p = 1; p <= n; ++p) {
        // q is slot p moved on by shift and wrapped into 1..n. With 4 cylinders and shift 3, p =
        // 1..4 gives q = 4, 1, 2, 3. A remainder of 0, as with p = 4 and shift 4, becomes n.
        int q = p + shift;
        if (q > n)
            q %= n;
        if (q == 0)
            q = n;
        const int at = sequence[static_cast<size_t>(p - 1)];
        const int from = sequence[static_cast<size_t>(q - 1)];
        // A slot holding a channel outside 1..8 stops the shift. missingPosition gets p when slot
        // p is bad, and q otherwise.
        if (at < 1 || at > 8 || from < 1 || from > 8) {
            if (missingPosition)
                *missingPosition = at < 1 || at > 8 ? p : q;
            return std::nullopt;
        }
        // The channel measured at slot p takes the assignment of the channel at slot q.
        table[static_cast<size_t>(at - 1)] = assignment[static_cast<size_t>(from - 1)];
    }
    // Channels that were not reached, or that got a value of 0 or less, fall back to the identity:
    // entry i gets i + 1.
    for (int i = 0; i < 8; ++i)
        if (table[static_cast<size_t>(i)] <= 0)
            table[static_cast<size_t>(i)] = i + 1;
    return table;
}

void TMapEditors::ShiftSequence(int shift) {
    const TDataMap& m = m_context.Config;
    std::array<int, 8> assignment{};
    // The current assignment is read from the axis and rounded to whole channel numbers.
    for (int i = 1; i <= 8; ++i)
        assignment[static_cast<size_t>(i - 1)] =
            static_cast<int>(std::lround(m.Config().GetAxisValue(T::AssegnazioneIniettori, i)));
    int missing = 0;
    const auto shifted = ShiftedAssignment(m_context.Acquisitions.Sequence().SequenceInjector, assignment,
                                           m.Config().Cylinders, shift, &missing);
    if (!shifted) {
        m_context.Dialogs.Error(
            &m_main,
            TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors", "The injection sequence has no injector at position %1.\n"
                                                "Read the injection sequence with the engine running."))
                .arg(missing));
        return;
    }
    ApplyAssignment(*shifted);
}

void TMapEditors::ButtonAdvance1Click() {
    ShiftSequence(1);
}

void TMapEditors::ButtonAdvanceClick(bool pressed) {
    const TDataMap& m = m_context.Config;
    const TSequenceResult& measured = m_context.Acquisitions.Sequence();
    // Channels above 0 count as found. Fewer than the cylinder count, or a strategy that is not
    // sequential, undoes the press.
    const auto found = std::count_if(measured.SequenceInjector.begin(), measured.SequenceInjector.end(),
                                     [](qint32 channel) { return channel > 0; });
    if (found < m.Config().Cylinders || measured.InjectionStrategy != isSequential) {
        m_advance->setChecked(false);
        return;
    }
    if (pressed) {
        // The shift is 2 for 3 and 6 cylinders, 3 for 4, 5 and 8, and 0 otherwise. A zero shift
        // gives each measured channel its own current assignment.
        const int k = (m.Config().Cylinders == 3 || m.Config().Cylinders == 6) ? 2
                      : (m.Config().Cylinders == 4 || m.Config().Cylinders == 5 || m.Config().Cylinders == 8)
                          ? 3
                          : 0;
        ShiftSequence(k);
    } else {
        // Releasing the button restores the identity assignment 1..8, the same as the reset
        // button.
        ApplyAssignment({1, 2, 3, 4, 5, 6, 7, 8});
    }
}

} // namespace ambrel::ui
