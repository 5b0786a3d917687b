// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytequeue.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

// Empties the data and puts the cursor back on the first byte, so Position again equals the number
// of bytes written plus one.
void TByteQueue::Reset() {
    m_data.clear();
    m_position = 1;
}

void TByteQueue::ResetFromFrame(const QByteArray& frame) {
    // Frame layout: FE 01 02 Length CodeLo CodeHi data... CsLo CsHi FE.
    // The data is Length - 7 bytes from the seventh byte; the Length byte is
    // trusted only as far as the received bytes reach.
    m_position = 1;
    m_data.clear();
    // Anything shorter than the six header bytes has no data part, so the queue stays empty.
    if (frame.size() < 6)
        return;
    const int length = static_cast<quint8>(frame.at(3));
    // A Length byte of 20 on a 10-byte frame gives clamp(13, 0, 4) = 4 bytes, those from index 6
    // to the end of what arrived; a Length below 7 gives none.
    const int count = std::clamp(length - 7, 0, static_cast<int>(frame.size()) - 6);
    m_data = frame.mid(6, count);
}

void TByteQueue::ResetFromData(const QByteArray& data) {
    m_data = data;
    m_position = 1;
}

// The cursor is 1-based, so n bytes are there when the last one, at position + n - 1, is inside
// the data. With 3 bytes and the cursor at 2, Available(2) is true and Available(3) is false. A
// negative n is never available.
bool TByteQueue::Available(int n) const {
    return n >= 0 && m_data.size() >= static_cast<qsizetype>(m_position) + n - 1;
}

// k counts from the cursor, and any index outside the data reads as 0 instead of failing.
quint8 TByteQueue::Peek(int k) const {
    const qsizetype index = static_cast<qsizetype>(m_position) - 1 + k;
    if (index < 0 || index >= m_data.size())
        return 0;
    return static_cast<quint8>(m_data.at(index));
}

bool TByteQueue::ReadByte(int& v) {
    if (!Available(1))
        return false;
    v = Peek(0);
    m_position += 1;
    return true;
}

bool TByteQueue::ReadWord(int& v) {
    if (!Available(2))
        return false;
    // Little-endian: the bytes 34 12 give 0x1234.
    v = Peek(0) + 256 * Peek(1);
    m_position += 2;
    return true;
}

bool TByteQueue::ReadLongWord(quint32& v) {
    if (!Available(4))
        return false;
    v = static_cast<quint32>(Peek(0)) | static_cast<quint32>(Peek(1)) << 8 |
        static_cast<quint32>(Peek(2)) << 16 | static_cast<quint32>(Peek(3)) << 24;
    m_position += 4;
    return true;
}

bool TByteQueue::ReadBytes(QByteArray& s, int n) {
    if (!Available(n))
        return false;
    s = m_data.mid(m_position - 1, n);
    m_position += n;
    return true;
}

// Out-of-range values are clamped, not wrapped: -5 writes 0 and 300 writes 255. The cursor
// advances with each write.
void TByteQueue::WriteByte(qint64 v) {
    m_data.append(static_cast<char>(std::clamp<qint64>(v, 0, 255)));
    m_position += 1;
}

void TByteQueue::WriteWord(qint64 v) {
    const auto w = static_cast<quint16>(std::clamp<qint64>(v, 0, 65535));
    m_data.append(static_cast<char>(w & 0xFF));
    m_data.append(static_cast<char>(w >> 8));
    m_position += 2;
}

void TByteQueue::WriteBytes(const QByteArray& bytes) {
    m_data.append(bytes);
    m_position += static_cast<int>(bytes.size());
}

QString HexByte(quint8 b, bool withPrefix) {
    const QString digits = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return withPrefix ? QStringLiteral("0x") + digits : digits;
}

QString HexWord(quint16 w) {
    return QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper();
}

// Each byte is followed by a space, the last one included, so {0x01, 0xFF} gives "01 FF ".
QString HexDump(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        out += HexByte(static_cast<quint8>(c));
        out += QLatin1Char(' ');
    }
    return out;
}

QString PrintableText(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<quint8>(c);
        // Control bytes and bytes above the printable ASCII range show as '.'.
        out += (b < 32 || b > 126) ? QLatin1Char('.') : QLatin1Char(static_cast<char>(b));
    }
    return out;
}

QByteArray LeftPart(const QByteArray& s, int n) {
    return s.left(std::max(n, 0));
}

QByteArray RightPart(const QByteArray& s, int n) {
    return s.right(std::max(n, 0));
}

// from is 1-based, as in MiddlePart("abcdef", 2, 3) = "bcd". A count reaching past the end returns
// only the bytes that are there.
QByteArray MiddlePart(const QByteArray& s, int from, int n) {
    if (from < 1 || from > s.size() || n <= 0)
        return {};
    return s.mid(from - 1, n);
}

double RoundToStep(double value, double step) {
    if (step == 0)
        return value;
    // q is truncated toward zero. With value 7 and step 2, q = 3 and r = 1, which is not below
    // half a step, so the result is 8. With 6.9, r = 0.9 and the result is 6.
    const double q = std::trunc(value / step);
    const double r = value - q * step;
    return (step / 2 > r) ? q * step : (q + 1) * step;
}

} // namespace ambrel
