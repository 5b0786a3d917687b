// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormModify: the small floating dialog that changes every selected cell of a map grid
// at once: set them to a value, add a value, or add a percentage, in the shown bank or in
// both banks of a two-bank map. It opens next to the selection when the user starts
// typing in a grid, and the change goes through the model's edit pipeline, which writes
// the changed blocks to the ECU at once.

#include "config/cellchange.h"
#include "config/maptypes.h"
#include "ui/main/windowmodule.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ambrel::ui {

class TNewDrawGrid;

class TFormModify final : public QDialog {
    Q_OBJECT
public:
    explicit TFormModify(const TWindowContext& context, QWidget* parent = nullptr);

    // Opens the dialog for the cells (rows firstRow..lastRow, positions firstCol..lastCol)
    // of `type` shown in `grid`; `key` is the key that opened it (a digit, "-" or Enter).
    void Modify(TNewDrawGrid* grid, TMapTypeOfData type, QChar key, int firstCol, int lastCol, int firstRow,
                int lastRow);

    TMapTypeOfData MapType() const { return m_type; }
    TModifyMode Mode() const;
    // Applies the change in the box and closes (Ok); false when the box holds no number.
    bool Apply();
    // Cancel: the live map refresh goes on again.
    void reject() override;

signals:
    // The shown bank changed through the both-banks switch.
    void BankSwitched();
    // Cells were changed in `grid`.
    void Applied(ambrel::ui::TNewDrawGrid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RetranslateUi();
    void UpdateSwitchCaption();
    void OnSwitchToggled(bool on);
    // The value the box starts with when the key was not a digit or "-".
    double InitialValue() const;

    TWindowContext m_context;
    QPointer<TNewDrawGrid> m_grid;
    TMapTypeOfData m_type = TMapTypeOfData::Giri_Slave;
    int m_firstCol = 0, m_lastCol = 0, m_firstRow = 0, m_lastRow = 0;
    QLabel* m_label = nullptr;
    QLineEdit* m_value = nullptr;
    QRadioButton* m_set = nullptr;
    QRadioButton* m_add = nullptr;
    QRadioButton* m_percent = nullptr;
    QCheckBox* m_bothBanks = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ambrel::ui
