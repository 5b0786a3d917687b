// SPDX-License-Identifier: GPL-3.0-or-later
#include "formcommunications.h"

#include "link/linkmanager.h"
#include "ui/widgets/ledlamp.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ambrel::ui {

// The port is used only to connect its sent and received signals to the two lamps and is not
// stored. The link manager is kept by reference, so it must outlive this window. The window flags
// make it a separate top-level window that stays on top of the others.
TFormCommunications::TFormCommunications(TLinkManager& link, TSerialPort& port, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_link(link) {
    setObjectName(QStringLiteral("FormCommunications"));
    resize(720, 420);

    m_logBox = new QPlainTextEdit(this);
    m_logBox->setObjectName(QStringLiteral("LogBox"));
    m_logBox->setReadOnly(true);
    // No wrapping and both scroll bars always on: a long traffic line stays on one row and is read
    // by scrolling sideways.
    m_logBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_logBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Terminal"));
    mono.setStyleHint(QFont::Monospace);
    // The families are tried in this order, and the Monospace style hint covers a system that has
    // none of them.
    mono.setFamilies({QStringLiteral("Terminal"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
    mono.setPointSize(10);
    m_logBox->setFont(mono);
    m_logBox->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; }"));

    m_pause = new QPushButton(this);
    m_pause->setObjectName(QStringLiteral("PauseButton"));
    // Checkable, so toggled(bool) carries the pause state: down means paused.
    m_pause->setCheckable(true);
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("ClearButton"));

    auto* frames = new QGroupBox(QStringLiteral(" Frames "), this);
    auto* framesLayout = new QHBoxLayout(frames);
    m_queuedCaption = new QLabel(frames);
    // Starts at "0" until the first QueuedCountChanged signal sets the real count.
    m_queued = new QLabel(QStringLiteral("0"), frames);
    m_queued->setObjectName(QStringLiteral("EnqdFrmNumLabel"));
    framesLayout->addWidget(m_queuedCaption);
    framesLayout->addWidget(m_queued);

    auto* com = new QGroupBox(QStringLiteral(" Com "), this);
    auto* comLayout = new QHBoxLayout(com);
    m_portCaption = new QLabel(com);
    m_portLabel = new QLabel(com);
    m_portLabel->setObjectName(QStringLiteral("PortLabel"));
    m_baudCaption = new QLabel(com);
    m_baudRate = new QLabel(com);
    m_baudRate->setObjectName(QStringLiteral("BaudRateLabel"));
    m_tx = new TLedLamp(com, QColor(0, 255, 0), QColor(0, 90, 0));
    m_tx->setObjectName(QStringLiteral("LightTX"));
    m_rx = new TLedLamp(com, QColor(255, 0, 0), QColor(128, 0, 0));
    m_rx->setObjectName(QStringLiteral("LightRX"));
    m_tx->SetCaption(QStringLiteral("TX"));
    m_rx->SetCaption(QStringLiteral("RX"));
    comLayout->addWidget(m_portCaption);
    comLayout->addWidget(m_portLabel);
    comLayout->addSpacing(12);
    comLayout->addWidget(m_baudCaption);
    comLayout->addWidget(m_baudRate);
    comLayout->addSpacing(12);
    comLayout->addWidget(new QLabel(QStringLiteral("TX:"), com));
    comLayout->addWidget(m_tx);
    comLayout->addWidget(new QLabel(QStringLiteral("RX:"), com));
    comLayout->addWidget(m_rx);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pause);
    bottom->addWidget(m_clear);
    bottom->addWidget(frames);
    // Stretch 1 gives the Com box all spare width in the bottom row; the buttons and the Frames
    // box keep their natural size.
    bottom->addWidget(com, 1);
    auto* layout = new QVBoxLayout(this);
    // The log takes all spare height, and the bottom row keeps its natural height.
    layout->addWidget(m_logBox, 1);
    layout->addLayout(bottom);

    TTrafficLog& log = m_link.Log();
    // The lambda refers to the link manager's log, so that log must live as long as this window
    // does.
    connect(m_pause, &QPushButton::toggled, this, [&log](bool down) { log.SetPaused(down); });
    connect(m_clear, &QPushButton::clicked, &log, &TTrafficLog::Clear);
    // New lines are appended one batch at a time; a Reset signal, such as one that follows Clear,
    // replaces the whole text through ReloadLog.
    connect(&log, &TTrafficLog::LinesAdded, this, &TFormCommunications::AppendLines);
    connect(&log, &TTrafficLog::Reset, this, &TFormCommunications::ReloadLog);
    connect(&m_link, &TLinkManager::QueuedCountChanged, this,
            [this](int count) { m_queued->setText(QString::number(count)); });
    // A new port label keeps the current mode, so the rate is taken from InBootMonitor at the
    // moment the signal arrives.
    connect(&m_link, &TLinkManager::PortChanged, this,
            [this](const QString& label) { SetPort(label, m_link.InBootMonitor() ? TLinkManager::kMonitorBaud
                                                                                 : TLinkManager::kNormalBaud); });
    // A mode change keeps the port label and switches only the rate shown.
    connect(&m_link, &TLinkManager::BootMonitorChanged, this, [this](bool monitor) {
        SetPort(m_link.PortLabel(), monitor ? TLinkManager::kMonitorBaud : TLinkManager::kNormalBaud);
    });
    // The lamp is the context object, so the connection is dropped when the lamp is destroyed.
    connect(&port, &TSerialPort::BytesSent, m_tx, [this] { m_tx->Flash(); });
    connect(&port, &TSerialPort::BytesReceived, m_rx, [this] { m_rx->Flash(); });
    // The captions are created empty, so they must be set here before the window is first shown.
    RetranslateUi();
    // The rate starts at the normal rate; a later PortChanged or BootMonitorChanged signal picks
    // the rate from the boot-monitor state.
    SetPort(m_link.PortLabel(), TLinkManager::kNormalBaud);
    // Loads the lines the log already held before this window was built.
    ReloadLog();
}

// Only these texts are translated; the " Frames " and " Com " titles and the "TX:" and "RX:"
// labels stay fixed.
void TFormCommunications::RetranslateUi() {
    setWindowTitle(tr("Log"));
    m_pause->setText(tr("Pause"));
    m_clear->setText(tr("Clear"));
    m_queuedCaption->setText(tr("queued:"));
    m_portCaption->setText(tr("Port:"));
    m_baudCaption->setText(tr("Rate:"));
}

void TFormCommunications::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormCommunications::SetPort(const QString& portLabel, int baudRate) {
    // An empty label shows "-", so the field never looks blank.
    m_portLabel->setText(portLabel.isEmpty() ? QStringLiteral("-") : portLabel);
    m_baudRate->setText(QString::number(baudRate));
}

void TFormCommunications::AppendLines(const QStringList& lines) {
    for (const QString& line : lines)
        m_logBox->appendPlainText(line);
    // Scrolls to the bottom after every batch, so the newest line shows even if the user had
    // scrolled up.
    m_logBox->verticalScrollBar()->setValue(m_logBox->verticalScrollBar()->maximum());
}

void TFormCommunications::ReloadLog() {
    // Replaces the whole content with the log's current text, then jumps to its end.
    m_logBox->setPlainText(m_link.Log().Text());
    m_logBox->verticalScrollBar()->setValue(m_logBox->verticalScrollBar()->maximum());
}

} // namespace ambrel::ui
