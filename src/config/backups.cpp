// SPDX-License-Identifier: GPL-3.0-or-later
#include "backups.h"

#include "link/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace ambrel {

QString DefaultBackupFolder() {
    // One folder for the window and the command-line tool alike (not each program's own
    // data folder), so that "Restore backup..." also lists what `flash` or `write-config`
    // saved. On Linux this is ~/.local/share/Norvane/Ambrel Q7/backups.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Norvane/Ambrel Q7/backups"));
}

// An empty or unset BackupFolder setting falls back to the shared default folder, so a blank entry
// never means the working directory.
QString BackupFolder(const TSettingsStore& settings) {
    const QString folder = settings.ReadString(kSettingsKey, QStringLiteral("BackupFolder"));
    return folder.isEmpty() ? DefaultBackupFolder() : folder;
}

QString BackupFileName(const QString& identification, const QDateTime& when, const QString& note) {
    QString name = identification.simplified();
    if (name.isEmpty())
        name = QStringLiteral("ECU");
    // Control characters and characters that some file systems reject become '_': an
    // identification of " a/b " is simplified to "a/b" and then turned into "a_b".
    for (QChar& c : name)
        if (c < QLatin1Char(' ') || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char('_');
    // The note, if given, goes after the time stamp so that ListBackups' pattern still finds the
    // stamp. It only matches lowercase letters and spaces.
    const QString suffix = note.isEmpty() ? QString() : QLatin1Char(' ') + note;
    return name + QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + suffix + QStringLiteral(".cfg");
}

QList<TBackupEntry> ListBackups(const QString& folder) {
    // The time is read from the name (a copied folder keeps it); a file named otherwise
    // goes by its modification time. Of two backups of one second the one with " (n)"
    // is the later.
    static const QRegularExpression kStamp(
        QStringLiteral("(\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: [a-z ]+)?(?: \\((\\d+)\\))?\\.cfg$"));
    // Serial breaks ties between entries that have the same time. It is not kept in the returned
    // entries.
    struct TKeyed {
        TBackupEntry Entry;
        int Serial;
    };
    QList<TKeyed> keyed;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.cfg")}, QDir::Files);
    for (const QFileInfo& f : files) {
        QDateTime when = f.lastModified();
        // A name without " (n)" counts as serial 1, so "X (2).cfg" sorts ahead of "X.cfg" when
        // both carry the same second.
        int serial = 1;
        const QRegularExpressionMatch m = kStamp.match(f.fileName());
        if (m.hasMatch()) {
            const QDateTime named = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH-mm-ss"));
            if (named.isValid())
                when = named;
            serial = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        }
        keyed << TKeyed{{f.absoluteFilePath(), when}, serial};
    }
    // The entries are sorted newest first, which is the order SaveBackup's pruning relies on.
    std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
        if (a.Entry.When != b.Entry.When)
            return a.Entry.When > b.Entry.When;
        return a.Serial > b.Serial;
    });
    QList<TBackupEntry> entries;
    for (const TKeyed& k : keyed)
        entries << k.Entry;
    return entries;
}

QString SaveBackup(const QString& folder, const QString& identification, const QByteArray& bytes,
                   const QDateTime& when, const QString& note) {
    // An empty path is the failure signal to callers, both here and after a failed write.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString base = BackupFileName(identification, when, note);
    QString path = QDir(folder).filePath(base);
    // If "X.cfg" is taken, the names "X (2).cfg", "X (3).cfg" and so on are tried, stopping at "X
    // (999).cfg". chopped(4) removes ".cfg".
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = QDir(folder).filePath(base.chopped(4) + QStringLiteral(" (%1).cfg").arg(n));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a short
    // write leaves no half-written backup.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {};
    const QList<TBackupEntry> all = ListBackups(folder);
    // Because the list is newest first, the indexes from kBackupsKept onward are the surplus older
    // backups. The file just written is spared even if its stamp sorts it among them.
    for (qsizetype i = kBackupsKept; i < all.size(); ++i)
        if (all[i].Path != QFileInfo(path).absoluteFilePath()) {
            QFile::remove(all[i].Path);
            // Companion files written by SaveBackupCompanion share the backup's base name, so they
            // are removed along with it.
            for (const QFileInfo& companion : QDir(folder).entryInfoList(
                     {QFileInfo(all[i].Path).completeBaseName() + QStringLiteral(".*")}, QDir::Files))
                QFile::remove(companion.absoluteFilePath());
        }
    return path;
}

QString SaveBackupCompanion(const QString& backupPath, const QString& extension, const QByteArray& bytes) {
    const QFileInfo backup(backupPath);
    // The companion goes in the same folder with the backup's extension swapped: "X (2).cfg" with
    // "txt" gives "X (2).txt".
    const QString path = backup.dir().filePath(backup.completeBaseName() + QLatin1Char('.') + extension);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {};
    return path;
}

} // namespace ambrel
