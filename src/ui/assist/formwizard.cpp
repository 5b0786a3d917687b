// SPDX-License-Identifier: GPL-3.0-or-later
#include "formwizard.h"

#include "formautotune.h"

#include "config/datamap.h"
#include "config/numbertext.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "session/session.h"
#include "ui/main/dialogservice.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/windowmodule.h"
#include "ui/widgets/sweepmeter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// Each call appends a page to the stack, so the order of the calls below fixes the indices Refresh
// selects: welcome 0, clear 1, detect 2, timings 3, report 4.
QWidget* Page(QStackedWidget* pages, const char* name) {
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addWidget(page);
    return page;
}

// A 0 to 100 bar; Refresh feeds the run's one Progress value into all three of them.
QProgressBar* Progress(QWidget* parent, const char* name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 100);
    return bar;
}

// Read-only because the run fills these boxes; the user only reads or selects the text.
QPlainTextEdit* Memo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    return memo;
}

// A half-dial from 0 to max with steps divisions; format is the number shown under the needle.
TSweepMeter* Meter(QWidget* parent, const char* name, double max, int steps, const char* format) {
    auto* meter = new TSweepMeter(TSweepMeter::TStyle::Dial180, parent);
    meter->setObjectName(QLatin1String(name));
    meter->SetRange(0, max, steps);
    meter->SetFormat(format);
    meter->setMinimumSize(170, 120);
    return meter;
}

} // namespace

