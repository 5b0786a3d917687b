// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutcheck.h"

#include "workbench.h"

#include "config/datamap.h"
#include "ui/main/formmain.h"
#include "ui/main/languages.h"
#include "ui/widgets/leaderlabel.h"
#include "ui/widgets/numberedit.h"
#include "windowmodules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ambrel::app {

namespace {

// Qt's line edits keep this much free at either end of the text (QLineEdit's own margin).
constexpr int kLineEditMargin = 2;

// Names a widget for the report. It uses the object name, then the accessible name, and otherwise
// the class name plus the nearest ancestor that has an object name (for example "QLabel in
// PageX"). It falls back to the bare class name when no ancestor is named.
QString WidgetName(const QWidget& w) {
    if (!w.objectName().isEmpty())
        return w.objectName();
    if (!w.accessibleName().isEmpty())
        return w.accessibleName();
    QString name = QString::fromLatin1(w.metaObject()->className());
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return name + QStringLiteral(" in ") + p->objectName();
    return name;
}

// Whether `w` is a part of a compound control (the field of a combo box or a spin box),
// which is measured with its owner.
bool InsideCompound(const QWidget& w, const QWidget& root) {
    // The walk stops at the root, so a compound control that holds the whole measured tree does
    // not hide its parts.
    for (const QWidget* p = w.parentWidget(); p && p != &root; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// QFontMetrics::size with TextShowMnemonic leaves the '&' marker out of the width. Without it, '&'
// is measured as a literal character.
int TextWidth(const QFontMetrics& fm, const QString& text, bool mnemonic = true) {
    return fm.size(mnemonic ? Qt::TextShowMnemonic : 0, text).width();
}

// Measures each kind of text-bearing widget against the room its style gives it. Every case in
// which the needed pixels exceed the given pixels is gathered in Clipped.
class TMeasure {
public:
    QList<TClippedText> Clipped;

    // Records only a real shortfall: a text that needs exactly its room is not clipped. `height`
    // marks a comparison of heights rather than widths.
    void Add(const QWidget& w, const QString& text, int needed, int given, bool height = false) {
        if (needed > given)
            Clipped << TClippedText{WidgetName(w), text, needed, given, height};
    }

    // Compares a label's text with its contents rect less its margin and indent. Vertical, rich,
    // wrapped and single-line texts are each measured in their own way.
    void Label(const QLabel& label) {
        QString text = label.text();
        // A label that shows a pixmap or has no text has nothing to clip.
        if (text.isEmpty() || !label.pixmap().isNull())
            return;
        const QFontMetrics fm = label.fontMetrics();
        // QLabel shows '&' as a mnemonic only when it has a buddy, so only then is the marker left
        // out of the width.
        const bool mnemonic = label.buddy() != nullptr;
        if (auto* leader = qobject_cast<const ui::TLeaderLabel*>(&label); leader && leader->HasLeaders())
            text = leader->Caption(); // the dots give way; the words must fit
        // A negative indent means Qt's automatic one: half the width of an 'x' when the label has
        // a frame, otherwise none.
        int indent = label.indent();
        if (indent < 0)
            indent = label.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const int m = label.margin();
        const QRect area = label.contentsRect().adjusted(m, m, -m, -m);
        // A centred text has no indent to lose. Example: a 200 px area with a 6 px indent gives a
        // left-aligned text 194 px.
        const int givenWidth = area.width() - ((label.alignment() & Qt::AlignHCenter) ? 0 : indent);
        // A title written upwards runs along the label's height.
        if (label.property("verticalText").toBool()) {
            // Written upwards, the text's width is compared with the label's height.
            Add(label, text, TextWidth(fm, text, mnemonic), area.height());
            return;
        }
        // The label's own rule: AutoText counts as rich when Qt::mightBeRichText says so.
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label.font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            const QString plain = doc.toPlainText();
            if (!label.wordWrap()) {
                // Unwrapped rich text needs its ideal width on one line. The plain text is what
                // the finding shows.
                Add(label, plain, static_cast<int>(std::ceil(doc.idealWidth())), givenWidth);
                return;
            }
            // Laid out at the given width, the document can still be wider, for a word or image
            // that cannot break. Its height is checked against the area as well.
            doc.setTextWidth(givenWidth);
            Add(label, plain, static_cast<int>(std::ceil(doc.size().width())), givenWidth);
            Add(label, plain, static_cast<int>(std::ceil(doc.size().height())), area.height(), true);
            return;
        }
        if (!label.wordWrap()) {
            Add(label, text, TextWidth(fm, text, mnemonic), givenWidth);
            return;
        }
        // The bounding rect is laid out at the given width with an unbounded height (1 << 20), so
        // the height it returns is that of all the wrapped lines. std::max keeps the width at
        // least 1 px.
        const int flags = Qt::TextWordWrap | (mnemonic ? Qt::TextShowMnemonic : 0);
        const QRect needed = fm.boundingRect(QRect(0, 0, std::max(1, givenWidth), 1 << 20), flags, text);
        // A word longer than the line.
        int longestWord = 0;
        // Wrapping cannot break a word, so the longest word alone must fit the width.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, TextWidth(fm, word, mnemonic));
        Add(label, text, longestWord, givenWidth);
        Add(label, text, needed.height(), area.height(), true);
    }

    // Fills the style option the way the button paints itself, so the style returns the same
    // contents rect that the button draws in.
    void PushButton(const QPushButton& button) {
        const QString text = button.text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        if (button.isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button.menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button.autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button.isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        QStyle* style = button.style();
        int given = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
        // A menu button's indicator takes room from the text.
        if (button.menu())
            given -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
        int needed = TextWidth(button.fontMetrics(), text);
        // 4 px of spacing between the icon and the text.
        if (!button.icon().isNull())
            needed += button.iconSize().width() + 4;
        Add(button, text, needed, given);
    }

    // The contents sub-element is the room the style leaves beside the check or radio indicator.
    void CheckOrRadio(const QAbstractButton& button, QStyle::SubElement contents) {
        const QString text = button.text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        const int given = button.style()->subElementRect(contents, &option, &button).width();
        int needed = TextWidth(button.fontMetrics(), text);
        if (!button.icon().isNull())
            needed += button.iconSize().width() + 4;
        Add(button, text, needed, given);
    }

    // An icon-only tool button shows no text. The others are judged by their size hint against
    // their actual width.
    void ToolButton(const QToolButton& button) {
        if (button.text().isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        Add(button, button.text(), button.sizeHint().width(), button.width());
    }

    // Measures the widest item against the edit field, so any item can be chosen without clipping.
    // With no items, needed stays 0 and nothing is recorded.
    void ComboBox(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.iconSize = combo.iconSize();
        // The style draws the item one pixel in from either side of the field.
        const int given =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
            2;
        const QFontMetrics fm = combo.fontMetrics();
        int needed = 0;
        QString widest;
        for (int i = 0; i < combo.count(); ++i) {
            // As at 962, an item's icon adds its width plus 4 px of spacing.
            int width = fm.horizontalAdvance(combo.itemText(i));
            if (!combo.itemIcon(i).isNull())
                width += combo.iconSize().width() + 4;
            if (width > needed) {
                needed = width;
                widest = combo.itemText(i);
            }
        }
        Add(combo, widest, needed, given);
    }

    // Icon-mode lists and lists without a model are skipped; wrapping lists are measured per row
    // in WrappedList.
    void List(const QListView& list) {
        if (list.viewMode() == QListView::IconMode || !list.model())
            return;
        if (list.wordWrap()) {
            WrappedList(list);
            return;
        }
        const QAbstractItemModel& model = *list.model();
        int needed = 0;
        QString widest;
        // Only rows at the root index are visited, and hidden rows are skipped. The delegate's
        // size hint includes its own padding, so it is compared with the whole viewport width.
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            if (list.isRowHidden(row))
                continue;
            const QModelIndex index = model.index(row, list.modelColumn(), list.rootIndex());
            const int width = list.sizeHintForIndex(index).width();
            if (width > needed) {
                needed = width;
                widest = index.data().toString();
            }
        }
        Add(list, widest, needed, list.viewport()->width());
    }

    // A list that wraps its items: each word fits the row, and each row is as high as its
    // wrapped lines. The item view keeps a margin either side of the text.
    void WrappedList(const QListView& list) {
        const QAbstractItemModel& model = *list.model();
        const QFontMetrics fm = list.fontMetrics();
        // One pixel beyond the focus frame's horizontal margin, on either side of the text.
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            if (list.isRowHidden(row))
                continue;
            const QModelIndex index = model.index(row, list.modelColumn(), list.rootIndex());
            const QString text = index.data().toString();
            const QRect rect = list.visualRect(index);
            // A row is measured in the narrower of its rect and the viewport, since a row wider
            // than the viewport shows only the viewport's part.
            const int room = std::min(rect.width(), list.viewport()->width()) - 2 * margin;
            int longestWord = 0;
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                longestWord = std::max(longestWord, fm.horizontalAdvance(word));
            Add(list, text, longestWord, room);
            // Laid out at the row's room with an unbounded height, this gives the height of the
            // wrapped lines, compared with the row's own height.
            const QRect lines = fm.boundingRect(QRect(0, 0, std::max(1, room), 1 << 20), Qt::TextWordWrap, text);
            Add(list, text, lines.height(), rect.height(), true);
        }
    }

    // The width a line edit gives its text: its contents less the text margins and Qt's
    // own margin at either end.
    static int LineEditRoom(const QLineEdit& edit) {
        // Builds the frame option as the line edit's own painting does, so SE_LineEditContents
        // returns the contents rect it draws in.
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.contentsRect();
        option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        const QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        const QMargins m = edit.textMargins();
        // Example: a 96 px contents rect with no text margins leaves 96 - 2 × 2 = 92 px.
        return r.width() - m.left() - m.right() - 2 * kLineEditMargin;
    }

    // The texts longer than the room of `edit`; the caret takes one pixel after the text.
    void Texts(const QWidget& owner, const QLineEdit& edit, const QStringList& texts) {
        // Reports the widest non-empty text against the edit's room. The finding goes to `owner`,
        // so a spin box is named rather than its inner edit.
        const int given = LineEditRoom(edit);
        const QFontMetrics fm = edit.fontMetrics();
        int needed = 0;
        QString widest;
        for (const QString& text : texts) {
            // The +1 is the caret after the text.
            const int width = fm.horizontalAdvance(text) + 1;
            if (!text.isEmpty() && width > needed) {
                needed = width;
                widest = text;
            }
        }
        Add(owner, widest, needed, given);
    }

    void LineEdit(const QLineEdit& edit) {
        // Password and hidden echo modes do not show the text itself, so they are not measured.
        if (edit.echoMode() != QLineEdit::Normal)
            return;
        QStringList texts{edit.text()};
        // A number box must show any value its bounds allow.
        if (auto* box = qobject_cast<const ui::TNumberEdit*>(&edit))
            texts << box->Format(box->Upper()) << box->Format(box->Lower());
        Texts(edit, edit, texts);
    }

    // Checks the current text, both bounds as the box would show them, and the special value text,
    // all against the inner line edit's room.
    void SpinBox(const QAbstractSpinBox& spin) {
        const QLineEdit* edit = spin.findChild<QLineEdit*>();
        if (!edit)
            return;
        QStringList texts{spin.text()};
        const QLocale locale = spin.locale();
        // Strips the locale's group separators when the box does not show them: for example
        // "10,000" becomes "10000" in an English locale.
        const auto withoutGroups = [&](QString t) {
            if (!spin.isGroupSeparatorShown())
                t.remove(locale.groupSeparator());
            return t;
        };
        if (auto* box = qobject_cast<const QSpinBox*>(&spin)) {
            for (const int v : {box->minimum(), box->maximum()})
                texts << box->prefix() + withoutGroups(locale.toString(v)) + box->suffix();
        } else if (auto* dbox = qobject_cast<const QDoubleSpinBox*>(&spin)) {
            for (const double v : {dbox->minimum(), dbox->maximum()})
                texts << dbox->prefix() + withoutGroups(locale.toString(v, 'f', dbox->decimals())) + dbox->suffix();
        }
        if (!spin.specialValueText().isEmpty())
            texts << spin.specialValueText();
        Texts(spin, *edit, texts);
    }

    // The title plus one space, and for a checkable box the indicator and its spacing, is grown by
    // the style to a whole group box width. That width is compared with the box's own width.
    void GroupBox(const QGroupBox& box) {
        const QString title = box.title();
        if (title.isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = title;
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        QStyle* style = box.style();
        int base = TextWidth(box.fontMetrics(), title + QLatin1Char(' '));
        if (box.isCheckable()) {
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
            base += style->pixelMetric(QStyle::PM_IndicatorWidth, &option, &box) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &box);
        }
        const int needed =
            style->sizeFromContents(QStyle::CT_GroupBox, &option, QSize(base, box.fontMetrics().height()), &box).width();
        Add(box, title, needed, box.width());
    }

    // The tabs of a tab bar side by side: more than its width hides some behind the
    // scroll buttons.
    void TabBar(const QTabBar& bar) {
        // Hidden tabs take no room. The texts are joined with '|' so that the finding lists every
        // tab in one line.
        int needed = 0;
        QStringList texts;
        for (int i = 0; i < bar.count(); ++i)
            if (bar.isTabVisible(i)) {
                needed += bar.tabRect(i).width();
                texts << bar.tabText(i);
            }
        Add(bar, texts.join(QLatin1Char('|')), needed, bar.width());
    }
};

// Three rounds of sending posted events and processing events, so that changes which post further
// events (layout requests among them) are worked through before anything is measured.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The width the window cannot go below, whichever is largest of its width, its minimum size hint
// and its minimum width. Example: a 900 px window with a 1100 px minimum hint counts as 1100 px.
int ForcedWidth(const QWidget& window) {
    return std::max({window.width(), window.minimumSizeHint().width(), window.minimumWidth()});
}
int ForcedHeight(const QWidget& window) {
    return std::max({window.height(), window.minimumSizeHint().height(), window.minimumHeight()});
}

// Records the window as it shows now; a text already found in this window (language,
// strategy) is not repeated for its other pages.
void Record(TLayoutCheck& check, QSet<QString>& seen, const QString& language, const QString& strategy,
            QWidget& window, const QString& where, int width = 0) {
    // An explicit width from the caller replaces the forced width, as CheckLayouts does for the
    // main window's pages.
    TWindowLayout layout{language, strategy, where, width > 0 ? width : ForcedWidth(window), ForcedHeight(window), {}};
    // The part before the first '/', for example "TFormMain" of "TFormMain/PageX". A text clipped
    // on several pages of one window is therefore reported once.
    const QString top = where.section(QLatin1Char('/'), 0, 0);
    for (const TClippedText& c : ClippedTexts(window)) {
        // The trailing "h" keeps a width finding and a height finding of the same text apart.
        const QString key = language + strategy + top + c.Widget + c.Text + (c.Height ? QStringLiteral("h") : QString());
        if (!seen.contains(key)) {
            seen.insert(key);
            layout.Clipped << c;
        }
    }
    // The layout is kept even when nothing is clipped, so that every window and page shown appears
    // in Windows.
    check.Windows << layout;
}

// The window on every page of each of its tab widgets (one tab widget at a time).
void RecordPages(TLayoutCheck& check, QSet<QString>& seen, const QString& language, const QString& strategy,
                 QWidget& window) {
    // The window's object name, or its class name when it has none, starts every `where` recorded
    // for it.
    const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    Record(check, seen, language, strategy, window, name);
    // The current page is already in the window's own record. Tab widgets that are hidden or
    // belong to another top-level window are skipped, and each tab widget is put back on its page
    // before the next is visited.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window) || tabs->window() != &window)
            continue;
        const int before = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == before || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            Settle();
            Record(check, seen, language, strategy, window,
                   name + QLatin1Char('/') + tabs->objectName() + QLatin1Char(':') + tabs->widget(i)->objectName());
        }
        tabs->setCurrentIndex(before);
        Settle();
    }
}

} // namespace

