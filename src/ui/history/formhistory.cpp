// SPDX-License-Identifier: GPL-3.0-or-later
#include "formhistory.h"

#include "config/datamap.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ambrel::ui {

// The window flag makes the form a top-level window even with a parent.
TFormHistory::TFormHistory(TDataMap& config, QWidget* parent) : QWidget(parent), m_config(config) {
    setObjectName(QStringLiteral("FormHistory"));
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("LabelHistoryHint"));
    m_hint->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListHistory"));
    layout->addWidget(m_hint);
    layout->addWidget(m_list);
    m_hint->setBuddy(m_list);
    resize(460, 380);
    connect(m_list, &QListWidget::itemActivated, this, &TFormHistory::ItemActivated);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TFormHistory::ItemActivated);
    // Changes while hidden are skipped; showEvent rebuilds the list when it is shown again.
    connect(&m_config, &TDataMap::HistoryChanged, this, [this] {
        if (isVisible())
            Refresh();
    });
    RetranslateUi();
}

void TFormHistory::RetranslateUi() {
    setWindowTitle(tr("History"));
    m_hint->setText(tr("Double-click an edit to undo or redo up to it."));
    m_list->setAccessibleName(tr("Edits of this session"));
    Refresh();
}

// A language change rebuilds the texts and the list before the base handler runs.
void TFormHistory::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormHistory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

// The signal blocker keeps clear() and setCurrentItem from emitting list signals while the list is
// rebuilt.
void TFormHistory::Refresh() {
    const QSignalBlocker block(m_list);
    m_list->clear();
    const QString start = m_config.HistoryStart();
    // The first row: what the history starts from; a file or a read starts a new one.
    auto* first = new QListWidgetItem(start.isEmpty() ? tr("Start of the session")
                                                      : tr("New history: %1").arg(start),
                                      m_list);
    first->setData(Qt::UserRole, 0);
    const auto& entries = m_config.History();
    const int position = m_config.HistoryPosition();
    for (int i = 0; i < entries.size(); ++i) {
        const TDataMap::THistoryEntry& e = entries[i];
        QString text = e.Time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + e.Text;
        if (e.WriteFailed)
            text += QStringLiteral("  ") + tr("(not written to the ECU)");
        auto* item = new QListWidgetItem(text, m_list);
        // Entry i carries i + 1 and the first row carries 0, so a row's value matches the position
        // its own entry ends.
        item->setData(Qt::UserRole, i + 1);
        // With 5 entries and position 3, rows 1 to 3 are in effect and rows 4 and 5 are greyed.
        // The current row is item(3), the newest edit in effect; position 0 selects the first row.
        if (i >= position) {
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            item->setToolTip(tr("Undone"));
        }
    }
    if (QListWidgetItem* current = m_list->item(position))
        m_list->setCurrentItem(current);
}

// The row's stored number goes to GoToHistory, then the list is rebuilt to show the new position.
void TFormHistory::ItemActivated(QListWidgetItem* item) {
    if (!item)
        return;
    m_config.GoToHistory(item->data(Qt::UserRole).toInt());
    Refresh();
}

} // namespace ambrel::ui
