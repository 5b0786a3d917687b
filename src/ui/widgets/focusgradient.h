// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFocusGradient: the highlight of the group that holds the focus (FocusedBoxGradient).
// A horizontal two-way gradient from yellow (255, 255, 40) at both edges to the button
// face in the middle, laid behind the controls of its container and filling it. There is
// one per window, so one container at a time is highlighted.

#include <QPointer>
#include <QWidget>

namespace ambrel::ui {

class TFocusGradient : public QWidget {
    Q_OBJECT
public:
    explicit TFocusGradient(QWidget* parent = nullptr);

    // Lays the gradient behind the controls of `container` and shows it (BoxEnter).
    void Enter(QWidget* container);
    // Hides it (BoxExit).
    void Exit();
    QWidget* Container() const { return m_container; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_container;
};

} // namespace ambrel::ui
