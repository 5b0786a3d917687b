// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/cellchange.h"

#include <QCoreApplication>
#include <QString>

namespace ambrel::ui {

// A text of the map editors, translated in their own context (for code outside their QObject).
inline QString TrMapEditors(const char* text) {
    return QCoreApplication::translate("TMapEditors", text);
}

// Whether a map kind has a second bank.
inline bool Banked(TMapTypeOfData type) {
    return OtherBankType(type).has_value();
}

} // namespace ambrel::ui
