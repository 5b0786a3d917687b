// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMeter: the one meter widget of the workbench, painted with QPainter: a dial with a
// sweep of 270, 180 or 120 degrees, a thermometer, or a horizontal bar (filled, or a
// point at the value). What a meter shows is data, a TMeterSetup: range, unit, scale
// steps, coloured sectors in thousandths of the scale and the value's format mask. It
// keeps a minimum and a maximum mark of the values it was given since the marks were
// last reset.

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

namespace ambrel::ui {

enum class TMeterKind { Dial, Thermometer, Bar, BarPoint };

// A coloured stretch of the scale, from..to in thousandths of the scale (0..1000).
struct TMeterSector {
    int From = 0;
    int To = 0;
    QRgb Colour = 0;
};

inline constexpr int kMeterSectors = 4;

struct TMeterSetup {
    const char* Name; // the object name
    TMeterKind Kind;
    int Sweep;        // dials: 270, 180 or 120 degrees
    double Min, Max;
    const char* Unit;
    int Steps;        // labelled scale divisions
    int SubSteps;     // unlabelled divisions within a step
    const char* Format; // "0", "#0.0", "0.00": the digits after the point are the decimals
    std::array<TMeterSector, kMeterSectors> Sectors;
};

class TMeter : public QWidget {
    Q_OBJECT
public:
    explicit TMeter(const TMeterSetup& setup, QWidget* parent = nullptr);

    double Value() const { return m_value; }
    void SetValue(double value);
    // The value as the meter writes it (its format mask, "." as separator).
    QString ValueText() const;

    double Minimum() const { return m_lo; }
    double Maximum() const { return m_hi; }
    void SetRange(double min, double max);
    void SetSteps(int steps, int subSteps);
    const TMeterSector& Sector(int index) const { return m_sectors[static_cast<std::size_t>(index)]; }
    void SetSector(int index, int from, int to);

    // The marks of the smallest and the largest value since the last reset; resetting
    // puts both at the value shown.
    double MinMark() const { return m_minMark; }
    double MaxMark() const { return m_maxMark; }
    void ResetMarks();

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    void SetUnit(const QString& unit);
    // A lit face (the injector of this dial is injecting).
    void SetFaceLit(bool lit);
    bool FaceLit() const { return m_lit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Fraction(double value) const;
    QString Label(double value) const;
    void PaintDial(QPainter& p);
    void PaintThermometer(QPainter& p);
    void PaintBar(QPainter& p);

    TMeterKind m_kind;
    int m_sweep;
    double m_lo, m_hi;
    QString m_unit;
    int m_steps, m_subSteps;
    int m_decimals;
    std::array<TMeterSector, kMeterSectors> m_sectors;
    QString m_caption;
    double m_value = 0;
    double m_minMark = 0, m_maxMark = 0;
    bool m_lit = false;
};

} // namespace ambrel::ui
