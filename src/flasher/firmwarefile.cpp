// SPDX-License-Identifier: GPL-3.0-or-later
#include "firmwarefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace ambrel::flasher {

namespace {

// The fixed values of the key derivation. They were drawn once, at random, when the file
// format was set up, and must never change: every firmware file in the field was made
// with them, and a file made with other values deciphers into noise.
constexpr std::array<unsigned char, 256> kLmdInitialTable = {
    0xD4, 0xC3, 0x7D, 0x93, 0x97, 0x05, 0xF4, 0x1C, 0x0F, 0x3B, 0x6E, 0x75, 0x58, 0x33, 0xE6, 0xB4,
    0xA3, 0xB3, 0xE2, 0x06, 0xBF, 0x91, 0x65, 0xCF, 0xAE, 0x01, 0x2B, 0x07, 0x7B, 0x36, 0x6D, 0x37,
    0xC4, 0x23, 0x92, 0xED, 0x14, 0xFB, 0x60, 0x57, 0x2C, 0xC2, 0x96, 0xBE, 0x8A, 0xEB, 0xA6, 0x03,
    0x20, 0x09, 0xDD, 0x6A, 0x0D, 0x98, 0x29, 0xD1, 0xBA, 0xF8, 0x63, 0xE3, 0x82, 0xE4, 0x7A, 0x38,
    0x6C, 0x40, 0x19, 0x68, 0x59, 0x13, 0x52, 0x8D, 0x55, 0x71, 0x8B, 0x69, 0x42, 0xA7, 0x3C, 0xD3,
    0x5E, 0x61, 0xA4, 0xDA, 0xFA, 0x24, 0x83, 0x88, 0x5F, 0x10, 0x39, 0x67, 0xFD, 0x95, 0x7F, 0x74,
    0xB7, 0xD0, 0xAC, 0x5A, 0x34, 0x0E, 0xA2, 0x73, 0x16, 0x1F, 0x4C, 0x5D, 0x84, 0xC8, 0x0B, 0x78,
    0x6F, 0xF6, 0x1D, 0xF1, 0xFC, 0xDF, 0x89, 0x2E, 0x47, 0xD8, 0x2D, 0x3A, 0xD5, 0xD2, 0x72, 0xA5,
    0xA8, 0x3D, 0x76, 0x50, 0x9B, 0xC7, 0x3F, 0xB0, 0x85, 0x18, 0x4E, 0xEE, 0x8C, 0xD9, 0x12, 0x62,
    0xCD, 0xC1, 0x94, 0x53, 0xC9, 0xAF, 0x64, 0x66, 0xF0, 0xD7, 0xAD, 0x4B, 0xE7, 0xEF, 0x22, 0x51,
    0x08, 0x87, 0xEC, 0x77, 0x4A, 0x02, 0x4D, 0xF2, 0xBC, 0x43, 0x81, 0x2F, 0x99, 0x11, 0xEA, 0x6B,
    0x48, 0x5B, 0xCA, 0xAA, 0xB9, 0x44, 0x41, 0xF3, 0x1E, 0xE8, 0x28, 0x32, 0xBB, 0x8F, 0xCE, 0x9F,
    0x21, 0x27, 0x3E, 0xFE, 0xB2, 0xDE, 0xA1, 0x26, 0x7E, 0x9D, 0xC6, 0x9A, 0xE5, 0xCB, 0x31, 0x46,
    0x45, 0x30, 0x1A, 0x04, 0x4F, 0x56, 0x70, 0x49, 0x35, 0xE9, 0x17, 0x15, 0x5C, 0xF5, 0xDB, 0x9E,
    0x90, 0xA9, 0x7C, 0xBD, 0x86, 0xC0, 0xE0, 0xA0, 0xB6, 0xC5, 0x9C, 0xB8, 0xFF, 0xD6, 0xB5, 0x2A,
    0x8E, 0x54, 0x00, 0xAB, 0xDC, 0x25, 0xE1, 0x79, 0x80, 0x0A, 0xF9, 0xF7, 0xCC, 0x1B, 0x0C, 0xB1,
};
// Each of the accumulator's four words starts with this value.
constexpr std::uint32_t kLmdAccumulatorStart = 0x0D180F3F;
// What the finishing step absorbs to complete the last 8-byte group.
constexpr std::array<unsigned char, 8> kLmdPadding = {0x80, 0x5A, 0xC3, 0x17, 0x00, 0xE9, 0x4D, 0x26};
// The key-schedule constants of LBC, one per group of four rounds.
constexpr std::array<std::uint32_t, 4> kLbcScheduleConstants = {0x7D4EB7D1, 0x6F8B7CB3, 0xACA0313E, 0x7FB7A660};
// LmdDigest builds its LBC cipher with this round count, so the digest and every key derived from
// it depend on it as much as on the tables above.
constexpr int kLmdRounds = 8;

// The passphrase of the firmware files, taken byte for byte.
constexpr char kFirmwarePassphrase[] = "Quick brown foxes jump over seven lazy dogs, at dusk.";

// Mixes the four words in place with a fixed sequence of additions, xors and shifts. Both the LBC
// round function and the digest's stir are built on this sequence, so changing any step changes
// every derived key.
void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d) {
    a += d; d += a; a ^= a >> 7;
    b += a; a += b; b ^= b << 13;
    c += b; b += c; c ^= c >> 17;
    d += c; c += d; d ^= d << 9;
    a += d; d += a; a ^= a >> 3;
    b += a; a += b; b ^= b << 7;
    c += b; b += c; c ^= d >> 15;
    d += c; c += d; d ^= d << 11;
}

