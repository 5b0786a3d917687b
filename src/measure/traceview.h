// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the recorder needs of the meters window: its chart of 41 traces, the caption and
// background that tell the recorder's state, the Save and Load buttons, the minimum and
// maximum marks of its meters and the error box. The meters window implements it; every
// operation does nothing by default, so the command-line tool and the tests override only
// what they look at.

#include "tracefile.h"

#include <QString>

#include <memory>

namespace ambrel {

enum class TRecorderState { Idle, Recording, Playback };

class TTraceView {
public:
    virtual ~TTraceView() = default;
    // Every trace emptied, then one point (0, 0) in each.
    virtual void ClearTraces() {}
    // Time axis 0 to 100, value axis 0 to 100.
    virtual void ResetTraceAxes() {}
    // Appends a point; `percent` is already scaled to the trace's maximum.
    virtual void AppendTracePoint(int /*trace*/, double /*time*/, double /*percent*/) {}
    // Drops the oldest point of every trace (the chart keeps the last 100 s).
    virtual void DeleteFirstPoints() {}
    virtual void SetTimeAxis(double /*from*/, double /*to*/) {}
    // Playback: the file's points by column, with the maxima to draw them at. A view that
    // draws them itself (thinned to its width) returns true; otherwise the recorder hands
    // it every point through AppendTracePoint.
    virtual bool ShowTraceData(std::shared_ptr<const TTraceData> /*data*/, const TTraceSettings& /*settings*/) {
        return false;
    }
    // A trace's maximum or shown flag changed (a loaded scaling line).
    virtual void TraceSettingChanged(int /*trace*/) {}
    // Caption ("Display" ...) and the chart background's end colour: navy when idle,
    // maroon while recording, olive while playing back.
    virtual void ShowRecorderState(TRecorderState /*state*/, const QString& /*caption*/) {}
    virtual void SetSaveButton(bool /*enabled*/, bool /*pressed*/) {}
    virtual void SetLoadButton(bool /*enabled*/, bool /*pressed*/) {}
    // The checks of the "Standard" and "Minimums" menu items.
    virtual void ShowAcquisitionMode(bool /*standard*/, bool /*minimums*/) {}
    // The minimum/maximum marks of the gas pressure, gas and water temperature and MAP meters.
    virtual void ResetMeterMarks() {}
    virtual void ShowError(const QString& /*text*/) {}
    // What the user should know of a file that was played back (its time running
    // backwards).
    virtual void ShowNotice(const QString& /*text*/) {}
};

} // namespace ambrel
