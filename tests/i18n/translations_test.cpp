// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: every placeholder kept, each language's compiled file answering for a
// sample of every window's texts, and every text of the program translated everywhere.

#include "catalog.h"
#include "support/qtprinters.h"

#include "service/testmode.h"
#include "session/linktexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace ambrel;
using namespace ambrel::test;

namespace {

struct TLanguageFile {
    const char* Abbreviation;
    int PluralForms;
};

// The languages the translators supply, as the program names their files.
constexpr TLanguageFile kLanguages[] = {{"DEU", 2}, {"FRA", 2}, {"ITA", 2}, {"PLK", 3}, {"SRL", 3}};

QString I18nDir() {
    return QStringLiteral(AMBREL_SOURCE_DIR "/i18n");
}

QString MemoryPath(const char* abbreviation) {
    return I18nDir() + QStringLiteral("/memory/") + QLatin1String(abbreviation) + QStringLiteral(".tsv");
}

QString TsPath(const char* abbreviation) {
    return I18nDir() + QStringLiteral("/ambrel-q7.") + QLatin1String(abbreviation) + QStringLiteral(".ts");
}

std::unique_ptr<QTranslator> LoadQm(const char* abbreviation) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("ambrel-q7.") + QLatin1String(abbreviation) + QStringLiteral(".qm");
    if (!translator->load(file, QStringLiteral(AMBREL_QM_DIR)))
        return nullptr;
    return translator;
}

// source -> forms
QHash<QString, QStringList> MemoryOf(const char* abbreviation) {
    QString error;
    QHash<QString, QStringList> memory;
    for (const TMemoryRow& row : ReadMemory(MemoryPath(abbreviation), &error))
        memory.insert(row.Source, row.Forms);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    return memory;
}

struct TSample {
    const char* Context; // as the code translates it
    const char* Source;
    bool Plural = false;
};

// A few texts of every window and of the messages the core words for them.
const TSample kSamples[] = {
    {"TFormMain", "File"},
    {"TFormMain", "Diagnostics"},
    {"TFormMain", "La&nguage"},
    {"TFormMain", "Open..."},
    {"TFormMain", "Error codes (DTC)"},
    {"TFormMain", "Exit now?"},
    {"TFormMain", "Switch to Compensated"},
    {"TFormMain", "Petrol map"},
    {"TPageGeneral", "Engine"},
    {"TPageFunctions", "Back-up to petrol"},
    {"TPageInjectors", "Injectors driver"},
    {"TPageEmulation", "Lambda references"},
    {"TPageFuelTrim", "Gas trim"},
    {"TPageCorrection", "Correction %"},
    {"TPageDrivability", "Acceleration control"},
    {"TPageSensors", "Gas pressure sensor"},
    {"TMapEditors", "Reset"},
    {"ambrel::ui::TFormDiagnostics", "Diagnostic Trouble Codes"},
    {"TFormDiagnostics", "Time on gas"},
    {"TFormDiagnostics", "No freeze-frame data stored."},
    {"ambrel::ui::TFormHelpDTC", "Supported error codes"},
    {"ambrel::ui::TFormTestMode", "ECU test mode"},
    {"TFormTestMode", "Gas level"},
    {"ambrel::ui::TFormMemory", "Memory watch"},
    {"TFormMemory", "At most 255 bytes can be written at once."},
    {"ambrel::ui::TFormPinOut", "ECU pin-out"},
    {"ambrel::ui::TFormOBD", "Scan tool"},
    {"TFormSpecialSettings", "Adaptivity"},
    {"ambrel::ui::TFormModify", "Modify"},
    {"ambrel::ui::TFormResampleMap", "Resample map"},
    {"ambrel::ui::TFormCommunications", "Log"},
    {"ambrel::ui::TFormSplash", "Version"},
    {"TLinkTexts", "No COM port found"},
    {"TLinkTexts", "Communication breakdown !"},
    {"TAcquisitions", "Engine off"},
    {"ambrel::TDataMap", "Download failed: check connections."},
    {"TLivePanel", "Fuel trim"},
    {"TLambdaChart", "Emulated lambda 1"},
    {"TFormDisplay", "Battery"},
    {"ambrel::ui::TFormDisplay", "%1 saved"},
    {"TFormFirmwareUpgrade", "All files (*.*)"},
    {"ambrel::ui::TFormFirmwareUpgrade", "Current revision:"},
    {"ambrel::ui::TFormCompare", "Choose a configuration file"},
    {"ambrel::ui::TFormAutotune", "Cancel"},
    {"ambrel::ui::TFormMapCheck", "Delays"},
    {"TFormWizard", "Adjust these settings"},
    {"ambrel::TDataMap", "%n block(s) of the ECU may now be wrong: %1.", true},
};

class TTranslatorScope {
public:
    explicit TTranslatorScope(QTranslator* translator) : m_translator(translator) {
        QCoreApplication::installTranslator(m_translator);
    }
    ~TTranslatorScope() { QCoreApplication::removeTranslator(m_translator); }
    TTranslatorScope(const TTranslatorScope&) = delete;
    TTranslatorScope& operator=(const TTranslatorScope&) = delete;

private:
    QTranslator* m_translator;
};

} // namespace

// The English file carries every text as it is built in: it names the samples' contexts
// truly (a sample the code does not translate so would fail here, not pass unnoticed
// below), and choosing English after another language brings the built-in texts back.
TEST(Translations, EnglishFileRestoresTheBuiltInTexts) {
    const std::unique_ptr<QTranslator> english = LoadQm("ENU");
    ASSERT_TRUE(english);
    for (const TSample& s : kSamples) {
        if (s.Plural) {
            for (const int n : {1, 2, 5})
                EXPECT_EQ(english->translate(s.Context, s.Source, nullptr, n), QString::fromUtf8(s.Source))
                    << s.Context << " / " << s.Source << " n=" << n;
        } else {
            EXPECT_EQ(english->translate(s.Context, s.Source), QString::fromUtf8(s.Source))
                << s.Context << " / " << s.Source;
        }
    }
}

