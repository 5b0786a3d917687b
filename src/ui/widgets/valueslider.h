// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TValueSlider: a horizontal slider that holds a single-precision value between two ends,
// with a unit and a display mask, and that shows its value in an indicator beside it (a
// label, found by the object name in the `indicator` property). The steps of the slider
// are 1 / `scale` of a unit; a value set by the program is kept exactly, held to the ends.
//
// One user gesture is one Committed: a click or a wheel step commits at once; a drag moves
// the indicator and commits when the knob is let go; keys pressed one after another
// (five arrow presses) commit once, when they have rested for kKeyGestureMs or the slider
// loses the focus, so that they make one edit and one write.
//
// Screen readers get the value as shown (19.5 for a 19.5 % slider, never the 195 steps
// it moves in): the value text, the value, the ends and the step; a value they set is
// committed as a user's.

#include <QPointer>
#include <QSlider>
#include <QTimer>

class QLabel;

namespace ambrel::ui {

class TValueSlider : public QSlider {
    Q_OBJECT
    Q_PROPERTY(double lowerEnd READ LowerEnd WRITE SetLowerEnd)
    Q_PROPERTY(double upperEnd READ UpperEnd WRITE SetUpperEnd)
    Q_PROPERTY(int scale READ Scale WRITE SetScale)
    Q_PROPERTY(QString mask READ Mask WRITE SetMask)
    Q_PROPERTY(QString unit READ Unit WRITE SetUnit)
    Q_PROPERTY(QString indicator READ IndicatorName WRITE SetIndicatorName)
public:
    explicit TValueSlider(QWidget* parent = nullptr);

    double LowerEnd() const { return m_lower; }
    double UpperEnd() const { return m_upper; }
    void SetLowerEnd(double lower);
    void SetUpperEnd(double upper);
    int Scale() const { return m_scale; }
    void SetScale(int scale);
    QString Mask() const { return m_mask; }
    void SetMask(const QString& mask);
    QString Unit() const { return m_unit; }
    void SetUnit(const QString& unit);
    QString IndicatorName() const { return m_indicatorName; }
    void SetIndicatorName(const QString& name) { m_indicatorName = name; }
    // The label that shows the value (found by IndicatorName when first needed).
    void SetIndicator(QLabel* indicator);

    float Value() const { return m_value; }
    // Shows a value, held to the ends; not an edit.
    void SetValue(double value);
    // A value set by other means than the mouse or the keyboard (a screen reader): shown,
    // held to the ends and to the slider's steps, and committed as the user's.
    void EnterValue(double value);
    // The indicator's text: the value in the mask, a blank and the unit.
    QString ValueText() const;

    static constexpr int kKeyGestureMs = 600;
    // Whether keys moved the value and its commit waits; CommitGesture commits it now.
    bool GesturePending() const { return m_gesture.isActive(); }
    void CommitGesture();

signals:
    void Committed();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Positioned(int position);
    void Released();
    void UpdateRange();
    void UpdateIndicator();
    QLabel* Indicator();

    double m_lower = 0;
    double m_upper = 100;
    int m_scale = 1;
    QString m_mask = QStringLiteral("##0");
    QString m_unit;
    QString m_indicatorName;
    QPointer<QLabel> m_indicator;
    bool m_lookedUp = false;
    float m_value = 0;
    float m_pressValue = 0;
    bool m_setting = false;
    bool m_keying = false;       // a key press is moving the knob
    float m_gestureValue = 0;    // the value before the keys of the pending gesture
    QTimer m_gesture;
};

} // namespace ambrel::ui
