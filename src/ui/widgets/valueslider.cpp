// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueslider.h"

#include "numberedit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace ambrel::ui {

namespace {

// Accessible interface that reports the slider in its own units rather than in integer steps, so a
// screen reader reads and sets the scaled value and its ends.
class TValueSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TValueSliderAccessible(TValueSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
    TValueSlider* Slider() const { return static_cast<TValueSlider*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Slider()->ValueText();
        return QAccessibleWidget::text(t);
    }
    // Handing out this object for ValueInterface is what lets assistive tools call currentValue
    // and setCurrentValue; every other interface type falls through to the widget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return static_cast<double>(Slider()->Value()); }
    // Goes through EnterValue, so the value is snapped to a step and commits like a user's edit; a
    // disabled slider ignores it.
    void setCurrentValue(const QVariant& value) override {
        if (Slider()->isEnabled())
            Slider()->EnterValue(value.toDouble());
    }
    QVariant maximumValue() const override { return Slider()->UpperEnd(); }
    QVariant minimumValue() const override { return Slider()->LowerEnd(); }
    // One integer step is 1/scale of a unit: scale 10 gives 0.1. SetScale keeps scale at 1 or
    // more, so this never divides by zero.
    QVariant minimumStepSize() const override { return 1.0 / Slider()->Scale(); }
};

// Any other key returns null, leaving that object to Qt's other factories.
QAccessibleInterface* ValueSliderFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TValueSlider::staticMetaObject.className()) && object && object->isWidgetType())
        return new TValueSliderAccessible(static_cast<TValueSlider*>(object));
    return nullptr;
}

} // namespace

TValueSlider::TValueSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // The function-local static runs the lambda once per process, so the first slider built
    // installs the factory and later ones never add it again.
    static const bool installed = [] {
        QAccessible::installFactory(ValueSliderFactory);
        return true;
    }();
    (void)installed;
    setTickPosition(QSlider::NoTicks);
    setPageStep(10);
    UpdateRange();
    connect(this, &QSlider::valueChanged, this, &TValueSlider::Positioned);
    // Records the value at press so Released commits only if the drag ended somewhere else.
    connect(this, &QSlider::sliderPressed, this, [this] { m_pressValue = m_value; });
    connect(this, &QSlider::sliderReleased, this, &TValueSlider::Released);
    m_gesture.setSingleShot(true);
    m_gesture.setInterval(kKeyGestureMs);
    connect(&m_gesture, &QTimer::timeout, this, &TValueSlider::CommitGesture);
}

void TValueSlider::keyPressEvent(QKeyEvent* event) {
    // Only the first key of a gesture records the starting value; later presses while the timer
    // runs keep comparing against the value from before the first key.
    if (!m_gesture.isActive())
        m_gestureValue = m_value;
    // Set only while the base class handles the key, so Positioned can tell that a move came from
    // the keyboard.
    m_keying = true;
    QSlider::keyPressEvent(event);
    m_keying = false;
}

void TValueSlider::focusOutEvent(QFocusEvent* event) {
    if (m_gesture.isActive())
        CommitGesture();
    QSlider::focusOutEvent(event);
}

void TValueSlider::CommitGesture() {
    // Stops the timer first, so GesturePending is false. A net change of zero, such as one step up
    // and one back down, commits nothing.
    m_gesture.stop();
    if (m_value != m_gestureValue)
        emit Committed();
}

void TValueSlider::SetLowerEnd(double lower) {
    m_lower = lower;
    UpdateRange();
}

void TValueSlider::SetUpperEnd(double upper) {
    m_upper = upper;
    UpdateRange();
}

void TValueSlider::SetScale(int scale) {
    m_scale = std::max(scale, 1);
    UpdateRange();
}

void TValueSlider::SetMask(const QString& mask) {
    m_mask = mask;
    UpdateIndicator();
}

void TValueSlider::SetUnit(const QString& unit) {
    m_unit = unit;
    UpdateIndicator();
}

