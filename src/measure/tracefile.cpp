// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace ambrel {

namespace {

using M = TDerivedMeasures;

// Gas values read 0 while the engine runs on petrol: the gas times, delay, pressure and
// injector currents then only describe the last moment on gas.
template <std::size_t N>
double GasInjector(const M& m) {
    return m.OnPetrol ? 0 : m.GasInjectorTime[N];
}
template <std::size_t N>
double Petrol(const M& m) {
    // Petrol times are traced on either fuel; unlike the gas columns they are not zeroed on
    // petrol.
    return m.PetrolTime[N];
}
template <std::size_t N>
double Current(const M& m) {
    // The injector currents follow the gas-time rule: 0 on petrol, the measured current on gas.
    return m.OnPetrol ? 0 : m.InjectorCurrent[N];
}

// One row per trace, in chart and file column order.
constexpr std::array<TTraceInfo, kTraceCount> kTraces = {{
    {"Revs [RPM]", 10000, true, [](const M& m) { return double(m.RPM); }},
    {"MAP [mbar]", 1000, false, [](const M& m) { return m.MAP; }},
    {"TPS [V]", 10, false, [](const M& m) { return m.TPSVoltage; }},
    {"Gas 1 [ms]", 100, false, GasInjector<0>},
    {"Gas 2 [ms]", 100, false, GasInjector<1>},
    {"Gas 3 [ms]", 100, false, GasInjector<2>},
    {"Gas 4 [ms]", 100, false, GasInjector<3>},
    {"Gas 5 [ms]", 100, false, GasInjector<4>},
    {"Gas 6 [ms]", 100, false, GasInjector<5>},
    {"Gas 7 [ms]", 100, false, GasInjector<6>},
    {"Gas 8 [ms]", 100, false, GasInjector<7>},
    {"Petrol 1 [ms]", 100, true, Petrol<0>},
    {"Petrol 2 [ms]", 100, false, Petrol<1>},
    {"Petrol 3 [ms]", 100, false, Petrol<2>},
    {"Petrol 4 [ms]", 100, false, Petrol<3>},
    {"Petrol 5 [ms]", 100, true, Petrol<4>},
    {"Petrol 6 [ms]", 100, false, Petrol<5>},
    {"Petrol 7 [ms]", 100, false, Petrol<6>},
    {"Petrol 8 [ms]", 100, false, Petrol<7>},
    {"Lambda1 [V]", 1, false, [](const M& m) { return m.Lambda1; }},
    {"Lambda2 [V]", 1, false, [](const M& m) { return m.Lambda2; }},
    {"Reference[V]", 1, false, [](const M& m) { return m.LambdaReference; }},
    {"Gas trim 1%", 100, false, [](const M& m) { return (m.FuelTrim1 + 100) / 2; }},
    {"Gas trim 2%", 100, false, [](const M& m) { return (m.FuelTrim2 + 100) / 2; }},
    {"Emulate1 [V]", 1, false, [](const M& m) { return m.EmulatedLambda1; }},
    {"Emulate2 [V]", 1, false, [](const M& m) { return m.EmulatedLambda2; }},
    {"Delay [ms]", 1000, false, [](const M& m) { return m.OnPetrol ? 0 : m.GasDelay; }},
    {"Gas [°C]", 100, false, [](const M& m) { return m.GasTemp; }},
    {"Water [°C]", 100, false, [](const M& m) { return m.ReducerTemp; }},
    {"Press. [mbar]", 2000, true, [](const M& m) { return m.OnPetrol ? 0.0 : double(m.GasPressure); }},
    {"Gas level [V]", 10, false, [](const M& m) { return m.LevelSensorVoltage; }},
    {"Battery V", 20, false, [](const M& m) { return m.BatteryVoltage; }},
    {"Vcc [V]", 10, false, [](const M& m) { return m.SupplyVoltage; }},
    {"Current1 [A]", 10, false, Current<0>},
    {"Current2 [A]", 10, false, Current<1>},
    {"Current3 [A]", 10, false, Current<2>},
    {"Current4 [A]", 10, false, Current<3>},
    {"Current5 [A]", 10, false, Current<4>},
    {"Current6 [A]", 10, false, Current<5>},
    {"Current7 [A]", 10, false, Current<6>},
    {"Current8 [A]", 10, false, Current<7>},
}};

// First field of the line that holds each column's maximum. TraceScalingLine writes it, Scan keeps
// the first such line out of the data and stores its fields in the report, and ApplyTraceScaling
// turns them into settings.
constexpr QByteArrayView kScaling = "SCALING";
constexpr char kTab = '\t';

// TraceHeaderLine writes titles as Latin-1, so the degree sign is a single byte that is not valid
// UTF-8. Decoding it as UTF-8 then gives a replacement character, and the Latin-1 reading is used
// instead, so a title matches whether the file holds UTF-8 or Latin-1.
QString DecodeHeader(QByteArrayView line) {
    const QString utf8 = QString::fromUtf8(line);
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(line) : utf8;
}

// All messages share the "TFormDisplay" translation context; n is passed on for plural forms, and
// -1 means none.
QString Translate(const char* text, int n = -1) {
    return QCoreApplication::translate("TFormDisplay", text, nullptr, n);
}

// The first line without its line end.
QByteArrayView HeaderLine(QByteArrayView content) {
    // Without a newline the whole content is the header. A trailing carriage return is dropped, so
    // CRLF files give the same titles.
    const qsizetype end = content.indexOf('\n');
    QByteArrayView header = content.first(end < 0 ? content.size() : end);
    if (header.endsWith('\r'))
        header.chop(1);
    return header;
}

// A field as an error message shows it: printable, and short.
QString FieldText(QByteArrayView field) {
    // Each byte outside printable ASCII shows as '?', so a multi-byte UTF-8 character becomes
    // several of them. A 30-byte field shows its first 24 bytes and then "...".
    constexpr qsizetype kShown = 24;
    QString text;
    for (const char c : field.first(std::min(field.size(), kShown)))
        text += (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F)
                    ? QChar::fromLatin1(c)
                    : QChar(u'?');
    if (field.size() > kShown)
        text += QStringLiteral("...");
    return text;
}

QString NotANumber(int lineNumber, QByteArrayView field) {
    return Translate(QT_TRANSLATE_NOOP("TFormDisplay", "line %1: \"%2\" is not a number"))
        .arg(lineNumber)
        .arg(FieldText(field));
}

// Only blanks are stripped. Any other whitespace, such as a tab kept inside quotes, stays and
// makes ParseTraceNumber refuse the field.
QByteArrayView Trimmed(QByteArrayView field) {
    while (!field.isEmpty() && field.front() == ' ')
        field = field.sliced(1);
    while (!field.isEmpty() && field.back() == ' ')
        field.chop(1);
    return field;
}

// The one pass over a trace file's bytes that every reader shares. Lines are found with
// memchr and fields are views into the bytes; numbers go through std::from_chars, so no
// line or field is ever copied (a line with quotation marks, which the recorder never
// writes, takes the slow way through SplitTraceLine). `onLine` gets each data line that
// was read whole: its played-back time and the values by column (`values[k]` for each
// column k < `count` that names a trace).
template <class OnLine>
TTraceError Scan(QByteArrayView content, TTraceReport& report, OnLine&& onLine) {
    // The report is reset first, so after an early error it holds nothing from an earlier call.
    report = TTraceReport();
    if (content.isEmpty())
        return {Translate(QT_TRANSLATE_NOOP("TFormDisplay", "the file is empty"))};
    const char* p = content.data();
    const char* const end = p + content.size();
    // A last line without a newline ends at `end`, so an unterminated final line is still read.
    const auto lineEnd = [end](const char* from) {
        const void* nl = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
        return nl ? static_cast<const char*>(nl) : end;
    };
    const char* stop = lineEnd(p);
    QByteArrayView header(p, stop - p);
    if (header.endsWith('\r'))
        header.chop(1);
    report.Columns = TraceColumns(header);
    // Column 0 is the time and TraceColumns leaves it at -1, so at least one later title must
    // match the table.
    if (std::none_of(report.Columns.cbegin(), report.Columns.cend(), [](int t) { return t >= 0; }))
        return {Translate(
            QT_TRANSLATE_NOOP("TFormDisplay", "no column of the first line carries the title of a trace"))};
    const qsizetype columns = report.Columns.size();
    const int* const map = report.Columns.constData();
    // Indexed by column, not by trace; slot 0 stays unused because the time goes to `time`.
    // Columns that are not parsed keep what an earlier line left there, and the consumers only
    // read mapped columns.
    std::vector<double> values(static_cast<std::size_t>(columns), 0.0);
    // Declared outside the loop because `bad` may be a view into one of its fields, and NotANumber
    // still reads that view after the field loop.
    QList<QByteArray> quoted;

    int lineNumber = 1;
    // `previous` is the last time as written, and `played` is the time as replayed. `offset` is
    // added to the written times so that `played` never goes back.
    double previous = 0, played = 0, offset = 0;
    // A file holding only a header leaves p at end here, and fails below with no data line.
    p = stop < end ? stop + 1 : end;
    while (p < end) {
        ++lineNumber;
        stop = lineEnd(p);
        const bool terminated = stop < end;
        const char* last = stop;
        // The carriage return of a CRLF line is dropped before splitting, so the last field
        // parses.
        if (last > p && last[-1] == '\r')
            --last;
        const QByteArrayView line(p, last - p);
        p = terminated ? stop + 1 : end;
        if (line.startsWith(kScaling)) {
            // Only the first SCALING line is checked and kept; later ones are skipped unchecked.
            // Scaling field k-1 belongs to column k: with a header of time and two traces and a
            // scaling line of five maxima, n = min(6, 3) = 3, so columns 1 and 2 are checked.
            if (!report.HasScaling) {
                report.HasScaling = true;
                report.Scaling = SplitTraceLine(line).mid(1);
                // Each maximum of a column that names a trace must be a number.
                const qsizetype n = std::min(report.Scaling.size() + 1, columns);
                double max = 0;
                for (qsizetype k = 1; k < n; ++k)
                    if (map[k] >= 0 && !ParseTraceNumber(report.Scaling[k - 1], max))
                        return {NotANumber(lineNumber, report.Scaling[k - 1])};
            }
            continue;
        }
        // The fields, in place. The time and every column that names a trace must hold a
        // number; the first field that does not is the reason the file is refused.
        qsizetype count = 0;
        QByteArrayView bad;
        bool failed = false;
        double time = 0;
        // Fields past the header's width, or in columns naming no trace, are counted but never
        // parsed. After the first failure no more fields are parsed, but counting goes on so that
        // `count` stays the line's field count.
        const auto take = [&](QByteArrayView field) {
            const bool checked = count == 0 || (count < columns && map[count] >= 0);
            if (checked && !failed) {
                double& into = count == 0 ? time : values[static_cast<std::size_t>(count)];
                if (!ParseTraceNumber(field, into)) {
                    failed = true;
                    bad = field;
                }
            }
            ++count;
        };
        if (std::memchr(line.data(), '"', static_cast<std::size_t>(line.size())) ||
            std::memchr(line.data(), '\'', static_cast<std::size_t>(line.size()))) {
            quoted = SplitTraceLine(line);
            for (const QByteArray& f : quoted)
                take(f);
        } else {
            // Consecutive tabs give no field, just as SplitTraceLine drops empty fields, so the
            // fast path and the quoted path number fields alike.
            const char* f = line.data();
            const char* const fend = f + line.size();
            while (f < fend) {
                const void* tab = std::memchr(f, kTab, static_cast<std::size_t>(fend - f));
                const char* e = tab ? static_cast<const char*>(tab) : fend;
                if (e > f)
                    take(QByteArrayView(f, e - f));
                f = e + 1;
            }
        }
        // A line that is empty or holds only tabs is skipped and is not a data line.
        if (count == 0)
            continue; // an empty line
        if (failed)
            return {NotANumber(lineNumber, bad)};
        if (report.DataLines == 0) {
            report.FirstTime = time;
            played = time;
        } else {
            // Example: written times 0, 1, 2, 0.5, 1.5. At 0.5 the step is recorded as (line, 2,
            // 0.5) and the offset becomes 2 - 0.5 = 1.5, so played is 2.0; at 1.5 played is 3.0.
            // Only the first step's details are kept, and later steps are only counted.
            if (time < previous && report.BackwardSteps++ == 0) {
                report.FirstBackwardLine = lineNumber;
                report.TimeBeforeStep = previous;
                report.TimeAfterStep = time;
            }
            // The offset only grows, so `played` never decreases; equal consecutive times are no
            // backward step.
            if (time + offset < played)
                offset = played - time;
            played = time + offset;
        }
        previous = time;
        ++report.DataLines;
        // Fields beyond the header's columns are not passed on, and a short line passes only the
        // columns it has.
        onLine(played, values.data(), std::min(count, columns));
    }
    if (report.DataLines == 0)
        return {Translate(QT_TRANSLATE_NOOP("TFormDisplay", "the file has no data line"))};
    // LastTime is the last written time and PlayedLastTime the end of the replayed axis; they
    // differ only after a backward step.
    report.LastTime = previous;
    report.PlayedLastTime = played;
    return {};
}

} // namespace

