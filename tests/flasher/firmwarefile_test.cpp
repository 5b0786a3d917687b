// SPDX-License-Identifier: GPL-3.0-or-later
// Firmware files: the .flash framing around AES-128-CBC (checked against the openssl
// program), the fixed key, the split into lines, the character, record and name checks,
// and a whole file loaded from disk in both kinds.

#include "flasher/firmwarefile.h"
#include "sim/srecords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ambrel::flasher;

namespace {

// Builds n bytes that cycle through 'A' to 'Z', so Sequence(28) is the alphabet followed by "AB".
// Lengths that are not multiples of 16 leave a partly filled last block.
QByteArray Sequence(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(static_cast<char>('A' + i % 26));
    return b;
}

// A fixed 16-byte vector keeps the enciphered files reproducible. EncipherFlash stores it
// unchanged as the file's first 16 bytes, which the framing test checks with file.left(16).
const QByteArray kIv = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");

// True only when the open succeeds and every byte is written, so a short write counts as a
// failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The derivation's tables are fixed for the lifetime of the files in the field: a change
// of any of them changes this key and no distributed file could be read again.
TEST(FirmwareKey, IsTheFixedDigestOfThePassphrase) {
    // The key is compared as hex text so that a mismatch prints readable digits.
    EXPECT_EQ(FirmwareKey().toHex(), QByteArray("2da0dc6637fa42879495b70665c1f54e"));
}

// The lengths 0, 7, 8, 9 and 300 sit around an 8-byte boundary and beyond it. "12345679" differs
// from "12345678" only in its last byte, so it tests dependence on every byte rather than only on
// the length.
TEST(FirmwareKey, DigestDependsOnEveryByteAndOnTheLengthAroundTheGroupBoundary) {
    QList<QByteArray> digests;
    for (const QByteArray& m : {QByteArray(), QByteArray("1234567"), QByteArray("12345678"),
                               QByteArray("123456789"), QByteArray("12345679"), QByteArray(300, 'x')})
        digests << LmdDigest(m, 16);
    // Each pair is compared once because k starts at i + 1. Streaming i and k names the pair that
    // collided.
    for (qsizetype i = 0; i < digests.size(); ++i) {
        EXPECT_EQ(digests[i].size(), 16);
        for (qsizetype k = i + 1; k < digests.size(); ++k)
            EXPECT_NE(digests[i], digests[k]) << i << " " << k;
    }
    // Asking for 32 bytes extends the 16-byte digest rather than changing it: the requested length
    // only decides how much output is taken.
    EXPECT_EQ(LmdDigest("abc", 32).left(16), LmdDigest("abc", 16));
}

// Length is the plaintext length. FileSize is the expected length of the .flash file: the vector,
// the full blocks and the counted last block.
struct TFramingCase {
    int Length;
    qsizetype FileSize;
};

class FlashFraming : public ::testing::TestWithParam<TFramingCase> {};

TEST_P(FlashFraming, FileHoldsVectorFullBlocksAndACountedLastBlock) {
    const TFramingCase c = GetParam();
    const QByteArray plain = Sequence(c.Length);
    const QByteArray file = EncipherFlash(plain, kIv);
    // The size must be exact. The vector and the last block are always present, even for an empty
    // plaintext.
    ASSERT_EQ(file.size(), c.FileSize);
    EXPECT_EQ(file.left(16), kIv);
    const std::optional<QByteArray> back = DecipherFlash(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
    // Bytes after the last whole block are ignored.
    EXPECT_EQ(DecipherFlash(file + "xyz").value_or(QByteArray()), plain);
}

// Worked sizes: 32 bytes give 16 + 32 + 16 = 64, with a last block counting 0. 35 bytes give two
// full blocks and a last block holding 3 bytes, again 64. 0 bytes give 16 + 16 = 32, and 15 bytes
// fit with their count in one block, also 32. 16 bytes give 48. 1000 bytes are 62 full blocks (992
// bytes) plus a last block with 8, so 1008 + 16.
INSTANTIATE_TEST_SUITE_P(Lengths, FlashFraming,
                         ::testing::Values(TFramingCase{32, 64}, TFramingCase{35, 64},
                                           TFramingCase{0, 32}, TFramingCase{15, 32},
                                           TFramingCase{16, 48}, TFramingCase{1000, 16 + 1008}));

TEST(FlashFraming, TooShortOrWronglyFramedFilesAreRefused) {
    // 31 bytes cannot hold the vector and one block, so the file is refused as too short.
    EXPECT_FALSE(DecipherFlash(QByteArray(31, 'x')).has_value());
    // The vector alone, with no block after it, is refused as well.
    EXPECT_FALSE(DecipherFlash(kIv).has_value());
    // Another key (or a damaged file) leaves noise in byte 15 of the last block.
    QByteArray file = EncipherFlash(Sequence(35), kIv);
    int refused = 0;
    // File bytes 32 to 47 are the second cipher block. In CBC, flipping a bit there garbles that
    // block's plaintext and flips the same bit in the last block. Flip 15 therefore turns the
    // count 3 into 0x43, more than a block holds. The other flips only change plaintext that
    // DecipherFlash may accept, so the test asks for at least one refusal, not sixteen.
    for (int flip = 0; flip < 16; ++flip) {
        QByteArray damaged = file;
        damaged[32 + flip] = static_cast<char>(damaged.at(32 + flip) ^ 0x40);
        refused += DecipherFlash(damaged).has_value() ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
}

// The openssl program deciphers a .flash file with the same key and vector: the plaintext
// followed by the last block's framing (the rest of the block, its byte 15 the count).
TEST(FlashFraming, OpensslProgramDeciphersTheFileToPlaintextAndFraming) {
    // findExecutable returns an empty string when openssl is not on the PATH, and the test is then
    // skipped rather than failed.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        GTEST_SKIP() << "no openssl program";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int length : {32, 35}) {
        const QByteArray plain = Sequence(length);
        const QString in = dir.filePath(QStringLiteral("f%1.flash").arg(length));
        const QString out = dir.filePath(QStringLiteral("f%1.out").arg(length));
        const QByteArray file = EncipherFlash(plain, kIv);
        // Only the ciphertext is written for openssl. The vector is passed separately with -iv, so
        // the first 16 bytes are cut off.
        ASSERT_TRUE(WriteFile(in, file.mid(16)));
        QProcess p;
        // -nopad stops openssl from stripping or checking PKCS padding, so the framing bytes come
        // out as they are. -K and -iv take hex.
        p.start(openssl, {"enc", "-d", "-aes-128-cbc", "-nopad", "-K", QString::fromLatin1(FirmwareKey().toHex()),
                          "-iv", QString::fromLatin1(kIv.toHex()), "-in", in, "-out", out});
        ASSERT_TRUE(p.waitForFinished(30000));
        // On failure, openssl's own error text is printed.
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray deciphered = f.readAll();
        // The expected framing follows. For 35 bytes, rest is 3: 12 zero bytes, then the byte 3.
        // For 32 bytes, rest is 0: a whole extra block of 15 zeros and a 0 count.
        const int rest = length % 16;
        QByteArray expected = plain;
        expected += QByteArray(15 - rest, '\0');
        expected += static_cast<char>(rest);
        EXPECT_EQ(deciphered.toHex(), expected.toHex()) << length;
    }
}

struct TSplitCase {
    const char* Text;
    QStringList Lines;
};

class FirmwareLines : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(FirmwareLines, SplitAtEveryLineEndAndDropBlankLines) {
    EXPECT_EQ(SplitFirmwareLines(GetParam().Text), GetParam().Lines);
}

// The cases are CRLF, LF and a lone CR. Blank lines are dropped wherever they occur. "\n\r" counts
// as two line ends with nothing between them. Empty text gives no lines. A line end inside double
// or single quotes stays part of its line.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirmwareLines,
    ::testing::Values(TSplitCase{"S1\r\nS2\r\n", {"S1", "S2"}}, TSplitCase{"S1\nS2\n", {"S1", "S2"}},
                      TSplitCase{"S1\rS2", {"S1", "S2"}}, TSplitCase{"\r\n\r\nS1\n\n\nS2\r\n\r\n", {"S1", "S2"}},
                      TSplitCase{"S1\n\rS2", {"S1", "S2"}}, TSplitCase{"", {}},
                      TSplitCase{"A\"x\r\ny\"B\nC", {"A\"x\r\ny\"B", "C"}}, TSplitCase{"A'\n'\nC", {"A'\n'", "C"}}));

struct TCharactersCase {
    const char* Line;
    bool Valid;
};

class RecordCharacters : public ::testing::TestWithParam<TCharactersCase> {};

TEST_P(RecordCharacters, OnlyAnUpperCaseSFollowedByHexDigitsIsARecordLine) {
    EXPECT_EQ(LineCharactersValid(GetParam().Line), GetParam().Valid) << GetParam().Line;
}

// Only the characters are checked: "S1130000" passes here although its count does not fit. An
// upper-case S followed by upper-case hex digits passes. A lower-case s, a g, a colon, the
// lower-case a, a space and the empty line all fail.
INSTANTIATE_TEST_SUITE_P(Lines, RecordCharacters,
                         ::testing::Values(TCharactersCase{"S1130000", true}, TCharactersCase{"s1130000", false},
                                           TCharactersCase{"S113g000", false}, TCharactersCase{":1130000", false},
                                           TCharactersCase{"S1130a00", false}, TCharactersCase{"S11300 0", false},
                                           TCharactersCase{"SABCDEF0123456789", true}, TCharactersCase{"", false}));

struct TRecordCase {
    QString Line;
    bool Valid;
};

class RecordChecksum : public ::testing::TestWithParam<TRecordCase> {};

TEST_P(RecordChecksum, CountAndChecksumMustMatch) {
    EXPECT_EQ(RecordChecksumValid(GetParam().Line), GetParam().Valid) << GetParam().Line.toStdString();
}

// The checksum is the ones' complement of the byte sum of count, address and data. In S9030000FC,
// 03 + 00 + 00 = 03 gives FC. In S5030003F9, 06 gives F9. Also refused: a last digit off by one, a
// record missing its checksum byte, "S1130000" (shorter than its count 0x13), and type S4, even
// with the digits of a valid S9. The records built by MakeSRecord for types 2 and 8 must pass.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordChecksum,
    ::testing::Values(TRecordCase{"S1130000285F245F2212226A000424290008237C2A", true}, // a textbook record
                      TRecordCase{"S1130000285F245F2212226A000424290008237C2B", false},
                      TRecordCase{"S1130000285F245F2212226A000424290008237C", false},
                      TRecordCase{"S5030003F9", true}, TRecordCase{"S9030000FC", true},
                      TRecordCase{"S9030000FD", false}, TRecordCase{"S1130000", false},
                      TRecordCase{"S4030000FC", false},
                      TRecordCase{QString::fromLatin1(ambrel::sim::MakeSRecord(2, 0x123456, "data")), true},
                      TRecordCase{QString::fromLatin1(ambrel::sim::MakeSRecord(8, 0)), true}));

