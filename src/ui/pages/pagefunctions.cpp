// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefunctions.h"

#include "parameterpages.h"
#include "ui_pagefunctions.h"

#include "config/presets.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

const TBinding kBindings[] = {
    {"ComboBoxSwitchCondition", K::List, &C::SwitchCondition},
    {"EditSwitchRPM", K::Number, &C::SwitchRPM, 500, 4000, "#0.#", bfHundreds},
    {"EditSwitchTemperature", K::Number, &C::SwitchTemperature, 0, 100},
    {"EditSwitchStartupDelay", K::Number, &C::SwitchStartupDelay, 0, 765, "##0"},
    {"SliderSwitchFillupDelay", K::Slider, &C::SwitchFillupDelay, 0, 5, "#0.0", bfNone, 1, 10},
    {"SliderSwitchOverlapDelay", K::Slider, &C::SwitchOverlapDelay, 0, 250, "#0.0"},
    {"CheckBoxBackupIdle", K::Check, &C::BackupIdle},
    {"EditBackupIdleRevs", K::Number, &C::BackupIdleRevs, 0, 4000},
    {"EditBackupIdleTime", K::Number, &C::BackupIdleTime, 0, 60},
    {"CheckBoxBackupFullThrottle", K::Check, &C::BackupFullThrottle},
    {"EditBackupFullThrottleRevs", K::Number, &C::BackupFullThrottleRevs, 0, 8000},
    // Slave: the petrol time in ms; Compensated: the MAP in mbar.
    {"EditBackupFullThrottleMAP", K::Number, &C::BackupFullThrottleTime, 0, 25.5, "#0.0", bfDecimal, 1, 1,
     &C::BackupFullThrottleMAP, 0, 2500, "#0.0"},
    {"CheckBoxBackupLowLevel", K::Check, &C::BackupLowLevel},
    {"EditBackupDelay", K::Number, &C::BackupDelay, 0, 3},
    {"CheckBoxBackupLowPress", K::Check, &C::BackupLowPress},
    {"CheckBoxBackupLowTemp", K::Check, &C::BackupLowTemp},
    {"EditBackupLowTempDelay", K::Number, &C::BackupLowTempDelay, 0, 3, "#0.0#", bfDecimal},
    {"EditBackupLowTempTime", K::Number, &C::BackupLowTempTime, 0, 60},
    {"EditVbatThresholdForStall", K::Number, &C::VbatThresholdForStall, 0, 25.5, "#0.0", bfDecimal},
};

constexpr int kMonoFuel = 4;

} // namespace

TPageFunctions::TPageFunctions(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Functions, parent), ui(std::make_unique<Ui::TPageFunctions>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageFunctions"));
    Setup(kBindings);
}

TPageFunctions::~TPageFunctions() = default;

void TPageFunctions::RetranslateUi() {
    ui->retranslateUi(this);
    ApplyStrategyCaption(m_host.Config().StrategyFlag);
}

QList<QWidget*> TPageFunctions::FocusContainers() const {
    return {ui->PanelSwitchSettings, ui->BoxBackup, ui->BoxDefaultBackup};
}

void TPageFunctions::StrategyChanged(int strategyFlag) {
    ApplyStrategyCaption(strategyFlag);
}

void TPageFunctions::ApplyStrategyCaption(int strategyFlag) {
    const bool compensated = strategyFlag == strategyCompensated;
    ui->LabelBackupFullThrottleMAP->setText(compensated ? tr("MAP [mbar]") : tr("Time [ms]"));
    ui->EditBackupFullThrottleMAP->setAccessibleName(compensated ? tr("Back-up at full throttle: MAP [mbar]")
                                                                 : tr("Back-up at full throttle: time [ms]"));
}

