// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backups folder: the configuration an ECU held, saved by the workbench just before it
// wrote a whole configuration over it. A file is named by the ECU's identification and
// the time ("WUX-04 1.4.12 K35F62T9 2026-12-11 18-05-42.cfg"); the newest kBackupsKept
// are kept. They are ordinary configuration files: "Restore backup..." opens one like any
// other file, and `ambrel-q7-cli write-config` writes one back.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace ambrel {

inline constexpr int kBackupsKept = 50;

class TSettingsStore;

// The backups folder when the settings name none ("BackupFolder"): "Norvane/Ambrel Q7/backups"
// in the user's data folder, the same for every program of the workbench.
QString DefaultBackupFolder();
// The folder the settings name, or the default one.
QString BackupFolder(const TSettingsStore& settings);

// The file name of a backup: characters a file name cannot hold on Windows or Linux
// become "_"; an empty identification is "ECU".
// `note` follows the time ("... 2026-12-11 18-05-42 before flash.cfg").
QString BackupFileName(const QString& identification, const QDateTime& when, const QString& note = {});

// Writes `bytes` as a new backup (never over another one) and keeps the newest
// kBackupsKept; returns its path, or an empty text when it could not be written.
QString SaveBackup(const QString& folder, const QString& identification, const QByteArray& bytes,
                   const QDateTime& when, const QString& note = {});
// A file written beside a backup, named as it is with another extension ("counters"):
// its path, or an empty text when it could not be written. Removed with its backup.
QString SaveBackupCompanion(const QString& backupPath, const QString& extension, const QByteArray& bytes);

struct TBackupEntry {
    QString Path;
    QDateTime When; // the file's time
};
// The backups of a folder, newest first.
QList<TBackupEntry> ListBackups(const QString& folder);

} // namespace ambrel
