// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNumberEdit: the numeric box of the parameter pages. It holds an integer or a decimal
// value, a lower and an upper bound and a display mask in float-format notation ("0" a
// digit always shown, "#" a digit shown when significant, "." the decimal point). The
// bounds serve the range check and the hint; they never clamp typing, so an out-of-range
// value reaches the range check and is refused there (or taken, with range checking off).
//
// A value set by the program is kept exactly (the mask only decides how it is shown), so
// taking the box back into the model never changes a value the user did not type. The user
// commits a typed value with Enter or by leaving the box: Committed, once per typed value.
// Enter does nothing else: it is not handed on to the window (a dialog would press its
// default button with it).
//
// Any text may be typed. A comma and a full stop are both taken as the decimal separator
// in every language, thousands separators never (config/numbertext.h); a box of whole
// numbers takes no separator at all. A committed text that is no number ("abc", "1,5,5")
// is still Committed, with HoldsNumber() false, so that the edit pipeline refuses it where
// the user sees it; then the box shows the value it held again. A box emptied and left
// goes back to its value without a word.
//
// Screen readers get what a line edit gives them (text, caret, selection, editable text)
// and the value and the bounds through QAccessibleValueInterface; a value or a text they
// set counts as typed.

#include <QLineEdit>
#include <optional>

namespace ambrel::ui {

// A value in a float-format mask: "#0.0#" shows 1.5 as "1.5", 1.25 as "1.25", 2 as "2.0",
// with the decimal separator of the language shown ("1,5" in German).
QString FormatMask(const QString& mask, double value);

class TNumberEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double lower READ Lower WRITE SetLower)
    Q_PROPERTY(double upper READ Upper WRITE SetUpper)
    Q_PROPERTY(QString mask READ Mask WRITE SetMask)
    Q_PROPERTY(bool integer READ IsInteger WRITE SetInteger)
public:
    explicit TNumberEdit(QWidget* parent = nullptr);

    double Lower() const { return m_lower; }
    double Upper() const { return m_upper; }
    void SetLower(double lower) {
        m_lower = lower;
        updateGeometry();
    }
    void SetUpper(double upper) {
        m_upper = upper;
        updateGeometry();
    }
    void SetBounds(double lower, double upper) {
        m_lower = lower;
        m_upper = upper;
        updateGeometry();
    }
    QString Mask() const { return m_mask; }
    void SetMask(const QString& mask);
    bool IsInteger() const { return m_integer; }
    void SetInteger(bool integer);

    // The value the box holds: what the user typed, or else exactly what the program set
    // (also while the typed text is no number).
    double Value() const;
    // Whether the box holds a number: false while a committed or typed text is none.
    bool HoldsNumber() const;
    // Shows a value; not an edit (no Committed), and the box no longer counts as typed in.
    void SetValue(double value);
    // A value entered by other means than the keyboard (a screen reader): shown and
    // committed as a typed one.
    void EnterValue(double value);
    // A text written by other means than the keyboard (an assistive tool): typed in, and
    // committed at once unless the box has the focus (then Enter or leaving commits it).
    void EnterText(const QString& text);
    // Where the character at `offset` of the shown text is, in screen coordinates.
    QRect CharacterRect(int offset) const;
    // Whether the box holds a number within its bounds (both ends included).
    bool InRange() const;
    // "Min= 0.0 - Max= 25.5": the range hint's text (the words translated by the caller).
    QString RangeText(const QString& minWord, const QString& maxWord) const;
    // The text of a value as this box shows it.
    QString Format(double value) const;

    // Never narrower than the longest value its bounds allow, in the language shown: a
    // layout short of room squeezes the box no further, so no digit is cut.
    QSize minimumSizeHint() const override;

signals:
    // The user committed a typed value (Enter, or leaving the box after typing).
    void Committed();
    void FocusEntered();
    void FocusLeft();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Commit();
    // The typed text read as a number of this box's kind.
    std::optional<double> Typed() const;

    double m_lower = 0;
    double m_upper = 255;
    QString m_mask = QStringLiteral("#0.#");
    bool m_integer = true;
    double m_value = 0;
    bool m_refused = false; // a committed text that is no number, until the box shows a value
};

} // namespace ambrel::ui
