// SPDX-License-Identifier: GPL-3.0-or-later
// The service subcommands: what the diagnostics windows show, on the command line. Trouble
// codes, counters, VIN, freeze frame, the ECU's COM error log, eOBD values, the memory of
// the ECU and the connector's pin-out. Each prints text or, with --json, one JSON document;
// the wording comes from the service library, as in the windows.

#include "clicommands.h"
#include "clisession.h"
#include "config/jsonstyle.h"

#include "link/bytequeue.h"
#include "link/commands.h"
#include "service/freezeframe.h"
#include "service/memorywatch.h"
#include "service/obd.h"
#include "service/pinout.h"
#include "service/troublecodes.h"

#include <QElapsedTimer>
#include <optional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ambrel::cli {

namespace {

// The options a service subcommand takes: flags, options with a value, and the words left.
struct TServiceArgs {
    // The remaining fields are options with a value; std::optional keeps "not given" apart from an
    // empty or default value.
    bool Json = false;
    bool Jsonl = false; // one line a reading, as it comes
    bool Clear = false;
    bool Raw = false;
    std::optional<QString> Write;
    std::optional<QString> Board;
    // Holds the parsed number even when it was refused; Error is what tells a refused count.
    std::optional<int> Count;
    QStringList Words;
    QString Error; // the first thing that is not understood
};

// Options outside `allowed` are errors even when another subcommand knows them, e.g. "--clear" for
// vin. Words not starting with "--", such as "-5" or an address, go to Words. Parsing stops at the
// first error.
TServiceArgs ParseServiceArgs(const QStringList& args, const QStringList& allowed) {
    TServiceArgs r;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool known = allowed.contains(a);
        const bool hasValue = i + 1 < args.size();
        if (a.startsWith(QLatin1String("--")) && !known) {
            r.Error = QStringLiteral("unknown option ") + a;
        } else if (a == QLatin1String("--json")) {
            r.Json = true;
        } else if (a == QLatin1String("--jsonl")) {
            r.Jsonl = true;
        } else if (a == QLatin1String("--clear")) {
            r.Clear = true;
        } else if (a == QLatin1String("--raw")) {
            r.Raw = true;
        } else if (a == QLatin1String("--write") || a == QLatin1String("--board") || a == QLatin1String("--count")) {
            if (!hasValue) {
                r.Error = a + QStringLiteral(" needs a value");
                break;
            }
            const QString value = args[++i];
            if (a == QLatin1String("--write")) {
                r.Write = value;
            } else if (a == QLatin1String("--board")) {
                r.Board = value;
            } else {
                bool ok = false;
                const int n = value.toInt(&ok);
                // "--count 0" sets Error here but still stores 0 in Count below.
                if (!ok || n < 1)
                    r.Error = QStringLiteral("--count needs a whole number of at least 1");
                r.Count = n;
            }
        } else {
            r.Words << a;
        }
        // Breaking at once keeps Error naming the first problem and leaves later words unparsed.
        if (!r.Error.isEmpty())
            break;
    }
    return r;
}

// An exchange whose failure ends the subcommand: the status is set when it failed.
bool Ask(TCliSession* session, const QByteArray& payload, TFrame& reply, int& status) {
    // On failure, `reply` is left as it was and `status` gets the exit status the session picks
    // for the failed exchange.
    const TExchangeResult result = session->Exchange(payload);
    if (!result.Ok()) {
        status = session->ReportFailure(result, payload);
        return false;
    }
    reply = result.Reply;
    return true;
}

int UsageError(const QString& text) {
    TCliSession::Err() << "error: " << text << Qt::endl;
    return exitUsage;
}

// ---- dtc [--clear] [--json]

QString StatusWord(TDtcStatus status) {
    // Invalid and any value not listed in the switch both fall through to "invalid".
    switch (status) {
    case TDtcStatus::NotReady:
        return QStringLiteral("not-ready");
    case TDtcStatus::Present:
        return QStringLiteral("present");
    case TDtcStatus::Stored:
        return QStringLiteral("stored");
    case TDtcStatus::Invalid:
        break;
    }
    return QStringLiteral("invalid");
}

QString CheckDtc(const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--clear", "--json"});
    if (!a.Error.isEmpty() || !a.Words.isEmpty())
        return QStringLiteral("usage: dtc [--clear] [--json]");
    return {};
}

