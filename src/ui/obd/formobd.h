// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eOBD window: the car's own on-board diagnostics as the gas ECU passes them on. The
// "Scan tool" page lists the named mode 01 values the car supports; the "Log" page lists
// the raw answers in hexadecimal, with Pause and Clear. The window sends nothing itself:
// the page in front chooses what the acquisition poll asks for, and closing the window
// stops it.

#include "service/obdsession.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QTabWidget;

namespace ambrel {
class TLinkManager;
} // namespace ambrel

namespace ambrel::ui {

class TFormOBD final : public QWidget {
    Q_OBJECT
public:
    explicit TFormOBD(TLinkManager& link, QWidget* parent = nullptr);

    TObdSession& Session() { return m_session; }
    void RetranslateUi();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyPageType();

    TObdSession m_session;
    QTabWidget* m_pages;
    QWidget* m_scanPage;
    QWidget* m_logPage;
    QListWidget* m_scan;
    QListWidget* m_log;
    QPushButton* m_pause;
    QPushButton* m_clear;
};

} // namespace ambrel::ui
