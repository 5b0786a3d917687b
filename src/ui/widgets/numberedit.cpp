// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberedit.h"

#include "config/numbertext.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace ambrel::ui {

namespace {

// The box for screen readers and accessibility-driven tools: everything a line edit gives
// them (its text, the caret, the selection, editing the text), and the value and bounds on
// top. Qt's own line-edit interface is private to Qt, so its behaviour is rebuilt here over
// the line edit's public API. Text an assistive tool writes counts as typed: committed at
// once when the box has not the focus (nobody would leave it afterwards), else, as typing,
// with Enter or by leaving the box.
class TNumberEditAccessible final : public QAccessibleWidget,
                                    public QAccessibleValueInterface,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit TNumberEditAccessible(TNumberEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    TNumberEdit* Edit() const { return static_cast<TNumberEdit*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Edit()->text();
        if (t == QAccessible::Description && Edit()->accessibleDescription().isEmpty())
            return Edit()->RangeText(QStringLiteral("Min"), QStringLiteral("Max"));
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!Writable())
            return;
        Edit()->EnterText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The value and its bounds.
    QVariant currentValue() const override { return Edit()->Value(); }
    void setCurrentValue(const QVariant& value) override { Edit()->EnterValue(value.toDouble()); }
    QVariant maximumValue() const override { return Edit()->Upper(); }
    QVariant minimumValue() const override { return Edit()->Lower(); }
    QVariant minimumStepSize() const override {
        if (Edit()->IsInteger())
            return 1.0;
        const QString mask = Edit()->Mask();
        const qsizetype point = mask.indexOf(QLatin1Char('.'));
        const qsizetype decimals = point < 0 ? 0 : mask.size() - point - 1;
        return std::pow(10.0, -static_cast<double>(decimals));
    }

    // The text, the caret and the selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override { return Edit()->CharacterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editing the text.
    void deleteText(int startOffset, int endOffset) override {
        if (Writable() && startOffset < endOffset)
            Edit()->EnterText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        if (Writable())
            Edit()->EnterText(Edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Writable() && startOffset <= endOffset)
            Edit()->EnterText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    bool Writable() const { return Edit()->isEnabled() && !Edit()->isReadOnly(); }
};

QAccessibleInterface* NumberEditFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TNumberEdit::staticMetaObject.className()) && object && object->isWidgetType())
        return new TNumberEditAccessible(static_cast<TNumberEdit*>(object));
    return nullptr;
}

} // namespace

