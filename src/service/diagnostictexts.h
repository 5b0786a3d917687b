// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ambrel {

// A text of the diagnostics window, translated in the window's own context (for code outside its QObject).
inline QString TrDiagnostics(const char* text) {
    return QCoreApplication::translate("TFormDiagnostics", text);
}

} // namespace ambrel
