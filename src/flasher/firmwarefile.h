// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Firmware files: the enciphered `.flash` file distributed to installers and the plain
// `.mhx` file that holds the same Motorola S-record text. This is everything the flasher
// and the people who prepare firmware need of them: the key derivation (the LMD digest
// over the LBC block cipher), AES-128-CBC with the file's own framing of the last block,
// the split into lines, and the checks a file must pass before anything in the ECU is
// erased. No widget and no port here.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace ambrel::flasher {

// ---------------------------------------------------------------- key derivation

// The LBC block cipher (128-bit block) with its key schedule from four 32-bit words.
class TLbc {
public:
    // `rounds` is kept within 4 … 16.
    TLbc(const std::array<std::uint32_t, 4>& key, int rounds);
    // Enciphers one 16-byte block in place (words little-endian).
    void EncipherBlock(unsigned char* block16) const;
    int Rounds() const { return m_rounds; }

private:
    std::array<std::array<std::uint32_t, 2>, 16> m_keys{};
    int m_rounds = 8;
};

// The LMD digest of `message`, `length` bytes (1 … 256).
QByteArray LmdDigest(const QByteArray& message, int length = 16);

// The key of every firmware file: the LMD digest of the firmware passphrase.
QByteArray FirmwareKey();

// ---------------------------------------------------------------- the .flash cipher

// The plaintext of a `.flash` file, or nothing when the file is shorter than the vector
// and one ciphertext block ("Invalid file format") or its last block names more than 15
// bytes.
std::optional<QByteArray> DecipherFlash(const QByteArray& file);
// A `.flash` file of `plain` with the chaining vector `iv` (16 bytes): the vector, the
// full blocks, and a last block carrying the rest and, in its byte 15, how many bytes of
// it are plaintext.
QByteArray EncipherFlash(const QByteArray& plain, const QByteArray& iv);
// The same with another key (16 bytes): what a file made for other firmware looks like here.
QByteArray EncipherFlash(const QByteArray& plain, const QByteArray& iv, const QByteArray& key);
// 16 bytes from the system's random source, for a new file's vector.
QByteArray RandomVector();

// ---------------------------------------------------------------- text and checks

// Carriage return and line feed both end a line; empty lines are dropped; a quotation
// mark or apostrophe opens a quoted section in which line ends do not split.
QStringList SplitFirmwareLines(const QByteArray& text);
// "S" followed only by 0-9 and A-F (upper case).
bool LineCharactersValid(const QString& line);
// The record's own structure: a type digit, a count byte that matches the line's length,
// and the checksum (ones' complement of the sum of count, address and data bytes).
bool RecordChecksumValid(const QString& line);
// A record that ends a file (S7, S8, S9).
bool IsTerminationRecord(const QString& line);

// The version word of a file name ("WUX-04 1.04.12" → "1.04.12"): the first blank-separated
// word of the name (without folder and extension) that contains a dot.
struct TVersionWord {
    QString Word;
    int HardwareGeneration = 0; // the second field; 0 makes the file invalid
};
std::optional<TVersionWord> ParseVersionWord(const QString& baseName);

enum class TFirmwareProblem {
    None,
    Unreadable,       // the file cannot be read
    NotRegularFile,   // a device, a pipe, a folder: nothing a firmware file can be
    TooLarge,         // more than the size limit of its kind
    InvalidFormat,    // a .flash file too short for one ciphertext block
    NotDecipherable,  // a .flash file whose last block deciphers into noise: made with another key, or damaged
    NoVersionWord,    // the name has no version word, or its hardware field is 0 or no number
    Empty,            // no line at all
    BadCharacters,    // a line that is not "S" and 0-9/A-F
    BadRecord,        // a record whose count or checksum is wrong
    NoTermination,    // the last record does not end the file (a cut file), or one ends it early
};

struct TFirmwareFile {
    QString Path;
    QString BaseName; // the name without folder and extension, as the window shows it
    TVersionWord Version;
    QStringList Lines; // the records, in file order
    TFirmwareProblem Problem = TFirmwareProblem::None;
    int ProblemLine = 0; // 1-based line of BadCharacters / BadRecord / NoTermination
    bool Valid() const { return Problem == TFirmwareProblem::None; }
};

// The most a firmware file may hold: far more than the S-record text of the ECU's whole
// flash memory, far less than a device or a runaway file would give.
inline constexpr qint64 kFirmwareFileLimit = 16 * 1024 * 1024;
// The most a counters file written beside a backup may hold.
inline constexpr qint64 kCountersFileLimit = 4096;

// Reads a whole file of at most `limit` bytes. Only a regular file is read (a device such
// as /dev/zero or a pipe never ends, a folder is no file), and its size is looked at before
// a byte is read, so a refusal is immediate. Nothing, with the reason in `problem`
// (Unreadable, NotRegularFile, TooLarge), when it cannot be taken.
std::optional<QByteArray> ReadLimitedFile(const QString& path, qint64 limit, TFirmwareProblem* problem = nullptr);

// Loads and checks a firmware file: ".mhx" (exact case) is read as plain text, anything
// else is deciphered as a .flash file; then the name and every line are checked.
TFirmwareFile LoadFirmwareFile(const QString& path);
// The same checks over text already in memory (`path` gives the name to check).
TFirmwareFile CheckFirmwareText(const QString& path, const QByteArray& text);
// What is wrong, in plain English, for logs and the command line.
QString ProblemText(const TFirmwareFile& file);

// The ECU family a file name is made for by its tag: 0 "WUX", 1 "AMBRL", -1 neither.
int FirmwareFamily(const QString& baseName);
// A firmware made for another family or hardware generation than the ECU's, in words
// ("WUX HW4"); nothing when it fits or the ECU's hardware is not known (`ecuHardware` 0).
struct THardwareMismatch {
    QString File;
    QString Ecu;
};
std::optional<THardwareMismatch> HardwareMismatch(const TFirmwareFile& file, int ecuFamily, int ecuHardware);

// One entry of the file dialog's filter: the caption the user reads and the name pattern.
struct TFileFilter {
    QString Caption;
    QString Pattern;
};
// The file dialog's filters: by hardware generation and ECU family ("WUX*1.04*.flash"),
// or every .flash file when no configuration could be read (a blank ECU); then .mhx and
// all files. Captions in the language in use (context TFormFirmwareUpgrade).
QList<TFileFilter> FirmwareFileFilters(int hardwareVersion, int ecuFamily, bool configurationRead);

} // namespace ambrel::flasher
