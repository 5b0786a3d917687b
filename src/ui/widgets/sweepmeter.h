// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dial meter drawn with QPainter: an arc of 270 or 180 degrees with a scale of major
// steps, an optional green target band, a needle and the value in figures; or, as a
// thermometer, a vertical column. The calibration assistants show engine speed, bank
// petrol times or trims and the water temperature on it.

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

namespace ambrel::ui {

class TSweepMeter final : public QWidget {
    Q_OBJECT
public:
    enum class TStyle { Dial270, Dial180, Thermometer };

    explicit TSweepMeter(TStyle style = TStyle::Dial270, QWidget* parent = nullptr);

    void SetRange(double minimum, double maximum, int steps);
    void SetValue(double value);
    double Value() const { return m_value; }
    double Minimum() const { return m_min; }
    double Maximum() const { return m_max; }
    // The caption under the figures ("RPM x1000", "ms", "Water °C").
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    // Figures of the value, printf style ("%1.2f").
    void SetFormat(const char* format) { m_format = format; }
    void SetBand(std::optional<std::pair<double, double>> band);
    std::optional<std::pair<double, double>> Band() const { return m_band; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintDial(class QPainter& p);
    void PaintThermometer(class QPainter& p);
    double Fraction(double v) const;

    TStyle m_style;
    double m_min = 0;
    double m_max = 1;
    int m_steps = 5;
    double m_value = 0;
    QString m_caption;
    const char* m_format = "%1.2f";
    std::optional<std::pair<double, double>> m_band;
};

} // namespace ambrel::ui
