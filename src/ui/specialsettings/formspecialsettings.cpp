// SPDX-License-Identifier: GPL-3.0-or-later
#include "formspecialsettings.h"

#include "ui_formspecialsettings.h"

#include "config/datamap.h"
#include "ui/main/formmain.h"
#include "ui/pages/parameterpages.h"
#include "ui/widgets/leaderlabel.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kBindings[] = {
    {.Control = "EditCylinders", .Kind = K::Spin, .Field = &C::Cylinders},
    {.Control = "ComboBoxReducer", .Kind = K::List, .Field = &C::Reducer},
    {.Control = "ComboBoxSwitchTemperature", .Kind = K::List, .Field = &C::SwitchTemperatureSource},
    {.Control = "ButtonAdaptiveGas", .Kind = K::Switch, .Field = &C::AdaptiveGas},
    {.Control = "ButtonAcquire", .Kind = K::Switch, .Field = &C::Acquire},
    {.Control = "ButtonAdaptivePetrol", .Kind = K::Switch, .Field = &C::AdaptivePetrol},
    {.Control = "EditAdaptMinRevs", .Kind = K::Number, .Field = &C::AdaptMinRevs},
    {.Control = "EditAdaptMaxRevs", .Kind = K::Number, .Field = &C::AdaptMaxRevs},
    // Slave: petrol times in ms; Compensated: MAP in whole mbar.
    {.Control = "EditAdaptMinY", .Kind = K::Number, .Field = &C::AdaptMinTime, .CompField = &C::AdaptMinMAP},
    {.Control = "EditAdaptMaxY", .Kind = K::Number, .Field = &C::AdaptMaxTime, .CompField = &C::AdaptMaxMAP},
    {.Control = "EditAdaptLeanThreshold", .Kind = K::Number, .Field = &C::AdaptLeanThreshold},
    {.Control = "EditAdaptRichThreshold", .Kind = K::Number, .Field = &C::AdaptRichThreshold},
    {.Control = "SliderAdaptClipTime", .Kind = K::Slider, .Field = &C::AdaptClipTime, .Scale = 10},
    {.Control = "SliderAdaptCorrection", .Kind = K::Slider, .Field = &C::AdaptCorrectionSlave, .CompField = &C::AdaptCorrectionComp},
};
// clang-format on

constexpr int kPageGeneral = 0;
// This is the tab index of the adaptivity page in PageControl; VisiblePage maps it to
// SpecialAdaptivity and any other index to SpecialGeneral.
constexpr int kPageAdaptivity = 1;

// Each title is trimmed before it gets one space on each side, so the repeated calls on show,
// strategy change and language change never pile up spaces.
void PadGroupTitles(QWidget* root) {
    for (QGroupBox* group : root->findChildren<QGroupBox*>())
        group->setTitle(QLatin1Char(' ') + group->title().trimmed() + QLatin1Char(' '));
    NameLeaderLabels(root);
}

} // namespace

TFormSpecialSettings::TFormSpecialSettings(TFormMain& main, TParameterPages& pages, TDataMap& config)
    : QDialog(&main), m_main(main), m_pages(pages), m_config(config), ui(std::make_unique<Ui::TFormSpecialSettings>()) {
    // setupUi must come first, since every later step reaches the controls through ui.
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormSpecialSettings"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // While shown, the dialog blocks input to every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    ui->EditAdaptLeanThreshold->setStyleSheet(QStringLiteral("color: blue;"));
    ui->EditAdaptRichThreshold->setStyleSheet(QStringLiteral("color: red;"));
    // No button of the window is a default button: the switches (and Close) act on a click
    // or the space bar only. As the dialog's default, the last button clicked would also be
    // pressed by every Enter typed into a list of the window.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Bind takes the controls named in kBindings; ConnectEdits then routes each one's changes to
    // Edited.
    m_binder.Bind(this, kBindings);
    m_binder.ConnectEdits(this, [this](QWidget* control) { Edited(control); });
    connect(ui->PageControl, &QTabWidget::currentChanged, this, &TFormSpecialSettings::PageControlChange);
    // Close only hides the dialog, so the same window with its state is shown again later.
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::hide);
    ApplySpecialSettingsTexts();
    // Registered with the main window so its reads and refreshes reach this panel; the destructor
    // unregisters it, so the main window never calls a destroyed panel.
    main.AddConfigPanel(this);
    // The first fill runs inside a refresh scope, so it is not taken for an edit.
    RefreshSpecialSettings();
}

TFormSpecialSettings::~TFormSpecialSettings() {
    m_main.RemoveConfigPanel(this);
}

