// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefunctions.h"

#include "parameterpages.h"
#include "ui_pagefunctions.h"

#include "config/presets.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kFunctionsBindings[] = {
    {.Control = "ComboBoxSwitchCondition", .Kind = K::List, .Field = &C::SwitchCondition},
    {.Control = "EditSwitchRPM", .Kind = K::Number, .Field = &C::SwitchRPM, .Flags = bfHundreds},
    {.Control = "EditSwitchTemperature", .Kind = K::Number, .Field = &C::SwitchTemperature},
    {.Control = "EditSwitchStartupDelay", .Kind = K::Number, .Field = &C::SwitchStartupDelay},
    {.Control = "SliderSwitchFillupDelay", .Kind = K::Slider, .Field = &C::SwitchFillupDelay, .Scale = 10},
    {.Control = "SliderSwitchOverlapDelay", .Kind = K::Slider, .Field = &C::SwitchOverlapDelay},
    {.Control = "CheckBoxBackupIdle", .Kind = K::Check, .Field = &C::BackupIdle},
    {.Control = "EditBackupIdleRevs", .Kind = K::Number, .Field = &C::BackupIdleRevs},
    {.Control = "EditBackupIdleTime", .Kind = K::Number, .Field = &C::BackupIdleTime},
    {.Control = "CheckBoxBackupFullThrottle", .Kind = K::Check, .Field = &C::BackupFullThrottle},
    {.Control = "EditBackupFullThrottleRevs", .Kind = K::Number, .Field = &C::BackupFullThrottleRevs},
    // Slave: the petrol time in ms; Compensated: the MAP in mbar.
    {.Control = "EditBackupFullThrottleMAP", .Kind = K::Number, .Field = &C::BackupFullThrottleTime, .CompField = &C::BackupFullThrottleMAP},
    {.Control = "CheckBoxBackupLowLevel", .Kind = K::Check, .Field = &C::BackupLowLevel},
    {.Control = "EditBackupDelay", .Kind = K::Number, .Field = &C::BackupDelay},
    {.Control = "CheckBoxBackupLowPress", .Kind = K::Check, .Field = &C::BackupLowPress},
    {.Control = "CheckBoxBackupLowTemp", .Kind = K::Check, .Field = &C::BackupLowTemp},
    {.Control = "EditBackupLowTempDelay", .Kind = K::Number, .Field = &C::BackupLowTempDelay},
    {.Control = "EditBackupLowTempTime", .Kind = K::Number, .Field = &C::BackupLowTempTime},
    {.Control = "EditVbatThresholdForStall", .Kind = K::Number, .Field = &C::VbatThresholdForStall},
};
// clang-format on

constexpr int kMonoFuel = 4;

} // namespace

TPageFunctions::TPageFunctions(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Functions, parent), ui(std::make_unique<Ui::TPageFunctions>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageFunctions"));
    Setup(kFunctionsBindings);
}

TPageFunctions::~TPageFunctions() = default;

void TPageFunctions::RetranslateUi() {
    ui->retranslateUi(this);
    // retranslateUi rewrites the form's texts, so the caption that depends on the strategy is set
    // again afterwards, from the model's current strategy.
    ApplyStrategyCaption(m_host.Config().Config().StrategyFlag);
}

QList<QWidget*> TPageFunctions::FocusContainers() const {
    // These three containers are passed to the host as the page's focus containers.
    return {ui->PanelSwitchSettings, ui->BoxBackup, ui->BoxDefaultBackup};
}

void TPageFunctions::StrategyChanged(int strategyFlag) {
    // Only the caption follows the strategy here. The edit's value switches between
    // BackupFullThrottleTime and BackupFullThrottleMAP through its row's CompField.
    ApplyStrategyCaption(strategyFlag);
}

void TPageFunctions::ApplyStrategyCaption(int strategyFlag) {
    // Any strategy other than strategyCompensated gets the time caption.
    const bool compensated = strategyFlag == strategyCompensated;
    ui->LabelBackupFullThrottleMAP->setText(compensated ? tr("MAP [mbar]") : tr("Time [ms]"));
    // The accessible name is changed with the label, so assistive tools read the same unit the
    // label shows.
    ui->EditBackupFullThrottleMAP->setAccessibleName(compensated ? tr("Back-up at full throttle: MAP [mbar]")
                                                                 : tr("Back-up at full throttle: time [ms]"));
}

