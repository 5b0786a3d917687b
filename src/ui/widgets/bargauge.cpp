// SPDX-License-Identifier: GPL-3.0-or-later
#include "bargauge.h"

#include <QPainter>

#include <algorithm>

namespace ambrel::ui {

// The gauge starts at the scale's base, where the bar has no length.
TBarGauge::TBarGauge(const TBarScale& scale, QWidget* parent) : QWidget(parent), m_scale(scale), m_value(scale.Base) {
    setMinimumSize(60, 10);
}

void TBarGauge::SetValue(double value) {
    // An unchanged value skips the repaint.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

// Maps a value to an offset from the left: Min -10, Max 10, value 5 and width 100 give 0.75 × 100
// = 75. Values beyond the scale clamp to its ends, and an empty or inverted scale gives 0.
double TBarGauge::Position(double value, double width) const {
    const double span = m_scale.Max - m_scale.Min;
    if (span <= 0)
        return 0;
    return std::clamp((value - m_scale.Min) / span, 0.0, 1.0) * width;
}

void TBarGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Moving half a pixel inwards puts the 1-pixel frame on pixel centres.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(frame);
    const QRectF inner = frame.adjusted(1.5, 1.5, -1.5, -1.5);
    const double base = inner.left() + Position(m_scale.Base, inner.width());
    const double tip = inner.left() + Position(m_value, inner.width());
    // The bar runs from the base line to the value, in Above's colour at or over the base and in
    // Below's colour under it.
    const QColor colour = QColor::fromRgba(m_value >= m_scale.Base ? m_scale.Above : m_scale.Below);
    painter.fillRect(QRectF(std::min(base, tip), inner.top(), std::abs(tip - base), inner.height()), colour);
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.drawLine(QPointF(base, frame.top()), QPointF(base, frame.bottom()));
}

} // namespace ambrel::ui
