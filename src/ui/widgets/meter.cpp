// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter.h"

#include "config/numbertext.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ambrel::ui {

namespace {

// Counts the characters after the first '.', returns 0 when there is no dot and 2 for a null or
// empty format. For example, "0.00" has size 4 with the dot at 1, which gives 2.
int DecimalsOf(const char* format) {
    const QString f = QString::fromLatin1(format ? format : "");
    if (f.isEmpty())
        return 2;
    const qsizetype dot = f.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : static_cast<int>(f.size() - dot - 1);
}

const QColor kFace(40, 44, 52);
const QColor kScale(230, 230, 230);
const QColor kNeedle(255, 60, 40);
const QColor kMinMark(80, 160, 255);
const QColor kMaxMark(255, 80, 80);

} // namespace

TMeter::TMeter(const TMeterSetup& setup, QWidget* parent)
    : QWidget(parent),
      m_kind(setup.Kind),
      m_sweep(setup.Sweep),
      m_lo(setup.Min),
      m_hi(setup.Max),
      m_unit(QString::fromUtf8(setup.Unit)),
      m_steps(std::max(1, setup.Steps)),
      m_subSteps(std::max(1, setup.SubSteps)),
      m_decimals(DecimalsOf(setup.Format)),
      m_sectors(setup.Sectors) {
    setObjectName(QString::fromLatin1(setup.Name));
    // The needle and both marks start at the minimum of the range.
    m_value = m_minMark = m_maxMark = m_lo;
    // The paint code leaves parts of the rect unfilled (the dial's corners, the inset border), so
    // Qt must paint the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TMeter::SetValue(double value) {
    // NaN and infinite readings are dropped, leaving the needle and the marks as they were.
    if (!std::isfinite(value))
        return;
    // Marks keep the raw values. A reading outside the range is remembered and drawn pinned at the
    // end of the scale by Fraction.
    m_minMark = std::min(m_minMark, value);
    m_maxMark = std::max(m_maxMark, value);
    if (value == m_value)
        return;
    m_value = value;
    // The accessible description carries the formatted value and changes only when the value does.
    setAccessibleDescription(ValueText());
    update();
}

QString TMeter::ValueText() const {
    // Rounded to the number of decimals taken from the setup's format, then passed through
    // ShownNumber.
    return ShownNumber(QString::number(m_value, 'f', m_decimals));
}

void TMeter::SetRange(double min, double max) {
    // Written as !(max > min) so that NaN limits are rejected along with equal or reversed ones,
    // keeping m_hi - m_lo non-zero through this setter.
    if (!(max > min))
        return;
    m_lo = min;
    m_hi = max;
    update();
}

void TMeter::SetSteps(int steps, int subSteps) {
    m_steps = std::max(1, steps);
    m_subSteps = std::max(1, subSteps);
    update();
}

void TMeter::SetSector(int index, int from, int to) {
    if (index < 0 || index >= kMeterSectors)
        return;
    auto& s = m_sectors[static_cast<std::size_t>(index)];
    // Sector ends are thousandths of the scale, clamped to 0..1000. A sector with To <= From is
    // skipped when drawing.
    s.From = std::clamp(from, 0, 1000);
    s.To = std::clamp(to, 0, 1000);
    update();
}

void TMeter::ResetMarks() {
    // Both marks collapse onto the current value.
    m_minMark = m_maxMark = m_value;
    update();
}

void TMeter::SetCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void TMeter::SetUnit(const QString& unit) {
    m_unit = unit;
    update();
}

void TMeter::SetFaceLit(bool lit) {
    if (lit == m_lit)
        return;
    m_lit = lit;
    update();
}

QSize TMeter::sizeHint() const {
    switch (m_kind) {
    case TMeterKind::Dial:
        // Dials sweeping more than 180 degrees are sized square. Half dials are wide and low.
        return m_sweep > 180 ? QSize(170, 170) : QSize(150, 100);
    case TMeterKind::Thermometer:
        return QSize(70, 170);
    default:
        return QSize(200, 52);
    }
}

