// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Functions (TabSheetFunctions): change-over to gas, back-up to petrol and the start on
// gas prime time; the switch condition and the low gas level box set related controls.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageFunctions;
} // namespace Ui

namespace ambrel::ui {

class TPageFunctions final : public TParameterPage {
    Q_OBJECT
public:
    TPageFunctions(TParameterPages& host, QWidget* parent);
    ~TPageFunctions() override;
    QList<QWidget*> FocusContainers() const override;
    void StrategyChanged(int strategyFlag) override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    void ComboBoxSwitchConditionChange();
    void CheckBoxBackupLowLevelClick();
    void ApplyStrategyCaption(int strategyFlag);
    std::unique_ptr<Ui::TPageFunctions> ui;
};

} // namespace ambrel::ui
