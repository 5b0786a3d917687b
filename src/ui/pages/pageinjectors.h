// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Injectors (TabSheetInjectors): the injector driver; a resistance typed by hand leaves
// the injector list without a type.

#include "parameterpage.h"

#include <memory>

namespace Ui {
class TPageInjectors;
} // namespace Ui

namespace ambrel::ui {

class TPageInjectors final : public TParameterPage {
    Q_OBJECT
public:
    TPageInjectors(TParameterPages& host, QWidget* parent);
    ~TPageInjectors() override;
    QList<QWidget*> FocusContainers() const override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    void Edited(QWidget* control) override;
    void RetranslateUi() override;

private:
    std::unique_ptr<Ui::TPageInjectors> ui;
};

} // namespace ambrel::ui
