// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaymeters.h"

#include "config/configuration.h"
#include "ui/namedcolours.h"
#include "ui/widgets/meter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace ambrel::ui {

namespace {

// This enum indexes kEngineMeters, kEngineCaptions and m_meters alike, so all three must keep the
// same order. Sector limits are in thousandths of the scale: the RPM red sector from 750 starts at
// 6 on the 0 to 8 scale. On the thermometers' -20 to 100 range, 167 falls at 0 °C (-20 + 0.167 ×
// 120). MeterPress's three sectors are placeholders that Configure replaces when the curve allows.
enum TEngineMeter { mRPM, mMAP, mPress, mBattery, mGasTemp, mWaterTemp, mTank, mLambda1, mLambda2 };

using K = TMeterKind;
// Ranges as designed; sector limits in thousandths of the scale.
constexpr TMeterSetup kEngineMeters[] = {
    {.Name = "MeterRPM",
     .Kind = K::Dial,
     .Sweep = 270,
     .Min = 0,
     .Max = 8,
     .Unit = "x1000",
     .Steps = 8,
     .SubSteps = 2,
     .Format = "0",
     .Sectors = {{{1, 750, kLime}, {750, 1000, kRed}}}},
    {.Name = "MeterMAP",
     .Kind = K::Dial,
     .Sweep = 180,
     .Min = 0,
     .Max = 1,
     .Unit = "bar",
     .Steps = 4,
     .SubSteps = 2,
     .Format = "0.00",
     .Sectors = {{{1, 1000, kYellow}}}},
    {.Name = "MeterPress",
     .Kind = K::Dial,
     .Sweep = 180,
     .Min = 0,
     .Max = 2,
     .Unit = "bar",
     .Steps = 4,
     .SubSteps = 2,
     .Format = "0.00",
     .Sectors = {{{0, 0, kYellow}, {0, 1000, kLime}, {1000, 1000, kRed}}}},
    {.Name = "MeterBattery",
     .Kind = K::Dial,
     .Sweep = 120,
     .Min = 0,
     .Max = 18,
     .Unit = "V",
     .Steps = 6,
     .SubSteps = 3,
     .Format = "#0.0",
     .Sectors = {{{0, 500, kRed}, {501, 833, kLime}, {834, 1000, kYellow}}}},
    {.Name = "MeterGasTemp",
     .Kind = K::Thermometer,
     .Sweep = 0,
     .Min = -20,
     .Max = 100,
     .Unit = "°C",
     .Steps = 6,
     .SubSteps = 1,
     .Format = "##0.0",
     .Sectors = {{{0, 167, kAqua}, {167, 900, kTeal}, {901, 1000, kMaroon}}}},
    {.Name = "MeterWaterTemp",
     .Kind = K::Thermometer,
     .Sweep = 0,
     .Min = -20,
     .Max = 100,
     .Unit = "°C",
     .Steps = 6,
     .SubSteps = 1,
     .Format = "##0.0",
     .Sectors = {{{0, 167, kAqua}, {167, 800, kTeal}, {801, 1000, kMaroon}}}},
    {.Name = "MeterTank",
     .Kind = K::Bar,
     .Sweep = 0,
     .Min = 0,
     .Max = 100,
     .Unit = "%",
     .Steps = 4,
     .SubSteps = 1,
     .Format = "##0",
     .Sectors = {{{0, 125, kRed}, {125, 500, kLime}, {500, 1000, kLime}}}},
    {.Name = "MeterLambda1",
     .Kind = K::BarPoint,
     .Sweep = 0,
     .Min = 0,
     .Max = 1,
     .Unit = "V",
     .Steps = 4,
     .SubSteps = 1,
     .Format = "0.00",
     .Sectors = {{{0, 250, kBlue}, {251, 650, kLime}, {651, 1000, kRed}}}},
    {.Name = "MeterLambda2",
     .Kind = K::BarPoint,
     .Sweep = 0,
     .Min = 0,
     .Max = 1,
     .Unit = "V",
     .Steps = 4,
     .SubSteps = 1,
     .Format = "0.00",
     .Sectors = {{{0, 250, kBlue}, {251, 650, kLime}, {651, 1000, kRed}}}},
};

// The captions are marked in the TFormDisplay context and translated by RetranslateUi through
// TrDisplay. Their order follows the enum above.
constexpr const char* kEngineCaptions[] = {
    QT_TRANSLATE_NOOP("TFormDisplay", "RPM"),      QT_TRANSLATE_NOOP("TFormDisplay", "MAP"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas pressure"), QT_TRANSLATE_NOOP("TFormDisplay", "Battery"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas °C"),   QT_TRANSLATE_NOOP("TFormDisplay", "Water °C"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Tank"),     QT_TRANSLATE_NOOP("TFormDisplay", "Lambda 1"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Lambda 2"),
};

// Injector dials: 0 to 20 ms; the first (red) sector empty, a black mark at 998-999 and
// the rest in the row's colour. The channel is the unit text.
constexpr TMeterSetup InjectorDial(const char* name, const char* channel, QRgb colour) {
    // Being constexpr, the injector arrays below are built at compile time. On the 0 to 20 ms
    // scale the black mark runs from 19.96 to 19.98 ms.
    return {.Name = name,
            .Kind = K::Dial,
            .Sweep = 180,
            .Min = 0,
            .Max = 20,
            .Unit = channel,
            .Steps = 5,
            .SubSteps = 2,
            .Format = "0.00",
            .Sectors = {{{0, 0, kRed}, {0, 998, colour}, {998, 999, kBlack}, {999, 1000, colour}}}};
}
// TInjectorDials reads eight entries from each array, so both must keep at least eight. Gas
// channels are lettered A to H.
constexpr TMeterSetup kGasDials[] = {
    InjectorDial("InjGass1", "A", kTeal), InjectorDial("InjGass2", "B", kTeal), InjectorDial("InjGass3", "C", kTeal),
    InjectorDial("InjGass4", "D", kTeal), InjectorDial("InjGass5", "E", kTeal), InjectorDial("InjGass6", "F", kTeal),
    InjectorDial("InjGass7", "G", kTeal), InjectorDial("InjGass8", "H", kTeal),
};
// Petrol channels are numbered 1 to 8, in green rather than the gas row's teal.
constexpr TMeterSetup kPetrolDials[] = {
    InjectorDial("InjBenz1", "1", kGreen), InjectorDial("InjBenz2", "2", kGreen), InjectorDial("InjBenz3", "3", kGreen),
    InjectorDial("InjBenz4", "4", kGreen), InjectorDial("InjBenz5", "5", kGreen), InjectorDial("InjBenz6", "6", kGreen),
    InjectorDial("InjBenz7", "7", kGreen), InjectorDial("InjBenz8", "8", kGreen),
};

// Uses the same context as the QT_TRANSLATE_NOOP marks, so the marked strings find their
// translations.
QString TrDisplay(const char* text) {
    return QCoreApplication::translate("TFormDisplay", text);
}

} // namespace