// Reads four bytes as one little-endian word: bytes 01 02 03 04 give 0x04030201. StoreWord below
// is its exact inverse.
std::uint32_t LoadWord(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void StoreWord(unsigned char* p, std::uint32_t w) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(w >> (8 * i));
}

// Deleter for std::unique_ptr, so the OpenSSL context is freed on every return path of AesCbc.
struct TCipherContext {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// AES-128-CBC over whole blocks, no padding: the file's own framing does that.
std::optional<QByteArray> AesCbc(bool encipher, const QByteArray& key, const QByteArray& iv, const QByteArray& in) {
    // A context that could not be allocated, or input that is not whole 16-byte blocks, gives
    // nothing. With padding off, OpenSSL could not handle a partial block.
    std::unique_ptr<EVP_CIPHER_CTX, TCipherContext> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || in.size() % 16 != 0)
        return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    // Key and vector are read straight from the arrays' data, so both must hold at least 16 bytes.
    // The same call deciphers when `encipher` is false.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encipher ? 1 : 0) != 1)
        return std::nullopt;
    // Padding has to be off both ways: DecipherFlash and EncipherFlash frame the last block
    // themselves with a count in its byte 15.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One spare block of room beyond the input, so the update and final calls can never write past
    // the buffer. The result is cut to what they really wrote.
    QByteArray out(in.size() + 16, '\0');
    int written = 0;
    int last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.constData()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1)
        return std::nullopt;
    // With padding off, `last` stays 0 for whole-block input, so the output has exactly the
    // input's size.
    out.truncate(written + last);
    return out;
}

