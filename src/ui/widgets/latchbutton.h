// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLatchButton: a push button that stays pressed while what it started runs (recording,
// playing a trace back) and whose click starts or stops it. The pressed look is the
// program's to set (setChecked), never the user's: a click, and every action an assistive
// tool triggers ("Press" or "Toggle"), runs the button's work, which then decides whether
// it shows pressed. Qt's own button interface would answer "Toggle" by flipping the look
// alone.

#include <QPushButton>

namespace ambrel::ui {

class TLatchButton final : public QPushButton {
    Q_OBJECT
public:
    explicit TLatchButton(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

} // namespace ambrel::ui
