// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers for the translation files the tests check: Qt Linguist .ts files (what lupdate
// collects and lrelease compiles) and the translators' memories, i18n/memory/<ABBR>.tsv.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ambrel::test {

struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment;
    bool Numerus = false;
    bool Finished =
        false; // a non-empty translation (every plural form) not marked unfinished, obsolete or vanished
    QStringList Forms;
    QString Key() const { return Context + QChar(4) + Source + QChar(4) + Comment; }
};

// The messages of a .ts file; `error` says why it could not be read.
QList<TTsMessage> ReadTsFile(const QString& path, QString* error);

struct TMemoryRow {
    int Line = 0;
    QString Source;
    QStringList Forms; // one, or the plural forms
};

// The rows of a memory file (fields unescaped: \\ \t \n); an absent file has none.
QList<TMemoryRow> ReadMemory(const QString& path, QString* error);

// The placeholders of a text, "%1", "%2", "%n", sorted, each once.
QStringList Placeholders(const QString& text);

} // namespace ambrel::test
