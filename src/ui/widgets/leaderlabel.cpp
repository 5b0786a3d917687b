// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaderlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ambrel::ui {

namespace {
constexpr int kMinimumLeaders = 4; // dots a leader shows at least

// Returns the index where the trailing dots begin, ignoring trailing blanks, or text.size() when
// there is no leader. For "Aspiration ......  " (size 19), end stops at 17 and start at 11, which
// gives 6 dots, so it returns 11. For "Comp." there is one dot, so it returns 5, the size.
qsizetype LeaderStart(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    qsizetype start = end;
    while (start > 0 && text.at(start - 1) == QLatin1Char('.'))
        --start;
    // One dot ends a sentence or an abbreviation ("Comp."); leaders are two or more.
    return end - start >= 2 ? start : text.size();
}
} // namespace

QString CleanCaption(const QString& text) {
    QString caption = text;
    // "&&" is parked as \x01 so that removing single mnemonic '&' leaves the escaped ones, which
    // are then restored as one '&'. For example, "R&&D &Gain" becomes "R&D Gain".
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Leaders are cut before colons and blanks are stripped, so "Speed: ...." becomes "Speed: "
    // and then "Speed".
    caption.truncate(LeaderStart(caption));
    while (!caption.isEmpty() && (caption.back() == QLatin1Char(' ') || caption.back() == QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

void NameLeaderLabels(QWidget* root) {
    // findChildren searches recursively, so labels nested in inner groups are named too.
    for (TLeaderLabel* label : root->findChildren<TLeaderLabel*>())
        label->setAccessibleName(CleanCaption(label->text()));
}

TLeaderLabel::TLeaderLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

bool TLeaderLabel::HasLeaders() const {
    return LeaderStart(text()) < text().size();
}

QString TLeaderLabel::Caption() const {
    // Without leaders, LeaderStart returns the full length, so the caption is the whole text minus
    // its trailing blanks.
    QString caption = text().left(LeaderStart(text()));
    while (caption.endsWith(QLatin1Char(' ')))
        caption.chop(1);
    return caption;
}

QSize TLeaderLabel::sizeHint() const {
    if (!HasLeaders())
        return QLabel::sizeHint();
    const QFontMetrics fm(font());
    // The preferred width fits the words, one blank and eight dots, which is four more than the
    // minimum leaves room for.
    const int width = fm.horizontalAdvance(Caption() + QLatin1Char(' ') + QString(kMinimumLeaders + 4, QLatin1Char('.')));
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right() + 2 * margin(), QLabel::sizeHint().height()};
}

QSize TLeaderLabel::minimumSizeHint() const {
    if (!HasLeaders())
        return QLabel::minimumSizeHint();
    const QFontMetrics fm(font());
    // The minimum width fits the words, one blank and four dots, so a layout that honours it
    // always shows a leader of at least four dots.
    const int width = fm.horizontalAdvance(Caption() + QLatin1Char(' ') + QString(kMinimumLeaders, QLatin1Char('.')));
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right() + 2 * margin(), QLabel::minimumSizeHint().height()};
}

void TLeaderLabel::paintEvent(QPaintEvent* event) {
    if (!HasLeaders()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics fm(font());
    const QString words = Caption() + QLatin1Char(' ');
    // A dot width of at least 1 keeps the division below safe if the font reports a zero advance.
    const int dotWidth = std::max(1, fm.horizontalAdvance(QLatin1Char('.')));
    const int wordsWidth = fm.horizontalAdvance(words);
    // Dots fill whatever width the words leave, rounded down so they never run past the area. For
    // example, an area of 200 px, words of 120 px and dots of 4 px give 20 dots. Words wider than
    // the area give 0 dots.
    const int dots = std::max(0, (area.width() - wordsWidth) / dotWidth);
    const QString shown = words + QString(dots, QLatin1Char('.'));
    QStyleOption option;
    option.initFrom(this);
    // Passing isEnabled() and the widget's palette lets the style pick the disabled colours and
    // the label's foreground role, as QLabel itself would.
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(), shown,
                          foregroundRole());
}

} // namespace ambrel::ui
