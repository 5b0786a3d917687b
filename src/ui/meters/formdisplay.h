// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormDisplay: the meters and charts window. While it is shown it keeps the ECU polled
// in the Standard acquisition (or the Minimums one, chosen from the Save button's pop-up
// menu) and refreshes its meters, injector dials and chart on every display step of the
// live-status poll; hiding it stops the acquisition, the recording and the playback. It
// is the recorder's view (TTraceView): Save records the traces to a file, Load plays one
// back onto the chart.

#include "measure/traceview.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace ambrel {
class TAcquisitions;
class TDataMap;
class TLinkManager;
class TSettingsStore;
} // namespace ambrel

namespace ambrel::ui {

class TDialogService;
class TEngineMeters;
class TInjectorDials;
class TTraceChart;
class TTraceRows;

class TFormDisplay final : public QWidget, public TTraceView {
    Q_OBJECT
public:
    TFormDisplay(TAcquisitions& acquisitions, TLinkManager& link, TDataMap& config, TDialogService& dialogs,
                 TSettingsStore* settings, QWidget* parent = nullptr);
    ~TFormDisplay() override;

    // One display step: meters, injector dials, traces and, when recording, a trace line.
    void RefreshMeters();
    void RetranslateUi();

    // Where the window goes when shown on a screen with `available` room: centred, its top
    // on the screen; nullopt when it is wider or taller than that room and is maximised,
    // so that its title bar and its lower dials are never off the screen (a 768 px laptop
    // screen is lower than the window's 860 px).
    static std::optional<QPoint> PlaceOnScreen(const QSize& window, const QRect& available);

    // TTraceView
    void ClearTraces() override;
    void ResetTraceAxes() override;
    void AppendTracePoint(int trace, double time, double percent) override;
    void DeleteFirstPoints() override;
    void SetTimeAxis(double from, double to) override;
    bool ShowTraceData(std::shared_ptr<const TTraceData> data, const TTraceSettings& settings) override;
    void TraceSettingChanged(int trace) override;
    void ShowRecorderState(TRecorderState state, const QString& caption) override;
    void SetSaveButton(bool enabled, bool pressed) override;
    void SetLoadButton(bool enabled, bool pressed) override;
    void ShowAcquisitionMode(bool standard, bool minimums) override;
    void ResetMeterMarks() override;
    void ShowError(const QString& text) override;
    void ShowNotice(const QString& text) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ButtonSaveClick();
    void ButtonLoadClick();
    void StdAcq1Click(bool checked);
    void MinAcq1Click(bool checked);
    void Chart1DblClick();
    void ShowRecordedLines();
    QString AcquisitionFolder() const;

    TAcquisitions& m_acq;
    TLinkManager& m_link;
    TDataMap& m_config;
    TDialogService& m_dialogs;
    TSettingsStore* m_settings;
    TRecorderState m_state = TRecorderState::Idle;

    QWidget* m_graph;
    QLabel* m_traceTitle;
    QLabel* m_maxTitle;
    TTraceRows* m_rows;
    TTraceChart* m_chart;
    QPushButton* m_load;
    QPushButton* m_save;
    QLabel* m_recorded;
    QMenu* m_popup;
    QAction* m_standard;
    QAction* m_minimums;
    TEngineMeters* m_meters;
    TInjectorDials* m_injectors;
};

} // namespace ambrel::ui
