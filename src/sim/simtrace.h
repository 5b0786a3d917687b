// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trace file as the meters window would record it from the simulated engine: the
// header, one line every `periodMs` of engine time (the values the status replies of that
// moment decode to) and the scaling line of the traces shown at start. For benchmarks,
// screenshots and tests that need a long recording without waiting for one.

#include <QByteArray>

namespace ambrel::sim {

QByteArray SimulatedTrace(int lines, int periodMs = 150, qint64 startMs = 0);

struct TEngineOptions;
// The same for an engine of the given options; `petrol`: the change-over switch held on
// petrol throughout (a reference drive).
QByteArray SimulatedTrace(const TEngineOptions& options, bool petrol, int lines, int periodMs = 150);

} // namespace ambrel::sim
