// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every `--json` and `--jsonl` output of the command line is written, so that one
// script reads them all the same way:
// - keys are camelCase ASCII ("gasPressure", "petrolOnGasAvg"); JsonKey() turns the
//   system's own names ("MAPSensor", "Engine_RPM") into them;
// - a number that has a unit is an object {"value": n, "unit": "mbar"}, where n may be an
//   array (one per cylinder, bank or row); a value without a unit (counts, flags, codes,
//   text) stands plain. Records of a list that name what they hold (an on-board
//   diagnostics value, a difference) carry "value" (or "a" and "b") and "unit" beside
//   their names; "unit" is left out when there is none;
// - numbers are rounded to the decimals the workbench shows them with;
// - units are spelt as the text output prints them ("°C", "%", "ms", "rpm");
// - trouble codes are their five-character text ("P0300"), memory addresses the text
//   "0x000100"; other codes are plain integers;
// - `--json` prints one indented document; repeated readings are {"readings": [...]};
//   `--jsonl` prints one compact object per reading per line, flushed as it comes.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>


namespace ambrel {

QString JsonKey(const QString& name);
double Rounded(double value, int decimals);
// {"value": value, "unit": unit}, or the value alone when there is no unit.
QJsonValue Quantity(const QJsonValue& value, const QString& unit);
QJsonValue Quantity(double value, int decimals, const QString& unit);
QJsonArray RoundedArray(const QList<double>& values, int decimals);
// The one spelling of a unit: "degC" (as some tables hold it) is "°C".
QString JsonUnit(const QString& unit);

} // namespace ambrel
