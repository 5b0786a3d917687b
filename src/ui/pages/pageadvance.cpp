// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageadvance.h"

#include "parameterpages.h"
#include "ui_pageadvance.h"

namespace ambrel::ui {

TPageAdvance::TPageAdvance(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Advance, parent), ui(std::make_unique<Ui::TPageAdvance>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageAdvance"));
    // An empty row table: no control on this page is tied to a parameter, since the injector grid
    // and its two buttons are handled by the map editors.
    Setup({});
}

TPageAdvance::~TPageAdvance() = default;

void TPageAdvance::RetranslateUi() {
    ui->retranslateUi(this);
}

} // namespace ambrel::ui
