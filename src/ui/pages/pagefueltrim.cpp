// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefueltrim.h"

#include "parameterpages.h"
#include "ui_pagefueltrim.h"

#include "config/presets.h"

#include <cmath>

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kFuelTrimBindings[] = {
    {.Control = "EnableFuelTrim", .Kind = K::Check, .Field = &C::FuelTrim},
    // Strength and balance are derived from the two integrals (AfterShow) and set them.
    {.Control = "SliderIntegralStrength", .Kind = K::Slider, .Scale = 100, .Ends = TSliderEnds{0, 8}},
    {.Control = "SliderIntegralBalance", .Kind = K::Slider, .Scale = 10, .Ends = TSliderEnds{-60, 60}},
    {.Control = "SliderMaxSamplingPeriod", .Kind = K::Slider, .Field = &C::MaxSamplingPeriod, .Flags = bfShowOnly, .Factor = 3, .Ends = TSliderEnds{0, 600}},
    {.Control = "SliderMinSamplingPeriod", .Kind = K::Slider, .Field = &C::MinSamplingPeriod, .Flags = bfShowOnly, .Ends = TSliderEnds{0, 200}},
    {.Control = "EditIntegralLean", .Kind = K::Number, .Field = &C::IntegralLean},
    {.Control = "EditIntegralRich", .Kind = K::Number, .Field = &C::IntegralRich},
    {.Control = "EditMinSamplingPeriod", .Kind = K::Number, .Field = &C::MinSamplingPeriod},
    {.Control = "EditMaxSamplingPeriod", .Kind = K::Number, .Field = &C::MaxSamplingPeriod},
    {.Control = "EditProportionalLean", .Kind = K::Number, .Field = &C::ProportionalLean},
    {.Control = "EditProportionalRich", .Kind = K::Number, .Field = &C::ProportionalRich},
    {.Control = "EnableOpenLoop", .Kind = K::Check, .Field = &C::OpenLoop},
    {.Control = "EditOpenLoopMAP", .Kind = K::Number, .Field = &C::OpenLoopMAP},
    {.Control = "EditOpenLoopRevs", .Kind = K::Number, .Field = &C::OpenLoopRevs},
    {.Control = "EditOpenLoopDelay", .Kind = K::Number, .Field = &C::OpenLoopDelay},
};
// clang-format on

int Nearest(double x) {
    // std::nearbyint rounds in the current rounding mode, which by default is to the nearest value
    // with ties to even: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

TPageFuelTrim::TPageFuelTrim(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::FuelTrim, parent), ui(std::make_unique<Ui::TPageFuelTrim>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageFuelTrim"));
    Setup(kFuelTrimBindings);
}

TPageFuelTrim::~TPageFuelTrim() = default;

void TPageFuelTrim::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QCheckBox*> TPageFuelTrim::FeatureBoxes() const {
    // Both checkboxes are feature switches; Edited sends their commits to EnableGroupBox.
    return {ui->EnableFuelTrim, ui->EnableOpenLoop};
}

QList<QWidget*> TPageFuelTrim::FocusContainers() const {
    return {ui->BoxOpenLoop};
}

void TPageFuelTrim::ApplyVisibilityRules(int) {
    // The strategy flag is ignored; the trim settings panel is shown whenever the rules are
    // applied.
    SetShown({"PanelTrimSettings"}, true);
}

void TPageFuelTrim::AfterShow(const TDataMap& config) {
    // The balance is taken against the strength as its slider holds it (within its ends).
    ui->SliderIntegralStrength->SetValue(IntegralStrength(config.Config()));
    ui->SliderIntegralBalance->SetValue(
        IntegralBalance(config.Config(), ui->SliderIntegralStrength->Value()));
}

void TPageFuelTrim::Edited(QWidget* control) {
    TPipelineExtras extras;
    if (control == ui->EnableFuelTrim || control == ui->EnableOpenLoop) {
        m_host.EnableGroupBox(static_cast<QCheckBox*>(control), true);
        return;
    }
    if (control == ui->SliderIntegralStrength || control == ui->SliderIntegralBalance) {
        // Both sliders are read whichever one moved, because DeriveIntegrals sets the two
        // integrals from the pair together.
        const float strength = ui->SliderIntegralStrength->Value();
        const float balance = ui->SliderIntegralBalance->Value();
        extras.Change = [strength, balance](TDataMap& m) {
            DeriveIntegrals(m.MutableConfig(), strength, balance);
        };
    } else if (control == ui->SliderMaxSamplingPeriod) {
        // The slider shows three times MaxSamplingPeriod (Factor 3, ends 0 to 600), so its value
        // is divided by 3 and rounded: 301 gives 100.33, which is stored as 100. The row is
        // show-only, so this is the only path from the slider back into the model.
        const double v = ui->SliderMaxSamplingPeriod->Value();
        extras.Change = [v](TDataMap& m) { m.MutableConfig().MaxSamplingPeriod = Nearest(v / 3); };
    } else if (control == ui->SliderMinSamplingPeriod) {
        // With factor 1 the value is only rounded to an integer: 45.6 stores 46.
        const double v = ui->SliderMinSamplingPeriod->Value();
        extras.Change = [v](TDataMap& m) { m.MutableConfig().MinSamplingPeriod = Nearest(v); };
    }
    // The number edits and the open loop edits arrive here with no Change; the sliders arrive with
    // the Change built above.
    m_host.GUIChangedExecute(control, extras);
}

} // namespace ambrel::ui
