// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/trafficlog.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace ambrel;

// A line starts with "hh:mm:ss TX> ", then gives each byte as two hex digits and a space, one more
// space, then the characters. At 17 bytes the 17th moves to a second line with a 13-space blank
// prefix, the width of "16:25:03 RX< ". Its hex column is padded to 48 characters (16×3), and the
// unprintable byte 0xFE shows as ".".
TEST(TrafficLog, SixteenBytesALineWithBlankContinuationPrefix) {
    const QTime t(16, 25, 3);
    QByteArray frame16(16, 'A');
    const QStringList one = TTrafficLog::FormatFrame(TTrafficLog::TDirection::TX, frame16, t);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0], QStringLiteral("16:25:03 TX> ") + QStringLiteral("41 ").repeated(16) + " " +
                          QString(16, QLatin1Char('A')));

    const QByteArray frame17 = frame16 + QByteArray("\xFE", 1);
    const QStringList two = TTrafficLog::FormatFrame(TTrafficLog::TDirection::RX, frame17, t);
    ASSERT_EQ(two.size(), 2);
    EXPECT_TRUE(two[0].startsWith("16:25:03 RX< 41 "));
    EXPECT_EQ(two[1], QString(13, QLatin1Char(' ')) + QStringLiteral("FE ").leftJustified(48) + " .");
}

// While paused, frames are dropped. Up to 1001 lines are kept, and the next frame clears the log
// and starts again with only itself.
TEST(TrafficLog, PausedLogsNothingAndBeyondThousandLinesItStartsAfresh) {
    TTrafficLog log;
    log.SetPaused(true);
    log.LogFrame(TTrafficLog::TDirection::TX, "abc");
    EXPECT_TRUE(log.Lines().isEmpty());
    log.SetPaused(false);
    for (int i = 0; i < 1001; ++i)
        log.LogFrame(TTrafficLog::TDirection::TX, "abc");
    EXPECT_EQ(log.Lines().size(), 1001);
    log.LogFrame(TTrafficLog::TDirection::RX, "abc");
    EXPECT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines()[0].contains(" RX< "));
}

// Echo text is split at CR LF, and a partial line is continued by the next call. The closing line
// break leaves an empty last line, and Clear empties the log.
TEST(TrafficLog, EchoTextBreaksLinesAtCarriageReturns) {
    TTrafficLog log;
    log.AppendEcho("Boot v1\r\nStart Appl");
    log.AppendEcho("ication\r\n");
    EXPECT_EQ(log.Lines(), (QStringList{"Boot v1", "Start Application", ""}));
    EXPECT_TRUE(log.Contains("Start Application"));
    log.Clear();
    EXPECT_FALSE(log.Contains("Start"));
}