// The run gets the data map and this panel as its host, so its steps reach the link, the
// acquisitions and the main window through the TWizardHost overrides below.
TFormWizard::TFormWizard(const TWindowContext& c)
    : QWidget(&c.MainWindow), m_link(c.Link), m_config(c.Config), m_acquisitions(c.Acquisitions),
      m_dialogs(c.Dialogs), m_feedback(c.Feedback), m_main(c.MainWindow), m_session(c.Session),
      m_run(c.Config, *this) {
    setObjectName(QStringLiteral("FormWizard"));
    setAutoFillBackground(true);
    m_abort = new QPushButton(this);
    m_abort->setObjectName(QStringLiteral("ButtonCancel"));
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("ButtonNext"));
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(m_abort);
    toolbar->addStretch();
    toolbar->addWidget(m_next);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    // The welcome text is 1.3 times the default size and sits beside a 0 to 120 thermometer that
    // Refresh drives from ReducerTemp.
    QWidget* welcome = Page(m_pages, "TabWelcome");
    m_welcome = Memo(welcome, "InstructionsWelcome");
    QFont big = m_welcome->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_welcome->setFont(big);
    m_water = new TSweepMeter(TSweepMeter::TStyle::Thermometer, welcome);
    m_water->setObjectName(QStringLiteral("MeterWaterTemp"));
    m_water->SetRange(0, 120, 6);
    m_water->SetFormat("%3.0f");
    auto* welcomeLayout = new QHBoxLayout(welcome);
    welcomeLayout->addWidget(m_welcome, 1);
    welcomeLayout->addWidget(m_water);

    QWidget* clear = Page(m_pages, "TabClear");
    m_labelClearing = new QLabel(clear);
    m_labelClearing->setObjectName(QStringLiteral("LabelClearing"));
    m_progressClear = Progress(clear, "ProgressClear");
    auto* clearLayout = new QVBoxLayout(clear);
    clearLayout->addStretch();
    clearLayout->addWidget(m_labelClearing);
    clearLayout->addWidget(m_progressClear);
    clearLayout->addStretch();

    QWidget* detect = Page(m_pages, "TabDetect");
    m_labelDetecting = new QLabel(detect);
    m_labelDetecting->setObjectName(QStringLiteral("LabelDetecting"));
    m_progressDetect = Progress(detect, "ProgressDetect");
    m_memoDetect = Memo(detect, "MemoDetect");
    auto* detectLayout = new QVBoxLayout(detect);
    detectLayout->addWidget(m_labelDetecting);
    detectLayout->addWidget(m_progressDetect);
    detectLayout->addWidget(m_memoDetect, 1);

    // The timings page: four dials above, two bank dials and the limits grid below.
    QWidget* minMax = Page(m_pages, "TabMinMax");
    m_labelMinMax = new QLabel(minMax);
    m_labelMinMax->setObjectName(QStringLiteral("LabelMinMaxInstruction"));
    m_progressMinMax = Progress(minMax, "ProgressMinMax");
    // Refresh writes RPM divided by 1000, so a full scale of 6 is 6000 rpm; the MAP range set here
    // is replaced on each Refresh.
    m_meterRpm = Meter(minMax, "MeterRPM", 6, 6, "%1.2f");
    m_meterMap = Meter(minMax, "MeterMAP", 1.5, 3, "%1.2f");
    // The bank dials show petrol injection times, in the same milliseconds as the unit labels of
    // the limits grid.
    m_meterBank1 = Meter(minMax, "MeterBank1", 20, 4, "%2.1f");
    m_meterBank2 = Meter(minMax, "MeterBank2", 20, 4, "%2.1f");
    m_meterLambda1 = Meter(minMax, "MeterLambda1", 5, 5, "%1.2f");
    m_meterLambda2 = Meter(minMax, "MeterLambda2", 5, 5, "%1.2f");
    const auto field = [minMax](const char* name, bool readOnly) {
        auto* edit = new QLineEdit(minMax);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(readOnly);
        edit->setMaximumWidth(70);
        return edit;
    };
    // Only Bank 1's maximum is editable; the other three boxes just show the run's statistics.
    m_min1 = field("IndicatorMin1", true);
    m_max1 = field("EditMax1", false);
    m_min2 = field("IndicatorMin2", true);
    m_max2 = field("IndicatorMax2", true);
    auto* minMaxLayout = new QVBoxLayout(minMax);
    minMaxLayout->addWidget(m_labelMinMax);
    minMaxLayout->addWidget(m_progressMinMax);
    auto* meters = new QGridLayout;
    meters->addWidget(m_meterRpm, 0, 0);
    meters->addWidget(m_meterMap, 0, 1);
    meters->addWidget(m_meterLambda1, 0, 2);
    meters->addWidget(m_meterLambda2, 0, 3);
    meters->addWidget(m_meterBank1, 1, 0);
    meters->addWidget(m_meterBank2, 1, 1);
    auto* limits = new QGridLayout;
    const auto label = [minMax](const char* name) {
        auto* l = new QLabel(minMax);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_labelMinimum = label("LabelMinimum");
    m_labelMaximum = label("LabelMaximum");
    m_labelBank1 = label("LabelBank1");
    m_labelBank2 = label("LabelBank2");
    limits->addWidget(m_labelMinimum, 0, 1);
    limits->addWidget(m_labelMaximum, 0, 2);
    limits->addWidget(m_labelBank1, 1, 0);
    limits->addWidget(m_min1, 1, 1);
    limits->addWidget(m_max1, 1, 2);
    limits->addWidget(m_labelBank2, 2, 0);
    limits->addWidget(m_min2, 2, 1);
    limits->addWidget(m_max2, 2, 2);
    // Row 1 is Bank 1 and row 2 is Bank 2, each with an "ms" unit label in column 3.
    for (int row = 1; row <= 2; ++row) {
        m_unitLabels[row - 1] = label(row == 1 ? "LabelUnit1" : "LabelUnit2");
        limits->addWidget(m_unitLabels[row - 1], row, 3);
    }
    // The stretch on the empty row 3 keeps the three grid rows packed at the top.
    limits->setRowStretch(3, 1);
    // The limits grid fills the two free cells beside the bank dials (row 1, columns 2 and 3).
    meters->addLayout(limits, 1, 2, 1, 2, Qt::AlignTop);
    minMaxLayout->addLayout(meters, 1);

    QWidget* report = Page(m_pages, "TabReport");
    m_labelFinished = new QLabel(report);
    m_labelFinished->setObjectName(QStringLiteral("LabelFinished"));
    m_memoReport = Memo(report, "MemoReport");
    m_memoReport->setFont(QFont(QStringLiteral("Monospace")));
    m_ok = new QPushButton(QStringLiteral("OK"), report);
    m_ok->setObjectName(QStringLiteral("ButtonOk"));
    auto* reportLayout = new QVBoxLayout(report);
    reportLayout->addWidget(m_labelFinished);
    reportLayout->addWidget(m_memoReport, 1);
    reportLayout->addWidget(m_ok, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(m_pages, 1);

    connect(m_next, &QPushButton::clicked, this, &TFormWizard::ButtonNextClick);
    connect(m_abort, &QPushButton::clicked, this, &TFormWizard::ButtonCancelClick);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
    // Only Return commits the new ceiling; text that ReadUserNumber cannot read is ignored and the
    // box is rewritten from the run's statistics once it loses focus.
    connect(m_max1, &QLineEdit::returnPressed, this, [this] {
        // A comma or a full stop, as in every number box.
        if (const std::optional<double> v = ReadUserNumber(m_max1->text()))
            m_run.SetTimingCeiling(*v);
    });
    // Every change of the run redraws the whole panel through Refresh.
    connect(&m_run, &TWizardRun::Changed, this, &TFormWizard::Refresh);
    connect(&m_acquisitions, &TAcquisitions::MeasuresDerived, this, [this](quint16) {
        m_run.Sample(m_acquisitions.Measures()); // keeps the current measures even between steps
        // The flash flag toggles on each set of derived measures; Refresh paints Next green only
        // while it is true, so a flashing Next blinks at the measurement rate.
        m_flash = !m_flash;
    });
    // RetranslateUi ends with Refresh, so the panel shows the run's state before it is first
    // shown; the panel starts hidden and is opened by showing it.
    RetranslateUi();
    hide();
}

void TFormWizard::RetranslateUi() {
    setWindowTitle(tr("Wizard"));
    // A panel inside the main window: it has no title a screen reader would read.
    setAccessibleName(tr("Set-up wizard"));
    m_welcome->setAccessibleName(tr("Instructions"));
    m_memoDetect->setAccessibleName(m_labelDetecting->text());
    m_memoReport->setAccessibleName(m_labelFinished->text());
    m_progressClear->setAccessibleName(m_labelClearing->text());
    m_progressDetect->setAccessibleName(m_labelDetecting->text());
    m_progressMinMax->setAccessibleName(m_labelMinMax->text());
    m_abort->setText(tr("Abort"));
    // Next reads "Skip" while the current step can be skipped, and Refresh keeps the text in step.
    m_next->setText(m_run.NextIsSkip() ? tr("Skip") : tr("Next"));
    m_labelClearing->setText(tr("Clearing configuration ..."));
    m_labelDetecting->setText(tr("Auto-detection in progress ..."));
    m_labelFinished->setText(tr("Wizard has finished."));
    m_labelMinMax->setText(tr("Rev up past 2500RPM and release ..."));
    m_meterRpm->SetCaption(tr("RPM"));
    m_meterMap->SetCaption(tr("MAP"));
    m_meterBank1->SetCaption(tr("Bank 1"));
    m_meterBank2->SetCaption(tr("Bank 2"));
    m_meterLambda1->SetCaption(tr("Lambda 1"));
    m_meterLambda2->SetCaption(tr("Lambda 2"));
    m_water->SetCaption(tr("Water °C"));
    m_labelMinimum->setText(tr("Minimum:"));
    m_labelMaximum->setText(tr("Maximum:"));
    m_labelBank1->setText(tr("Bank 1"));
    m_labelBank2->setText(tr("Bank 2"));
    for (QLabel* unit : m_unitLabels)
        unit->setText(tr("ms"));
    m_min1->setAccessibleName(tr("Bank 1") + QLatin1Char(' ') + tr("Minimum:"));
    m_max1->setAccessibleName(tr("Bank 1") + QLatin1Char(' ') + tr("Maximum:"));
    m_min2->setAccessibleName(tr("Bank 2") + QLatin1Char(' ') + tr("Minimum:"));
    m_max2->setAccessibleName(tr("Bank 2") + QLatin1Char(' ') + tr("Maximum:"));
    // The run gets its report's names in the current language, and gets them again on each
    // language change.
    m_run.SetReportLists({tr("Wasted spark coil"), tr("Direct coil"), tr("Crank/cam shaft")},
                         {tr("None"), tr("0 - 1 Volt"), tr("0 - 5 Volt"), tr("5 - 0 Volt"), tr("0.8 - 1.6 Volt")});
    Refresh();
}

// A language change retranslates every text before the base class handles the event.
void TFormWizard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// The panel is laid over the main window's page area; without a TFormMain its geometry is left as
// it is, but it is still raised.
void TFormWizard::Place() {
    if (auto* main = qobject_cast<TFormMain*>(&m_main)) {
        const QRect pages(main->Pages()->mapTo(main, QPoint(0, 0)), main->Pages()->size());
        // On the Toolbar page only a strip as tall as Next plus 20 pixels is covered, so the main
        // window's pages stay usable below it.
        const bool toolbarOnly = m_run.Page() == TWizardPage::Toolbar;
        setGeometry(toolbarOnly ? QRect(pages.topLeft(), QSize(pages.width(), m_next->sizeHint().height() + 20))
                                : pages);
    }
    // Raised so the main window's own widgets never cover the panel.
    raise();
}

void TFormWizard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The setup below runs once for each opening; hideEvent clears m_shown when the panel really
    // closes.
    if (m_shown)
        return;
    m_shown = true;
    // The auto-tune window is closed, bound to this wizard and aimed at 2500 rpm, the speed the
    // timings page asks the driver to pass.
    if (TFormAutotune* tune = AutoTune()) {
        tune->close();
        tune->SetWizard(this);
        tune->Tune().SetTargetRpm(2500);
    }
    m_memoDetect->clear();
    // The page in front is remembered so that an abort can return to it.
    if (auto* main = qobject_cast<TFormMain*>(&m_main))
        m_pageBefore = main->Pages()->currentIndex();
    GuideMainWindow(true);
    m_run.Show();
    // The new-ECU text is used only when the run reports a new ECU and the link is connected; any
    // other case warns that the current configuration will be lost.
    m_welcome->setPlainText(
        m_run.NewEcu() && m_link.ECUisConnected()
            ? tr("A new ECU has been detected: this Wizard sets it up.\n\nPlease warm the engine up to 50°C and let it "
                 "idle.\nPress the Next button when ready.\n\nUse the Abort button to stop the Wizard at anytime.")
            : tr("Welcome to the configuration Wizard.\n\nPlease warm the engine up to 50°C and let it idle.\nPress "
                 "the Next button when ready.\n\nWARNING: the current configuration will be lost.\nUse the Abort "
                 "button to stop the Wizard and recall the previous configuration."));
    // Placed last, once the run has chosen its first page.
    Place();
}

