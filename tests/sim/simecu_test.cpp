// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU's answers: every command's layout, the state that commands change,
// refusals of malformed requests, and the restart after a reset.

#include "simexchange.h"

#include "link/commands.h"
#include "config/configuration.h"
#include "config/rawdata.h"
#include "sim/simbootloader.h"
#include "sim/statusrecords.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace ambrel;
using namespace ambrel::sim;
using namespace ambrel::sim::test;

namespace {

// Expected bytes are spelled as hex to keep the tables short; Hex("0302") gives the two bytes 0x03
// and 0x02.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// The WriteBlock case needs a full-size image for block 5; byte 0 carries the block number, as the
// block-read tests below also expect, and every other byte is 0x33.
QByteArray BlockFiveImage() {
    QByteArray image(BlockImageSize(5), '\x33');
    image[0] = 5;
    return image;
}

// One row of the answer table. DataSize -1 skips the length check, and an empty Leading makes the
// prefix check compare two empty strings, so such a row checks only the code and checksum.
struct TAnswerCase {
    const char* Name;
    QByteArray Payload;
    quint16 ReplyCode;
    int DataSize;       // -1: any
    QByteArray Leading; // the answer data starts with these bytes
};

// One request of every command with what a factory-fresh simulated ECU answers.
const QList<TAnswerCase>& AnswerCases() {
    // The table is static so that the parameterised suite and the coverage test read the same
    // rows. In ReadMemory, 341200 is the address 0x001234 in three little-endian bytes, 02 is the
    // count, and two zero bytes of memory follow.
    static const QList<TAnswerCase> cases = {
        {"WriteBlock", Payload::WriteBlock(BlockFiveImage()), 0xFFFE, 0, {}},
        {"ReadBlock1", Payload::ReadBlock(1), 0xFFFD, 61, Hex("01") + "SIMULATED"},
        {"ReadBlock3Bank2", Payload::ReadBlock(3, 2), 0xFFFD, 131, Hex("0302")},
        {"ReadStatus", Payload::Plain(cmdReadStatus), 0xFFFC, 121, {}},
        {"TroubleCodesRead", Payload::TroubleCodes(Payload::TTroubleAction::Read), 0xFFFB, 6,
         Hex("010091330af0")},
        {"ComErrors", Payload::Plain(cmdReadComErrors), 0xFFFA, 2, Hex("0300")},
        {"Ident", Payload::Plain(cmdReadIdent), 0xFFF9, 22, "WUX-04 1.4.12 K35F62T9"},
        {"CheckConnection", Payload::Plain(cmdCheckConnection), 0xFFF8, 0, {}},
        {"ResetECU", Payload::ResetECU(), 0xFFF7, 0, {}},
        {"ReadStatusMin", Payload::Plain(cmdReadStatusMin), 0xFFF4, 48, {}},
        {"FuelSwitch", Payload::FuelSwitch(Payload::TFuelPress::Short), 0xFFED, 0, {}},
        {"StrategyQuery", Payload::Strategy(Payload::TStrategyRequest::Query), 0xFFEC, 1, Hex("01")},
        {"CountersRead", Payload::CountersRead(), 0xFFEB, 13, Hex("019c0100009e250000a2080000")},
        {"DtcStatus", Payload::Plain(cmdReadDTCStatus), 0xFFEA, 7, Hex("029133010af002")},
        {"VinRead", Payload::VinRead(), 0xFFE9, 18, Hex("02") + TSimEcu::kDefaultVin},
        {"ReadStatusExt", Payload::Plain(cmdReadStatusExt), 0xFFE8, 34, {}},
        {"TestModeEnter", Payload::TestMode(true), 0xFFE7, 1, Hex("01")},
        {"FreezeFrame", Payload::Plain(cmdReadFreezeFrame), 0xFFE5, 35, Hex("91339209")},
        {"SolenoidDisable", Payload::SolenoidDisable(false), 0xFFE4, 0, {}},
        {"SolenoidTest", Payload::SolenoidTest(true), 0xFFE3, 0, {}},
        {"ReadTable32", Payload::Plain(cmdReadTable32), 0xFFE2, 32, {}},
        {"ReadOBD", Payload::Plain(cmdReadOBD), 0xFFE1, 22, Hex("4104")},
        {"ReadOBD2", Payload::Plain(cmdReadOBD2), 0xFFE0, 20, Hex("410000003cb6")},
        {"WriteMemory", Payload::WriteMemory(0x100, Hex("01")), 0x89BC, 0, {}},
        {"ReadMemory", Payload::ReadMemory(0x1234, 2), 0x7695, 6, Hex("341200020000")},
    };
    // The reference stays valid because it points at the function-local static.
    return cases;
}

class AnswerLayout : public ::testing::TestWithParam<TAnswerCase> {};

} // namespace