QString FormatMask(const QString& mask, double value) {
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    const QString fraction = point < 0 ? QString() : mask.mid(point + 1);
    const int maxDecimals = static_cast<int>(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    const int minDecimals = static_cast<int>(fraction.count(QLatin1Char('0')));
    const int minDigits = static_cast<int>(whole.count(QLatin1Char('0')));
    QString text = QString::number(value, 'f', maxDecimals);
    if (maxDecimals > minDecimals) {
        qsizetype end = text.size();
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        while (end > dot + 1 + minDecimals && text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end == dot + 1)
            --end; // no decimals left: no point either
        text.truncate(end);
    }
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    qsizetype digits = text.indexOf(QLatin1Char('.'));
    if (digits < 0)
        digits = text.size();
    if (digits < minDigits)
        text.prepend(QString(minDigits - digits, QLatin1Char('0')));
    else if (minDigits == 0 && text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    // "-0" and "-0.0" read as zero.
    if (negative && text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.prepend(QLatin1Char('-'));
    return ShownNumber(text);
}

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(NumberEditFactory);
        return true;
    }();
    (void)installed;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(12);
    connect(this, &QLineEdit::editingFinished, this, &TNumberEdit::Commit);
    SetValue(0);
}

void TNumberEdit::SetMask(const QString& mask) {
    m_mask = mask;
    updateGeometry();
    SetValue(m_value);
}

void TNumberEdit::SetInteger(bool integer) {
    if (integer == m_integer)
        return;
    m_integer = integer;
    updateGeometry();
    SetValue(m_value);
}

QString TNumberEdit::Format(double value) const {
    if (m_integer)
        return QString::number(static_cast<qint64>(std::nearbyint(value)));
    return FormatMask(m_mask, value);
}

std::optional<double> TNumberEdit::Typed() const {
    const std::optional<double> typed = ReadUserNumber(text(), m_integer);
    if (typed && m_integer)
        return std::nearbyint(*typed);
    return typed;
}

double TNumberEdit::Value() const {
    if (!isModified())
        return m_value;
    return Typed().value_or(m_value);
}

bool TNumberEdit::HoldsNumber() const {
    return !m_refused && (!isModified() || Typed().has_value());
}

void TNumberEdit::SetValue(double value) {
    m_value = m_integer ? std::nearbyint(value) : value;
    m_refused = false;
    setText(Format(m_value)); // also clears the typed-in mark
}

void TNumberEdit::EnterValue(double value) {
    SetValue(value);
    emit Committed();
}

void TNumberEdit::EnterText(const QString& text) {
    const int caret = static_cast<int>(text.size());
    setText(text);
    setCursorPosition(caret);
    setModified(true);
    if (!hasFocus())
        Commit();
}

QRect TNumberEdit::CharacterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const int caretX = cursorRect().center().x();
    const int x = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    QRect r(x, cursorRect().top(), metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    r.moveTopLeft(mapToGlobal(r.topLeft()));
    return r;
}

bool TNumberEdit::InRange() const {
    const double value = Value();
    return HoldsNumber() && m_lower <= value && value <= m_upper;
}

QString TNumberEdit::RangeText(const QString& minWord, const QString& maxWord) const {
    const char format = 'f';
    const int decimals = m_integer ? 0 : 1;
    return minWord + QStringLiteral("= ") + ShownNumber(QString::number(m_lower, format, decimals)) +
           QStringLiteral(" - ") + maxWord + QStringLiteral("= ") +
           ShownNumber(QString::number(m_upper, format, decimals));
}

void TNumberEdit::Commit() {
    if (!isModified())
        return;
    // An emptied box was not given a value: it shows the one it held.
    if (text().trimmed().isEmpty()) {
        SetValue(m_value);
        return;
    }
    const std::optional<double> typed = Typed();
    // Not typed in any more before anyone hears of it: a message box that the commit
    // opens takes the focus, and leaving the box must not commit the same text again.
    setModified(false);
    if (typed) {
        m_value = *typed;
        emit Committed();
        return;
    }
    m_refused = true;
    emit Committed();
    // Whoever heard of it has shown a value by now; if nobody did, the held one returns.
    if (m_refused)
        SetValue(m_value);
}

void TNumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The whole text is selected, so typing replaces it.
    if (event->reason() != Qt::PopupFocusReason)
        QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
    emit FocusEntered();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event); // commits what was typed (editingFinished)
    emit FocusLeft();
}

QSize TNumberEdit::minimumSizeHint() const {
    const QSize base = QLineEdit::minimumSizeHint();
    const QFontMetrics fm = fontMetrics();
    // The caret takes a pixel after the text; Qt's line edit keeps 2 px free at either end.
    constexpr int kCaret = 1, kLineEditMargin = 2;
    const int text = std::max(fm.horizontalAdvance(Format(m_upper)), fm.horizontalAdvance(Format(m_lower))) + kCaret;
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize contents(text + margins.left() + margins.right() + 2 * kLineEditMargin, base.height());
    const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
    return {std::max(base.width(), width), base.height()};
}

void TNumberEdit::changeEvent(QEvent* event) {
    // Another language writes its decimals its own way: the value shown again, unless the
    // user is typing.
    if (event->type() == QEvent::LanguageChange) {
        if (!isModified() && !m_refused)
            setText(Format(m_value));
        updateGeometry();
    }
    QLineEdit::changeEvent(event);
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Commit();
        event->accept(); // the box's own: no default button of a dialog is pressed with it
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ambrel::ui
