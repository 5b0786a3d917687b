// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblebuttons.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ambrel::ui {

namespace {

// Drops each mnemonic marker and keeps the character after it, so "&&" yields one "&" and "&File"
// yields "File". An "&" at the very end has nothing after it and stays, so "Open&" comes back
// unchanged.
QString StripMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" is a written "&"; "&x" shows "x"
        out += text.at(i);
    }
    return out;
}

// Check boxes and radio buttons get their own roles; push buttons and tool buttons both report the
// plain button role.
QAccessible::Role RoleOf(const QAbstractButton* button) {
    if (qobject_cast<const QCheckBox*>(button))
        return QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton*>(button))
        return QAccessible::RadioButton;
    return QAccessible::Button;
}

// The accessible face of one button. It takes the name and accelerator from the button, reports
// its pressed, checked and default state, and turns both press and toggle into a click.
class TButtonAccessible final : public QAccessibleWidget {
public:
    explicit TButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, RoleOf(button)) {}
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    // A name or accelerator already set on the widget wins. Only when it is empty does the caption
    // (without its mnemonic marker) or the shortcut fill it.
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = StripMnemonic(Button()->text());
        if (t == QAccessible::Accelerator && text.isEmpty() && !Button()->shortcut().isEmpty())
            text = Button()->shortcut().toString(QKeySequence::NativeText);
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Button()->isDown();
        if (Button()->isCheckable()) {
            s.checkable = true;
            s.checked = Button()->isChecked();
        }
        // A partly checked box reports mixed and not checked, overriding what isChecked gave
        // above.
        if (const auto* box = qobject_cast<const QCheckBox*>(Button()))
            if (box->checkState() == Qt::PartiallyChecked) {
                s.checked = false;
                s.checkStateMixed = true;
            }
        if (const auto* push = qobject_cast<const QPushButton*>(Button()))
            s.defaultButton = push->isDefault();
        return s;
    }
    // A disabled button offers none of its own actions. An enabled one offers toggle when it is
    // checkable and press otherwise, ahead of the base class's actions.
    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled())
            names << (Button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName != pressAction() && actionName != toggleAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A disabled button ignores both press and toggle, as it ignores a mouse click.
        if (!Button()->isEnabled())
            return;
        // A toggle takes effect at once, as Qt's does; a press from the event loop, as a
        // click of the mouse would: what it starts may ask the user something, which
        // should not happen inside the tool's call.
        if (actionName == toggleAction())
            Button()->click();
        else
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if ((actionName == pressAction() || actionName == toggleAction()) && !Button()->shortcut().isEmpty())
            return {Button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// Qt asks with a class name as the key. Any case here that returns null leaves the object to Qt's
// own interface.
QAccessibleInterface* ButtonFactory(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button)
        return nullptr;
    // The key says the button is a QPushButton, so the static cast holds; the same goes for
    // QToolButton below.
    if (key == QLatin1String("QPushButton")) {
        // A button with a menu shows it: Qt's own interface does that.
        if (static_cast<QPushButton*>(button)->menu())
            return nullptr;
        return new TButtonAccessible(button);
    }
    if (key == QLatin1String("QCheckBox") || key == QLatin1String("QRadioButton"))
        return new TButtonAccessible(button);
    if (key == QLatin1String("QToolButton")) {
        // Tool buttons with a menu or an action of their own keep Qt's interface.
        const auto* tool = static_cast<QToolButton*>(button);
        if (tool->menu() || tool->defaultAction())
            return nullptr;
        return new TButtonAccessible(button);
    }
    return nullptr;
}

} // namespace

// The static's initialiser runs only on the first call, so the factory is installed once however
// often this is called.
void InstallButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ButtonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace ambrel::ui
