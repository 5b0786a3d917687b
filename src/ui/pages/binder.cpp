// SPDX-License-Identifier: GPL-3.0-or-later
#include "binder.h"

#include "config/datamap.h"
#include "ui/widgets/numberedit.h"
#include "ui/widgets/valueslider.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>
#include <cmath>
#include <limits>
#include <type_traits>

namespace ambrel::ui {

namespace {

constexpr int kTextLength = 20; // CarMake and CarModel hold at most 20 characters

// The Enter key in a control commits it and does nothing else: it is not handed on, so an
// editable list neither inserts the text nor reports a choice as well, and no window (a
// dialog with its default button) acts on it too.
class TEnterKeyFilter final : public QObject {
public:
    TEnterKeyFilter(QObject* parent, std::function<void()> entered) : QObject(parent), m_entered(std::move(entered)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_entered();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entered;
};

// A typed text commits with Enter, or when the user leaves it after typing (a text left
// uncommitted would reach the ECU with the next unrelated edit). `keys` is the widget that
// receives the keys: the line itself, or the editable list around it.
void CommitTextOnEnterAndLeave(QLineEdit* line, QWidget* keys, QObject* context, const std::function<void()>& fire) {
    auto* enter = new TEnterKeyFilter(keys, [line, fire] {
        line->setModified(false);
        fire();
    });
    keys->installEventFilter(enter);
    if (keys != line)
        line->installEventFilter(enter);
    QObject::connect(line, &QLineEdit::editingFinished, context, [line, fire] {
        if (!line->isModified())
            return;
        line->setModified(false);
        fire();
    });
}

void SetField(TConfiguration& c, const TParamField& field, double value, unsigned flags) {
    if (const auto* f = std::get_if<int TConfiguration::*>(&field)) {
        c.*(*f) = (flags & bfHundreds) ? TDataMap::RoundToHundred(value) : static_cast<int>(std::nearbyint(value));
    } else if (const auto* d = std::get_if<double TConfiguration::*>(&field)) {
        c.*(*d) = (flags & bfHundreds) ? TDataMap::RoundToHundred(value) : value;
    } else if (const auto* b = std::get_if<bool TConfiguration::*>(&field)) {
        c.*(*b) = value != 0;
    }
}

} // namespace

const TParamField& FieldFor(const TBinding& row, int strategyFlag) {
    if (strategyFlag == strategyCompensated && !std::holds_alternative<std::monostate>(row.CompField))
        return row.CompField;
    return row.Field;
}

double FieldValue(const TConfiguration& c, const TParamField& field) {
    if (const auto* f = std::get_if<int TConfiguration::*>(&field))
        return c.*(*f);
    if (const auto* d = std::get_if<double TConfiguration::*>(&field))
        return c.*(*d);
    if (const auto* b = std::get_if<bool TConfiguration::*>(&field))
        return (c.*(*b)) ? 1 : 0;
    return std::numeric_limits<double>::quiet_NaN();
}

void TParameterBinder::Bind(QWidget* root, std::span<const TBinding> rows) {
    for (const TBinding& row : rows) {
        auto* control = root->findChild<QWidget*>(QLatin1String(row.Control));
        if (!control) {
            qWarning("parameter binder: no control %s in %s", row.Control, qPrintable(root->objectName()));
            continue;
        }
        // A box, spin box or slider takes its bounds from its parameter's description.
        const bool ranged = row.Kind == TBindKind::Number || row.Kind == TBindKind::Spin ||
                            (row.Kind == TBindKind::Slider && !row.Ends);
        const bool compDescribed =
            std::holds_alternative<std::monostate>(row.CompField) || ParameterOf(row.CompField);
        if (ranged && (!ParameterOf(row.Field) || !compDescribed))
            qWarning("parameter binder: %s edits no described parameter", row.Control);
        m_bound.append({&row, control});
    }
    m_strategy = -1;
    ApplyStrategy(strategySlave);
}

const TParameterInfo* ParameterOf(const TParamField& field) {
    return std::visit(
        [](auto f) -> const TParameterInfo* {
            using TF = decltype(f);
            if constexpr (std::is_same_v<TF, int TConfiguration::*> ||
                          std::is_same_v<TF, double TConfiguration::*> ||
                          std::is_same_v<TF, bool TConfiguration::*>)
                return FindParameter(TParameterInfo::TField(f));
            else
                return nullptr;
        },
        field);
}

TControlScale ScaleFor(const TBinding& row, int strategyFlag) {
    if (row.Ends)
        return {row.Ends->Lower, row.Ends->Upper, QLatin1String(row.Ends->Mask), false};
    const TParameterInfo* p = ParameterOf(FieldFor(row, strategyFlag));
    if (!p)
        return {};
    return {p->Lower, p->Upper, QLatin1String(p->Mask), p->Decimal};
}

void TParameterBinder::ApplyStrategy(int strategyFlag) {
    if (strategyFlag == m_strategy)
        return;
    m_strategy = strategyFlag;
    for (const TBound& b : m_bound) {
        const TBinding& row = *b.Row;
        const TControlScale scale = ScaleFor(row, strategyFlag);
        switch (row.Kind) {
        case TBindKind::Number: {
            auto* edit = static_cast<TNumberEdit*>(b.Control);
            edit->SetBounds(scale.Lower, scale.Upper);
            edit->SetInteger(!scale.Decimal);
            edit->SetMask(scale.Mask);
            break;
        }
        case TBindKind::Spin: {
            auto* spin = static_cast<QSpinBox*>(b.Control);
            const QSignalBlocker block(spin);
            spin->setRange(static_cast<int>(scale.Lower), static_cast<int>(scale.Upper));
            break;
        }
        case TBindKind::Slider: {
            auto* slider = static_cast<TValueSlider*>(b.Control);
            slider->SetScale(row.Scale);
            slider->SetLowerEnd(scale.Lower);
            slider->SetUpperEnd(scale.Upper);
            slider->SetMask(scale.Mask);
            break;
        }
        default:
            break;
        }
    }
}

void TParameterBinder::Show(const TConfiguration& c) {
    ApplyStrategy(c.StrategyFlag);
    for (const TBound& b : m_bound) {
        const TBinding& row = *b.Row;
        const TParamField& field = FieldFor(row, c.StrategyFlag);
        if (std::holds_alternative<std::monostate>(field))
            continue; // a control of no parameter of its own: its page shows it
        switch (row.Kind) {
        case TBindKind::Number:
            static_cast<TNumberEdit*>(b.Control)->SetValue(FieldValue(c, field));
            break;
        case TBindKind::Spin: {
            auto* spin = static_cast<QSpinBox*>(b.Control);
            const QSignalBlocker block(spin);
            spin->setValue(static_cast<int>(FieldValue(c, field)));
            break;
        }
        case TBindKind::List: {
            auto* list = static_cast<QComboBox*>(b.Control);
            const QSignalBlocker block(list);
            const int index = static_cast<int>(FieldValue(c, field));
            list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
            break;
        }
        case TBindKind::Check:
        case TBindKind::Switch: {
            auto* button = static_cast<QAbstractButton*>(b.Control);
            const QSignalBlocker block(button);
            button->setChecked(FieldValue(c, field) != 0);
            break;
        }
        case TBindKind::Slider:
            static_cast<TValueSlider*>(b.Control)->SetValue(FieldValue(c, field) * row.Factor);
            break;
        case TBindKind::Text:
            if (const auto* f = std::get_if<QString TConfiguration::*>(&field))
                static_cast<QLineEdit*>(b.Control)->setText(c.*(*f));
            break;
        case TBindKind::EditableText:
            if (const auto* f = std::get_if<QString TConfiguration::*>(&field)) {
                auto* list = static_cast<QComboBox*>(b.Control);
                const QSignalBlocker block(list);
                const QString& text = c.*(*f);
                // The item whose text equals the parameter exactly (case and blanks
                // count); any other text stands in the list's edit line with no item.
                list->setCurrentIndex(-1);
                const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (index >= 0)
                    list->setCurrentIndex(index);
                else
                    list->setEditText(text);
            }
            break;
        }
    }
}

void TParameterBinder::Read(TConfiguration& c) const {
    for (const TBound& b : m_bound) {
        const TBinding& row = *b.Row;
        const TParamField& field = FieldFor(row, c.StrategyFlag);
        if ((row.Flags & bfShowOnly) || std::holds_alternative<std::monostate>(field))
            continue;
        switch (row.Kind) {
        case TBindKind::Number:
            SetField(c, field, static_cast<TNumberEdit*>(b.Control)->Value(), row.Flags);
            break;
        case TBindKind::Spin:
            SetField(c, field, static_cast<QSpinBox*>(b.Control)->value(), row.Flags);
            break;
        case TBindKind::List: {
            const int index = static_cast<QComboBox*>(b.Control)->currentIndex();
            // A list that shows no item holds no value of its own (a code the list does
            // not offer, such as an ECU's lambda type 5), unless "none" is a value.
            if (index >= 0 || (row.Flags & bfNoItem))
                SetField(c, field, index, row.Flags);
            break;
        }
        case TBindKind::Check:
        case TBindKind::Switch:
            SetField(c, field, static_cast<QAbstractButton*>(b.Control)->isChecked() ? 1 : 0, row.Flags);
            break;
        case TBindKind::Slider:
            SetField(c, field, static_cast<double>(static_cast<TValueSlider*>(b.Control)->Value()) / row.Factor,
                     row.Flags);
            break;
        case TBindKind::Text:
            if (const auto* f = std::get_if<QString TConfiguration::*>(&field))
                c.*(*f) = static_cast<QLineEdit*>(b.Control)->text().left(kTextLength);
            break;
        case TBindKind::EditableText:
            if (const auto* f = std::get_if<QString TConfiguration::*>(&field))
                c.*(*f) = static_cast<QComboBox*>(b.Control)->currentText().left(kTextLength);
            break;
        }
    }
}

void TParameterBinder::ConnectEdits(QObject* context, const std::function<void(QWidget*)>& edited) {
    for (const TBound& b : m_bound) {
        QWidget* control = b.Control;
        const auto fire = [edited, control] { edited(control); };
        switch (b.Row->Kind) {
        case TBindKind::Number:
            QObject::connect(static_cast<TNumberEdit*>(control), &TNumberEdit::Committed, context, fire);
            break;
        case TBindKind::Spin: {
            auto* spin = static_cast<QSpinBox*>(control);
            spin->setKeyboardTracking(false); // a typed number commits once, not per digit
            QObject::connect(spin, &QSpinBox::valueChanged, context, fire);
            // Enter takes the typed number in (a changed value commits) and stops there.
            spin->installEventFilter(new TEnterKeyFilter(spin, [spin] {
                spin->interpretText();
                spin->selectAll();
            }));
            break;
        }
        case TBindKind::List:
            QObject::connect(static_cast<QComboBox*>(control), &QComboBox::activated, context, fire);
            // The items are worded again in each language: the list takes the width of the
            // longest, not the width of the English ones it first showed.
            static_cast<QComboBox*>(control)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            break;
        case TBindKind::Check:
        case TBindKind::Switch:
            // Every change of the tick is the user's: a click, the space bar, or a screen
            // reader's toggle (which clicks nothing). The refreshes change it with the
            // signals blocked.
            QObject::connect(static_cast<QAbstractButton*>(control), &QAbstractButton::toggled, context, fire);
            break;
        case TBindKind::Slider:
            QObject::connect(static_cast<TValueSlider*>(control), &TValueSlider::Committed, context, fire);
            break;
        case TBindKind::Text:
            CommitTextOnEnterAndLeave(static_cast<QLineEdit*>(control), control, context, fire);
            break;
        case TBindKind::EditableText: {
            auto* list = static_cast<QComboBox*>(control);
            QObject::connect(list, &QComboBox::activated, context, fire);
            // The list hands the keys typed into it to its edit line itself, past any filter
            // of the line: Enter is caught on the list.
            if (QLineEdit* line = list->lineEdit())
                CommitTextOnEnterAndLeave(line, list, context, fire);
            break;
        }
        }
    }
}

QWidget* TParameterBinder::Control(const QString& name) const {
    for (const TBound& b : m_bound)
        if (name == QLatin1String(b.Row->Control))
            return b.Control;
    return nullptr;
}

const TBinding* TParameterBinder::Row(const QWidget* control) const {
    for (const TBound& b : m_bound)
        if (b.Control == control)
            return b.Row;
    return nullptr;
}

double TParameterBinder::ShownValue(const TBound& b, QString* text) {
    switch (b.Row->Kind) {
    case TBindKind::Number:
        return static_cast<TNumberEdit*>(b.Control)->Value();
    case TBindKind::Spin:
        return static_cast<QSpinBox*>(b.Control)->value();
    case TBindKind::List:
        return static_cast<QComboBox*>(b.Control)->currentIndex();
    case TBindKind::Check:
    case TBindKind::Switch:
        return static_cast<QAbstractButton*>(b.Control)->isChecked() ? 1 : 0;
    case TBindKind::Slider:
        return static_cast<double>(static_cast<TValueSlider*>(b.Control)->Value()) / b.Row->Factor;
    case TBindKind::Text:
        if (text)
            *text = static_cast<QLineEdit*>(b.Control)->text();
        break;
    case TBindKind::EditableText:
        if (text)
            *text = static_cast<QComboBox*>(b.Control)->currentText();
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace ambrel::ui
