// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracechart.h"
#include "ui/widgets/plotrefresh.h"

#include "tracestyle.h"

#include <qcustomplot.h>

#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// With ssMultiples the step stays 5 or a whole multiple of it, so ticks read 0, 5, 10… or 0, 50,
// 100… rather than odd steps when the range is wide.
QSharedPointer<QCPAxisTickerFixed> FixedTicker(double step) {
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(step);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    return ticker;
}

// Format "f" with precision 0 gives whole-number tick labels; the grid is dotted and darker than
// the axis lines.
void StyleAxis(QCPAxis* axis) {
    const QColor grey(160, 160, 170);
    axis->setBasePen(QPen(grey));
    axis->setTickPen(QPen(grey));
    axis->setSubTickPen(QPen(grey));
    axis->setTickLabelColor(Qt::white);
    axis->grid()->setPen(QPen(QColor(90, 90, 110), 0, Qt::DotLine));
    axis->setNumberFormat(QStringLiteral("f"));
    axis->setNumberPrecision(0);
}

} // namespace

TTraceChart::TTraceChart(QWidget* parent)
    : QWidget(parent), m_plot(new QCustomPlot(this)), m_refresh(std::make_unique<TPlotRefresh>(*m_plot, *this)) {
    setObjectName(QStringLiteral("Chart1"));
    m_plot->setObjectName(QStringLiteral("Chart1Plot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
    // Antialiasing is dropped while dragging and fast polylines are used, so that panning long
    // traces stays quick.
    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setPlottingHint(QCP::phFastPolylines, true);
    StyleAxis(m_plot->xAxis);
    StyleAxis(m_plot->yAxis);
    m_plot->xAxis->setTicker(FixedTicker(5));
    m_plot->yAxis->setTicker(FixedTicker(5));
    // Whole numbers without a thousands separator: "1,200" on the time axis would read as
    // 1.2 in the languages that write a decimal comma.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_plot->setLocale(locale);
    // Graph index t is trace t, drawn with that trace's colour, width and dot style; each starts
    // hidden until SetTraceShown shows it.
    for (int t = 0; t < kTraceCount; ++t) {
        QCPGraph* g = m_plot->addGraph();
        const TTraceStyle& style = kTraceStyles[static_cast<std::size_t>(t)];
        QPen pen(QColor::fromRgb(style.Colour), style.Width);
        if (style.Dotted)
            pen.setStyle(Qt::DotLine);
        g->setPen(pen);
        g->setAdaptiveSampling(true);
        g->setVisible(false);
    }
    // Time pans and zooms; the value axis stays.
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    m_plot->axisRect()->setRangeDrag(Qt::Horizontal);
    m_plot->axisRect()->setRangeZoom(Qt::Horizontal);
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, [this] { emit DoubleClicked(); });
    // Each change of the visible time range thins the loaded file again for that range; live data,
    // with no file loaded, is left as it is.
    connect(m_plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
        if (m_data)
            Thin();
    });
    SetEndColour(QColor(0, 0, 128));
    ClearTraces();
    ResetAxes();
}

TTraceChart::~TTraceChart() = default;

void TTraceChart::ClearTraces() {
    // Dropping the file data stops the range handler from thinning; each graph is then left with
    // the single point (0,0).
    m_data.reset();
    m_thinned.fill(false);
    for (int t = 0; t < kTraceCount; ++t) {
        QCPGraph* g = m_plot->graph(t);
        g->data()->clear();
        g->addData(0, 0);
    }
    m_refresh->Request();
}

void TTraceChart::ResetAxes() {
    m_plot->xAxis->setRange(0, 100);
    m_plot->yAxis->setRange(0, 100);
    m_refresh->Request();
}

void TTraceChart::Append(int trace, double time, double percent) {
    // Out-of-range trace numbers are ignored.
    if (trace < 0 || trace >= kTraceCount)
        return;
    m_plot->graph(trace)->addData(time, percent);
    m_refresh->Request();
}