struct TNameCase {
    const char* Name;
    // Because 0 marks a name that must be refused, a hardware generation of 0 can never be
    // expected as a valid result.
    int Hardware; // 0: invalid
};

class VersionWord : public ::testing::TestWithParam<TNameCase> {};

TEST_P(VersionWord, TheSecondFieldOfTheFirstDottedWordIsTheHardwareGeneration) {
    const auto v = ParseVersionWord(GetParam().Name);
    if (GetParam().Hardware == 0)
        EXPECT_FALSE(v.has_value()) << GetParam().Name;
    else
        EXPECT_EQ(v.value_or(TVersionWord{}).HardwareGeneration, GetParam().Hardware) << GetParam().Name;
}

// "WUX-04 1.04.12" gives 4 from the field "04". "1.00.3" is refused because its generation is 0. A
// word with no dots, a non-numeric field, a single number and a trailing dot are refused. In
// "1.4.1 2.0.1", only the first dotted word counts.
INSTANTIATE_TEST_SUITE_P(Names, VersionWord,
                         ::testing::Values(TNameCase{"WUX-04 1.04.12", 4}, TNameCase{"AMBRL 1.05.3 beta", 5},
                                           TNameCase{"WUX 1.00.3", 0}, TNameCase{"WUX firmware", 0},
                                           TNameCase{"WUX 1.x4.3", 0}, TNameCase{"WUX 7", 0},
                                           TNameCase{"WUX 1.", 0}, TNameCase{"WUX 1.4.1 2.0.1", 4}));

