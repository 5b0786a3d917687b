// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagegeneral.h"

#include "parameterpages.h"
#include "ui_pagegeneral.h"

#include "config/presets.h"

#include <QAction>

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kGeneralBindings[] = {
    {.Control = "ComboBoxBrand", .Kind = K::EditableText, .Field = &C::CarMake},
    {.Control = "EditCarType", .Kind = K::Text, .Field = &C::CarModel},
    // The aspiration is the model's own flag: its list only shows it (its handler sets it).
    {.Control = "ComboBoxAspiration", .Kind = K::List, .Field = &C::Supercharged, .Flags = bfShowOnly},
    {.Control = "ComboBoxLambdaType", .Kind = K::List, .Field = &C::LambdaType},
    {.Control = "ComboBoxRPMSource", .Kind = K::List, .Field = &C::RPMSource},
    {.Control = "EditPulsesPerRev", .Kind = K::Spin, .Field = &C::PulsesPerRev},
    {.Control = "ComboBoxFuel", .Kind = K::List, .Field = &C::Fuel},
    {.Control = "ComboBoxInjectors", .Kind = K::List, .Field = &C::InjectorType, .Flags = bfNoItem},
    {.Control = "EditBanks", .Kind = K::Spin, .Field = &C::Banks},
    {.Control = "ComboBoxLevelSensor", .Kind = K::List, .Field = &C::LevelSensor},
    {.Control = "ComboBoxTPSType", .Kind = K::List, .Field = &C::TPSType},
};
// clang-format on

} // namespace

TPageGeneral::TPageGeneral(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::General, parent), ui(std::make_unique<Ui::TPageGeneral>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageGeneral"));
    // NoInsert keeps a typed make in the edit field without adding it to the list of makes, and
    // the edit field takes at most 20 characters.
    ui->ComboBoxBrand->setCompleter(nullptr); // typed makes are not completed
    ui->ComboBoxBrand->setInsertPolicy(QComboBox::NoInsert);
    ui->ComboBoxBrand->lineEdit()->setMaxLength(20);
    // With acceleration off, holding an arrow key or button steps these two boxes one unit at a
    // time.
    for (QSpinBox* spin : {ui->EditPulsesPerRev, ui->EditBanks})
        spin->setAccelerated(false);
    // Setup runs after setupUi because the binding table finds its controls by object name, and
    // those controls exist only once the form is built.
    Setup(kGeneralBindings);
    // The wizard button fires the main window's EditWizard action, so it behaves the same as
    // choosing that action from the menu.
    connect(ui->ButtonWizard, &QPushButton::clicked, this,
            [this] { m_host.Main().Action(TActionId::EditWizard)->trigger(); });
}

TPageGeneral::~TPageGeneral() = default;

void TPageGeneral::RetranslateUi() {
    ui->retranslateUi(this);
}

QList<QWidget*> TPageGeneral::FocusContainers() const {
    return {ui->BoxGasSystem, ui->BoxEngine, ui->BoxSensors};
}

// The strategy flag is ignored: every call enables and shows the same fixed controls, and any name
// with no matching child is skipped.
void TPageGeneral::ApplyVisibilityRules(int) {
    SetEnabled({"ComboBoxBrand", "ComboBoxAspiration", "EditCarType", "ComboBoxFuel", "ComboBoxLevelSensor"}, true);
    SetShown({"LabelLambdaType", "ComboBoxLambdaType", "LabelSourceOfRPMSignal", "ComboBoxRPMSource", "LabelPulsesPerRev",
              "EditPulsesPerRev", "LabelBanks", "EditBanks", "LabelInjectors", "ComboBoxInjectors", "MappaLivelloGas",
              "LabelCustomLevels", "LabelTipoTPS", "ComboBoxTPSType"},
             true);
}

// Only LevelSensor values 5 and 6 enable the threshold map and its label; any other value, say 3,
// disables both.
void TPageGeneral::AfterShow(const TDataMap& config) {
    // The custom thresholds are edited only for the custom senders.
    const bool custom = config.Config().LevelSensor == 5 || config.Config().LevelSensor == 6;
    ui->MappaLivelloGas->setEnabled(custom);
    ui->LabelCustomLevels->setEnabled(custom);
}