// Each row gets a fresh ECU, so every answer is what a factory-fresh ECU gives to its first
// request.
TEST_P(AnswerLayout, AnswersWithCodeAndLayout) {
    const TAnswerCase& c = GetParam();
    TSimEcu ecu;
    const QByteArray reply = Exchange(ecu, c.Payload);
    ASSERT_FALSE(reply.isEmpty());
    EXPECT_TRUE(FrameChecksumOK(reply));
    EXPECT_EQ(FrameCode(reply), c.ReplyCode);
    const QByteArray data = FrameData(reply);
    if (c.DataSize >= 0) {
        EXPECT_EQ(data.size(), c.DataSize);
    }
    // Comparing hex strings makes a mismatch print readable bytes rather than raw binary.
    EXPECT_EQ(data.left(c.Leading.size()).toHex(), c.Leading.toHex());
    // This is an ASSERT, not an EXPECT, so front() below never runs on an empty log.
    ASSERT_EQ(ecu.Received().size(), 1);
    EXPECT_EQ(ecu.Received().front().Treatment, TSimTreatment::Answered);
}

// TCaseName names each instance after its row's Name, so a failure reads as
// EveryCommand/AnswerLayout.ReadBlock1 rather than an index.
INSTANTIATE_TEST_SUITE_P(EveryCommand, AnswerLayout, ::testing::ValuesIn(AnswerCases()), TCaseName());

// Each payload is framed and then read back through FrameCode, so the set holds the request codes
// that the table actually sends.
TEST(SimEcu, AnswerTableCoversTheWholeCommandSet) {
    QSet<quint16> covered;
    for (const auto& c : AnswerCases())
        covered.insert(FrameCode(BuildFrame(c.Payload)));
    for (const auto& info : CommandTable())
        if (info.Code != cmdTestCommand) { // needs test mode: its own table below
            EXPECT_TRUE(covered.contains(info.Code)) << info.Name;
        }
}

namespace {

// This struct has no Name field, so the instantiation below passes no TCaseName and gtest numbers
// the instances instead.
struct TTestCommandCase {
    quint8 Sub;
    QByteArray Arguments;
    QByteArray Answer; // answer data, sub-function first
};

class TestCommandAnswer : public ::testing::TestWithParam<TTestCommandCase> {};

} // namespace

// With the engine at rest (key off): battery 12.45 V, no RPM signal, no petrol pulses.
TEST_P(TestCommandAnswer, AnswersInTestMode) {
    const auto& c = GetParam();
    TSimEcu ecu;
    // Asserting test mode first matters because a test command sent outside test mode is refused
    // (see TestCommandOutsideTestMode).
    ASSERT_EQ(FrameCode(Exchange(ecu, Payload::TestMode(true))), 0xFFE7);
    const QByteArray reply = Exchange(ecu, Payload::TestCommand(c.Sub, c.Arguments));
    EXPECT_EQ(FrameCode(reply), 0xFFE6);
    EXPECT_EQ(FrameData(reply).toHex(), c.Answer.toHex());
}

// Sub-function 9 answers with its argument and then a little-endian word: with argument 08 the
// word is 0x04DD = 1245, and with 04 it is zero. Sub-function 2 answers a mask of the gas
// injectors that are on, so turning injector 2 on gives 0x04.
INSTANTIATE_TEST_SUITE_P(
    SubFunctions, TestCommandAnswer,
    ::testing::Values(TTestCommandCase{1, Hex("01"), Hex("0101")},
                      TTestCommandCase{2, Hex("0201"), Hex("0204")}, TTestCommandCase{3, {}, Hex("0300")},
                      TTestCommandCase{4, Hex("00"), Hex("0400")},
                      TTestCommandCase{5, Hex("01"), Hex("0501")}, TTestCommandCase{6, Hex("03"), Hex("06")},
                      TTestCommandCase{7, {}, Hex("0700")}, TTestCommandCase{8, Hex("0117"), Hex("08")},
                      TTestCommandCase{9, Hex("08"), Hex("0908dd04")},
                      TTestCommandCase{9, Hex("04"), Hex("09040000")}, TTestCommandCase{10, {}, Hex("0a00")},
                      TTestCommandCase{11, {}, Hex("0b0000")}));

