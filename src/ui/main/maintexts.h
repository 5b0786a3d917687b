// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ambrel::ui {

// A text of the main window, translated in the window's own context (for code outside its QObject).
inline QString TrMain(const char* text) {
    return QCoreApplication::translate("TFormMain", text);
}

} // namespace ambrel::ui