// Each test gets its own temporary directory, removed with the fixture. The text holds 40
// generated records.
class FirmwareFiles : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    const QByteArray text = ambrel::sim::GenerateFirmwareText(40);
};

TEST_F(FirmwareFiles, PlainAndEncipheredFilesGiveTheSameLines) {
    // The same text is written twice: as a plain .mhx file and as a .flash file enciphered with a
    // random vector.
    ASSERT_TRUE(WriteFile(Path("WUX-04 1.04.12.mhx"), text));
    ASSERT_TRUE(WriteFile(Path("WUX-04 1.04.12.flash"), EncipherFlash(text, RandomVector())));
    const TFirmwareFile plain = LoadFirmwareFile(Path("WUX-04 1.04.12.mhx"));
    const TFirmwareFile flash = LoadFirmwareFile(Path("WUX-04 1.04.12.flash"));
    ASSERT_TRUE(plain.Valid()) << ProblemText(plain).toStdString();
    ASSERT_TRUE(flash.Valid()) << ProblemText(flash).toStdString();
    // The 40 records give 42 non-blank lines, and the .flash file must give exactly the same list.
    EXPECT_EQ(plain.Lines.size(), 42);
    EXPECT_EQ(flash.Lines, plain.Lines);
    // BaseName drops the extension. The hardware generation comes from its "04".
    EXPECT_EQ(flash.BaseName, "WUX-04 1.04.12");
    EXPECT_EQ(flash.Version.HardwareGeneration, 4);
    // ".MHX" is not ".mhx": the plain text is taken for a cipher and comes out as noise.
    ASSERT_TRUE(WriteFile(Path("WUX-04 1.04.12.MHX"), text));
    EXPECT_FALSE(LoadFirmwareFile(Path("WUX-04 1.04.12.MHX")).Valid());
}

