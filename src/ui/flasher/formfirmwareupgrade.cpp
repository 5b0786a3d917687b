// SPDX-License-Identifier: GPL-3.0-or-later
#include "formfirmwareupgrade.h"

#include "config/datamap.h"
#include "link/linkmanager.h"
#include "ui/main/dialogservice.h"
#include "ui/main/formdialog.h"
#include "ui/main/programsettings.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ambrel::ui {

using flasher::TFlashOutcome;

// The procedure is built with this window as its TFlasherView. It asks its questions and shows its
// boxes through the private overrides below, while its signals drive the labels, the progress bar
// and the log.
TFormFirmwareUpgrade::TFormFirmwareUpgrade(TLinkManager& link, TDataMap& config, TDialogService& dialogs,
                                           TFormDialog& feedback, TSettingsStore* settings, QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      m_link(link),
      m_config(config),
      m_dialogs(dialogs),
      m_feedback(feedback),
      m_settings(settings),
      m_procedure(link, config, *this) {
    setObjectName(QStringLiteral("FormFirmwareUpgrade"));

    m_labelIstruzioni = new QLabel(this);
    m_labelIstruzioni->setObjectName(QStringLiteral("LabelIstruzioni"));
    QFont big = m_labelIstruzioni->font();
    // Step text at 1.6 times the default size, bold and red.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_labelIstruzioni->setFont(big);
    m_labelIstruzioni->setStyleSheet(QStringLiteral("color: red;"));
    m_labelIstruzioni->setMinimumWidth(420);

    m_captionCurrent = new QLabel(this);
    m_labelCurrentVersion = new QLabel(this);
    m_labelCurrentVersion->setObjectName(QStringLiteral("LabelCurrentVersion"));
    m_captionNew = new QLabel(this);
    m_labelNewVersion = new QLabel(this);
    m_labelNewVersion->setObjectName(QStringLiteral("LabelNewVersion"));
    m_captionProgress = new QLabel(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setMinimumWidth(320);
    // Ties the caption to the progress bar as its buddy widget.
    m_captionProgress->setBuddy(m_progressBar);
    m_buttonVerbose = new QPushButton(this);
    m_buttonVerbose->setObjectName(QStringLiteral("ButtonVerbose"));
    // Checkable, so its toggled state decides whether the log is shown.
    m_buttonVerbose->setCheckable(true);

    m_bootLog = new QPlainTextEdit(this);
    m_bootLog->setObjectName(QStringLiteral("BootLog"));
    m_bootLog->setReadOnly(true);
    m_bootLog->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; font-weight: bold; }"));
    m_bootLog->setMinimumHeight(180);
    // The log stays hidden until Details is pressed.
    m_bootLog->hide();

    auto* revisions = new QGridLayout;
    revisions->addWidget(m_captionCurrent, 0, 0);
    revisions->addWidget(m_labelCurrentVersion, 0, 1);
    revisions->addWidget(m_captionNew, 1, 0);
    revisions->addWidget(m_labelNewVersion, 1, 1);
    revisions->setColumnStretch(1, 1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_progressBar, 1);
    progress->addWidget(m_buttonVerbose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_labelIstruzioni);
    layout->addLayout(revisions);
    layout->addWidget(m_captionProgress);
    layout->addLayout(progress);
    layout->addWidget(m_bootLog, 1);
    // The window cannot shrink below what the layout needs; adjustSize after showing or hiding the
    // log resizes it to fit.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    using P = flasher::TFlashProcedure;
    connect(&m_procedure, &P::InstructionChanged, m_labelIstruzioni, &QLabel::setText);
    // Each new step also refreshes the log, but only when it has changed.
    connect(&m_procedure, &P::InstructionChanged, this, [this] { RefreshBootLog(); });
    connect(&m_procedure, &P::CurrentRevisionChanged, m_labelCurrentVersion, &QLabel::setText);
    connect(&m_procedure, &P::NewRevisionChanged, m_labelNewVersion, &QLabel::setText);
    connect(&m_procedure, &P::ProgressChanged, m_progressBar, &QProgressBar::setValue);
    // A log change only marks the log dirty. The text is copied on a step change, on a Details
    // toggle or at the end, not once for every new log line.
    connect(&m_procedure, &P::BootLogChanged, this, [this] { m_logDirty = true; });
    connect(&m_procedure, &P::Finished, this, [this](TFlashOutcome outcome, const QString&) {
        // The final refresh makes the log complete, so a failure can be read in full.
        RefreshBootLog();
        // A run that ended as planned closes the window; a failure stays for the user to read.
        if (outcome == TFlashOutcome::Succeeded || outcome == TFlashOutcome::Cancelled)
            close();
    });
    connect(m_buttonVerbose, &QPushButton::toggled, this, &TFormFirmwareUpgrade::ButtonVerboseToggled);
    RetranslateUi();
    adjustSize();
}

TFormFirmwareUpgrade::~TFormFirmwareUpgrade() = default;

// Only the fixed captions are set here; the step text and the revisions come from the procedure.
void TFormFirmwareUpgrade::RetranslateUi() {
    setWindowTitle(tr("Firmware flasher"));
    m_buttonVerbose->setText(tr("Details"));
    m_captionCurrent->setText(tr("Current revision:"));
    m_captionNew->setText(tr("New revision:"));
    m_captionProgress->setText(tr("Progress"));
    m_progressBar->setAccessibleName(tr("Progress"));
}

void TFormFirmwareUpgrade::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormFirmwareUpgrade::Open() {
    // Every opening resets the view: Details off, log hidden and emptied, progress at 0, and the
    // revisions blank.
    m_buttonVerbose->setChecked(false);
    m_bootLog->hide();
    m_bootLog->clear();
    m_progressBar->setValue(0);
    m_labelCurrentVersion->clear();
    m_labelNewVersion->clear();
    // Application modal, so the rest of the program cannot be used while the window is open.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // A run already in progress is only shown again, not restarted. A new run takes its backup
    // folder from the configuration at that moment.
    if (!m_procedure.Running()) {
        m_procedure.SetBackupFolder(m_config.BackupFolder());
        m_procedure.Start();
    }
}

void TFormFirmwareUpgrade::CloseBootloaderCommand() {
    if (m_procedure.Running())
        return; // the running flasher closes the bootloader itself
    // No poll may reach the line while it speaks to the bootloader; Close starts them again.
    m_link.StopPolling();
    // The procedure's Close runs only from this callback, once CloseBootloader is done with the
    // bootloader.
    m_procedure.CloseBootloader([this] { m_procedure.Close(); });
}

void TFormFirmwareUpgrade::closeEvent(QCloseEvent* event) {
    // The window is modal while it runs, so only its own close button (or a test) gets here
    // in the middle of a flash.
    if (isVisible() && m_procedure.CloseNeedsQuestion() &&
        m_dialogs.Warning(this,
                          tr("Flashing procedure is on-going: The ECU won't work if you stop it now.\n"
                             "Are you sure you want to close the firmware flasher ?"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        // Any answer but Yes keeps the window open and the flash going.
        event->ignore();
        return;
    }
    // A close on a hidden window is accepted without touching the procedure.
    if (isVisible())
        m_procedure.Close();
    event->accept();
}

void TFormFirmwareUpgrade::ButtonVerboseToggled(bool down) {
    m_bootLog->setVisible(down);
    RefreshBootLog();
    // Resizes the window to the log being shown or hidden.
    adjustSize();
}

void TFormFirmwareUpgrade::RefreshBootLog() {
    // Copies the whole log only when it changed since the last copy, then scrolls to the bottom so
    // the newest line is in view.
    if (!m_logDirty)
        return;
    m_logDirty = false;
    m_bootLog->setPlainText(m_procedure.BootLog());
    m_bootLog->verticalScrollBar()->setValue(m_bootLog->verticalScrollBar()->maximum());
}

// ---------------------------------------------------------------- questions and boxes

QString TFormFirmwareUpgrade::ChooseFirmwareFile(const QList<flasher::TFileFilter>& filters) {
    // Qt reads a filter's pattern from its last parentheses: the caption shows the real one.
    static const QRegularExpression kPattern(QStringLiteral("\\s*\\([^)]*\\)$"));
    QStringList entries;
    for (const flasher::TFileFilter& f : filters)
        entries << QString(f.Caption).remove(kPattern) + QStringLiteral(" (") + f.Pattern + QLatin1Char(')');
    const QString folder = m_settings ? FirmwareFolder(*m_settings) : QString();
    // Returns the dialog's answer as is, to be read by the procedure.
    return m_dialogs.OpenFileName(this, tr("Choose a file"), folder, entries.join(QStringLiteral(";;")));
}

bool TFormFirmwareUpgrade::ConfirmFlash(const flasher::TFirmwareFile&) {
    // True only for Ok; the file itself is not looked at.
    return m_dialogs.Question(this, tr("Flash new firmware ?"), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool TFormFirmwareUpgrade::FlashOtherHardware(const flasher::TFirmwareFile& file,
                                              const flasher::THardwareMismatch& mismatch) {
    // Names the file's base name, the hardware the file is for and the connected ECU's hardware;
    // true only on Yes.
    return m_dialogs.Warning(this,
                             tr("%1 is firmware for %2, but the connected ECU is %3.\n"
                                "Firmware made for other hardware can leave the ECU without a working program.\n"
                                "Flash it anyway ?")
                                 .arg(file.BaseName, mismatch.File, mismatch.Ecu),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TFormFirmwareUpgrade::FlashWithoutBackup() {
    // True only on Yes; any other answer means no flash without a backup.
    return m_dialogs.Warning(this,
                             tr("The configuration could not be read from the ECU, so there is no backup of it.\n"
                                "Flashing now can lose the ECU's configuration and counters for good: "
                                "the ECU would have to be set up again.\n"
                                "Flash without a backup ?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TFormFirmwareUpgrade::KeepEcuConfiguration() {
    // True only on Yes.
    return m_dialogs.Question(this,
                              tr("The ECU still holds a whole configuration after the flash.\n"
                                 "Keep the configuration the ECU holds ?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TFormFirmwareUpgrade::RestoreBackup(const QString& path) {
    // The backup's path is shown in the question; true only on Yes.
    return m_dialogs.Question(this, tr("Write back the newest backup of this ECU ?\n%1").arg(path),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TFormFirmwareUpgrade::AskResetToDefaults() {
    // True only on Yes.
    return m_dialogs.Question(this, tr("Reset ECU to default Slave LPG configuration ?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TFormFirmwareUpgrade::ShowError(const QString& text) {
    m_dialogs.Error(this, text);
}

void TFormFirmwareUpgrade::ShowWarning(const QString& text) {
    m_dialogs.Warning(this, text, QMessageBox::Ok);
}

void TFormFirmwareUpgrade::ShowTimedMessage(const QString& text, int ms) {
    // Passes the text and duration to the feedback window unchanged.
    m_feedback.ShowMessage(text, ms);
}

} // namespace ambrel::ui
