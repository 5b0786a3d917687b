// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormResampleMap ("Resample map"): new breakpoints for a map, whose cells are then
// recomputed by linear interpolation so that the calibrated shape carries over. Serves
// the petrol map, the two gas maps (both banks) and the emulation delays.

#include "ui/main/windowmodule.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ambrel::ui {

class TFormResampleMap final : public QWidget {
    Q_OBJECT
public:
    explicit TFormResampleMap(const TWindowContext& context);

    // Fills the two tables for block 3, 4, 8 or 10 and shows the window; false for any
    // other block.
    bool Init(int block);
    // The main window's command: the map of the page in front, nothing on other pages.
    void OpenForVisiblePage();
    int Block() const { return m_block; }
    // Ok: false (and the window stays) when a value cannot be read or an axis does not rise.
    bool Apply();

signals:
    // The map's cells and axes changed.
    void Resampled(int block);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RetranslateUi();
    void SizeColumns();

    TWindowContext m_context;
    int m_block = 0;
    QLabel* m_instruction = nullptr;
    QLabel* m_rowLabel = nullptr;
    QLabel* m_columnLabel = nullptr;
    QTableWidget* m_rows = nullptr;
    QTableWidget* m_columns = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ambrel::ui
