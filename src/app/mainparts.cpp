#include "mainparts.h"


namespace ambrel::app {

namespace {

const TMainWindowPart kParts[] = {
    {"parameter pages", nullptr},
    {"map editors", nullptr},
    {"live status panel", nullptr},
};

} // namespace

std::span<const TMainWindowPart> MainWindowParts() {
    return kParts;
}

} // namespace ambrel::app
