// SPDX-License-Identifier: GPL-3.0-or-later
#include "autotunelink.h"

#include "config/datamap.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"

namespace ambrel {

TLinkedAutoTune::TLinkedAutoTune(TLinkManager& link, TAcquisitions& acquisitions, TDataMap& model, QObject* parent)
    : QObject(parent), m_link(link), m_model(model), m_acquisitions(acquisitions), m_tune(model, *this) {
    connect(&m_acquisitions, &TAcquisitions::MeasuresDerived, this, [this](quint16) {
        if (m_tune.SampleData())
            ++m_replies;
        m_tune.Sample(m_acquisitions.Measures());
    });
    connect(&m_link, &TLinkManager::EcuDisconnected, this, &TLinkedAutoTune::LinkLost);
    connect(&m_link, &TLinkManager::PortLost, this, &TLinkedAutoTune::LinkLost);
    // The ECU is back and its gas map (the second bank comes last) has been read into the
    // model: the map from before the stopped run goes back into both.
    connect(&m_model, &TDataMap::BlockUploaded, this, [this](int block, int bank) {
        const int gasBlock = m_model.Config().StrategyFlag == strategyCompensated ? 4 : 8;
        if (!m_owed || block != gasBlock || bank != 2)
            return;
        const TConfiguration before = *m_owed;
        m_owed.reset();
        m_tune.RestoreGasMap(before);
    });
}

void TLinkedAutoTune::LinkLost() {
    if (m_tune.Running() && m_tune.Before())
        m_owed = *m_tune.Before();
    m_tune.Abort();
}

void TLinkedAutoTune::SendCommand(const QByteArray& payload) {
    m_link.SendCommand(payload, nullptr, 0);
}

void TLinkedAutoTune::SetStatusUpdate(bool on) {
    m_acquisitions.SetStatusUpdate(on);
}

} // namespace ambrel
