// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Fuel trim (TabSheetFuelTrim, Compensated only): the gas trim with its derived
// sliders, and the open loop.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageFuelTrim;
} // namespace Ui

namespace ambrel::ui {

class TPageFuelTrim final : public TParameterPage {
    Q_OBJECT
public:
    TPageFuelTrim(TParameterPages& host, QWidget* parent);
    ~TPageFuelTrim() override;
    QList<QCheckBox*> FeatureBoxes() const override;
    QList<QWidget*> FocusContainers() const override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageFuelTrim> ui;
};

} // namespace ambrel::ui
