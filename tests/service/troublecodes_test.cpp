// SPDX-License-Identifier: GPL-3.0-or-later
// The trouble code and ECU error tables and the lines the diagnostics views show for the
// answers, from answer bytes as the ECU sends them.

#include "service/troublecodes.h"

#include "support/bytes.h"
#include "support/qtprinters.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ambrel;
using ambrel::test::Bytes;

// The set only reaches 51 if no name repeats. The table keeps its own order, from P3391 to P3140,
// not a sorted one. Every entry's Code field is 0 and its description is never empty.
TEST(TroubleCodes, TableHoldsEveryCodeOnceInItsFamilies) {
    const auto& table = TroubleCodeTable();
    ASSERT_EQ(table.size(), 51);
    QSet<QString> names;
    for (const TErrore& e : table) {
        names.insert(QString::fromLatin1(e.Name));
        EXPECT_EQ(e.Code, 0u);
        EXPECT_STRNE(e.Description, "");
    }
    EXPECT_EQ(names.size(), 51);
    EXPECT_EQ(QString::fromLatin1(table.first().Name), "P3391");
    EXPECT_EQ(QString::fromLatin1(table.last().Name), "P3140");
}

// The answer parses as a lead byte 0x00, then four entries of a little-endian code and a status
// byte. For example, 91 33 01 is P3391 with status 1 (Present), and 0A F0 02 is 0xF00A, shown as
// U300A, with status 2 (Stored). A code missing from the table still gets a line, saying it is not
// a standard code.
TEST(TroubleCodes, StatusAnswerLines) {
    // One leading byte, then code and status: P3391 present, U300A stored, P3399 not ready,
    // C2000 with a status the ECU does not define.
    const auto entries = Answer::DtcStatus(Bytes({0x00, 0x91, 0x33, 0x01, 0x0A, 0xF0, 0x02, 0x99, 0x33, 0x00, 0x00, 0x60, 0x07}));
    QStringList lines;
    for (const auto& e : entries)
        lines << DtcStatusLine(e);
    EXPECT_EQ(lines, (QStringList{
                         "Present P3391: Sensor power circuit range/performance",
                         "Stored U300A: Link wire between injector 6 and gas ECU \u2013 Short circuit to GND or cut wire",
                         "Not ready P3399: not a standard code",
                         "Invalid C2000: Switch button - Short to GND",
                     }));
    // Only status 1 counts as present. The second answer holds just a stored entry, so nothing is
    // present.
    EXPECT_TRUE(AnyCodePresent(entries));
    EXPECT_FALSE(AnyCodePresent(Answer::DtcStatus(Bytes({0x00, 0x0A, 0xF0, 0x02}))));
}

TEST(TroubleCodes, DescriptionsKeepTheirOwnDashesAndBlanks) {
    const struct {
        quint16 Code;
        const char* Line;
    } cases[] = {
        {0x3125, "P3125: Gas temperature sensor- Short circuit to ground"},
        {0x3110, "P3110: Gas pressure sensor \u2013 Too low pressure"},
        {0x3227, "P3227: No injector 8 command detected from petrol ECU"},
        {0x320E, "P320E: Gas injector H cut wire"},
        {0xF000, "U3000: Link wire between injector 1 and gas ECU \u2013 Short circuit to GND or cut wire"},
        {0x3171, "P3171: Absolute MAP sensor - Short circuit to plus or cut wire"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TroubleCodeLine(c.Code), QString::fromUtf8(c.Line)) << c.Code;
}

// Unlike the status answer, there is no lead byte here: every two bytes are a little-endian code,
// so 34 12 is 0x1234. Codes print as four hex digits, and 0x1234, having no text of its own,
// becomes "Unknown COM error".
TEST(TroubleCodes, EcuErrorLines) {
    QStringList lines;
    for (quint16 code : Answer::ComErrors(Bytes({0x03, 0x00, 0x34, 0x12, 0x00, 0xF0, 0x00, 0x00})))
        lines << EcuErrorLine(code);
    EXPECT_EQ(lines, (QStringList{"0003: ECU COM framing error", "1234: Unknown COM error", "F000: Eeprom write error",
                                  "0000: No error"}));
}

// After the lead byte come three little-endian 32-bit counts. 0x96 = 150 minutes prints as 2h 30',
// and 0x3B = 59 prints as 0h 59'.
TEST(TroubleCodes, CountersLines) {
    // Lead 1, then 7 driving cycles, 150 minutes on gas, 59 on petrol.
    const TCounters counters = Answer::Counters(
        Bytes({0x01, 0x07, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0x3B, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CountersLines(counters),
              (QStringList{"Driving cycles: 7", "Time on gas: 2h 30'", "Time on petrol: 0h 59'"}));
}

// Sorting compares the names as strings, so C2000 comes before the P codes and U300E comes last.
TEST(TroubleCodes, SupportedCodesAreSortedAsText) {
    const auto codes = SupportedCodes();
    ASSERT_EQ(codes.size(), 51);
    EXPECT_EQ(codes.first().Name, "C2000");
    EXPECT_EQ(codes.last().Name, "U300E");
    for (qsizetype i = 1; i < codes.size(); ++i)
        EXPECT_LT(codes[i - 1].Name, codes[i].Name);
    EXPECT_EQ(codes.first().Description, "Switch button - Short to GND");
}

// While the placeholder is the list's only line, the first message replaces it rather than joining
// it.
TEST(TroubleCodes, ComListPlaceholderGivesWayToTheFirstMessage) {
    QStringList list{NoComErrorLine()};
    AddComMessage(list, "Frame time-out error in command 0x0015");
    EXPECT_EQ(list, QStringList{"Frame time-out error in command 0x0015"});
    AddComMessage(list, "No error.");
    AddComMessage(list, "0003: ECU COM framing error");
    EXPECT_EQ(list.size(), 3); // a placeholder among other lines is a line like any other
}

// The text is upper-cased and sent only when it has exactly 17 characters with no blank. Both 16
// and 18 characters are refused.
TEST(TroubleCodes, VinIsWrittenOnlyWithSeventeenCharacters) {
    const struct {
        const char* Text;
        const char* Sent; // nullptr: not sent
    } cases[] = {
        {"wvwzzz1jzxw000001", "WVWZZZ1JZXW000001"},
        {"WVWZZZ1JZXW00000", nullptr},
        {"WVWZZZ1JZXW0000012", nullptr},
        {"WVWZZZ1JZX 000001", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto vin = VinToWrite(QString::fromUtf8(c.Text));
        EXPECT_EQ(vin.has_value(), c.Sent != nullptr) << c.Text;
        // The check on both values keeps a missing result from being dereferenced when the case
        // expected one.
        if (vin && c.Sent) {
            EXPECT_EQ(*vin, QByteArray(c.Sent));
        }
    }
    // This text has 17 characters, yet the non-ASCII letter still refuses it.
    EXPECT_FALSE(VinToWrite(QString::fromUtf8("WVWZZZ1JZX\u00C4000001")).has_value());
}