int RunDtc(TCliSession* session, const QStringList& args) {
    // The arguments are not checked again here; a word that fails parsing only leaves its flag
    // unset.
    const TServiceArgs a = ParseServiceArgs(args, {"--clear", "--json"});
    int status = exitOk;
    TFrame reply;
    // Clearing comes before reading, so the list printed is what remains after the clear.
    if (a.Clear) {
        if (!Ask(session, Payload::TroubleCodes(Payload::TTroubleAction::Clear), reply, status))
            return status;
        if (!a.Json)
            TCliSession::Out() << "Trouble codes cleared." << Qt::endl;
    }
    // The list says which codes are stored, the status answer how each stands.
    if (!Ask(session, Payload::TroubleCodes(Payload::TTroubleAction::Read), reply, status))
        return status;
    // The same reply frame is reused for the status request, so the codes must be decoded before
    // the next Ask.
    const QList<quint16> codes = Answer::TroubleCodes(reply.FrameDataPart());
    if (!Ask(session, Payload::Plain(cmdReadDTCStatus), reply, status))
        return status;
    const QList<TDtcStatusEntry> entries = Answer::DtcStatus(reply.FrameDataPart());
    QList<TDtcStatusEntry> shown;
    // The order follows the stored list. A code with no status entry shows as Invalid; if the
    // status answer repeats a code, the last entry wins.
    for (quint16 code : codes) {
        TDtcStatusEntry entry{code, TDtcStatus::Invalid};
        for (const TDtcStatusEntry& e : entries)
            if (e.Code == code)
                entry.Status = e.Status;
        shown << entry;
    }
    if (a.Json) {
        QJsonArray list;
        for (const TDtcStatusEntry& e : shown)
            list.append(QJsonObject{{"code", TroubleCodeText(e.Code)},
                                    {"description", TroubleCodeDescription(e.Code).value_or(QString())},
                                    {"status", StatusWord(e.Status)}});
        // "cleared" records whether a clear was asked for and succeeded, since a failed clear
        // returns earlier.
        PrintJson(QJsonObject{{"cleared", a.Clear}, {"codes", list}});
        return exitOk;
    }
    QTextStream& out = TCliSession::Out();
    // With no stored code, one line says so instead of printing nothing.
    if (shown.isEmpty())
        out << NoTroubleCodeLine() << Qt::endl;
    for (const TDtcStatusEntry& e : shown)
        out << DtcStatusLine(e) << Qt::endl;
    return exitOk;
}

// ---- counters [--clear] [--json]

QString CheckCounters(const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--clear", "--json"});
    if (!a.Error.isEmpty() || !a.Words.isEmpty())
        return QStringLiteral("usage: counters [--clear] [--json]");
    return {};
}

int RunCounters(TCliSession* session, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--clear", "--json"});
    int status = exitOk;
    TFrame reply;
    // A failed clear ends the command before any read, so nothing is printed as if it had worked.
    if (a.Clear && !Ask(session, Payload::CountersClear(), reply, status))
        return status;
    // Read back after a clear: what is printed is what the ECU holds now.
    if (!Ask(session, Payload::CountersRead(), reply, status))
        return status;
    const TCounters c = Answer::Counters(reply.FrameDataPart());
    if (a.Json) {
        // The minutes go out as quantities with the unit "min", while the driving cycles are a
        // bare count.
        PrintJson(QJsonObject{{"cleared", a.Clear},
                              {"drivingCycles", static_cast<qint64>(c.DrivingCycles)},
                              {"timeOnGas", Quantity(static_cast<qint64>(c.MinutesOnGas), "min")},
                              {"timeOnPetrol", Quantity(static_cast<qint64>(c.MinutesOnPetrol), "min")}});
        return exitOk;
    }
    QTextStream& out = TCliSession::Out();
    if (a.Clear)
        out << "Counters cleared." << Qt::endl;
    out << "Driving cycles:    " << c.DrivingCycles << Qt::endl;
    // Each minute count is also shown as hours and minutes, e.g. 125 next to the hours-and-minutes
    // form.
    out << "Minutes on gas:    " << c.MinutesOnGas << " (" << HoursMinutes(c.MinutesOnGas) << ")" << Qt::endl;
    out << "Minutes on petrol: " << c.MinutesOnPetrol << " (" << HoursMinutes(c.MinutesOnPetrol) << ")" << Qt::endl;
    return exitOk;
}

// ---- vin [--write TEXT] [--json]

QString CheckVin(const QStringList& args) {
    // The VIN is checked for length and characters at check time, so a bad one is refused before
    // the port is opened.
    const TServiceArgs a = ParseServiceArgs(args, {"--write", "--json"});
    if (!a.Error.isEmpty() || !a.Words.isEmpty())
        return QStringLiteral("usage: vin [--write TEXT] [--json]");
    // A VIN the ECU cannot hold is refused here, never shortened, padded or sent.
    if (a.Write && !VinToWrite(*a.Write))
        return QStringLiteral("a VIN is exactly 17 printable ASCII characters: \"%1\" is not").arg(*a.Write);
    return {};
}

