// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace ambrel::ui {

const QList<TLanguage>& LanguageTable() {
    static const QList<TLanguage> table = {
        // Qt ships no Serbian of its own (Debian has no qtbase_sr.qm): its buttons and file
        // dialogs ("Da", "Odustani", "Naziv datoteke") come from Croatian, which a Serbian
        // reader of the Latin script reads as their own.
        {"German", "Deutsche", 0x0407, "DEU", "de"},
        {"English", "English", 0x0009, "ENU", "en"},
        {"French", "Fran\u00e7ais", 0x040C, "FRA", "fr"},
        {"Italian", "Italiano", 0x0410, "ITA", "it"},
        {"Polish", "Polski", 0x0015, "PLK", "pl"},
        {"Serbian", "Srbski", 0x081A, "SRL", "sr", "hr", "sr_Latn_RS"},
    };
    return table;
}

TLanguageSwitcher::TLanguageSwitcher(QStringList folders, TSettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_folders(std::move(folders)) {}

TLanguageSwitcher::~TLanguageSwitcher() {
    if (m_localeSaved)
        QLocale::setDefault(m_previousLocale);
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

QStringList TLanguageSwitcher::DefaultFolders() {
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir, QDir(dir).absoluteFilePath(QStringLiteral("../share/ambrel-q7/translations")),
            QDir(dir).absoluteFilePath(QStringLiteral("../../i18n"))};
}

std::unique_ptr<QTranslator> TLanguageSwitcher::Load(const TLanguage& language) const {
    // Named after the workbench program, whichever executable (a test, a tool) loads it.
    const QString base = QStringLiteral("ambrel-q7");
    const QString abbreviation = QString::fromLatin1(language.Abbreviation);
    if (abbreviation.isEmpty())
        return nullptr;
    for (const QString& name : {abbreviation, abbreviation.left(2)}) {
        for (const QString& folder : m_folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(base + QLatin1Char('.') + name + QStringLiteral(".qm"), folder))
                return translator;
        }
    }
    return nullptr;
}

std::unique_ptr<QTranslator> TLanguageSwitcher::LoadQt(const TLanguage& language) const {
    QStringList folders = m_folders;
    folders.prepend(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char* name : {language.QtName, language.QtFallback}) {
        if (!*name)
            continue;
        const QString file = QStringLiteral("qtbase_") + QString::fromLatin1(name) + QStringLiteral(".qm");
        for (const QString& folder : folders) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, folder))
                return translator;
        }
    }
    return nullptr;
}

bool TLanguageSwitcher::SwitchTo(const QString& nativeName) {
    for (const TLanguage& language : LanguageTable()) {
        if (nativeName != QString::fromUtf8(language.NativeName))
            continue;
        std::unique_ptr<QTranslator> translator = Load(language);
        if (!translator)
            return false;
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        if (m_qtTranslator)
            QCoreApplication::removeTranslator(m_qtTranslator.get());
        // Qt's texts first: the translator installed last is asked first, and ours must
        // win where both know a text.
        m_qtTranslator = LoadQt(language);
        if (m_qtTranslator)
            QCoreApplication::installTranslator(m_qtTranslator.get());
        m_translator = std::move(translator);
        // Numbers are shown as the language writes them: set before the widgets word
        // themselves again.
        if (!m_localeSaved) {
            m_previousLocale = QLocale();
            m_localeSaved = true;
        }
        QLocale::setDefault(
            QLocale(QString::fromLatin1(*language.Locale ? language.Locale : language.QtName)));
        QCoreApplication::installTranslator(m_translator.get()); // every widget gets LanguageChange
        m_active = nativeName;
        m_settings.WriteString(kSettingsKey, QStringLiteral("Language"),
                               QString::fromLatin1(language.EnglishName));
        emit LanguageChanged(nativeName);
        return true;
    }
    return false;
}

void TLanguageSwitcher::RestoreFromSettings() {
    const QString english = m_settings.ReadString(kSettingsKey, QStringLiteral("Language"));
    for (const TLanguage& language : LanguageTable())
        if (english == QLatin1String(language.EnglishName)) {
            SwitchTo(QString::fromUtf8(language.NativeName));
            return;
        }
}

} // namespace ambrel::ui
