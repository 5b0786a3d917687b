// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meters of the meters window, built from tables: the engine meters (PanelMeters:
// engine speed, manifold pressure, gas pressure, battery, the two temperatures, tank level
// and the two lambda signals) and the sixteen injector dials (PanelBottom: one row for
// the gas injectors A..H, one for the petrol channels 1..8, each dial with its value in
// figures). Every dial, thermometer and bar is a TMeter configured by a row.

#include "measure/measures.h"

#include <QWidget>

#include <array>

class QLabel;

namespace ambrel {
struct TConfiguration;
}

namespace ambrel::ui {

class TMeter;

class TEngineMeters : public QWidget {
    Q_OBJECT
public:
    explicit TEngineMeters(QWidget* parent = nullptr);
    // Ranges and sectors that follow the configuration: the lambda bars by the probe type,
    // the gas pressure dial by the pressure correction curve, the MAP dial by aspiration.
    void Configure(const TConfiguration& config);
    void Refresh(const TDerivedMeasures& m);
    void ResetMarks();
    void RetranslateUi();

private:
    std::array<TMeter*, 9> m_meters{};
};

// The gas pressure dial's two sector limits, in thousandths of its range, from the
// pressure correction curve: the first where the correction falls to 10 % or below, the
// second where it falls to -10 % or below (each at the breakpoint before). False when the
// curve's first and last pressures are equal (no range to divide).
bool PressureSectorLimits(const TConfiguration& config, int& first, int& second);

class TInjectorDials : public QWidget {
    Q_OBJECT
public:
    explicit TInjectorDials(QWidget* parent = nullptr);
    void Refresh(const TDerivedMeasures& m);
    void ResetMarks();
    void RetranslateUi();

private:
    std::array<TMeter*, 8> m_gas{};
    std::array<TMeter*, 8> m_petrol{};
    std::array<QLabel*, 8> m_gasValues{};
    std::array<QLabel*, 8> m_petrolValues{};
    QLabel* m_gasTitle;
    QLabel* m_petrolTitle;
};

} // namespace ambrel::ui