TEST_F(FirmwareFiles, TwoPacksOfOneTextDifferButBothGiveItBack) {
    // Each call draws its own vector. Since CBC chains from the vector, the first cipher block
    // differs as well, yet both files decipher to the same text.
    const QByteArray a = EncipherFlash(text, RandomVector());
    const QByteArray b = EncipherFlash(text, RandomVector());
    EXPECT_NE(a.left(16), b.left(16));
    EXPECT_NE(a.mid(16, 16), b.mid(16, 16));
    EXPECT_EQ(DecipherFlash(a).value_or(QByteArray()), text);
    EXPECT_EQ(DecipherFlash(b).value_or(QByteArray()), text);
}

// Spoil turns the clean text into the faulty one. Line is the 1-based line the problem is reported
// on, or 0 when no line is named.
struct TProblemCase {
    const char* Name;
    std::function<QByteArray(QByteArray)> Spoil;
    TFirmwareProblem Problem;
    int Line;
};

TEST_F(FirmwareFiles, EveryFaultIsFoundBeforeAnythingIsSent) {
    // The text ends with '\n', so the last element of this split is empty and lines.size() - 2 is
    // the last record.
    const QList<QByteArray> lines = text.split('\n');
    const QList<TProblemCase> cases = {
        {"WUX 1.04.1.mhx", [](QByteArray t) { return t; }, TFirmwareProblem::None, 0},
        {"WUX 1.00.1.mhx", [](QByteArray t) { return t; }, TFirmwareProblem::NoVersionWord, 0},
        {"WUX 1.04.1.mhx", [](QByteArray) { return QByteArray("\r\n\r\n"); }, TFirmwareProblem::Empty, 0},
        {"WUX 1.04.1.mhx", [](QByteArray t) { return t.replace("S2", "s2"); }, TFirmwareProblem::BadCharacters, 2},
        // One digit changed in the third line: its checksum no longer matches.
        {"WUX 1.04.1.mhx",
         [&lines](QByteArray t) {
             // Digit 10 is toggled between '0' and '1', so it always changes and stays a hex
             // digit. Only the checksum then fails, not the character check.
             QByteArray bad = lines[2];
             bad[10] = bad[10] == '0' ? '1' : '0';
             return t.replace(lines[2], bad);
         },
         TFirmwareProblem::BadRecord, 3},
        // Cut short: the end record is missing.
        {"WUX 1.04.1.mhx", [&lines](QByteArray t) { return t.left(t.size() - lines.at(lines.size() - 2).size() - 1); },
         TFirmwareProblem::NoTermination, 41},
        {"WUX 1.04.1.flash", [](QByteArray t) { return t.left(31); }, TFirmwareProblem::InvalidFormat, 0},
    };
    for (const TProblemCase& c : cases) {
        QByteArray bytes = c.Spoil(text);
        // A spoiled text is enciphered only when it still holds 32 bytes. The 31-byte case is
        // written as is, so it stays too short for a vector and a block.
        if (QString::fromLatin1(c.Name).endsWith(QLatin1String(".flash")))
            bytes = bytes.size() < 32 ? bytes : EncipherFlash(bytes, RandomVector());
        ASSERT_TRUE(WriteFile(Path(c.Name), bytes));
        const TFirmwareFile f = LoadFirmwareFile(Path(c.Name));
        EXPECT_EQ(f.Problem, c.Problem) << c.Name << " " << ProblemText(f).toStdString();
        EXPECT_EQ(f.ProblemLine, c.Line) << c.Name;
    }
    // A path that was never written is reported as unreadable, not as empty.
    EXPECT_EQ(LoadFirmwareFile(Path("missing 1.04.1.mhx")).Problem, TFirmwareProblem::Unreadable);
}

