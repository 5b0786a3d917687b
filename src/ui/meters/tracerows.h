// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTraceRows: the list of the 41 traces beside the chart (ScrollBox1). Each row
// (PanelTraceN, N = 1..41 in trace order) has the trace's colour as a gradient, its show
// box (CheckBoxTraceN), its name (LabelTraceN, translated; the titles in trace files are
// not) and its maximum (EditMaxTraceN, the value drawn at 100 % of the chart).

#include "measure/tracefile.h"

#include <QScrollArea>

#include <array>

class QCheckBox;
class QLabel;

namespace ambrel::ui {

class TNumberEdit;

class TTraceRows : public QScrollArea {
    Q_OBJECT
public:
    explicit TTraceRows(QWidget* parent = nullptr);

    // Shows a trace's settings; not an edit (no signal).
    void ShowSetting(int trace, const TTraceSetting& setting);
    void RetranslateUi();

signals:
    void ShownChanged(int trace, bool shown);
    // The user confirmed a maximum (an empty field is 0).
    void MaxCommitted(int trace, double max);

protected:
    // Enter in an emptied maximum confirms 0 (the box itself waits for a number).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateTraceRow(int index);

    QWidget* m_list;
    std::array<QCheckBox*, kTraceCount> m_boxes{};
    std::array<QLabel*, kTraceCount> m_labels{};
    std::array<TNumberEdit*, kTraceCount> m_maxima{};
};

} // namespace ambrel::ui
