// SPDX-License-Identifier: GPL-3.0-or-later
#include "endsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace ambrel {

#ifdef Q_OS_UNIX

namespace {

// The socket pair of the one watcher: the handler writes to [0], the event loop reads [1].
int g_pair[2] = {-1, -1};
// The signals that end a session. SIGHUP is watched only in this Unix branch.
constexpr int kWatched[] = {SIGTERM, SIGINT, SIGHUP};
// One saved handler per watched signal, at the same index, restored in the destructor.
struct sigaction g_previous[std::size(kWatched)];

// Runs in signal context, so it only writes one byte to the socket. errno is saved and restored so
// the interrupted code never sees it changed.
void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // MSG_DONTWAIT drops the byte rather than block the handler when the socket is full.
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
    [[maybe_unused]] const auto written = ::send(g_pair[0], &number, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = saved;
}

} // namespace

TEndSignals::TEndSignals(QObject* parent) : QObject(parent) {
    // Only one watcher can exist at a time. When the pair already exists, or socketpair fails, no
    // handler is installed and m_notifier stays unset, so the destructor does nothing.
    if (g_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TEndSignals::ReadSignals);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by these signals resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kWatched); ++i)
        ::sigaction(kWatched[i], &action, &g_previous[i]);
}

TEndSignals::~TEndSignals() {
    if (!m_notifier)
        return;
    // The previous handlers are restored before the sockets are closed, so OnSignal never writes
    // to a closed descriptor.
    for (std::size_t i = 0; i < std::size(kWatched); ++i)
        ::sigaction(kWatched[i], &g_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    // Resetting the pair lets a later watcher be created.
    g_pair[0] = g_pair[1] = -1;
}

void TEndSignals::ReadSignals() {
    unsigned char number = 0;
    // Drains every pending byte and emits one Received per signal, in the order they arrived. It
    // stops as soon as the non-blocking read finds nothing.
    while (::recv(g_pair[1], &number, 1, MSG_DONTWAIT) == 1)
        emit Received(number);
}

QList<int> TEndSignals::Watched() {
    return {std::begin(kWatched), std::end(kWatched)};
}

#else

TEndSignals::TEndSignals(QObject* parent) : QObject(parent) {}
TEndSignals::~TEndSignals() = default;
void TEndSignals::ReadSignals() {}
QList<int> TEndSignals::Watched() {
    return {};
}

#endif

QString SignalName(int signal) {
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
#ifdef SIGHUP
    case SIGHUP:
        return QStringLiteral("SIGHUP");
#endif
    default:
        return QString::number(signal);
    }
}

} // namespace ambrel
