// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainparts.h"

#include "ui/pages/parameterpages.h"
#include "ui/grids/mapeditors.h"
#include "ui/status/livepanel.h"

namespace ambrel::app {

namespace {

// The nine parameter pages, each in its tab; the object lives with the main window and is
// found by the special-settings window as the child "ParameterPages".
void AttachParameterPages(ui::TFormMain& main, const ui::TWindowContext& context) {
    new ui::TParameterPages(main, context);
}

// The map editors live as long as the main window, which owns them.
void AttachMapEditors(ui::TFormMain& main, const ui::TWindowContext& context) {
    new ui::TMapEditors(main, context);
}

// The live status panel below the pages, and its displays on the Fuel trim and
// Drivability pages; the main window owns it.
void AttachLivePanel(ui::TFormMain& main, const ui::TWindowContext& context) {
    new ui::TLivePanel(main, context);
}

const TMainWindowPart kParts[] = {
    {"parameter pages", AttachParameterPages},
    {"map editors", AttachMapEditors},
    {"live status panel", AttachLivePanel},
};

} // namespace

std::span<const TMainWindowPart> MainWindowParts() {
    return kParts;
}

} // namespace ambrel::app
