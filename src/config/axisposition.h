// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a value falls on a rising map axis, as the kit interpolates its maps between the
// four cells around it: used by the auto-tune, the road tune and the simulated engine.

#include <cstddef>
#include <utility>

namespace ambrel {

// The lower index and the fraction toward the next point, held at the ends.
template <typename TAxis>
std::pair<std::size_t, double> AxisPosition(const TAxis& axis, double x) {
    const std::size_t n = axis.size();
    if (x <= static_cast<double>(axis[0]))
        return {0, 0.0};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = static_cast<double>(axis[i]);
        const double b = static_cast<double>(axis[i + 1]);
        if (x < b)
            return {i, b > a ? (x - a) / (b - a) : 0.0};
    }
    return {n - 2, 1.0};
}

} // namespace ambrel