// Freezing an engine started 15 s ago keeps its values fixed, so the RPM read here is the one the
// test commands report.
TEST(SimEcu, TestCommandsReportTheRunningEngine) {
    TEngineOptions running;
    running.StartMs = 15000; // idling
    running.Frozen = true;
    TSimEcu ecu(running);
    Exchange(ecu, Payload::TestMode(true));
    const int rpm = ecu.Engine().Values().Rpm;
    ASSERT_GT(rpm, 700);
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TestCommand(testRpmPresent))).toHex(), "0a01");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TestCommand(testPetrolInputs))).toHex(), "030f");
    const QByteArray period = FrameData(Exchange(ecu, Payload::TestCommand(testRpmPeriod)));
    ASSERT_EQ(period.size(), 3);
    // The period word is in hundredths of a millisecond; at 800 RPM one revolution takes 60000 /
    // 800 = 75 ms, so the word would be 7500.
    EXPECT_NEAR(Word(period, 1) / 100.0, 60000.0 / rpm, 0.01); // one revolution in ms
}

TEST(SimEcu, GasInjectorsSwitchOnAndOffOneByOne) {
    TSimEcu ecu;
    Exchange(ecu, Payload::TestMode(true));
    Exchange(ecu, Payload::TestCommand(testGasInjector, Hex("0001")));
    // The second answer byte is a mask of the injectors that are on: with injectors 0 and 7 on it
    // reads 0x81, and turning injector 0 off leaves 0x80.
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TestCommand(testGasInjector, Hex("0701")))).toHex(), "0281");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TestCommand(testGasInjector, Hex("0000")))).toHex(), "0280");
    // Leaving test mode answers 02 and clears the mode flag.
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TestMode(false))).toHex(), "02");
    EXPECT_FALSE(ecu.InTestMode());
}

namespace {

struct TRefusedCase {
    const char* Name;
    QByteArray Payload;
};

class RefusedRequest : public ::testing::TestWithParam<TRefusedCase> {};

} // namespace

// Every malformed payload gets replyNack with no data and is logged as Nacked, not Answered.
TEST_P(RefusedRequest, IsNackedWithoutData) {
    TSimEcu ecu;
    const QByteArray reply = Exchange(ecu, GetParam().Payload);
    EXPECT_EQ(FrameCode(reply), replyNack);
    EXPECT_TRUE(FrameData(reply).isEmpty());
    EXPECT_EQ(ecu.Received().front().Treatment, TSimTreatment::Nacked);
}

// MemorySizeThree is a read of 3 bytes, which is refused, while reads of 1, 2 and 4 bytes succeed
// below. MemoryCountMismatch announces 3 bytes at 0x000100 but carries only one.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RefusedRequest,
    ::testing::Values(TRefusedCase{"BlockOutOfRange", MakePayload(cmdReadBlock, Hex("0e"))},
                      TRefusedCase{"BankedBlockWithoutBank", MakePayload(cmdReadBlock, Hex("03"))},
                      TRefusedCase{"ShortBlockImage", MakePayload(cmdWriteBlock, Hex("050101"))},
                      TRefusedCase{"TroubleCodesUnknownAction", MakePayload(cmdTroubleCodes, Hex("05"))},
                      TRefusedCase{"StrategyUnknown", MakePayload(cmdStrategy, Hex("04"))},
                      TRefusedCase{"ShortVin", MakePayload(cmdVIN, QByteArray("\x01WVW123"))},
                      TRefusedCase{"MemorySizeThree", MakePayload(cmdReadMemory, Hex("34120003"))},
                      TRefusedCase{"MemoryCountMismatch", MakePayload(cmdWriteMemory, Hex("0001000301"))},
                      TRefusedCase{"TestCommandOutsideTestMode",
                                   Payload::TestCommand(testSolenoid, Hex("01"))},
                      TRefusedCase{"UnknownCode", Payload::Plain(0x0042)}),
    TCaseName());

// After one unknown code, the communication-error answer grows from 0300 to 03000a00.
TEST(SimEcu, UnknownCommandIsLoggedAsComError) {
    TSimEcu ecu;
    Exchange(ecu, Payload::Plain(0x0042));
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::Plain(cmdReadComErrors))).toHex(), "03000a00");
}

