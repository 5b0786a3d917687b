// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU on a real pseudo-terminal, opened from the client side with plain
// POSIX calls while the server runs on this thread's event loop.

#include "sim/simserver.h"

#include "simexchange.h"

#include "link/commands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace ambrel;
using namespace ambrel::sim;
using namespace ambrel::sim::test;

namespace {

// Opens the pseudo-terminal as an outside program would, with no Qt serial classes. The descriptor
// stays -1 if open fails, and the other methods then fail or do nothing.
class TClientPort {
public:
    explicit TClientPort(const QString& device) {
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
        // O_NONBLOCK makes read return EAGAIN rather than block, so ReadUntil can keep the event
        // loop turning.
        m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0) {
            // cfmakeraw turns off echo, canonical line buffering and character translation, so
            // frame bytes and the boot text's CR/LF pass through unchanged.
            termios tio{};
            ::tcgetattr(m_fd, &tio);
            ::cfmakeraw(&tio);
            ::tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~TClientPort() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool IsOpen() const { return m_fd >= 0; }
    bool Write(const QByteArray& bytes) const {
        // A short write counts as failure, and so does -1, since it never equals a size.
        return ::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }

    // Runs the event loop and collects what arrives until `done` holds for it or the
    // time runs out. `hungUp` reports an end of the line.
    QByteArray ReadUntil(const std::function<bool(const QByteArray&)>& done, int timeoutMs,
                         bool* hungUp = nullptr) const {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        // The predicate is checked before each round, so an answer already complete stops the loop
        // without waiting again.
        while (clock.elapsed() < timeoutMs && !done(got)) {
            // The server runs on this same thread, so it reads the request and writes its answer
            // only while events are processed here. Without this call nothing would ever arrive.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            pollfd p{m_fd, POLLIN, 0};
            // Waits at most 1 ms for input. A timeout or an interrupted poll goes round again, so
            // the deadline and the predicate are checked at least every few milliseconds.
            if (::poll(&p, 1, 1) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                got.append(buffer, static_cast<qsizetype>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                if (hungUp)
                    *hungUp = true;
                break;
            }
        }
        return got;
    }

private:
    int m_fd = -1;
};

// Used as the ReadUntil predicate: reading stops at the first whole frame captured.
bool HasFrame(const QByteArray& bytes) {
    return !CaptureFrames(bytes).isEmpty();
}

} // namespace

TEST(SimServer, AnswersACheckOverThePseudoTerminal) {
    TSimServer server;
    ASSERT_TRUE(server.Start()) << server.ErrorString().toStdString();
    EXPECT_TRUE(server.DeviceName().startsWith(QLatin1String("/dev/")));
    TClientPort port(server.DeviceName());
    ASSERT_TRUE(port.IsOpen());

    ASSERT_TRUE(port.Write(QByteArray::fromHex("fe01020707001100fe"))); // the check request
    const QList<QByteArray> frames = CaptureFrames(port.ReadUntil(HasFrame, 2000));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.front(), BuildFrame(MakePayload(0xFFF8)));
    ASSERT_EQ(server.Ecu().Received().size(), 1);
    EXPECT_EQ(server.Ecu().Received().front().Code, cmdCheckConnection);
}

TEST(SimServer, PacedReplyTakesAtLeastTheWireTime) {
    TSimServer server;
    ASSERT_TRUE(server.Start());
    TSimFaults faults;
    faults.PacingBaud = 9600;
    server.Ecu().SetFaults(faults);
    TClientPort port(server.DeviceName());
    ASSERT_TRUE(port.IsOpen());

    const QByteArray request = WireRequest(Payload::Plain(cmdCheckConnection));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(port.Write(request));
    const QByteArray reply = port.ReadUntil(HasFrame, 2000);
    // Nanoseconds give a fraction of a millisecond, so the comparison with the fractional wire
    // time is not cut off by rounding.
    const double elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    ASSERT_TRUE(HasFrame(reply));
    // 9 bytes each way at 10 bits a byte: never sooner than the wire allows. How much
    // later depends on the machine's load; the exact times are the shared pacing's
    // (TSimLine), tested on simulated time with the in-process port.
    const double wireMs = static_cast<double>(request.size() + reply.size()) * 10 * 1000 / 9600;
    EXPECT_GE(elapsedMs, wireMs);
}

TEST(SimServer, ResetAnswerIsFollowedByTheBootText) {
    TSimServer server;
    ASSERT_TRUE(server.Start());
    TClientPort port(server.DeviceName());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Write(WireRequest(Payload::ResetECU())));
    const QByteArray got =
        port.ReadUntil([](const QByteArray& b) { return b.contains("Start Application\r\n"); }, 2000);
    // Only the bytes before the first carriage return are parsed as frames, so the reset answer is
    // checked apart from the boot text that follows it.
    const QList<QByteArray> frames = CaptureFrames(got.left(got.indexOf('\r')));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(FrameCode(frames.front()), 0xFFF7);
    EXPECT_TRUE(got.contains("Start Application\r\n"));
}

TEST(SimServer, ClientMayCloseAndOpenAgain) {
    TSimServer server;
    ASSERT_TRUE(server.Start());
    {
        // The inner scope closes the first descriptor before the second open, so this tests a
        // reopen rather than two clients at once.
        TClientPort first(server.DeviceName());
        ASSERT_TRUE(first.IsOpen());
    }
    TClientPort second(server.DeviceName());
    ASSERT_TRUE(second.IsOpen());
    ASSERT_TRUE(second.Write(WireRequest(Payload::Plain(cmdReadIdent))));
    const QList<QByteArray> frames = CaptureFrames(second.ReadUntil(HasFrame, 2000));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(FrameData(frames.front()), QByteArray(TSimEcu::kDefaultIdent));
}

TEST(SimServer, UnplugHangsUpTheClient) {
    TSimServer server;
    ASSERT_TRUE(server.Start());
    TClientPort port(server.DeviceName());
    ASSERT_TRUE(port.IsOpen());
    server.Unplug();
    EXPECT_FALSE(server.IsRunning());
    bool hungUp = false;
    // The predicate never holds, so the loop ends only on a hang-up or after the full second.
    port.ReadUntil([](const QByteArray&) { return false; }, 1000, &hungUp);
    EXPECT_TRUE(hungUp);
}

// The switch that tests use to prove a program does without pseudo-terminals.
TEST(SimServer, NoPtySwitchMakesStartFailWithItsReason) {
    // The variable is removed again right after Start. The same server then starting successfully
    // shows that the switch is read when Start is called, not when the server is constructed.
    qputenv(TSimServer::kNoPtyVariable, "1");
    TSimServer server;
    const bool started = server.Start();
    qunsetenv(TSimServer::kNoPtyVariable);
    EXPECT_FALSE(started);
    EXPECT_TRUE(server.ErrorString().contains(TSimServer::kNoPtyVariable));
    EXPECT_TRUE(server.Start()) << server.ErrorString().toStdString();
}