TEST(FirmwareFilter, FollowsTheHardwareAndFamilyOrEveryFileForABlankEcu) {
    auto patterns = [](const QList<TFileFilter>& filters) {
        QStringList p;
        for (const TFileFilter& f : filters)
            p << f.Pattern;
        return p;
    };
    // With the third argument true, the .flash pattern names the family and version of the given
    // hardware. Family 0 gives WUX and family 1 gives AMBRL, while "*.mhx" and "*" always follow.
    EXPECT_EQ(patterns(FirmwareFileFilters(4, 0, true)), QStringList({"WUX*1.04*.flash", "*.mhx", "*"}));
    EXPECT_EQ(patterns(FirmwareFileFilters(5, 1, true)), QStringList({"AMBRL*1.05*.flash", "*.mhx", "*"}));
    // With the third argument false, the .flash pattern takes every name.
    EXPECT_EQ(patterns(FirmwareFileFilters(4, 0, false)), QStringList({"*.flash", "*.mhx", "*"}));
    // The caption names the hardware generation given.
    EXPECT_EQ(FirmwareFileFilters(3, 0, true).first().Caption, "Firmware for HW3 (*.flash)");
}

// A .flash file made with another key deciphers into noise: either its last block names
// more bytes than a block holds, or the text is no S-record. Both say "not a valid file",
// never "Invalid file format", which is kept for a file too short to hold a block.
TEST_F(FirmwareFiles, AFileMadeWithAnotherKeyIsNeverTakenForFirmware) {
    int undecipherable = 0;
    int noise = 0;
    // Each of 64 keys deciphers the same text into different noise, so both kinds of refusal turn
    // up.
    for (int k = 0; k < 64; ++k) {
        const QByteArray key = LmdDigest("another passphrase " + QByteArray::number(k));
        ASSERT_TRUE(WriteFile(Path("WUX-04 1.04.12.flash"), EncipherFlash(text, kIv, key)));
        const TFirmwareFile f = LoadFirmwareFile(Path("WUX-04 1.04.12.flash"));
        EXPECT_FALSE(f.Valid());
        EXPECT_NE(f.Problem, TFirmwareProblem::InvalidFormat);
        undecipherable += f.Problem == TFirmwareProblem::NotDecipherable ? 1 : 0;
        noise += f.Problem == TFirmwareProblem::BadCharacters ? 1 : 0;
    }
    // The two counts must add up to 64, so no key ever gives a third kind of problem, or a valid
    // file.
    EXPECT_EQ(undecipherable + noise, 64);
    EXPECT_GT(undecipherable, 0);
    EXPECT_GT(noise, 0);
}

