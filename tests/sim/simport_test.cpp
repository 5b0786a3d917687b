// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU as an in-process serial port, on a clock the test drives: the line's
// settings, pacing, faults, the cable, the bootloader, and the real link over it.

#include "sim/simbootloader.h"
#include "sim/simline.h"
#include "sim/simport.h"
#include "sim/simtime.h"

#include "simexchange.h"

#include "link/commands.h"
#include "link/linkmanager.h"
#include "link/settings.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::sim;
using namespace ambrel::sim::test;

namespace {

// The port on a clock of the test's: bytes move only when the test pumps.
struct TClockedPort {
    TClockedPort() {
        port.SetClock([this] { return nowMs; });
        QObject::connect(&port, &TSerialPort::BytesReceived, [this](const QByteArray& b) { got += b; });
        QObject::connect(&port, &TSerialPort::LineErrorOccurred, [this](TLineError kind, bool) {
            if (kind == TLineError::Framing)
                ++framingErrors;
        });
    }
    // Moves the clock on by `ms` a millisecond at a time, pumping at each.
    void Advance(qint64 ms) {
        for (qint64 i = 0; i < ms; ++i) {
            ++nowMs;
            port.Ecu().Advance(nowMs);
            port.Pump();
        }
    }
    // Pumps on until the line is quiet; the simulated milliseconds it took.
    qint64 Settle(qint64 limitMs = 5000) {
        const qint64 start = nowMs;
        port.Pump();
        while (port.HasPendingOutput() && nowMs - start < limitMs)
            Advance(1);
        return nowMs - start;
    }
    QList<QByteArray> Frames() const { return CaptureFrames(got); }

    qint64 nowMs = 0;
    TSimPort port;
    QByteArray got;
    int framingErrors = 0;
};

const QByteArray kCheck = WireRequest(Payload::Plain(cmdCheckConnection));

} // namespace

TEST(SimPort, OpensOnlyByItsNameAndAnswersOnlyOnceTheEventLoopRuns) {
    TSimPort port;
    EXPECT_FALSE(port.Open("/dev/ttyUSB0", 9600, 1));
    EXPECT_FALSE(port.IsOpen());
    ASSERT_TRUE(port.Open(TSimPort::kName, 9600, 1));
    EXPECT_EQ(port.Name(), QLatin1String(TSimPort::kName));

    QByteArray got;
    QObject::connect(&port, &TSerialPort::BytesReceived, [&](const QByteArray& b) { got += b; });
    QList<quint16> heard;
    QObject::connect(&port, &TSimPort::RequestReceived, [&](quint16 code) { heard << code; });
    ASSERT_TRUE(port.Write(kCheck));
    // Nothing inside Write: the ECU has not even heard the request.
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(got.isEmpty());
    for (int i = 0; i < 100 && CaptureFrames(got).isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(heard, QList<quint16>{cmdCheckConnection});
    ASSERT_EQ(CaptureFrames(got).size(), 1);
    EXPECT_EQ(CaptureFrames(got).front(), BuildFrame(MakePayload(0xFFF8)));
}

// Which line settings the ECU (at 9600 8N1) and its bootloader (at 38400 8N2) make out,
// and which of their answers reach the host clean. A receiver that waits for more stop
// bits than the sender gives sees framing errors; one that waits for fewer does not.
struct TLineCase {
    const char* Name;
    int Baud;
    int StopBits;
    bool EcuHears;     // the application hears a check connection
    bool HostReadsEcu; // its answer arrives clean
};

class SimPortLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(SimPortLine, HearsAndAnswersAsTheLineSettingsAllow) {
    const TLineCase& c = GetParam();
    TClockedPort sim;
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, c.Baud, c.StopBits));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.Settle();
    if (!c.EcuHears) {
        EXPECT_TRUE(sim.port.Ecu().Received().isEmpty());
        EXPECT_EQ(sim.port.BytesLost(), kCheck.size());
        EXPECT_TRUE(sim.got.isEmpty());
        return;
    }
    ASSERT_EQ(sim.port.Ecu().Received().size(), 1);
    EXPECT_EQ(sim.port.BytesLost(), 0);
    ASSERT_FALSE(sim.got.isEmpty());
    if (c.HostReadsEcu) {
        ASSERT_EQ(sim.Frames().size(), 1);
        EXPECT_EQ(sim.framingErrors, 0);
    } else {
        EXPECT_TRUE(sim.Frames().isEmpty()); // not one frame made out of the garble
        EXPECT_GT(sim.framingErrors, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SimPortLine,
                         ::testing::Values(TLineCase{"Ecu9600OneStopBit", 9600, 1, true, true},
                                           TLineCase{"TwoStopBitsSentHeardButAnswerGarbled", 9600, 2, true, false},
                                           TLineCase{"BootloaderSpeedLost", 38400, 2, false, false},
                                           TLineCase{"WrongSpeedLost", 19200, 1, false, false}),
                         TCaseName());

// After a power cycle the bootloader announces itself at 38400 8N2: a host at that speed
// reads it, with one stop bit too, and one left at 9600 gets garble and framing errors.
struct TBootCase {
    const char* Name;
    int Baud;
    int StopBits;
    bool Clean;
};

class SimPortBootText : public ::testing::TestWithParam<TBootCase> {};

TEST_P(SimPortBootText, AnnouncementReadAsTheLineSettingsAllow) {
    const TBootCase& c = GetParam();
    TClockedPort sim;
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, c.Baud, c.StopBits));
    sim.port.PowerCycle();
    sim.Advance(kMonitorWindowMs + 500);
    ASSERT_FALSE(sim.got.isEmpty());
    EXPECT_EQ(sim.got.contains("Start Application"), c.Clean);
    EXPECT_EQ(sim.framingErrors == 0, c.Clean);
}

