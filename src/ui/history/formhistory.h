// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "History" window: the edits of this session, each with its time and a short text,
// from what the history starts with (the session's start, a loaded file, a read of the
// ECU) to the newest. The edits in effect are listed plainly, the undone ones greyed; an
// edit whose blocks the ECU did not take says so. Double-clicking an entry undoes or
// redoes up to it (the first row: back to the start).

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace ambrel {
class TDataMap;
} // namespace ambrel

namespace ambrel::ui {

class TFormHistory final : public QWidget {
    Q_OBJECT
public:
    explicit TFormHistory(TDataMap& config, QWidget* parent = nullptr);

    // The list as the history stands (also on every change of it while shown).
    void Refresh();
    void RetranslateUi();
    QListWidget& List() { return *m_list; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ItemActivated(QListWidgetItem* item);

    TDataMap& m_config;
    QLabel* m_hint = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace ambrel::ui