// Visits every descendant of `root` once. It skips widgets in another top-level window, hidden
// ones, zero-width ones and the parts of combo and spin boxes. The first matching cast decides how
// a widget is measured, and widgets of other types are not measured.
QList<TClippedText> ClippedTexts(QWidget& root) {
    TMeasure m;
    const QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != root.window() || !w->isVisibleTo(&root) || w->width() <= 0 || InsideCompound(*w, root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            m.Label(*label);
        else if (auto* push = qobject_cast<QPushButton*>(w))
            m.PushButton(*push);
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            m.CheckOrRadio(*check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            m.CheckOrRadio(*radio, QStyle::SE_RadioButtonContents);
        else if (auto* tool = qobject_cast<QToolButton*>(w))
            m.ToolButton(*tool);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            m.ComboBox(*combo);
        else if (auto* list = qobject_cast<QListView*>(w))
            m.List(*list);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            m.LineEdit(*edit);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            m.SpinBox(*spin);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            m.GroupBox(*box);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            m.TabBar(*bar);
    }
    return m.Clipped;
}

// Counts the records whose own TooWide holds.
int TLayoutCheck::TooWide() const {
    return static_cast<int>(std::count_if(Windows.begin(), Windows.end(), [](const TWindowLayout& w) { return w.TooWide(); }));
}

// The clipped texts of all records together.
int TLayoutCheck::ClippedCount() const {
    int n = 0;
    for (const TWindowLayout& w : Windows)
        n += static_cast<int>(w.Clipped.size());
    return n;
}

// The widest record whose name starts with "TFormMain", that is the main window's pages; 0 when
// there is none.
int TLayoutCheck::WidestMain() const {
    int widest = 0;
    for (const TWindowLayout& w : Windows)
        if (w.Window.startsWith(QLatin1String("TFormMain")))
            widest = std::max(widest, w.Width);
    return widest;
}

// One line per window that is too wide and one per clipped text. Example: "… label \"Speed\" needs
// 120 px wide, has 100".
QStringList TLayoutCheck::Findings() const {
    QStringList lines;
    for (const TWindowLayout& w : Windows) {
        const QString where = w.Language + QLatin1Char(' ') + w.Strategy + QLatin1Char(' ') + w.Window;
        if (w.TooWide())
            lines << QStringLiteral("%1: %2 px wide").arg(where).arg(w.Width);
        for (const TClippedText& c : w.Clipped)
            lines << QStringLiteral("%1: %2 \"%3\" needs %4 px %5, has %6")
                         .arg(where, c.Widget, c.Text)
                         .arg(c.Needed)
                         .arg(c.Height ? QStringLiteral("high") : QStringLiteral("wide"))
                         .arg(c.Given);
    }
    return lines;
}

// Built from the environment line, one summary line per language in the order first recorded,
// every finding indented, and the totals.
QString TLayoutCheck::Report() const {
    QStringList lines;
    lines << QStringLiteral("Layout check at %1 x %2 px; %3").arg(kScreenWidth).arg(kScreenHeight).arg(Environment);
    // Per language: the main window's widest, the windows too wide, the texts clipped.
    QStringList languages;
    for (const TWindowLayout& w : Windows)
        if (!languages.contains(w.Language))
            languages << w.Language;
    for (const QString& language : languages) {
        // The main window's pages and the other windows are kept apart, so that the widest other
        // window can be named.
        int main = 0, wide = 0, clipped = 0, widestOther = 0, tallest = 0;
        QString widestOtherName, tallestName;
        for (const TWindowLayout& w : Windows) {
            if (w.Language != language)
                continue;
            if (w.Window.startsWith(QLatin1String("TFormMain")))
                main = std::max(main, w.Width);
            else if (w.Width > widestOther) {
                widestOther = w.Width;
                // Named by the window part alone, without its page.
                widestOtherName = w.Window.section(QLatin1Char('/'), 0, 0);
            }
            if (w.Height > tallest) {
                tallest = w.Height;
                tallestName = w.Window.section(QLatin1Char('/'), 0, 0);
            }
            wide += w.TooWide() ? 1 : 0;
            clipped += static_cast<int>(w.Clipped.size());
        }
        // The height is told, not judged: a window taller than the screen can still be
        // moved and its lower part reached.
        lines << QStringLiteral("%1: main window %2 px, widest other window %3 px (%4), tallest window %5 px (%6), "
                                "%7 too wide, %8 clipped texts")
                     .arg(language)
                     .arg(main)
                     .arg(widestOther)
                     .arg(widestOtherName)
                     .arg(tallest)
                     .arg(tallestName)
                     .arg(wide)
                     .arg(clipped);
    }
    for (const QString& finding : Findings())
        lines << QStringLiteral("  ") + finding;
    lines << QStringLiteral("%1 windows and pages checked; %2 too wide, %3 clipped texts")
                 .arg(WindowsChecked())
                 .arg(TooWide())
                 .arg(ClippedCount());
    return lines.join(QLatin1Char('\n'));
}

// Saves the language, strategy, current page, size and visibility of the main window, and restores
// them at the end. For each language it can switch to, and each of the two strategies, it records
// every visible main page at the screen size. It then records every module window, with all its
// tab pages, shown for the time being.
TLayoutCheck CheckLayouts(TWorkbench& workbench, ui::TLanguageSwitcher& languages) {
    TLayoutCheck check;
    const QFontInfo font(QApplication::font());
    const QScreen* screen = QGuiApplication::primaryScreen();
    check.Environment = QStringLiteral("font %1 %2 px (%3 pt), %4 dpi, style %5, platform %6")
                            .arg(font.family())
                            .arg(font.pixelSize())
                            .arg(font.pointSizeF())
                            .arg(screen ? screen->logicalDotsPerInchX() : 0)
                            .arg(QApplication::style()->name(), QGuiApplication::platformName());

    ui::TFormMain& main = workbench.Main();
    TDataMap& config = workbench.Config();
    const int strategyBefore = config.Config().StrategyFlag;
    const int pageBefore = main.Pages()->currentIndex();
    const QSize sizeBefore = main.size();
    const bool mainShown = main.isVisible();
    const QString languageBefore = languages.Active();
    // Tab widgets lay their pages out only while they show.
    main.show();

    for (const ui::TLanguage& language : ui::LanguageTable()) {
        const QString native = QString::fromUtf8(language.NativeName);
        // A language the switcher cannot switch to is left out of the check.
        if (!languages.SwitchTo(native))
            continue;
        Settle();
        for (const int strategy : {strategySlave, strategyCompensated}) {
            const QString strategyName = strategy == strategySlave ? QStringLiteral("Slave") : QStringLiteral("Compensated");
            config.SetStrategyFlag(strategy);
            // The captions and visible controls depend on the strategy, so they are applied again
            // before measuring.
            main.ApplyStrategyCaptions();
            main.ApplyVisibilityRules();
            main.resize(kScreenWidth, kScreenHeight);
            Settle();
            // Started afresh for each language and strategy, so each pair reports its own clipped
            // texts.
            QSet<QString> seen;
            QTabWidget* pages = main.Pages();
            for (int page = 0; page < pages->count(); ++page) {
                if (!pages->isTabVisible(page))
                    continue;
                pages->setCurrentIndex(page);
                Settle();
                // The pages share one stack as wide as the widest: what this page alone
                // makes the window, so that the page that widens it is named.
                QWidget* shown = pages->widget(page);
                // All pages sit in one stack as wide as its widest page, so the main window's
                // minimum is lowered by how much the stack exceeds this page. Example: a main
                // minimum of 1300 px, a stack minimum of 1200 px and a page minimum of 900 px give
                // 1000 px.
                const int stackMinimum = shown->parentWidget()->minimumSizeHint().width();
                const int ownMinimum = std::max(shown->minimumSizeHint().width(), shown->minimumWidth());
                const int alone = std::max(main.minimumSizeHint().width(), main.minimumWidth()) -
                                  std::max(0, stackMinimum - ownMinimum);
                // A page that alone needs more than the screen is recorded at that width.
                // Otherwise it is recorded at the window's width, at most the screen's.
                Record(check, seen, native, strategyName, main, QStringLiteral("TFormMain/") + shown->objectName(),
                       alone > kScreenWidth ? alone : std::min(main.width(), kScreenWidth));
            }
            // Puts the main window back on its page before the other windows are measured.
            pages->setCurrentIndex(pageBefore);
            for (const ui::TWindowModule& module : WindowModules()) {
                QWidget* window = workbench.Window(module.Id);
                if (!window)
                    continue;
                // A window that was already shown stays shown afterwards.
                const bool shown = window->isVisible();
                window->show();
                Settle();
                RecordPages(check, seen, native, strategyName, *window);
                if (!shown)
                    window->hide();
                Settle();
            }
        }
    }

    // Goes back to the earlier language, or to English when there was none or it cannot be
    // switched to.
    if (languageBefore.isEmpty() || !languages.SwitchTo(languageBefore))
        languages.SwitchTo(QStringLiteral("English"));
    // The strategy is restored first, then its captions and visibility rules, as during the check.
    config.SetStrategyFlag(strategyBefore);
    main.ApplyStrategyCaptions();
    main.ApplyVisibilityRules();
    main.Pages()->setCurrentIndex(pageBefore);
    main.resize(sizeBefore);
    if (!mainShown)
        main.hide();
    Settle();
    return check;
}

} // namespace ambrel::app
