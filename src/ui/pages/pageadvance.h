// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Advance (TabSheetTimeAdvance): the injector assignment grid and its two buttons, all
// of the map editors; the page holds their places.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageAdvance;
} // namespace Ui

namespace ambrel::ui {

class TPageAdvance final : public TParameterPage {
    Q_OBJECT
public:
    TPageAdvance(TParameterPages& host, QWidget* parent);
    ~TPageAdvance() override;

protected:
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageAdvance> ui;
};

} // namespace ambrel::ui