void TFormWizard::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Nothing is undone for a hide that leaves the panel visible or that comes without a matching
    // open.
    if (!m_shown || isVisible())
        return;
    m_shown = false;
    // The run is closed before the auto-tune window lets go of the wizard and the main window's
    // controls and tabs come back.
    m_run.Close();
    if (TFormAutotune* tune = AutoTune())
        tune->SetWizard(nullptr);
    GuideMainWindow(false);
}

// Controls are found by object name; a name with no widget is skipped.
void TFormWizard::GuideMainWindow(bool running) {
    // While the wizard drives the ECU the installer neither changes fuel by hand nor
    // opens the trouble codes, and the wizard is not started a second time.
    for (const char* name : {"PowerSwitchButton", "CheckEngine"})
        if (QWidget* w = m_main.findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(!running);
    if (QWidget* w = m_main.findChild<QWidget*>(QStringLiteral("ButtonWizard")))
        w->setVisible(!running);
    // Only on closing are the page limits lifted, so every tab of the main window is back.
    if (!running)
        if (auto* main = qobject_cast<TFormMain*>(&m_main))
            main->NoPageLimit();
}

void TFormWizard::ShowMainPages(const QList<TMainPage>& shown, TMainPage selected) {
    auto* main = qobject_cast<TFormMain*>(&m_main);
    if (!main)
        return;
    // The gas map tab depends on the strategy flag at the time of the call: the compensated page
    // for strategyCompensated, otherwise the slave page.
    const auto index = [this](TMainPage page) {
        switch (page) {
        case TMainPage::General:
            return pageGeneral;
        case TMainPage::Functions:
            return pageFunctions;
        case TMainPage::GasMap:
            return m_config.Config().StrategyFlag == strategyCompensated ? pageGasMapComp : pageGasMapSlave;
        case TMainPage::Drivability:
            return pageDrivability;
        }
        // Any value outside the four cases falls back to the General page.
        return pageGeneral;
    };
    QList<TPageIndex> pages;
    for (TMainPage page : shown)
        pages << index(page);
    // The shown list limits the main window's tabs first, then the selected page is brought to
    // front.
    main->LimitPages(pages);
    main->Pages()->setCurrentIndex(index(selected));
}

void TFormWizard::ButtonNextClick() {
    // The question is asked only when Next acts as Skip; a plain Next goes straight to the run.
    if (m_run.NextIsSkip() &&
        m_dialogs.Question(this, tr("Are you sure that you want to skip this step ?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_run.Next();
}

void TFormWizard::ButtonCancelClick() {
    if (m_dialogs.Question(this, tr("Are you sure that you want to abort the Wizard ?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The run is aborted before hide, so the Close that hideEvent then calls finds it already
    // aborted.
    m_run.Abort();
    hide();
    // Abandoned, the wizard leaves the main window on the page it found (its tabs are all
    // back once it has closed).
    if (auto* main = qobject_cast<TFormMain*>(&m_main); main && m_pageBefore >= 0)
        main->Pages()->setCurrentIndex(m_pageBefore);
}

void TFormWizard::Refresh() {
    const TDerivedMeasures& m = m_run.Current();
    // Run pages map onto the stack indices set up in the constructor; Toolbar keeps the last index
    // but hides the stack.
    switch (m_run.Page()) {
    case TWizardPage::Welcome:
        m_pages->setCurrentIndex(0);
        break;
    case TWizardPage::Clear:
        m_pages->setCurrentIndex(1);
        break;
    case TWizardPage::Detect:
        m_pages->setCurrentIndex(2);
        break;
    case TWizardPage::Timings:
        m_pages->setCurrentIndex(3);
        break;
    case TWizardPage::Report:
        m_pages->setCurrentIndex(4);
        break;
    case TWizardPage::Toolbar:
        break;
    }
    m_pages->setVisible(m_run.Page() != TWizardPage::Toolbar);
    // While hidden the geometry is left alone; showEvent places the panel when it opens.
    if (isVisible())
        Place();
    // The run decides which buttons are enabled and whether Next flashes; the panel only reflects
    // it.
    m_abort->setEnabled(m_run.AbortEnabled());
    m_next->setEnabled(m_run.NextEnabled());
    m_next->setText(m_run.NextIsSkip() ? tr("Skip") : tr("Next"));
    m_next->setStyleSheet(m_run.NextFlashing() && m_run.NextEnabled() && m_flash
                              ? QStringLiteral("background-color: #5fd35f;")
                              : QString());
    m_water->SetValue(m.ReducerTemp);
    m_progressClear->setValue(m_run.Progress());
    m_progressDetect->setValue(m_run.Progress());
    m_progressMinMax->setValue(m_run.Progress());
    // The detection memo is rebuilt from all of the run's lines joined by newlines.
    const QStringList& lines = m_run.DetectLines();
    if (m_memoDetect->blockCount() - 1 != lines.size())
        m_memoDetect->setPlainText(lines.join(QLatin1Char('\n')));
    const wizard::TTimingStats& s = m_run.Stats();
    m_meterRpm->SetValue(m.RPM / 1000.0);
    // The MAP dial's scale follows the highest MAP seen: from 1100 up to 1499 gives 1.5, 1500 to
    // 1999 gives 2.0, anything else gives 2.5; for example, a MaxMap of 1600 gives a 0 to 2.0 dial
    // with 4 divisions.
    const double fullScale = s.MaxMap >= 1100 && s.MaxMap < 1500 ? 1.5 : s.MaxMap >= 1500 && s.MaxMap < 2000 ? 2.0 : 2.5;
    m_meterMap->SetRange(0, fullScale, static_cast<int>(fullScale * 2));
    // MAP is divided by 1000 to match the dial's scale.
    m_meterMap->SetValue(m.MAP / 1000);
    m_meterLambda1->SetValue(m.Lambda1);
    m_meterLambda2->SetValue(m.Lambda2);
    m_meterBank1->SetValue(m.PetrolTime[0]);
    m_meterBank2->SetValue(m.PetrolTime[4]);
    m_min1->setText(QString::asprintf("%2.2f", s.MinPetrol[0]));
    // While the user is typing a ceiling into the box it is not overwritten.
    if (!m_max1->hasFocus())
        m_max1->setText(QString::asprintf("%2.2f", s.MaxPetrol[0]));
    m_min2->setText(QString::asprintf("%2.2f", s.MinPetrol[1]));
    m_max2->setText(QString::asprintf("%2.2f", s.MaxPetrol[1]));
    // An empty report list leaves the memo's last text in place.
    if (!m_run.ReportLines().isEmpty())
        m_memoReport->setPlainText(m_run.ReportLines().join(QLatin1Char('\n')));
}

// ------------------------------------------------------------------ TWizardHost

void TFormWizard::SendCommand(const QByteArray& payload) {
    m_link.SendCommand(payload, nullptr, 0);
}

void TFormWizard::SetStandardAcquisition(bool on) {
    m_acquisitions.SetStandardAcquisition(on);
}

void TFormWizard::SetStatusUpdate(bool on) {
    m_acquisitions.SetStatusUpdate(on);
}

void TFormWizard::ClearActivityMasks() {
    m_acquisitions.Raw().Slot[62] = 0;
    m_acquisitions.Raw().Slot[63] = 0;
}

void TFormWizard::RequestSequence() {
    m_acquisitions.RequestSequence();
}

TSequenceResult TFormWizard::Sequence() const {
    return m_acquisitions.Sequence();
}

// Without a session the strategy is not sent, and nothing reports it.
void TFormWizard::SelectStrategy(int strategyFlag) {
    if (m_session)
        m_session->SendStrategy(strategyFlag, 0);
}

void TFormWizard::Banner(const QString& text, int ms) {
    m_feedback.ShowInformation(text, ms, &m_main);
}

// Warnings use the same information banner for a fixed 2000 ms.
void TFormWizard::WarningBanner(const QString& text) {
    m_feedback.ShowInformation(text, 2000, &m_main);
}

void TFormWizard::Warning(const QString& text) {
    m_dialogs.Warning(this, text, QMessageBox::Ok);
}

// The first TFormAutotune child of the main window, or null; every caller here skips its work when
// there is none.
TFormAutotune* TFormWizard::AutoTune() {
    return m_main.findChild<TFormAutotune*>(); // a dialog window of the main window
}

// Mode 1 is idle tuning with a 750 rpm target; any other mode is high-speed tuning, which keeps
// the tuner's current target, 2500 rpm after showEvent.
void TFormWizard::OpenTuning(int mode) {
    if (TFormAutotune* tune = AutoTune()) {
        tune->SetWizard(this);
        if (mode == 1)
            tune->Tune().SetTargetRpm(750);
        tune->ShowTuning(mode == 1 ? TTuneMode::Idle : TTuneMode::HighSpeed, true);
    }
}

void TFormWizard::CloseTuning() {
    if (TFormAutotune* tune = AutoTune())
        tune->close();
}

// Only shows the main window's RPM source and pulses-per-rev controls; it never hides them.
void TFormWizard::ShowRpmControls() {
    for (const char* name : {"LabelSourceOfRPMSignal", "ComboBoxRPMSource", "LabelPulsesPerRev", "EditPulsesPerRev"})
        if (QWidget* w = m_main.findChild<QWidget*>(QLatin1String(name)))
            w->setVisible(true);
}

} // namespace ambrel::ui
