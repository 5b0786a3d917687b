// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Correction (TabSheetCorrections): the pressure samples; the three correction grids and
// their reset buttons belong to the map editors.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageCorrection;
} // namespace Ui

namespace ambrel::ui {

class TPageCorrection final : public TParameterPage {
    Q_OBJECT
public:
    TPageCorrection(TParameterPages& host, QWidget* parent);
    ~TPageCorrection() override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageCorrection> ui;
};

} // namespace ambrel::ui
