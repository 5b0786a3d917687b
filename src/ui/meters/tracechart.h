// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTraceChart: the meters window's chart of the 41 traces (Chart1). Live, each refresh
// appends a point to every trace and the chart keeps what the recorder leaves on it (the
// last 100 s). Playing a file back, it holds the file's points by column and draws only
// what the eye can see: for each trace, the smallest and the largest value of every pixel
// column of the time range in view, worked out again whenever the range is panned or
// zoomed. The time axis pans and zooms, the value axis stays at 0 to 100 %.

#include "measure/tracefile.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

class QCustomPlot;

namespace ambrel::ui {
class TPlotRefresh;
}

namespace ambrel::ui {

class TTraceChart : public QWidget {
    Q_OBJECT
public:
    explicit TTraceChart(QWidget* parent = nullptr);
    ~TTraceChart() override;

    // Every trace emptied, then one point (0, 0) in each; a played-back file is let go.
    void ClearTraces();
    // Time axis 0 to 100, value axis 0 to 100.
    void ResetAxes();
    void Append(int trace, double time, double percent);
    void DeleteFirstPoints();
    void SetTimeAxis(double from, double to);
    double TimeFrom() const;
    double TimeTo() const;

    // A file played back: `scale` turns each trace's values into percent.
    void ShowData(std::shared_ptr<const TTraceData> data, const std::array<double, kTraceCount>& scale);
    bool HasData() const { return m_data != nullptr; }

    void SetTraceShown(int trace, bool shown);
    bool TraceShown(int trace) const;
    // The points the chart holds for a trace now, and their largest value.
    int PointCount(int trace) const;
    double LargestPoint(int trace) const;

    // The background runs from black to this colour (it tells the recorder's state).
    void SetEndColour(const QColor& colour);
    QColor EndColour() const { return m_endColour; }

    QCustomPlot* Plot() const { return m_plot; }

signals:
    void DoubleClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Thin();

    QCustomPlot* m_plot;
    std::unique_ptr<TPlotRefresh> m_refresh;
    QColor m_endColour;
    std::shared_ptr<const TTraceData> m_data;
    std::array<double, kTraceCount> m_scale{};
    std::array<bool, kTraceCount> m_thinned{}; // the trace's points follow the range in view
};

} // namespace ambrel::ui
