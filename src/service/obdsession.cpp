// SPDX-License-Identifier: GPL-3.0-or-later
#include "obdsession.h"

#include "link/commands.h"
#include "link/linkmanager.h"
#include "service/obd.h"

namespace ambrel {

// Queues the request chosen by m_type on each PollStep, with this object as consumer. It turns
// each answer into a signal: cmdReadOBD2 into scan lines with units, and cmdReadOBD into a hex log
// line.
TObdSession::TObdSession(TLinkManager& link, QObject* parent) : QObject(parent), m_link(link) {}

TObdSession::~TObdSession() {
    // A request still queued must not reach this object once it is gone.
    m_link.ForgetConsumer(this);
}

void TObdSession::PollStep() {
    quint16 code = 0;
    if (m_type == OBDlog)
        code = cmdReadOBD;
    else if (m_type == OBDacquire)
        code = cmdReadOBD2;
    // OBDnone leaves code at 0, so nothing is sent. A request of the same code still in the queue
    // is not doubled.
    if (code == 0 || m_link.Queue().Contains(code))
        return;
    m_link.SendCommand(Payload::Plain(code), this);
}

void TObdSession::OnReply(const TFrame& reply) {
    const QByteArray data = reply.FrameDataPart();
    switch (reply.RequestCode()) {
    case cmdReadOBD2:
        emit ScanRead(ObdScanLines(ParseObdScanRecord(data), true));
        break;
    case cmdReadOBD:
        if (!m_paused)
            emit LogLine(ObdLogLine(data));
        break;
    default:
        break;
    }
}

} // namespace ambrel