// Overwrites the bytes with OPENSSL_cleanse before clearing, so a key or plaintext is not left in
// freed memory. Empty input is only cleared.
void Wipe(QByteArray& bytes) {
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

// Only upper-case hexadecimal digits count. Lower-case a–f gives -1, which makes a firmware line
// invalid.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// ---------------------------------------------------------------- LBC and LMD

TLbc::TLbc(const std::array<std::uint32_t, 4>& key, int rounds) : m_rounds(std::clamp(rounds, 4, 16)) {
    // Each of the four schedule constants is mixed with the four key words for eight passes. Each
    // pass fills four two-word round keys, so the 16 entries of m_keys cover the largest round
    // count the constructor allows.
    for (int p = 0; p < 4; ++p) {
        const std::uint32_t q = kLbcScheduleConstants[static_cast<std::size_t>(p)];
        std::uint32_t a = key[0], b = q, c = key[1], d = q, e = key[2], f = q, g = key[3], h = q;
        for (int i = 0; i < 8; ++i) {
            a ^= b << 11; d += a; b += c;
            b ^= c >> 2; e += b; c += d;
            c ^= d << 8; f += c; d += e;
            d ^= e >> 16; g += d; e += f;
            e ^= f << 10; h += e; f += g;
            f ^= g >> 4; a += f; g += h;
            g ^= h << 8; b += g; h += a;
            h ^= a >> 9; c += h; a += b;
        }
        // Constant p fills round keys 4p to 4p+3. An 8-round cipher therefore only uses the keys
        // drawn from the first two constants.
        const auto r = static_cast<std::size_t>(4 * p);
        m_keys[r] = {a, b};
        m_keys[r + 1] = {c, d};
        m_keys[r + 2] = {e, f};
        m_keys[r + 3] = {g, h};
    }
}

// A Feistel network: bytes 0–7 form the right half and bytes 8–15 the left.
void TLbc::EncipherBlock(unsigned char* block) const {
    std::uint32_t r0 = LoadWord(block), r1 = LoadWord(block + 4);
    std::uint32_t l0 = LoadWord(block + 8), l1 = LoadWord(block + 12);
    // Each round mixes the right half with the round's key, swaps the pairs and mixes again, xors
    // the result into the left half, then exchanges the halves. The rounds were clamped to 16, so
    // the index stays within m_keys.
    for (int round = 0; round < m_rounds; ++round) {
        const auto& k = m_keys[static_cast<std::size_t>(round)];
        std::uint32_t a = r0, b = k[0], c = r1, d = k[1];
        Mix(a, b, c, d);
        std::swap(a, c);
        std::swap(b, d);
        Mix(a, b, c, d);
        const std::uint32_t n0 = l0 ^ a ^ b;
        const std::uint32_t n1 = l1 ^ c ^ d;
        l0 = r0;
        l1 = r1;
        r0 = n0;
        r1 = n1;
    }
    // The left half is stored at offset 0 and the right at offset 8, so the halves leave in the
    // opposite places from where they were read.
    StoreWord(block, l0);
    StoreWord(block + 4, l1);
    StoreWord(block + 8, r0);
    StoreWord(block + 12, r1);
}

// Absorbs the message into a 256-byte state table and a 16-byte accumulator. The accumulator then
// keys LBC, which enciphers the whole table, and the digest is the table's first `length` bytes.
QByteArray LmdDigest(const QByteArray& message, int length) {
    std::array<unsigned char, 256> s = kLmdInitialTable;
    // Each of the four words starts at the same value, stored little-endian.
    std::array<unsigned char, 16> acc{};
    for (int w = 0; w < 4; ++w)
        StoreWord(acc.data() + 4 * w, kLmdAccumulatorStart);
    std::size_t i = 0;
    std::size_t j = 0;
    // Loads the accumulator's words in reverse order, mixes them four times and stores them in
    // forward order. Each stir therefore also reverses where the words sit.
    const auto stir = [&acc] {
        std::uint32_t a = LoadWord(acc.data() + 12), b = LoadWord(acc.data() + 8);
        std::uint32_t c = LoadWord(acc.data() + 4), d = LoadWord(acc.data());
        for (int pass = 0; pass < 4; ++pass)
            Mix(a, b, c, d);
        StoreWord(acc.data(), a);
        StoreWord(acc.data() + 4, b);
        StoreWord(acc.data() + 8, c);
        StoreWord(acc.data() + 12, d);
    };
    // Each byte is xored into the table at a running index that wraps after 256, so in a longer
    // message several bytes land on one position. It is also xored into one of the accumulator's
    // first eight bytes only.
    const auto absorb = [&](unsigned char m) {
        s[i] ^= m;
        i = (i + 1) % 256;
        // After every eighth byte the accumulator is stirred and the group index starts again at
        // 0.
        acc[j] ^= m;
        if (++j == 8) {
            j = 0;
            stir();
        }
    };
    for (const char m : message)
        absorb(static_cast<unsigned char>(m));
    // Pads up to the next group boundary, so a stir always closes the input. A 13-byte message
    // leaves j at 5 and takes 3 padding bytes. A 16-byte message leaves j at 0 and takes all 8.
    for (std::size_t p = 0, n = 8 - j; p < n; ++p)
        absorb(kLmdPadding[p]);

    // The accumulator's four words after the final stir are the cipher's key.
    const TLbc cipher({LoadWord(acc.data()), LoadWord(acc.data() + 4), LoadWord(acc.data() + 8),
                       LoadWord(acc.data() + 12)},
                      kLmdRounds);
    // The 256-byte table is exactly 16 blocks, each enciphered in place.
    for (std::size_t block = 0; block < 16; ++block)
        cipher.EncipherBlock(s.data() + 16 * block);
    // A length outside 1 … 256 is pulled into range, so the copy never reads past the table. Both
    // working arrays are cleansed before returning.
    const int n = std::clamp(length, 1, 256);
    QByteArray digest(reinterpret_cast<const char*>(s.data()), n);
    OPENSSL_cleanse(s.data(), s.size());
    OPENSSL_cleanse(acc.data(), acc.size());
    return digest;
}

QByteArray FirmwareKey() {
    // The size minus one leaves out the literal's terminating NUL. Sixteen bytes is the AES-128
    // key size that AesCbc expects.
    return LmdDigest(QByteArray(kFirmwarePassphrase, sizeof kFirmwarePassphrase - 1), 16);
}

// ---------------------------------------------------------------- .flash

std::optional<QByteArray> DecipherFlash(const QByteArray& file) {
    // At least 32 bytes are needed: a 16-byte vector and one ciphertext block.
    if (file.size() < 32)
        return std::nullopt;
    const qsizetype whole = (file.size() / 16) * 16; // bytes after the last whole block are ignored
    QByteArray key = FirmwareKey();
    // The first 16 bytes are the chaining vector and the rest up to the last whole block is the
    // ciphertext. The key is wiped whether or not deciphering worked.
    std::optional<QByteArray> plain = AesCbc(false, key, file.left(16), file.mid(16, whole - 16));
    Wipe(key);
    if (!plain)
        return std::nullopt;
    // The last block's byte 15 tells how many of its bytes are plaintext. With a wrong key this
    // byte is effectively random, and anything above 15 is refused.
    const int n = static_cast<unsigned char>(plain->at(plain->size() - 1));
    if (n > 15) {
        Wipe(*plain);
        return std::nullopt;
    }
    // Example: 37 plaintext bytes made 48 ciphertext bytes, and the last byte is 5. The plaintext
    // is cut to 48 − 16 + 5 = 37 bytes.
    plain->truncate(plain->size() - 16 + n);
    return plain;
}

QByteArray EncipherFlash(const QByteArray& plain, const QByteArray& iv) {
    QByteArray key = FirmwareKey();
    const QByteArray file = EncipherFlash(plain, iv, key);
    Wipe(key);
    return file;
}

QByteArray EncipherFlash(const QByteArray& plain, const QByteArray& iv, const QByteArray& key) {
    // The whole blocks pass unchanged, and the remainder (0 … 15 bytes) goes into a zero-filled
    // final block. A plaintext that is an exact multiple of 16 still gets a final block whose
    // count is 0.
    const qsizetype full = (plain.size() / 16) * 16;
    const auto rest = static_cast<int>(plain.size() - full);
    QByteArray framed = plain.left(full);
    QByteArray last(16, '\0');
    for (int k = 0; k < rest; ++k)
        last[k] = plain.at(full + k);
    // The count in byte 15 is what DecipherFlash reads back to cut the padding off.
    last[15] = static_cast<char>(rest);
    framed += last;
    const std::optional<QByteArray> cipher = AesCbc(true, key, iv, framed);
    // The file is the vector followed by the ciphertext. If AES fails, the result is empty rather
    // than a partial file.
    return cipher ? iv.left(16) + *cipher : QByteArray();
}

QByteArray RandomVector() {
    QByteArray iv(16, '\0');
    // An empty result means the random source failed. A caller must check for this before using
    // the result as a vector.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16) != 1)
        return {};
    return iv;
}

// ---------------------------------------------------------------- lines and checks

QStringList SplitFirmwareLines(const QByteArray& text) {
    QStringList lines;
    QString current;
    QChar quote;
    for (const char ch : text) {
        // Latin-1 maps each byte to one character, so no byte is lost or merged, whatever the
        // file's encoding.
        const QChar c = QChar::fromLatin1(ch);
        // Inside a quote every character is kept, line ends included, until the same quote
        // character comes again. An unclosed quote takes the rest of the text into one line.
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        // An empty line is never stored, so "\r\n" and blank lines give no extra entries.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!current.isEmpty())
                lines << current;
            current.clear();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        current += c;
    }
    // The last line need not end with a line break to be kept.
    if (!current.isEmpty())
        lines << current;
    return lines;
}

bool LineCharactersValid(const QString& line) {
    if (!line.startsWith(QLatin1Char('S')))
        return false;
    // A lone "S" passes here because there is nothing after it to test. RecordChecksumValid
    // rejects it by its length.
    return std::all_of(line.begin() + 1, line.end(), [](QChar c) { return HexValue(c) >= 0; });
}

bool RecordChecksumValid(const QString& line) {
    // The characters are checked before any byte is decoded, so HexValue never returns -1 inside
    // byteAt.
    if (line.size() < 4 || !LineCharactersValid(line) || line.size() % 2 != 0)
        return false;
    const int type = HexValue(line.at(1));
    // Types A–F decode to 10–15 and are refused, along with type 4.
    if (type > 9 || type == 4)
        return false;
    const auto byteAt = [&line](qsizetype k) { return HexValue(line.at(2 + 2 * k)) * 16 + HexValue(line.at(3 + 2 * k)); };
    const int count = byteAt(0);
    // The count covers the address, data and checksum bytes. A line therefore holds "S", the type,
    // the count byte and `count` more bytes, for 2 + 2·(count + 1) characters.
    if (line.size() != 2 + 2 * (count + 1) || count < 1)
        return false;
    // Example "S1030000FC": the count is 3, and the sum of the bytes 03, 00 and 00 is 3. Its
    // complement's low byte is 0xFC, which matches the checksum byte at index 3.
    int sum = 0;
    for (qsizetype k = 0; k < count; ++k)
        sum += byteAt(k);
    return ((~sum) & 0xFF) == byteAt(count);
}

bool IsTerminationRecord(const QString& line) {
    // Only the first two characters are looked at. The record's structure is left to
    // RecordChecksumValid.
    return line.size() >= 2 && line.at(0) == QLatin1Char('S') &&
           (line.at(1) == QLatin1Char('7') || line.at(1) == QLatin1Char('8') || line.at(1) == QLatin1Char('9'));
}

std::optional<TVersionWord> ParseVersionWord(const QString& baseName) {
    const QStringList words = baseName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        // Only the first word with a dot is looked at. If its second field is not a positive
        // number, the name fails even when a later word would qualify.
        if (!w.contains(QLatin1Char('.')))
            continue;
        const QStringList fields = w.split(QLatin1Char('.'));
        bool ok = false;
        // Example "WUX-04 1.04.12": the fields are "1", "04" and "12", so the hardware generation
        // is 4. A word without a second field leaves ok false.
        const int hardware = fields.size() > 1 ? fields[1].toInt(&ok, 10) : 0;
        if (!ok || hardware <= 0)
            return std::nullopt;
        return TVersionWord{w, hardware};
    }
    return std::nullopt;
}

