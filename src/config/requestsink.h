// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the configuration model sends its block requests: the link manager in the
// programs, a recorder in the tests of transfer order and progress.

#include "link/frame.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

namespace ambrel {

class TLinkManager;

class TRequestSink {
public:
    virtual ~TRequestSink() = default;
    virtual bool SendCommand(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag) = 0;
    virtual bool ECUisConnected() const = 0;
    // Code of the request at the head of the transmit queue (the one that just timed out
    // while its consumer hears of it), 0 when the queue is empty.
    virtual quint16 HeadCode() = 0;
    // The identification text of the ECU last connected (empty: not known).
    virtual QString EcuIdentification() const { return {}; }
};

class TLinkRequestSink final : public TRequestSink {
public:
    // Plain: requests are queued as they are, with no connection check put in front (a
    // tool that has the link to itself, as the flasher).
    enum class TQueueing { WithConnectionCheck, Plain };
    explicit TLinkRequestSink(TLinkManager& link, TQueueing queueing = TQueueing::WithConnectionCheck);
    bool SendCommand(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag) override;
    bool ECUisConnected() const override;
    quint16 HeadCode() override;
    QString EcuIdentification() const override;

private:
    QPointer<TLinkManager> m_link;
    TQueueing m_queueing;
};

} // namespace ambrel
