// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scrolling chart of the lambda signals at the bottom of the main window
// (StatusLambdaChart): seven series over the last ten seconds, a pop-up menu that shows
// or hides each, the lambda axis of the configured probe, and a background whose colour
// tells the fuel in use. The samples live in a TLambdaHistory; the plot shows them.

#include "measure/statuspanel.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCustomPlot;

namespace ambrel::ui {
class TPlotRefresh;
}
class QMenu;
class QAction;

namespace ambrel::ui {

class TLambdaChart final : public QWidget {
    Q_OBJECT
public:
    explicit TLambdaChart(QWidget* parent = nullptr);
    ~TLambdaChart() override;

    // ClearLambdaChart: every series back to one point at 0, the time axis to 0 .. 10 s.
    void ClearLambdaChart();
    // AppendLambdaSamples: one point on every series at `nowMs` (a monotonic clock).
    void AppendLambdaSamples(qint64 nowMs, const TDerivedMeasures& measures);

    // The lambda axis of a probe type; the background runs the other way on an inverted axis.
    void SetLambdaAxis(const TLambdaAxis& axis);
    const TLambdaAxis& LambdaAxis() const { return m_axis; }
    // The background's lower colour (from dark grey at the top): green on petrol, teal on gas.
    void SetBackgroundColour(const QColor& colour);
    QColor BackgroundColour() const { return m_background; }

    void ShowSeries(int series, bool shown);
    bool SeriesShown(int series) const;
    QString SeriesTitle(int series) const;
    // The volts up the side as the chart writes them now ("0.90", in German "0,90").
    QStringList ValueAxisLabels() const;
    // Points the plot holds of a series, and the time axis shown.
    int PointCount(int series) const;
    double TimeAxisMin() const;
    double TimeAxisMax() const;
    const TLambdaHistory& History() const { return m_history; }

    // PopupMenu1: the check items take the series' shown state as the menu opens.
    QMenu* PopupMenu() const { return m_menu; }
    void PopupMenu1Popup();
    void RetranslateUi();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyBackground();
    void ShowHistory();

    QCustomPlot* m_plot;
    std::unique_ptr<TPlotRefresh> m_refresh;
    QMenu* m_menu;
    QList<QAction*> m_items;
    TLambdaHistory m_history;
    TLambdaAxis m_axis;
    QColor m_background;
};

} // namespace ambrel::ui