void TPageFunctions::ApplyVisibilityRules(int) {
    // The strategy flag is ignored: these names are enabled and shown under every strategy, and
    // AfterShow then disables many of the same names according to the model's values.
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
    const int condition = config.Config().SwitchCondition;
    // The prime time matters only when the engine starts on gas.
    ui->BoxPrimeTime->setVisible(condition > 2);
    // The low-pressure back-up can only be ticked while the low-level back-up is on;
    // CheckBoxBackupLowLevelClick also clears it when the low level goes off.
    ui->CheckBoxBackupLowPress->setEnabled(config.Config().BackupLowLevel);

    // Back-up to petrol exists only while the car also runs on petrol.
    const bool usable = condition < kMonoFuel;
    // With kMonoFuel at 4, conditions 0 to 3 leave the back-up group usable and 4 or more disable
    // it; each back-up line below is also combined with usable.
    SetEnabled({"BoxBackup", "BoxDefaultBackup", "LabelBackupIdle", "LabelBackupFullThrottle", "LabelBackupLowLevel",
                "LabelBackupLowTemp"},
               usable);
    SetEnabled({"LabelBackupIdleRevs", "LabelBackupIdleTime", "EditBackupIdleRevs", "EditBackupIdleTime"},
               usable && config.Config().BackupIdle);
    SetEnabled({"LabelBackupFullThrottleRevs", "LabelBackupFullThrottleMAP", "EditBackupFullThrottleRevs",
                "EditBackupFullThrottleMAP"},
               usable && config.Config().BackupFullThrottle);
    // This reads the checkbox's enabled state set above, so the label follows BackupLowLevel as
    // well as usable.
    SetEnabled({"LabelBackupLowPress"}, usable && ui->CheckBoxBackupLowPress->isEnabled());
    SetEnabled({"LabelBackupDelay", "EditBackupDelay"}, usable && config.Config().BackupLowLevel);
    SetEnabled({"LabelBackupLowTempDelay", "LabelBackupLowTempTime", "EditBackupLowTempDelay",
                "EditBackupLowTempTime"},
               usable && config.Config().BackupLowTemp);
    // RPM and start-up delay apply only to conditions 0 to 2. Under condition 3 they are disabled,
    // while the temperature and the two delay sliders below stay enabled.
    SetEnabled({"LabelRPM", "EditSwitchRPM", "LabelSwitchStartupDelay", "EditSwitchStartupDelay"}, condition < 3);
    SetEnabled({"LabelTemp", "EditSwitchTemperature", "LabelSwitchFillupDelay", "SliderSwitchFillupDelay",
                "ValueSwitchFillupDelay", "LabelSwitchOverlapDelay", "SliderSwitchOverlapDelay", "ValueSwitchOverlapDelay"},
               condition < kMonoFuel);
}

void TPageFunctions::Edited(QWidget* control) {
    // The condition list and the low-level checkbox need their own Change. Every other control
    // takes the base page's default commit.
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
    const int previous = m_host.Config().Config().SwitchCondition;
    // The new index and the previous condition are both captured by value, so the preset sees the
    // transition: for example, 2 to 4 enters Mono-fuel and 4 to 1 leaves it.
    const int chosen = ui->ComboBoxSwitchCondition->currentIndex();
    TPipelineExtras extras;
    extras.Change = [previous, chosen](TDataMap& m) {
        ApplySwitchConditionPreset(m.MutableConfig(), previous, chosen);
    };
    m_host.GUIChangedExecute(ui->ComboBoxSwitchCondition, extras);
}

void TPageFunctions::CheckBoxBackupLowLevelClick() {
    // No low pressure back-up without the low level one; the buzzer follows the low level.
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) {
        // Unticking the low-level back-up also clears the low-pressure one; ticking it leaves
        // BackupLowPress as it was.
        if (!m.Config().BackupLowLevel)
            m.MutableConfig().BackupLowPress = false;
        // The buzzer is set in both directions: on with the low-level back-up, off without it.
        m.MutableConfig().Buzzer = m.Config().BackupLowLevel;
    };
    m_host.GUIChangedExecute(ui->CheckBoxBackupLowLevel, extras);
}

} // namespace ambrel::ui
