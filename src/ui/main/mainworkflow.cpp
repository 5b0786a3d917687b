// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainworkflow.h"
#include "maintexts.h"

#include "config/datamap.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "session/session.h"

#include <QCoreApplication>

namespace ambrel::ui {

// The solenoid reset sets the state to enabled, so any pending enable or disable request is
// dropped and OnMeasuresDerived reports nothing more until a new request is made.
TMainWorkflow::TMainWorkflow(TLinkManager& link, TDataMap& config, TAcquisitions& acquisitions, TSession& session,
                             QObject* parent)
    : QObject(parent), m_link(link), m_config(config), m_acquisitions(acquisitions), m_session(session) {
    // A freshly connected ECU runs its solenoid in normal operation: the check mark goes.
    connect(&m_session, &TSession::SolenoidReset, this, [this] {
        m_solenoidState = solEnabled;
        emit SolenoidChecked(false);
    });
    connect(&m_session, &TSession::StrategyConfirmed, this, &TMainWorkflow::StrategyApplied);
    connect(&m_session, &TSession::WizardRequested, this, &TMainWorkflow::WizardRequested);
}

bool TMainWorkflow::Connected() const {
    return m_link.ECUisConnected();
}

TSettingsStore& TMainWorkflow::Settings() {
    return m_session.Settings();
}

int TMainWorkflow::StrategyFlag() const {
    return m_config.Config().StrategyFlag;
}

int TMainWorkflow::FirmwareFeatureLevel() const {
    return m_session.FirmwareFeatureLevel();
}

void TMainWorkflow::SendStrategy(int strategyFlag, quint8 flag) {
    m_session.SendStrategy(strategyFlag, flag);
}

// The connection is sampled before the session acts. While connected, the ECU's answer arrives as
// StrategyConfirmed, which the constructor relays as StrategyApplied; without an ECU the signal is
// emitted here instead.
void TMainWorkflow::SwitchStrategy() {
    const bool connected = m_link.ECUisConnected();
    m_session.SwitchStrategy();
    if (!connected)
        emit StrategyApplied(); // no ECU to confirm it: switched at once
}

// Without an ECU nothing is sent and the state is left as it was, so the check mark keeps its last
// confirmed value.
void TMainWorkflow::RequestSolenoid(bool disable) {
    if (!m_link.ECUisConnected())
        return;
    m_link.SendCommand(Payload::SolenoidDisable(disable), this, 1);
    // Only the request is recorded here. The state reaches solEnabled or solDisabled, and the
    // check mark moves, only when a later live status confirms it in OnMeasuresDerived.
    m_solenoidState = disable ? solDisableRequested : solEnableRequested;
}

void TMainWorkflow::OnMeasuresDerived() {
    const TDerivedMeasures& m = m_acquisitions.Measures();
    // Running on petrol counts as enabled: the ECU keeps the solenoid shut on petrol.
    if (m_solenoidState == solEnableRequested && (m.SolenoidOpen || m.OnPetrol)) {
        m_solenoidState = solEnabled;
        emit Message(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Solenoid enabled")), 500);
        emit SolenoidChecked(false);
    }
    if (m_solenoidState == solDisableRequested && !m.SolenoidOpen) {
        m_solenoidState = solDisabled;
        emit Message(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Solenoid disabled")), 500);
        emit SolenoidChecked(true);
    }
}

bool TMainWorkflow::EngineRunning() const {
    return m_acquisitions.Measures().EngineState == esEngineOn;
}

void TMainWorkflow::RequestSequence() {
    m_acquisitions.RequestSequence();
}

// The acquisition mode and the map refresh are switched before polling starts or stops.
void TMainWorkflow::SetStatusUpdate(bool on) {
    m_link.AcquisitionModes().SetStatusUpdate(on);
    m_link.MapRefresh().SetEnableMapRefresh(on);
    if (on)
        m_link.StartPolling();
    else
        m_link.StopPolling();
}

} // namespace ambrel::ui
