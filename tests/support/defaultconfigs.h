// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory configurations the tests start from.

#include "config/configuration.h"

#include <QString>

namespace ambrel::test {

// The defaults of a fuel, aspiration and strategy, as a new configuration holds them.
inline TConfiguration Defaults(int fuel, bool supercharged, int strategy) {
    TConfiguration c;
    c.StrategyFlag = static_cast<quint8>(strategy);
    c.ApplyDefaults(fuel, supercharged, QStringLiteral("Untitled.cfg"));
    return c;
}

// The LPG defaults of a naturally aspirated engine under the Slave strategy.
inline TConfiguration Slave() {
    TConfiguration c;
    c.StrategyFlag = strategySlave;
    c.ApplyDefaults(fuelLPG, false, {});
    return c;
}

} // namespace ambrel::test
