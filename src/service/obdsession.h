// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TObdSession: the conversation behind the eOBD window. The window sends nothing itself:
// it chooses what the acquisition poll asks for (the scan-tool record, the raw log answer,
// or nothing), and this object queues that request on each poll, unless one is already
// waiting, and turns the answers into lines: the named values of the scan tool, or one
// hexadecimal log line an answer while the log is not paused.

#include "link/frame.h"

#include <QObject>
#include <QStringList>

namespace ambrel {

class TLinkManager;

enum TOBDtypeOfAcquisition { OBDlog = 0, OBDacquire = 1, OBDnone = 2 };

class TObdSession final : public QObject, private TConsumerInterface {
    Q_OBJECT
public:
    explicit TObdSession(TLinkManager& link, QObject* parent = nullptr);
    ~TObdSession() override;

    TOBDtypeOfAcquisition OBDtypeOfAcquisition() const { return m_type; }
    void SetOBDtypeOfAcquisition(TOBDtypeOfAcquisition type) { m_type = type; }
    // While paused the log takes no answers; the polling goes on.
    void SetLogPaused(bool paused) { m_paused = paused; }
    bool LogPaused() const { return m_paused; }

    // One step of the acquisition poll: queues the request of the current type unless one
    // of its kind is already queued.
    void PollStep();

signals:
    // The scan-tool lines of the latest record ("DTC_StoreNumber = 0", ...).
    void ScanRead(const QStringList& lines);
    void LogLine(const QString& line);

private:
    void OnReply(const TFrame& reply) override;
    void OnFailure() override {}
    void OnTimeout() override {}

    TLinkManager& m_link;
    TOBDtypeOfAcquisition m_type = OBDnone;
    bool m_paused = false;
};

} // namespace ambrel
