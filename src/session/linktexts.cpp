// SPDX-License-Identifier: GPL-3.0-or-later
#include "linktexts.h"

#include "link/bytequeue.h"

#include <QCoreApplication>

namespace ambrel {

namespace {
// Every text is looked up under the "TLinkTexts" context, which must match the context in each
// QT_TRANSLATE_NOOP so that the entries extracted for translation are found at run time.
QString TrLinkTexts(const char* text) {
    return QCoreApplication::translate("TLinkTexts", text);
}
} // namespace

// Most states put a translated phrase before the port name. InUse and AccessDenied hand over to
// PortRefusalText, so both screens give the same advice.
QString LinkStateText(const TLinkStateEvent& e) {
    switch (e.State) {
    case TLinkState::Trying:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Trying on ")) + e.Port;
    case TLinkState::AutoScan:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Auto-scan on ")) + e.Port;
    case TLinkState::NoPort:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "No COM port found"));
    case TLinkState::AlreadyInUse:
        // The port comes first here, as in "COM3 already in use", so the translated part carries
        // no port.
        return e.Port + QLatin1Char(' ') + TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "already in use"));
    case TLinkState::PortError:
        // The system's own detail is shown untranslated after the port.
        return e.Port + QStringLiteral(": ") + e.Detail;
    case TLinkState::InUse:
    case TLinkState::AccessDenied:
        return PortRefusalText(e.Port, e.Refusal, e.Detail);
    case TLinkState::Breakdown:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Communication breakdown !"));
    case TLinkState::Modem:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "ERROR: modem on ")) + e.Port;
    case TLinkState::NotConnected:
        // An empty port means no port was ever tried, so the text reads the same as NoPort.
        return e.Port.isEmpty() ? TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "No COM port found"))
                                : TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "ECU not connected on ")) + e.Port;
    case TLinkState::Connected: {
        // The four-space gap separates the fields on one line. For example, Detail "X", port
        // "COM3", hardware 2, version "1.12" and serial "S1" give "X connected on COM3    HW: 2
        // FW: 1.12    S1".
        const QString gap(4, QLatin1Char(' '));
        return e.Detail + TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", " connected on ")) + e.Port + gap +
               TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "HW")) + QStringLiteral(": ") +
               QString::number(e.HardwareVersion) + gap + TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "FW")) +
               QStringLiteral(": ") + e.Version + gap + e.Serial;
    }
    }
    // This is reached only for a State value outside the listed enumerators, which gives an empty
    // text.
    return {};
}

// InUse, NotInGroup and NeedsLogin each get advice suited to the case. Denied and None fall
// through to the generic text, which shows the system's reason because nothing more is known.
QString PortRefusalText(const QString& port, const TPortRefusal& refusal, const QString& reason) {
    switch (refusal.Kind) {
    case TPortRefusalKind::InUse:
        // arg fills %1 with the port.
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "%1 is in use by another program: close that program and try again."))
            .arg(port);
    case TPortRefusalKind::NotInGroup:
        // A new group membership counts from the next login.
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "No permission to open %1: add your user to the \"%2\" group "
                                                  "(sudo usermod -aG %2 $USER), then log out and log in again."))
            .arg(port, refusal.Group);
    case TPortRefusalKind::NeedsLogin:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "No permission to open %1 yet: your user was added to the \"%2\" "
                                                  "group, which counts from the next login. Log out and log in again."))
            .arg(port, refusal.Group);
    case TPortRefusalKind::Denied:
    case TPortRefusalKind::None:
        break;
    }
    // The fallback for Denied, None and any unlisted kind uses `reason` as given, even if it is
    // empty.
    return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "No permission to open %1 (%2).")).arg(port, reason);
}

// The command code is formatted once by HexWord and follows the "0x" in each text that names a
// command. Line-level errors such as overrun, parity and framing carry no command, so they ignore
// it.
QString ComMessageText(const TComMessage& m) {
    const QString code = HexWord(m.Code);
    switch (m.Event) {
    case TComEvent::QueueFull:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Transmit queue full, command 0x")) + code +
               TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", " refused"));
    case TComEvent::WriteError:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port write error, command 0x")) + code +
               QStringLiteral(": ") + m.Detail;
    case TComEvent::FlushError:
        // A flush error names no command, only the system's detail.
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port flush error: ")) + m.Detail;
    case TComEvent::Incomplete:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Incoming frame incomplete, command 0x")) + code;
    case TComEvent::ChecksumIn:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Checksum error in incoming frame, command 0x")) + code;
    case TComEvent::Unexpected:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Unespected answer to command 0x")) + code;
    case TComEvent::Nack:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "NACK received to command 0x")) + code;
    case TComEvent::ChecksumOut:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Checksum error in outgoing frame, command 0x")) + code;
    case TComEvent::FrameTimeout:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Frame time-out error in command 0x")) + code;
    case TComEvent::Overrun:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port overrun error"));
    case TComEvent::Parity:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port parity error"));
    case TComEvent::Framing:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port framing error"));
    case TComEvent::TxFull:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM port full TX queue error"));
    case TComEvent::LineBreak:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "PC COM line break error"));
    }
    // An unlisted event gives an empty text, as in LinkStateText.
    return {};
}

// These are the same four notices whose display time LinkNoticeMilliseconds gives. A new notice
// needs a case in both functions.
QString LinkNoticeText(TLinkNotice notice) {
    switch (notice) {
    case TLinkNotice::EcuResetted:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "ECU resetted"));
    case TLinkNotice::SlaveSelected:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "SLAVE"));
    case TLinkNotice::CompensatedSelected:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "COMPENSATED"));
    case TLinkNotice::ResetFailed:
        return TrLinkTexts(QT_TRANSLATE_NOOP("TLinkTexts", "Reset failed: check connections."));
    }
    return {};
}

// The reset confirmation stays half as long as a strategy selection (500 against 1000 ms). A
// failed reset returns 0 because its text asks the user to act.
int LinkNoticeMilliseconds(TLinkNotice notice) {
    switch (notice) {
    case TLinkNotice::EcuResetted:
        return 500;
    case TLinkNotice::SlaveSelected:
    case TLinkNotice::CompensatedSelected:
        return 1000;
    case TLinkNotice::ResetFailed:
        return 0;
    }
    // An unlisted notice also gets 0, the value that waits.
    return 0;
}

} // namespace ambrel
