// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tab bars as screen readers and other assistive tools see them: only the tabs the
// user sees. Qt lists a hidden tab (a page of another strategy, a grid the ECU has not)
// like any other and lets a tool switch to it; here a hidden tab is neither listed nor
// reachable.

namespace ambrel::ui {

// Makes every tab bar of the program offer its visible tabs only. Called by the windows
// that hide tabs; the first call installs it for all.
void InstallTabBarAccessibility();

} // namespace ambrel::ui
