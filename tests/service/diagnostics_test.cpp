// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics conversation over the real link: the trouble-code status poll and the
// check-engine state it drives, the clear, and which answers change what is shown.

#include "service/diagnostics.h"

#include "linkfixture.h"


using namespace ambrel;
using ambrel::test::Bytes;

namespace {

class DiagnosticsTest : public ambrel::test::LinkFixture {
protected:
    // Built from the fixture's link, which SetUp has already connected, so every request it sends
    // goes out on the fake port.
    TDiagnostics diagnostics{link};
};

// Status answer: lead byte, then code (low byte first) and status per entry.
const QByteArray kPresentAndStored = Bytes({0x02, 0x91, 0x33, 0x01, 0x0A, 0xF0, 0x02});
// A single entry, the same code and status as the second entry of kPresentAndStored; its lead byte
// is 1 where that one's is 2, one for each entry.
const QByteArray kStoredOnly = Bytes({0x01, 0x0A, 0xF0, 0x02});

} // namespace

TEST_F(DiagnosticsTest, StatusIsPolledEvery208TicksAndAPresentCodeFlashesTheLamp) {
    QList<bool> lamp;
    QObject::connect(&diagnostics, &TDiagnostics::CheckEngineChanged, [&lamp](bool on) { lamp << on; });
    // Plays the ECU for two periods, answering at once, and notes when the status went out.
    QList<int> statusTicks;
    // Counts the port's writes so that only a new frame is answered, and each one once.
    qsizetype seen = port.Written.size();
    for (int tick = 1; tick <= 2 * TDiagnostics::kStatusTicks + 40; ++tick) {
        link.Tick();
        if (port.Written.size() == seen)
            continue;
        seen = port.Written.size();
        const quint16 code = PayloadCode(FramePayload(port.Frames().last()));
        if (code == cmdReadDTCStatus)
            statusTicks << tick;
        // Every request is answered on the tick it leaves, requests other than the status with no
        // data, so the link is never left waiting for a reply.
        Reply(code, code == cmdReadDTCStatus ? kPresentAndStored : QByteArray());
    }
    ASSERT_EQ(statusTicks.size(), 2);
    EXPECT_LE(statusTicks[0], TDiagnostics::kStatusTicks + 10);
    // The two polls must come about one period apart, allowing ten ticks either way.
    EXPECT_NEAR(statusTicks[1] - statusTicks[0], TDiagnostics::kStatusTicks + 1, 10);

    ASSERT_EQ(diagnostics.CodeLines().size(), 2);
    // The code bytes 0x91, 0x33, read low byte first, give 0x3391, shown as P3391.
    EXPECT_EQ(diagnostics.CodeLines()[0], QStringLiteral("Present P3391: Sensor power circuit range/performance"));
    EXPECT_TRUE(diagnostics.CodeLines()[1].startsWith(QStringLiteral("Stored U300A: ")));
    EXPECT_TRUE(diagnostics.CheckEngine());
    ASSERT_EQ(lamp.size(), 1); // told once, not on every poll
    EXPECT_TRUE(lamp[0]);
}

TEST_F(DiagnosticsTest, ClearStopsTheLampAtOnceAndAStoredCodeDoesNotLightItAgain) {
    diagnostics.ReadCodes();
    EXPECT_EQ(NextRequest(), Bytes({0x04, 0x00, 0x01}));
    // One code in the list; ReadCodes then asks for the status, and that answer is what lights the
    // lamp.
    Reply(cmdTroubleCodes, Bytes({0x01, 0x02, 0x91, 0x33}));
    EXPECT_EQ(NextRequest(), Bytes({0x15, 0x00}));
    Reply(cmdReadDTCStatus, kPresentAndStored);
    ASSERT_TRUE(diagnostics.CheckEngine());

    diagnostics.ClearCodes();
    // The lamp goes off as soon as ClearCodes is called, before the ECU has answered anything.
    EXPECT_FALSE(diagnostics.CheckEngine());
    EXPECT_EQ(diagnostics.CodeLines(), QStringList{QStringLiteral("No trouble code.")});
    // The clear uses the same command as the read, with 0x02 where the read has 0x01.
    EXPECT_EQ(NextRequest(), Bytes({0x04, 0x00, 0x02}));
    Reply(cmdTroubleCodes, Bytes({0x02}));

    diagnostics.ReadCodes();
    Answer(cmdTroubleCodes, Bytes({0x01, 0x00}));
    Answer(cmdReadDTCStatus, kStoredOnly);
    EXPECT_FALSE(diagnostics.CheckEngine());
    EXPECT_EQ(diagnostics.Codes().size(), 1);
}