// The filler cycles through every value from 0xF0 to 0xFF, so all of them have to cross the link
// intact; byte 0 is the block number and byte 1 the bank.
TEST(SimEcu, WrittenBlockIsReadBackExactlyPerBank) {
    TSimEcu ecu;
    QByteArray image(BlockImageSize(8), '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(0xF0 + i % 16); // FD and FE among them
    image[0] = 8;
    image[1] = 2;
    // Bank 1 is read before the write so that the last check proves writing bank 2 left bank 1
    // unchanged.
    const QByteArray bankOne = FrameData(Exchange(ecu, Payload::ReadBlock(8, 1)));

    const QByteArray written = Exchange(ecu, Payload::WriteBlock(image));
    EXPECT_EQ(FrameCode(written), 0xFFFE);
    EXPECT_TRUE(FrameData(written).isEmpty());
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::ReadBlock(8, 2))), image);
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::ReadBlock(8, 1))), bankOne);
}

// The expected images come from the configuration model with the same make, model and date that
// block 1 answers, so each block and each bank of a banked block must match BuildBlock byte for
// byte.
TEST(SimEcu, EveryBlockStartsAsTheDefaultImageOfTheConfigurationModel) {
    TSimEcu ecu;
    TConfiguration model;
    model.ApplyDefaults(fuelLPG, false, "Untitled.cfg");
    model.CarMake = "SIMULATED";
    model.CarModel = "Demo 1.4 16V";
    model.ConfigDate = "150324";
    TRawData defaults;
    model.EncodeImage(defaults.Record);
    for (int block = 1; block <= kBlockCount; ++block) {
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank) {
            const QByteArray image = FrameData(Exchange(ecu, Payload::ReadBlock(block, bank)));
            ASSERT_EQ(image.size(), BlockImageSize(block)) << block;
            EXPECT_EQ(ByteAt(image, 0), block);
            if (IsBankedBlock(block)) {
                EXPECT_EQ(ByteAt(image, 1), bank);
            }
            EXPECT_EQ(image, defaults.BuildBlock(block, bank)) << "block " << block << " bank " << bank;
        }
    }
}

// Fresh, these answers are 010091330af0, 029133010af002 and a freeze frame starting 91339209;
// after Clear, each of them shrinks to an empty form.
TEST(SimEcu, ClearingTroubleCodesEmptiesCodesStatusAndFreezeFrame) {
    TSimEcu ecu;
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TroubleCodes(Payload::TTroubleAction::Clear))).toHex(), "02");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::TroubleCodes(Payload::TTroubleAction::Read))).toHex(), "0100");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::Plain(cmdReadDTCStatus))).toHex(), "00");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::Plain(cmdReadFreezeFrame))).toHex(), "0000");
}

// Each counter goes out as 32 bits little-endian: 7 is 07000000, 150 is 96000000 and 59 is
// 3b000000.
TEST(SimEcu, CountersAreWrittenClearedAndRead) {
    TSimEcu ecu;
    const QByteArray written = FrameData(Exchange(ecu, Payload::CountersWrite(7, 150, 59)));
    EXPECT_EQ(written.toHex(), "03"
                               "07000000"
                               "96000000"
                               "3b000000");
    // The write answer starts with 03 and the read answer with 01, so only the counter bytes after
    // that first byte are compared.
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::CountersRead())).mid(1), written.mid(1));
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::CountersClear())).toHex(), "02000000000000000000000000");
}

// Zeroing the counters first means every count seen after Advance comes from these five simulated
// minutes.
TEST(SimEcu, CountersFollowTheEngine) {
    TSimEcu ecu;
    ecu.SetCounters({});
    ecu.Advance(5 * 60000); // the engine starts and runs for a few minutes
    const TEcuCounters c = ecu.Counters();
    EXPECT_EQ(c.DrivingCycles, 1u);
    EXPECT_GE(c.MinutesOnGas + c.MinutesOnPetrol, 4u);
    EXPECT_GE(c.MinutesOnGas, 3u);
}

