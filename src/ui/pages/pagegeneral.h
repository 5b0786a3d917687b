// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page General (TabSheetGeneral): engine, gas system and sensors; the fuel, aspiration,
// injector, lambda probe and TPS lists load their presets.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageGeneral;
} // namespace Ui

namespace ambrel::ui {

class TPageGeneral final : public TParameterPage {
    Q_OBJECT
public:
    TPageGeneral(TParameterPages& host, QWidget* parent);
    ~TPageGeneral() override;
    QList<QWidget*> FocusContainers() const override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    void ComboBoxFuelChange();
    void ComboBoxAspirationChange();
    void ComboBoxInjectorsChange();
    void ComboBoxLambdaTypeChange();
    void ComboBoxTPSTypeChange();
    std::unique_ptr<Ui::TPageGeneral> ui;
};

} // namespace ambrel::ui