int RunVin(TCliSession* session, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--write", "--json"});
    int status = exitOk;
    TFrame reply;
    // Holds the exact bytes sent, so the read-back can be compared byte for byte.
    std::optional<QByteArray> written;
    if (a.Write) {
        written = VinToWrite(*a.Write);
        // An unstorable VIN ends here with the same message CheckVin gives, before anything
        // reaches the ECU.
        if (!written)
            return UsageError(CheckVin(args));
        if (!Ask(session, Payload::VinWrite(*written), reply, status))
            return status;
    }
    if (!Ask(session, Payload::VinRead(), reply, status))
        return status;
    const QByteArray vin = Answer::Vin(reply.FrameDataPart());
    // The write counts only when the ECU reads back what was sent.
    if (written && vin != *written) {
        TCliSession::Err() << "error: the ECU accepted the VIN but reads back \"" << QString::fromLatin1(vin) << "\""
                           << Qt::endl;
        return exitFailure;
    }
    if (a.Json) {
        // "written" is true only when a write was sent and the read-back matched; a mismatch
        // returned earlier.
        PrintJson(QJsonObject{{"vin", QString::fromLatin1(vin)}, {"written", written.has_value()}});
        return exitOk;
    }
    TCliSession::Out() << "VIN: " << QString::fromLatin1(vin) << Qt::endl;
    return exitOk;
}

// ---- freeze-frame [--json]

QString CheckJsonOnly(const QStringList& args) {
    // Shared by freeze-frame and com-errors, which take nothing but --json.
    const TServiceArgs a = ParseServiceArgs(args, {"--json"});
    if (!a.Error.isEmpty() || !a.Words.isEmpty())
        return QStringLiteral("the only option is --json");
    return {};
}

// The freeze frame's lambda bytes are scaled by the probe type; the tool does not read
// the configuration for it and takes the usual 0 - 1 V probe.
constexpr int kDefaultLambdaType = 1;

int RunFreezeFrame(TCliSession* session, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--json"});
    int status = exitOk;
    TFrame reply;
    if (!Ask(session, Payload::Plain(cmdReadFreezeFrame), reply, status))
        return status;
    const TFreezeFrame f = ParseFreezeFrame(reply.FrameDataPart());
    // The text output uses the service library's lines with the same default lambda probe type as
    // the JSON below.
    if (!a.Json) {
        for (const QString& line : FreezeFrameLines(f, kDefaultLambdaType))
            TCliSession::Out() << line << Qt::endl;
        return exitOk;
    }
    // "stored" is always present; the measured fields appear only when a frame is stored.
    QJsonObject o{{"stored", f.Stored()}};
    if (f.Stored()) {
        // Each field is optional, and a missing one leaves its key out rather than writing null.
        // `convert` turns the raw integer into the unit, `decimals` sets the rounding.
        const auto put = [&o](const char* name, const std::optional<int>& v, auto convert, int decimals,
                              const char* unit) {
            if (v)
                o.insert(QLatin1String(name), Quantity(convert(*v), decimals, unit));
        };
        const auto same = [](int v) { return double(v); };
        // Raw quarter degrees offset by 20: raw 100 gives 100 / 4 - 20 = 5.0 °C.
        const auto temperature = [](int v) { return v / 4.0 - 20; };
        // 32768 is a zero trim: raw 49152 gives (1.5 - 1) * 100 = +50 %, and raw 16384 gives -50
        // %.
        const auto trim = [](int v) { return (v / 32768.0 - 1) * 100; };
        const auto lambda = [](int v) { return LambdaVoltage(v, kDefaultLambdaType); };
        o.insert(QStringLiteral("code"), TroubleCodeText(static_cast<quint16>(*f.TroubleCode)));
        put("rpm", f.EngineSpeed, same, 0, "rpm");
        put("waterTemperature", f.WaterTemperature, temperature, 1, "°C");
        put("gasTemperature", f.GasTemperature, temperature, 1, "°C");
        put("gasPressure", f.GasPressure, same, 0, "mbar");
        put("map", f.Map, same, 0, "mbar");
        put("lambda1", f.Lambda[0], lambda, 2, "V");
        put("lambda2", f.Lambda[1], lambda, 2, "V");
        put("fuelTrim1", f.FuelTrim[0], trim, 1, "%");
        put("fuelTrim2", f.FuelTrim[1], trim, 1, "%");
        // Raw microseconds: 2500 gives 2.50 ms.
        const auto ms = [](int us) { return us / 1000.0; };
        put("petrolTime1", f.PetrolTime[0], ms, 2, "ms");
        put("petrolTime2", f.PetrolTime[1], ms, 2, "ms");
        put("gasTime1", f.GasTime[0], ms, 2, "ms");
        put("gasTime2", f.GasTime[1], ms, 2, "ms");
        // Raw 0 to 255 as a percentage: 128 gives 50.2, shown as 50 with no decimals.
        put("gasLevel", f.GasLevel, [](int v) { return v * 100.0 / 255; }, 0, "%");
        if (f.EngineState)
            o.insert(QStringLiteral("engineState"), *f.EngineState);
        if (f.PowerMode)
            o.insert(QStringLiteral("powerMode"), *f.PowerMode);
        if (f.SystemTime)
            o.insert(QStringLiteral("systemTime"), Quantity(*f.SystemTime * 0.01024, 2, "s"));
        if (f.Fuel)
            o.insert(QStringLiteral("onPetrol"), *f.Fuel != 0);
    }
    PrintJson(o);
    return exitOk;
}

