// SPDX-License-Identifier: GPL-3.0-or-later
#include "softtimers.h"

#include <cmath>

namespace ambrel::ui {

void TSoftTimers::Tick() {
    // Idle timers (-1) are skipped. A due timer without an action stays at 0.
    for (size_t i = 0; i < m_counters.size(); ++i) {
        if (m_counters[i] > 0)
            m_counters[i] -= 1;
        else if (m_counters[i] != -1 && m_actions[i])
            m_actions[i]();
    }
}

int TSoftTimers::TicksFor(int milliseconds) {
    // Rounding follows the default mode: 540 ms is 13.5 ticks and gives 14.
    return static_cast<int>(std::nearbyint(static_cast<double>(milliseconds) / kTickMs));
}

} // namespace ambrel::ui
