// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Drivability (TabSheetDrivability): acceleration control with its derived sliders,
// injection control, TPS cut-off, Slave delays and the injection sequence.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageDrivability;
} // namespace Ui

namespace ambrel::ui {

class TPageDrivability final : public TParameterPage {
    Q_OBJECT
public:
    TPageDrivability(TParameterPages& host, QWidget* parent);
    ~TPageDrivability() override;
    QList<QCheckBox*> FeatureBoxes() const override;
    QList<QWidget*> FocusContainers() const override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageDrivability> ui;
};

} // namespace ambrel::ui