// ---- com-errors [--json]

int RunComErrors(TCliSession* session, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--json"});
    int status = exitOk;
    TFrame reply;
    if (!Ask(session, Payload::Plain(cmdReadComErrors), reply, status))
        return status;
    // The ECU answers a lone 0 when its log is empty.
    QList<quint16> codes = Answer::ComErrors(reply.FrameDataPart());
    // removeAll drops every zero in the list, not only a lone one, so an empty log gives an empty
    // list.
    codes.removeAll(0);
    if (a.Json) {
        QJsonArray list;
        for (quint16 code : codes)
            list.append(QJsonObject{{"code", static_cast<int>(code)},
                                    {"description", EcuErrorLine(code).section(QStringLiteral(": "), 1)}});
        PrintJson(QJsonObject{{"errors", list}});
        return exitOk;
    }
    QTextStream& out = TCliSession::Out();
    if (codes.isEmpty())
        out << NoComErrorLine() << Qt::endl;
    for (quint16 code : codes)
        out << EcuErrorLine(code) << Qt::endl;
    return exitOk;
}

// ---- eobd [--count N] [--raw] [--json]

const QStringList kEobdOptions = {"--count", "--raw", "--json", "--jsonl"};

// --json and --jsonl together are refused here, since one prints at the end and the other per
// reading.
QString CheckEobd(const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, kEobdOptions);
    if (!a.Error.isEmpty() || !a.Words.isEmpty() || (a.Json && a.Jsonl))
        return QStringLiteral("usage: eobd [--count N] [--raw] [--json | --jsonl]");
    return {};
}

// The decimals an on-board diagnostics value is worth, from the resolution of the
// parameters with that unit (a percentage is 100/255, an oxygen sensor 5 mV).
int ObdDecimals(const QString& unit) {
    // Any unit not listed gets whole numbers, e.g. rpm, km/h or kPa.
    if (unit == QLatin1String("%") || unit == QStringLiteral("°"))
        return 1;
    if (unit == QLatin1String("g/s"))
        return 2;
    if (unit == QLatin1String("V"))
        return 3;
    return 0;
}

// Pid is kept so values from the raw answer can be dropped when the scan record already gave that
// parameter.
struct TObdValue {
    QString Name;
    quint8 Pid = 0;
    double Value = 0;
    QString Unit;
};

// The mode 01 answers that the raw eOBD answer strings together ("41 PID A [B ...]"),
// each decoded by the parameter table. The walk stops at a parameter it cannot size.
QList<TObdValue> DecodeObdAnswers(const QByteArray& data) {
    QList<TObdValue> values;
    qsizetype i = 0;
    // Each answer needs the 0x41 byte and a PID. The walk ends at the first byte that is not 0x41,
    // so trailing bytes of another kind are ignored.
    while (i + 1 < data.size() && static_cast<quint8>(data.at(i)) == 0x41) {
        const auto pid = static_cast<quint8>(data.at(i + 1));
        const TObdPid* entry = FindObdPid(pid);
        // A PID missing from the table, or an answer cut off before its ByteCount bytes, stops the
        // walk, since the next answer's start cannot be known.
        if (!entry || i + 2 + entry->ByteCount > data.size())
            break;
        const std::optional<double> v = DecodeObdPid(pid, data.mid(i + 2, entry->ByteCount));
        // A value that does not decode is skipped, but its bytes are still stepped over, so the
        // walk goes on.
        if (v)
            values << TObdValue{QString::fromUtf8(entry->Name), pid, *v, QString::fromUtf8(entry->Unit)};
        // Example: with a 2-byte PID at i = 0, its data is bytes 2 and 3, and the next answer
        // starts at i = 4.
        i += 2 + entry->ByteCount;
    }
    return values;
}