// The write and read answers start with 01 and 02, and selecting the compensated strategy is
// answered 02, which a later Query repeats.
TEST(SimEcu, VinAndStrategyAreKept) {
    TSimEcu ecu;
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::VinWrite("WVWZZZ1JZ3W386752"))).toHex(), "01");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::VinRead())), QByteArray("\x02WVWZZZ1JZ3W386752"));
    EXPECT_EQ(
        FrameData(Exchange(ecu, Payload::Strategy(Payload::TStrategyRequest::SelectCompensated))).toHex(),
        "02");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::Strategy(Payload::TStrategyRequest::Query))).toHex(), "02");
    EXPECT_EQ(ecu.Strategy(), TStrategy::Compensated);
}

// The write is sent as raw hex so that the truncated byte appears literally: 300 is 0x12C, and its
// low 8 bits are 0x2C.
TEST(SimEcu, MemoryIsWrittenInRunsAndReadLittleEndian) {
    TSimEcu ecu;
    // Three bytes from 0x000100; 300 does not fit a byte and is sent as its low 8 bits.
    EXPECT_EQ(FrameCode(Exchange(ecu, Hex("43760001000301022c"))), 0x89BC);
    // A read answer echoes the 3-byte little-endian address and the count, then the data; the
    // fourth byte at 0x103 was never written and reads 00.
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::ReadMemory(0x100, 4))).toHex(), "00010004"
                                                                               "01022c00");
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::ReadMemory(0x101, 2))).toHex(), "01010002"
                                                                               "022c");
    // The highest 24-bit address is accepted for a one-byte read and returns 00.
    EXPECT_EQ(FrameData(Exchange(ecu, Payload::ReadMemory(0xFFFFFF, 1))).toHex(), "ffffff01"
                                                                                  "00");
}

TEST(SimEcu, BadChecksumIsAnsweredWithItsOwnCode) {
    TSimEcu ecu;
    QByteArray frame = BuildFrame(Payload::Plain(cmdReadIdent));
    // The byte is bumped before stuffing, so the frame still delimits correctly and only its
    // content is wrong.
    frame[frame.size() - 3] = static_cast<char>(frame.at(frame.size() - 3) + 1);
    const QList<QByteArray> replies = CaptureFrames(RepliesOf(ecu.Feed(EscapeFrame(frame), 0)));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(FrameCode(replies.front()), replyBadChecksum);
    EXPECT_TRUE(FrameData(replies.front()).isEmpty());
    EXPECT_EQ(ecu.Received().front().Treatment, TSimTreatment::BadChecksum);
}

// Four-byte slices split both requests mid-frame, so both replies arriving in order shows that
// Feed keeps its capture state between calls.
TEST(SimEcu, RequestsSplitAcrossFeedsAndBackToBackAreAllAnswered) {
    TSimEcu ecu;
    const QByteArray a = WireRequest(Payload::Plain(cmdCheckConnection));
    const QByteArray b = WireRequest(Payload::Plain(cmdReadIdent));
    const QByteArray line = a + b;
    QByteArray replies;
    for (int i = 0; i < line.size(); i += 4)
        replies.append(RepliesOf(ecu.Feed(line.mid(i, 4), i)));
    const QList<QByteArray> frames = CaptureFrames(replies);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(FrameCode(frames[0]), 0xFFF8);
    EXPECT_EQ(FrameCode(frames[1]), 0xFFF9);
}

TEST(SimEcu, ReceivedLogRecordsEveryRequestUntilCleared) {
    TSimEcu ecu;
    Exchange(ecu, Payload::ReadBlock(3, 2), 120);
    Exchange(ecu, Payload::Plain(cmdCheckConnection), 250);
    ASSERT_EQ(ecu.Received().size(), 2);
    const TReceivedRequest& first = ecu.Received().front();
    EXPECT_EQ(first.ElapsedMs, 120);
    EXPECT_EQ(first.Code, cmdReadBlock);
    EXPECT_EQ(first.Data.toHex(), "0302");
    EXPECT_EQ(FrameCode(first.Reply), 0xFFFD);
    EXPECT_EQ(ecu.Received()[1].ElapsedMs, 250);
    ecu.ClearReceived();
    EXPECT_TRUE(ecu.Received().isEmpty());
}

