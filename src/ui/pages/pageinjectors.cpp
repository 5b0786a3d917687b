// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageinjectors.h"

#include "parameterpages.h"
#include "ui_pageinjectors.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kInjectorsBindings[] = {
    {.Control = "EditOffset", .Kind = K::Number, .Field = &C::Offset},
    {.Control = "EditInjectorsResistance", .Kind = K::Number, .Field = &C::InjectorsResistance},
    {.Control = "EditPeakTime", .Kind = K::Number, .Field = &C::PeakTime},
    {.Control = "EditHoldCurrent", .Kind = K::Number, .Field = &C::HoldCurrent},
    {.Control = "EditMinOpenTime", .Kind = K::Number, .Field = &C::MinOpenTime},
};
// clang-format on

} // namespace

// Of the five bound number boxes, only the resistance box has a handler of its own.
TPageInjectors::TPageInjectors(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Injectors, parent), ui(std::make_unique<Ui::TPageInjectors>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageInjectors"));
    Setup(kInjectorsBindings);
}

TPageInjectors::~TPageInjectors() = default;

void TPageInjectors::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QWidget*> TPageInjectors::FocusContainers() const {
    return {ui->BoxInjectors};
}

// Whatever the strategy, the peak-time group is shown.
void TPageInjectors::ApplyVisibilityRules(int) {
    SetShown({"BoxPeakTimes"}, true);
}

void TPageInjectors::Edited(QWidget* control) {
    // Every other box is sent unchanged to the base pipeline.
    if (control != ui->EditInjectorsResistance) {
        TParameterPage::Edited(control);
        return;
    }
    // A resistance typed by hand is none of the listed injectors: the list shows no type.
    // The resistance itself lives in block 1.
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) { m.MutableConfig().InjectorType = -1; };
    extras.ExtraBlocks = {1};
    // The pipeline writes block 1 together with this page's blocks, and clearing InjectorType
    // happens in the same edit as the new resistance.
    m_host.GUIChangedExecute(control, extras);
}

} // namespace ambrel::ui
