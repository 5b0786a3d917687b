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

const TBinding kBindings[] = {
    {"EnableFuelTrim", K::Check, &C::FuelTrim},
    // Strength and balance are derived from the two integrals (AfterShow) and set them.
    {"SliderIntegralStrength", K::Slider, {}, 0, 8, "##0", bfNone, 1, 100},
    {"SliderIntegralBalance", K::Slider, {}, -60, 60, "##0", bfNone, 1, 10},
    {"SliderMaxSamplingPeriod", K::Slider, &C::MaxSamplingPeriod, 0, 600, "##0", bfShowOnly, 3},
    {"SliderMinSamplingPeriod", K::Slider, &C::MinSamplingPeriod, 0, 200, "##0", bfShowOnly},
    {"EditIntegralLean", K::Number, &C::IntegralLean, 0, 7.78, "0.00", bfDecimal},
    {"EditIntegralRich", K::Number, &C::IntegralRich, 0, 7.78, "0.00", bfDecimal},
    {"EditMinSamplingPeriod", K::Number, &C::MinSamplingPeriod, 0, 255, "0.0"},
    {"EditMaxSamplingPeriod", K::Number, &C::MaxSamplingPeriod, 0, 255, "0.0"},
    {"EditProportionalLean", K::Number, &C::ProportionalLean, 0, 25, "0.0", bfDecimal},
    {"EditProportionalRich", K::Number, &C::ProportionalRich, 0, 25, "0.0", bfDecimal},
    {"EnableOpenLoop", K::Check, &C::OpenLoop},
    {"EditOpenLoopMAP", K::Number, &C::OpenLoopMAP, 0, 2500},
    {"EditOpenLoopRevs", K::Number, &C::OpenLoopRevs, 0, 8000},
    {"EditOpenLoopDelay", K::Number, &C::OpenLoopDelay, 0, 25},
};

int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

TPageFuelTrim::TPageFuelTrim(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::FuelTrim, parent), ui(std::make_unique<Ui::TPageFuelTrim>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageFuelTrim"));
    Setup(kBindings);
}

TPageFuelTrim::~TPageFuelTrim() = default;

void TPageFuelTrim::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QCheckBox*> TPageFuelTrim::FeatureBoxes() const {
    return {ui->EnableFuelTrim, ui->EnableOpenLoop};
}

QList<QWidget*> TPageFuelTrim::FocusContainers() const {
    return {ui->BoxOpenLoop};
}

void TPageFuelTrim::ApplyVisibilityRules(int) {
    SetShown({"PanelTrimSettings"}, true);
}

void TPageFuelTrim::AfterShow(const TDataMap& config) {
    // The balance is taken against the strength as its slider holds it (within its ends).
    ui->SliderIntegralStrength->SetValue(IntegralStrength(config));
    ui->SliderIntegralBalance->SetValue(IntegralBalance(config, ui->SliderIntegralStrength->Value()));
}

void TPageFuelTrim::Edited(QWidget* control) {
    TPipelineExtras extras;
    if (control == ui->EnableFuelTrim || control == ui->EnableOpenLoop) {
        m_host.EnableGroupBox(static_cast<QCheckBox*>(control), true);
        return;
    }
    if (control == ui->SliderIntegralStrength || control == ui->SliderIntegralBalance) {
        const float strength = ui->SliderIntegralStrength->Value();
        const float balance = ui->SliderIntegralBalance->Value();
        extras.Change = [strength, balance](TDataMap& m) { DeriveIntegrals(m, strength, balance); };
    } else if (control == ui->SliderMaxSamplingPeriod) {
        const double v = ui->SliderMaxSamplingPeriod->Value();
        extras.Change = [v](TDataMap& m) { m.MaxSamplingPeriod = Nearest(v / 3); };
    } else if (control == ui->SliderMinSamplingPeriod) {
        const double v = ui->SliderMinSamplingPeriod->Value();
        extras.Change = [v](TDataMap& m) { m.MinSamplingPeriod = Nearest(v); };
    }
    m_host.GUIChangedExecute(control, extras);
}

} // namespace ambrel::ui