const std::array<TTraceInfo, kTraceCount>& TraceTable() {
    return kTraces;
}

// Titles are stored as UTF-8 bytes in the table, for the degree signs, and decoded here.
QString TraceTitle(int index) {
    return QString::fromUtf8(kTraces[static_cast<std::size_t>(index)].Title);
}

TTraceSettings InitialTraceSettings() {
    TTraceSettings s;
    // Each setting takes the InitialMax and ShownAtStart of the table row with the same index.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = {kTraces[i].InitialMax, kTraces[i].ShownAtStart};
    return s;
}

QByteArray FormatFixed(double value, int width, int decimals) {
    // A value that is not a number would make a field no reader takes ("nan", "inf"):
    // it is written as 0.
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars fails when the buffer is too small, for example for 1e70 in fixed form, which needs
    // over 70 characters. Such a value is written as an unpadded "0".
    if (r.ec != std::errc())
        return QByteArray("0");
    QByteArray text(buffer, r.ptr - buffer);
    // Padding is added only on the left and never cuts: FormatFixed(5, 6, 1) gives "   5.0", and
    // FormatFixed(12345, 4, 2) gives "12345.00".
    if (text.size() < width)
        text.prepend(QByteArray(width - text.size(), ' '));
    return text;
}

QByteArray TraceHeaderLine() {
    // Column 0 is the time, and the trace titles follow in table order as Latin-1, one byte per
    // degree sign, which DecodeHeader reads back.
    QByteArray line = "time [s]";
    for (int i = 0; i < kTraceCount; ++i)
        line += kTab + TraceTitle(i).toLatin1();
    return line;
}

