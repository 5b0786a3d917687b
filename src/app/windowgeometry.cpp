// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowgeometry.h"

#include "link/settings.h"

#include <QEvent>
#include <QWidget>

namespace ambrel::app {

namespace {
// One settings group holds every window's entry, keyed by object name, so two watched windows with
// the same name share one entry.
const QString kGroup = QStringLiteral("Geometry");
}

TWindowGeometry::TWindowGeometry(TSettingsStore& settings, QObject* parent) : QObject(parent), m_settings(settings) {}

void TWindowGeometry::Watch(QWidget* window) {
    // A window without an object name has no key, so it is never watched.
    if (window && !window->objectName().isEmpty())
        window->installEventFilter(this);
}

void TWindowGeometry::Store(const QWidget* window) {
    m_settings.WriteString(kGroup, window->objectName(), QString::fromLatin1(window->saveGeometry().toBase64()));
}

bool TWindowGeometry::Restore(QWidget* window) {
    // The window is marked before reading, so an empty or failed restore still lets the next Hide
    // store it.
    m_restored.insert(window);
    const QByteArray stored =
        QByteArray::fromBase64(m_settings.ReadString(kGroup, window->objectName()).toLatin1());
    return !stored.isEmpty() && window->restoreGeometry(stored);
}

bool TWindowGeometry::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow()) {
        // A Hide before the first Show stores nothing, so the saved entry survives until it has
        // been restored.
        if (event->type() == QEvent::Show && !m_restored.contains(window))
            Restore(window);
        else if (event->type() == QEvent::Hide && m_restored.contains(window))
            Store(window);
    }
    // The event is never consumed here and still reaches the window.
    return QObject::eventFilter(watched, event);
}

} // namespace ambrel::app
