// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLeaderLabel: a caption whose trailing dots are leaders to its control. The text keeps
// the dots as the resource gives them ("Aspiration ......"); the label paints the words
// and fills the rest of its width with dots, so the leaders always reach the control
// whatever the font and the language. Texts without trailing dots paint as a plain label.

#include <QLabel>

namespace ambrel::ui {

class TLeaderLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLeaderLabel(QWidget* parent = nullptr);

    // The words without the leaders and the blanks before them.
    QString Caption() const;
    bool HasLeaders() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Every leader label under `root` is named for screen readers by its words alone.
void NameLeaderLabels(QWidget* root);

// A caption as a screen reader should say it: without leader dots, trailing colons and
// blanks, and with "&&" as one ampersand.
QString CleanCaption(const QString& text);

} // namespace ambrel::ui
