// SPDX-License-Identifier: GPL-3.0-or-later
#include "latchbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ambrel::ui {

namespace {

// Reports the button as checkable, with checked and pressed read live from the button, and makes
// both Press and Toggle run a real click.
class TLatchButtonAccessible final : public QAccessibleWidget {
public:
    explicit TLatchButtonAccessible(TLatchButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
    TLatchButton* Button() const { return static_cast<TLatchButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // With no name set, the button text is used with every '&' removed.
        if (t == QAccessible::Name && text.isEmpty())
            text = QString(Button()->text()).remove(QLatin1Char('&'));
        // With no accelerator set, the button's shortcut is used, in the platform's native
        // notation.
        if (t == QAccessible::Accelerator && text.isEmpty())
            text = Button()->shortcut().toString(QKeySequence::NativeText);
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // A disabled button ignores every action, the base class's included.
        if (!Button()->isEnabled())
            return;
        if (actionName == pressAction() || actionName == toggleAction()) {
            // Later, from the event loop, as a click of the mouse would: the work may ask
            // the user something, which must not happen inside the tool's call.
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        // Only Press advertises the shortcut, and only when one is set.
        if (actionName == pressAction() && !Button()->shortcut().isEmpty())
            return {Button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// Qt asks each installed factory by class name. Returning nullptr for any other class leaves those
// widgets to the other factories and Qt's defaults.
QAccessibleInterface* LatchButtonFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(TLatchButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new TLatchButtonAccessible(static_cast<TLatchButton*>(object));
    return nullptr;
}

} // namespace

TLatchButton::TLatchButton(QWidget* parent) : QPushButton(parent) {
    // A function-local static is initialised once, so the factory is installed on the first
    // construction only, not once per button.
    static const bool installed = [] {
        QAccessible::installFactory(LatchButtonFactory);
        return true;
    }();
    (void)installed;
    // The button is checkable so that setChecked can show it pressed.
    setCheckable(true);
}

// QAbstractButton calls nextCheckState on a click to flip the checked state. Leaving it empty
// means a click still emits clicked() but isChecked() is unchanged.
void TLatchButton::nextCheckState() {
    // A click leaves the look to the work it starts.
}

} // namespace ambrel::ui