QSize TMeter::minimumSizeHint() const {
    switch (m_kind) {
    case TMeterKind::Dial:
        return m_sweep > 180 ? QSize(90, 90) : QSize(80, 56);
    case TMeterKind::Thermometer:
        return QSize(54, 110);
    default:
        return QSize(120, 40);
    }
}

double TMeter::Fraction(double value) const {
    // For example, a range of 10..30 maps 15 to 0.25 and 40 to 1.
    return std::clamp((value - m_lo) / (m_hi - m_lo), 0.0, 1.0);
}

QString TMeter::Label(double value) const {
    // Scale labels need no more decimals than the steps have.
    const double step = (m_hi - m_lo) / m_steps;
    int decimals = 0;
    // Adds decimals until the step is whole at that precision, up to 2. A step of 0.25 gives 2
    // decimals, and a step of 5 gives 0.
    while (decimals < 2 && std::abs(step * std::pow(10, decimals) - std::round(step * std::pow(10, decimals))) > 1e-6)
        ++decimals;
    // Whole steps from a fractional minimum still need one decimal. For example, 0.5 to 5.5 in
    // steps of 1 gives "0.5", "1.5" and so on.
    if (decimals == 0 && std::abs(m_lo - std::round(m_lo)) > 1e-6)
        decimals = 1;
    return ShownNumber(QString::number(value, 'f', decimals));
}

void TMeter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_kind) {
    case TMeterKind::Dial:
        PaintDial(p);
        break;
    case TMeterKind::Thermometer:
        PaintThermometer(p);
        break;
    case TMeterKind::Bar:
    case TMeterKind::BarPoint:
        PaintBar(p);
        break;
    }
}

