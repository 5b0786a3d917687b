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

const TBinding kBindings[] = {
    {"EnableAccelerationControl", K::Check, &C::AccelerationControl},
    {"SliderMAPcorrection", K::Slider, &C::MAPcorrection, -50, 50, "##0"},
    // Shows the gradient; its handler derives the gradient and the MAP threshold.
    {"SliderMAPsensitivity", K::Slider, &C::MAPgradient, 500, 2500, "##0", bfShowOnly},
    {"EditMAPthreshold", K::Number, &C::MAPthreshold, 0, 2500},
    {"EditMAPgradient", K::Number, &C::MAPgradient, 0, 2500},
    {"EditMAPduration", K::Number, &C::MAPduration, 0, 5100},
    {"EditMAPrecovery", K::Number, &C::MAPrecovery, 0, 5100},
    {"SliderExtraInjection", K::Slider, &C::ExtraInjection, 0, 5, "#0.0", bfNone, 1, 10},
    {"SliderFullGroupFilter", K::Slider, &C::FullGroupFilter, 0, 100, "##0"},
    {"SliderSmoothness", K::Slider, &C::Smoothness, 0, 100, "##0"},
    {"EnableTPSCutOff", K::Check, &C::TPSCutOff},
    {"EditTPSRPMThreshold", K::Number, &C::TPSRPMThreshold, 500, 4000, "#0.#", bfHundreds},
    {"EditTPSThreshold", K::Number, &C::TPSThreshold, 0, 5, "#0.00", bfDecimal},
    {"EditTPShisteresys", K::Number, &C::TPShisteresys, 0, 5, "#0.00", bfDecimal},
    {"EditTPSFallTime", K::Number, &C::TPSFallTime, 0, 2.5, "#0.00#", bfDecimal},
    {"EditSlaveDelay6000", K::Number, &C::SlaveDelay6000, 0, 5.1, "#0.00#", bfDecimal},
    {"EditSlaveDelayIdle", K::Number, &C::SlaveDelayIdle, 0, 255, "#0.0#"},
};

} // namespace

TPageDrivability::TPageDrivability(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Drivability, parent), ui(std::make_unique<Ui::TPageDrivability>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageDrivability"));
    // The live panel lights the gradients up and down; the layout keeps their places.
    for (QWidget* gradient : {ui->GradientMAPfiredTop, ui->GradientMAPfiredCenter, ui->GradientMAPfiredBottom}) {
        QSizePolicy policy = gradient->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        gradient->setSizePolicy(policy);
    }
    Setup(kBindings);
}

TPageDrivability::~TPageDrivability() = default;

void TPageDrivability::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QCheckBox*> TPageDrivability::FeatureBoxes() const {
    return {ui->EnableAccelerationControl, ui->EnableTPSCutOff};
}

QList<QWidget*> TPageDrivability::FocusContainers() const {
    return {ui->BoxTPScutoff, ui->BoxSlaveDelays, ui->BoxAdvance};
}

void TPageDrivability::ApplyVisibilityRules(int strategyFlag) {
    SetEnabled({"EnableAccelerationControl", "SliderMAPcorrection", "SliderMAPsensitivity"}, true);
    SetShown({"LabelMAPsensitivity", "SliderMAPsensitivity", "LabelMAPsensitivityLow", "LabelMAPsensitivityHigh",
              "LabelMAPthreshold", "EditMAPthreshold", "LabelMAPgradient", "EditMAPgradient", "LabelMAPduration",
              "EditMAPduration", "LabelMAPrecovery", "EditMAPrecovery", "BoxTPScutoff", "LabelSmoothness",
              "SliderSmoothness", "IndicatorSmoothness", "LabelFullGroupFilter", "SliderFullGroupFilter",
              "IndicatorFullGroupFilter", "ButtonAdvance"},
             true);
    ui->BoxSlaveDelays->setVisible(strategyFlag == strategySlave);
}

void TPageDrivability::AfterShow(const TDataMap& config) {
    ui->EnableAccelerationControl->setEnabled(config.MAPSensor >= 1);
    ui->EnableTPSCutOff->setEnabled(config.TPSType > 0);
}

void TPageDrivability::Edited(QWidget* control) {
    if (control == ui->EnableAccelerationControl || control == ui->EnableTPSCutOff) {
        m_host.EnableGroupBox(static_cast<QCheckBox*>(control), true);
        return;
    }
    TPipelineExtras extras;
    if (control == ui->SliderMAPsensitivity) {
        const float v = ui->SliderMAPsensitivity->Value();
        extras.Change = [v](TDataMap& m) { DeriveMapSensitivity(m, v); };
    } else if (control == ui->SliderMAPcorrection) {
        const float v = ui->SliderMAPcorrection->Value();
        extras.Change = [v](TDataMap& m) { DeriveMapCorrection(m, v); };
    } else if (control == ui->SliderExtraInjection && m_host.WizardVisible()) {
        // During the set-up wizard the Slave delays follow the extra-injection filter the
        // installer picks (outside it they keep what was set by hand).
        extras.Change = [](TDataMap& m) {
            if (m.StrategyFlag == strategySlave)
                wizard::NozzleCheck(m);
        };
    }
    m_host.GUIChangedExecute(control, extras);
}

} // namespace ambrel::ui
