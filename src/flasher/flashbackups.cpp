// SPDX-License-Identifier: GPL-3.0-or-later
#include "flashbackups.h"

#include "firmwarefile.h"

#include "config/backups.h"
#include "link/bytequeue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace ambrel::flasher {

namespace {

// Three 32-bit counters, read one after another by CountersFileText.
constexpr qsizetype kCountersBytes = 12;

// An identification as a backup's file name spells it.
QString FileNameForm(const QString& identification) {
    // The backup name is built with a fixed time stamp, which is then cut off. What remains is the
    // identification as file names spell it. If the name does not end in that stamp, it is
    // returned whole.
    const QString stamp = QStringLiteral(" 2000-01-01 00-00-00.cfg");
    const QString name = BackupFileName(identification, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    return name.endsWith(stamp) ? name.chopped(stamp.size()) : name;
}

// The identification part of a backup's file name ("WUX-04 1.4.12 K35F62T9 2026-12-11
// 18-05-42 before flash.cfg" → "WUX-04 1.4.12 K35F62T9").
QString IdentificationOfBackup(const QString& path) {
    // The greedy capture takes everything up to the last date-and-time stamp. A name without a
    // stamp gives an empty identification, which SameEcu never matches.
    static const QRegularExpression kStamp(QStringLiteral("^(.*) \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"));
    const QRegularExpressionMatch m = kStamp.match(QFileInfo(path).fileName());
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QByteArray CountersFileText(const QByteArray& counters) {
    // The three values are read in order (cycles, gas, petrol) from the same bytes that the
    // "bytes" line shows in upper-case hexadecimal.
    TByteQueue q(counters);
    quint32 cycles = 0, gas = 0, petrol = 0;
    q.ReadLongWord(cycles);
    q.ReadLongWord(gas);
    q.ReadLongWord(petrol);
    return "bytes " + counters.toHex(' ').toUpper() + "\r\ndriving-cycles " + QByteArray::number(cycles) +
           "\r\nminutes-on-gas " + QByteArray::number(gas) + "\r\nminutes-on-petrol " +
           QByteArray::number(petrol) + "\r\n";
}

std::optional<QByteArray> ReadCountersFile(const QString& path, QString* problem) {
    TFirmwareProblem read = TFirmwareProblem::None;
    const std::optional<QByteArray> text = ReadLimitedFile(path, kCountersFileLimit, &read);
    if (!text) {
        if (problem) {
            // A firmware record is built only so that ProblemText can word the reason from the
            // read.
            TFirmwareFile f;
            f.Problem = read;
            *problem = ProblemText(f);
        }
        return std::nullopt;
    }
    // Splitting on line feeds and trimming also handles the CRLF that CountersFileText writes. The
    // first "bytes" line that decodes to exactly 12 bytes wins.
    for (const QByteArray& line : text->split('\n')) {
        const QByteArray l = line.trimmed();
        if (!l.startsWith("bytes "))
            continue;
        // QByteArray::fromHex skips characters that are not hexadecimal digits. A damaged line
        // therefore shows up as a wrong byte count, not as an error.
        const QByteArray bytes = QByteArray::fromHex(l.mid(6).replace(' ', ""));
        if (bytes.size() == kCountersBytes)
            return bytes;
    }
    if (problem)
        *problem = QStringLiteral("holds no counters (a line \"bytes\" with 12 bytes)");
    return std::nullopt;
}

QString CountersFileOf(const QString& backupPath) {
    const QFileInfo backup(backupPath);
    // completeBaseName drops only the last suffix: "… before flash.cfg" gives "… before
    // flash.counters" in the same folder.
    const QString path = backup.dir().filePath(backup.completeBaseName() + QStringLiteral(".counters"));
    return QFileInfo(path).isFile() ? path : QString();
}

bool SameEcu(const QString& identification, const QString& other) {
    const QStringList a = identification.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList b = other.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Identifications of fewer than two words cannot name both a name and a serial number, so they
    // never match.
    if (a.size() < 2 || b.size() < 2)
        return false;
    return a.first() == b.first() && a.last() == b.last();
}

QString NewestBackupOfEcu(const QString& folder, const QString& identification) {
    if (folder.isEmpty() || identification.trimmed().isEmpty())
        return {};
    // The identification is spelled as in file names, so it compares like for like with names
    // taken from the files.
    const QString wanted = FileNameForm(identification);
    // ListBackups is taken as newest first, so the first match is the newest backup.
    for (const TBackupEntry& entry : ListBackups(folder)) // newest first
        if (SameEcu(IdentificationOfBackup(entry.Path), wanted))
            return entry.Path;
    return {};
}

} // namespace ambrel::flasher