// One reading: the scan-tool record's values that the car supports, then what the raw
// answer adds (the coolant temperature, among others).
QList<TObdValue> DecodedObd(const QByteArray& scan, const QByteArray& raw) {
    QList<TObdValue> values;
    const TObdScanRecord record = ParseObdScanRecord(scan);
    QList<quint8> seen;
    for (int k = 0; k < kObdScanValues; ++k) {
        const TObdScanEntry& e = ObdScanTable()[static_cast<size_t>(k)];
        // A parameter is listed only if the car reports it as supported and the record holds a
        // value for it.
        if (!record.IsSupported(e.Pid) || !record.Values[static_cast<size_t>(k)])
            continue;
        const TObdPid* pid = FindObdPid(e.Pid);
        const std::optional<double> v = ObdScanValue(record, k);
        // When no scaled value is available, the raw number is shown with no unit, so a raw count
        // is never labelled with a physical unit.
        values << TObdValue{QString::fromLatin1(e.Name), e.Pid,
                            v ? *v : static_cast<double>(*record.Values[static_cast<size_t>(k)]),
                            v && pid ? QString::fromUtf8(pid->Unit) : QString()};
        seen << e.Pid;
    }
    // The raw answers only add parameters the scan record did not already give.
    for (const TObdValue& v : DecodeObdAnswers(raw))
        if (!seen.contains(v.Pid))
            values << v;
    return values;
}

// The arguments are not checked again here; Count falls back to one reading when --count is
// absent.
int RunEobd(TCliSession* session, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, kEobdOptions);
    const int count = a.Count.value_or(1);
    QTextStream& out = TCliSession::Out();
    QJsonArray readings;
    // --jsonl prints each reading at once; otherwise readings are gathered for one document at the
    // end.
    const auto reading = [&](const QJsonObject& o) {
        if (a.Jsonl)
            PrintJsonLine(o);
        else
            readings.append(o);
    };
    // Each round asks for the raw answer first; --raw prints it and skips the scan-record request.
    for (int n = 0; n < count; ++n) {
        int status = exitOk;
        TFrame raw;
        TFrame scan;
        if (!Ask(session, Payload::Plain(cmdReadOBD), raw, status))
            return status;
        if (a.Raw) {
            const QString line = ObdLogLine(raw.FrameDataPart()).trimmed();
            if (a.Json || a.Jsonl)
                reading(QJsonObject{{"answer", line}});
            else
                out << line << Qt::endl;
            continue;
        }
        if (!Ask(session, Payload::Plain(cmdReadOBD2), scan, status))
            return status;
        const QList<TObdValue> values = DecodedObd(scan.FrameDataPart(), raw.FrameDataPart());
        if (a.Json || a.Jsonl) {
            QJsonArray list;
            for (const TObdValue& v : values) {
                // Rounded by unit: with "V", 0.4567 becomes 0.457; with "%", 33.33 becomes 33.3.
                QJsonObject o{{"name", v.Name}, {"pid", v.Pid}, {"value", Rounded(v.Value, ObdDecimals(v.Unit))}};
                if (!v.Unit.isEmpty())
                    o.insert(QStringLiteral("unit"), JsonUnit(v.Unit));
                list.append(o);
            }
            reading(QJsonObject{{"values", list}});
            continue;
        }
        if (n > 0)
            out << Qt::endl;
        for (const TObdValue& v : values) {
            const QString unit = v.Unit.isEmpty() ? QString() : QString(QStringLiteral(" ") + v.Unit);
            // The text output uses six significant digits instead of the unit's decimals, so it
            // can show more than the JSON does.
            out << QStringLiteral("%1 = %2").arg(v.Name, QString::number(v.Value, 'g', 6)) << unit << Qt::endl;
        }
    }
    // A single reading prints as its own object; more come wrapped under "readings". --jsonl
    // output was already printed in the loop.
    if (a.Json)
        PrintJson(count == 1 ? readings.first().toObject() : QJsonObject{{"readings", readings}});
    return exitOk;
}

// ---- memory read ADDR [COUNT] | write ADDR HEXBYTES | watch ADDR... --count N  [--json]

constexpr int kMaxMemoryRead = 256;
// The memory watch reads a location every 200 ms, as the window does.
constexpr int kWatchPeriodMs = 200;

// Count is the byte count for read and the number of rounds for watch; Bytes is used only by
// write.
struct TMemoryArgs {
    QString Verb;
    QList<quint32> Addresses;
    int Count = 1;
    QByteArray Bytes;
    bool Json = false;
    bool Jsonl = false;
    QString Error;
};

