// SPDX-License-Identifier: GPL-3.0-or-later
#include "memorywatch.h"

#include "link/commands.h"
#include "link/linkmanager.h"

#include <QCoreApplication>
#include <algorithm>

namespace ambrel {

namespace {

// Checks and formats the user's typed numbers and drives the watch. Start claims the link's
// exclusive poll for m_poll, whose callback Poll queues a cmdReadMemory for one row at a time,
// cycling through m_rows. OnReply writes each answer into every row that asks for that address and
// size. m_waiting is set when a read is queued and cleared by a reply, failure or timeout, so at
// most one read of this object waits at a time. Write turns the rows into one payload or an error
// text through BuildMemoryWrite and queues it with no consumer.
QString TrMemory(const char* text) {
    return QCoreApplication::translate("TFormMemory", text);
}

bool ValidSize(quint32 size) {
    return size == 1 || size == 2 || size == 4;
}

} // namespace

std::optional<quint32> ParseMemoryNumber(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    quint32 value = 0;
    // The prefix matches in either case, so "0X10" counts too. Each character is checked before
    // toUInt runs, so "0x" alone, "0x-1" or "1 2" give nothing.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        const auto hexDigit = [](QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); };
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), hexDigit))
            return std::nullopt;
        value = digits.toUInt(&ok, 16);
    } else {
        if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return std::nullopt;
        value = t.toUInt(&ok, 10);
    }
    // ok is false when the digits overflow 32 bits, as with "0x100000000" or "4294967296".
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<quint32> ParseMemoryAddress(const QString& text) {
    const auto value = ParseMemoryNumber(text);
    if (!value || *value > kMaxMemoryAddress)
        return std::nullopt;
    return value;
}

QString FormatMemoryAddress(quint32 address) {
    // The width of 6 is a minimum, so 0x1234 gives "0x001234". Only the digits are upper-cased;
    // the prefix stays "0x".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(address, 6, 16, QLatin1Char('0')).toUpper();
}

QString FormatMemoryValue(quint32 value, int size) {
    if (!ValidSize(static_cast<quint32>(size)))
        return {};
    return QStringLiteral("%1").arg(value, size * 2, 16, QLatin1Char('0')).toUpper();
}

TMemoryWrite BuildMemoryWrite(const QList<TWriteRow>& rows) {
    TMemoryWrite result;
    const auto start = rows.isEmpty() ? std::nullopt : ParseMemoryAddress(rows.first().Address);
    if (!start) {
        result.Error = TrMemory(QT_TRANSLATE_NOOP("TFormMemory", "Row 1 needs an address (at most 0xFFFFFF)."));
        return result;
    }
    if (rows.size() > 255) {
        result.Error = TrMemory(QT_TRANSLATE_NOOP("TFormMemory", "At most 255 bytes can be written at once."));
        return result;
    }
    // This is checked before any value is parsed. A start of 0xFFFFFF with two rows gives
    // 0x1000000 here and is refused. With the start at most 0xFFFFFF and at most 255 rows, the sum
    // cannot overflow quint32.
    if (*start + static_cast<quint32>(rows.size()) - 1 > kMaxMemoryAddress) {
        result.Error = TrMemory(QT_TRANSLATE_NOOP("TFormMemory", "The bytes would run past address 0xFFFFFF."));
        return result;
    }
    QByteArray values;
    for (int i = 0; i < rows.size(); ++i) {
        const TWriteRow& row = rows.at(i);
        const quint32 expected = *start + static_cast<quint32>(i);
        // A later row may leave its address blank, but a given one must equal start + i. For
        // example, a start of 0x1000 requires row 3 (i = 2) to read 0x1002.
        if (i > 0 && !row.Address.trimmed().isEmpty()) {
            const auto address = ParseMemoryAddress(row.Address);
            if (!address || *address != expected) {
                result.Error =
                    TrMemory(QT_TRANSLATE_NOOP("TFormMemory",
                                         "Row %1: the address must be %2, the byte after the row before."))
                        .arg(i + 1)
                        .arg(FormatMemoryAddress(expected));
                return result;
            }
        }
        const auto value = ParseMemoryNumber(row.Value);
        if (!value || *value > 0xFF) {
            result.Error =
                TrMemory(QT_TRANSLATE_NOOP("TFormMemory", "Row %1: \"%2\" is not a byte value (0 to 255)."))
                    .arg(i + 1)
                    .arg(row.Value);
            return result;
        }
        // The payload carries only the start and the values; the addresses of later rows serve
        // only the check above.
        values.append(static_cast<char>(*value));
    }
    result.Payload = Payload::WriteMemory(*start, values);
    return result;
}

TMemoryWatch::TMemoryWatch(TLinkManager& link, QObject* parent)
    : QObject(parent), m_link(link), m_poll(kPollTicks, [this] { return Poll(); }) {}

TMemoryWatch::~TMemoryWatch() {
    Stop();
    m_link.ForgetConsumer(this);
}

// Calling Start while running succeeds without claiming again. A refused claim leaves the watch
// stopped.
bool TMemoryWatch::Start() {
    if (m_running)
        return true;
    if (!m_link.ClaimExclusivePoll(&m_poll))
        return false;
    m_running = true;
    m_pollRow = 0;
    return true;
}

void TMemoryWatch::Stop() {
    if (!m_running)
        return;
    m_running = false;
    m_link.ReleaseExclusivePoll(&m_poll);
}

int TMemoryWatch::Poll() {
    if (m_rows.isEmpty())
        return kPollTicks;
    // Rows can be removed while polling, so an index past the end goes back to the first row.
    if (m_pollRow >= m_rows.size())
        m_pollRow = 0;
    // One read waits at a time: a silent ECU must not fill the queue.
    if (!m_waiting) {
        const TWatchRow& row = m_rows.at(m_pollRow);
        const auto address = ParseMemoryAddress(row.Address);
        const auto size = ParseMemoryNumber(row.Count);
        // A row that is not (yet) a valid read is passed over silently: it may be being typed.
        if (address && size && ValidSize(*size))
            m_waiting = m_link.QueueCommand(Payload::ReadMemory(*address, static_cast<quint8>(*size)), this);
        // The index moves on even when the row was skipped or the queue refused the read, so one
        // bad row cannot stall the others. With 3 rows, row 2 is followed by row 0.
        m_pollRow = (m_pollRow + 1) % static_cast<int>(m_rows.size());
    }
    return kPollTicks;
}

void TMemoryWatch::OnReply(const TFrame& reply) {
    if (reply.RequestCode() != cmdReadMemory)
        return;
    m_waiting = false;
    const TMemoryValue answer = Answer::Memory(reply.FrameDataPart());
    const QString text = FormatMemoryValue(answer.Value, answer.Size);
    if (text.isEmpty())
        return;
    // Every row that reads this location with this size shows the value.
    for (int i = 0; i < m_rows.size(); ++i) {
        TWatchRow& row = m_rows[i];
        if (ParseMemoryAddress(row.Address) == answer.Address && ParseMemoryNumber(row.Count) == answer.Size) {
            row.Value = text;
            emit ValueChanged(i);
        }
    }
}

QString TMemoryWatch::Write(const QList<TWriteRow>& rows) {
    const TMemoryWrite write = BuildMemoryWrite(rows);
    if (!write.Error.isEmpty())
        return write.Error;
    if (!m_link.QueueCommand(write.Payload, nullptr))
        return TrMemory(QT_TRANSLATE_NOOP("TFormMemory", "The request could not be queued."));
    return {};
}

} // namespace ambrel
