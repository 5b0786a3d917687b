// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as an installer types them into a box or a grid cell, or pastes them from a
// spreadsheet, in whichever language the workbench shows: blanks around it, an optional
// sign, digits and at most one decimal separator, which may be a comma or a full stop
// whatever the language. Every language of the menu but English writes a decimal comma
// (and a German keypad's decimal key types one), while English, the program's own boxes
// and most files write a full stop; both mean the same here.
//
// Thousands separators are never read: "1.500" and "1,500" are both one and a half, so a
// value typed with the wrong separator never grows a thousandfold; a text with two
// separators ("1.234,5", "1,5,5") is no number at all.

#include <QString>
#include <optional>

namespace ambrel {

// The number `text` holds, or nothing when it holds none. With `wholeNumber` a decimal
// separator makes the text no number: a box of whole numbers would otherwise take "1.500"
// as 2.
std::optional<double> ReadUserNumber(const QString& text, bool wholeNumber = false);

// A number written with a full stop ("19.5", as files and formats write it) as the
// language the workbench shows writes it: "19,5" in German. Displays show numbers this
// way; files keep the full stop.
QString ShownNumber(QString text);

} // namespace ambrel
