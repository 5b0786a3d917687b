// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledlamp.h"

#include <QEvent>
#include <QPainter>
#include <QRadialGradient>

namespace ambrel::ui {

namespace {
constexpr int kBlinkMs = 400;
} // namespace

TLedLamp::TLedLamp(QWidget* parent, QColor lit, QColor unlit)
    : QWidget(parent), m_litColour(lit), m_unlitColour(unlit) {
    setMinimumSize(12, 12);
    m_off.setSingleShot(true);
    // The single-shot timer ends a Flash. Starting it again while it runs restarts the countdown.
    connect(&m_off, &QTimer::timeout, this, [this] { SetLit(false); });
    m_blink.setInterval(kBlinkMs);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        update();
    });
    // Sets the description once at construction, so a new lamp already reads "off".
    UpdateState();
}

QString TLedLamp::StateText() const {
    if (Flashing())
        return tr("flashing");
    // Flashing takes precedence, so a blinking lamp reads "flashing" whatever m_lit holds.
    return m_lit ? tr("on") : tr("off");
}

void TLedLamp::UpdateState() {
    const QString state = StateText();
    // Compared first, so repeated calls with an unchanged state leave the description untouched.
    if (accessibleDescription() != state)
        setAccessibleDescription(state);
}

void TLedLamp::changeEvent(QEvent* event) {
    // On a language switch the state text is translated again.
    if (event->type() == QEvent::LanguageChange)
        UpdateState();
    QWidget::changeEvent(event);
}

void TLedLamp::SetFlashing(bool flashing) {
    if (flashing == Flashing())
        return;
    if (flashing) {
        // Stopping does not reset the phase, because ShowsLit reads m_lit once the timer is
        // inactive.
        m_blinkOn = true;
        m_blink.start();
    } else {
        m_blink.stop();
    }
    UpdateState();
    update();
}

void TLedLamp::SetLit(bool lit) {
    if (m_lit == lit)
        return;
    m_lit = lit;
    UpdateState();
    update();
}

void TLedLamp::Flash(int milliseconds) {
    SetLit(true);
    // Each Flash restarts the timer, so a burst of flashes keeps the lamp lit until the set time
    // after the last one.
    m_off.start(milliseconds);
}

void TLedLamp::SetColours(QColor lit, QColor unlit) {
    m_litColour = lit;
    m_unlitColour = unlit;
    update();
}

void TLedLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The diameter is the smaller side minus 2, so the 1 px outline fits. A 16x16 lamp is drawn as
    // a 14 px circle at (1, 1).
    const int d = std::min(width(), height()) - 2;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    const bool lit = ShowsLit();
    const QColor base = lit ? m_litColour : m_unlitColour;
    // The highlight centre sits up and to the left by d/5, and a lit lamp lightens it more (160
    // against 120).
    QRadialGradient glow(r.center() - QPointF(d / 5.0, d / 5.0), d / 1.5);
    glow.setColorAt(0, base.lighter(lit ? 160 : 120));
    glow.setColorAt(1, base);
    painter.setBrush(glow);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawEllipse(r);
}

} // namespace ambrel::ui
