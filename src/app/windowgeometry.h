// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each window's size and position, kept in the settings (group "Geometry", one entry per
// window's object name) so that a window opens where the installer left it. A window
// watched here takes its stored geometry back the first time it is shown and stores it
// each time it is hidden; Qt puts a geometry from a larger or missing screen back onto the
// screens there are.

#include <QObject>
#include <QSet>

class QWidget;

namespace ambrel {
class TSettingsStore;
}

namespace ambrel::app {

class TWindowGeometry final : public QObject {
public:
    explicit TWindowGeometry(TSettingsStore& settings, QObject* parent = nullptr);

    // Restores on the window's first show, stores on every hide.
    void Watch(QWidget* window);
    // Stores the window's geometry now; Restore gives it back (false: none stored).
    void Store(const QWidget* window);
    bool Restore(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSettingsStore& m_settings;
    QSet<const QObject*> m_restored;
};

} // namespace ambrel::app
