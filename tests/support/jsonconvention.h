// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What breaks the command line's JSON convention in a document: keys that are not camelCase,
// {value, unit} objects that are not just that, units spelt otherwise than the text output
// does, numbers with more decimals than any display shows, codes and addresses in another
// form. Each fault names where it is ("readings[1].values[3].unit").

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace ambrel::test {

inline void CollectJsonFaults(const QJsonValue& v, const QString& where, QStringList& faults) {
    static const QRegularExpression key(QStringLiteral("^[a-z][a-zA-Z0-9]*$"));
    static const QRegularExpression code(QStringLiteral("^[PCBU][0-9A-F]{4}$"));
    static const QRegularExpression address(QStringLiteral("^0x[0-9A-F]{6}$"));
    static const QStringList units = {"rpm", "mbar", "ms", "s", "min", "V", "A", "%", "°C", "°", "kPa", "km/h", "g/s", "ohm", "mbar/s"};
    if (v.isDouble()) {
        const double scaled = v.toDouble() * 1000;
        if (std::abs(scaled - std::round(scaled)) > 1e-6)
            faults << where + QStringLiteral(": %1 has more than 3 decimals").arg(v.toDouble(), 0, 'g', 17);
        return;
    }
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            CollectJsonFaults(a[i], where + QStringLiteral("[%1]").arg(i), faults);
        return;
    }
    if (!v.isObject())
        return;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString at = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
        if (!key.match(it.key()).hasMatch())
            faults << at + QStringLiteral(": the key is not camelCase");
        if (it.key() == QLatin1String("unit") && !units.contains(it.value().toString()))
            faults << at + QStringLiteral(": \"%1\" is not one of the units").arg(it.value().toString());
        if (it.key() == QLatin1String("code") && it.value().isString() && !code.match(it.value().toString()).hasMatch())
            faults << at + QStringLiteral(": \"%1\" is not a trouble code").arg(it.value().toString());
        if (it.key() == QLatin1String("address") && !address.match(it.value().toString()).hasMatch())
            faults << at + QStringLiteral(": an address is the text 0x000000");
        CollectJsonFaults(it.value(), at, faults);
    }
    // A quantity holds its value (a number or numbers) and its unit, and nothing else
    // unless it is a record naming what it holds, or a parameter with its bounds.
    static const QStringList bounds = {"lower", "upper", "step"};
    if (o.contains(QLatin1String("unit")) && !o.contains(QLatin1String("name"))) {
        qsizetype extra = 0;
        for (const QString& b : bounds)
            extra += o.contains(b) ? 1 : 0;
        if (o.size() - extra != 2 || !o.contains(QLatin1String("value")))
            faults << where + QStringLiteral(": a quantity is {value, unit}");
        const QJsonValue value = o.value(QLatin1String("value"));
        if (!value.isDouble() && !value.isArray())
            faults << where + QStringLiteral(": a quantity's value is a number or an array of numbers");
    }
}

inline QStringList JsonConventionFaults(const QJsonValue& v) {
    QStringList faults;
    CollectJsonFaults(v, QString(), faults);
    return faults;
}

} // namespace ambrel::test