void TMeter::PaintDial(QPainter& p) {
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const bool wide = m_sweep > 180;
    // The centre sits low on a half dial, in the middle of a three-quarter one.
    // A half dial is the arc and one line of text under its centre, placed in the middle.
    const double radius = wide ? std::min(area.width(), area.height()) / 2
                               : std::min(area.width() / 2, area.height() / 1.3);
    // A half dial needs 1.3 radii of height (the arc plus one text line), and that block is
    // centred vertically. For a 150x100 widget, the area is 146x96, the radius is 73 and the
    // centre y is 2 + 0.55 + 73 ≈ 75.5.
    const QPointF centre = wide ? area.center() + QPointF(0, radius * 0.06)
                                : QPointF(area.center().x(), area.top() + (area.height() - radius * 1.3) / 2 + radius);
    // The scale is symmetric about 12 o'clock. A sweep of 270 runs from 225° to -45°, and a sweep
    // of 180 runs from 9 o'clock to 3 o'clock.
    const double start = 90.0 + m_sweep / 2.0; // degrees, counter-clockwise from 3 o'clock
    const auto angleOf = [&](double fraction) { return qDegreesToRadians(start - fraction * m_sweep); };
    const auto at = [&](double fraction, double r) {
        const double a = angleOf(fraction);
        // The sine is negated because screen y grows downwards while the angles turn
        // counter-clockwise.
        return centre + QPointF(std::cos(a) * r, -std::sin(a) * r);
    };

    // Face.
    QPainterPath face;
    if (wide) {
        face.addEllipse(centre, radius, radius);
    } else {
        // A half dial's face is the wedge between the hub (radius 0.18) and the rim, plus the hub
        // circle. Winding fill merges the two shapes into one face.
        const double a0 = qDegreesToRadians(start), a1 = qDegreesToRadians(start - m_sweep);
        face.moveTo(centre + QPointF(std::cos(a0) * radius * 0.18, -std::sin(a0) * radius * 0.18));
        face.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, -m_sweep);
        face.lineTo(centre + QPointF(std::cos(a1) * radius * 0.18, -std::sin(a1) * radius * 0.18));
        face.closeSubpath();
        face.addEllipse(centre, radius * 0.18, radius * 0.18);
        face.setFillRule(Qt::WindingFill);
    }
    if (m_lit) {
        QRadialGradient g(centre, radius);
        g.setColorAt(0, QColor(120, 140, 170));
        g.setColorAt(1, kFace);
        p.fillPath(face, g);
    } else {
        p.fillPath(face, kFace);
    }
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.drawPath(face);

    // Sectors as a coloured band inside the rim.
    const double band = std::max(3.0, radius * 0.09);
    const double bandRadius = radius * 0.86;
    const QRectF bandRect(centre.x() - bandRadius, centre.y() - bandRadius, 2 * bandRadius, 2 * bandRadius);
    for (const TMeterSector& s : m_sectors) {
        if (s.To <= s.From)
            continue;
        p.setPen(QPen(QColor::fromRgb(s.Colour), band, Qt::SolidLine, Qt::FlatCap));
        const double a = start - s.From / 1000.0 * m_sweep;
        const double span = -(s.To - s.From) / 1000.0 * m_sweep;
        // drawArc takes sixteenths of a degree, and a negative span runs clockwise. With a sweep
        // of 180 and a sector from 750 to 1000, the arc starts at 45° and spans -45°.
        p.drawArc(bandRect, static_cast<int>(a * 16), static_cast<int>(span * 16));
    }

    // Scale.
    QFont font = p.font();
    font.setPixelSize(std::max(8, static_cast<int>(radius * (wide ? 0.13 : 0.16))));
    p.setFont(font);
    // For example, 5 steps with 4 sub-steps give 20 divisions, with a major tick every fourth.
    const int divisions = m_steps * m_subSteps;
    for (int i = 0; i <= divisions; ++i) {
        const double f = static_cast<double>(i) / divisions;
        const bool major = i % m_subSteps == 0;
        p.setPen(QPen(kScale, major ? 1.6 : 0.8));
        p.drawLine(at(f, radius * 0.94), at(f, radius * (major ? 0.74 : 0.80)));
        // Labels are drawn on every wide dial, but only on half dials whose radius exceeds 45 px.
        if (major && (wide || radius > 45)) {
            const QPointF c = at(f, radius * 0.60);
            const QRectF box(c.x() - radius * 0.3, c.y() - font.pixelSize(), radius * 0.6, 2.0 * font.pixelSize());
            p.drawText(box, Qt::AlignCenter, Label(m_lo + f * (m_hi - m_lo)));
        }
    }

    // Minimum and maximum marks on the rim.
    const auto mark = [&](double value, const QColor& colour) {
        const double f = Fraction(value);
        const double a = angleOf(f);
        const QPointF tip = at(f, radius * 0.93);
        // (sin a, cos a) is perpendicular to the radial direction (cos a, -sin a), so the base of
        // each triangle lies along the rim and its tip points inwards.
        const QPointF side(std::sin(a) * radius * 0.05, std::cos(a) * radius * 0.05);
        const QPointF base = at(f, radius * 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{tip, base + side, base - side});
    };
    mark(m_minMark, kMinMark);
    mark(m_maxMark, kMaxMark);

    // Needle.
    p.setPen(QPen(kNeedle, std::max(1.5, radius * 0.035), Qt::SolidLine, Qt::RoundCap));
    // Fraction clamps the value, so a reading out of range rests the needle at the end of the
    // scale.
    p.drawLine(centre, at(Fraction(m_value), radius * 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(centre, radius * 0.06, radius * 0.06);

    // Caption, value and unit.
    QFont text = font;
    text.setBold(true);
    p.setFont(text);
    p.setPen(Qt::white);
    const double line = text.pixelSize() * 1.25;
    // A wide dial writes the caption above the hub and the value and unit on two lines below it.
    if (wide) {
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.42, 2 * radius, line), Qt::AlignCenter,
                   m_caption);
        p.drawText(QRectF(centre.x() - radius, centre.y() + radius * 0.30, 2 * radius, line), Qt::AlignCenter,
                   ValueText());
        p.setFont(font);
        p.drawText(QRectF(centre.x() - radius, centre.y() + radius * 0.30 + line, 2 * radius, line), Qt::AlignCenter,
                   m_unit);
    } else if (m_caption.isEmpty()) {
        // A dial without a caption (an injector's) shows its unit, the channel, above the
        // hub; its value is written under it by its owner.
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.42, 2 * radius, line), Qt::AlignCenter, m_unit);
    } else {
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.36, 2 * radius, line), Qt::AlignCenter,
                   m_caption);
        // A half dial has no room inside the arc, so the value and unit share one line just below
        // the hub across the full area width.
        p.drawText(QRectF(area.left(), centre.y() + radius * 0.06, area.width(), line), Qt::AlignCenter,
                   ValueText() + QLatin1Char(' ') + m_unit);
    }
}

