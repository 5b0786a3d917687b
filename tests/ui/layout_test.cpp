// SPDX-License-Identifier: GPL-3.0-or-later
// Every window fits a 1024-pixel screen and shows its whole text, in every language.
//
// The offscreen platform the tests run on measures with the same font database, font,
// resolution (96 dpi) and style as the X server the program shows on, so its widths are
// those of the screen; the report names the font it measured with.

#include "uitest.h"

#include "app/layoutcheck.h"
#include "ui/main/languages.h"
#include "ui/widgets/leaderlabel.h"
#include "ui/widgets/numberedit.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// A finding the check may keep, with the reason why the text may not show whole.
struct TAllowed {
    const char* Window;
    const char* Widget;
    const char* Reason;
};
// None: every text has found its room so far.
const QList<TAllowed> kAllowed = {};

bool Allowed(const QString& finding) {
    return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const TAllowed& a) {
        return finding.contains(QLatin1String(a.Window)) && finding.contains(QLatin1String(a.Widget));
    });
}

} // namespace

// Each kind of text the check measures, once with too little room (found, with the width
// it needs against the width it has) and once with enough (not found).
TEST(LayoutCheck, FindsEachKindOfClippedText) {
    struct TCase {
        const char* What;
        std::function<QWidget*(QWidget* parent, int width)> Make;
    };
    const QString longText = QStringLiteral("Beschleunigungsanreicherung");
    const TCase cases[] = {
        {"label",
         [&](QWidget* p, int width) {
             auto* w = new QLabel(longText, p);
             w->setFixedWidth(width);
             return w;
         }},
        {"leader label",
         [&](QWidget* p, int width) {
             auto* w = new ui::TLeaderLabel(p);
             w->setText(longText + QStringLiteral(" ........"));
             w->setFixedWidth(width);
             return w;
         }},
        {"wrapped label",
         [&](QWidget* p, int width) {
             // Short words: too little room shows in the height alone.
             auto* w = new QLabel(QStringLiteral("Gas ").repeated(12), p);
             w->setWordWrap(true);
             w->setFixedSize(width, w->fontMetrics().height() * (width > 150 ? 6 : 1) + 2);
             return w;
         }},
        {"button",
         [&](QWidget* p, int width) {
             auto* w = new QPushButton(longText, p);
             w->setFixedWidth(width + 12);
             return w;
         }},
        {"check box",
         [&](QWidget* p, int width) {
             auto* w = new QCheckBox(longText, p);
             w->setFixedWidth(width + 24);
             return w;
         }},
        {"combo box item",
         [&](QWidget* p, int width) {
             auto* w = new QComboBox(p);
             w->addItems({QStringLiteral("Aus"), longText});
             w->setFixedWidth(width + 30);
             return w;
         }},
        {"list item",
         [&](QWidget* p, int width) {
             auto* w = new QListWidget(p);
             w->addItem(longText);
             w->setFixedWidth(width + 16);
             return w;
         }},
        {"word of a wrapped list item",
         [&](QWidget* p, int width) {
             auto* w = new QListWidget(p);
             w->setWordWrap(true);
             w->setResizeMode(QListView::Adjust);
             w->addItem(QStringLiteral("P0001: ") + longText);
             w->setFixedWidth(width + 16);
             return w;
         }},
        {"number box at its upper bound",
         [&](QWidget* p, int width) {
             auto* w = new ui::TNumberEdit(p);
             w->setAlignment(Qt::AlignRight);
             w->SetBounds(0, 80000);
             w->SetValue(1500);
             w->setFixedWidth(width / 3 + 8);
             return w;
         }},
        {"spin box at its upper bound",
         [&](QWidget* p, int width) {
             auto* w = new QSpinBox(p);
             w->setRange(0, 99999);
             w->setFixedWidth(width / 3 + 24);
             return w;
         }},
        {"group box title",
         [&](QWidget* p, int width) {
             auto* w = new QGroupBox(longText, p);
             w->setFixedWidth(width + 10);
             return w;
         }},
    };
    const int needs = QFontMetrics(QApplication::font()).horizontalAdvance(longText);
    for (const TCase& c : cases) {
        for (const bool narrow : {true, false}) {
            QWidget window;
            auto* layout = new QHBoxLayout(&window);
            QWidget* w = c.Make(&window, narrow ? needs / 2 : needs + 40);
            w->setObjectName(QStringLiteral("Probe"));
            layout->addWidget(w);
            layout->addStretch();
            window.resize(2 * needs + 200, 200);
            window.show();
            QCoreApplication::processEvents();
            const QList<app::TClippedText> clipped = app::ClippedTexts(window);
            if (!narrow) {
                EXPECT_TRUE(clipped.isEmpty()) << c.What << ": " << clipped.value(0).Needed << " > "
                                               << clipped.value(0).Given;
                continue;
            }
            ASSERT_EQ(clipped.size(), 1) << c.What;
            EXPECT_EQ(clipped[0].Widget, "Probe") << c.What;
            EXPECT_GT(clipped[0].Needed, clipped[0].Given) << c.What;
            EXPECT_FALSE(clipped[0].Text.isEmpty()) << c.What;
        }
    }
}

// The main window on every page in both strategies and every window of the module table,
// in every language of the menu, at 1024 x 768: nothing wider than the screen, no text cut.
TEST_F(FakeWorkbench, EveryWindowFitsTheScreenAndShowsItsWholeTextInEveryLanguage) {
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    const app::TLayoutCheck check = app::CheckLayouts(*workbench, switcher);
    QStringList languages;
    for (const app::TWindowLayout& w : check.Windows)
        if (!languages.contains(w.Language))
            languages << w.Language;
    ASSERT_EQ(languages.size(), ui::LanguageTable().size()) << check.Report().toStdString();
    // Every page of the main window was seen in both strategies: the Slave gas map and the
    // Compensated fuel trim.
    const auto seen = [&](const char* strategy, const char* window) {
        return std::any_of(check.Windows.begin(), check.Windows.end(), [&](const app::TWindowLayout& w) {
            return w.Strategy == QLatin1String(strategy) && w.Window == QLatin1String(window);
        });
    };
    EXPECT_TRUE(seen("Slave", "TFormMain/TabSheetGasMap_Slave"));
    EXPECT_TRUE(seen("Compensated", "TFormMain/TabSheetFuelTrim"));
    EXPECT_FALSE(seen("Slave", "TFormMain/TabSheetFuelTrim"));
    QStringList findings;
    for (const QString& finding : check.Findings())
        if (!Allowed(finding))
            findings << finding;
    EXPECT_TRUE(findings.isEmpty()) << check.Report().toStdString();
    // Left as it was found.
    EXPECT_EQ(switcher.Active(), "English");
    EXPECT_EQ(workbench->Config().Config().StrategyFlag, strategySlave);
}
