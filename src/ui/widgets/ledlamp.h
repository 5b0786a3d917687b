// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round LED lamp: lit and unlit colours, a short flash for activity lights, and a
// steady blinking for a state that wants attention. Screen readers hear it as its caption
// (the accessible name, which the owner words in the window's language) and its state,
// "on", "flashing" or "off" (the accessible description, kept current by the lamp).

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace ambrel::ui {

class TLedLamp final : public QWidget {
    Q_OBJECT
public:
    explicit TLedLamp(QWidget* parent = nullptr, QColor lit = QColor(0, 255, 0), QColor unlit = QColor(0, 64, 0));

    void SetLit(bool lit);
    bool Lit() const { return m_lit; }
    // Lights the lamp for a moment (activity).
    void Flash(int milliseconds = 60);
    void SetColours(QColor lit, QColor unlit);
    // Blinks until told otherwise; stopping leaves the lamp as SetLit last asked.
    void SetFlashing(bool flashing);
    bool Flashing() const { return m_blink.isActive(); }
    // How long each phase of the blinking lasts.
    void SetBlinkInterval(int milliseconds) { m_blink.setInterval(milliseconds); }
    // What the lamp stands for, as the user reads it beside the lamp.
    void SetCaption(const QString& caption) { setAccessibleName(caption); }
    // "on", "flashing" or "off", in the window's language.
    QString StateText() const;
    // Whether the lamp is drawn lit now (a blinking lamp's phase).
    bool ShowsLit() const { return Flashing() ? m_blinkOn : m_lit; }
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateState();

    QColor m_litColour;
    QColor m_unlitColour;
    bool m_lit = false;
    bool m_blinkOn = false; // the phase of the blinking: drawn lit
    QTimer m_off;
    QTimer m_blink;
};

} // namespace ambrel::ui
