// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buttons as assistive tools drive them: every action a button offers them ("Press",
// "Toggle") does what a click does, so the program hears of it as of a click. Qt's own
// interface answers "Toggle" on a check box or a checkable button by flipping its check
// alone: the box showed a state the ECU never got.

namespace ambrel::ui {

// Makes every push button, check box, radio button and plain tool button of the program
// answer assistive tools as a click. The first call installs it for all.
void InstallButtonAccessibility();

} // namespace ambrel::ui
