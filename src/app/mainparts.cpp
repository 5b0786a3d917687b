#include "mainparts.h"

#include "ui/grids/mapeditors.h"


namespace ambrel::app {

namespace {

// The map editors live as long as the main window, which owns them.
void AttachMapEditors(ui::TFormMain& main, const ui::TWindowContext& context) {
    new ui::TMapEditors(main, context);
}

const TMainWindowPart kParts[] = {
    {"parameter pages", nullptr},
    {"map editors", AttachMapEditors},
    {"live status panel", nullptr},
};

} // namespace

std::span<const TMainWindowPart> MainWindowParts() {
    return kParts;
}

} // namespace ambrel::app
