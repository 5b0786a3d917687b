// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gas map check ("Gas map check"), laid over the map area of the main window: the
// Slave gas map's Timings, Delays and Full open grids (Full open alone under the
// Compensated strategy) and the correction panel that corrects the gas times for a chosen
// or the live reducer temperature, gas temperature and gas pressure. The computations are
// TMapCheck (src/assist); the Timings grid edits the gas map through the modify dialog.

#include "assist/mapcheck.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ambrel {
class TAcquisitions;
class TDataMap;
class TLinkManager;
} // namespace ambrel

namespace ambrel::ui {

class TNewDrawGrid;
struct TWindowContext;

class TFormMapCheck final : public QWidget {
    Q_OBJECT
public:
    explicit TFormMapCheck(const TWindowContext& context);

    TMapCheck& Check() { return m_check; }
    // The grids' texts again (the gas map, its axes or the correction changed).
    void RefreshMapCheck();
    void ApplyMapCheckTexts();
    TNewDrawGrid* Grid(TMapCheckGrid grid) const { return m_grids[static_cast<std::size_t>(grid)]; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCheckCorrection();
    void EnableCorrectionPanel(bool on);
    void PlaceOverMaps();
    void KeyTyped(QChar key);
    QWidget* MakeSpin(const char* name, const std::function<void(int)>& step);

    TLinkManager& m_link;
    TDataMap& m_config;
    TAcquisitions& m_acquisitions;
    QWidget& m_main;
    TMapCheck m_check;
    QTabWidget* m_pages;
    std::array<TNewDrawGrid*, 3> m_grids{};
    std::array<QLabel*, 3> m_revs{};
    std::array<QLabel*, 3> m_yAxis{};
    QWidget* m_panel;
    QPushButton* m_sync;
    QLabel* m_labelWater;
    QLabel* m_labelGas;
    QLabel* m_labelPressure;
    QLabel* m_labelPercent;
    QLineEdit* m_water;
    QLineEdit* m_gas;
    QLineEdit* m_pressure;
    QLineEdit* m_correction;
    QPushButton* m_close;
};

} // namespace ambrel::ui