// Test mode is entered first so that the last line can show the restart cleared it.
TEST(SimEcu, ResetIsAnsweredThenBootTextFollowsAndTheEcuComesBack) {
    TSimEcu ecu;
    Exchange(ecu, Payload::TestMode(true));
    const QList<TSimChunk> chunks = ecu.Feed(WireRequest(Payload::ResetECU()), 1000);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(FrameCode(CaptureFrames(chunks[0].Bytes).value(0)), 0xFFF7);
    EXPECT_EQ(chunks[0].DueMs, 1000);
    const TSimChunk& boot = chunks[1];
    EXPECT_EQ(boot.Kind, TSimChunkKind::BootText);
    EXPECT_GE(boot.DueMs, 1000 + kBootDelayMs);
    EXPECT_TRUE(boot.Bytes.contains("monitor mode"));
    EXPECT_TRUE(boot.Bytes.endsWith("\r\n"));
    EXPECT_FALSE(boot.Bytes.contains(char(kFrameDelimiter)));

    // A request during the restart gets no reply but is still logged, with the Restarting
    // treatment.
    EXPECT_TRUE(Exchange(ecu, Payload::Plain(cmdCheckConnection), 1100).isEmpty());
    EXPECT_EQ(ecu.Received().last().Treatment, TSimTreatment::Restarting);
    // Nobody opened the monitor: after its window the bootloader starts the application.
    EXPECT_TRUE(ecu.Poll(boot.DueMs + kMonitorWindowMs - 1).isEmpty());
    // The application starts exactly when the monitor window closes: one millisecond earlier, Poll
    // returns nothing.
    const QList<TSimChunk> start = ecu.Poll(boot.DueMs + kMonitorWindowMs);
    ASSERT_EQ(start.size(), 1);
    EXPECT_TRUE(start[0].Bytes.contains("Start Application"));
    EXPECT_EQ(FrameCode(Exchange(ecu, Payload::Plain(cmdCheckConnection), start[0].DueMs + 1)), 0xFFF8);
    EXPECT_FALSE(ecu.InTestMode());
}

// The reply is paced at the configured 9600 baud, but the boot text always goes out at kBootBaud.
TEST(SimEcu, PacedResetPrintsBootTextAtBootSpeed) {
    TSimEcu ecu;
    TSimFaults faults;
    faults.PacingBaud = 9600;
    ecu.SetFaults(faults);
    const QList<TSimChunk> chunks = ecu.Feed(WireRequest(Payload::ResetECU()), 0);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].Baud, 9600);
    EXPECT_EQ(chunks[1].Baud, kBootBaud);
    // request heard after 10 bytes (11 ms), answer of 9 bytes (10 ms), then the pause
    EXPECT_EQ(chunks[1].DueMs, 11 + 10 + kBootDelayMs);
}

// With a limit of 3 and five requests stamped 0 to 4, the two oldest are dropped and entries 2, 3
// and 4 remain.
TEST(SimEcu, ReceivedLogKeepsTheNewestEntriesWithinItsLimit) {
    TSimEcu ecu;
    ecu.SetReceivedLimit(3);
    for (int i = 0; i < 5; ++i)
        Exchange(ecu, Payload::Plain(cmdCheckConnection), i);
    ASSERT_EQ(ecu.Received().size(), 3);
    EXPECT_EQ(ecu.Received().front().ElapsedMs, 2);
    EXPECT_EQ(ecu.Received().back().ElapsedMs, 4);
}

TEST(SimEcu, TestModeOutputsShowInTheStatus) {
    TSimEcu ecu;
    Exchange(ecu, Payload::TestMode(true));
    Exchange(ecu, Payload::TestCommand(testSolenoid, Hex("01")));
    Exchange(ecu, Payload::TestCommand(testLambdaEmulation, Hex("01")));
    Exchange(ecu, Payload::TestCommand(testLambdaVoltage, Hex("0117"))); // output 2 at 2.3 V
    Exchange(ecu, Payload::TestCommand(testSwitchLeds, Hex("03")));
    const QByteArray status = FrameData(Exchange(ecu, Payload::Plain(cmdReadStatusMin)));
    ASSERT_EQ(status.size(), kStatusMinSize);
    EXPECT_EQ(Word(status, 30), 230); // emulated lambda 2, hundredths of a volt
    EXPECT_EQ(ByteAt(status, 46), 1); // solenoid open
    EXPECT_EQ(ecu.SwitchLedPattern(), 3);

    // Leaving test mode returns the emulated voltage and the solenoid byte in the status to zero.
    Exchange(ecu, Payload::TestMode(false));
    const QByteArray after = FrameData(Exchange(ecu, Payload::Plain(cmdReadStatusMin)));
    EXPECT_EQ(Word(after, 30), 0);
    EXPECT_EQ(ByteAt(after, 46), 0);
}