void TTraceChart::DeleteFirstPoints() {
    for (int t = 0; t < kTraceCount; ++t) {
        const auto points = m_plot->graph(t)->data();
        // removeBefore drops points whose key is below the second point's key, which for distinct
        // times is just the first point; a graph of one point is emptied.
        if (points->size() > 1)
            points->removeBefore((points->constBegin() + 1)->key);
        else
            points->clear();
    }
}

void TTraceChart::SetTimeAxis(double from, double to) {
    // An empty or reversed range is widened to one unit, e.g. (5,5) becomes 5..6.
    m_plot->xAxis->setRange(from, to > from ? to : from + 1);
    m_refresh->Request();
}

double TTraceChart::TimeFrom() const {
    return m_plot->xAxis->range().lower;
}

double TTraceChart::TimeTo() const {
    return m_plot->xAxis->range().upper;
}

void TTraceChart::ShowData(std::shared_ptr<const TTraceData> columns, const std::array<double, kTraceCount>& scale) {
    m_data = std::move(columns);
    m_scale = scale;
    // All graphs are emptied; Thin fills the shown ones now, and the hidden ones wait until
    // SetTraceShown finds them not thinned.
    m_thinned.fill(false);
    for (int t = 0; t < kTraceCount; ++t)
        m_plot->graph(t)->data()->clear();
    Thin();
}

// The shown traces' points for the range in view, at most two per pixel column.
void TTraceChart::Thin() {
    if (!m_data)
        return;
    const QCPRange range = m_plot->xAxis->range();
    // One column per pixel of the axis rectangle, at least 1 so that a widget with no layout yet
    // still gets a valid count.
    const int columns = std::max(1, m_plot->axisRect()->width());
    std::vector<TPlotPoint> points;
    QVector<QCPGraphData> plotted;
    for (int t = 0; t < kTraceCount; ++t) {
        QCPGraph* g = m_plot->graph(t);
        const std::size_t i = static_cast<std::size_t>(t);
        if (!g->visible()) {
            // A hidden graph is marked not thinned, so showing it later triggers a new thinning
            // for the current range.
            m_thinned[i] = false;
            continue;
        }
        // The point buffer is reused for each trace; the scaled points come back for the range
        // lower..upper with at most two per column.
        DecimateMinMax(m_data->Time, m_data->Values[i], range.lower, range.upper, columns, m_scale[i], points);
        plotted.resize(static_cast<qsizetype>(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k)
            plotted[static_cast<qsizetype>(k)] = QCPGraphData(points[k].Key, points[k].Value);
        // true tells QCustomPlot that the points are already sorted by key, so it does not sort
        // them again.
        g->data()->set(plotted, true);
        m_thinned[i] = true;
    }
    m_refresh->Request();
}

void TTraceChart::SetTraceShown(int trace, bool shown) {
    if (trace < 0 || trace >= kTraceCount)
        return;
    m_plot->graph(trace)->setVisible(shown);
    // Thin runs only when a newly shown trace has no thinned points; it then redoes every visible
    // trace.
    if (shown && m_data && !m_thinned[static_cast<std::size_t>(trace)])
        Thin();
    m_refresh->Request();
}

bool TTraceChart::TraceShown(int trace) const {
    return m_plot->graph(trace)->visible();
}

int TTraceChart::PointCount(int trace) const {
    return m_plot->graph(trace)->data()->size();
}

double TTraceChart::LargestPoint(int trace) const {
    // Starting from 0 returns 0 for an empty graph or one with only negative values.
    double largest = 0;
    for (auto it = m_plot->graph(trace)->data()->constBegin(); it != m_plot->graph(trace)->data()->constEnd(); ++it)
        largest = std::max(largest, it->value);
    return largest;
}

void TTraceChart::SetEndColour(const QColor& colour) {
    m_endColour = colour;
    QLinearGradient gradient(0, 0, 0, 1);
    // ObjectMode makes 0..1 span the plot's own height: black at the top, the state colour at the
    // bottom.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, colour);
    m_plot->setBackground(QBrush(gradient));
    m_refresh->Request();
}

void TTraceChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the base handling the refresher is told that the chart is now shown.
    m_refresh->Shown();
}

} // namespace ambrel::ui
