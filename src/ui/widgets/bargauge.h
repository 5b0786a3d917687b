// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal bar gauge: a value between a minimum and a maximum drawn as a bar that
// grows from a base (the zero of a centred scale, or the minimum), in one colour above
// the base and another below it, with a tick at the base. Configured by a TBarScale.

#include <QColor>
#include <QWidget>

namespace ambrel::ui {

struct TBarScale {
    double Min = 0;
    double Max = 100;
    double Base = 0; // where the bar starts
    QRgb Above = 0xFFE04030;
    QRgb Below = 0xFF3060E0;
};

class TBarGauge final : public QWidget {
    Q_OBJECT
public:
    explicit TBarGauge(const TBarScale& scale, QWidget* parent = nullptr);

    void SetValue(double value);
    double Value() const { return m_value; }
    QSize sizeHint() const override { return {120, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Position(double value, double width) const;

    TBarScale m_scale;
    double m_value = 0;
};

} // namespace ambrel::ui
