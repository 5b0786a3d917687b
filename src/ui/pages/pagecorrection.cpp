// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagecorrection.h"

#include "parameterpages.h"
#include "ui_pagecorrection.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kCorrectionBindings[] = {
    {.Control = "EditPressureSamples", .Kind = K::Number, .Field = &C::PressureSamples},
};
// clang-format on

} // namespace

TPageCorrection::TPageCorrection(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Correction, parent), ui(std::make_unique<Ui::TPageCorrection>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageCorrection"));
    // Setup receives the table only after setupUi has created the controls, so the single row's
    // EditPressureSamples already exists under the page.
    Setup(kCorrectionBindings);
}

TPageCorrection::~TPageCorrection() = default;

void TPageCorrection::RetranslateUi() {
    ui->retranslateUi(this);
}

void TPageCorrection::ApplyVisibilityRules(int) {
    // The strategy flag is ignored, so these names are shown under every strategy: the gas and
    // pressure grids with their labels and reset buttons, and the pressure samples edit.
    SetShown({"LabelCorrectionGas", "LabelCorrectionGasPercentage", "MappaGasTemp", "ButtonResetGas",
              "LabelCorrectionPressure", "LabelCorrectionPressurePercentage", "MappaGasPress", "ButtonResetPress",
              "LabelPressureSamples", "EditPressureSamples"},
             true);
}

} // namespace ambrel::ui
