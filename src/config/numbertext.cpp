// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <QLocale>

namespace ambrel {

QString ShownNumber(QString text) {
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

std::optional<double> ReadUserNumber(const QString& text, bool wholeNumber) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // A sign: the keyboard's minus, a plus, or the minus sign a spreadsheet may copy.
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QChar(0x2212))) {
        negative = true;
        ++i;
    } else if (i < t.size() && t.at(i) == QLatin1Char('+')) {
        ++i;
    }
    QString whole;
    QString fraction;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (separator ? fraction : whole) += c;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !separator && !wholeNumber) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt; // a lone sign or separator
    // Written out in the one form QString reads whatever the locale.
    const QString plain = (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole) +
                          QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace ambrel
