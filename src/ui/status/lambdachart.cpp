// SPDX-License-Identifier: GPL-3.0-or-later
#include "lambdachart.h"
#include "ui/widgets/plotrefresh.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <qcustomplot.h>

namespace ambrel::ui {

namespace {

// The series in chart order: the pop-up item, its caption, the series' title, colour,
// dotted line and whether it shows at start (Lambda 2 follows the number of banks).
struct TSeriesRow {
    // The object name of the series' check item in the pop-up menu.
    const char* Item;
    // Untranslated; RetranslateUi translates it in the TLambdaChart context as the check item's
    // text.
    const char* Caption;
    // Untranslated; after translation it becomes the graph's name in the legend.
    const char* Title;
    // ARGB colour; the alpha of 0xFF makes each series opaque.
    QRgb Colour;
    bool Dotted;
    // The visibility given to the series in the constructor.
    bool Shown;
};
// The row index is the graph index, the menu item index and the TLambdaHistory series index all at
// once; the constructor builds graphs and items in this order.
constexpr TSeriesRow kSeries[TLambdaHistory::kSeriesCount] = {
    {"LambdaChart_Lambda1", QT_TRANSLATE_NOOP("TLambdaChart", "Lambda 1"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Lambda1 [V]"), 0xFF00FF00, false, true},
    {"LambdaChart_Lambda2", QT_TRANSLATE_NOOP("TLambdaChart", "Lambda 2"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Lambda2 [V]"), 0xFF00FFFF, false, false},
    {"LambdaChart_FuelTrim1", QT_TRANSLATE_NOOP("TLambdaChart", "Fuel trim 1"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Gas trim 1%"), 0xFFFF0000, false, false},
    {"LambdaChart_FuelTrim2", QT_TRANSLATE_NOOP("TLambdaChart", "Fuel trim 2"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Gas trim 2%"), 0xFFFFFF00, false, false},
    {"LambdaChart_Reference", QT_TRANSLATE_NOOP("TLambdaChart", "Reference"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Reference[V]"), 0xFFC0C0C0, true, false},
    {"LambdaChart_EmuLambda1", QT_TRANSLATE_NOOP("TLambdaChart", "Emulated lambda 1"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Emulate1 [V]"), 0xFFFFFFFF, false, false},
    {"LambdaChart_EmuLambda2", QT_TRANSLATE_NOOP("TLambdaChart", "Emulated lambda 2"),
     QT_TRANSLATE_NOOP("TLambdaChart", "Emulate2 [V]"), 0xFFC0C0C0, false, false},
};

// The top colour of the plot's background gradient (the bottom on an inverted axis).
const QColor kDarkGrey(32, 32, 32);
const QColor kAxisText(220, 220, 220);

// One light colour for the axis line, ticks, sub-ticks, tick labels and axis label, so they read
// on the dark background.
void StyleAxis(QCPAxis* axis) {
    axis->setBasePen(QPen(kAxisText));
    axis->setTickPen(QPen(kAxisText));
    axis->setSubTickPen(QPen(kAxisText));
    axis->setTickLabelColor(kAxisText);
    axis->setLabelColor(kAxisText);
}

} // namespace

// The background starts teal, (0,128,128).
TLambdaChart::TLambdaChart(QWidget* parent) : QWidget(parent), m_background(0, 128, 128) {
    setObjectName(QStringLiteral("StatusLambdaChart"));
    m_plot = new QCustomPlot(this);
    // The refresh helper is made before any step that calls Request, which ShowSeries,
    // ApplyBackground and RetranslateUi all do.
    m_refresh = std::make_unique<TPlotRefresh>(*m_plot, *this);
    m_plot->setObjectName(QStringLiteral("StatusLambdaPlot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
    setMinimumSize(240, 110);

    // Seconds along the bottom ("###0", step 1), volts up the side ("0.#0", step 0.1, no
    // grid); a step grows by whole multiples where the chart is too small for it.
    auto seconds = QSharedPointer<QCPAxisTickerFixed>::create();
    seconds->setTickStep(1);
    // ssMultiples lets the step grow by a whole factor (2 s, 3 s ...) when one-second ticks would
    // crowd the axis.
    seconds->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    m_plot->xAxis->setTicker(seconds);
    m_plot->xAxis->setNumberFormat(QStringLiteral("f"));
    // Fixed format with no decimals, so the time axis shows whole seconds.
    m_plot->xAxis->setNumberPrecision(0);
    auto volts = QSharedPointer<QCPAxisTickerFixed>::create();
    volts->setTickStep(0.1);
    volts->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    // The target tick count for choosing the multiple of the 0.1 V step.
    volts->setTickCount(4);
    m_plot->yAxis->setTicker(volts);
    m_plot->yAxis->setNumberFormat(QStringLiteral("f"));
    // Two decimals: 0.9 V shows as "0.90".
    m_plot->yAxis->setNumberPrecision(2);
    m_plot->yAxis->grid()->setVisible(false);
    m_plot->xAxis->grid()->setPen(QPen(QColor(90, 90, 90), 0, Qt::DotLine));
    StyleAxis(m_plot->xAxis);
    StyleAxis(m_plot->yAxis);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_plot->xAxis->setTickLabelFont(small);
    m_plot->yAxis->setTickLabelFont(small);
    // Only the left and bottom margins adapt to the tick labels; the top and right margins stay at
    // 6 and 8 px.
    m_plot->axisRect()->setAutoMargins(QCP::msLeft | QCP::msBottom);
    m_plot->axisRect()->setMargins(QMargins(0, 6, 8, 0));
    m_plot->legend->setVisible(true);
    m_plot->legend->setFont(small);
    // Black at alpha 90, so the curves stay visible behind the legend.
    m_plot->legend->setBrush(QColor(0, 0, 0, 90));
    m_plot->legend->setBorderPen(Qt::NoPen);
    m_plot->legend->setTextColor(kAxisText);
    // Inset 0 is the legend; it goes in the plot's top-left corner.
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    // Each graph and its menu item are made in the same pass, so graph(i) and m_items[i] always
    // belong to the same series.
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i) {
        const TSeriesRow& row = kSeries[i];
        QCPGraph* graph = m_plot->addGraph();
        QPen pen{QColor::fromRgba(row.Colour)};
        pen.setWidthF(1.5);
        if (row.Dotted)
            pen.setStyle(Qt::DotLine);
        graph->setPen(pen);
        QAction* item = m_menu->addAction(QString());
        item->setObjectName(QLatin1String(row.Item));
        item->setCheckable(true);
        // The check state the menu item gets on a click becomes the series' visibility.
        connect(item, &QAction::triggered, this, [this, i](bool checked) { ShowSeries(i, checked); });
        m_items << item;
    }
    m_plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The check items are brought in line with the graphs before the menu opens at the click,
        // mapped from plot to screen coordinates.
        PopupMenu1Popup();
        m_menu->popup(m_plot->mapToGlobal(at));
    });
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i)
        ShowSeries(i, kSeries[i].Shown);
    ApplyBackground();
    RetranslateUi();
    // The chart starts with the cleared history, its axis range and first points.
    ClearLambdaChart();
}

TLambdaChart::~TLambdaChart() = default;

void TLambdaChart::RetranslateUi() {
    // The axes write their decimals as the language shown does, like every other display
    // ("0,90" in German). The plot keeps the number format it was made with otherwise.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_plot->setLocale(locale);
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i) {
        m_plot->graph(i)->setName(QCoreApplication::translate("TLambdaChart", kSeries[i].Title));
        m_items[i]->setText(QCoreApplication::translate("TLambdaChart", kSeries[i].Caption));
    }
    m_refresh->Request();
}

void TLambdaChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TLambdaChart::ClearLambdaChart() {
    m_history.Clear();
    ShowHistory();
}

void TLambdaChart::ShowHistory() {
    // The whole history replaces the plot data; the true flag tells QCustomPlot that the times are
    // already in ascending order.
    const QVector<double> times(m_history.Times().begin(), m_history.Times().end());
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i) {
        const QVector<double> values(m_history.Values(i).begin(), m_history.Values(i).end());
        m_plot->graph(i)->setData(times, values, true);
    }
    m_plot->xAxis->setRange(m_history.AxisMin(), m_history.AxisMax());
    m_refresh->Request();
}

void TLambdaChart::AppendLambdaSamples(qint64 nowMs, const TDerivedMeasures& measures) {
    // Append returns how many old samples it dropped, or kRestarted; on a restart the plot is
    // rebuilt from the whole history.
    const int removed = m_history.Append(nowMs, LambdaSeriesValues(measures, m_axis.Max));
    if (removed == TLambdaHistory::kRestarted) {
        ShowHistory();
        return;
    }
    const double time = m_history.Times().last();
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i) {
        QCPGraph* graph = m_plot->graph(i);
        // Only the newest sample is added to each graph, which is cheaper than resending the
        // history.
        graph->addData(time, m_history.Values(i).last());
        if (removed > 0)
            graph->data()->removeBefore(m_history.Times().first());
    }
    m_plot->xAxis->setRange(m_history.AxisMin(), m_history.AxisMax());
    m_refresh->Request();
}

void TLambdaChart::SetLambdaAxis(const TLambdaAxis& axis) {
    m_axis = axis;
    m_plot->yAxis->setRange(axis.Min, axis.Max);
    // The gradient direction depends on Inverted, so the background is redone after the axis
    // changes.
    m_plot->yAxis->setRangeReversed(axis.Inverted);
    ApplyBackground();
}

void TLambdaChart::SetBackgroundColour(const QColor& colour) {
    m_background = colour;
    ApplyBackground();
}

void TLambdaChart::ApplyBackground() {
    QLinearGradient gradient(0, 0, 0, 1);
    // ObjectMode stretches 0 ... 1 over the painted area: 0 is the top and 1 the bottom.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // Not inverted: dark grey at the top and the chosen colour at the bottom; inverted: the other
    // way round.
    gradient.setColorAt(m_axis.Inverted ? 1 : 0, kDarkGrey);
    gradient.setColorAt(m_axis.Inverted ? 0 : 1, m_background);
    m_plot->setBackground(QBrush(gradient));
    m_refresh->Request();
}

void TLambdaChart::ShowSeries(int series, bool shown) {
    // An out-of-range series index is ignored.
    if (series < 0 || series >= TLambdaHistory::kSeriesCount)
        return;
    QCPGraph* graph = m_plot->graph(series);
    graph->setVisible(shown);
    // A hidden series also leaves the legend, so the legend lists only the curves drawn.
    if (shown)
        graph->addToLegend();
    else
        graph->removeFromLegend();
    m_items[series]->setChecked(shown);
    m_refresh->Request();
}

bool TLambdaChart::SeriesShown(int series) const {
    // An index out of range counts as not shown.
    return series >= 0 && series < TLambdaHistory::kSeriesCount && m_plot->graph(series)->visible();
}

QStringList TLambdaChart::ValueAxisLabels() const {
    // An immediate replot computes the ticks for the current range, so the labels read are the
    // ones on screen.
    m_plot->replot(QCustomPlot::rpImmediateRefresh);
    return m_plot->yAxis->tickVectorLabels();
}

QString TLambdaChart::SeriesTitle(int series) const {
    // An index out of range gives an empty title.
    return series >= 0 && series < TLambdaHistory::kSeriesCount ? m_plot->graph(series)->name() : QString();
}

int TLambdaChart::PointCount(int series) const {
    // An index out of range gives 0 points.
    return series >= 0 && series < TLambdaHistory::kSeriesCount ? m_plot->graph(series)->dataCount() : 0;
}

double TLambdaChart::TimeAxisMin() const {
    return m_plot->xAxis->range().lower;
}

double TLambdaChart::TimeAxisMax() const {
    return m_plot->xAxis->range().upper;
}

void TLambdaChart::PopupMenu1Popup() {
    for (int i = 0; i < TLambdaHistory::kSeriesCount; ++i)
        m_items[i]->setChecked(SeriesShown(i));
}

void TLambdaChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The refresh helper is told of the show after the base class has handled it.
    m_refresh->Shown();
}

} // namespace ambrel::ui