TFirmwareFile CheckFirmwareText(const QString& path, const QByteArray& text) {
    TFirmwareFile f;
    f.Path = path;
    f.BaseName = QFileInfo(path).completeBaseName();
    // The name is checked before the text is even split. A file with no version word is reported
    // as such, whatever its content.
    const std::optional<TVersionWord> version = ParseVersionWord(f.BaseName);
    if (!version) {
        f.Problem = TFirmwareProblem::NoVersionWord;
        return f;
    }
    f.Version = *version;
    // Lines are kept even when a check fails later. ProblemText needs their count to tell a cut
    // file from an early end.
    f.Lines = SplitFirmwareLines(text);
    if (f.Lines.isEmpty()) {
        f.Problem = TFirmwareProblem::Empty;
        return f;
    }
    // The checks run line by line in file order, and the first faulty line ends the scan. Its
    // problem is the first of characters, record or termination that fails.
    for (qsizetype k = 0; k < f.Lines.size(); ++k) {
        const QString& line = f.Lines[k];
        const auto number = static_cast<int>(k + 1);
        if (!LineCharactersValid(line)) {
            f.Problem = TFirmwareProblem::BadCharacters;
        } else if (!RecordChecksumValid(line)) {
            f.Problem = TFirmwareProblem::BadRecord;
        } else if (IsTerminationRecord(line) != (k + 1 == f.Lines.size())) {
            // The bootloader takes a termination record as the end of the download: one in
            // the middle would cut the flash short, a missing one means the file was cut.
            f.Problem = TFirmwareProblem::NoTermination;
        }
        if (f.Problem != TFirmwareProblem::None) {
            f.ProblemLine = number;
            return f;
        }
    }
    return f;
}

