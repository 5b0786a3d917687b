// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeport.h"

#include "link/framecodec.h"

namespace ambrel::test {

bool TFakeSerialPort::Open(const QString& name, int baud, int stopBits) {
    // Marks the port closed before checking, so a failed open of a port that was open leaves it
    // closed. The name is kept even when the open fails. A name in Refusals is checked before
    // Refuse, so a name in both reports "Permission denied".
    m_open = false;
    m_name = name;
    m_refusal = Refusals.value(name);
    if (m_refusal.Kind != TPortRefusalKind::None) {
        m_error = QStringLiteral("Permission denied");
        return false;
    }
    if (Refuse.contains(name)) {
        m_error = QStringLiteral("No such file or directory");
        return false;
    }
    m_open = true;
    Baud = baud;
    StopBits = stopBits;
    return true;
}

void TFakeSerialPort::Close() {
    m_open = false;
}

bool TFakeSerialPort::SetLineSettings(int baud, int stopBits) {
    Baud = baud;
    StopBits = stopBits;
    return true;
}

bool TFakeSerialPort::Write(const QByteArray& bytes) {
    // Only successful writes are recorded in Written and reported through BytesSent.
    if (!m_open || FailWrites) {
        m_error = QStringLiteral("Write failed");
        return false;
    }
    Written << bytes;
    emit BytesSent(bytes.size());
    return true;
}

bool TFakeSerialPort::Flush() {
    // Every call is counted, including failed ones. LoseOnFlush wins over FailFlush and closes the
    // port, while FailFlush leaves it open.
    ++FlushCount;
    if (LoseOnFlush) {
        Unplug();
        return false;
    }
    if (FailFlush) {
        m_error = QStringLiteral("Flush failed");
        return false;
    }
    return true;
}

void TFakeSerialPort::FeedPayload(const QByteArray& payload, int fragment) {
    const QByteArray bytes = EscapeFrame(BuildFrame(payload));
    // A fragment of zero or less feeds the whole stuffed frame at once. Otherwise, 10 bytes with a
    // fragment of 4 are fed as 4, 4 and 2.
    if (fragment <= 0) {
        Feed(bytes);
        return;
    }
    for (qsizetype i = 0; i < bytes.size(); i += fragment)
        Feed(bytes.mid(i, fragment));
}

void TFakeSerialPort::Unplug() {
    m_open = false;
    emit Failed(QStringLiteral("Input/output error"), true);
}

QList<QByteArray> TFakeSerialPort::Frames() const {
    QList<QByteArray> frames;
    for (const QByteArray& w : Written)
        frames << UnescapeFrame(w);
    return frames;
}

QList<quint16> TFakeSerialPort::WrittenCodes() const {
    // Gives one code per recorded write, in the order the writes were made.
    QList<quint16> codes;
    for (const QByteArray& f : Frames())
        codes << FrameCode(f);
    return codes;
}

} // namespace ambrel::test
