// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Emulation (TabSheetEmulation): lambda emulation levels (bounds by probe type), the
// lambda references and the emulation delays (grids of the map editors).

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageEmulation;
} // namespace Ui

namespace ambrel::ui {

class TPageEmulation final : public TParameterPage {
    Q_OBJECT
public:
    TPageEmulation(TParameterPages& host, QWidget* parent);
    ~TPageEmulation() override;
    QList<QCheckBox*> FeatureBoxes() const override;
    QList<QWidget*> FocusContainers() const override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageEmulation> ui;
};

} // namespace ambrel::ui