void TMeter::PaintThermometer(QPainter& p) {
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    QFont font = p.font();
    // The font is a sixth of the width, kept between 8 and 12 px.
    font.setPixelSize(std::clamp(static_cast<int>(area.width() / 6), 8, 12));
    p.setFont(font);
    const double line = font.pixelSize() * 1.3;
    p.fillRect(area, kFace);
    p.setPen(Qt::white);
    p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignCenter, m_caption);
    p.drawText(QRectF(area.left(), area.bottom() - line, area.width(), line), Qt::AlignCenter,
               ValueText() + QLatin1Char(' ') + m_unit);

    const double tubeWidth = std::max(6.0, area.width() * 0.14);
    const double bulb = tubeWidth * 1.8;
    const double x = area.left() + area.width() * 0.55;
    const double top = area.top() + line * 1.4;
    // The scale ends above the bulb and the value line, and yOf maps fraction 0 to this bottom and
    // 1 to the top.
    const double bottom = area.bottom() - line * 1.2 - bulb;
    const auto yOf = [&](double fraction) { return bottom - fraction * (bottom - top); };

    // Sectors beside the tube.
    for (const TMeterSector& s : m_sectors) {
        if (s.To <= s.From)
            continue;
        // Sector strips stand right of the tube, running from yOf(To) at the top down to
        // yOf(From).
        p.fillRect(QRectF(x + tubeWidth * 0.8, yOf(s.To / 1000.0), tubeWidth * 0.5, yOf(s.From / 1000.0) - yOf(s.To / 1000.0)),
                   QColor::fromRgb(s.Colour));
    }
    // Scale.
    p.setPen(QPen(kScale, 1));
    // The thermometer ticks and labels only the major steps; sub-steps are not drawn.
    for (int i = 0; i <= m_steps; ++i) {
        const double f = static_cast<double>(i) / m_steps;
        p.drawLine(QPointF(x - tubeWidth * 0.9, yOf(f)), QPointF(x - tubeWidth * 0.5, yOf(f)));
        p.drawText(QRectF(area.left(), yOf(f) - line / 2, x - tubeWidth - area.left(), line),
                   Qt::AlignRight | Qt::AlignVCenter, Label(m_lo + f * (m_hi - m_lo)));
    }
    // Tube and mercury.
    const QRectF tube(x - tubeWidth / 2, top, tubeWidth, bottom - top + bulb / 2);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(tube, tubeWidth / 2, tubeWidth / 2);
    p.drawEllipse(QPointF(x, bottom + bulb / 2), bulb / 2, bulb / 2);
    const QColor mercury(220, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(mercury);
    const double level = yOf(Fraction(m_value));
    // The mercury column runs from the level down into the bulb. The inner bulb is 2 px smaller so
    // the outline stays visible.
    p.drawRect(QRectF(x - tubeWidth / 4, level, tubeWidth / 2, bottom - level + bulb / 2));
    p.drawEllipse(QPointF(x, bottom + bulb / 2), bulb / 2 - 2, bulb / 2 - 2);
    // Marks.
    const auto mark = [&](double value, const QColor& colour) {
        const double y = yOf(Fraction(value));
        const double left = x - tubeWidth / 2 - 1;
        p.setBrush(colour);
        // Each mark is a 6 px triangle just left of the tube, pointing at its level.
        p.drawPolygon(QPolygonF{QPointF(left, y), QPointF(left - 6, y - 4), QPointF(left - 6, y + 4)});
    };
    mark(m_minMark, kMinMark);
    mark(m_maxMark, kMaxMark);
}