void TPageFunctions::ApplyVisibilityRules(int) {
    SetEnabled({"ComboBoxSwitchCondition", "EditSwitchStartupDelay", "EditSwitchTemperature", "EditSwitchRPM",
                "CheckBoxBackupIdle", "EditBackupIdleRevs", "EditBackupIdleTime", "CheckBoxBackupFullThrottle",
                "EditBackupFullThrottleRevs", "EditBackupFullThrottleMAP"},
               true);
    SetShown({"LabelSwitchFillupDelay", "SliderSwitchFillupDelay", "ValueSwitchFillupDelay", "LabelSwitchOverlapDelay",
              "SliderSwitchOverlapDelay", "ValueSwitchOverlapDelay", "BoxDefaultBackup", "LabelVbatThresholdForStall",
              "EditVbatThresholdForStall"},
             true);
}

void TPageFunctions::AfterShow(const TDataMap& config) {
    const int condition = config.SwitchCondition;
    // The prime time matters only when the engine starts on gas.
    ui->BoxPrimeTime->setVisible(condition > 2);
    ui->CheckBoxBackupLowPress->setEnabled(config.BackupLowLevel);

    // Back-up to petrol exists only while the car also runs on petrol.
    const bool usable = condition < kMonoFuel;
    SetEnabled({"BoxBackup", "BoxDefaultBackup", "LabelBackupIdle", "LabelBackupFullThrottle", "LabelBackupLowLevel",
                "LabelBackupLowTemp"},
               usable);
    SetEnabled({"LabelBackupIdleRevs", "LabelBackupIdleTime", "EditBackupIdleRevs", "EditBackupIdleTime"},
               usable && config.BackupIdle);
    SetEnabled({"LabelBackupFullThrottleRevs", "LabelBackupFullThrottleMAP", "EditBackupFullThrottleRevs",
                "EditBackupFullThrottleMAP"},
               usable && config.BackupFullThrottle);
    SetEnabled({"LabelBackupLowPress"}, usable && ui->CheckBoxBackupLowPress->isEnabled());
    SetEnabled({"LabelBackupDelay", "EditBackupDelay"}, usable && config.BackupLowLevel);
    SetEnabled({"LabelBackupLowTempDelay", "LabelBackupLowTempTime", "EditBackupLowTempDelay", "EditBackupLowTempTime"},
               usable && config.BackupLowTemp);
    SetEnabled({"LabelRPM", "EditSwitchRPM", "LabelSwitchStartupDelay", "EditSwitchStartupDelay"}, condition < 3);
    SetEnabled({"LabelTemp", "EditSwitchTemperature", "LabelSwitchFillupDelay", "SliderSwitchFillupDelay",
                "ValueSwitchFillupDelay", "LabelSwitchOverlapDelay", "SliderSwitchOverlapDelay", "ValueSwitchOverlapDelay"},
               condition < kMonoFuel);
}

void TPageFunctions::Edited(QWidget* control) {
    if (control == ui->ComboBoxSwitchCondition)
        ComboBoxSwitchConditionChange();
    else if (control == ui->CheckBoxBackupLowLevel)
        CheckBoxBackupLowLevelClick();
    else
        TParameterPage::Edited(control);
}

void TPageFunctions::ComboBoxSwitchConditionChange() {
    // The model still holds the condition being left: entering or leaving "Mono-fuel"
    // sets the back-up switches, and the fill-up delay starts from the condition's own.
    const int previous = m_host.Config().SwitchCondition;
    const int chosen = ui->ComboBoxSwitchCondition->currentIndex();
    TPipelineExtras extras;
    extras.Change = [previous, chosen](TDataMap& m) { ApplySwitchConditionPreset(m, previous, chosen); };
    m_host.GUIChangedExecute(ui->ComboBoxSwitchCondition, extras);
}

void TPageFunctions::CheckBoxBackupLowLevelClick() {
    // No low pressure back-up without the low level one; the buzzer follows the low level.
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) {
        if (!m.BackupLowLevel)
            m.BackupLowPress = false;
        m.Buzzer = m.BackupLowLevel;
    };
    m_host.GUIChangedExecute(ui->CheckBoxBackupLowLevel, extras);
}

} // namespace ambrel::ui