// Spaces and colons are removed, then one leading 0x. "0x12:ab" gives bytes 12 AB, while "1 2 3"
// becomes "123", has an odd length and is refused.
std::optional<QByteArray> ParseHexBytes(QString text) {
    text.remove(QLatin1Char(' ')).remove(QLatin1Char(':'));
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    if (text.isEmpty() || text.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : text)
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

TMemoryArgs ParseMemory(const QStringList& args) {
    TMemoryArgs r;
    const TServiceArgs a = ParseServiceArgs(args, {"--count", "--json", "--jsonl"});
    r.Json = a.Json;
    r.Jsonl = a.Jsonl;
    const QString usage = QStringLiteral("usage: memory read ADDR [COUNT] | memory write ADDR HEXBYTES | memory "
                                         "watch ADDR... --count N [--json | --jsonl]");
    // The flag clash is reported before anything else, with the general usage line.
    if (a.Json && a.Jsonl) {
        r.Error = usage;
        return r;
    }
    // At least a verb and one more word are needed, e.g. "read 0x10".
    if (!a.Error.isEmpty() || a.Words.size() < 2) {
        r.Error = a.Error.isEmpty() ? usage : a.Error;
        return r;
    }
    r.Verb = a.Words.first();
    if (r.Jsonl && r.Verb != QLatin1String("watch")) {
        r.Error = QStringLiteral("--jsonl is for memory watch, whose readings come one by one");
        return r;
    }
    const QStringList rest = a.Words.mid(1);
    // A bad address records an error but returns 0, so parsing goes on without stopping; callers
    // look at Error afterwards.
    const auto address = [&r](const QString& text) {
        const std::optional<quint32> v = ParseMemoryAddress(text);
        if (!v)
            r.Error = QStringLiteral("\"%1\" is not an address (decimal or 0x hexadecimal, at most 0x%2)")
                          .arg(text, QString::number(kMaxMemoryAddress, 16).toUpper());
        return v.value_or(0);
    };
    if (r.Verb == QLatin1String("read")) {
        // read takes its byte count as a second word, not --count, and accepts at most an address
        // and a count.
        if (rest.size() > 2 || a.Count) {
            r.Error = usage;
            return r;
        }
        r.Addresses << address(rest[0]);
        if (rest.size() == 2) {
            const std::optional<quint32> n = ParseMemoryNumber(rest[1]);
            if (!n || *n < 1 || *n > kMaxMemoryRead)
                r.Error = QStringLiteral("COUNT is a number of bytes from 1 to %1").arg(kMaxMemoryRead);
            r.Count = static_cast<int>(n.value_or(1));
        }
        // The last byte read must not pass kMaxMemoryAddress: from kMaxMemoryAddress - 1, a COUNT
        // of 2 fits but 3 does not.
        if (r.Error.isEmpty() && r.Addresses.first() + static_cast<quint32>(r.Count) - 1 > kMaxMemoryAddress)
            r.Error = QStringLiteral("the bytes run past the end of the address space");
    } else if (r.Verb == QLatin1String("write")) {
        if (rest.size() != 2 || a.Count) {
            r.Error = usage;
            return r;
        }
        r.Addresses << address(rest[0]);
        const std::optional<QByteArray> bytes = ParseHexBytes(rest[1]);
        // At most 255 bytes in one write, and the same end-of-space check as read, using the
        // number of bytes given.
        if (r.Error.isEmpty() && (!bytes || bytes->size() > 255))
            r.Error = QStringLiteral("HEXBYTES is 1 to 255 bytes in hexadecimal, two digits a byte");
        else if (r.Error.isEmpty() && r.Addresses.first() + static_cast<quint32>(bytes->size()) - 1 > kMaxMemoryAddress)
            r.Error = QStringLiteral("the bytes run past the end of the address space");
        r.Bytes = bytes.value_or(QByteArray());
    } else if (r.Verb == QLatin1String("watch")) {
        // watch has no default number of rounds; --count is required.
        if (!a.Count) {
            r.Error = QStringLiteral("memory watch needs --count N");
            return r;
        }
        r.Count = *a.Count;
        // Once one address is bad, later ones are not parsed, so the error names the first bad
        // one.
        for (const QString& text : rest)
            if (r.Error.isEmpty())
                r.Addresses << address(text);
    } else {
        r.Error = usage;
    }
    return r;
}

QString CheckMemory(const QStringList& args) {
    return ParseMemory(args).Error;
}

// Reads `count` bytes from `address` in the largest pieces the ECU reads at once.
int ReadMemoryBytes(TCliSession* session, quint32 address, int count, QByteArray& bytes) {
    // Appends to `bytes` until it holds `count`; the callers pass it empty.
    int status = exitOk;
    while (bytes.size() < count) {
        const qsizetype left = count - bytes.size();
        // Pieces of 4, then 2, then 1: a count of 7 is read as 4 + 2 + 1, and a count of 3 as 2 +
        // 1.
        const quint8 size = left >= 4 ? 4 : left >= 2 ? 2 : 1;
        TFrame reply;
        // Each request starts where the bytes read so far end.
        if (!Ask(session, Payload::ReadMemory(address + static_cast<quint32>(bytes.size()), size), reply, status))
            return status;
        const QByteArray data = reply.FrameDataPart();
        // The read bytes follow four leading bytes of the data part; an answer shorter than that
        // plus the size asked is an error.
        if (data.size() < 4 + size) {
            TCliSession::Err() << "error: the ECU's answer to " << CommandName(cmdReadMemory) << " is too short"
                               << Qt::endl;
            return exitFailure;
        }
        bytes += data.mid(4, size);
    }
    return exitOk;
}

// Space-separated upper-case pairs, e.g. "12 AB".
QString HexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

int RunMemory(TCliSession* session, const QStringList& args) {
    const TMemoryArgs m = ParseMemory(args);
    if (!m.Error.isEmpty())
        return UsageError(m.Error);
    QTextStream& out = TCliSession::Out();
    if (m.Verb == QLatin1String("read")) {
        QByteArray bytes;
        if (const int status = ReadMemoryBytes(session, m.Addresses.first(), m.Count, bytes); status != exitOk)
            return status;
        if (m.Json)
            PrintJson(QJsonObject{{"address", FormatMemoryAddress(m.Addresses.first())}, {"bytes", HexBytes(bytes)}});
        else
            out << FormatMemoryAddress(m.Addresses.first()) << ": " << HexBytes(bytes) << Qt::endl;
        return exitOk;
    }
    // A write is reported once the exchange succeeds; the memory is not read back.
    if (m.Verb == QLatin1String("write")) {
        int status = exitOk;
        TFrame reply;
        if (!Ask(session, Payload::WriteMemory(m.Addresses.first(), m.Bytes), reply, status))
            return status;
        if (m.Json)
            PrintJson(QJsonObject{{"address", FormatMemoryAddress(m.Addresses.first())}, {"written", HexBytes(m.Bytes)}});
        else
            out << m.Bytes.size() << (m.Bytes.size() == 1 ? " byte" : " bytes") << " written at "
                << FormatMemoryAddress(m.Addresses.first()) << Qt::endl;
        return exitOk;
    }
    // watch: one line a round, each location read in turn.
    QJsonArray rounds;
    // The schedule is measured from one start, so a slow read does not push every later read back.
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < m.Count; ++n) {
        QStringList cells;
        QJsonArray round;
        for (quint32 address : m.Addresses) {
            // Each read has its own slot, 200 ms after the one before across all rounds: with 3
            // addresses, round 1's second location is due at (1 * 3 + 1) * 200 = 800 ms.
            const qint64 due = static_cast<qint64>(n * m.Addresses.size() + cells.size()) * kWatchPeriodMs;
            // The wait lasts until the slot plus 5 ms of slack; a read that is already late goes
            // ahead at once.
            TCliSession::WaitUntil([&] { return clock.elapsed() >= due; }, static_cast<int>(due - clock.elapsed()) + 5);
            QByteArray value;
            if (const int status = ReadMemoryBytes(session, address, 1, value); status != exitOk)
                return status;
            cells << FormatMemoryAddress(address) + QLatin1Char('=') + HexBytes(value);
            round.append(QJsonObject{{"address", FormatMemoryAddress(address)}, {"bytes", HexBytes(value)}});
        }
        // --jsonl prints each round as it ends, --json gathers rounds for the end, and plain text
        // prints one line per round.
        if (m.Jsonl)
            PrintJsonLine(QJsonObject{{"locations", round}});
        else if (m.Json)
            rounds.append(QJsonObject{{"locations", round}});
        else
            out << cells.join(QLatin1Char(' ')) << Qt::endl;
    }
    // One round prints as its own object; more come wrapped under "readings".
    if (m.Json)
        PrintJson(m.Count == 1 ? rounds.first().toObject() : QJsonObject{{"readings", rounds}});
    return exitOk;
}

