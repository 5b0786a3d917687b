// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLivePanel: the main-window part "live status panel". It builds the bottom of the main
// window (PanelBottom: the displays and lamps of PanelStatus beside StatusLambdaChart),
// the fuel-trim displays on the Fuel trim page, the acceleration indicators and the
// injection sequence display on the Drivability page, and keeps them following the live
// measures: after every status reply, on every poll (the lambda chart), when the
// injection sequence arrives and when the ECU goes away. It owns the fuel change-over
// button, whose long press runs on the main loop's soft timer.
//
// What a reply makes the panel show is worked out by StatusPanelView (src/measure); this
// class only copies it into its widgets, through the table of texts there.

#include "measure/statuspanel.h"
#include "ui/main/configpanel.h"
#include "ui/main/windowmodule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ambrel::ui {

class TBarGauge;
class TFormGlowingLabel;
class TFormMain;
class TLambdaChart;
class TLampButton;
class TLedLamp;

class TLivePanel final : public QObject, public TConfigPanel {
    Q_OBJECT
public:
    TLivePanel(TFormMain& main, const TWindowContext& context);
    ~TLivePanel() override;

    // Every value, lamp and text of the panel from the last measures.
    void UpdateStatusPanel();
    // The panel arranged for the number of banks and the lambda probe type.
    void ApplyBankAndLambdaLayout();
    // One point on every lambda series (once per poll while a lambda probe is configured).
    void AppendLambdaSamples();
    void ClearLambdaChart();
    // The injection sequence on the Drivability page, from the last analysis.
    void ShowSequence();

    // The change-over button: pressed, released, and the long press's soft timer firing.
    void PowerSwitchButtonMouseDown();
    void PowerSwitchButtonMouseUp();
    void PowerSwitchHeld();

    // The fuel-change banner (a window made after the main window's parts).
    void SetBanner(TFormGlowingLabel* banner) { m_banner = banner; }
    // The check-engine lamp that the diagnostics window drives, placed among the lamps.
    void PlaceCheckEngine(QWidget* lamp);
    // The clock of the lambda chart's samples (a test's own; by default a monotonic one).
    void SetClock(std::function<qint64()> msNow) { m_clock = std::move(msNow); }
    TLambdaChart& Chart() const { return *m_chart; }

    // TConfigPanel
    void RefreshGUI(const TDataMap& config) override;
    void StrategyChanged(int strategyFlag) override;
    void ApplyVisibilityRules(int strategyFlag) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildStatusPanel();
    void BuildFuelTrimDisplays();
    void BuildSequenceDisplay();
    QLabel* MakeDisplay(const char* name, QWidget* parent, int width);
    QLabel* MakeCaption(const char* text, QWidget* parent, const char* name = nullptr);
    TPanelSettings Settings() const;
    void ShowFuelChange(TFuelChangeWatch::TChange change);
    void EcuDisconnected();
    void RetranslateUi();

    TFormMain& m_main;
    TWindowContext m_context;
    QFrame* m_bottom = nullptr;
    TLambdaChart* m_chart = nullptr;
    QList<QLabel*> m_texts; // by TPanelTextId; null where the control is not built
    QList<std::optional<TPanelTint>> m_tints; // the tint each display has, nothing at first
    QList<QPair<QLabel*, const char*>> m_captions;
    TLampButton* m_pressure = nullptr;
    TLedLamp* m_levels[4] = {};
    TLedLamp* m_reserve = nullptr;
    TLedLamp* m_gas = nullptr;
    TLedLamp* m_petrol = nullptr;
    QPushButton* m_powerSwitch = nullptr;
    QGridLayout* m_lampGrid = nullptr;
    TBarGauge* m_trimGauges[2] = {};
    QList<QWidget*> m_secondBank; // shown only with two or more banks
    QList<QWidget*> m_accelerationGradients;
    QList<QWidget*> m_accelerationSliders;
    std::optional<bool> m_accelerationShown;
    QTableWidget* m_sequenceTable = nullptr;
    QLabel* m_sequenceLabel = nullptr;
    bool m_sequenceShown = false; // a sequence was analysed: its display decides the visibility
    QPointer<TFormGlowingLabel> m_banner;
    TFuelChangeWatch m_fuelWatch;
    int m_lambdaType = -1;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
};

} // namespace ambrel::ui
