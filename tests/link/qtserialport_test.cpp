// SPDX-License-Identifier: GPL-3.0-or-later
// The real serial port over a pseudo-terminal: what the system does to it, not what a
// fake is told to do. The test holds the terminal's other end.

#include "link/qtserialport.h"

#include "support/qtprinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace ambrel;

namespace {

// The other end of a pseudo-terminal, as the device's side of a cable.
class TTerminal {
public:
    TTerminal() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_name = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~TTerminal() { Hangup(); }
    QString Name() const { return m_name; }
    void Send(const QByteArray& bytes) { [[maybe_unused]] const auto n = ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size())); }
    // The device goes away: the port's side is hung up.
    void Hangup() {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_name;
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

// A flush that meets bytes arriving (the system has said they wait, the flush discards
// them before they are read) makes the read that follows fail. The device is still there:
// the port stays open and what comes next is read.
TEST(QtSerialPortTest, AFlushWhileBytesArriveKeepsThePortOpenAndReading) {
    TTerminal terminal;
    ASSERT_FALSE(terminal.Name().isEmpty());
    // A second look at the port's side, to see when bytes have reached it (never read).
    const int watch = ::open(terminal.Name().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(watch, 0);
    TQtSerialPort port;
    ASSERT_TRUE(port.Open(terminal.Name(), 9600, 1)) << port.ErrorString().toStdString();
    int failed = 0;
    QByteArray received;
    QObject::connect(&port, &TSerialPort::Failed, [&] { ++failed; });
    QObject::connect(&port, &TSerialPort::BytesReceived, [&](const QByteArray& b) { received += b; });

    int flushesUnderBytes = 0;
    for (int round = 0; round < 20 && port.IsOpen(); ++round) {
        terminal.Send(QByteArray("\xFE\x00\x07\x00\xF9\xFE", 6));
        pollfd waiting{watch, POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
        // The flush runs in the same turn of the event loop that found the bytes waiting.
        QTimer::singleShot(0, &port, [&] {
            port.Flush();
            ++flushesUnderBytes;
        });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ::close(watch);
    EXPECT_EQ(flushesUnderBytes, 20);
    // The read that the flush left with nothing was met (else this test proves nothing).
    EXPECT_FALSE(port.ErrorString().isEmpty());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(failed, 0);

    received.clear();
    terminal.Send("answer");
    EXPECT_TRUE(WaitFor([&] { return received.endsWith("answer"); })) << received.toHex(' ').toStdString();
}

// A device that goes is still a failure, told once, with the port closed.
TEST(QtSerialPortTest, ADeviceThatGoesFailsThePort) {
    TTerminal terminal;
    TQtSerialPort port;
    ASSERT_TRUE(port.Open(terminal.Name(), 9600, 1)) << port.ErrorString().toStdString();
    int failed = 0;
    bool ioError = false;
    QObject::connect(&port, &TSerialPort::Failed, [&](const QString&, bool io) {
        ++failed;
        ioError = io;
    });
    terminal.Hangup();
    EXPECT_TRUE(WaitFor([&] { return failed > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(ioError);
    EXPECT_FALSE(port.IsOpen());
}

// A port that another program holds is refused as in use, also to root, whom no
// permission stops (the serial library's lock file keeps a second opener out).
TEST(QtSerialPortTest, APortHeldByAnotherIsInUse) {
    TTerminal terminal;
    TQtSerialPort holder;
    ASSERT_TRUE(holder.Open(terminal.Name(), 9600, 1)) << holder.ErrorString().toStdString();
    TQtSerialPort second;
    EXPECT_FALSE(second.Open(terminal.Name(), 9600, 1));
    EXPECT_EQ(second.Refusal().Kind, TPortRefusalKind::InUse) << second.ErrorString().toStdString();
    holder.Close();
    EXPECT_TRUE(second.Open(terminal.Name(), 9600, 1)) << second.ErrorString().toStdString();
    EXPECT_EQ(second.Refusal().Kind, TPortRefusalKind::None);
}
