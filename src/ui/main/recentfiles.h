// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last configuration files opened or saved, as a "Recent files" menu: newest first, at
// most ten, each with the car's make, model and date as its tooltip. The list lives in the
// settings (group "RecentFiles"), so it survives a restart; a file that is gone when chosen
// leaves the list.

#include <QObject>
#include <QStringList>

class QMenu;
class QAction;

namespace ambrel {
class TSettingsStore;
}

namespace ambrel::ui {

class TRecentFiles final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 10;

    TRecentFiles(TSettingsStore& settings, QMenu* menu, QObject* parent = nullptr);

    // `path` was opened or saved; `description` names the car ("Make Model, 13.12.26").
    void Add(const QString& path, const QString& description);
    void Remove(const QString& path);
    QStringList Files() const;
    // The menu's own texts, in the current language.
    void Retranslate();

signals:
    void OpenRequested(const QString& path);

private:
    struct TEntry {
        QString Path;
        QString Description;
    };
    QList<TEntry> Read() const;
    void Write(const QList<TEntry>& entries);
    void Rebuild();

    TSettingsStore& m_settings;
    QMenu* m_menu;
};

} // namespace ambrel::ui