// Reads the 15-point correction curve through 1-based lambdas. It returns false when the first and
// last pressures are equal, which would divide by zero. A point's pressure becomes thousandths
// between p1 and p15, rounded with halves away from zero. For example, with p1 800, p15 2200 and
// point 3 at 1000, point 3 gives 143.
bool PressureSectorLimits(const TConfiguration& config, int& first, int& second) {
    const auto pressure = [&](int i) { return config.PressioneGas[static_cast<std::size_t>(i - 1)]; };
    const auto correction = [&](int i) { return config.CorrPressioneGas[static_cast<std::size_t>(i - 1)]; };
    const double p1 = pressure(1), p15 = pressure(15);
    if (p15 == p1)
        return false;
    const auto limit = [&](int i) { return static_cast<int>(std::lround((pressure(i) - p1) * 1000 / (p15 - p1))); };
    int i = 1;
    // The scan stops at the first point whose correction is 10 or less. The step back takes the
    // last point still above 10. If point 1 is already at or below 10, i stays 1 and the limit is
    // 0. If all 15 are above 10, i reaches 16 and steps back to 15, limit 1000.
    while (i <= 15 && correction(i) > 10)
        ++i;
    if (i > 1)
        --i;
    first = limit(i);
    // The second scan goes on from the point the first limit used, up to the first correction at
    // or below -10, and again steps back one.
    while (i <= 15 && correction(i) > -10)
        ++i;
    if (i > 1)
        --i;
    second = limit(i);
    return true;
}

