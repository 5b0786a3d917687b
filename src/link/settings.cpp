// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QSettings>

namespace ambrel {

// Strips the program's own key, whatever its case, and turns backslashes into slashes. For
// example, kSettingsKey + "\\Windows" becomes "\\Windows", then "/Windows", then "Windows". A key
// that does not start with kSettingsKey keeps all of its text as the group.
QString TSettingsStore::Group(const QString& key) {
    QString group = key;
    if (group.startsWith(kSettingsKey, Qt::CaseInsensitive))
        group = group.mid(kSettingsKey.size());
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Trimming slashes at both ends makes the program's own key come out as "" (the root). It also
    // makes "\\Windows\\" and "Windows" the same group.
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

QString TSettingsStore::ReadString(const QString& key, const QString& name) const {
    return Value(Group(key), name).toString();
}

int TSettingsStore::ReadInteger(const QString& key, const QString& name) const {
    bool ok = false;
    // An absent value or text that is not a number makes toInt fail, so the result is 0.
    const int value = Value(Group(key), name).toInt(&ok);
    return ok ? value : 0;
}

bool TSettingsStore::ReadBool(const QString& key, const QString& name) const {
    // Stored as an integer; a hand-edited "true" is honoured too.
    const QString text = Value(Group(key), name).toString();
    // Compared without case, so "TRUE" counts too. "false", an absent value or any other
    // non-numeric text fails toInt and reads as false.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return text.toInt() != 0;
}

void TSettingsStore::WriteString(const QString& key, const QString& name, const QString& value) {
    SetValue(Group(key), name, value);
}

void TSettingsStore::WriteInteger(const QString& key, const QString& name, int value) {
    SetValue(Group(key), name, value);
}

void TSettingsStore::WriteBool(const QString& key, const QString& name, bool value) {
    // Stored as 1 or 0 so that ReadBool and an installation's integer values agree.
    SetValue(Group(key), name, value ? 1 : 0);
}

// ---------------------------------------------------------------- QSettings

namespace {

// Each read opens a fresh QSettings on the native store (the registry on Windows) for one scope.
QVariant ReadScope(QSettings::Scope scope, const QString& group, const QString& name) {
    QSettings settings(QSettings::NativeFormat, scope, QStringLiteral("Norvane"), QStringLiteral("Ambrel Q7"));
    // Only this key: Qt's own fall-backs would also look at the organisation's defaults.
    settings.setFallbacksEnabled(false);
    if (!group.isEmpty())
        settings.beginGroup(group);
    return settings.value(name);
}

} // namespace

QVariant TQtSettingsStore::Value(const QString& group, const QString& name) const {
    const QVariant user = ReadScope(QSettings::UserScope, group, name);
    // An invalid QVariant means the user scope has no such value, and only then is the system
    // scope asked. A user value that is an empty string still shadows the system value.
    return user.isValid() ? user : ReadScope(QSettings::SystemScope, group, name);
}

void TQtSettingsStore::SetValue(const QString& group, const QString& name, const QVariant& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvane"),
                       QStringLiteral("Ambrel Q7"));
    // A store that cannot be written drops the value without any report, as the header promises.
    if (!settings.isWritable())
        return;
    if (!group.isEmpty())
        settings.beginGroup(group);
    // QSettings writes the change out when the object goes out of scope at the end of this
    // function.
    settings.setValue(name, value);
}

// ---------------------------------------------------------------- memory

QString TMemorySettingsStore::Path(const QString& group, const QString& name) {
    // Registry keys and value names are not case-sensitive.
    return (group + QLatin1Char('/') + name).toLower();
}

bool TMemorySettingsStore::Contains(const QString& key, const QString& name) const {
    // Looks only at values set in this object, never at the read-through store.
    return m_values.contains(Path(Group(key), name));
}

QVariant TMemorySettingsStore::Value(const QString& group, const QString& name) const {
    const auto it = m_values.constFind(Path(group, name));
    if (it != m_values.constEnd())
        return *it;
    // A value set here shadows the read-through store. The read-through store gets the group and
    // name with their original case, because only this hash is lowercased.
    return m_readThrough ? m_readThrough->Value(group, name) : QVariant();
}

void TMemorySettingsStore::SetValue(const QString& group, const QString& name, const QVariant& value) {
    // The path is lowercased, so "Windows"/"Top" and "windows"/"TOP" fill the same entry; the
    // later write replaces the earlier one.
    m_values.insert(Path(group, name), value);
}

} // namespace ambrel