QByteArray TraceDataLine(double time, const TDerivedMeasures& m) {
    // The time gets two decimals and no padding. Each value gets two decimals padded to four
    // characters, for example 850 RPM as "850.00" and 0.45 V as "0.45".
    QByteArray line = FormatFixed(time, 1, 2);
    // An estimate of eight bytes per trace, so that the appends rarely reallocate.
    line.reserve(8 * kTraceCount);
    for (const TTraceInfo& t : kTraces) {
        line += kTab;
        line += FormatFixed(t.Value(m), 4, 2);
    }
    return line;
}

QByteArray TraceScalingLine(const TTraceSettings& settings) {
    QByteArray line(kScaling.data(), kScaling.size());
    for (const TTraceSetting& s : settings) {
        line += kTab;
        // A hidden trace is written as maximum 0, which ApplyTraceScaling reads back as hidden. A
        // shown trace is written as its maximum with one decimal, for example "10000.0".
        line += s.Shown ? FormatFixed(s.Max, 4, 1) : QByteArray("0");
    }
    return line;
}

// Quotes group text, tabs included, and are themselves dropped; an unclosed quote runs to the end
// of the line. Empty fields are dropped. Example: a<TAB>"b<TAB>c"<TAB><TAB>d gives a, b<TAB>c and
// d.
QList<QByteArray> SplitTraceLine(QByteArrayView line) {
    QList<QByteArray> fields;
    QByteArray field;
    char quote = 0;
    for (const char c : line) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                field += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == kTab) {
            if (!field.isEmpty())
                fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty())
        fields << field;
    return fields;
}