// Meters are created in the enum's order. The stretch factors give each round dial 3 parts, each
// thermometer 1 and the column of bars 4.
TEngineMeters::TEngineMeters(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelMeters"));
    for (std::size_t i = 0; i < m_meters.size(); ++i)
        m_meters[i] = new TMeter(kEngineMeters[i], this);
    auto* bars = new QVBoxLayout;
    bars->addWidget(m_meters[mTank]);
    bars->addWidget(m_meters[mLambda1]);
    bars->addWidget(m_meters[mLambda2]);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_meters[mRPM], 3);
    layout->addWidget(m_meters[mMAP], 3);
    layout->addWidget(m_meters[mPress], 3);
    layout->addWidget(m_meters[mBattery], 3);
    layout->addWidget(m_meters[mGasTemp], 1);
    layout->addWidget(m_meters[mWaterTemp], 1);
    layout->addLayout(bars, 4);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(24, 26, 32));
    setPalette(p);
    RetranslateUi();
}

void TEngineMeters::Configure(const TConfiguration& config) {
    // Lambda bars by the probe type; a type outside the list leaves the range alone.
    const int type = config.LambdaType;
    double lo = 0, hi = 0;
    // Types 0 and 1 give 0 to 1 V, types 2, 3 and 5 give 0 to 5, and type 4 gives 0.8 to 1.6. Any
    // other type leaves lo and hi at 0, and the hi > lo test skips the change.
    if (type == 0 || type == 1) {
        hi = 1;
    } else if (type == 2 || type == 3 || type == 5) {
        hi = 5;
    } else if (type == 4) {
        lo = 0.8;
        hi = 1.6;
    }
    if (hi > lo)
        for (TMeter* m : {m_meters[mLambda1], m_meters[mLambda2]})
            m->SetRange(lo, hi);
    // Gas pressure over the correction curve's pressures.
    TMeter* press = m_meters[mPress];
    // Curve pressures are divided by 1000, the same scaling Refresh applies to the filtered gas
    // pressure. 800 and 2200 give 0.8 to 2.2 bar. A curve that does not rise leaves the range
    // alone.
    const double p1 = config.PressioneGas[0], p15 = config.PressioneGas[14];
    if (p15 > p1)
        press->SetRange(p1 / 1000, p15 / 1000);
    int first = 0, second = 0;
    // The limits replace the three placeholder sectors: sector 0 runs up to first, sector 1
    // between the limits and sector 2 to the top.
    if (PressureSectorLimits(config, first, second)) {
        press->SetSector(0, 0, first);
        press->SetSector(1, first, second);
        press->SetSector(2, second, 1000);
    }
    // MAP up to 2.5 bar with a turbo or compressor.
    m_meters[mMAP]->SetRange(0, config.Supercharged ? 2.5 : 1);
    m_meters[mMAP]->SetSteps(config.Supercharged ? 5 : 4, 2);
}

void TEngineMeters::Refresh(const TDerivedMeasures& m) {
    // RPM is shown in thousands, to match the x1000 unit. MAP and gas pressure are divided by 1000
    // to read in bar.
    m_meters[mRPM]->SetValue(m.RPM / 1000.0);
    m_meters[mBattery]->SetValue(m.BatteryVoltage);
    m_meters[mWaterTemp]->SetValue(m.ReducerTemp);
    m_meters[mGasTemp]->SetValue(m.GasTemp);
    m_meters[mTank]->SetValue(m.TankLevel);
    m_meters[mLambda1]->SetValue(m.Lambda1);
    m_meters[mLambda2]->SetValue(m.Lambda2);
    m_meters[mPress]->SetValue(m.GasPressureFiltered / 1000.0);
    m_meters[mMAP]->SetValue(m.MAP / 1000.0);
}

void TEngineMeters::ResetMarks() {
    for (TMeter* m : m_meters)
        m->ResetMarks();
}

