// SPDX-License-Identifier: GPL-3.0-or-later
#include "recentfiles.h"

#include "link/settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace ambrel::ui {

namespace {
const QString kGroup = QStringLiteral("RecentFiles");
// Settings keys are 1-based: slot 0 is stored under "File1" and "Info1", and slot 9 under "File10"
// and "Info10".
QString PathName(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}
QString InfoName(int i) {
    return QStringLiteral("Info%1").arg(i + 1);
}
} // namespace

TRecentFiles::TRecentFiles(TSettingsStore& settings, QMenu* menu, QObject* parent)
    : QObject(parent), m_settings(settings), m_menu(menu) {
    m_menu->setObjectName(QStringLiteral("MenuRecentFiles"));
    Retranslate();
}

// Slots with an empty path are skipped, so a gap in the stored slots closes up in the returned
// list.
QList<TRecentFiles::TEntry> TRecentFiles::Read() const {
    QList<TEntry> entries;
    for (int i = 0; i < kMaxFiles; ++i) {
        const QString path = m_settings.ReadString(kGroup, PathName(i));
        if (!path.isEmpty())
            entries.append({path, m_settings.ReadString(kGroup, InfoName(i))});
    }
    return entries;
}

// All kMaxFiles slots are written, unused ones with empty strings, so slots left over from a
// longer list are cleared. The menu is then rebuilt from the settings just written.
void TRecentFiles::Write(const QList<TEntry>& entries) {
    for (int i = 0; i < kMaxFiles; ++i) {
        m_settings.WriteString(kGroup, PathName(i), i < entries.size() ? entries[i].Path : QString());
        m_settings.WriteString(kGroup, InfoName(i), i < entries.size() ? entries[i].Description : QString());
    }
    Rebuild();
}

QStringList TRecentFiles::Files() const {
    QStringList files;
    for (const TEntry& e : Read())
        files << e.Path;
    return files;
}

void TRecentFiles::Add(const QString& path, const QString& description) {
    // The path is made absolute so the same file reached by a relative path matches its stored
    // entry. That entry moves to the front with the new description. An eleventh distinct file
    // pushes the oldest out through the mid() cut.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QList<TEntry> entries = Read();
    entries.removeIf([&](const TEntry& e) { return e.Path == absolute; });
    entries.prepend({absolute, description});
    Write(entries.mid(0, kMaxFiles));
}

void TRecentFiles::Remove(const QString& path) {
    QList<TEntry> entries = Read();
    entries.removeIf([&](const TEntry& e) { return e.Path == path; });
    Write(entries);
}

void TRecentFiles::Retranslate() {
    m_menu->setTitle(tr("Recent files"));
    Rebuild();
}

// The menu is rebuilt from the settings each time, not from a cached list.
void TRecentFiles::Rebuild() {
    m_menu->clear();
    const QList<TEntry> entries = Read();
    int n = 0;
    for (const TEntry& e : entries) {
        ++n;
        // "&1 name.cfg": the number is the key that chooses it in the open menu.
        const QString number = n < 10 ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0");
        QAction* action = m_menu->addAction(number + QLatin1Char(' ') + QFileInfo(e.Path).fileName());
        action->setObjectName(QStringLiteral("RecentFile%1").arg(n));
        const QString where = QDir::toNativeSeparators(e.Path);
        action->setToolTip(e.Description.isEmpty() ? where : e.Description + QLatin1Char('\n') + where);
        action->setStatusTip(where);
        // The path is captured by value, because the entry list is gone once Rebuild returns.
        connect(action, &QAction::triggered, this, [this, path = e.Path] { emit OpenRequested(path); });
    }
    m_menu->setToolTipsVisible(true);
    // An empty list disables the menu.
    m_menu->setEnabled(!entries.isEmpty());
}

} // namespace ambrel::ui
