// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

namespace ambrel::ui {

// The named colours the gauges, charts and grids are drawn in.
inline constexpr QRgb kRed = qRgb(255, 0, 0), kLime = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0),
                      kAqua = qRgb(0, 255, 255), kTeal = qRgb(0, 128, 128), kMaroon = qRgb(128, 0, 0),
                      kBlue = qRgb(0, 0, 255), kGreen = qRgb(0, 128, 0), kBlack = qRgb(0, 0, 0),
                      kSkyBlue = qRgb(166, 202, 240);

} // namespace ambrel::ui
