#include "autotunelink.h"

#include "link/linkmanager.h"
#include "measure/acquisitions.h"

namespace ambrel {

TLinkedAutoTune::TLinkedAutoTune(TLinkManager& link, TAcquisitions& acquisitions, TDataMap& model, QObject* parent)
    : QObject(parent), m_link(link), m_acquisitions(acquisitions), m_tune(model, *this) {
    connect(&m_acquisitions, &TAcquisitions::MeasuresDerived, this, [this](quint16) {
        if (m_tune.SampleData())
            ++m_replies;
        m_tune.Sample(m_acquisitions.Measures());
    });
    connect(&m_link, &TLinkManager::EcuDisconnected, this, [this] { m_tune.Abort(); });
    connect(&m_link, &TLinkManager::PortLost, this, [this] { m_tune.Abort(); });
}

void TLinkedAutoTune::SendCommand(const QByteArray& payload) {
    m_link.SendCommand(payload, nullptr, 0);
}

void TLinkedAutoTune::SetStatusUpdate(bool on) {
    m_acquisitions.SetStatusUpdate(on);
}

} // namespace ambrel
