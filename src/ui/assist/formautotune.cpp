// SPDX-License-Identifier: GPL-3.0-or-later
#include "formautotune.h"

#include "config/datamap.h"
#include "measure/acquisitions.h"
#include "ui/main/dialogservice.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/windowmodule.h"
#include "ui/widgets/ledlamp.h"
#include "ui/widgets/sweepmeter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ambrel::ui {

namespace {

// A buddy lets the label's shortcut move focus to that widget. The text is filled in later by
// RetranslateUi.
QLabel* Label(QWidget* parent, QWidget* buddy = nullptr) {
    auto* label = new QLabel(parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

// Widgets are built and laid out first, and the timer and signals are wired after that.
// RetranslateUi and Refresh then run once, so texts and tuner state are in place before the first
// show.
TFormAutotune::TFormAutotune(const TWindowContext& c, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_config(c.Config), m_acquisitions(c.Acquisitions), m_dialogs(c.Dialogs),
      m_feedback(c.Feedback), m_main(c.MainWindow), m_linked(c.Link, c.Acquisitions, c.Config) {
    setObjectName(QStringLiteral("FormAutotune"));
    m_linked.SetView(this);

    m_meterRpm = new TSweepMeter(TSweepMeter::TStyle::Dial270, this);
    m_meterRpm->setObjectName(QStringLiteral("MeterRPM"));
    // The RPM meter reads thousands: 0 to 6 covers 0 to 6000 rpm, matching m.RPM / 1000.0 in
    // Refresh.
    m_meterRpm->SetRange(0, 6, 6);
    m_meterRpm->SetFormat("%1.2f");
    m_meterBank1 = new TSweepMeter(TSweepMeter::TStyle::Dial180, this);
    m_meterBank1->setObjectName(QStringLiteral("MeterBank1"));
    m_meterBank2 = new TSweepMeter(TSweepMeter::TStyle::Dial180, this);
    m_meterBank2->setObjectName(QStringLiteral("MeterBank2"));
    m_meterWater = new TSweepMeter(TSweepMeter::TStyle::Thermometer, this);
    m_meterWater->setObjectName(QStringLiteral("MeterWaterTemp"));
    m_meterWater->SetRange(0, 120, 6);
    m_meterWater->SetFormat("%3.0f");

    // The unlit colour is the lit one at a quarter of its brightness (darker(400)).
    const auto led = [this](const char* name, QColor lit) {
        auto* lamp = new TLedLamp(this, lit, lit.darker(400));
        lamp->setObjectName(QLatin1String(name));
        lamp->setFixedSize(18, 18);
        return lamp;
    };
    m_ledLambda = led("LedLambda", QColor(255, 60, 40));
    m_ledRpm = led("LedRPM", QColor(255, 200, 0));
    m_ledTinj = led("LedTinj", QColor(0, 220, 0));
    m_labelLambda = Label(this);
    m_labelRpm = Label(this);
    m_labelTinj = Label(this);

    m_instructions = new QPlainTextEdit(this);
    m_instructions->setObjectName(QStringLiteral("Instructions"));
    m_instructions->setReadOnly(true);
    m_instructions->setMaximumHeight(64);
    QFont big = m_instructions->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    m_instructions->setFont(big);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setRange(0, 100);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("SliderRPM"));
    m_slider->setTickPosition(QSlider::TicksBelow);
    // The slider's range and tick interval come from the tuner in ShowTuning.
    m_slider->setSingleStep(50);
    m_slider->setPageStep(100);
    m_labelSlider = Label(this, m_slider);
    m_labelTarget = Label(this);
    m_labelTarget->setObjectName(QStringLiteral("LabelTargetRPM"));
    m_water = new QSpinBox(this);
    m_water->setObjectName(QStringLiteral("EditTempAcqua"));
    m_water->setRange(0, 120);
    // This is set before the valueChanged connection below, so the tuner is not told this starting
    // value here.
    m_water->setValue(70);
    m_labelWater = Label(this, m_water);

    m_labelCorrections = Label(this);
    m_labelCorrections->setObjectName(QStringLiteral("LabelCorrections"));
    m_correction1 = Label(this);
    m_correction1->setObjectName(QStringLiteral("ValueCorrection1"));
    m_correction2 = Label(this);
    m_correction2->setObjectName(QStringLiteral("ValueCorrection2"));
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("ButtonStart"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* meters = new QHBoxLayout;
    meters->addWidget(m_meterRpm, 3);
    meters->addWidget(m_meterBank1, 3);
    meters->addWidget(m_meterBank2, 3);
    meters->addWidget(m_meterWater, 1);
    auto* leds = new QHBoxLayout;
    for (const auto& [lamp, label] : {std::pair{m_ledLambda, m_labelLambda}, std::pair{m_ledRpm, m_labelRpm},
                                      std::pair{m_ledTinj, m_labelTinj}}) {
        leds->addWidget(lamp);
        leds->addWidget(label);
        leds->addSpacing(16);
    }
    leds->addStretch();
    leds->addWidget(m_labelCorrections);
    leds->addWidget(m_correction1);
    leds->addWidget(m_correction2);
    auto* settings = new QGridLayout;
    settings->addWidget(m_labelSlider, 0, 0);
    settings->addWidget(m_slider, 0, 1);
    settings->addWidget(m_labelTarget, 0, 2);
    settings->addWidget(m_labelWater, 1, 0);
    settings->addWidget(m_water, 1, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(meters);
    layout->addLayout(leds);
    layout->addWidget(m_instructions);
    layout->addWidget(m_progress);
    layout->addLayout(settings);
    layout->addLayout(buttons);

    // The step timer runs at the tuner's own tick. It is started in showEvent and stopped in
    // hideEvent. PreciseTimer keeps the spacing close to that interval.
    m_timer.setInterval(TAutoTune::kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TFormAutotune::TimerStepTimer);
    connect(m_start, &QPushButton::clicked, this, &TFormAutotune::ButtonStartClick);
    connect(m_cancel, &QPushButton::clicked, this, &TFormAutotune::ButtonCancelClick);
    connect(m_slider, &QSlider::valueChanged, this, &TFormAutotune::SliderRPMValueChanged);
    connect(m_water, &QSpinBox::valueChanged, this, [this](int v) { Tune().SetWaterTarget(v); });
    // Tuner changes made outside a timer tick, such as from Start or Cancel, still reach the
    // widgets.
    connect(&Tune(), &TAutoTune::Changed, this, &TFormAutotune::Refresh);
    RetranslateUi();
    resize(640, 470);
    Refresh();
}

TFormAutotune::~TFormAutotune() {
    m_timer.stop();
}

void TFormAutotune::RetranslateUi() {
    // While hidden the title is the generic one. ShowTuning sets the mode title itself after
    // show().
    setWindowTitle(Tune().Mode() == TTuneMode::Idle ? tr("Tuning idle") : tr("Tuning high speed"));
    if (!isVisible())
        setWindowTitle(tr("Map auto-tune"));
    m_meterRpm->SetCaption(tr("RPM") + QStringLiteral(" x1000"));
    m_meterWater->SetCaption(tr("Water °C"));
    m_labelLambda->setText(tr("Lambda"));
    m_labelRpm->setText(tr("RPM"));
    m_labelTinj->setText(tr("Inj. time"));
    m_ledLambda->SetCaption(m_labelLambda->text());
    m_ledRpm->SetCaption(m_labelRpm->text());
    m_ledTinj->SetCaption(m_labelTinj->text());
    m_labelSlider->setText(tr("Target RPM"));
    m_slider->setAccessibleName(tr("Target RPM"));
    m_labelWater->setText(tr("Water °C"));
    m_water->setAccessibleName(tr("Water °C"));
    m_labelCorrections->setText(tr("Corrections:"));
    m_start->setText(tr("Start"));
    m_cancel->setText(Tune().CancelIsExit() ? tr("Exit") : tr("Cancel"));
    // The bank meters' captions are translated in ShowMeters, so they are rebuilt here as well.
    ShowMeters();
}

void TFormAutotune::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormAutotune::ShowTuning(TTuneMode mode, bool keepMap) {
    Tune().ShowTuning(mode, keepMap);
    // Signals are blocked while range and value change, so the slider's intermediate values are
    // not passed back to the tuner through SliderRPMValueChanged.
    m_slider->blockSignals(true);
    m_slider->setRange(0, static_cast<int>(Tune().SliderMax()));
    // The tick spacing is SliderMax divided by SliderSteps: a maximum of 6000 over 6 steps ticks
    // every 1000.
    m_slider->setTickInterval(static_cast<int>(Tune().SliderMax()) / Tune().SliderSteps());
    m_slider->setValue(static_cast<int>(Tune().TargetRpm()));
    m_slider->blockSignals(false);
    // Hiding runs hideEvent, which closes the tuner and clears m_shown, so the show() that follows
    // runs the whole showEvent again.
    if (isVisible())
        hide(); // a new showing starts from step 0 with the new mode
    show();
    raise();
    activateWindow();
    setWindowTitle(mode == TTuneMode::Idle ? tr("Tuning idle") : tr("Tuning high speed"));
    Refresh();
}

void TFormAutotune::SetWizard(TAutoTuneHost* wizard) {
    m_wizard = wizard;
}

// m_shown makes the setup run once per showing; hideEvent clears it.
void TFormAutotune::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Under the main window's tool bar, centred on it: the gas map below stays in sight.
    if (auto* main = qobject_cast<TFormMain*>(&m_main)) {
        const QPoint pages = main->Pages()->mapToGlobal(QPoint(0, 0));
        const QRect frame = main->frameGeometry();
        // The form is centred horizontally on the main window's frame, with its top level with the
        // page area.
        move(frame.left() + (frame.width() - frameGeometry().width()) / 2, pages.y());
    }
    Tune().Show(m_acquisitions.Measures());
    // The main window switches to the gas map page of the configured strategy.
    if (auto* main = qobject_cast<TFormMain*>(&m_main))
        main->Pages()->setCurrentIndex(
            m_config.Config().StrategyFlag == strategyCompensated ? pageGasMapComp : pageGasMapSlave);
    m_timer.start();
    ShowMeters();
    Refresh();
}

void TFormAutotune::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // This acts only on a real hide of a shown form. It stops the timer and closes the tuner, so
    // the next show starts from the beginning.
    if (!m_shown || isVisible())
        return;
    m_shown = false;
    m_timer.stop();
    Tune().Close();
}

void TFormAutotune::TimerStepTimer() {
    Tune().Tick();
    // m_flash toggles every tick; Refresh uses it to blink the Start button. ShowMeters runs again
    // because the reference can change during a run.
    m_flash = !m_flash;
    ShowMeters();
    Refresh();
}

void TFormAutotune::ButtonStartClick() {
    Tune().Start();
}

void TFormAutotune::ButtonCancelClick() {
    Tune().Cancel();
}

void TFormAutotune::SliderRPMValueChanged(int value) {
    // Refresh follows so that the target label shows the new value.
    Tune().SetTargetRpm(value);
    Refresh();
}

// Scales and bands of the meters, which follow the strategy and the target.
void TFormAutotune::ShowMeters() {
    // With the compensated strategy the bank meters show fuel trim on a fixed −15 to +15 % scale.
    // Otherwise they show petrol time from channel 0 for bank 1 and channel 4 for bank 2.
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    const TDerivedMeasures& now = Tune().Current();
    for (const int bank : {1, 2}) {
        TSweepMeter* meter = bank == 1 ? m_meterBank1 : m_meterBank2;
        if (compensated) {
            meter->SetRange(-15, 15, 6);
            meter->SetFormat("%+2.1f");
            continue;
        }
        // Petrol time: centred on the reference once it is measured, half of it either
        // side, so that the 96 to 104 % band reads as a band; before that from 0 to the
        // next 5 ms above what the engine shows (at 3000 rpm it is past 5 ms).
        const double reference = Tune().Reference(bank);
        if (reference > 0) {
            // A reference of 4 ms gives a scale from 2 to 6 ms.
            meter->SetRange(0.5 * reference, 1.5 * reference, 4);
        } else {
            const double shown = now.PetrolTime[bank == 1 ? 0 : 4];
            // A shown time of 6.3 ms gives ceil(1.26) = 2, so the scale runs from 0 to 10.
            // Anything up to 5 ms keeps 0 to 5.
            meter->SetRange(0, std::max(5.0, 5 * std::ceil(shown / 5)), 5);
        }
        meter->SetFormat("%1.2f");
    }
    const QString unit = compensated ? QStringLiteral("%") : QStringLiteral("ms");
    m_meterBank1->SetCaption(tr("Bank 1") + QLatin1Char(' ') + unit);
    m_meterBank2->SetCaption(tr("Bank 2") + QLatin1Char(' ') + unit);
    // The band is ±300 rpm in the meter's thousands: a target of 2500 gives 2.2 to 2.8.
    const double target = Tune().TargetRpm() / 1000;
    m_meterRpm->SetBand(std::make_pair(target - 0.3, target + 0.3));
}

// Every widget is rewritten from the tuner's state. The bank 2 meter and correction are hidden
// when the configuration has one bank.
void TFormAutotune::Refresh() {
    const TAutoTune& t = Tune();
    const TDerivedMeasures& m = t.Current();
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    const bool two = m_config.Config().Banks > 1;
    m_meterRpm->SetValue(m.RPM / 1000.0);
    m_meterWater->SetValue(m.ReducerTemp);
    m_meterBank1->SetValue(compensated ? m.FuelTrim1 : m.PetrolTime[0]);
    m_meterBank2->SetValue(compensated ? m.FuelTrim2 : m.PetrolTime[4]);
    m_meterBank1->SetBand(t.BankBand(1));
    m_meterBank2->SetBand(t.BankBand(2));
    m_meterBank2->setVisible(two);
    m_correction2->setVisible(two);
    m_ledLambda->SetLit(t.LedLambda());
    m_ledRpm->SetLit(t.LedRpm());
    m_ledTinj->SetLit(t.LedTinj());
    // The text is compared before it is set, so ticks with unchanged instructions do not reset the
    // box.
    if (m_instructions->toPlainText() != t.Instructions())
        m_instructions->setPlainText(t.Instructions());
    m_progress->setValue(t.Progress());
    m_start->setEnabled(t.StartEnabled());
    // A flashing button: its highlight comes and goes with the step timer.
    m_start->setStyleSheet(t.StartFlashing() && m_flash ? QStringLiteral("background-color: #5fd35f;") : QString());
    m_cancel->setEnabled(t.CancelEnabled());
    m_cancel->setText(t.CancelIsExit() ? tr("Exit") : tr("Cancel"));
    m_slider->setEnabled(t.SettingsEnabled());
    m_water->setEnabled(t.SettingsEnabled());
    m_labelTarget->setText(tr("%1 RPM").arg(QString::asprintf("%4.0f", t.TargetRpm())));
    // What the run has done to the map where the engine runs: a pass that starts from a
    // flattened map, or a run put back as it was, adds nothing that the installer must read.
    const auto percent = [](double value) {
        // asprintf always writes a point, which is then replaced by the locale's decimal mark:
        // +1.5 % reads "+1,5 %" in a comma locale.
        return QString::asprintf("%+.1f %%", value).replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    m_correction1->setText(percent(t.NetCorrection(1)));
    m_correction2->setText(percent(t.NetCorrection(2)));
}

void TFormAutotune::ShowWarning(const QString& text) {
    m_dialogs.Warning(this, text, QMessageBox::Ok);
}

void TFormAutotune::ShowMessage(const QString& text, int ms) {
    m_feedback.ShowMessage(text, ms);
}

// The maps are repainted only when the main window is a TFormMain.
void TFormAutotune::MapsChanged() {
    if (auto* main = qobject_cast<TFormMain*>(&m_main))
        main->RepaintMaps();
}

// Without a wizard this is false, and WizardTuneFinished below does nothing.
bool TFormAutotune::WizardVisible() const {
    return m_wizard && m_wizard->WizardVisible();
}

void TFormAutotune::WizardTuneFinished() {
    if (m_wizard)
        m_wizard->WizardTuneFinished();
}

} // namespace ambrel::ui
