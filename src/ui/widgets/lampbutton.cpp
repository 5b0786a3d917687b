// SPDX-License-Identifier: GPL-3.0-or-later
#include "lampbutton.h"

#include <QLinearGradient>
#include <QPainter>

namespace ambrel::ui {

namespace {
constexpr int kBlinkMs = 400;
} // namespace

TLampButton::TLampButton(QWidget* parent, QColor lit, QColor unlit)
    : QLabel(parent), m_litColour(lit), m_unlitColour(unlit) {
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    // Each timeout flips the phase, so one full lit-and-unlit cycle takes 800 ms.
    m_blink.setInterval(kBlinkMs);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        update();
    });
}

void TLampButton::SetFlashing(bool flashing) {
    if (flashing == Flashing())
        return;
    // Flashing starts in the lit phase. Stopping sets the phase to false, so a lamp that has
    // stopped paints in its unlit colour.
    m_blinkOn = flashing;
    if (flashing)
        m_blink.start();
    else
        m_blink.stop();
    update();
}

void TLampButton::paintEvent(QPaintEvent* event) {
    {
        // The painter lives in its own scope, so it is destroyed before QLabel::paintEvent opens
        // its own painter on the same widget. The label's text then draws over the face.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1 px outline on pixel centres, inside the widget.
        const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor base = m_blinkOn ? m_litColour : m_unlitColour;
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        shade.setColorAt(0, base.lighter(115));
        shade.setColorAt(1, base.darker(108));
        painter.setBrush(shade);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawRoundedRect(face, 3, 3);
    }
    QLabel::paintEvent(event);
}

} // namespace ambrel::ui