// ---- pinout [--board NAME] [--json] (offline)

// The boards whose name contains NAME (case-insensitive), or both without it.
QList<int> BoardsNamed(const std::optional<QString>& name) {
    // An empty NAME is contained in every name, so "--board ''" lists every board, as leaving the
    // option out does.
    QList<int> boards;
    for (int b = 0; b < static_cast<int>(PinBoards().size()); ++b)
        if (!name || QString::fromLatin1(PinBoards()[static_cast<size_t>(b)].Name).contains(*name, Qt::CaseInsensitive))
            boards << b;
    return boards;
}

QString CheckPinout(const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--board", "--json"});
    if (!a.Error.isEmpty() || !a.Words.isEmpty())
        return QStringLiteral("usage: pinout [--board NAME] [--json]");
    // A name that matches no board is refused with the list of board names to choose from.
    if (BoardsNamed(a.Board).isEmpty()) {
        QStringList names;
        for (const TPinBoard& b : PinBoards())
            names << QString::fromLatin1(b.Name);
        return QStringLiteral("no board is named \"%1\"; the boards are %2").arg(*a.Board, names.join(", "));
    }
    return {};
}

int RunPinout(TCliSession*, const QStringList& args) {
    const TServiceArgs a = ParseServiceArgs(args, {"--board", "--json"});
    const QList<int> boards = BoardsNamed(a.Board);
    if (boards.isEmpty())
        return UsageError(CheckPinout(args));
    QTextStream& out = TCliSession::Out();
    QJsonArray list;
    for (int b : boards) {
        const TPinBoard& board = PinBoards()[static_cast<size_t>(b)];
        if (a.Json) {
            QJsonArray pins;
            // Pins are numbered from 1, while the board's table is indexed from 0.
            for (int pin = 1; pin <= kConnectorPins; ++pin)
                pins.append(QJsonObject{{"pin", pin}, {"function", QString::fromLatin1(board.Pins[pin - 1])}});
            list.append(QJsonObject{{"board", QString::fromLatin1(board.Name)}, {"pins", pins}});
            continue;
        }
        // A blank line separates the boards in the text output; none comes before the first.
        if (b != boards.first())
            out << Qt::endl;
        out << board.Name << Qt::endl;
        for (int pin = 1; pin <= kConnectorPins; ++pin)
            out << PinLine(b, pin) << Qt::endl;
    }
    if (a.Json)
        PrintJson(QJsonObject{{"boards", list}});
    return exitOk;
}

} // namespace

