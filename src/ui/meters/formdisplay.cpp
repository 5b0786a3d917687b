// SPDX-License-Identifier: GPL-3.0-or-later
#include "formdisplay.h"

#include "displaymeters.h"
#include "tracechart.h"
#include "tracerows.h"

#include "config/datamap.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "ui/main/dialogservice.h"
#include "ui/main/programsettings.h"
#include "ui/widgets/latchbutton.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace ambrel::ui {

namespace {

// The chart background's end colour tells the recorder's state.
QColor EndColour(TRecorderState state) {
    // Idle falls out of the switch to the navy below, which is also the colour the chart's
    // constructor starts with, so a new chart already matches an idle recorder.
    switch (state) {
    case TRecorderState::Recording:
        return QColor(128, 0, 0); // maroon
    case TRecorderState::Playback:
        return QColor(128, 128, 0); // olive
    case TRecorderState::Idle:
        break;
    }
    return QColor(0, 0, 128); // navy
}

} // namespace

// The window flags keep the window above the others and ask for a fixed-size frame on Windows; the
// body builds the chart panel above the engine meters and injector dials, wires the signals, then
// registers the window as the recorder's view.
TFormDisplay::TFormDisplay(TAcquisitions& acquisitions, TLinkManager& link, TDataMap& config,
                           TDialogService& dialogs, TSettingsStore* settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_acq(acquisitions),
      m_link(link),
      m_config(config),
      m_dialogs(dialogs),
      m_settings(settings) {
    setObjectName(QStringLiteral("FormDisplay"));

    // The chart panel: the trace list with its titles, the chart, the buttons.
    m_graph = new QWidget(this);
    m_graph->setObjectName(QStringLiteral("PanelGraph"));
    m_traceTitle = new QLabel(m_graph);
    m_traceTitle->setObjectName(QStringLiteral("LabelTrace"));
    m_maxTitle = new QLabel(m_graph);
    m_maxTitle->setObjectName(QStringLiteral("LabelMax"));
    m_rows = new TTraceRows(m_graph);
    // The trace list keeps a fixed width so that the chart, added with stretch 1 beside it, takes
    // all the extra room when the window grows.
    m_rows->setFixedWidth(250);
    m_chart = new TTraceChart(m_graph);
    auto* buttons = new QWidget(m_graph);
    buttons->setObjectName(QStringLiteral("PanelButtons"));
    m_load = new TLatchButton(buttons);
    m_load->setObjectName(QStringLiteral("ButtonLoad"));
    // QKeySequence::Open gives Load the platform's usual open shortcut.
    m_load->setShortcut(QKeySequence::Open);
    m_save = new TLatchButton(buttons);
    m_save->setObjectName(QStringLiteral("ButtonSave"));
    // With a custom policy a right-click emits customContextMenuRequested, which is connected
    // below to pop up the Standard/Minimums menu at the click point.
    m_save->setContextMenuPolicy(Qt::CustomContextMenu);
    m_recorded = new QLabel(buttons);
    m_recorded->setObjectName(QStringLiteral("LabelRecorded"));
    // The menu is a child of the Save button and is destroyed with it.
    m_popup = new QMenu(m_save);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_standard = m_popup->addAction(QString());
    m_standard->setObjectName(QStringLiteral("StdAcq1"));
    // Standard starts checked, the same mode that showEvent selects each time the window is
    // opened.
    m_standard->setCheckable(true);
    m_standard->setChecked(true);
    m_minimums = m_popup->addAction(QString());
    m_minimums->setObjectName(QStringLiteral("MinAcq1"));
    m_minimums->setCheckable(true);

    auto* titles = new QHBoxLayout;
    titles->setContentsMargins(4, 0, 4, 0);
    titles->addWidget(m_traceTitle, 1);
    titles->addWidget(m_maxTitle);
    auto* list = new QVBoxLayout;
    list->setSpacing(2);
    list->addLayout(titles);
    list->addWidget(m_rows, 1);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(list);
    top->addWidget(m_chart, 1);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(m_load);
    buttonRow->addWidget(m_save);
    buttonRow->addSpacing(12);
    buttonRow->addWidget(m_recorded, 1);
    auto* graphLayout = new QVBoxLayout(m_graph);
    graphLayout->setContentsMargins(4, 4, 4, 2);
    graphLayout->addLayout(top, 1);
    graphLayout->addWidget(buttons);

    m_meters = new TEngineMeters(this);
    m_injectors = new TInjectorDials(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_meters);
    layout->addWidget(m_injectors);
    // 1000 x 860 is the size that PlaceOnScreen measures against the screen when the window is
    // shown.
    resize(1000, 860);

    // Each trace row and chart graph takes its setting and shown state from the acquisitions
    // before the connections below exist, so nothing raised by this setup reaches those handlers.
    for (int t = 0; t < kTraceCount; ++t)
        TraceSettingChanged(t);

    // The shown flag goes both to the acquisitions, which keep it, and to the chart, which hides
    // or shows the graph.
    connect(m_rows, &TTraceRows::ShownChanged, this, [this](int trace, bool shown) {
        m_acq.SetTraceShown(trace, shown);
        m_chart->SetTraceShown(trace, shown);
    });
    connect(m_rows, &TTraceRows::MaxCommitted, this, [this](int trace, double max) {
        m_acq.SetTraceMax(trace, max);
        // During playback the loaded file is reloaded so that the traces are drawn again with the
        // new maximum.
        if (m_acq.Playback())
            m_acq.ReloadTrace();
    });
    connect(m_save, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(m_load, &QPushButton::clicked, this, [this] { ButtonLoadClick(); });
    connect(m_save, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_save->mapToGlobal(at)); });
    connect(m_standard, &QAction::triggered, this, [this](bool checked) { StdAcq1Click(checked); });
    connect(m_minimums, &QAction::triggered, this, [this](bool checked) { MinAcq1Click(checked); });
    connect(m_chart, &TTraceChart::DoubleClicked, this, [this] { Chart1DblClick(); });
    // The display step of the live-status poll refreshes the window while it shows.
    connect(&m_acq, &TAcquisitions::AcquisitionStep, this, [this](bool meters) {
        // Only steps flagged as meter steps refresh, and only while the window is visible.
        if (meters && isVisible())
            RefreshMeters();
    });
    connect(&m_acq, &TAcquisitions::RecordingChanged, this, [this] { ShowRecordedLines(); });

    // From here the acquisitions call this window's TTraceView methods; the destructor unregisters
    // it so that no call reaches a destroyed window.
    m_acq.SetTraceView(this);
    ClearTraces();
    ResetTraceAxes();
    RetranslateUi();
}