INSTANTIATE_TEST_SUITE_P(Settings, SimPortBootText,
                         ::testing::Values(TBootCase{"Boot38400TwoStopBits", 38400, 2, true},
                                           TBootCase{"Boot38400OneStopBit", 38400, 1, true},
                                           TBootCase{"Ecu9600", 9600, 1, false}),
                         TCaseName());

// The bootloader's text dialogue at 38400 8N2: ESC in the announcement's window opens the
// monitor, which answers; the application does not start.
TEST(SimPort, BootloaderDialogueAt38400TwoStopBits) {
    TClockedPort sim;
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 38400, 2));
    sim.port.PowerCycle();
    sim.Advance(kBootDelayMs + 50);
    ASSERT_TRUE(sim.port.Ecu().Bootloader().Active());
    ASSERT_TRUE(sim.port.Write(QByteArray(1, '\x1b')));
    sim.Advance(kMonitorWindowMs + 500);
    EXPECT_EQ(sim.port.Ecu().Bootloader().State(), TSimBootloader::TState::Monitor);
    EXPECT_FALSE(sim.got.contains("Start Application"));
    EXPECT_EQ(sim.framingErrors, 0);
}

// The wire pacing on the test's clock: the answer's last byte crosses no sooner than the
// request and the answer need at 9600 baud, and by then it has.
TEST(SimPort, PacedAnswerTakesTheWireTimeOfSimulatedClock) {
    TClockedPort sim;
    TSimFaults faults;
    faults.PacingBaud = 9600;
    sim.port.Ecu().SetFaults(faults);
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.port.Pump();
    const QByteArray reply = EscapeFrame(BuildFrame(MakePayload(0xFFF8)));
    const double wireMs = static_cast<double>(kCheck.size() + reply.size()) * 10 * 1000 / 9600;
    qint64 completeAt = -1;
    for (qint64 t = 0; t < 100 && completeAt < 0; ++t) {
        sim.Advance(1);
        if (sim.got.size() == reply.size())
            completeAt = sim.nowMs;
        EXPECT_LE(sim.got.size(), reply.size());
    }
    ASSERT_GE(completeAt, 0);
    EXPECT_GE(static_cast<double>(completeAt), wireMs);
    EXPECT_LE(static_cast<double>(completeAt), std::ceil(wireMs) + 1); // whole milliseconds of think time
    EXPECT_EQ(sim.got, reply);
}

