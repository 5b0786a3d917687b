// SPDX-License-Identifier: GPL-3.0-or-later
#include "simtrace.h"

#include "enginemodel.h"
#include "statusrecords.h"

#include "measure/measures.h"
#include "measure/tracefile.h"

namespace ambrel::sim {

QByteArray SimulatedTrace(int lines, int periodMs, qint64 startMs) {
    TEngineOptions options;
    options.StartMs = startMs;
    // The change-over switch is not forced to petrol here.
    return SimulatedTrace(options, false, lines, periodMs);
}

QByteArray SimulatedTrace(const TEngineOptions& options, bool petrol, int lines, int periodMs) {
    TEngineModel model(options);
    if (petrol)
        model.ForcePetrol();
    QByteArray file = TraceHeaderLine() + "\r\n";
    // About 240 bytes per line is a size estimate; it only avoids reallocations.
    file.reserve(static_cast<qsizetype>(lines) * 240 + file.size());
    TRawMeasures raw;
    TDerivedMeasures m;
    const TMeasureSettings settings;
    for (int i = 0; i < lines; ++i) {
        model.Advance(periodMs);
        // The values go through a status record and its decoding, so they carry the same rounding
        // as a recording taken over the link.
        raw.DecodeStatus(StatusRecord(RawMeasures(model.Values())));
        Derive(raw, settings, 4, m);
        file += TraceDataLine(0.001 + periodMs / 1000.0 * i, m) + "\r\n";
    }
    return file + TraceScalingLine(InitialTraceSettings());
}

} // namespace ambrel::sim
