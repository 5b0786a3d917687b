// SPDX-License-Identifier: GPL-3.0-or-later
#include "configdiff.h"

#include "maptypes.h"

#include <QStringList>
#include <cmath>
#include <variant>

namespace ambrel {

namespace {

// A configuration as the ECU would hold it: encoded to the image and read back.
TConfiguration AsHeld(const TConfiguration& c) {
    // Works on a copy because EncodeImage is not const. The copy is encoded and read back through
    // DecodeParameters and DecodeMaps, so each value becomes one the image can hold. The sensor
    // curves are not decoded and keep the copy's values.
    TConfiguration copy = c;
    RMappatura record;
    copy.EncodeImage(record);
    copy.DecodeParameters(record);
    copy.DecodeMaps(record);
    return copy;
}

// The tolerance is relative, 1e-9 of the larger magnitude, but never below an absolute 1e-9.
// Example: 1000 against 1000.0000001 differs by 1e-7, under the 1e-6 limit, so it is equal.
bool Differs(double a, double b) {
    return std::fabs(a - b) > 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Converts by the field's type: a bool becomes true for any nonzero value, and an int is rounded
// with lround (2.5 gives 3).
void SetParameter(TConfiguration& c, const TParameterInfo& p, double value) {
    std::visit(
        [&c, value](auto field) {
            using TField = std::remove_reference_t<decltype(c.*field)>;
            if constexpr (std::is_same_v<TField, bool>)
                c.*field = value != 0;
            else if constexpr (std::is_same_v<TField, int>)
                c.*field = static_cast<int>(std::lround(value));
            else
                c.*field = value;
        },
        p.Field);
}

} // namespace

QString DifferenceValueText(double value) {
    return QString::number(value, 'g', 10);
}

TConfiguration FactoryDefaultsFor(const TConfiguration& other) {
    TConfiguration defaults;
    // The strategy is set before ApplyDefaults because several defaults depend on StrategyFlag.
    defaults.StrategyFlag = other.StrategyFlag;
    defaults.ApplyDefaults(other.Fuel, other.Supercharged, QString());
    return defaults;
}

QList<TConfigDifference> CompareConfigurations(const TConfiguration& rawA, const TConfiguration& rawB) {
    // Both sides are compared after the round trip, so differences smaller than one encoding step
    // vanish.
    const TConfiguration a = AsHeld(rawA);
    const TConfiguration b = AsHeld(rawB);
    QList<TConfigDifference> out;

    const struct {
        const char* Name;
        QString TConfiguration::*Field;
    } texts[] = {{"CarMake", &TConfiguration::CarMake}, {"CarModel", &TConfiguration::CarModel}};
    for (const auto& t : texts) {
        if (a.*t.Field == b.*t.Field)
            continue;
        TConfigDifference d;
        d.Kind = TConfigDifference::TKind::Text;
        d.Group = QStringLiteral("Identification");
        d.Name = QLatin1String(t.Name);
        d.TextA = a.*t.Field;
        d.TextB = b.*t.Field;
        out << d;
    }
    // Parameter differences keep a pointer into ParameterTable(), which TakeDifference later uses
    // to write the value back.
    for (const TParameterInfo& p : ParameterTable()) {
        const double va = ParameterValue(a, p);
        const double vb = ParameterValue(b, p);
        if (!Differs(va, vb))
            continue;
        TConfigDifference d;
        d.Kind = TConfigDifference::TKind::Parameter;
        d.Group = QStringLiteral("Parameters");
        d.Name = QLatin1String(p.Name);
        d.Unit = QLatin1String(p.Unit);
        d.A = va;
        d.B = vb;
        d.Parameter = &p;
        out << d;
    }
    for (int t = 0; t < kMapTypeCount; ++t) {
        const TMapShape* s = MapShape(t);
        const auto type = static_cast<TMapTypeOfData>(t);
        // The Slave gas times are the ratio map seen through the petrol-time axis: a
        // difference there is already listed under the ratios.
        if (type == TMapTypeOfData::TempiGas_Slave_banco1 || type == TMapTypeOfData::TempiGas_Slave_banco2)
            continue;
        const bool twoD = s->Rows > 1;
        // Indices here are one-based. A two-dimensional shape visits rows 1..Rows and columns
        // 1..Cols, so a 12x9 map gives 108 cells. A one-dimensional shape runs the row loop once
        // with row 0.
        for (int r = twoD ? 1 : 0; r <= (twoD ? s->Rows : 0); ++r) {
            for (int c = 1; c <= s->Cols; ++c) {
                const double va = a.GetValue(type, r, c);
                const double vb = b.GetValue(type, r, c);
                if (!Differs(va, vb))
                    continue;
                TConfigDifference d;
                d.Kind = TConfigDifference::TKind::Cell;
                d.Group = QLatin1String(s->Name);
                // Example names: "Rapporti_Slave_banco1[3,5]" for row 3, column 5, or
                // "Giri_Slave[2]" for a one-dimensional type.
                d.Name = twoD ? QStringLiteral("%1[%2,%3]").arg(QLatin1String(s->Name)).arg(r).arg(c)
                              : QStringLiteral("%1[%2]").arg(QLatin1String(s->Name)).arg(c);
                d.Unit = QLatin1String(s->Unit);
                d.A = va;
                d.B = vb;
                d.Map = type;
                d.Row = r;
                d.Col = c;
                out << d;
            }
        }
    }
    return out;
}

void TakeDifference(TConfiguration& target, const TConfigDifference& d) {
    switch (d.Kind) {
    case TConfigDifference::TKind::Text:
        (d.Name == QLatin1String("CarMake") ? target.CarMake : target.CarModel) = d.TextB;
        break;
    case TConfigDifference::TKind::Parameter:
        // A Parameter difference without its table entry is ignored.
        if (d.Parameter)
            SetParameter(target, *d.Parameter, d.B);
        break;
    case TConfigDifference::TKind::Cell:
        target.SetValue(d.Map, d.Row, d.Col, d.B);
        break;
    }
}

QList<TBlockBank> ChangedBlocks(const TConfiguration& before, const TConfiguration& after) {
    // Copies are taken because EncodeImage is not const. The raw encoded records are compared
    // record by record, and each differing record adds its block and bank in image order.
    TConfiguration a = before;
    TConfiguration b = after;
    RMappatura ra;
    RMappatura rb;
    a.EncodeImage(ra);
    b.EncodeImage(rb);
    QList<TBlockBank> blocks;
    for (int i = 0; i < kImageRecordCount; ++i)
        if (ra.Images[static_cast<size_t>(i)] != rb.Images[static_cast<size_t>(i)])
            blocks << ImageRecordBlock(i);
    return blocks;
}

} // namespace ambrel