TFormDisplay::~TFormDisplay() {
    m_acq.SetTraceView(nullptr);
}

void TFormDisplay::RetranslateUi() {
    // Outside Idle the title is the caption given by ShowRecorderState, and retranslating must not
    // overwrite it.
    if (m_state == TRecorderState::Idle)
        setWindowTitle(tr("Display"));
    m_load->setText(tr("Load"));
    m_load->setToolTip(tr("Load acquisition data"));
    m_load->setAccessibleName(tr("Load"));
    m_save->setText(tr("Save"));
    m_save->setToolTip(tr("Save acquisition data to disk") + QLatin1Char('\n') +
                       tr("Right-click: Standard or Minimums acquisition"));
    m_save->setAccessibleName(tr("Save"));
    m_standard->setText(tr("Standard"));
    m_minimums->setText(tr("Minimums"));
    m_traceTitle->setText(tr("Trace"));
    m_maxTitle->setText(tr("Max"));
    m_rows->RetranslateUi();
    m_meters->RetranslateUi();
    m_injectors->RetranslateUi();
    // The recorded-lines label is rebuilt so its text follows the new language too.
    ShowRecordedLines();
}

void TFormDisplay::changeEvent(QEvent* event) {
    // LanguageChange arrives when the installed translator changes; the base handler still runs
    // for every event.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- showing and hiding

std::optional<QPoint> TFormDisplay::PlaceOnScreen(const QSize& window, const QRect& available) {
    // Example: a 1000 x 860 window on a screen with 1366 x 728 available is too tall, so the
    // caller maximises it.
    if (available.width() < window.width() || available.height() < window.height())
        return std::nullopt;
    // Example: available (0,0) 1920 x 1040 has centre (959,519) and a 1000 x 860 window has centre
    // (499,429), so the window goes to (460,90).
    const QPoint centred = available.center() - QRect(QPoint(0, 0), window).center();
    return QPoint(centred.x(), std::max(centred.y(), available.top()));
}

void TFormDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system (restoring from minimised), so the meters
    // and acquisition mode are not reset.
    if (event->spontaneous())
        return; // restored from the task bar: the acquisition never stopped
    // With no primary screen the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (const std::optional<QPoint> at = PlaceOnScreen(size(), screen->availableGeometry()))
            move(*at);
        else
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    m_injectors->ResetMarks();
    // The meters take their ranges from the current configuration on every show, so changes made
    // while the window was hidden apply.
    m_meters->Configure(m_config.Config());
    m_meters->ResetMarks();
    // Opening the window turns on the meters and the Standard acquisition, and the menu checks are
    // set to match.
    m_acq.SetMetersShown(true);
    m_acq.SetStandardAcquisition(true);
    m_standard->setChecked(true);
    m_minimums->setChecked(false);
    // Save is offered only while an ECU answers (the recorder decides, and follows the link).
}