bool ParseTraceNumber(QByteArrayView field, double& value) {
    field = Trimmed(field);
    if (field.isEmpty())
        return false;
    const char* p = field.data();
    const char* end = p + field.size();
    // The form the format writes: a minus sign or none, digits with one decimal point at
    // most. A plus sign, an exponent, a comma, a word is not a number of a trace file.
    {
        // This pass only checks the shape: "-", "1.2.3" and "1e5" fail, while ".5" and "5." pass.
        const char* q = p + (*p == '-' ? 1 : 0);
        int digits = 0, points = 0;
        for (; q < end; ++q) {
            if (*q >= '0' && *q <= '9')
                ++digits;
            else if (*q == '.')
                ++points;
            else
                return false;
        }
        if (digits == 0 || points > 1)
            return false;
    }
    // The recorder's own numbers ("-12.34"): at most 15 digits make an exact integer, and
    // dividing it by an exact power of ten rounds once, to the same double that
    // from_chars gives. Longer fields go to from_chars.
    {
        const char* q = p;
        const bool negative = *q == '-';
        if (negative)
            ++q;
        std::uint64_t mantissa = 0;
        int digits = 0, decimals = 0;
        bool point = false;
        for (; q < end; ++q) {
            if (*q >= '0' && *q <= '9') {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*q - '0');
                ++digits;
                decimals += point ? 1 : 0;
            } else if (*q == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        // Example: "-12.34" gives mantissa 1234 with 2 decimals, so 1234 / 1e2, negated. Decimals
        // never exceed digits, which are at most 15 here, so the index stays within kPowers, and
        // 15 digits stay below 2^53, where every integer is exact in a double.
        if (q == end && digits > 0 && digits <= 15) {
            static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double v = static_cast<double>(mantissa) / kPowers[decimals];
            value = negative ? -v : v;
            return true;
        }
    }
    double v = 0;
    // Reached only for fields of more than 15 digits. The whole field must be consumed, and an
    // out-of-range or infinite result is refused; `value` is written only on success.
    const auto r = std::from_chars(field.data(), end, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QList<int> TraceColumns(QByteArrayView headerLine) {
    const QList<QByteArray> fields = SplitTraceLine(headerLine);
    // One entry per header field, -1 where the field names no trace; column 0 is the time and is
    // never matched. Two columns with the same title both map to that trace.
    QList<int> map(fields.size(), -1);
    for (qsizetype k = 1; k < fields.size(); ++k) {
        const QString title = DecodeHeader(fields[k]);
        for (int t = 0; t < kTraceCount; ++t)
            if (title == TraceTitle(t))
                map[k] = t;
    }
    return map;
}

TTraceError ReadTraceFileBytes(const QString& path, QByteArray& content) {
    // Cleared first, so the content is empty after any failure.
    content.clear();
    const QFileInfo info(path);
    // A path that exists but is a directory or a device is refused before it is opened. After
    // opening, the check is repeated for a path that did not exist at this first look and for
    // streams that report themselves as sequential.
    if (info.exists() && !info.isFile())
        return {Translate(QT_TRANSLATE_NOOP("TFormDisplay", "it is not a regular file"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {file.errorString()};
    // A file that is not regular (a device, a pipe) has no size and no end: never read.
    if (!info.isFile() || file.isSequential())
        return {Translate(QT_TRANSLATE_NOOP("TFormDisplay", "it is not a regular file"))};
    const qint64 size = file.size();
    // The size in the message is in whole megabytes, rounded down by the shift.
    if (size > kMaxTraceFileBytes)
        return {Translate(QT_TRANSLATE_NOOP("TFormDisplay", "it is larger than any trace file (%1 MB)"))
                    .arg(size >> 20)};
    content.resize(static_cast<qsizetype>(size));
    // The read may return fewer bytes than asked, so the buffer is cut to what arrived.
    const qint64 got = file.read(content.data(), size);
    if (got < 0)
        return {file.errorString()};
    content.truncate(static_cast<qsizetype>(got));
    return {};
}

TTraceError ScanTrace(QByteArrayView content, TTraceReport& report, TTraceData* data) {
    if (!data)
        return Scan(content, report, [](double, const double*, qsizetype) {});
    // Data from an earlier call is discarded before the new scan.
    data->Time.clear();
    for (auto& v : data->Values)
        v.clear();
    // Each trace takes its values from the last column that carries its title.
    std::array<qsizetype, kTraceCount> column;
    column.fill(-1);
    const QList<int> map = TraceColumns(HeaderLine(content));
    // Columns are visited in ascending order, so a later duplicate overwrites an earlier one for
    // the same trace.
    for (qsizetype k = 1; k < map.size(); ++k)
        if (map[k] >= 0)
            column[static_cast<std::size_t>(map[k])] = k;
    // Room for every line at the length of the first ones.
    const qsizetype firstLines = std::min<qsizetype>(content.size(), 4096);
    const qsizetype newlines = std::max<qsizetype>(1, content.first(firstLines).count('\n'));
    // Example: 32 newlines in the first 4096 bytes give 128 bytes per line, so a 1 MiB file
    // reserves 8192 + 2 entries. Only traces that have a column get room; the others stay empty.
    const std::size_t expected = static_cast<std::size_t>(content.size() / std::max<qsizetype>(1, firstLines / newlines) + 2);
    data->Time.reserve(expected);
    for (std::size_t t = 0; t < column.size(); ++t)
        if (column[t] >= 0)
            data->Values[t].reserve(expected);
    // A line too short to reach a trace's column stores NaN there, which DecimateMinMax skips, so
    // every stored trace keeps one value per time.
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    return Scan(content, report, [&](double time, const double* values, qsizetype count) {
        // Times stay double, and values are narrowed to float.
        data->Time.push_back(time);
        for (std::size_t t = 0; t < column.size(); ++t) {
            const qsizetype k = column[t];
            if (k >= 0)
                data->Values[t].push_back(k < count ? static_cast<float>(values[k]) : kNone);
        }
    });
}

TTraceError LoadTrace(const QString& path, TTraceReport& report, TTraceData* data) {
    QByteArray content;
    if (TTraceError error = ReadTraceFileBytes(path, content); error.Failed())
        return error;
    return ScanTrace(content, report, data);
}

void ApplyTraceScaling(const TTraceReport& report, TTraceSettings& settings) {
    if (!report.HasScaling)
        return;
    // Scaling field k-1 belongs to column k, as in Scan. A maximum of 0 hides the trace and keeps
    // its previous Max; any other maximum shows it with that Max. Unmapped columns and fields that
    // are not numbers are skipped, and a later column for the same trace wins.
    const qsizetype n = std::min(report.Scaling.size() + 1, report.Columns.size());
    for (qsizetype k = 1; k < n; ++k) {
        const int trace = report.Columns[k];
        if (trace < 0)
            continue;
        double max = 0;
        if (!ParseTraceNumber(report.Scaling[k - 1], max))
            continue;
        auto& s = settings[static_cast<std::size_t>(trace)];
        s.Shown = max != 0;
        if (max != 0)
            s.Max = max;
    }
}

QString TraceReportText(const TTraceReport& report) {
    if (report.BackwardSteps == 0)
        return {};
    return Translate(
               QT_TRANSLATE_NOOP(
                   "TFormDisplay",
                   "The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after "
                   "another."))
        .arg(report.FirstBackwardLine)
        .arg(QString::fromLatin1(FormatFixed(report.TimeBeforeStep, 1, 2)),
             QString::fromLatin1(FormatFixed(report.TimeAfterStep, 1, 2)),
             report.BackwardSteps > 1 ? Translate(QT_TRANSLATE_NOOP("TFormDisplay", " and %1 more times"))
                                            .arg(report.BackwardSteps - 1)
                                      : QString());
}

TTraceError ReadTraceHeaderFrom(const QByteArray& content, TTraceSettings& settings) {
    TTraceReport report;
    // The whole file is scanned, so a bad data line anywhere refuses it and the settings stay as
    // they were.
    if (TTraceError error = ScanTrace(content, report, nullptr); error.Failed())
        return error;
    ApplyTraceScaling(report, settings);
    return {};
}

TTraceError ReadTraceDataFrom(const QByteArray& content, const TTracePointSink& add, double& lastTime,
                              TTraceReport* report) {
    TTraceReport own;
    TTraceReport& r = report ? *report : own;
    // `add` gets each mapped column of each line with the replayed time. Points added before a
    // failing line are not taken back, and lastTime is set only when the scan succeeds.
    const TTraceError error = Scan(content, r, [&](double time, const double* values, qsizetype count) {
        for (qsizetype k = 1; k < count; ++k)
            if (const int trace = r.Columns[k]; trace >= 0)
                add(trace, time, values[k]);
    });
    if (!error.Failed())
        lastTime = r.PlayedLastTime;
    return error;
}

TTraceError SummariseTrace(QByteArrayView content, TTraceSummary& summary) {
    summary = TTraceSummary();
    TTraceReport& report = summary.Report;
    if (TTraceError error = ScanTrace(content, report, nullptr); error.Failed())
        return error;
    // Every header field after the time becomes a title, whether or not it names a trace.
    const QList<QByteArray> titles = SplitTraceLine(HeaderLine(content));
    for (qsizetype k = 1; k < titles.size(); ++k)
        summary.Titles << DecodeHeader(titles[k]);
    summary.DataLines = report.DataLines;
    summary.FirstTime = report.FirstTime;
    summary.LastTime = report.LastTime;
    summary.Scaling = report.Scaling;
    return {};
}

TTraceError ReadTraceHeader(const QString& path, TTraceSettings& settings) {
    QByteArray content;
    if (TTraceError error = ReadTraceFileBytes(path, content); error.Failed())
        return error;
    return ReadTraceHeaderFrom(content, settings);
}

TTraceError ReadTraceData(const QString& path, const TTracePointSink& add, double& lastTime) {
    QByteArray content;
    if (TTraceError error = ReadTraceFileBytes(path, content); error.Failed())
        return error;
    return ReadTraceDataFrom(content, add, lastTime);
}

void DecimateMinMax(const std::vector<double>& time, const std::vector<float>& values, double from, double to,
                    int columns, double scale, std::vector<TPlotPoint>& out) {
    out.clear();
    const std::size_t n = std::min(time.size(), values.size());
    // `time` must be sorted ascending, as the binary searches assume. An empty or reversed range,
    // or no columns, gives no points.
    if (n == 0 || !(to > from) || columns <= 0)
        return;
    const auto tEnd = time.begin() + static_cast<std::ptrdiff_t>(n);
    // The points inside the range, and one on either side.
    std::size_t first = static_cast<std::size_t>(std::lower_bound(time.begin(), tEnd, from) - time.begin());
    std::size_t last = static_cast<std::size_t>(std::upper_bound(time.begin(), tEnd, to) - time.begin());
    // One point before the range and one after it are kept, so the drawn line reaches both edges.
    if (first > 0)
        --first;
    const bool after = last < n;
    if (after)
        ++last;
    const auto point = [&](std::size_t i) { return TPlotPoint{time[i], static_cast<double>(values[i]) * scale}; };
    const auto keep = [&](std::size_t i) {
        if (!std::isnan(values[i]))
            out.push_back(point(i));
    };
    // Few enough points to draw them all, so every non-NaN point is kept.
    if (last - first <= 2 * static_cast<std::size_t>(columns) + 2) {
        for (std::size_t i = first; i < last; ++i)
            keep(i);
        return;
    }
    out.reserve(2 * static_cast<std::size_t>(columns) + 4);
    // Example: from 0 to 10 s over 100 columns gives 10 columns per second, so a point at 3.47 s
    // falls in bucket 34.
    const double perColumn = static_cast<double>(columns) / (to - from);
    std::size_t i = first;
    // The point before the range stands alone, and so does the point after it.
    if (time[i] < from)
        keep(i++);
    // `inside` excludes the point after the range, which is drawn alone after the loop; without
    // that point, `inside` equals `last`.
    const std::size_t inside = after ? last - 1 : last;
    while (i < inside) {
        const auto bucket = static_cast<long long>(std::floor((time[i] - from) * perColumn));
        std::size_t lo = n, hi = n;
        // Each bucket keeps its lowest and its highest value; on ties the earlier point stays.
        for (; i < inside && static_cast<long long>(std::floor((time[i] - from) * perColumn)) == bucket; ++i) {
            if (std::isnan(values[i]))
                continue;
            if (lo == n || values[i] < values[lo])
                lo = i;
            if (hi == n || values[i] > values[hi])
                hi = i;
        }
        // A bucket holding only NaN adds nothing, so the line joins its neighbours across it.
        if (lo == n)
            continue;
        if (lo == hi) {
            out.push_back(point(lo));
        } else {
            // Both points are pushed in time order, so the line never steps backwards inside a
            // column.
            out.push_back(point(std::min(lo, hi)));
            out.push_back(point(std::max(lo, hi)));
        }
    }
    if (inside < last)
        keep(inside);
}

} // namespace ambrel
