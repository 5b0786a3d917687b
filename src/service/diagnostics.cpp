// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostics.h"

#include "link/linkmanager.h"
#include "service/troublecodes.h"

namespace ambrel {

// Registers the status poll with the link, which then calls PollStatus each kStatusTicks ticks
// whether or not the diagnostics window is open.
TDiagnostics::TDiagnostics(TLinkManager& link, QObject* parent) : QObject(parent), m_link(link) {
    m_link.RegisterPoll(&m_statusPoll);
    // A new connection starts with a dark lamp; the next status answer tells again.
    connect(&m_link, &TLinkManager::EcuConnected, this, [this] { SetCheckEngine(false); });
}

// Both consumers are handed to ForgetConsumer: this object receives the user's requests and
// m_statusConsumer receives the poll's, since each was passed to SendCommand.
TDiagnostics::~TDiagnostics() {
    m_link.UnregisterPoll(&m_statusPoll);
    m_link.ForgetConsumer(this);
    m_link.ForgetConsumer(&m_statusConsumer);
}

// ---------------------------------------------------------------- requests

void TDiagnostics::ReadCodes() {
    // Each answer replaces m_codes whole. If the answers arrive in the order sent, the status
    // answer's list, with its statuses, is what stays shown.
    m_link.SendCommand(Payload::TroubleCodes(Payload::TTroubleAction::Read), this);
    m_link.SendCommand(Payload::Plain(cmdReadDTCStatus), this);
}

void TDiagnostics::ClearCodes() {
    // The lamp goes dark and the list empties at once, without waiting for the ECU's answer to the
    // clear.
    m_link.SendCommand(Payload::TroubleCodes(Payload::TTroubleAction::Clear), this);
    SetCheckEngine(false);
    m_codes.clear();
    emit CodesChanged();
}

void TDiagnostics::ReadFreezeFrame() {
    m_link.SendCommand(Payload::Plain(cmdReadFreezeFrame), this);
}

void TDiagnostics::ReadVin() {
    m_link.SendCommand(Payload::VinRead(), this);
}

bool TDiagnostics::WriteVin(const QString& vin) {
    // VinToWrite gives no value for a VIN it rejects, so nothing reaches the link and the caller
    // learns it from the false.
    const std::optional<QByteArray> characters = VinToWrite(vin);
    if (!characters)
        return false;
    m_link.SendCommand(Payload::VinWrite(*characters), this);
    return true;
}

void TDiagnostics::ReadComErrors() {
    m_link.SendCommand(Payload::Plain(cmdReadComErrors), this);
}

void TDiagnostics::ReadCounters() {
    m_link.SendCommand(Payload::CountersRead(), this);
}

void TDiagnostics::ClearCounters() {
    m_link.SendCommand(Payload::CountersClear(), this);
}

void TDiagnostics::TakeCounters(const TCounters& counters) {
    // Both the session controller's reads and this object's own cmdCounters answers come through
    // here. A clear's answer leaves the counters shown as they were.
    if (counters.Lead != 1)
        return; // the answer to a clear carries no counters
    m_counters = counters;
    emit CountersChanged();
}

int TDiagnostics::PollStatus() {
    // m_statusWaiting only goes from 0 to 1, and only when SendCommand accepted the request. It
    // returns to 0 on the status consumer's reply, failure or timeout, so at most one poll request
    // is ever outstanding.
    if (m_statusWaiting == 0 && m_link.SendCommand(Payload::Plain(cmdReadDTCStatus), &m_statusConsumer))
        ++m_statusWaiting;
    return kStatusTicks;
}

// ---------------------------------------------------------------- answers

void TDiagnostics::TStatusConsumer::OnReply(const TFrame& reply) {
    // The slot is freed before the answer is handled, and the poll's answer then goes through the
    // same OnReply as a user's request.
    m_owner.m_statusWaiting = 0;
    m_owner.OnReply(reply);
}

void TDiagnostics::TStatusConsumer::OnFailure() {
    // Also reached on a timeout. Freeing the slot lets the next tick try again, and nothing shown
    // changes.
    m_owner.m_statusWaiting = 0;
}

void TDiagnostics::OnReply(const TFrame& reply) {
    const QByteArray data = reply.FrameDataPart();
    switch (reply.RequestCode()) {
    // The plain list carries no status, so the lamp is switched off and each entry gets an empty
    // Status.
    case cmdTroubleCodes:
        SetCheckEngine(false);
        m_codes.clear();
        for (const quint16 code : Answer::TroubleCodes(data))
            m_codes.append({code, std::nullopt});
        emit CodesChanged();
        break;
    case cmdReadDTCStatus: {
        const QList<TDtcStatusEntry> entries = Answer::DtcStatus(data);
        m_codes.clear();
        for (const TDtcStatusEntry& entry : entries)
            m_codes.append({entry.Code, entry});
        // Unlike the plain answer, the status answer sets the lamp from its entries.
        SetCheckEngine(AnyCodePresent(entries));
        emit CodesChanged();
        break;
    }
    case cmdReadComErrors:
        emit ComErrorsRead(Answer::ComErrors(data));
        break;
    case cmdCounters:
        TakeCounters(Answer::Counters(data));
        break;
    case cmdVIN:
        // Only an 18-byte answer whose first byte is 2 is taken. The 17 bytes after that byte
        // become the VIN, and any other answer is dropped without a signal.
        if (data.size() == 18 && static_cast<quint8>(data.at(0)) == 2)
            emit VinRead(QString::fromLatin1(data.mid(1)));
        break;
    case cmdReadFreezeFrame:
        // Replaced on every answer. A short answer yields a record with only its leading fields
        // set.
        m_freezeFrame = ParseFreezeFrame(data);
        emit FreezeFrameChanged();
        break;
    default:
        break;
    }
}

// A refused or unanswered request changes nothing shown: the link reports it in the COM list.
void TDiagnostics::OnFailure() {}
void TDiagnostics::OnTimeout() {}

void TDiagnostics::SetCheckEngine(bool on) {
    // The signal fires only on a change, so repeated status answers with the same result do not
    // re-signal.
    if (m_checkEngine == on)
        return;
    m_checkEngine = on;
    emit CheckEngineChanged(on);
}

// ---------------------------------------------------------------- lines

QStringList TDiagnostics::CodeLines() const {
    QStringList lines;
    for (const TCodeEntry& entry : m_codes)
        lines.append(entry.Status ? DtcStatusLine(*entry.Status) : TroubleCodeLine(entry.Code));
    if (lines.isEmpty())
        lines.append(NoTroubleCodeLine());
    return lines;
}

QStringList TDiagnostics::CounterLines() const {
    // Before the first counters arrive there is no value, so the list is empty.
    return m_counters ? CountersLines(*m_counters) : QStringList();
}

} // namespace ambrel
