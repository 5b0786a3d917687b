// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated car's driver in the demo: it drives the way the calibration assistants ask
// the installer to. It lets the engine idle while the set-up wizard waits, clears and detects
// (the speed detection needs an idling engine), revs it while the wizard times the
// injection, holds the auto-tune's target speed (or idles for the idle tuning), and drives
// the one-minute demo cycle otherwise. Only `ambrel-q7 --demo` has one: tests and the
// screenshot tool set the scenario themselves.
//
// The driver looks at the screen on the ECU's own clock (every 250 ms of it, when the ECU
// hears a request), so that on simulated time it drives exactly as it does on the real
// clock, whatever the load of the machine.

#include "assist/autotune.h"
#include "sim/enginemodel.h"
#include "sim/simport.h"

#include <QObject>
#include <QPointer>

namespace ambrel::ui {
class TFormAutotune;
class TFormWizard;
} // namespace ambrel::ui

namespace ambrel::app {

struct TDriveChoice {
    sim::TDriveScenario Scenario = sim::TDriveScenario::Cycle;
    int CruiseRpm = 0; // for Cruise

    bool operator==(const TDriveChoice&) const = default;
};

// What the assistants on the screen ask of the driver. `wizardStep` counts only while the
// wizard is shown, the tune's mode and target only while its window is.
struct TAssistantsShown {
    bool Wizard = false;
    int WizardStep = 0;
    bool Tune = false;
    TTuneMode TuneMode = TTuneMode::HighSpeed;
    double TargetRpm = 0;
};

TDriveChoice ChooseDrive(const TAssistantsShown& shown);

class TDemoDriver final : public QObject {
    Q_OBJECT
public:
    TDemoDriver(sim::TSimPort& port, ui::TFormWizard* wizard, ui::TFormAutotune* tune, QObject* parent = nullptr);

    static constexpr qint64 kLookEveryMs = 250;

private:
    void Look();
    void Follow();

    sim::TSimPort& m_port;
    sim::TEngineModel& m_engine;
    QPointer<ui::TFormWizard> m_wizard;
    QPointer<ui::TFormAutotune> m_tune;
    qint64 m_lastLookMs = -kLookEveryMs;
    TDriveChoice m_last;
    TDriveChoice m_free; // while no assistant asks for a drive
};

} // namespace ambrel::app