std::optional<QByteArray> ReadLimitedFile(const QString& path, qint64 limit, TFirmwareProblem* problem) {
    // Puts the reason into `problem` only when the caller passed one, and always returns nothing.
    const auto fail = [problem](TFirmwareProblem p) -> std::optional<QByteArray> {
        if (problem)
            *problem = p;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(TFirmwareProblem::Unreadable);
    if (!info.isFile())
        return fail(TFirmwareProblem::NotRegularFile);
    // The size is checked before any read, so an oversized file is refused without reading a byte.
    if (info.size() > limit)
        return fail(TFirmwareProblem::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(TFirmwareProblem::Unreadable);
    // One byte more than the limit: a file that grew since it was looked at is refused too.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(TFirmwareProblem::Unreadable);
    // A file that grew between the size check and the read yields limit + 1 bytes and is caught
    // here.
    if (bytes.size() > limit)
        return fail(TFirmwareProblem::TooLarge);
    // On success `problem` is reset to None, so a reused variable does not keep an earlier
    // failure.
    if (problem)
        *problem = TFirmwareProblem::None;
    return bytes;
}

TFirmwareFile LoadFirmwareFile(const QString& path) {
    TFirmwareFile f;
    f.Path = path;
    f.BaseName = QFileInfo(path).completeBaseName();
    // A read failure returns `f` with the reason that ReadLimitedFile wrote straight into
    // f.Problem.
    const std::optional<QByteArray> read = ReadLimitedFile(path, kFirmwareFileLimit, &f.Problem);
    if (!read)
        return f;
    const QByteArray& bytes = *read;
    // The suffix comparison is case-sensitive, so "x.MHX" is treated as a .flash file.
    if (QFileInfo(path).suffix() == QLatin1String("mhx"))
        return CheckFirmwareText(path, bytes);
    // Checked here so that a too-short file is reported as InvalidFormat, not as NotDecipherable.
    if (bytes.size() < 32) {
        f.Problem = TFirmwareProblem::InvalidFormat;
        return f;
    }
    std::optional<QByteArray> plain = DecipherFlash(bytes);
    if (!plain) {
        // The count in the last block is noise: the key is not the one it was made with.
        f.Problem = TFirmwareProblem::NotDecipherable;
        return f;
    }
    // The checked result replaces `f` entirely. The deciphered buffer is wiped, but the lines
    // stored in `f` still hold its text.
    f = CheckFirmwareText(path, *plain);
    Wipe(*plain);
    return f;
}

QString ProblemText(const TFirmwareFile& file) {
    switch (file.Problem) {
    case TFirmwareProblem::None:
        return QStringLiteral("valid");
    case TFirmwareProblem::Unreadable:
        return QStringLiteral("cannot be read");
    case TFirmwareProblem::NotRegularFile:
        return QStringLiteral("not a regular file (a device, a pipe or a folder)");
    case TFirmwareProblem::TooLarge:
        // The limit is shown in whole mebibytes: 16 · 1024 · 1024 / (1024 · 1024) gives 16.
        return QStringLiteral("larger than %1 MB, too large for a firmware file").arg(kFirmwareFileLimit / (1024 * 1024));
    case TFirmwareProblem::InvalidFormat:
        return QStringLiteral("Invalid file format");
    case TFirmwareProblem::NotDecipherable:
        return QStringLiteral("does not decipher with the firmware key (made for other firmware, or damaged)");
    case TFirmwareProblem::NoVersionWord:
        return QStringLiteral("the name has no version word with a hardware generation");
    case TFirmwareProblem::Empty:
        return QStringLiteral("holds no line");
    case TFirmwareProblem::BadCharacters:
        return QStringLiteral("line %1 is not an S-record").arg(file.ProblemLine);
    case TFirmwareProblem::BadRecord:
        return QStringLiteral("line %1: the record's length or checksum is wrong").arg(file.ProblemLine);
    case TFirmwareProblem::NoTermination:
        // A problem on the last line means no termination record ends the file. Any earlier line
        // is a termination record that comes too soon.
        return file.ProblemLine == file.Lines.size()
                   ? QStringLiteral("the last line does not end the firmware (the file is cut short)")
                   : QStringLiteral("line %1 ends the firmware before the last line").arg(file.ProblemLine);
    }
    // Reached only by a value outside the enumeration, and gives an empty text.
    return {};
}

// The prefix comparison is case-sensitive and is tried in this order. A name starting with neither
// gives -1.
int FirmwareFamily(const QString& baseName) {
    if (baseName.startsWith(QLatin1String("WUX")))
        return 0;
    if (baseName.startsWith(QLatin1String("AMBRL")))
        return 1;
    return -1;
}

std::optional<THardwareMismatch> HardwareMismatch(const TFirmwareFile& file, int ecuFamily, int ecuHardware) {
    // A hardware value of 0 or below means the ECU's hardware is unknown, and no mismatch is
    // reported.
    if (ecuHardware <= 0)
        return std::nullopt;
    const int fileFamily = FirmwareFamily(file.BaseName);
    // A file of unknown family (-1) is never counted as another family, so for such a file only
    // the hardware generation is compared.
    const bool otherFamily = fileFamily >= 0 && fileFamily != ecuFamily;
    const int fileHardware = file.Version.HardwareGeneration;
    if (!otherFamily && fileHardware == ecuHardware)
        return std::nullopt;
    // Any family other than 0 is written as "AMBRL".
    const auto tag = [](int family) { return family == 0 ? QStringLiteral("WUX") : QStringLiteral("AMBRL"); };
    THardwareMismatch m;
    // Example: the file "WUX-04 1.04.12" (family 0, HW 4) on a WUX ECU with HW 5 gives File "WUX
    // HW4" and Ecu "WUX HW5". A file without a family tag shows only "HW4".
    m.File = (fileFamily >= 0 ? tag(fileFamily) + QLatin1Char(' ') : QString()) + QStringLiteral("HW%1").arg(fileHardware);
    m.Ecu = tag(ecuFamily) + QStringLiteral(" HW%1").arg(ecuHardware);
    return m;
}

QList<TFileFilter> FirmwareFileFilters(int hardwareVersion, int ecuFamily, bool configurationRead) {
    // QT_TRANSLATE_NOOP only marks the captions for extraction. Translation happens here, at run
    // time, in the TFormFirmwareUpgrade context.
    const auto Tr = [](const char* text) { return QCoreApplication::translate("TFormFirmwareUpgrade", text); };
    const QString tag = ecuFamily == 0 ? QStringLiteral("WUX") : QStringLiteral("AMBRL");
    QList<TFileFilter> filters;
    // Only a configuration read from an ECU with hardware 3, 4 or 5 narrows the filter. For
    // example, HW 4 of family 0 gives the pattern "WUX*1.04*.flash". Otherwise every .flash file
    // is offered.
    if (!configurationRead || hardwareVersion < 3 || hardwareVersion > 5)
        filters.append({Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Firmware file (*.flash)")), QStringLiteral("*.flash")});
    else
        filters.append({Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Firmware for HW%1 (*.flash)")).arg(hardwareVersion),
                        QStringLiteral("%1*1.0%2*.flash").arg(tag).arg(hardwareVersion)});
    filters.append({Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Absolute file (*.mhx)")), QStringLiteral("*.mhx")});
    filters.append({Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "All files (*.*)")), QStringLiteral("*")});
    return filters;
}

} // namespace ambrel::flasher
