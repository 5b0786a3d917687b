// SPDX-License-Identifier: GPL-3.0-or-later
#include "jsonstyle.h"

#include <cmath>

namespace ambrel {

// Words are split at '_' and where a run of capitals ends ("MAPSensor" is "MAP" and
// "Sensor"); an abbreviation the names use is a word of its own even when lower case
// follows ("MAPgradient" is "MAP" and "gradient"). The first word is lower case, the
// others capitalised.
QString JsonKey(const QString& name) {
    static const QStringList abbreviations = {"MAP", "RPM", "TPS", "DTC", "VIN", "OBD", "EOBD", "ECU"};
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char('_') || c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        const bool upper = c.isUpper();
        const bool prevLower = i > 0 && (name[i - 1].isLower() || name[i - 1].isDigit());
        const bool nextLower = i + 1 < name.size() && name[i + 1].isLower();
        const bool prevUpper = i > 0 && name[i - 1].isUpper();
        const bool afterAbbreviation = c.isLetter() && abbreviations.contains(word);
        const bool inAbbreviation = abbreviations.contains(word + c);
        if (afterAbbreviation ||
            (upper && !word.isEmpty() && !inAbbreviation && (prevLower || (prevUpper && nextLower)))) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    QString key;
    for (const QString& w : words) {
        const QString lower = w.toLower();
        key += key.isEmpty() ? lower : lower.left(1).toUpper() + lower.mid(1);
    }
    return key;
}

double Rounded(double value, int decimals) {
    if (!std::isfinite(value))
        return 0;
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    return r == 0 ? 0.0 : r; // no "-0"
}

QString JsonUnit(const QString& unit) {
    if (unit == QLatin1String("degC"))
        return QStringLiteral("°C");
    return unit;
}

QJsonValue Quantity(const QJsonValue& value, const QString& unit) {
    if (unit.isEmpty())
        return value;
    return QJsonObject{{QStringLiteral("value"), value}, {QStringLiteral("unit"), JsonUnit(unit)}};
}

QJsonValue Quantity(double value, int decimals, const QString& unit) {
    return Quantity(QJsonValue(Rounded(value, decimals)), unit);
}

QJsonArray RoundedArray(const QList<double>& values, int decimals) {
    QJsonArray a;
    for (double v : values)
        a.append(Rounded(v, decimals));
    return a;
}

} // namespace ambrel