// Every fault of the ECU reaches the host through the port as it does over the
// pseudo-terminal: what the request log says and what the host reads agree.
struct TPortFaultCase {
    const char* Name;
    TSimFaults Faults;
    int Frames; // frames the host reads for one check connection
    bool ChecksumOk;
};

TSimFaults Faults(const std::function<void(TSimFaults&)>& set) {
    TSimFaults f;
    set(f);
    return f;
}

class SimPortFault : public ::testing::TestWithParam<TPortFaultCase> {};

TEST_P(SimPortFault, ReachesTheHostAsLogged) {
    const TPortFaultCase& c = GetParam();
    TClockedPort sim;
    sim.port.Ecu().SetFaults(c.Faults);
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.Settle();
    ASSERT_EQ(sim.port.Ecu().Received().size(), 1);
    const QList<QByteArray> frames = sim.Frames();
    ASSERT_EQ(frames.size(), c.Frames);
    if (c.Frames > 0) {
        EXPECT_EQ(FrameChecksumOK(frames.last()), c.ChecksumOk);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SimPortFault,
    ::testing::Values(TPortFaultCase{"Clean", {}, 1, true},
                      TPortFaultCase{"Silent", Faults([](TSimFaults& f) { f.SilenceAfter = 0; }), 0, false},
                      TPortFaultCase{"Dropped", Faults([](TSimFaults& f) { f.DropEvery = 1; }), 0, false},
                      TPortFaultCase{"Corrupted", Faults([](TSimFaults& f) { f.CorruptEvery = 1; }), 1, false},
                      TPortFaultCase{"Echoed", Faults([](TSimFaults& f) { f.EchoEvery = 1; }), 2, true},
                      TPortFaultCase{"Incomplete", Faults([](TSimFaults& f) { f.IncompleteEvery = 1; }), 1, false},
                      TPortFaultCase{"Delayed", Faults([](TSimFaults& f) { f.AnswerDelayMs = 300; }), 1, true},
                      TPortFaultCase{"Nacked",
                                 Faults([](TSimFaults& f) { f.NackCodes = {cmdCheckConnection}; }), 1, true}),
    TCaseName());

// The think time is simulated time: the answer is not there before it has passed.
TEST(SimPort, DelayedAnswerArrivesAfterItsThinkTime) {
    TClockedPort sim;
    sim.port.Ecu().SetFaults(Faults([](TSimFaults& f) { f.AnswerDelayMs = 300; }));
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.port.Pump();
    sim.Advance(299);
    EXPECT_TRUE(sim.got.isEmpty());
    sim.Advance(1);
    EXPECT_EQ(sim.Frames().size(), 1);
}

// A pulled cable: the open port fails with an I/O error, what was on its way is lost,
// and the port does not open until the cable is back.
TEST(SimPort, PulledCableFailsThePortUntilPluggedIn) {
    TClockedPort sim;
    sim.port.Ecu().SetFaults(Faults([](TSimFaults& f) { f.AnswerDelayMs = 100; }));
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    QList<bool> failed; // ioError of each failure
    QObject::connect(&sim.port, &TSerialPort::Failed, [&](const QString&, bool io) { failed << io; });
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.port.Pump();
    sim.port.Unplug();
    EXPECT_EQ(failed, QList<bool>{true});
    EXPECT_FALSE(sim.port.IsOpen());
    EXPECT_FALSE(sim.port.HasPendingOutput());
    EXPECT_FALSE(sim.port.Open(TSimPort::kName, 9600, 1));
    sim.Advance(200);
    EXPECT_TRUE(sim.got.isEmpty());

    sim.port.Replug();
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.Settle();
    EXPECT_EQ(sim.Frames().size(), 1);
}

// A flush drops what the host wrote and the ECU has not heard yet.
TEST(SimPort, FlushDropsWhatTheEcuHasNotHeard) {
    TClockedPort sim;
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    ASSERT_TRUE(sim.port.Flush());
    sim.Settle();
    EXPECT_TRUE(sim.port.Ecu().Received().isEmpty());
    EXPECT_TRUE(sim.got.isEmpty());
}

// What was written just before the port closes is on its way: the ECU still hears it (a
// program that ends in test mode takes the ECU out of it with its last words), and its
// answer finds the port closed.
TEST(SimPort, BytesWrittenBeforeCloseStillReachTheEcu) {
    TClockedPort sim;
    ASSERT_TRUE(sim.port.Open(TSimPort::kName, 9600, 1));
    ASSERT_TRUE(sim.port.Write(kCheck));
    sim.port.Close();
    sim.Settle();
    ASSERT_EQ(sim.port.Ecu().Received().size(), 1);
    EXPECT_EQ(sim.port.Ecu().Received().front().Code, cmdCheckConnection);
    EXPECT_TRUE(sim.got.isEmpty());
}

// The link over the port on simulated time: it connects and reads the identification
// without a moment of real time being waited for.
TEST(SimPort, LinkConnectsOnSimulatedTime) {
    TSimPort port;
    TSimPortDirectory directory;
    TMemorySettingsStore settings;
    TLinkManager link(port, directory, settings);
    TSimulatedTime time(link, port);
    link.Start(TSimPort::kName, false);
    link.CheckConnection();
    ASSERT_TRUE(time.RunUntil([&] { return !link.Identification().isEmpty(); }, 2000));
    EXPECT_TRUE(link.ECUisConnected());
    EXPECT_EQ(link.Identification(), QLatin1String(TSimEcu::kDefaultIdent));
    EXPECT_EQ(link.PortName(), QLatin1String(TSimPort::kName));
    link.Shutdown();
}

// The port list of the simulated workbench: the one port, described by what it is.
TEST(SimPort, DirectoryListsTheSimulatedPort) {
    TSimPortDirectory directory;
    EXPECT_EQ(directory.PortList(), QStringList{TSimPort::kName});
    ASSERT_TRUE(directory.Record(TSimPort::kName).has_value());
    EXPECT_EQ(directory.Record(TSimPort::kName)->Description, "Simulated ECU");
    EXPECT_TRUE(directory.Record(TSimPort::kName)->SystemLocation.isEmpty());
    EXPECT_FALSE(directory.Record("COM1").has_value());
}

// The pacing shared by the pseudo-terminal server and the port: when each byte goes out.
struct TLineTimingCase {
    const char* Name;
    QList<TSimChunk> Chunks;
    QList<std::pair<double, int>> Expected; // at this time, this many bytes have gone out
};

class SimLineTiming : public ::testing::TestWithParam<TLineTimingCase> {};

TEST_P(SimLineTiming, ReleasesEachByteAtItsTime) {
    TSimLine line;
    line.Enqueue(GetParam().Chunks);
    qsizetype out = 0;
    for (const auto& [at, count] : GetParam().Expected) {
        out += line.Release(at).size();
        EXPECT_EQ(out, count) << "at " << at << " ms";
    }
    EXPECT_TRUE(line.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, SimLineTiming,
    ::testing::Values(
        // unpaced: whole at its time
        TLineTimingCase{"Unpaced", {{5, "abc", 0}}, {{4.9, 0}, {5, 3}}},
        // 9600 baud, 10 bits: a byte every 1.0417 ms after its due time
        TLineTimingCase{"Paced9600", {{0, "abc", 9600}}, {{1.0, 0}, {1.05, 1}, {2.1, 2}, {3.2, 3}}},
        // a chunk waits for the one ahead of it to finish on the line
        TLineTimingCase{"SecondWaitsForFirst",
                        {{0, "ab", 9600}, {1, "c", 9600}},
                        {{2.0, 1}, {2.1, 2}, {3.0, 2}, {3.2, 3}}},
        // 8N2 at 38400: 11 bits a byte
        TLineTimingCase{"Boot8N2", {{0, "ab", 38400, TSimChunkKind::BootText, 11}}, {{0.28, 0}, {0.29, 1}, {0.58, 2}}}),
    TCaseName());
