// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibletabs.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace ambrel::ui {

namespace {

// Unlike the button helper, this one drops a trailing "&". "Fuel && &Air" becomes "Fuel & Air":
// the pair gives one "&", and the single one is skipped while "A" is kept.
QString StripAmpersands(QString text) {
    // "&&" is a written "&"; a single "&" marks the mnemonic.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i < text.size() && text.at(i) != QLatin1Char('&'))
                out += text.at(i);
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// The visible tabs in order, as indices of the bar.
QList<int> VisibleTabs(const QTabBar* bar) {
    QList<int> tabs;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
            tabs << i;
    return tabs;
}

// The scroll buttons the bar shows when its tabs do not fit.
QList<QToolButton*> ScrollButtons(const QTabBar* bar) {
    return bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// One tab of a bar, by its index in the bar. A tab that is hidden (or gone) is invalid:
// it says nothing and does nothing.
class TTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The tab has no QObject of its own (object() is null). The bar and the index are all that
    // identify it, and the bar is held weakly.
    TTabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    // The QPointer turns null when the bar is destroyed, which makes the tab invalid too. The
    // index comes from VisibleTabs or a non-negative currentIndex, so only its upper bound is
    // checked.
    bool isValid() const override {
        return m_bar && m_index < m_bar->count() && m_bar->isTabVisible(m_index);
    }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // The state starts from the bar's, so a disabled bar disables its tabs. Focus stays with
        // the bar, and the tab is selected while it is the bar's current one.
        s = parent()->state();
        s.selectable = true;
        s.focused = false;
        s.selected = m_bar->currentIndex() == m_index;
        s.disabled = s.disabled || !m_bar->isTabEnabled(m_index);
        return s;
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        // tabRect is in the bar's coordinates, while tools expect screen ones; hence the move to
        // the global position.
        QRect r = m_bar->tabRect(m_index);
        r.moveTopLeft(m_bar->mapToGlobal(r.topLeft()));
        return r;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString name = m_bar->accessibleTabName(m_index);
            return name.isEmpty() ? StripAmpersands(m_bar->tabText(m_index)) : name;
        }
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        case QAccessible::Help:
            return m_bar->tabWhatsThis(m_index);
        default:
            return {};
        }
    }
    // A tab is a leaf: it has no children, and setText is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        return isValid() ? QStringList{pressAction()} : QStringList();
    }
    // Only an enabled, visible tab reacts. Making it current emits the bar's currentChanged, so
    // whatever follows the bar switches its page as it would on a click.
    void doAction(const QString& actionName) override {
        if (isValid() && m_bar->isTabEnabled(m_index) && actionName == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Lets indexOfChild map a tab back to its place among the visible ones.
    int Index() const { return m_index; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The bar: its visible tabs, then its scroll buttons.
class TTabBarAccessible final : public QAccessibleWidget {
public:
    explicit TTabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Tab() registered the tab interfaces with QAccessible, so they are released through it when
    // the bar's interface goes.
    ~TTabBarAccessible() override {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }

    // The count is taken again on every call, so a tab hidden or shown a moment ago is reflected
    // at once.
    int childCount() const override {
        return static_cast<int>(VisibleTabs(Bar()).size() + ScrollButtons(Bar()).size());
    }
    // With tabs 0 to 3, tab 1 hidden and two scroll buttons, children 0, 1 and 2 are tabs 0, 2 and
    // 3, and child 3 is the first scroll button.
    QAccessibleInterface* child(int index) const override {
        const QList<int> tabs = VisibleTabs(Bar());
        if (index < 0)
            return nullptr;
        if (index < tabs.size())
            return Tab(tabs.at(index));
        const QList<QToolButton*> buttons = ScrollButtons(Bar());
        index -= static_cast<int>(tabs.size());
        return index < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const QList<int> tabs = VisibleTabs(Bar());
        // Qt keeps one interface per object, so a page tab whose parent is this bar's interface
        // was made by Tab(), and the cast holds. A tab hidden since then gives -1.
        if (child->role() == QAccessible::PageTab && child->parent() == this) {
            return static_cast<int>(tabs.indexOf(static_cast<const TTabAccessible*>(child)->Index()));
        }
        // Anything else counts only if it is one of the bar's scroll buttons, numbered after the
        // tabs.
        const auto* button = qobject_cast<QToolButton*>(child->object());
        const qsizetype at = button ? ScrollButtons(Bar()).indexOf(button) : -1;
        return at < 0 ? -1 : static_cast<int>(tabs.size() + at);
    }
    QAccessibleInterface* focusChild() const override {
        const int current = Bar()->currentIndex();
        // No current tab (-1), or a hidden current tab, gives no focused child.
        return current >= 0 && Bar()->isTabVisible(current) ? Tab(current) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        const int current = Bar()->currentIndex();
        // The bar takes the current tab's name, so a tool reading the bar hears which page is
        // shown.
        if (t == QAccessible::Name && current >= 0) {
            const QString name = Bar()->accessibleTabName(current);
            return name.isEmpty() ? StripAmpersands(Bar()->tabText(current)) : name;
        }
        return QAccessibleWidget::text(t);
    }

private:
    // There is one interface per bar index, made on first request and reused after that. value()
    // gives 0 for an index not yet seen, which the test treats as none.
    QAccessibleInterface* Tab(int index) const {
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TTabAccessible(Bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    // Mutable because the const child() and focusChild() fill it.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* TabBarFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QTabBar") && object && object->isWidgetType())
        return new TTabBarAccessible(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

void InstallTabBarAccessibility() {
    // Installs the factory once, however many windows call this.
    static const bool installed = [] {
        QAccessible::installFactory(TabBarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace ambrel::ui
