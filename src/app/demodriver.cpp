// SPDX-License-Identifier: GPL-3.0-or-later
#include "demodriver.h"

#include "ui/assist/formautotune.h"
#include "ui/assist/formwizard.h"

#include <cmath>

namespace ambrel::app {

TDriveChoice ChooseDrive(const TAssistantsShown& shown) {
    using S = sim::TDriveScenario;
    // The auto-tune window is open over the wizard's steps 7 and 8 too: it decides.
    if (shown.Tune) {
        if (shown.TuneMode == TTuneMode::Idle)
            return {S::Idle, 0};
        return {S::Cruise, static_cast<int>(std::lround(shown.TargetRpm))};
    }
    if (shown.Wizard)
        return {shown.WizardStep == 6 ? S::Cycle : S::Idle, 0}; // step 6 wants rev-ups
    return {S::Cycle, 0};
}

TDemoDriver::TDemoDriver(sim::TSimPort& port, ui::TFormWizard* wizard, ui::TFormAutotune* tune, QObject* parent)
    : QObject(parent), m_port(port), m_engine(port.Ecu().Engine()), m_wizard(wizard), m_tune(tune) {
    // A driver looks at the screen now and then, not at every repaint.
    connect(&m_port, &sim::TSimPort::RequestReceived, this, &TDemoDriver::Look);
    m_last.Scenario = m_free.Scenario = m_engine.Scenario();
}

void TDemoDriver::Look() {
    const qint64 now = m_port.ElapsedMs();
    if (now - m_lastLookMs < kLookEveryMs)
        return;
    m_lastLookMs = now;
    Follow();
}

void TDemoDriver::Follow() {
    TAssistantsShown shown;
    if (m_wizard && m_wizard->isVisible()) {
        shown.Wizard = true;
        shown.WizardStep = m_wizard->Run().Step();
    }
    if (m_tune && m_tune->isVisible()) {
        shown.Tune = true;
        shown.TuneMode = m_tune->Tune().Mode();
        shown.TargetRpm = m_tune->Tune().TargetRpm();
    }
    TDriveChoice choice = ChooseDrive(shown);
    if (!shown.Wizard && !shown.Tune)
        choice = m_free; // the drive the demo was started with (the cycle, or the road drive)
    if (choice == m_last)
        return;
    m_last = choice;
    if (choice.Scenario == sim::TDriveScenario::Cruise)
        m_engine.SetCruiseRpm(choice.CruiseRpm);
    m_engine.SetScenario(choice.Scenario);
}

} // namespace ambrel::app
