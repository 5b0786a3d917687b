// SPDX-License-Identifier: GPL-3.0-or-later
#include "simtime.h"

#include "simport.h"
#include "simserver.h"

#include "link/linkmanager.h"

#include <QCoreApplication>

namespace ambrel::sim {

// The server's clock becomes a lambda that returns m_nowMs, so the ECU behind the pseudo-terminal
// only ever sees simulated time. The lambda captures this, so the server must not read its clock
// after this object is gone.
TSimulatedTime::TSimulatedTime(TLinkManager& link, TSimServer& server, QObject* parent)
    : QObject(parent), m_link(link), m_server(&server), m_ecu(server.Ecu()) {
    server.SetClock([this] { return m_nowMs; });
    // An interval of 0 fires whenever the event loop has nothing else to do, so steps follow each
    // other as fast as the answers come.
    m_pump.setInterval(0);
    connect(&m_pump, &QTimer::timeout, this, &TSimulatedTime::Pump);
}

TSimulatedTime::TSimulatedTime(TLinkManager& link, TSimPort& port, QObject* parent)
    : QObject(parent), m_link(link), m_port(&port), m_ecu(port.Ecu()) {
    port.SetClock([this] { return m_nowMs; });
    m_pump.setInterval(0);
    connect(&m_pump, &QTimer::timeout, this, &TSimulatedTime::Pump);
}

bool TSimulatedTime::Waiting() const {
    // In process every byte crosses within the step: there is nothing to wait for.
    return m_server && (m_link.CaptureEnabled() || m_server->HasPendingOutput());
}

void TSimulatedTime::Start() {
    m_pump.start();
}

void TSimulatedTime::Stop() {
    m_pump.stop();
}

// If nothing is awaited, both flags are cleared and a step is taken. If an answer is awaited, the
// wall clock starts once and steps are held back until kSilentWallMs (1000 ms) have passed; then
// the answer is given up on. From then on every timeout steps, until Waiting() turns false.
void TSimulatedTime::Pump() {
    if (!Waiting()) {
        m_waiting = m_gaveUp = false;
    } else if (!m_gaveUp) {
        if (!m_waiting) {
            m_waiting = true;
            m_waitingSince.start();
        }
        if (m_waitingSince.elapsed() < kSilentWallMs)
            return; // the event loop carries the bytes meanwhile
        m_gaveUp = true;
    }
    StepNow();
}

// This is the blocking form of Pump. It spins the event loop in slices of up to 5 ms for at most
// 1000 ms while an answer is awaited. m_gaveUp keeps whether it is still awaited, so the next Step
// does not wait another second for the same answer.
void TSimulatedTime::Step() {
    QElapsedTimer waited;
    waited.start();
    while (Waiting() && !m_gaveUp && waited.elapsed() < kSilentWallMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents(); // deliveries and writes already posted
    m_gaveUp = Waiting();
    StepNow();
}

// Steps are whole 10 ms ticks, so a span that is not a multiple overshoots: Run(25) from 0 takes
// three steps and ends at 30.
void TSimulatedTime::Run(qint64 ms) {
    const qint64 until = m_nowMs + ms;
    while (m_nowMs < until)
        Step();
}

// `done` is tested before each step, so it returns true at once if it already holds. With ms = 20
// it takes at most two steps.
bool TSimulatedTime::RunUntil(const std::function<bool()>& done, qint64 ms) {
    const qint64 until = m_nowMs + ms;
    while (!done()) {
        if (m_nowMs >= until)
            return false;
        Step();
    }
    return true;
}

void TSimulatedTime::StepNow() {
    if (m_port)
        m_port->Pump(); // what the link wrote is heard now
    m_link.DeliverPendingReplies();
    // The clock moves before the ECU advances, so the ECU works at the new time. The second Pump
    // hands the link what the ECU sent by then, before Tick, so this tick already sees the reply.
    m_nowMs += kTickMs;
    m_ecu.Advance(m_nowMs);
    if (m_port) {
        m_port->Pump(); // what has crossed the line by now
        m_link.DeliverPendingReplies();
    }
    m_link.Tick();
    emit Ticked(m_nowMs);
}

} // namespace ambrel::sim
