// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Sensors (TabSheetSensors): the four sensor lists, each loading its 14-point curve.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageSensors;
} // namespace Ui

namespace ambrel::ui {

class TPageSensors final : public TParameterPage {
    Q_OBJECT
public:
    TPageSensors(TParameterPages& host, QWidget* parent);
    ~TPageSensors() override;

protected:
    void Edited(QWidget* control) override;
    void AfterShow(const TDataMap& config) override;
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageSensors> ui;
};

} // namespace ambrel::ui
