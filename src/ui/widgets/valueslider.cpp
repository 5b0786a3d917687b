#include "valueslider.h"

#include "numberedit.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace ambrel::ui {

TValueSlider::TValueSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    setPageStep(10);
    UpdateRange();
    connect(this, &QSlider::valueChanged, this, &TValueSlider::Positioned);
    connect(this, &QSlider::sliderPressed, this, [this] { m_pressValue = m_value; });
    connect(this, &QSlider::sliderReleased, this, &TValueSlider::Released);
    m_gesture.setSingleShot(true);
    m_gesture.setInterval(kKeyGestureMs);
    connect(&m_gesture, &QTimer::timeout, this, &TValueSlider::CommitGesture);
}

void TValueSlider::keyPressEvent(QKeyEvent* event) {
    if (!m_gesture.isActive())
        m_gestureValue = m_value;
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
    if (!m_lookedUp && !m_indicatorName.isEmpty() && parentWidget()) {
        // Beside the slider: in its group, or anywhere on its page.
        for (QWidget* w = parentWidget(); w && !m_indicator; w = w->parentWidget())
            m_indicator = w->findChild<QLabel*>(m_indicatorName);
        m_lookedUp = m_indicator != nullptr;
    }
    return m_indicator;
}

void TValueSlider::UpdateRange() {
    m_setting = true;
    setRange(static_cast<int>(std::lround(m_lower * m_scale)), static_cast<int>(std::lround(m_upper * m_scale)));
    setSingleStep(1);
    setPageStep(std::max(1, (maximum() - minimum()) / 10));
    m_setting = false;
    SetValue(m_value);
}

void TValueSlider::SetValue(double value) {
    // The installer's keys win over a refresh that comes while their commit waits.
    if (m_gesture.isActive())
        return;
    m_value = static_cast<float>(std::clamp(value, m_lower, m_upper));
    m_setting = true;
    setValue(static_cast<int>(std::lround(static_cast<double>(m_value) * m_scale)));
    m_setting = false;
    UpdateIndicator();
}

QString TValueSlider::ValueText() const {
    const QString value = FormatMask(m_mask, static_cast<double>(m_value));
    return m_unit.isEmpty() ? value : value + QLatin1Char(' ') + m_unit;
}

void TValueSlider::UpdateIndicator() {
    if (QLabel* label = Indicator())
        label->setText(ValueText());
    setAccessibleDescription(ValueText());
}

void TValueSlider::Positioned(int position) {
    if (m_setting)
        return;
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
    if (m_value != m_pressValue)
        emit Committed();
}

} // namespace ambrel::ui
