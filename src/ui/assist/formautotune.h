// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gas map auto-tune window ("Map auto-tune"): the installer holds the engine where it
// says and watches the run. The step machine is TAutoTune (src/assist); the window ticks
// it every 300 ms, shows what it holds, and shows the warnings and messages it gives.
// Closing the window in the middle of a run puts the gas map back as it was.

#include "assist/autotunelink.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;

namespace ambrel::ui {

class TDialogService;
class TFormDialog;
class TLedLamp;
class TSweepMeter;
struct TWindowContext;

class TFormAutotune final : public QWidget, public TAutoTuneHost {
    Q_OBJECT
public:
    explicit TFormAutotune(const TWindowContext& context, QWidget* parent = nullptr);
    ~TFormAutotune() override;

    // Mode and keep-map flag, caption and target, then the window is shown.
    void ShowTuning(TTuneMode mode, bool keepMap);
    TAutoTune& Tune() { return m_linked.Tune(); }
    // The 300 ms step (public for the tests, which tick it by hand).
    void TimerStepTimer();
    QTimer& TimerStep() { return m_timer; }
    // The wizard runs the tuning: it is told when the run succeeds, and its Abort does
    // the undo (the run takes no undo point of its own then).
    void SetWizard(TAutoTuneHost* wizard);
    void RetranslateUi();

    // TAutoTuneHost: the window's side of the run.
    void ShowWarning(const QString& text) override;
    void ShowMessage(const QString& text, int ms) override;
    void MapsChanged() override;
    bool WizardVisible() const override;
    void WizardTuneFinished() override;
    void CloseWindow() override { close(); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ButtonStartClick();
    void ButtonCancelClick();
    void SliderRPMValueChanged(int value);
    void Refresh();
    void ShowMeters();

    TDataMap& m_config;
    TAcquisitions& m_acquisitions;
    TDialogService& m_dialogs;
    TFormDialog& m_feedback;
    QWidget& m_main;
    TLinkedAutoTune m_linked;
    TAutoTuneHost* m_wizard = nullptr;
    QTimer m_timer;
    bool m_flash = false;
    bool m_shown = false;

    TSweepMeter* m_meterRpm;
    TSweepMeter* m_meterBank1;
    TSweepMeter* m_meterBank2;
    TSweepMeter* m_meterWater;
    TLedLamp* m_ledLambda;
    TLedLamp* m_ledRpm;
    TLedLamp* m_ledTinj;
    QLabel* m_labelLambda;
    QLabel* m_labelRpm;
    QLabel* m_labelTinj;
    QPlainTextEdit* m_instructions;
    QProgressBar* m_progress;
    QLabel* m_labelSlider;
    QSlider* m_slider;
    QLabel* m_labelTarget;
    QLabel* m_labelWater;
    QSpinBox* m_water;
    QLabel* m_labelCorrections;
    QLabel* m_correction1;
    QLabel* m_correction2;
    QPushButton* m_start;
    QPushButton* m_cancel;
};

} // namespace ambrel::ui
