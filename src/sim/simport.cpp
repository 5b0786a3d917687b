// SPDX-License-Identifier: GPL-3.0-or-later
#include "simport.h"
#include "simbootloader.h"

#include <QCoreApplication>

#include <utility>

namespace ambrel::sim {

namespace {

// What a receiver set to the wrong speed makes of the bytes: something else, never the
// frame delimiter (a stray delimiter would start a frame that was never sent).
QByteArray Garble(QByteArray bytes) {
    for (char& c : bytes) {
        const auto garbled = static_cast<quint8>(static_cast<quint8>(c) ^ 0x55);
        c = static_cast<char>(garbled == kFrameDelimiter ? 0x00 : garbled);
    }
    return bytes;
}

} // namespace

TSimPort::TSimPort(const TEngineOptions& engine, QObject* parent) : TSerialPort(parent), m_ecu(engine) {
    m_clock.start();
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    m_releaseTimer.setInterval(1);
    connect(&m_releaseTimer, &QTimer::timeout, this, &TSimPort::Pump);
    m_pollTimer.setInterval(10);
    connect(&m_pollTimer, &QTimer::timeout, this, &TSimPort::Pump);
    m_pollTimer.start();
}

TSimPort::~TSimPort() = default;

void TSimPort::SetClock(std::function<qint64()> clock) {
    m_simulatedClock = std::move(clock);
    if (m_simulatedClock) {
        m_pollTimer.stop();
        m_releaseTimer.stop();
    } else {
        m_pollTimer.start();
        SchedulePump();
    }
}

qint64 TSimPort::ElapsedMs() const {
    return m_simulatedClock ? m_simulatedClock() : m_clock.elapsed();
}

bool TSimPort::Open(const QString& name, int baud, int stopBits) {
    if (name != QLatin1String(kName)) {
        m_error = QStringLiteral("%1 is not the simulated ECU's port (%2)").arg(name, QLatin1String(kName));
        return false;
    }
    if (m_unplugged) {
        m_error = QStringLiteral("No such device: the simulated ECU's cable is pulled");
        return false;
    }
    m_open = true;
    m_error.clear();
    return SetLineSettings(baud, stopBits);
}

void TSimPort::Close() {
    // What was written before is on its way (the last words of a program that ends): the
    // ECU still hears it; its answers find the port closed.
    m_open = false;
}

bool TSimPort::SetLineSettings(int baud, int stopBits) {
    m_baud = baud;
    m_stopBits = stopBits;
    return true;
}

bool TSimPort::Write(const QByteArray& bytes) {
    if (!m_open) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    m_fromHost += bytes;
    m_bytesWritten += bytes.size();
    emit BytesSent(bytes.size());
    if (!m_pumpPosted) {
        m_pumpPosted = true;
        QMetaObject::invokeMethod(this, &TSimPort::Pump, Qt::QueuedConnection);
    }
    return true;
}

bool TSimPort::Flush() {
    if (!m_open) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    m_fromHost.clear();
    return true;
}

void TSimPort::Unplug() {
    m_unplugged = true;
    m_line.Clear();
    m_fromHost.clear();
    if (!m_open)
        return;
    m_open = false;
    m_error = QStringLiteral("Input/output error: the simulated ECU's cable was pulled");
    emit Failed(m_error, true);
}

void TSimPort::PowerCycle() {
    m_line.Clear();
    m_line.Enqueue(m_ecu.PowerCycle(ElapsedMs()));
    SchedulePump();
}

// The ECU makes out what the host writes when the host talks at its speed with at least
// the stop bits it waits for.
bool TSimPort::EcuHears() const {
    const bool boot = m_ecu.Bootloader().Active();
    return m_baud == (boot ? kBootBaud : kEcuBaud) && m_stopBits >= (boot ? kBootStopBits : kEcuStopBits);
}

// The host reads a chunk cleanly when it listens at the chunk's speed and waits for no
// more stop bits than the chunk carries.
bool TSimPort::HostReads(const TSimChunk& chunk) const {
    const bool boot = chunk.Kind == TSimChunkKind::BootText;
    return m_baud == (boot ? kBootBaud : kEcuBaud) && m_stopBits <= (boot ? kBootStopBits : kEcuStopBits);
}

void TSimPort::Pump() {
    m_pumpPosted = false;
    if (m_pumping)
        return;
    m_pumping = true;
    const qint64 now = ElapsedMs();
    QList<TSimChunk> chunks = m_ecu.Poll(now);
    if (!m_fromHost.isEmpty()) {
        const QByteArray heard = std::exchange(m_fromHost, {});
        if (EcuHears()) {
            const qsizetype before = m_ecu.Received().size();
            chunks += m_ecu.Feed(heard, now);
            const auto& received = m_ecu.Received();
            for (qsizetype i = before; i < received.size(); ++i)
                emit RequestReceived(received[i].Code);
        } else {
            m_bytesLost += heard.size();
        }
    }
    m_line.Enqueue(chunks);

    struct TPiece {
        QByteArray Bytes;
        bool Clean;
    };
    QList<TPiece> pieces;
    const double preciseNow =
        m_simulatedClock ? static_cast<double>(now) : static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    m_line.Release(std::max(preciseNow, static_cast<double>(now)), [&](const QByteArray& bytes, const TSimChunk& chunk) {
        pieces.append({bytes, HostReads(chunk)});
    });
    for (const TPiece& piece : pieces) {
        if (!m_open)
            break; // nobody listens: the bytes are gone
        if (piece.Clean) {
            emit BytesReceived(piece.Bytes);
        } else {
            emit LineErrorOccurred(TLineError::Framing, false);
            emit BytesReceived(Garble(piece.Bytes));
        }
    }
    m_pumping = false;
    SchedulePump();
}

void TSimPort::SchedulePump() {
    if (m_simulatedClock)
        return; // the clock's owner pumps
    if (m_line.IsEmpty())
        m_releaseTimer.stop();
    else if (!m_releaseTimer.isActive())
        m_releaseTimer.start();
}

std::optional<TPortRecord> TSimPortDirectory::Record(const QString& port) const {
    if (port != QLatin1String(TSimPort::kName))
        return std::nullopt;
    TPortRecord record;
    record.PortName = port;
    record.Description = QCoreApplication::translate("ambrel::sim::TSimPort", "Simulated ECU");
    return record;
}

} // namespace ambrel::sim