// Only a regular file of at most the limit is read, and a refusal comes before a byte is
// read: a device or a pipe would never end, a sparse giant would fill the memory.
TEST_F(FirmwareFiles, OnlyRegularFilesWithinTheLimitAreRead) {
    struct TCase {
        QString Path;
        qint64 Limit;
        TFirmwareProblem Problem;
    };
    QList<TCase> cases;
    // The file holds 10 bytes. A limit of 10 passes and a limit of 9 is refused: the limit is
    // inclusive.
    ASSERT_TRUE(WriteFile(Path("small.mhx"), "S9030000FC"));
    cases << TCase{Path("small.mhx"), 10, TFirmwareProblem::None};
    cases << TCase{Path("small.mhx"), 9, TFirmwareProblem::TooLarge};
    cases << TCase{Path("missing.mhx"), 100, TFirmwareProblem::Unreadable};
    // A directory is refused as not a regular file.
    cases << TCase{dir.path(), 100, TFirmwareProblem::NotRegularFile};
    {
        QFile sparse(Path("giant.mhx"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // The resize allocates nothing, so the test needs no 16 MB of disk. The file must be
        // refused from its size alone.
        ASSERT_TRUE(sparse.resize(kFirmwareFileLimit + 1));
    }
    cases << TCase{Path("giant.mhx"), kFirmwareFileLimit, TFirmwareProblem::TooLarge};
#ifdef Q_OS_UNIX
    cases << TCase{QStringLiteral("/dev/zero"), kFirmwareFileLimit, TFirmwareProblem::NotRegularFile};
    // Opening a FIFO with no writer for reading blocks, so this case would hang instead of failing
    // if the type were checked after the open.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {Path("pipe.mhx")}), 0);
    cases << TCase{Path("pipe.mhx"), kFirmwareFileLimit, TFirmwareProblem::NotRegularFile};
#endif
    for (const TCase& c : cases) {
        // The problem starts at a value no case expects, so the check shows that ReadLimitedFile
        // sets it, None included.
        TFirmwareProblem problem = TFirmwareProblem::Empty;
        const std::optional<QByteArray> bytes = ReadLimitedFile(c.Path, c.Limit, &problem);
        EXPECT_EQ(problem, c.Problem) << c.Path.toStdString();
        // Bytes are returned exactly when there is no problem.
        EXPECT_EQ(bytes.has_value(), c.Problem == TFirmwareProblem::None) << c.Path.toStdString();
    }
    // LoadFirmwareFile applies kFirmwareFileLimit and reports the same problem.
    EXPECT_EQ(LoadFirmwareFile(Path("giant.mhx")).Problem, TFirmwareProblem::TooLarge);
}

struct THardwareCase {
    const char* Name;
    const char* File;
    int EcuFamily;
    int EcuHardware;
    // Empty means the file fits; otherwise the text is "file / ECU".
    const char* Mismatch; // file / ECU; empty: the file fits
};

class HardwareFit : public ::testing::TestWithParam<THardwareCase> {};

TEST_P(HardwareFit, FamilyTagAndHardwareGenerationMustMatchTheEcu) {
    const THardwareCase c = GetParam();
    TFirmwareFile file;
    file.BaseName = QString::fromLatin1(c.File);
    // A name without a version word leaves a default TVersionWord.
    file.Version = ParseVersionWord(file.BaseName).value_or(TVersionWord{});
    const std::optional<THardwareMismatch> m = HardwareMismatch(file, c.EcuFamily, c.EcuHardware);
    // A fit gives no value and is shown as the empty string.
    EXPECT_EQ(m ? m->File + " / " + m->Ecu : QString(), QString::fromLatin1(c.Mismatch));
}

// Family 0 is shown as WUX and family 1 as AMBRL. A name with no family tag ("Custom") is compared
// by hardware generation only, and its side of the text is just "HW4". An ECU with hardware 0
// gives nothing to compare, so any file fits.
INSTANTIATE_TEST_SUITE_P(
    Names, HardwareFit,
    ::testing::Values(THardwareCase{"Fits", "WUX-04 1.04.13", 0, 4, ""},
                      THardwareCase{"OtherGeneration", "WUX-04 1.04.13", 0, 5, "WUX HW4 / WUX HW5"},
                      THardwareCase{"OtherFamily", "AMBRL 1.05.1", 0, 5, "AMBRL HW5 / WUX HW5"},
                      THardwareCase{"NoTagOnlyTheGenerationCounts", "Custom 1.04.1", 1, 4, ""},
                      THardwareCase{"NoTagOtherGeneration", "Custom 1.04.1", 1, 3, "HW4 / AMBRL HW3"},
                      THardwareCase{"BlankEcuTellsNothing", "WUX-04 1.04.13", 0, 0, ""}),
    [](const ::testing::TestParamInfo<THardwareCase>& p) { return std::string(p.param.Name); });
