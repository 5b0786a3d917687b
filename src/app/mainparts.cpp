#include "mainparts.h"

#include "ui/pages/parameterpages.h"
#include "ui/grids/mapeditors.h"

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

const TMainWindowPart kParts[] = {
    {"parameter pages", AttachParameterPages},
    {"map editors", AttachMapEditors},
    {"live status panel", nullptr},
};

} // namespace

std::span<const TMainWindowPart> MainWindowParts() {
    return kParts;
}

} // namespace ambrel::app
