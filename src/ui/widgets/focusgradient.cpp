// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusgradient.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace ambrel::ui {

TFocusGradient::TFocusGradient(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the controls underneath, and with no focus policy the highlight
    // never takes the focus away from them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TFocusGradient::Enter(QWidget* container) {
    if (!container)
        return;
    // When the container changes, the resize filter moves from the old container to the new one,
    // so the old one's resizes stop moving the gradient. Reparenting makes the gradient a child
    // that is drawn inside the container.
    if (m_container != container) {
        if (m_container)
            m_container->removeEventFilter(this);
        m_container = container;
        setParent(container);
        container->installEventFilter(this);
    }
    setGeometry(container->contentsRect());
    // Lowering it beneath its siblings lets the container's controls paint over the gradient.
    lower();
    show();
}

void TFocusGradient::Exit() {
    hide();
}

bool TFocusGradient::eventFilter(QObject* watched, QEvent* event) {
    // This keeps the gradient filling the contents rect when the container resizes. The event is
    // passed on, not consumed.
    if (watched == m_container && event->type() == QEvent::Resize)
        setGeometry(m_container->contentsRect());
    return QWidget::eventFilter(watched, event);
}

void TFocusGradient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    const QColor yellow(255, 255, 40);
    const QColor face = palette().color(QPalette::Button);
    gradient.setColorAt(0, yellow);
    // The stops at 0 and 1 are yellow and the stop at 0.5 is the button colour, so each half fades
    // from its edge towards the middle.
    gradient.setColorAt(0.5, face);
    gradient.setColorAt(1, yellow);
    painter.fillRect(rect(), gradient);
}

} // namespace ambrel::ui
