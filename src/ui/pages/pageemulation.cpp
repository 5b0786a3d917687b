// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageemulation.h"

#include "parameterpages.h"
#include "ui_pageemulation.h"

#include "config/presets.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kEmulationBindings[] = {
    {.Control = "EnableLambdaEmulation", .Kind = K::Check, .Field = &C::LambdaEmulation},
    // Bounds by the lambda probe type (set after the values).
    {.Control = "EditEmulationHigh", .Kind = K::Number, .Field = &C::EmulationHigh},
    {.Control = "EditEmulationLow", .Kind = K::Number, .Field = &C::EmulationLow},
};
// clang-format on

} // namespace

TPageEmulation::TPageEmulation(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Emulation, parent), ui(std::make_unique<Ui::TPageEmulation>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageEmulation"));
    Setup(kEmulationBindings);
}

TPageEmulation::~TPageEmulation() = default;

void TPageEmulation::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QCheckBox*> TPageEmulation::FeatureBoxes() const {
    // The lambda emulation checkbox is this page's only feature switch; Edited routes its commits
    // to EnableGroupBox.
    return {ui->EnableLambdaEmulation};
}

QList<QWidget*> TPageEmulation::FocusContainers() const {
    return {ui->BoxLambdaEmulation};
}

void TPageEmulation::ApplyVisibilityRules(int strategyFlag) {
    // Only the emulation delay box depends on the strategy: it is shown under strategySlave and
    // hidden under any other.
    ui->BoxEmulationDelay->setVisible(strategyFlag == strategySlave);
}

void TPageEmulation::AfterShow(const TDataMap& config) {
    // The emulated levels lie within the probe's voltage range (at most 4.2 V).
    const TVoltageRange bounds = EmulationBounds(config.Config().LambdaType);
    ui->EditEmulationHigh->SetBounds(bounds.Min, bounds.Max);
    ui->EditEmulationLow->SetBounds(bounds.Min, bounds.Max);
}

void TPageEmulation::Edited(QWidget* control) {
    // The checkbox skips the base handler; the two level edits, and any other control, take the
    // base page's default commit path.
    if (control == ui->EnableLambdaEmulation)
        m_host.EnableGroupBox(ui->EnableLambdaEmulation, true);
    else
        TParameterPage::Edited(control);
}

} // namespace ambrel::ui
