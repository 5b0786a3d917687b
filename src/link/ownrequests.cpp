// SPDX-License-Identifier: GPL-3.0-or-later
// The link's own requests to the ECU: the reset, the boot monitor's line, and the answers
// to the connection check (the identification) and the strategy request.

#include "linkmanager.h"

#include "bytequeue.h"
#include "commands.h"

namespace ambrel {

// ---------------------------------------------------------------- reset and boot monitor

void TLinkManager::ResetECU() {
    // All poll modes and the map refresh are switched off before the reset is queued, so none of
    // them is left on when the ECU restarts. The reply comes back to OnReply and enters the boot
    // monitor; a timeout ends in the ResetFailed notice in OnTimeout.
    m_modes->SetStandardAcquisition(false);
    m_modes->SetStatusUpdate(false);
    m_modes->SetRecording(false);
    m_mapRefresh->SetEnableMapRefresh(false);
    QueueCommand(Payload::ResetECU(), this, 1);
}

// The monitor flag is set and the signal is emitted even if the port is closed or the new line
// settings fail; a failure is only reported through PortFailure. The monitor runs at kMonitorBaud
// with two stop bits.
void TLinkManager::EnterBootMonitor() {
    m_log.Clear();
    FlushLink();
    m_queue.SetEnabled(false);
    SetCaptureEnabled(false);
    m_bootMonitor = true;
    if (m_port.IsOpen() && !m_port.SetLineSettings(kMonitorBaud, 2))
        PortFailure(m_port.ErrorString(), false);
    m_monitorCounter = kMonitorTicks;
    emit BootMonitorChanged(true);
}

// This undoes EnterBootMonitor: normal speed with one stop bit. The link is flushed last, after
// the line is back at normal speed.
void TLinkManager::LeaveBootMonitor() {
    m_bootMonitor = false;
    if (m_port.IsOpen() && !m_port.SetLineSettings(kNormalBaud, 1))
        PortFailure(m_port.ErrorString(), false);
    emit BootMonitorChanged(false);
    FlushLink();
}

// The monitor counter and the reply timer are stopped with -1, and the queue and capture are
// disabled before the port is flushed. If the flush fails, the method returns with the line not
// held and the queue still disabled. If the line settings fail, the line counts as held but no
// signal is emitted.
void TLinkManager::HoldBootloaderLine() {
    m_monitorCounter = -1;
    m_bootMonitor = false;
    m_replyTimer = -1;
    m_queue.SetEnabled(false);
    SetCaptureEnabled(false);
    if (!FlushPort())
        return;
    m_bootloaderLine = true;
    if (m_port.IsOpen() && !m_port.SetLineSettings(kMonitorBaud, 2)) {
        PortFailure(m_port.ErrorString(), false);
        return;
    }
    emit BootMonitorChanged(true);
}

// The signal is emitted only when the line was held, so a second call or a call without
// HoldBootloaderLine emits nothing. The normal line settings are restored either way.
void TLinkManager::ReleaseBootloaderLine() {
    const bool held = m_bootloaderLine;
    m_bootloaderLine = false;
    if (m_port.IsOpen() && !m_port.SetLineSettings(kNormalBaud, 1))
        PortFailure(m_port.ErrorString(), false);
    if (held)
        emit BootMonitorChanged(false);
    FlushLink();
}

// Text is written only while HoldBootloaderLine holds the line and the port is open; otherwise the
// result is false.
bool TLinkManager::WriteBootloaderText(const QByteArray& text) {
    // Not logged: the log shows the bootloader's side of the dialogue, as it does after a reset.
    if (!m_bootloaderLine || !m_port.IsOpen())
        return false;
    return m_port.Write(text);
}

// ---------------------------------------------------------------- the link's own answers

void TLinkManager::OnReply(const TFrame& reply) {
    // Only the replies to the link's own commands are handled here; any other code falls to
    // default and is ignored.
    switch (reply.Code()) {
    case ReplyCodeFor(cmdCheckConnection):
        if (!m_modes->StatusUpdate())
            m_modes->SetStatusUpdate(true);
        // Standard acquisition is started only when it is wanted and not yet running, and minimums
        // acquisition is switched off together with it.
        if (m_modes->WantsStandardAcquisition() && !m_modes->StandardAcquisition()) {
            m_modes->SetStandardAcquisition(true);
            m_modes->SetMinimumsAcquisition(false);
        }
        m_mapRefresh->SetEnableMapRefresh(true);
        emit PortMenuChanged();
        break;
    case ReplyCodeFor(cmdReadIdent):
        ParseIdentification(reply.FrameDataPart());
        emit IdentificationChanged();
        break;
    case ReplyCodeFor(cmdResetECU):
        EnterBootMonitor();
        break;
    // Only answers 1 and 2 are kept, as 0 and 1. For example, answer 2 stores 1, and with Flag set
    // this gives CompensatedSelected. Any other answer leaves the previous value. StrategyReported
    // is still emitted, possibly with that older value or a negative one.
    case ReplyCodeFor(cmdStrategy): {
        const int answer = Answer::Strategy(reply.FrameDataPart());
        if (answer == 1 || answer == 2)
            m_reportedStrategy = answer - 1;
        if (reply.Flag != 0 && m_reportedStrategy >= 0)
            emit Notice(m_reportedStrategy == 1 ? TLinkNotice::CompensatedSelected : TLinkNotice::SlaveSelected);
        emit StrategyReported(m_reportedStrategy, reply.Flag != 0);
        break;
    }
    default:
        break;
    }
}

// Only the command at the head of the queue is judged. An empty queue, or any other command, gets
// no reaction here.
void TLinkManager::OnTimeout() {
    const TFrame* head = m_queue.HeadFrame();
    if (!head)
        return;
    if (head->Code() == cmdCheckConnection) {
        ReportState(TLinkState::NotConnected);
        SetECUisConnected(false);
        ReadPortList();
        emit ConnectionCheckFailed();
    } else if (head->Code() == cmdResetECU) {
        emit Notice(TLinkNotice::ResetFailed);
    }
}

void TLinkManager::ParseIdentification(const QByteArray& text) {
    // Runs of spaces give no empty words. A text of fewer than three words is ignored entirely and
    // nothing is stored.
    const QStringList words = QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 3)
        return;
    m_identification = QString::fromLatin1(text);
    m_ecuFamily = words.first().contains(QLatin1String("WUX")) ? 0 : 1;
    // The version is the first word that holds a dot. Without one, the text and the family are
    // kept, but no state event follows.
    qsizetype versionIndex = -1;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words[i].contains(QLatin1Char('.'))) {
            versionIndex = i;
            break;
        }
    if (versionIndex < 0)
        return;
    const QString version = words[versionIndex];
    QString name;
    // Each word before the version is prefixed with a space, so the name starts with one. Example:
    // "A B 3.4.5 X" gives name " A B", version "3.4.5" and serial "X".
    for (qsizetype i = 0; i < versionIndex; ++i)
        name += QLatin1Char(' ') + words[i];

    // The numbers are read before the panel text is made, so it shows this ECU's hardware.
    int* const fields[3] = {&m_firmwareMajor, &m_hardwareVersion, &m_firmwareRelease};
    const QStringList parts = version.split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // A part that is missing or not a number stops the reading, and the later fields keep
        // their earlier values. For example, "2.1" sets the major version to 2 and the hardware
        // version to 1, and the release is left unchanged.
        const int value = i < parts.size() ? parts[i].toInt(&ok) : 0;
        if (!ok)
            break;
        *fields[i] = value;
    }
    // The hardware version never goes below 3, so "2.1" reports hardware 3.
    if (m_hardwareVersion < 3)
        m_hardwareVersion = 3;

    TLinkStateEvent event;
    event.State = TLinkState::Connected;
    event.Port = PortLabel();
    event.Detail = name;
    event.HardwareVersion = m_hardwareVersion;
    event.Version = version;
    // The serial is the last word, which can be the version itself when the version comes last.
    event.Serial = words.last();
    emit StateChanged(event);
}

} // namespace ambrel
