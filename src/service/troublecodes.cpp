// SPDX-License-Identifier: GPL-3.0-or-later
#include "troublecodes.h"
#include "diagnostictexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace ambrel {

// Built once on first use and shared by every caller. Each entry keeps its untranslated source
// text, marked with QT_TRANSLATE_NOOP so the translation tools collect it under the
// TFormDiagnostics context; the text is translated only when a description is asked for. Every
// Code is 0, so lookups go by Name. The order is kept as written, and SupportedCodes sorts its own
// copy.
const QList<TErrore>& TroubleCodeTable() {
    static const QList<TErrore> table = {
        {0, "P3391", QT_TRANSLATE_NOOP("TFormDiagnostics", "Sensor power circuit range/performance")},
        {0, "P3394", QT_TRANSLATE_NOOP("TFormDiagnostics", "Sensor power intermittent")},
        {0, "P3121", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas temperature sensor - Too Low temperature")},
        {0, "P3122", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas temperature sensor - Too high temperature")},
        {0, "P3124", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas temperature sensor - Short circuit to plus")},
        {0, "P3125", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas temperature sensor- Short circuit to ground")},
        {0, "P3126", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas Temperature Sensor - Circuit Intermittent")},
        {0, "P3131", QT_TRANSLATE_NOOP("TFormDiagnostics", "Water temperature sensor - Too Low temperature")},
        {0, "P3132", QT_TRANSLATE_NOOP("TFormDiagnostics", "Water temperature sensor - Too high temperature")},
        {0, "P3134", QT_TRANSLATE_NOOP("TFormDiagnostics", "Water temperature sensor - Short circuit to plus")},
        {0, "P3135", QT_TRANSLATE_NOOP("TFormDiagnostics", "Water temperature sensor - Short circuit to ground")},
        {0, "P3136", QT_TRANSLATE_NOOP("TFormDiagnostics", "Water Temperature Sensor - Circuit Intermittent")},
        {0, "P3110", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas pressure sensor \u2013 Too low pressure")},
        {0, "P3111", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas pressure sensor \u2013 Too high pressure")},
        {0, "P3112", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas pressure sensor \u2013 Cut wire")},
        {0, "P3113", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas pressure sensor \u2013 Short circuit to plus")},
        {0, "P3114", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas pressure sensor \u2013 Circuit intermittent")},
        {0, "P3220", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 1 command detected from petrol ECU")},
        {0, "P3221", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 2 command detected from petrol ECU")},
        {0, "P3222", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 3 command detected from petrol ECU")},
        {0, "P3223", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 4 command detected from petrol ECU")},
        {0, "P3224", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 5 command detected from petrol ECU")},
        {0, "P3225", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 6 command detected from petrol ECU")},
        {0, "P3226", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 7 command detected from petrol ECU")},
        {0, "P3227", QT_TRANSLATE_NOOP("TFormDiagnostics", "No injector 8 command detected from petrol ECU")},
        {0, "U3000", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 1 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U3002", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 2 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U3004", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 3 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U3006", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 4 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U3008", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 5 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U300A", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 6 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U300C", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 7 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "U300E", QT_TRANSLATE_NOOP("TFormDiagnostics", "Link wire between injector 8 and gas ECU \u2013 Short circuit to GND or cut wire")},
        {0, "P3200", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector A cut wire")},
        {0, "P3202", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector B cut wire")},
        {0, "P3204", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector C cut wire")},
        {0, "P3206", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector D cut wire")},
        {0, "P3208", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector E cut wire")},
        {0, "P320A", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector F cut wire")},
        {0, "P320C", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector G cut wire")},
        {0, "P320E", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas injector H cut wire")},
        {0, "P3230", QT_TRANSLATE_NOOP("TFormDiagnostics", "Oxygen sensor 1 \u2013 Short circuit to GND")},
        {0, "P3231", QT_TRANSLATE_NOOP("TFormDiagnostics", "Oxygen sensor 1 \u2013 Short circuit to plus")},
        {0, "P3233", QT_TRANSLATE_NOOP("TFormDiagnostics", "Oxygen sensor 2 \u2013 Short circuit to GND")},
        {0, "P3234", QT_TRANSLATE_NOOP("TFormDiagnostics", "Oxygen sensor 2 \u2013 Short circuit to plus")},
        {0, "C2000", QT_TRANSLATE_NOOP("TFormDiagnostics", "Switch button - Short to GND")},
        {0, "P3160", QT_TRANSLATE_NOOP("TFormDiagnostics", "Absolute gas pressure sensor - Short circuit to GND or cut wire")},
        {0, "P3161", QT_TRANSLATE_NOOP("TFormDiagnostics", "Absolute gas pressure sensor - Short circuit to plus")},
        {0, "P3170", QT_TRANSLATE_NOOP("TFormDiagnostics", "Absolute MAP sensor - Short circuit to ground or cut wire")},
        {0, "P3171", QT_TRANSLATE_NOOP("TFormDiagnostics", "Absolute MAP sensor - Short circuit to plus or cut wire")},
        {0, "P3140", QT_TRANSLATE_NOOP("TFormDiagnostics", "Gas level sensor - Short circuit to plus or cut wire")},
    };
    return table;
}

// Looked up by number, not by Name. The descriptions are plain strings and are not marked for
// translation.
const QList<TErrore>& EcuErrorTable() {
    // The ECU's own words: not translated.
    static const QList<TErrore> table = {
        {0x0000, "", "No error"},
        {0xF000, "", "Eeprom write error"},
        {0xE000, "", "Temperature probe failure"},
        {0x000A, "", "Unknown serial command"},
        {0x0001, "", "ECU COM parity error"},
        {0x0002, "", "ECU COM overrun error"},
        {0x0003, "", "ECU COM framing error"},
        {0x0004, "", "ECU COM buffer full"},
        {0x0005, "", "ECU COM buffer empty"},
    };
    return table;
}

// Turns the number into its code text first, then compares that text with each entry's Name in
// table order and translates the first match. A number whose text is in no entry gives nothing,
// and TroubleCodeLine replaces that with a fallback.
std::optional<QString> TroubleCodeDescription(quint16 code) {
    const QString name = TroubleCodeText(code);
    for (const TErrore& entry : TroubleCodeTable())
        if (name == QLatin1String(entry.Name))
            return TrDiagnostics(entry.Description);
    return std::nullopt;
}

// The quint16 argument is compared with each entry's quint32 Code, so only the nine listed numbers
// match; 0x0000 matches "No error" rather than falling through.
std::optional<QString> EcuErrorDescription(quint16 code) {
    for (const TErrore& entry : EcuErrorTable())
        if (entry.Code == code)
            return QString::fromUtf8(entry.Description);
    return std::nullopt;
}

QString TroubleCodeLine(quint16 code) {
    // The description is looked up only once; when it is missing the line ends in the translated
    // "not a standard code".
    return TroubleCodeText(code) + QStringLiteral(": ") +
           TroubleCodeDescription(code).value_or(TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "not a standard code")));
}

QString DtcStatusLine(const TDtcStatusEntry& entry) {
    // The status value is used directly as an index into these four words with no bounds check, so
    // it must lie in 0 ... 3.
    static constexpr const char* kStatusWords[] = {
        QT_TRANSLATE_NOOP("TFormDiagnostics", "Not ready"),
        QT_TRANSLATE_NOOP("TFormDiagnostics", "Present"),
        QT_TRANSLATE_NOOP("TFormDiagnostics", "Stored"),
        QT_TRANSLATE_NOOP("TFormDiagnostics", "Invalid"),
    };
    // Status word, one space, then the same line TroubleCodeLine gives, so both views word a code
    // alike.
    return TrDiagnostics(kStatusWords[static_cast<int>(entry.Status)]) + QLatin1Char(' ') + TroubleCodeLine(entry.Code);
}

QString EcuErrorLine(quint16 code) {
    return HexWord(code) + QStringLiteral(": ") +
           EcuErrorDescription(code).value_or(TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "Unknown COM error")));
}

QString HoursMinutes(quint32 minutes) {
    // Integer division and remainder: 150 gives 150 / 60 = 2 and 150 % 60 = 30, shown as "2h 30'";
    // 59 gives "0h 59'". Minutes are not zero-padded, so 125 gives "2h 5'".
    return QStringLiteral("%1h %2'").arg(minutes / 60).arg(minutes % 60);
}

QStringList CountersLines(const TCounters& counters) {
    // Always three lines in a fixed order: driving cycles, time on gas, time on petrol. Each label
    // is translated before the number is added.
    return {
        TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "Driving cycles")) + QStringLiteral(": ") +
            QString::number(counters.DrivingCycles),
        TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "Time on gas")) + QStringLiteral(": ") +
            HoursMinutes(counters.MinutesOnGas),
        TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "Time on petrol")) + QStringLiteral(": ") +
            HoursMinutes(counters.MinutesOnPetrol),
    };
}

bool AnyCodePresent(const QList<TDtcStatusEntry>& entries) {
    // Only the Present status counts; a stored or not-ready code does not. An empty list gives
    // false.
    return std::any_of(entries.begin(), entries.end(),
                       [](const TDtcStatusEntry& e) { return e.Status == TDtcStatus::Present; });
}

QString NoTroubleCodeLine() {
    return TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "No trouble code."));
}

QString NoComErrorLine() {
    return TrDiagnostics(QT_TRANSLATE_NOOP("TFormDiagnostics", "No error."));
}

void AddComMessage(QStringList& list, const QString& line) {
    // The placeholder is dropped only when it is the list's sole line and equals the current
    // translation of "No error.". Any other list simply gets the line appended.
    if (list.size() == 1 && list.first() == NoComErrorLine())
        list.clear();
    list.append(line);
}

std::optional<QByteArray> VinToWrite(const QString& text) {
    // Upper-cased before checking, so "abc..." and "ABC..." give the same bytes. The length test
    // counts UTF-16 units: 16 or 18 characters are refused rather than trimmed or padded.
    const QString vin = text.toUpper();
    if (vin.size() != 17)
        return std::nullopt;
    // Each character must lie in 0x21 ... 0x7E, so spaces and control characters are refused, as
    // is anything outside ASCII. This makes the Latin-1 conversion below exact, one byte per
    // character.
    for (QChar c : vin)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return std::nullopt;
    return vin.toLatin1();
}

QList<TSupportedCode> SupportedCodes() {
    QList<TSupportedCode> list;
    // Descriptions are translated here, when the list is built, in the current language.
    for (const TErrore& entry : TroubleCodeTable())
        list.append({QString::fromLatin1(entry.Name), TrDiagnostics(entry.Description)});
    // Compares the names as QString text, so "C2000" comes before the "P" codes and those before
    // the "U" codes; "P3110" comes before "P3111". The shared table keeps its own order.
    std::sort(list.begin(), list.end(), [](const TSupportedCode& a, const TSupportedCode& b) { return a.Name < b.Name; });
    return list;
}

} // namespace ambrel
