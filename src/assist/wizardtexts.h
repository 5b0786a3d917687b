// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ambrel {

// A text of the set-up wizard, translated in the window's own context (for code outside its QObject).
inline QString TrWizard(const char* text) {
    return QCoreApplication::translate("TFormWizard", text);
}

} // namespace ambrel
