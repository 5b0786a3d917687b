// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ambrel::test {

// Parses the file in one pass, keeping the latest context name and the message being built. A
// message is added only when its closing tag is read. If the file cannot be opened, `error` is set
// and an empty list is returned. On an XML error, the messages read before it are still returned
// along with the error. `error` is written without a null check, so callers must pass a real
// string.
QList<TTsMessage> ReadTsFile(const QString& path, QString* error) {
    QList<TTsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TTsMessage message;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A `<name>` element sets the context for every message that follows until the next
            // `<name>`.
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starting from a fresh message keeps the source, comment and forms of the
                // previous message from carrying over.
                message = TTsMessage();
                message.Context = context;
                message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                unfinished = false;
            } else if (name == QLatin1String("source")) {
                message.Source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.Comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // Each of these three types counts as not finished, even if the text is filled in.
                unfinished = type == QLatin1String("unfinished") || type == QLatin1String("obsolete") ||
                             type == QLatin1String("vanished");
                // For a plural message the translation's text is not read here, so the reader goes
                // on into its `<numerusform>` children, which the next branch collects.
                if (!message.Numerus)
                    message.Forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.Forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Finished needs an unmarked translation, at least one form, and no empty form. For
            // example, a plural with forms "x" and "" stays unfinished.
            message.Finished = !unfinished && !message.Forms.isEmpty();
            for (const QString& form : message.Forms)
                message.Finished = message.Finished && !form.isEmpty();
            messages << message;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

namespace {

// Only `\\`, `\t` and `\n` are decoded. Any other backslash, or one at the very end, is copied
// unchanged, so "a\qb" stays as it is.
QString Unescape(const QString& field) {
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 1 < field.size()) {
            const QChar next = field[i + 1];
            if (next == QLatin1Char('\\') || next == QLatin1Char('t') || next == QLatin1Char('n')) {
                out += next == QLatin1Char('t')   ? QLatin1Char('\t')
                       : next == QLatin1Char('n') ? QLatin1Char('\n')
                                                  : next;
                ++i;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

// Each non-blank line is split at tabs: the first field is the source and the rest are the forms.
// `number` counts every line, blank ones too, so `Line` matches the line in the file. A missing
// file gives no rows and no error.
QList<TMemoryRow> ReadMemory(const QString& path, QString* error) {
    QList<TMemoryRow> rows;
    QFile file(path);
    if (!file.exists())
        return rows;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return rows;
    }
    int number = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++number;
        QString line = QString::fromUtf8(raw);
        // Removing a trailing CR lets files with CRLF line ends read the same as LF files.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString& field : fields)
            field = Unescape(field);
        TMemoryRow row{number, fields.takeFirst(), fields};
        rows << row;
    }
    return rows;
}

QStringList Placeholders(const QString& text) {
    // Matches `%n` or `%1` to `%99`. In "%100", only "%10" is found.
    static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9][0-9]?)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString p = it.next().captured(0);
        if (!found.contains(p))
            found << p;
    }
    // Sorting makes the lists of two texts compare equal whatever order their placeholders appear
    // in. For example, "%2 of %1, %1" gives ["%1", "%2"].
    found.sort();
    return found;
}

} // namespace ambrel::test