void TEngineMeters::RetranslateUi() {
    // Caption i goes to meter i, which relies on the shared enum order.
    for (std::size_t i = 0; i < m_meters.size(); ++i)
        m_meters[i]->SetCaption(TrDisplay(kEngineCaptions[i]));
}

TInjectorDials::TInjectorDials(QWidget* parent)
    : QWidget(parent), m_gasTitle(new QLabel(this)), m_petrolTitle(new QLabel(this)) {
    setObjectName(QStringLiteral("PanelBottom"));
    m_gasTitle->setObjectName(QStringLiteral("LabelGasTimes"));
    m_petrolTitle->setObjectName(QStringLiteral("LabelPetrolTimes"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    // Each call fills three grid rows: the title across all eight columns, the dials below it and
    // their value labels below those. The gas row takes grid rows 0 to 2 and the petrol row 3 to
    // 5.
    const auto row = [&](int top, QLabel* title, const TMeterSetup* setups, std::array<TMeter*, 8>& dials,
                         std::array<QLabel*, 8>& values) {
        title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        grid->addWidget(title, top, 0, 1, 8);
        for (std::size_t n = 0; n < dials.size(); ++n) {
            dials[n] = new TMeter(setups[n], this);
            dials[n]->setMinimumSize(96, 56);
            dials[n]->setMaximumHeight(72);
            values[n] = new QLabel(this);
            // Value labels take their dial's name plus "Value", e.g. "InjGass1Value".
            values[n]->setObjectName(dials[n]->objectName() + QStringLiteral("Value"));
            values[n]->setAlignment(Qt::AlignCenter);
            values[n]->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
            grid->addWidget(dials[n], top + 1, static_cast<int>(n));
            grid->addWidget(values[n], top + 2, static_cast<int>(n));
        }
    };
    row(0, m_gasTitle, kGasDials, m_gas, m_gasValues);
    row(3, m_petrolTitle, kPetrolDials, m_petrol, m_petrolValues);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(24, 26, 32));
    setPalette(p);
    // Refreshing with default measures gives the value labels the dials' texts before any status
    // arrives.
    Refresh(TDerivedMeasures());
    RetranslateUi();
}

void TInjectorDials::Refresh(const TDerivedMeasures& m) {
    for (std::size_t n = 0; n < 8; ++n) {
        m_petrol[n]->SetValue(m.PetrolTime[n]);
        m_petrol[n]->SetFaceLit(m.PetrolInjectorActive[n]);
        // The label text is read back from the dial after SetValue, so it shows the dial's own
        // "0.00" format.
        m_petrolValues[n]->setText(m_petrol[n]->ValueText());
        // On petrol the gas dials read 0 whatever the last gas times were.
        if (m.OnPetrol) {
            m_gas[n]->SetValue(0);
            m_gas[n]->SetSector(0, 0, 0);
        } else {
            m_gas[n]->SetValue(m.GasInjectorTime[n]);
        }
        m_gas[n]->SetFaceLit(m.GasInjectorActive[n]);
        m_gasValues[n]->setText(m_gas[n]->ValueText());
    }
}

void TInjectorDials::ResetMarks() {
    for (std::size_t n = 0; n < 8; ++n) {
        m_gas[n]->ResetMarks();
        m_petrol[n]->ResetMarks();
    }
}

void TInjectorDials::RetranslateUi() {
    m_gasTitle->setText(TrDisplay(QT_TRANSLATE_NOOP("TFormDisplay", "Gas injection times")));
    m_petrolTitle->setText(TrDisplay(QT_TRANSLATE_NOOP("TFormDisplay", "Petrol injection times")));
    for (std::size_t n = 0; n < 8; ++n) {
        // Gas dials' accessible names end in the channel letter: u'A' + n gives A to H. Petrol
        // dials end in 1 to 8.
        m_gas[n]->setAccessibleName(TrDisplay(QT_TRANSLATE_NOOP("TFormDisplay", "Gas injection times")) + QLatin1Char(' ') +
                                    QChar(static_cast<char16_t>(u'A' + n)));
        m_petrol[n]->setAccessibleName(TrDisplay(QT_TRANSLATE_NOOP("TFormDisplay", "Petrol injection times")) +
                                       QLatin1Char(' ') + QString::number(n + 1));
    }
}

} // namespace ambrel::ui