TEST_F(DiagnosticsTest, APlainCodeAnswerListsCodesWithoutStatusAndStopsTheLamp) {
    diagnostics.ReadCodes();
    Answer(cmdTroubleCodes, Bytes({0x01, 0x02}));
    Answer(cmdReadDTCStatus, kPresentAndStored);
    ASSERT_TRUE(diagnostics.CheckEngine());

    diagnostics.ReadCodes();
    // A code list that comes with no status answer replaces the old codes and turns the lamp off;
    // 0x3399 has no text, so its line says so.
    Answer(cmdTroubleCodes, Bytes({0x01, 0x02, 0x99, 0x33}));
    EXPECT_FALSE(diagnostics.CheckEngine());
    EXPECT_EQ(diagnostics.CodeLines(), QStringList{QStringLiteral("P3399: not a standard code")});
}

TEST_F(DiagnosticsTest, OnlyAReadAnswerChangesTheVinAndTheCounters) {
    QStringList vin;
    QObject::connect(&diagnostics, &TDiagnostics::VinRead, [&vin](const QString& text) { vin << text; });
    diagnostics.ReadVin();
    Answer(cmdVIN, QByteArray("\x02") + "ZFA19800004512376");
    EXPECT_EQ(vin, QStringList{"ZFA19800004512376"});
    // The ECU's answer to a write is not a VIN to show.
    ASSERT_TRUE(diagnostics.WriteVin(QStringLiteral("WVWZZZ1JZXW000001")));
    Answer(cmdVIN, QByteArray("\x01"));
    EXPECT_EQ(vin.size(), 1);

    diagnostics.ReadCounters();
    // Three little-endian 32-bit counts after the lead byte: 12 cycles, 150 minutes shown as 2h
    // 30', and 59 minutes as 0h 59'.
    Answer(cmdCounters, Bytes({0x01, 12, 0, 0, 0, 150, 0, 0, 0, 59, 0, 0, 0}));
    const QStringList lines = {QStringLiteral("Driving cycles: 12"), QStringLiteral("Time on gas: 2h 30'"),
                               QStringLiteral("Time on petrol: 0h 59'")};
    EXPECT_EQ(diagnostics.CounterLines(), lines);
    diagnostics.ClearCounters();
    Answer(cmdCounters, Bytes({0x02}));
    EXPECT_EQ(diagnostics.CounterLines(), lines); // the clear's answer carries no counters
}

TEST_F(DiagnosticsTest, AVinIsWrittenOnlyWhenItHasSeventeenCharacters) {
    // Sixteen characters: refused, and nothing goes out for 30 ticks.
    EXPECT_FALSE(diagnostics.WriteVin(QStringLiteral("ZFA1980000451237")));
    EXPECT_TRUE(NextRequest(30).isEmpty());
    // Lower case is accepted and sent upper-cased, after the prefix 0x16, 0x00, 0x01.
    EXPECT_TRUE(diagnostics.WriteVin(QStringLiteral("zfa19800004512376")));
    EXPECT_EQ(NextRequest(), Bytes({0x16, 0x00, 0x01}) + QByteArray("ZFA19800004512376"));
}
