// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat lamp with a text on it (the gas pressure of the live panel): a rounded face in
// its lit or unlit colour with the text in the middle, blinking between the two while
// it wants attention. It is a QLabel, so its text reads like any other display's.

#include <QColor>
#include <QLabel>
#include <QTimer>

namespace ambrel::ui {

class TLampButton final : public QLabel {
    Q_OBJECT
public:
    explicit TLampButton(QWidget* parent = nullptr, QColor lit = QColor(255, 60, 40),
                         QColor unlit = QColor(236, 236, 236));

    void SetFlashing(bool flashing);
    bool Flashing() const { return m_blink.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_litColour;
    QColor m_unlitColour;
    bool m_blinkOn = false;
    QTimer m_blink;
};

} // namespace ambrel::ui
