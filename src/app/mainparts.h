// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts built into the main window itself, one row each, in the order they are built:
// the parameter pages, then the map editors (which fill the grids the pages leave room
// for), then the live status panel (which reads controls of both). A part builds its
// widgets inside the main window's pages or below them (TFormMain::Page,
// TFormMain::AddBottomWidget), parents them to the main window, and registers what shows
// configuration with TFormMain::AddConfigPanel. Parts are built before the windows of the
// module table.

#include "ui/main/windowmodule.h"

#include <span>

namespace ambrel::ui {
class TFormMain;
} // namespace ambrel::ui

namespace ambrel::app {

struct TMainWindowPart {
    const char* Name; // what the part is, for reading
    // Builds the part into the main window; null while the part is not written yet.
    void (*Attach)(ui::TFormMain& main, const ui::TWindowContext& context);
};

std::span<const TMainWindowPart> MainWindowParts();

} // namespace ambrel::app
