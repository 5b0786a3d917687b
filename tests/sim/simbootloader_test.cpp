// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU's bootloader: the announcement after a reset or a power cycle, the
// monitor opened by ESC within its window, the erase, the download with each record's
// checksum checked, the refusal faults, RST starting the new application, and a blank ECU
// that keeps announcing itself.

#include "simexchange.h"

#include "link/commands.h"
#include "sim/simbootloader.h"
#include "sim/srecords.h"

#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::sim;
using namespace ambrel::sim::test;

namespace {

QByteArray TextOf(const QList<TSimChunk>& chunks) {
    QByteArray text;
    for (const TSimChunk& c : chunks)
        text += c.Bytes;
    return text;
}

// An ECU reset at 0 whose bootloader announced itself; returns when the announcement is due.
qint64 ResetIntoBootloader(TSimEcu& ecu) {
    const QList<TSimChunk> chunks = ecu.Feed(WireRequest(Payload::ResetECU()), 0);
    EXPECT_EQ(chunks.size(), 2);
    EXPECT_TRUE(chunks.value(1).Bytes.contains("monitor mode"));
    return chunks.value(1).DueMs;
}

QByteArray Say(TSimEcu& ecu, const QByteArray& text, qint64& nowMs) {
    nowMs += 10;
    return TextOf(ecu.Feed(text, nowMs));
}

} // namespace

TEST(SimBootloader, MonitorErasesTakesRecordsAndStartsTheNewApplicationAfterRst) {
    TSimEcu ecu;
    qint64 now = ResetIntoBootloader(ecu);
    EXPECT_EQ(Say(ecu, "\x1b", now), "\r\nMonitor active\r\n>");
    EXPECT_EQ(Say(ecu, "ES 00\r", now), "ES 00E\n\rOK.\n\r>");
    EXPECT_EQ(Say(ecu, "ES 04\r", now), "ES 04E\n\rOK.\n\r>");
    EXPECT_EQ(ecu.Bootloader().ErasedSectors(), QList<int>({0, 4}));
    // The erase took the application and the configuration with it.
    EXPECT_FALSE(ecu.Bootloader().ApplicationValid());

    EXPECT_EQ(Say(ecu, "\rHEXDWL\r", now), "\n\r>HEXDWL\n\r");
    const QList<QByteArray> lines = GenerateFirmwareText(3).split('\n');
    QStringList records;
    for (const QByteArray& l : lines) {
        const QByteArray line = l.trimmed();
        if (line.isEmpty())
            continue;
        records << QString::fromLatin1(line);
        const bool last = line.startsWith("S8");
        EXPECT_EQ(Say(ecu, line + "\r", now), last ? QByteArray("\x06\n\r>") : QByteArray("\x06")) << line.constData();
    }
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), records);
    EXPECT_TRUE(ecu.Bootloader().ApplicationValid());

    // RST: the bootloader restarts, and after its window the new application runs.
    const QByteArray restart = Say(ecu, "\x1bRST\r", now);
    EXPECT_TRUE(restart.contains("monitor mode"));
    now += kBootDelayMs + kMonitorWindowMs + 2 * kEraseMs + 10; // the erases kept it busy
    EXPECT_TRUE(TextOf(ecu.Poll(now)).contains("Start Application"));
    EXPECT_EQ(FrameCode(Exchange(ecu, Payload::Plain(cmdCheckConnection), now + 10)), 0xFFF8);
    EXPECT_EQ(ecu.Bootloader().FlashedRecords(), records);
}

struct TRefusalCase {
    const char* Name;
    int RefuseTimes;
    bool BadChecksum;
    QByteArray Answers; // of five sends of the first record
};

class SimBootloaderRefusals : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(SimBootloaderRefusals, ALineIsRefusedWithN) {
    const TRefusalCase c = GetParam();
    TSimEcu ecu;
    ecu.Bootloader().SetFaults({false, 1, c.RefuseTimes, 0});
    qint64 now = ResetIntoBootloader(ecu);
    Say(ecu, "\x1b", now);
    Say(ecu, "\rHEXDWL\r", now);
    QByteArray record = MakeSRecord(2, 0x100, "abcd");
    if (c.BadChecksum)
        record[record.size() - 1] = record.at(record.size() - 1) == '0' ? '1' : '0';
    QByteArray answers;
    for (int i = 0; i < 5; ++i)
        answers += Say(ecu, record + "\r", now);
    EXPECT_EQ(answers, c.Answers);
    EXPECT_EQ(ecu.Bootloader().FlashedRecords().size(), answers.count('\x06'));
}

INSTANTIATE_TEST_SUITE_P(Faults, SimBootloaderRefusals,
                         ::testing::Values(TRefusalCase{"RefusedOnce", 1, false, "n\x06\x06\x06\x06"},
                                           TRefusalCase{"RefusedAlways", -1, false, "nnnnn"},
                                           TRefusalCase{"BadChecksum", 0, true, "nnnnn"}),
                         TCaseName());

TEST(SimBootloader, MonitorThatNeverOpensStartsTheApplicationAfterItsWindow) {
    TSimEcu ecu;
    ecu.Bootloader().SetFaults({true, 0, 0, 0});
    qint64 now = ResetIntoBootloader(ecu);
    EXPECT_TRUE(Say(ecu, "\x1b", now).isEmpty());
    EXPECT_TRUE(TextOf(ecu.Poll(now + kMonitorWindowMs + 10)).contains("Start Application"));
}

TEST(SimBootloader, BlankEcuAnswersNoFrameAndKeepsAnnouncingItself) {
    TSimEcu ecu;
    ecu.MakeBlank(0);
    EXPECT_TRUE(TextOf(ecu.Poll(0)).contains("monitor mode"));
    EXPECT_TRUE(Exchange(ecu, Payload::Plain(cmdReadIdent), 100).isEmpty());
    EXPECT_EQ(ecu.Received().last().Treatment, TSimTreatment::InBootloader);
    int announcements = 0;
    for (qint64 t = 10; t <= 10000; t += 10)
        announcements += static_cast<int>(TextOf(ecu.Poll(t)).count("monitor mode"));
    EXPECT_GE(announcements, 3);
    EXPECT_FALSE(TextOf(ecu.Poll(10010)).contains("Start Application"));
}

TEST(SimBootloader, PowerCycleAnnouncesAndAPacedDialogueRunsAtElevenBitsAByte) {
    TSimEcu ecu;
    TSimFaults faults;
    faults.PacingBaud = 9600;
    ecu.SetFaults(faults);
    const QList<TSimChunk> chunks = ecu.PowerCycle(1000);
    ASSERT_EQ(chunks.size(), 1);
    EXPECT_EQ(chunks[0].Baud, kBootBaud);
    EXPECT_EQ(chunks[0].BitsPerByte, 11);
    EXPECT_EQ(chunks[0].DueMs, 1000 + kBootDelayMs);
}
