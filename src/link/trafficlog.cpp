// SPDX-License-Identifier: GPL-3.0-or-later
#include "trafficlog.h"

#include "bytequeue.h"

namespace ambrel {

// A 20-byte frame gives two lines: the prefix ("12:34:56 TX> ", 13 characters) with bytes 0 to 15,
// then 13 blanks with bytes 16 to 19. An empty frame gives no lines. The dump is padded to 48 so
// the printable text starts in the same column on every line.
QStringList TTrafficLog::FormatFrame(TDirection direction, const QByteArray& frame, const QTime& time) {
    const QString prefix =
        time.toString(QStringLiteral("HH:mm:ss")) + (direction == TDirection::TX ? QStringLiteral(" TX> ")
                                                                                 : QStringLiteral(" RX< "));
    const QString blanks(prefix.size(), QLatin1Char(' '));
    QStringList lines;
    for (qsizetype start = 0; start < frame.size(); start += kBytesPerLine) {
        const QByteArray group = frame.mid(start, kBytesPerLine);
        lines << (start == 0 ? prefix : blanks) + HexDump(group).leftJustified(48, QLatin1Char(' ')) +
                     QLatin1Char(' ') + PrintableText(group);
    }
    return lines;
}

void TTrafficLog::LogFrame(TDirection direction, const QByteArray& frame) {
    if (m_paused)
        return;
    // The check runs before appending, so the log can briefly hold up to 1000 lines plus one
    // frame's lines.
    if (m_lines.size() > kMaxLines) {
        m_lines.clear();
        emit Reset();
    }
    const QStringList lines = FormatFrame(direction, frame, QTime::currentTime());
    m_lines += lines;
    emit LinesAdded(lines);
}

void TTrafficLog::AppendEcho(const QByteArray& bytes) {
    // There must be a last line for the first characters to go onto.
    if (m_lines.isEmpty())
        m_lines << QString();
    for (char c : bytes) {
        if (c == '\r')
            m_lines << QString();
        else if (c != '\n')
            m_lines.last() += QChar::fromLatin1(c);
    }
    // The last line changed in place, which LinesAdded cannot express, so the window redraws from
    // Text().
    emit Reset();
}

void TTrafficLog::Clear() {
    m_lines.clear();
    emit Reset();
}

bool TTrafficLog::Contains(const QString& text) const {
    // A marker may straddle the line break of a CR, so search the whole text.
    return Text().contains(text);
}

} // namespace ambrel
