// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Redraws a chart only while it can be seen. A plot redraws itself completely on every
// request, seen or not; a chart fed a few samples a second in a window that is closed, or
// behind another page, would spend the machine's time drawing what nobody looks at. A chart
// out of sight keeps its data and is drawn once, when it is shown again.

#include <qcustomplot.h>

namespace ambrel::ui {

class TPlotRefresh {
public:
    // `shownBy`: the widget whose visibility decides (the chart that holds the plot).
    TPlotRefresh(QCustomPlot& plot, const QWidget& shownBy) : m_plot(plot), m_shownBy(shownBy) {}

    // The plot's data or look changed.
    void Request() {
        if (m_shownBy.isVisible())
            m_plot.replot(QCustomPlot::rpQueuedReplot);
        else
            m_stale = true;
    }
    // From the chart's showEvent.
    void Shown() {
        if (!m_stale)
            return;
        m_stale = false;
        m_plot.replot(QCustomPlot::rpQueuedReplot);
    }
private:
    QCustomPlot& m_plot;
    const QWidget& m_shownBy;
    bool m_stale = false;
};

} // namespace ambrel::ui
