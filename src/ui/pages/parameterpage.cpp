// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameterpage.h"

#include "parameterpages.h"

#include "ui/widgets/leaderlabel.h"

#include <QEvent>
#include <QGroupBox>

namespace ambrel::ui {

TParameterPage::TParameterPage(TParameterPages& host, TConfigPage page, QWidget* parent)
    : QWidget(parent), m_host(host), m_page(page) {}

// Binding must come before ConnectEdits so the binder knows which controls to connect. Edits go
// through the virtual Edited, so a page's own handler is called for them.
void TParameterPage::Setup(std::span<const TBinding> rows) {
    m_binder.Bind(this, rows);
    m_binder.ConnectEdits(this, [this](QWidget* control) { Edited(control); });
    PadGroupTitles();
}

void TParameterPage::Edited(QWidget* control) {
    m_host.GUIChangedExecute(control);
}

// The values are shown before AfterShow, so the page's enable rules can read the model that has
// just been displayed.
void TParameterPage::Show(const TDataMap& config) {
    m_binder.Show(config.Config());
    AfterShow(config);
}

void TParameterPage::Read(TConfiguration& config) const {
    m_binder.Read(config);
}

void TParameterPage::PadGroupTitles() {
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        // The title is trimmed first, so padding again after a language change still leaves one
        // blank on each side and never adds more.
        const QString title = group->title().trimmed();
        group->setTitle(QLatin1Char(' ') + title + QLatin1Char(' '));
    }
    NameLeaderLabels(this);
}

QWidget* TParameterPage::Child(const char* name) const {
    return findChild<QWidget*>(QLatin1String(name));
}

// Names with no matching child are skipped, so one rule list can serve forms that lack some of the
// controls.
void TParameterPage::SetEnabled(std::initializer_list<const char*> names, bool enabled) const {
    for (const char* name : names)
        if (QWidget* w = Child(name))
            w->setEnabled(enabled);
}

void TParameterPage::SetShown(std::initializer_list<const char*> names, bool shown) const {
    for (const char* name : names)
        if (QWidget* w = Child(name))
            w->setVisible(shown);
}

// Retranslating restores the form's unpadded group titles, so padding has to run again after it.
void TParameterPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        PadGroupTitles();
    }
    QWidget::changeEvent(event);
}

} // namespace ambrel::ui
