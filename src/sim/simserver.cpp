// SPDX-License-Identifier: GPL-3.0-or-later
#include "simserver.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace ambrel::sim {

// Neither timer runs yet. Start starts the poll timer, and Schedule starts the release timer only
// while bytes wait.
TSimServer::TSimServer(const TEngineOptions& engine, QObject* parent) : QObject(parent), m_ecu(engine) {
    m_clock.start();
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    m_releaseTimer.setInterval(1);
    connect(&m_releaseTimer, &QTimer::timeout, this, &TSimServer::Release);
    m_pollTimer.setInterval(10);
    connect(&m_pollTimer, &QTimer::timeout, this, &TSimServer::PollEcu);
}

// Releases at once when something arrived, so chunks already due go out without waiting for a
// timer tick.
void TSimServer::Enqueue(const QList<TSimChunk>& chunks) {
    m_line.Enqueue(chunks);
    if (!chunks.isEmpty())
        Release();
}

void TSimServer::PollEcu() {
    if (IsRunning())
        Enqueue(m_ecu.Poll(ElapsedMs()));
}

// The line is cleared first, so output from before the power cycle does not go out ahead of the
// announcements.
void TSimServer::PowerCycle() {
    m_line.Clear();
    Enqueue(m_ecu.PowerCycle(ElapsedMs()));
}

TSimServer::~TSimServer() {
    CloseFds();
}

#if !defined(Q_OS_UNIX)

// Pseudo-terminals are a Unix facility: elsewhere the server does not start and says why,
// and everything else of the simulated ECU (TSimEcu) is still there for in-process use.
bool TSimServer::Start() {
    m_error = QStringLiteral("the simulated ECU needs pseudo-terminals, which this system does not have");
    return false;
}
void TSimServer::CloseFds() {}
void TSimServer::Unplug() {}
void TSimServer::ReadMaster() {}
void TSimServer::Release() {}
void TSimServer::Schedule() {}
void TSimServer::FlushWriteBuffer() {}

#else

// Calling again while running does nothing. On failure the reason is left in m_error and no
// descriptor stays open.
bool TSimServer::Start() {
    if (IsRunning())
        return true;
    if (qEnvironmentVariableIsSet(kNoPtyVariable)) {
        m_error = QStringLiteral("pseudo-terminals are switched off (%1)").arg(QLatin1String(kNoPtyVariable));
        return false;
    }
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw at once: nothing the client writes before it sets up its port may be echoed
    // back or turned into line editing.
    termios tio{};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    // Both ends were made close-on-exec and the master non-blocking, so the read and write loops
    // stop at EAGAIN instead of stalling the event loop. A null name leaves the device name empty.
    const char* name = ::ptsname(master);
    m_deviceName = name ? QString::fromLocal8Bit(name) : QString();
    m_master = master;
    m_slave = slave;

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &TSimServer::ReadMaster);
    // The write notifier starts disabled. FlushWriteBuffer turns it on only while bytes are left
    // over, so it does not keep firing on a writable master.
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &TSimServer::FlushWriteBuffer);
    m_pollTimer.start();
    return true;
}

// The notifiers are deleted before the descriptors they watch are closed. Both descriptors become
// -1, so a repeated call closes nothing. Anything still on the line or waiting to be written is
// lost.
void TSimServer::CloseFds() {
    m_releaseTimer.stop();
    m_pollTimer.stop();
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    m_line.Clear();
    m_writeBuffer.clear();
}

void TSimServer::Unplug() {
    CloseFds();
}

// Reads until the master has nothing more, so one notification takes everything waiting and feeds
// it to the ECU in a single call.
void TSimServer::ReadMaster() {
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<qsizetype>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: all read; EIO cannot happen while our own slave stays open
    }
    if (bytes.isEmpty())
        return;
    m_bytesReceived += bytes.size();
    const qsizetype before = m_ecu.Received().size();
    const QList<TSimChunk> chunks = m_ecu.Feed(bytes, ElapsedMs());
    m_line.Enqueue(chunks);
    const auto& received = m_ecu.Received();
    for (qsizetype i = before; i < received.size(); ++i)
        emit RequestReceived(received[i].Code);
    // The new chunks go out through Release, which also keeps the release timer running while
    // paced bytes remain.
    Release();
}

// Puts on the line whatever is due (TSimLine paces it).
void TSimServer::Release() {
    if (!IsRunning())
        return;
    // On the real clock, nanoseconds let paced bytes be released part-way through a millisecond.
    const double now = m_simulatedClock ? static_cast<double>(m_simulatedClock())
                                        : static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    m_writeBuffer.append(m_line.Release(now));
    FlushWriteBuffer();
    Schedule();
}

void TSimServer::Schedule() {
    if (m_line.IsEmpty())
        m_releaseTimer.stop();
    else if (!m_releaseTimer.isActive())
        m_releaseTimer.start();
}

// A partial write removes only what the terminal took. On EAGAIN the rest waits for the write
// notifier; a write of 0 bytes also ends the loop.
void TSimServer::FlushWriteBuffer() {
    while (!m_writeBuffer.isEmpty() && IsRunning()) {
        const ssize_t n =
            ::write(m_master, m_writeBuffer.constData(), static_cast<size_t>(m_writeBuffer.size()));
        if (n > 0) {
            m_writeBuffer.remove(0, static_cast<qsizetype>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            m_writeBuffer.clear(); // the terminal is gone; nothing will take these bytes
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_writeBuffer.isEmpty());
}

#endif

} // namespace ambrel::sim