void TFormSpecialSettings::ApplySpecialSettingsTexts() {
    // Under the compensated strategy the Y limits are MAP values in mbar; otherwise they are
    // petrol times in ms, matching the Field and CompField of the two bindings.
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    ui->LabelAdaptMinY->setText(compensated ? tr("Min MAP [mbar] ..............................")
                                            : tr("Min petrol time [ms] ........................"));
    ui->LabelAdaptMaxY->setText(compensated ? tr("Max MAP [mbar] ..............................")
                                            : tr("Max petrol time [ms] ........................"));
    ui->EditAdaptMinY->setAccessibleName(compensated ? tr("Min MAP [mbar]") : tr("Min petrol time [ms]"));
    ui->EditAdaptMaxY->setAccessibleName(compensated ? tr("Max MAP [mbar]") : tr("Max petrol time [ms]"));
    PadGroupTitles(this);
}

void TFormSpecialSettings::RefreshSpecialSettings() {
    // The scope marks a refresh, so the change signals that binder.Show sets off are seen by the
    // pipeline as a refresh and not as an edit.
    const TParameterPages::TRefreshScope refreshing(m_pages);
    m_binder.Show(m_config.Config());
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    // Compensated: the parameters follow the petrol adaptivity and the lambda thresholds stay
    // hidden. Otherwise both groups follow the gas adaptivity.
    if (compensated) {
        ui->BoxAdaptivityParams->setVisible(m_config.Config().AdaptivePetrol);
        ui->BoxLambdaThresholds->setVisible(false);
    } else {
        ui->BoxAdaptivityParams->setVisible(m_config.Config().AdaptiveGas);
        ui->BoxLambdaThresholds->setVisible(m_config.Config().AdaptiveGas);
    }
    ui->BoxAdaptBoundingBox->setVisible(m_config.Config().AdaptiveGas);
    // No gas map adaptivity without a lambda probe.
    ui->ButtonAdaptiveGas->setEnabled(m_config.Config().LambdaType != 0);
}

void TFormSpecialSettings::ReadFromGUI(TConfiguration& config) {
    m_binder.Read(config);
}

// The map passed in is ignored; the refresh reads m_config, which the dialog holds anyway.
void TFormSpecialSettings::RefreshGUI(const TDataMap&) {
    RefreshSpecialSettings();
}

void TFormSpecialSettings::StrategyChanged(int) {
    // The labels come first, then the refresh sets the group visibility for the new strategy.
    ApplySpecialSettingsTexts();
    RefreshSpecialSettings();
}

TConfigPage TFormSpecialSettings::VisiblePage() const {
    // When hidden it reports None, so an edit writes the blocks of the control's own page.
    if (!isVisible())
        return TConfigPage::None;
    return ui->PageControl->currentIndex() == kPageAdaptivity ? TConfigPage::SpecialAdaptivity
                                                              : TConfigPage::SpecialGeneral;
}

void TFormSpecialSettings::Edited(QWidget* control) {
    // The reducer has its own path with extra blocks; every other control goes straight into the
    // pipeline with the active page.
    if (control == ui->ComboBoxReducer) {
        ComboBoxReducerChange();
        return;
    }
    m_pages.GUIChangedExecute(control, {}, VisiblePage());
}

void TFormSpecialSettings::ComboBoxReducerChange() {
    // A new reducer brings its nominal pressure and gas pressure correction (block 6).
    TPipelineExtras extras;
    // Change runs after the controls are read into the model, so Config().Reducer is already the
    // new choice when its defaults are set.
    extras.Change = [](TDataMap& m) { m.MutableConfig().SetReducerDefaults(m.Config().Reducer); };
    extras.ExtraBlocks = {6};
    m_pages.GUIChangedExecute(ui->ComboBoxReducer, extras, VisiblePage());
    // The maps are repainted after the pipeline has applied the new reducer defaults.
    m_config.View().RepaintMaps();
}

void TFormSpecialSettings::PageControlChange() {
    // Only while shown; a page switch then reads the blocks of the newly active page.
    if (isVisible())
        m_config.UploadPage();
}

void TFormSpecialSettings::showEvent(QShowEvent* event) {
    ApplySpecialSettingsTexts();
    {
        // Blocked so that resetting to the General page makes no PageControlChange upload during
        // the show.
        const QSignalBlocker block(ui->PageControl);
        ui->PageControl->setCurrentIndex(kPageGeneral);
    }
    RefreshSpecialSettings();
    // Centred on the main window.
    move(m_main.geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

void TFormSpecialSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the texts from the form, so the strategy labels and the padded
        // titles are then applied again, and the refresh puts the model back into the controls.
        ui->retranslateUi(this);
        ApplySpecialSettingsTexts();
        RefreshSpecialSettings();
    }
    QDialog::changeEvent(event);
}

} // namespace ambrel::ui
