// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagedrivability.h"

#include "parameterpages.h"
#include "ui_pagedrivability.h"

#include "assist/wizard.h"
#include "config/presets.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kDrivabilityBindings[] = {
    {.Control = "EnableAccelerationControl", .Kind = K::Check, .Field = &C::AccelerationControl},
    {.Control = "SliderMAPcorrection", .Kind = K::Slider, .Field = &C::MAPcorrection},
    // Shows the gradient; its handler derives the gradient and the MAP threshold.
    {.Control = "SliderMAPsensitivity", .Kind = K::Slider, .Field = &C::MAPgradient, .Flags = bfShowOnly, .Ends = TSliderEnds{500, 2500}},
    {.Control = "EditMAPthreshold", .Kind = K::Number, .Field = &C::MAPthreshold},
    {.Control = "EditMAPgradient", .Kind = K::Number, .Field = &C::MAPgradient},
    {.Control = "EditMAPduration", .Kind = K::Number, .Field = &C::MAPduration},
    {.Control = "EditMAPrecovery", .Kind = K::Number, .Field = &C::MAPrecovery},
    {.Control = "SliderExtraInjection", .Kind = K::Slider, .Field = &C::ExtraInjection, .Scale = 10},
    {.Control = "SliderFullGroupFilter", .Kind = K::Slider, .Field = &C::FullGroupFilter},
    {.Control = "SliderSmoothness", .Kind = K::Slider, .Field = &C::Smoothness},
    {.Control = "EnableTPSCutOff", .Kind = K::Check, .Field = &C::TPSCutOff},
    {.Control = "EditTPSRPMThreshold", .Kind = K::Number, .Field = &C::TPSRPMThreshold, .Flags = bfHundreds},
    {.Control = "EditTPSThreshold", .Kind = K::Number, .Field = &C::TPSThreshold},
    {.Control = "EditTPShisteresys", .Kind = K::Number, .Field = &C::TPShisteresys},
    {.Control = "EditTPSFallTime", .Kind = K::Number, .Field = &C::TPSFallTime},
    {.Control = "EditSlaveDelay6000", .Kind = K::Number, .Field = &C::SlaveDelay6000},
    {.Control = "EditSlaveDelayIdle", .Kind = K::Number, .Field = &C::SlaveDelayIdle},
};
// clang-format on

} // namespace

TPageDrivability::TPageDrivability(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Drivability, parent), ui(std::make_unique<Ui::TPageDrivability>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageDrivability"));
    // The live panel lights the gradients up and down; the layout keeps their places.
    for (QWidget* gradient : {ui->GradientMAPfiredTop, ui->GradientMAPfiredCenter, ui->GradientMAPfiredBottom}) {
        QSizePolicy policy = gradient->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget;
        // without retainSizeWhenHidden a hidden gradient would give up its space and shift its
        // neighbours.
        gradient->setSizePolicy(policy);
    }
    Setup(kDrivabilityBindings);
}

TPageDrivability::~TPageDrivability() = default;

void TPageDrivability::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QCheckBox*> TPageDrivability::FeatureBoxes() const {
    // These are the two feature switches; Edited sends their commits to the host's EnableGroupBox
    // instead of the ordinary change pipeline.
    return {ui->EnableAccelerationControl, ui->EnableTPSCutOff};
}

QList<QWidget*> TPageDrivability::FocusContainers() const {
    // BoxSlaveDelays is listed here even though ApplyVisibilityRules hides it outside Slave.
    return {ui->BoxTPScutoff, ui->BoxSlaveDelays, ui->BoxAdvance};
}

void TPageDrivability::ApplyVisibilityRules(int strategyFlag) {
    // Enabled and shown under every strategy; only the Slave delays box depends on the strategy
    // flag.
    SetEnabled({"EnableAccelerationControl", "SliderMAPcorrection", "SliderMAPsensitivity"}, true);
    SetShown({"LabelMAPsensitivity", "SliderMAPsensitivity", "LabelMAPsensitivityLow", "LabelMAPsensitivityHigh",
              "LabelMAPthreshold", "EditMAPthreshold", "LabelMAPgradient", "EditMAPgradient", "LabelMAPduration",
              "EditMAPduration", "LabelMAPrecovery", "EditMAPrecovery", "BoxTPScutoff", "LabelSmoothness",
              "SliderSmoothness", "IndicatorSmoothness", "LabelFullGroupFilter", "SliderFullGroupFilter",
              "IndicatorFullGroupFilter", "ButtonAdvance"},
             true);
    // Shown only under strategySlave; its two edits keep their rows in the table under any
    // strategy.
    ui->BoxSlaveDelays->setVisible(strategyFlag == strategySlave);
}

void TPageDrivability::AfterShow(const TDataMap& config) {
    // Acceleration control needs a MAP sensor: with MAPSensor 0 the box is disabled, with 1 or
    // more it is enabled.
    ui->EnableAccelerationControl->setEnabled(config.Config().MAPSensor >= 1);
    // TPS cut-off needs a throttle sensor type above 0.
    ui->EnableTPSCutOff->setEnabled(config.Config().TPSType > 0);
}

void TPageDrivability::Edited(QWidget* control) {
    if (control == ui->EnableAccelerationControl || control == ui->EnableTPSCutOff) {
        // The static_cast holds because only the two checkboxes reach this branch.
        m_host.EnableGroupBox(static_cast<QCheckBox*>(control), true);
        return;
    }
    // For any control not matched below, extras keeps no Change, so the host runs its ordinary
    // pipeline with no extra step.
    TPipelineExtras extras;
    if (control == ui->SliderMAPsensitivity) {
        // The slider's value is taken now and captured by value, so the deferred Change does not
        // read the widget again; the row is show-only, so this handler is the only path from the
        // slider into the model.
        const float v = ui->SliderMAPsensitivity->Value();
        extras.Change = [v](TDataMap& m) { DeriveMapSensitivity(m.MutableConfig(), v); };
    } else if (control == ui->SliderMAPcorrection) {
        // Captured the same way; DeriveMapCorrection receives the slider's value instead of the
        // bound field being copied in directly.
        const float v = ui->SliderMAPcorrection->Value();
        extras.Change = [v](TDataMap& m) { DeriveMapCorrection(m.MutableConfig(), v); };
    } else if (control == ui->SliderExtraInjection && m_host.WizardVisible()) {
        // During the set-up wizard the Slave delays follow the extra-injection filter the
        // installer picks (outside it they keep what was set by hand).
        extras.Change = [](TDataMap& m) {
            // The strategy is read from the model inside the Change, not from the page, so
            // NozzleCheck runs only when the configuration being changed is under Slave.
            if (m.Config().StrategyFlag == strategySlave)
                wizard::NozzleCheck(m.MutableConfig());
        };
    }
    // Every commit other than the two checkboxes ends here, with or without an extra Change.
    m_host.GUIChangedExecute(control, extras);
}

} // namespace ambrel::ui
