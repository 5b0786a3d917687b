// SPDX-License-Identifier: GPL-3.0-or-later
#include "formobd.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {
// The log keeps the latest answers only: an evening of polling must not fill the memory.
constexpr int kLogLines = 5000;
} // namespace

// The form is its own top-level window and stays above other windows; the session is built on the
// given link.
TFormOBD::TFormOBD(TLinkManager& link, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_session(link) {
    setObjectName(QStringLiteral("FormOBD"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlOBD"));

    m_scanPage = new QWidget(m_pages);
    m_scanPage->setObjectName(QStringLiteral("TabSheetScanTool"));
    m_scan = new QListWidget(m_scanPage);
    m_scan->setObjectName(QStringLiteral("BoxScanTool"));
    auto* scanLayout = new QVBoxLayout(m_scanPage);
    scanLayout->addWidget(m_scan);
    // The tab texts stay empty until RetranslateUi fills them.
    m_pages->addTab(m_scanPage, QString());

    m_logPage = new QWidget(m_pages);
    m_logPage->setObjectName(QStringLiteral("TabSheetLog"));
    m_log = new QListWidget(m_logPage);
    m_log->setObjectName(QStringLiteral("BoxLog"));
    // A fixed-width font keeps the hexadecimal answers in aligned columns.
    m_log->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pause = new QPushButton(m_logPage);
    m_pause->setObjectName(QStringLiteral("ButtonPause"));
    m_pause->setCheckable(true);
    m_clear = new QPushButton(m_logPage);
    m_clear->setObjectName(QStringLiteral("ButtonClear"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pause);
    buttons->addWidget(m_clear);
    buttons->addStretch();
    auto* logLayout = new QVBoxLayout(m_logPage);
    logLayout->addWidget(m_log);
    logLayout->addLayout(buttons);
    m_pages->addTab(m_logPage, QString());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    resize(420, 460);

    // Changing the tab at once changes what the acquisition poll asks for.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { ApplyPageType(); });
    connect(m_pause, &QPushButton::toggled, this, [this](bool down) { m_session.SetLogPaused(down); });
    connect(m_clear, &QPushButton::clicked, m_log, &QListWidget::clear);
    // Each scan read replaces the whole list with the new lines.
    connect(&m_session, &TObdSession::ScanRead, this, [this](const QStringList& lines) {
        m_scan->clear();
        m_scan->addItems(lines);
    });
    connect(&m_session, &TObdSession::LogLine, this, [this](const QString& line) {
        m_log->addItem(line);
        // Lines are dropped from the top, so with 5000 lines held, the 5001st removes the oldest.
        while (m_log->count() > kLogLines)
            delete m_log->takeItem(0);
        m_log->scrollToBottom();
    });
    RetranslateUi();
}

void TFormOBD::RetranslateUi() {
    setWindowTitle(tr("eOBD"));
    m_pages->setTabText(m_pages->indexOf(m_scanPage), tr("Scan tool"));
    m_pages->setTabText(m_pages->indexOf(m_logPage), tr("Log"));
    m_pause->setText(tr("Pause"));
    m_clear->setText(tr("Clear"));
}

void TFormOBD::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormOBD::ApplyPageType() {
    // While the window is hidden nothing is sent; a tab change during construction thus starts no
    // acquisition, and hideEvent has already set OBDnone.
    if (!isVisible())
        return;
    m_session.SetOBDtypeOfAcquisition(m_pages->currentWidget() == m_logPage ? OBDlog : OBDacquire);
}

void TFormOBD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing starts with empty lists and Pause released; unchecking emits toggled, which
    // unpauses the session, before the acquisition type is set.
    m_scan->clear();
    m_log->clear();
    m_pause->setChecked(false);
    ApplyPageType();
}

void TFormOBD::hideEvent(QHideEvent* event) {
    // Hiding the window always stops the acquisition, whichever page was in front.
    m_session.SetOBDtypeOfAcquisition(OBDnone);
    QWidget::hideEvent(event);
}

} // namespace ambrel::ui