// MinArgs and MaxArgs bound the number of words after the command name; for memory the 2 is a verb
// and an address.
const QList<TCliCommand>& ServiceCliCommands() {
    static const QList<TCliCommand> commands = {
        {.Name = "dtc",
         .Arguments = "[--clear] [--json]",
         .Help =
             "print the stored trouble codes with their status and description; --clear erases them first",
         .NeedsEcu = true,
         .MaxArgs = 2,
         .Run = RunDtc,
         .Check = CheckDtc},
        {.Name = "counters",
         .Arguments = "[--clear] [--json]",
         .Help =
             "print the driving cycles and the minutes on gas and on petrol; --clear sets them to zero first",
         .NeedsEcu = true,
         .MaxArgs = 2,
         .Run = RunCounters,
         .Check = CheckCounters},
        {.Name = "vin",
         .Arguments = "[--write TEXT] [--json]",
         .Help = "print the VIN; --write stores a 17-character VIN and reads it back",
         .NeedsEcu = true,
         .MaxArgs = 3,
         .Run = RunVin,
         .Check = CheckVin},
        {.Name = "freeze-frame",
         .Arguments = "[--json]",
         .Help = "print the engine's state stored with the last fault",
         .NeedsEcu = true,
         .MaxArgs = 1,
         .Run = RunFreezeFrame,
         .Check = CheckJsonOnly},
        {.Name = "com-errors",
         .Arguments = "[--json]",
         .Help = "print the ECU's communication error log",
         .NeedsEcu = true,
         .MaxArgs = 1,
         .Run = RunComErrors,
         .Check = CheckJsonOnly},
        {.Name = "eobd",
         .Arguments = "[--count N] [--raw] [--json | --jsonl]",
         .Help = "read the car's on-board diagnostics N times: decoded mode 01 values, or the raw answers in hex "
                 "(--jsonl: one JSON object per reading and line)",
         .NeedsEcu = true,
         .MaxArgs = 4,
         .Run = RunEobd,
         .Check = CheckEobd},
        {.Name = "memory",
         .Arguments = "read ADDR [COUNT] | write ADDR HEXBYTES | watch ADDR... --count N  [--json | --jsonl]",
         .Help = "read or write the ECU's memory, or watch locations (addresses decimal or 0x hexadecimal)",
         .NeedsEcu = true,
         .MinArgs = 2,
         .MaxArgs = 64,
         .Run = RunMemory,
         .Check = CheckMemory},
        {.Name = "pinout",
         .Arguments = "[--board NAME] [--json]",
         .Help = "print the connector's pin functions (offline)",
         .MaxArgs = 3,
         .Run = RunPinout,
         .Check = CheckPinout},
    };
    return commands;
}

} // namespace ambrel::cli
