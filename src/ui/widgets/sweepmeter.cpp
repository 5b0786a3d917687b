// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepmeter.h"

#include "config/numbertext.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ambrel::ui {

TSweepMeter::TSweepMeter(TStyle style, QWidget* parent) : QWidget(parent), m_style(style) {
    setMinimumSize(style == TStyle::Thermometer ? QSize(56, 120) : QSize(120, style == TStyle::Dial180 ? 80 : 110));
}

QSize TSweepMeter::sizeHint() const {
    switch (m_style) {
    case TStyle::Thermometer:
        return {64, 150};
    case TStyle::Dial180:
        return {170, 110};
    case TStyle::Dial270:
        break;
    }
    return {170, 160};
}

// A maximum not above the minimum becomes minimum + 1, so Fraction never divides by zero, and
// steps are at least 1, so the scale loops can divide by m_steps; SetRange(5, 5, 0) gives a scale
// of 5..6 with one step.
void TSweepMeter::SetRange(double minimum, double maximum, int steps) {
    m_min = minimum;
    m_max = maximum > minimum ? maximum : minimum + 1;
    m_steps = std::max(steps, 1);
    update();
}

void TSweepMeter::SetValue(double value) {
    // An equal value costs no repaint; the comparison is exact.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void TSweepMeter::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TSweepMeter::SetBand(std::optional<std::pair<double, double>> band) {
    m_band = band;
    update();
}

// Clamped to 0..1, so a value beyond the range pins the needle or column to the nearer end instead
// of leaving the scale.
double TSweepMeter::Fraction(double v) const {
    return std::clamp((v - m_min) / (m_max - m_min), 0.0, 1.0);
}

void TSweepMeter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_style == TStyle::Thermometer)
        PaintThermometer(p);
    else
        PaintDial(p);
}

void TSweepMeter::PaintDial(QPainter& p) {
    const bool half = m_style == TStyle::Dial180;
    const double sweep = half ? 180.0 : 270.0;
    const double start = half ? 180.0 : 225.0; // degrees, counter-clockwise from 3 o'clock
    const double w = width(), h = height();
    // A half dial keeps 8 px above the arc and the figures and caption below its centre
    // (2 + 15 + 14 px) inside the widget.
    const double radius = half ? std::min(w / 2 - 6, h - 40) : std::min(w, h - 14) / 2 - 6;
    const QPointF centre(w / 2, half ? radius + 8 : radius + 6);
    const QRectF arc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The angle falls as the value rises, so the needle turns clockwise: on a 270-degree dial the
    // minimum sits at 225 degrees (lower left), the midpoint at 90 (top) and the maximum at -45
    // (lower right).
    const auto angleOf = [&](double v) { return start - sweep * Fraction(v); };
    const auto pointAt = [&](double degrees, double r) {
        const double a = degrees * std::numbers::pi / 180;
        // The sine is subtracted because screen y grows downward.
        return QPointF(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a));
    };

    p.setPen(Qt::NoPen);
    p.setBrush(palette().base());
    // QPainter takes angles in sixteenths of a degree; the face starts at the maximum's angle and
    // spans the sweep counter-clockwise back to the minimum.
    p.drawPie(arc, static_cast<int>((start - sweep) * 16), static_cast<int>(sweep * 16));
    if (m_band) {
        const double a0 = angleOf(m_band->first), a1 = angleOf(m_band->second);
        p.setPen(QPen(QColor(40, 170, 60), 7, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Inset 5 px so the 7 px band lies just inside the rim.
        const QRectF inner = arc.adjusted(5, 5, -5, -5);
        // The arc starts at the upper end's angle and spans counter-clockwise to the lower end's.
        p.drawArc(inner, static_cast<int>(a1 * 16), static_cast<int>((a0 - a1) * 16));
    }
    p.setPen(QPen(palette().text().color(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(arc, static_cast<int>((start - sweep) * 16), static_cast<int>(sweep * 16));
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    p.setFont(small);
    // m_steps + 1 ticks, both ends included: 0..8 in 4 steps labels 0, 2, 4, 6 and 8.
    for (int i = 0; i <= m_steps; ++i) {
        const double v = m_min + (m_max - m_min) * i / m_steps;
        const double a = angleOf(v);
        p.drawLine(pointAt(a, radius), pointAt(a, radius - 7));
        const QPointF at = pointAt(a, radius - 18);
        // Labels keep three significant digits, so 1250 is written in exponent form.
        const QString label = ShownNumber(QString::number(v, 'g', 3));
        p.drawText(QRectF(at.x() - 18, at.y() - 8, 36, 16), Qt::AlignCenter, label);
    }
    // Needle.
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, pointAt(angleOf(m_value), radius - 10));
    p.setBrush(palette().text());
    p.drawEllipse(centre, 3.5, 3.5);
    // Figures and caption.
    p.setPen(palette().text().color());
    p.setFont(font());
    // The figures come from the printf-style format given with SetFormat.
    const QString figures = ShownNumber(QString::asprintf(m_format, m_value));
    // On a half dial the figures sit just below the centre; on a full dial they sit in the open
    // gap at the bottom of the arc, 0.35 radius below the centre.
    const double textTop = half ? centre.y() + 2 : centre.y() + radius * 0.35;
    p.drawText(QRectF(0, textTop, w, 16), Qt::AlignHCenter | Qt::AlignTop, figures);
    p.setFont(small);
    p.drawText(QRectF(0, textTop + 15, w, 14), Qt::AlignHCenter | Qt::AlignTop, m_caption);
}

void TSweepMeter::PaintThermometer(QPainter& p) {
    const double w = width(), h = height();
    // The tube keeps 8 px above it and 40 px below it for the bulb and the figures.
    const QRectF tube(w / 2 - 7, 8, 14, h - 48);
    const double bulb = 13;
    const QPointF bulbCentre(w / 2, tube.bottom() + bulb - 2);
    p.setPen(QPen(palette().text().color(), 1.2));
    p.setBrush(palette().base());
    p.drawRoundedRect(tube, 6, 6);
    p.drawEllipse(bulbCentre, bulb, bulb);
    // The column rises over the tube height less 4 px: with a 100 px tube and a half-range value
    // its top is 48 px above the tube's bottom.
    const double top = tube.bottom() - (tube.height() - 4) * Fraction(m_value);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    // The column reaches 4 px below the tube so that it runs into the filled bulb without a gap.
    p.drawRect(QRectF(tube.left() + 4, top, tube.width() - 8, tube.bottom() - top + 4));
    p.drawEllipse(bulbCentre, bulb - 4, bulb - 4);
    p.setPen(palette().text().color());
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    p.setFont(small);
    for (int i = 0; i <= m_steps; ++i) {
        const double v = m_min + (m_max - m_min) * i / m_steps;
        const double y = tube.bottom() - (tube.height() - 4) * Fraction(v);
        p.drawLine(QPointF(tube.right(), y), QPointF(tube.right() + 4, y));
        p.drawText(QRectF(tube.right() + 5, y - 7, w - tube.right() - 5, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   ShownNumber(QString::number(v, 'g', 3)));
    }
    // On the thermometer the figures and the caption share one line along the bottom edge.
    p.drawText(QRectF(0, h - 20, w, 18), Qt::AlignCenter, ShownNumber(QString::asprintf(m_format, m_value)) + QLatin1Char(' ') + m_caption);
}

} // namespace ambrel::ui