void TMeter::PaintBar(QPainter& p) {
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QFont font = p.font();
    font.setPixelSize(std::clamp(static_cast<int>(area.height() / 4), 8, 12));
    font.setBold(true);
    p.setFont(font);
    const double line = font.pixelSize() * 1.3;
    p.fillRect(area, kFace);
    p.setPen(Qt::white);
    p.drawText(QRectF(area.left() + 4, area.top(), area.width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
               m_caption);
    p.drawText(QRectF(area.left() + 4, area.top(), area.width() - 8, line), Qt::AlignRight | Qt::AlignVCenter,
               ValueText() + QLatin1Char(' ') + m_unit);

    const double left = area.left() + 6, right = area.right() - 6;
    const double top = area.top() + line + 2;
    // The track is at least 6 px tall, even when the widget is shorter than the two text lines
    // need.
    const double height = std::max(6.0, area.bottom() - top - line);
    const auto xOf = [&](double fraction) { return left + fraction * (right - left); };
    p.fillRect(QRectF(left, top, right - left, height), QColor(20, 20, 24));
    const double valueX = xOf(Fraction(m_value));
    for (const TMeterSector& s : m_sectors) {
        if (s.To <= s.From)
            continue;
        const QColor c = QColor::fromRgb(s.Colour);
        const QRectF band(xOf(s.From / 1000.0), top, xOf(s.To / 1000.0) - xOf(s.From / 1000.0), height);
        // Each sector is drawn dimmed as the track. A Bar lights only the part of a sector left of
        // the value, so the bar shows only where sectors are defined, while a BarPoint draws a dot
        // at the value instead.
        p.fillRect(band, c.darker(260));
        if (m_kind == TMeterKind::Bar)
            p.fillRect(band.intersected(QRectF(left, top, valueX - left, height)), c);
    }
    if (m_kind == TMeterKind::BarPoint) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(valueX, top + height / 2), height / 2, height / 2);
    }
    // Scale under the bar.
    QFont small = font;
    small.setBold(false);
    p.setFont(small);
    p.setPen(kScale);
    // The end labels stand inside the bar, so the first two and the last two are closest.
    // When labels would touch ("0,000,25" on a narrow lambda bar), every other one is left
    // out, then every fourth, until they stand apart.
    const QFontMetricsF metrics(small);
    QList<std::pair<QRectF, QString>> labels;
    for (int i = 0; i <= m_steps; ++i) {
        const double f = static_cast<double>(i) / m_steps;
        const QString text = Label(m_lo + f * (m_hi - m_lo));
        const double w = metrics.horizontalAdvance(text);
        // The first label is left-aligned to the track's start, the last is right-aligned to its
        // end and the others are centred on their ticks.
        const double x = i == 0 ? xOf(f) : i == m_steps ? xOf(f) - w : xOf(f) - w / 2;
        labels.append({QRectF(x, top + height, w, line), text});
    }
    const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const auto apart = [&](int stride) {
        for (int i = stride; i <= m_steps; i += stride)
            if (labels[i - stride].first.right() + gap > labels[i].first.left())
                return false;
        return true;
    };
    int stride = 1;
    // The stride doubles only while it divides the steps, so the last label stays on the grid.
    // With 8 steps the stride can reach 8. With 6 steps it stops at 2, even if the labels still
    // touch.
    while (stride < m_steps && m_steps % (2 * stride) == 0 && !apart(stride))
        stride *= 2;
    for (int i = 0; i <= m_steps; i += stride) {
        const auto& [box, text] = labels[i];
        // The box is widened by 1 px on each side so rounding of the measured width does not clip
        // the text.
        p.drawText(box.adjusted(-1, 0, 1, 0), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
}

} // namespace ambrel::ui