void TValueSlider::SetIndicator(QLabel* indicator) {
    m_indicator = indicator;
    m_lookedUp = true;
    UpdateIndicator();
}

QLabel* TValueSlider::Indicator() {
    // Walks up from the parent and searches each ancestor's descendants for a label with that
    // name. m_lookedUp is set only on success, so later calls retry until the label exists.
    if (!m_lookedUp && !m_indicatorName.isEmpty() && parentWidget()) {
        // Beside the slider: in its group, or anywhere on its page.
        for (QWidget* w = parentWidget(); w && !m_indicator; w = w->parentWidget())
            m_indicator = w->findChild<QLabel*>(m_indicatorName);
        m_lookedUp = m_indicator != nullptr;
    }
    return m_indicator;
}

void TValueSlider::UpdateRange() {
    // m_setting makes Positioned ignore the valueChanged that setRange may emit when it clamps the
    // position.
    m_setting = true;
    setRange(static_cast<int>(std::lround(m_lower * m_scale)), static_cast<int>(std::lround(m_upper * m_scale)));
    setSingleStep(1);
    // For example, ends 0 and 30 at scale 10 give a range of 0..300 and a page step of 30.
    setPageStep(std::max(1, (maximum() - minimum()) / 10));
    m_setting = false;
    SetValue(m_value);
}

void TValueSlider::SetValue(double value) {
    // The installer's keys win over a refresh that comes while their commit waits.
    if (m_gesture.isActive())
        return;
    // The value is clamped to the ends but not rounded to a step. At scale 10, 19.47 is kept as
    // 19.47 while the knob sits at 195.
    m_value = static_cast<float>(std::clamp(value, m_lower, m_upper));
    m_setting = true;
    setValue(static_cast<int>(std::lround(static_cast<double>(m_value) * m_scale)));
    m_setting = false;
    UpdateIndicator();
}

void TValueSlider::changeEvent(QEvent* event) {
    // The page words its labels again on the same event, the indicator among them: show
    // the value again after it.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &TValueSlider::UpdateIndicator, Qt::QueuedConnection);
    QSlider::changeEvent(event);
}

void TValueSlider::EnterValue(double value) {
    // For example, at scale 10, 19.47 becomes round(194.7) / 10 = 19.5. The float comparison skips
    // a commit when this matches the stored value.
    const double step = std::round(std::clamp(value, m_lower, m_upper) * m_scale) / m_scale;
    if (static_cast<float>(step) == m_value)
        return;
    SetValue(step);
    emit Committed();
}

QString TValueSlider::ValueText() const {
    const QString value = FormatMask(m_mask, static_cast<double>(m_value));
    // The unit follows after a blank only when one is set.
    return m_unit.isEmpty() ? value : value + QLatin1Char(' ') + m_unit;
}

void TValueSlider::UpdateIndicator() {
    if (QLabel* label = Indicator())
        label->setText(ValueText());
    setAccessibleDescription(ValueText());
    // The slider's own notice carries its steps (195); screen readers hear the value.
    if (QAccessible::isActive()) {
        // The event carries the value in units, not the knob position.
        QAccessibleValueChangeEvent event(this, static_cast<double>(m_value));
        QAccessible::updateAccessibility(&event);
    }
}

void TValueSlider::Positioned(int position) {
    if (m_setting)
        return;
    // Converts the position back to units: position 195 at scale 10 gives 19.5.
    m_value = static_cast<float>(static_cast<double>(position) / m_scale);
    UpdateIndicator();
    // While the knob is dragged only the indicator follows; letting go commits. Keys
    // commit once they rest.
    if (m_keying)
        m_gesture.start();
    else if (!isSliderDown())
        emit Committed();
}

void TValueSlider::Released() {
    // A drag that returns to where it started commits nothing.
    if (m_value != m_pressValue)
        emit Committed();
}

} // namespace ambrel::ui
