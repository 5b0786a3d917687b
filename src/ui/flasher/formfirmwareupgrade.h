// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The firmware flasher window ("Firmware flasher"): the step texts, the ECU's current and
// the file's new revision, the progress, and the bootloader's detailed log behind
// "Details". The procedure itself is TFlashProcedure (src/flasher), shared with the
// command line; the window only shows it and asks its questions. Closing while the flash
// memory is erased or written asks first: the ECU has no program until the flash ends.

#include "flasher/flashprocedure.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ambrel {
class TDataMap;
class TLinkManager;
class TSettingsStore;
} // namespace ambrel

namespace ambrel::ui {

class TDialogService;
class TFormDialog;

class TFormFirmwareUpgrade final : public QWidget, private flasher::TFlasherView {
    Q_OBJECT
public:
    TFormFirmwareUpgrade(TLinkManager& link, TDataMap& config, TDialogService& dialogs, TFormDialog& feedback,
                         TSettingsStore* settings, QWidget* parent = nullptr);
    ~TFormFirmwareUpgrade() override;

    flasher::TFlashProcedure& Procedure() { return m_procedure; }
    // "Firmware flasher": shown modal, every opening starts again at step 1.
    void Open();
    // The main menu's "Close bootloader (RST)".
    void CloseBootloaderCommand();
    void RetranslateUi();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TFlasherView
    QString ChooseFirmwareFile(const QList<flasher::TFileFilter>& filters) override;
    bool ConfirmFlash(const flasher::TFirmwareFile& file) override;
    bool FlashOtherHardware(const flasher::TFirmwareFile& file, const flasher::THardwareMismatch& mismatch) override;
    bool FlashWithoutBackup() override;
    bool KeepEcuConfiguration() override;
    bool RestoreBackup(const QString& path) override;
    bool AskResetToDefaults() override;
    void ShowError(const QString& text) override;
    void ShowWarning(const QString& text) override;
    void ShowTimedMessage(const QString& text, int ms) override;

    void ButtonVerboseToggled(bool down);
    void RefreshBootLog();

    TLinkManager& m_link;
    TDataMap& m_config;
    TDialogService& m_dialogs;
    TFormDialog& m_feedback;
    TSettingsStore* m_settings;
    flasher::TFlashProcedure m_procedure;
    QLabel* m_labelIstruzioni;
    QLabel* m_captionCurrent;
    QLabel* m_labelCurrentVersion;
    QLabel* m_captionNew;
    QLabel* m_labelNewVersion;
    QLabel* m_captionProgress;
    QProgressBar* m_progressBar;
    QPushButton* m_buttonVerbose;
    QPlainTextEdit* m_bootLog;
    bool m_logDirty = false;
};

} // namespace ambrel::ui