void TFormDisplay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hide that is not spontaneous (closing, or hide()) stops the meters, both acquisitions, the
    // recording and the playback.
    if (event->spontaneous())
        return; // minimised: keeps polling, as a window behind others does
    m_acq.SetMetersShown(false);
    m_acq.SetStandardAcquisition(false);
    m_acq.SetMinimumsAcquisition(false);
    m_acq.SetRecording(false);
    m_acq.SetPlayback(false);
}

void TFormDisplay::closeEvent(QCloseEvent* event) {
    // The question is asked only while recording; any answer but Ok, including closing the dialog,
    // ignores the close event and recording goes on.
    if (m_acq.Recording() &&
        m_dialogs.Question(this,
                           tr("Closing this window will stop saving the acquired data.\nDo you want to proceed ?"),
                           QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    // An accepted close hides the window, and hideEvent then stops the recording.
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- refresh

void TFormDisplay::RefreshMeters() {
    // Both panels read the same measures object, and the traces are then sampled in the same step.
    const TDerivedMeasures& m = m_acq.Measures();
    m_injectors->Refresh(m);
    m_meters->Refresh(m);
    m_acq.SampleTraces();
    // While recording, the label follows the line count on every step.
    if (m_acq.Recording())
        ShowRecordedLines();
}

void TFormDisplay::ShowRecordedLines() {
    const int lines = m_acq.LinesWritten();
    // 1 gives "1 line"; 0 and every other count give "N lines".
    const QString count = lines == 1 ? tr("1 line") : tr("%1 lines").arg(lines);
    // Recording shows the running count; an idle recorder with a file name and at least one line
    // written names the file; every other case, playback included, empties the label.
    if (m_acq.Recording())
        m_recorded->setText(tr("%1 saved").arg(count));
    else if (!m_acq.TraceFileName().isEmpty() && m_state == TRecorderState::Idle && lines > 0)
        m_recorded->setText(tr("%1 saved to %2").arg(count, QFileInfo(m_acq.TraceFileName()).fileName()));
    else
        m_recorded->clear();
}

// ---------------------------------------------------------------- recorder buttons

QString TFormDisplay::AcquisitionFolder() const {
    // Without settings, or with an empty install folder, the empty path lets the file dialogs
    // choose their own start folder.
    const QString install = m_settings ? InstallFolder(*m_settings) : QString();
    if (install.isEmpty())
        return {};
    const QString folder = QDir(install).filePath(QStringLiteral("Acquisitions"));
    // mkpath also creates missing parent folders and succeeds when the folder already exists; its
    // result is not checked.
    QDir().mkpath(folder); // the recordings' home; created on first use
    return folder;
}

void TFormDisplay::ButtonSaveClick() {
    if (m_acq.Recording()) {
        // No leaves the recording running.
        if (m_dialogs.Question(this, tr("Do you want to stop saving the acquired data ?"),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            m_acq.SetRecording(false);
    } else {
        // The recording goes straight into the file: an existing one is recorded over only
        // when the user says so; No opens the dialog again.
        for (;;) {
            QString path = m_dialogs.SaveFileName(this, tr("Save acquisition data"), AcquisitionFolder(),
                                                  tr("Text file (*.txt);;All files (*.*)"));
            // An empty path means the dialog was cancelled: the recorder is left not recording and
            // the loop ends.
            if (path.isEmpty()) {
                m_acq.SetRecording(false);
                break;
            }
            // A name without a suffix gets ".txt" before the existence check, so "run" is checked
            // as "run.txt", while "run.log" is kept as typed.
            if (QFileInfo(path).suffix().isEmpty())
                path += QStringLiteral(".txt");
            if (QFileInfo::exists(path) &&
                m_dialogs.Warning(
                    this, QFileInfo(path).fileName() + tr(" already exists.\nDo you want to overwrite it ?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                continue;
            // The file name is set before recording starts, so the recorder writes to the chosen
            // file.
            m_acq.SetTraceFileName(path);
            m_acq.SetRecording(true);
            break;
        }
    }
    // The button's check comes from the recorder's actual state after the dialogs, not from the
    // click.
    m_save->setChecked(m_acq.Recording());
    ShowRecordedLines();
}

void TFormDisplay::ButtonLoadClick() {
    if (m_acq.Playback()) {
        m_acq.SetPlayback(false);
    } else {
        const QString path = m_dialogs.OpenFileName(this, tr("Load acquisition data"), AcquisitionFolder(),
                                                    tr("Text file (*.txt);;All files (*.*)"));
        // A cancelled open dialog leaves playback off.
        if (path.isEmpty()) {
            m_acq.SetPlayback(false);
        } else {
            // The file name is set before playback starts, so that file is the one played back.
            m_acq.SetTraceFileName(path);
            m_acq.SetPlayback(true);
        }
    }
    // As with Save, the check follows the playback state rather than the click.
    m_load->setChecked(m_acq.Playback());
    ShowRecordedLines();
}

// The setter called last decides the Save button and both checks.
void TFormDisplay::StdAcq1Click(bool checked) {
    // The other mode is set first and the clicked one last. Unchecking Standard therefore turns
    // Minimums on, so the two actions behave as a pair.
    m_acq.SetMinimumsAcquisition(!checked);
    m_acq.SetStandardAcquisition(checked);
}

void TFormDisplay::MinAcq1Click(bool checked) {
    // Example: checking Minimums turns Standard off first, then Minimums on.
    m_acq.SetStandardAcquisition(!checked);
    m_acq.SetMinimumsAcquisition(checked);
}

void TFormDisplay::Chart1DblClick() {
    // Both meter panels hide or show together, following the engine meters; the chart panel, added
    // with stretch 1, takes the freed height.
    const bool meters = m_meters->isVisible();
    m_meters->setVisible(!meters);
    m_injectors->setVisible(!meters);
}

// ---------------------------------------------------------------- TTraceView

void TFormDisplay::ClearTraces() {
    // The TTraceView methods from here to ResetMeterMarks apply the recorder's calls to the
    // widgets only and never call back into the acquisitions.
    m_chart->ClearTraces();
}

void TFormDisplay::ResetTraceAxes() {
    m_chart->ResetAxes();
}

void TFormDisplay::AppendTracePoint(int trace, double time, double percent) {
    m_chart->Append(trace, time, percent);
}

void TFormDisplay::DeleteFirstPoints() {
    m_chart->DeleteFirstPoints();
}

void TFormDisplay::SetTimeAxis(double from, double to) {
    m_chart->SetTimeAxis(from, to);
}

bool TFormDisplay::ShowTraceData(std::shared_ptr<const TTraceData> points, const TTraceSettings& settings) {
    std::array<double, kTraceCount> scale{};
    for (std::size_t t = 0; t < scale.size(); ++t)
        scale[t] = settings[t].Max != 0 ? 100 / settings[t].Max : 1;
    m_chart->ShowData(std::move(points), scale);
    // The data is always accepted.
    return true;
}

void TFormDisplay::TraceSettingChanged(int trace) {
    // The trace index is used as an array index unchecked, so it must lie in 0..kTraceCount-1.
    m_rows->ShowSetting(trace, m_acq.TraceSettings()[static_cast<std::size_t>(trace)]);
    m_chart->SetTraceShown(trace, m_acq.TraceShown(trace));
}

void TFormDisplay::ShowRecorderState(TRecorderState state, const QString& caption) {
    // The state is kept for RetranslateUi and the recorded-lines label; the chart's lower
    // background colour shows it as well.
    m_state = state;
    setWindowTitle(caption);
    m_chart->SetEndColour(EndColour(state));
}

void TFormDisplay::SetSaveButton(bool enabled, bool pressed) {
    m_save->setEnabled(enabled);
    m_save->setChecked(pressed);
}

void TFormDisplay::SetLoadButton(bool enabled, bool pressed) {
    m_load->setEnabled(enabled);
    m_load->setChecked(pressed);
}

void TFormDisplay::ShowAcquisitionMode(bool standard, bool minimums) {
    // QAction::setChecked emits toggled, not triggered, so this does not re-enter StdAcq1Click or
    // MinAcq1Click.
    m_standard->setChecked(standard);
    m_minimums->setChecked(minimums);
}

void TFormDisplay::ResetMeterMarks() {
    m_meters->ResetMarks();
}

void TFormDisplay::ShowError(const QString& text) {
    // Errors and notices go through the dialog service with this window as the parent.
    m_dialogs.Error(this, text);
}

void TFormDisplay::ShowNotice(const QString& text) {
    m_dialogs.Information(this, text);
}

} // namespace ambrel::ui
