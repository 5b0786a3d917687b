// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language switching. The English texts are built in; another language comes from a Qt
// translation file beside the program (or in the installed share folder) named after the
// program and the language's abbreviation, "ambrel-q7.ITA.qm", with the two-letter form
// "ambrel-q7.IT.qm" tried when the three-letter one is missing. Choosing a language installs
// its translator (every window then re-translates itself on the LanguageChange event) and
// remembers the English name in the "Language" setting; a missing file changes nothing.
// Qt's own translations of the same language (the standard dialog buttons, "qtbase_de.qm"
// from Qt's translations folder, or beside ours) are installed alongside when present.

#include "link/settings.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>

namespace ambrel::ui {

struct TLanguage {
    const char* EnglishName;
    const char* NativeName;
    int LocaleId;              // the Windows locale identifier
    const char* Abbreviation;  // the locale's abbreviated language name
    const char* QtName;        // the language of Qt's own translations ("qtbase_de.qm")
    // Where Qt ships no translations of its own for the language, the closest language it
    // does ship, for Qt's buttons and file dialogs; empty when none is needed.
    const char* QtFallback = "";
    // The locale that writes numbers and dates, when QtName alone would pick the wrong one:
    // Qt takes "sr" for Serbian in the Cyrillic script, the menu's Serbian is in the Latin.
    const char* Locale = "";
};

const QList<TLanguage>& LanguageTable();

class TLanguageSwitcher final : public QObject {
    Q_OBJECT
public:
    // `folders`: where translation files are looked for, in order; `settings` remembers
    // the language as "Language".
    TLanguageSwitcher(QStringList folders, TSettingsStore& settings, QObject* parent = nullptr);
    ~TLanguageSwitcher() override;

    // Switches to the row whose native name is `nativeName`; false (and nothing changed)
    // when no row matches or its file cannot be loaded.
    bool SwitchTo(const QString& nativeName);
    // At start: the language remembered in the settings, when there is one.
    void RestoreFromSettings();
    // The native name of the active language, empty while the built-in texts are used.
    QString Active() const { return m_active; }
    static QStringList DefaultFolders();

signals:
    void LanguageChanged(const QString& nativeName);

private:
    TSettingsStore& m_settings;
    std::unique_ptr<QTranslator> Load(const TLanguage& language) const;
    QStringList m_folders;
    std::unique_ptr<QTranslator> LoadQt(const TLanguage& language) const;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator; // Qt's own texts; may be absent
    QString m_active;
    // The number format before the first switch, given back when the switcher goes.
    QLocale m_previousLocale;
    bool m_localeSaved = false;
};

} // namespace ambrel::ui
