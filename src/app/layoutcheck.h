// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout check: every page of the main window in both strategies and every window of
// the module table, in every language, as a 1024 x 768 screen shows them. It finds the
// windows that would force themselves wider than the screen and the texts that do not get
// the width they need (clipped or elided): labels, buttons, check boxes, radio buttons,
// group box titles, the widest item of a list or of a combo box's field, the text of a
// line edit and, for a number box, the longest value its bounds allow. Widths come from
// the font metrics and from what the style reserves for frames, indicators and icons.
// The window tests fail on any finding; the screenshot program prints the same report
// from the windows on screen.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ambrel::ui {
class TLanguageSwitcher;
}

namespace ambrel::app {

class TWorkbench;

// The screen the windows are made for.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// A text that does not get the room it needs.
struct TClippedText {
    QString Widget; // object name, else accessible name, else the class
    QString Text;
    int Needed = 0; // px
    int Given = 0;  // px
    bool Height = false; // a wrapped text: the height it needs against the height it has
};

// What the texts of the widgets under `root` that show now need against what they get.
QList<TClippedText> ClippedTexts(QWidget& root);

// One window (or page) in one language and strategy.
struct TWindowLayout {
    QString Language;
    QString Strategy;
    QString Window; // "TFormMain/TabSheetFunctions", "TFormDiagnostics/PageControl1:2"
    int Width = 0;  // what the window forces: its width, or its minimum when larger
    int Height = 0;
    QList<TClippedText> Clipped;
    bool TooWide() const { return Width > kScreenWidth; }
};

struct TLayoutCheck {
    QString Environment; // the font, resolution and style measured with
    QList<TWindowLayout> Windows;
    int WindowsChecked() const { return static_cast<int>(Windows.size()); }
    int TooWide() const;
    int ClippedCount() const;
    int WidestMain() const; // the main window's widest, over every language
    // One line a finding: "Polski Slave TFormMain/TabSheetFunctions: 1066 px wide".
    QStringList Findings() const;
    // The whole report: the environment, every window with a finding, and the totals.
    QString Report() const;
};

// Runs the check over the workbench's windows in each language of the menu (through
// `languages`), in both strategies, and leaves the workbench as it found it (English, the
// strategy, the page and the windows shown).
TLayoutCheck CheckLayouts(TWorkbench& workbench, ui::TLanguageSwitcher& languages);

} // namespace ambrel::app