// Every language's compiled file gives each sample the memory's translation, once the
// memory has one; texts not yet translated are left to the completeness test.
TEST(Translations, EachLanguageTranslatesEveryWindowsTexts) {
    for (const TLanguageFile& language : kLanguages) {
        SCOPED_TRACE(language.Abbreviation);
        const std::unique_ptr<QTranslator> translator = LoadQm(language.Abbreviation);
        ASSERT_TRUE(translator) << "no compiled file for " << language.Abbreviation;
        const QHash<QString, QStringList> memory = MemoryOf(language.Abbreviation);
        for (const TSample& s : kSamples) {
            const auto row = memory.constFind(QString::fromUtf8(s.Source));
            if (row == memory.cend())
                continue;
            if (!s.Plural) {
                EXPECT_EQ(translator->translate(s.Context, s.Source), row->value(0))
                    << s.Context << " / " << s.Source;
                continue;
            }
            for (const int n : {1, 2, 5, 22}) {
                const QString text = translator->translate(s.Context, s.Source, nullptr, n);
                EXPECT_FALSE(text.isEmpty()) << s.Source << " n=" << n;
                EXPECT_TRUE(row->contains(text)) << qPrintable(text) << " is no form of " << s.Source;
            }
        }
    }
}

// The core words texts for the windows in the contexts the files carry them in: with a
// language installed, the link's status, the test mode's names and the diagnostics lines
// come out translated wherever the memory has the words.
TEST(Translations, CoreTextsFollowTheInstalledLanguage) {
    for (const TLanguageFile& language : kLanguages) {
        SCOPED_TRACE(language.Abbreviation);
        const std::unique_ptr<QTranslator> translator = LoadQm(language.Abbreviation);
        ASSERT_TRUE(translator);
        const QHash<QString, QStringList> memory = MemoryOf(language.Abbreviation);
        const auto expected = [&](const char* source) {
            return memory.value(QString::fromUtf8(source), {QString::fromUtf8(source)}).value(0);
        };
        const TTranslatorScope scope(translator.get());
        TLinkStateEvent none;
        none.State = TLinkState::NoPort;
        EXPECT_EQ(LinkStateText(none), expected("No COM port found"));
        TLinkStateEvent trying;
        trying.State = TLinkState::Trying;
        trying.Port = QStringLiteral("COM3");
        EXPECT_EQ(LinkStateText(trying), expected("Trying on ") + QStringLiteral("COM3"));
        EXPECT_EQ(AnalogChannelName(0, 12), expected("Gas level"));
        EXPECT_EQ(LedPatternNames().value(9), expected("Alarm"));
    }
}

// A translation that drops or invents a placeholder shows a raw "%1" or loses the number.
TEST(Translations, MemoriesKeepEveryPlaceholderAndPluralForm) {
    for (const TLanguageFile& language : kLanguages) {
        SCOPED_TRACE(language.Abbreviation);
        QString error;
        const QList<TMemoryRow> rows = ReadMemory(MemoryPath(language.Abbreviation), &error);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        QSet<QString> seen;
        for (const TMemoryRow& row : rows) {
            const QString where = QStringLiteral("%1.tsv:%2 \"%3\"")
                                      .arg(QLatin1String(language.Abbreviation))
                                      .arg(row.Line)
                                      .arg(row.Source);
            EXPECT_FALSE(seen.contains(row.Source)) << qPrintable(where) << " is there twice";
            seen.insert(row.Source);
            const bool plural = row.Source.contains(QLatin1String("%n"));
            EXPECT_EQ(row.Forms.size(), plural ? language.PluralForms : 1) << qPrintable(where);
            const QStringList wanted = Placeholders(row.Source);
            for (const QString& form : row.Forms) {
                EXPECT_FALSE(form.isEmpty()) << qPrintable(where);
                EXPECT_EQ(Placeholders(form), wanted)
                    << qPrintable(where) << " -> \"" << qPrintable(form) << "\"";
            }
        }
    }
}

// Every message lupdate finds in the sources has a finished translation in every language:
// a text added without its translations fails the suite (scripts/update-translations lists
// what is missing).
TEST(TranslationsComplete, EveryLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString catalogPath = dir.filePath(QStringLiteral("catalog.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(AMBREL_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral(AMBREL_SOURCE_DIR "/src"),
                   QStringLiteral("-ts"), catalogPath});
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << qPrintable(lupdate.errorString());
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();
    QString error;
    const QList<TTsMessage> catalog = ReadTsFile(catalogPath, &error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    ASSERT_FALSE(catalog.isEmpty());

    QList<const char*> files;
    for (const TLanguageFile& language : kLanguages)
        files << language.Abbreviation;
    files << "ENU"; // generated, but only by scripts/update-translations
    for (const char* abbreviation : files) {
        const QList<TTsMessage> translated = ReadTsFile(TsPath(abbreviation), &error);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
        QHash<QString, bool> finished;
        for (const TTsMessage& m : translated)
            finished.insert(m.Key(), m.Finished);
        QStringList missing;
        for (const TTsMessage& m : catalog)
            if (!finished.value(m.Key()))
                missing << m.Context + QStringLiteral(": ") + m.Source;
        if (!missing.isEmpty()) {
            ADD_FAILURE() << abbreviation << ": " << missing.size() << " of " << catalog.size()
                          << " messages untranslated (run scripts/update-translations), first ones:\n  "
                          << qPrintable(missing.mid(0, 20).join(QStringLiteral("\n  ")));
        }
    }
}
