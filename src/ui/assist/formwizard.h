// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-up wizard ("Wizard"), a panel laid over the main window: a tool bar with Abort
// and Next, and one page for each stage (welcome, clearing, detection, timings, report).
// The steps are TWizardRun (src/assist); the panel shows them and does for them what only
// the window can: banners, the auto-tune window, the main window's RPM signal controls.
// It opens by itself for an ECU that was never configured.

#include "assist/autotune.h"
#include "assist/wizardrun.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace ambrel {
class TAcquisitions;
class TLinkManager;
class TSession;
} // namespace ambrel

namespace ambrel::ui {

class TDialogService;
class TFormAutotune;
class TFormDialog;
class TSweepMeter;
struct TWindowContext;

class TFormWizard final : public QWidget, public TWizardHost, public TAutoTuneHost {
    Q_OBJECT
public:
    explicit TFormWizard(const TWindowContext& context);

    TWizardRun& Run() { return m_run; }
    void RetranslateUi();
    // Next and Abort as the tool bar's buttons do them (Abort asks first).
    void ButtonNextClick();
    void ButtonCancelClick();

    // TWizardHost
    void SendCommand(const QByteArray& payload) override;
    void SetStandardAcquisition(bool on) override;
    void SetStatusUpdate(bool on) override;
    void ClearActivityMasks() override;
    void RequestSequence() override;
    TSequenceResult Sequence() const override;
    void SelectStrategy(int strategyFlag) override;
    void Banner(const QString& text, int ms) override;
    void WarningBanner(const QString& text) override;
    void Warning(const QString& text) override;
    void OpenTuning(int mode) override;
    void CloseTuning() override;
    void ShowRpmControls() override;
    void ShowMainPages(const QList<TMainPage>& shown, TMainPage selected) override;
    // TAutoTuneHost, for the auto-tune window
    bool WizardVisible() const override { return isVisible(); }
    void WizardTuneFinished() override { m_run.TuneFinished(); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TFormAutotune* AutoTune();
    void Refresh();
    void Place();
    // The main window while the wizard runs: no fuel button, no trouble codes, no second
    // wizard; on closing, every control and page tab as the rules say.
    void GuideMainWindow(bool running);

    TLinkManager& m_link;
    TDataMap& m_config;
    TAcquisitions& m_acquisitions;
    TDialogService& m_dialogs;
    TFormDialog& m_feedback;
    QWidget& m_main;
    TSession* m_session;
    TWizardRun m_run;
    bool m_shown = false;
    bool m_flash = false;
    int m_pageBefore = -1; // the main window's page in front when the wizard opened

    QPushButton* m_abort;
    QPushButton* m_next;
    QStackedWidget* m_pages;
    QPlainTextEdit* m_welcome;
    TSweepMeter* m_water;
    QProgressBar* m_progressClear;
    QLabel* m_labelClearing;
    QProgressBar* m_progressDetect;
    QLabel* m_labelDetecting;
    QPlainTextEdit* m_memoDetect;
    QProgressBar* m_progressMinMax;
    QLabel* m_labelMinMax;
    TSweepMeter* m_meterRpm;
    TSweepMeter* m_meterMap;
    TSweepMeter* m_meterBank1;
    TSweepMeter* m_meterBank2;
    TSweepMeter* m_meterLambda1;
    TSweepMeter* m_meterLambda2;
    QLineEdit* m_min1;
    QLineEdit* m_max1;
    QLineEdit* m_min2;
    QLineEdit* m_max2;
    QLabel* m_labelMinimum;
    QLabel* m_labelMaximum;
    QLabel* m_labelBank1;
    QLabel* m_labelBank2;
    std::array<QLabel*, 2> m_unitLabels{};
    QLabel* m_labelFinished;
    QPlainTextEdit* m_memoReport;
    QPushButton* m_ok;
};

} // namespace ambrel::ui
