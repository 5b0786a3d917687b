// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a flash leaves in the backups folder besides the configuration file: the counters
// beside it (".counters": the bytes as the ECU sent them and the three values in words),
// and how the newest backup of one ECU is found again when an ECU is recovered through its
// bootloader (a flash that was interrupted, an ECU that would not hand over its
// configuration).

#include <QByteArray>
#include <QString>

#include <optional>

namespace ambrel::flasher {

// The counters file's text for the 12 bytes of a counters answer.
QByteArray CountersFileText(const QByteArray& counters);
// The 12 bytes of a counters file (its line "bytes"); nothing, with the reason in
// `problem`, when the file cannot be read or holds no such line.
std::optional<QByteArray> ReadCountersFile(const QString& path, QString* problem = nullptr);
// The counters file written beside a configuration backup; empty when there is none.
QString CountersFileOf(const QString& backupPath);

// Whether two identifications name the same ECU: the same name (the first word) and the
// same serial number (the last), whatever firmware each names in between.
bool SameEcu(const QString& identification, const QString& other);
// The newest backup in `folder` of the ECU with this identification; empty when there is none.
QString NewestBackupOfEcu(const QString& folder, const QString& identification);

} // namespace ambrel::flasher