// The five preset lists get their own handlers, and every other bound control goes straight to the
// base edit pipeline.
void TPageGeneral::Edited(QWidget* control) {
    if (control == ui->ComboBoxFuel)
        ComboBoxFuelChange();
    else if (control == ui->ComboBoxAspiration)
        ComboBoxAspirationChange();
    else if (control == ui->ComboBoxInjectors)
        ComboBoxInjectorsChange();
    else if (control == ui->ComboBoxLambdaType)
        ComboBoxLambdaTypeChange();
    else if (control == ui->ComboBoxTPSType)
        ComboBoxTPSTypeChange();
    else
        TParameterPage::Edited(control);
}

// A fuel change clears the maps, so it is confirmed first; the question text depends on whether
// the new index is fuelCNG.
void TPageGeneral::ComboBoxFuelChange() {
    const int fuel = ui->ComboBoxFuel->currentIndex();
    const QString question = fuel == fuelCNG ? tr("Set configuration for CNG ?\nThe maps will be cleared.")
                                             : tr("Set configuration for LPG ?\nThe maps will be cleared.");
    if (m_host.Dialogs().Question(window(), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        // With signals blocked, putting back the model's Fuel value does not raise another edit
        // and ask the question again.
        const QSignalBlocker block(ui->ComboBoxFuel);
        ui->ComboBoxFuel->setCurrentIndex(m_host.Config().Config().Fuel);
        return;
    }
    TPipelineExtras extras;
    // The preset runs inside the pipeline's Change step, so it is applied to the model together
    // with the list's own value and the undo point.
    extras.Change = [fuel](TDataMap& m) { ApplyFuelPreset(m.MutableConfig(), fuel); };
    extras.WholeWrite = tr("Setting ECU");
    m_host.GUIChangedExecute(ui->ComboBoxFuel, extras);
    m_host.Config().View().RepaintMaps();
}

// The aspiration list only shows the model's flag; this handler, through its preset, is the only
// way the Supercharged field gets set.
void TPageGeneral::ComboBoxAspirationChange() {
    const bool turbo = ui->ComboBoxAspiration->currentIndex() == 1;
    const QString question = turbo ? tr("Set configuration for turbo ?\nThe maps will be cleared.")
                                   : tr("Set configuration for naturally aspirated ?\nThe maps will be cleared.");
    if (m_host.Dialogs().Question(window(), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        const QSignalBlocker block(ui->ComboBoxAspiration);
        // Refusing restores the other item: picking index 1 (turbo) and answering No puts the list
        // back on 0.
        ui->ComboBoxAspiration->setCurrentIndex(turbo ? 0 : 1);
        return;
    }
    TPipelineExtras extras;
    extras.Change = [turbo](TDataMap& m) { ApplyAspirationPreset(m.MutableConfig(), turbo); };
    // Without an ECU the new maps wait for a Download.
    if (m_host.EcuConnected())
        extras.WholeWrite = tr("Setting ECU");
    else
        extras.Write = false;
    m_host.GUIChangedExecute(ui->ComboBoxAspiration, extras);
    m_host.Config().View().RepaintMaps();
}

// No question is asked here; the preset is applied, and blocks 1, 2 and 13 are written along with
// the page's own blocks.
void TPageGeneral::ComboBoxInjectorsChange() {
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) { ApplyInjectorPreset(m.MutableConfig()); };
    extras.ExtraBlocks = {1, 2, 13};
    m_host.GUIChangedExecute(ui->ComboBoxInjectors, extras);
    m_host.Config().View().RepaintMaps();
}

void TPageGeneral::ComboBoxLambdaTypeChange() {
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) { ApplyLambdaPreset(m.MutableConfig()); };
    // Blocks 5 and 2 are written along with the page's blocks; the pipeline skips any that are
    // already listed.
    extras.ExtraBlocks = {5, 2};
    m_host.GUIChangedExecute(ui->ComboBoxLambdaType, extras);
    m_host.Config().View().RepaintMaps();
}

void TPageGeneral::ComboBoxTPSTypeChange() {
    TPipelineExtras extras;
    extras.Change = [](TDataMap& m) { ApplyTpsPreset(m.MutableConfig()); };
    // Unlike the other presets, no map repaint follows the TPS change.
    extras.ExtraBlocks = {7};
    m_host.GUIChangedExecute(ui->ComboBoxTPSType, extras);
}

} // namespace ambrel::ui
