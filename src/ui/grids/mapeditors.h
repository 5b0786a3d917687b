// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMapEditors: every table of the configuration in the main window, each in a map grid:
// the three injection maps on their own pages, and the emulation delays, injector peak
// times, lambda references, corrections, cranking prime times, level thresholds, injector
// assignment and sensor curves in the places the parameter pages leave for them. It
// gives each grid its texts, opens the modify dialog on the keys that edit, sizes and
// colours the grids, switches banks, copies and pastes blocks (also to and from a
// spreadsheet), resets the gas map and the corrections, runs the two injector sequence
// buttons, and moves the working-point markers after every status reply.
//
// Every change goes through the model's edit pipeline (TDataMap::ApplyEdit).

#include "config/maptypes.h"
#include "newdrawgrid.h"
#include "ui/main/configpanel.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/windowmodule.h"

#include <QList>
#include <array>
#include <optional>
#include <QObject>
#include <QPointer>

class QLabel;
class QPushButton;

namespace ambrel::ui {

class TFormModify;

// One grid of the main window: where it sits, its shape, what it shows and in which
// format, and how it is coloured and sized.
struct TGridRow {
    const char* Name;
    TPageIndex Page;
    int Cols; // header column included
    int Rows; // header row included; 2 for the one-row curves
    TMapTypeOfData RowHeader; // header column of a map (unused by the one-row curves)
    TMapTypeOfData ColHeader; // header row of a map, row 0 of a curve
    TMapTypeOfData Map;       // the cells (bank 1 of a two-bank map), row 1 of a curve
    const char* RowHeaderFormat;
    const char* ColHeaderFormat;
    const char* CellFormat;
    bool ColHeaderEditable;
    double RowHeightFactor;
    bool Contoured;
    QRgb MinColour;
    QRgb MaxColour;
    double DesignMin;
    double DesignMax;
    bool TwoDimensional() const { return Rows > 2; }
};
const QList<TGridRow>& GridRows();

// A marker position in pixels along one direction of a grid: `value` on an axis of
// breakpoints, with cells of `cell` pixels; `headers` for a map with header row and column.
int MarkerPosition(double value, const QList<double>& axis, int cell, bool headers);

// The injector assignment after shifting the measured injection sequence by `shift`
// positions: the channel found at position p takes the assignment of the channel at
// position p + shift (wrapping round the cylinders); channels not in the sequence get
// their own number. Nothing when a position has no channel (`missingPosition` says which).
std::optional<std::array<int, 8>> ShiftedAssignment(const std::array<qint32, 8>& sequence,
                                                    const std::array<int, 8>& assignment, int cylinders, int shift,
                                                    int* missingPosition = nullptr);

class TMapEditors final : public QObject, public TConfigPanel {
    Q_OBJECT
public:
    TMapEditors(TFormMain& main, const TWindowContext& context);
    ~TMapEditors() override;

    TNewDrawGrid* Grid(const QString& name) const;
    // The text of a cell of a grid, as the grid shows it.
    QString CellText(const TGridRow& row, int r, int c) const;
    void SetModifyDialog(TFormModify* dialog) { m_modify = dialog; }

    // TConfigPanel
    void RefreshGUI(const TDataMap& config) override;
    void RepaintMaps() override;
    void StrategyChanged(int strategyFlag) override;
    void SetInjectorSequenceAdvanced(bool advanced) override;

    // The colour scales of the injection maps from their smallest and largest cells.
    void UpdateMapColourRanges();
    // The markers from the last live measures.
    void UpdateWorkingPoint();
    // The bank shown changed (the bank button, or the modify dialog's switch).
    void ShowBank();

    // The commands and buttons.
    void EditCopy1Execute();
    void EditPaste1Execute();
    void EditWinPasteExecute();
    void EditResetMapExecute();
    void EditResetWaterExecute();
    void EditResetGasExecute();
    void EditResetPressExecute();
    void ButtonResetPermutazioneClick();
    void ButtonBankClick();
    void ButtonAdvanceClick(bool pressed);
    void ButtonAdvance1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry {
        const TGridRow* Row;
        TNewDrawGrid* Grid;
    };
    void BuildGrid(const TGridRow& row);
    QPushButton* FindOrMakeButton(const char* name, TPageIndex page, const char* caption, bool checkable);
    const TEntry* EntryOf(const QObject* grid) const;
    const TEntry* FocusedEntry() const;
    void KeyTyped(const TEntry& entry, QChar key);
    // The kind and range of the focused grid's selection for copy and paste.
    bool ClipRange(const TEntry& entry, TMapTypeOfData& kind, int& top, int& right, int& bottom, int& left) const;
    void RefreshGrids();
    void UpdateBankButton();
    bool ResamplablePage() const;
    void ApplyAssignment(const std::array<int, 8>& assignment);
    void ShiftSequence(int shift);
    bool ConfirmReset(const QString& question);
    void RetranslateUi();

    TFormMain& m_main;
    TWindowContext m_context;
    QList<TEntry> m_entries;
    TFormModify* m_modify = nullptr; // lives as long as the workbench
    QPushButton* m_bankButton = nullptr;
    QAction* m_bankAction = nullptr;
    QList<QPair<QPushButton*, const char*>> m_madeButtons;
    // The axis titles over a map and the map they title (its titles' row of the table).
    struct TAxisTitles {
        QLabel* Rows;
        QLabel* Columns;
        TNewDrawGrid* Grid;
        const void* Titles;
    };
    QList<TAxisTitles> m_axisTitles;
    QPushButton* m_advance = nullptr;
    // The gas map check's Timings, Delays and Full open grids: its window is made after the
    // main window's parts, so they are found by name once it exists.
    std::array<QPointer<TNewDrawGrid>, 3> m_checkGrids;
    const std::array<QPointer<TNewDrawGrid>, 3>& MapCheckGrids();
};

} // namespace ambrel::ui
