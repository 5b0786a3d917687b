// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFlashProcedure: replacing the program in the ECU's flash memory, as one step engine
// shared by the firmware flasher window and `ambrel-q7-cli flash`. It identifies the ECU,
// reads and saves its counters and configuration (to the backups folder too, before
// anything is erased), restarts the ECU into its bootloader, opens the monitor, erases the
// flash sectors, sends the firmware line by line, closes the bootloader, waits for the new
// firmware and writes the configuration and counters back. When none could be read before
// (a blank ECU, an interrupted flash) it offers what the ECU still holds, the newest backup
// of this ECU, then the defaults; nothing is written over the ECU unasked.
//
// Framed requests go through the link's queue with this object's consumers. The
// bootloader's plain-text dialogue runs on the line the link holds for it (38400 baud,
// 2 stop bits): what it sends is matched against string triggers, and a timer trigger
// limits each wait. Time comes only from the link's master tick (Ticked): the 200 ms step
// timer, the trigger timer (600 ticks, about 6 s) and the short pauses are counted in its
// 10 ms ticks, so tests drive the whole procedure with the link's Tick().
//
// Questions and boxes go to a TFlasherView: the window's dialogs, the command line's
// answers, a test's script.

#include "firmwarefile.h"

#include "link/frame.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ambrel {
class TBlockTransfer;
class TLinkManager;
class TLinkRequestSink;
class TDataMap;
} // namespace ambrel

namespace ambrel::flasher {

// What the procedure asks of the user and shows as boxes.
class TFlasherView {
public:
    virtual ~TFlasherView() = default;
    // The file dialog; an empty path cancels the flasher.
    virtual QString ChooseFirmwareFile(const QList<TFileFilter>& filters) = 0;
    // "Flash new firmware ?" (OK / Cancel).
    virtual bool ConfirmFlash(const TFirmwareFile& file) = 0;
    // The file is made for another ECU family or hardware generation than the connected
    // ECU's: flash it anyway? (Yes / No; No chooses another file, or ends a run whose file
    // was given beforehand with nothing changed.)
    virtual bool FlashOtherHardware(const TFirmwareFile& file, const THardwareMismatch& mismatch) = 0;
    // The ECU answered but its configuration could not be read whole, so there is no
    // backup of it: flash without one, and risk losing the configuration and counters?
    // (Yes / No; No ends the run before anything is changed.)
    virtual bool FlashWithoutBackup() = 0;
    // After a flash through the bootloader with no configuration read before it, the
    // configuration to give the ECU, asked in this order until one is taken: the one it
    // still holds (asked only when it reads back whole), the newest backup of this ECU
    // (asked only when there is one), the defaults.
    virtual bool KeepEcuConfiguration() = 0;
    virtual bool RestoreBackup(const QString& path) = 0;
    // "Reset ECU to default Slave LPG configuration ?" (Yes / No).
    virtual bool AskResetToDefaults() = 0;
    // An error box (the file's, the erase's, the flash's).
    virtual void ShowError(const QString& text) = 0;
    // The new firmware runs, but not everything the ECU held is back: what is missing and
    // where the backup is.
    virtual void ShowWarning(const QString& text) = 0;
    // A message that goes away by itself after `ms`.
    virtual void ShowTimedMessage(const QString& text, int ms) = 0;
};

// Where a run ended.
enum class TFlashOutcome {
    Succeeded,      // the new firmware runs with the configuration and counters back
    Cancelled,      // no file chosen, or the flash was not confirmed: nothing was erased
    EraseFailed,    // "Error erasing flash RAM: please retry."
    FlashFailed,    // "Error flashing memory: please retry."
    GaveUp,         // a wait that the limits end (the command line): no monitor, no answer
    PortLost,       // the port failed under the dialogue
    BackupFailed,   // the configuration could not be saved: nothing was touched
    RestoreFailed,  // the new firmware runs, but writing the configuration or counters back failed
    Incomplete,     // the new firmware runs, but the configuration or counters of before are not all back
};

// Limits of the waits that the window leaves to the user (0: wait for ever). The command
// line sets them so that it never hangs.
struct TFlashLimits {
    int MaxResets = 0;          // resets into the bootloader before giving up
    int PowerCycleTicks = 0;    // how long to wait for "monitor mode" after an unanswered reset
    int MaxSensing = 0;         // connection checks of the new firmware
};

class TFlashProcedure : public QObject {
    Q_OBJECT
public:
    // The flasher's steps; 0 waits for an event.
    enum TStep {
        stepWait = 0,
        stepCheckRevision = 1,
        stepUploadConfig = 2,
        stepCloseBlank = 3,
        stepResetEcu = 4,
        stepWaitBootloader = 5,
        stepChooseFile = 6,
        stepErase = 7,
        stepErasing = 8,
        stepFlash = 9,
        stepFlashing = 10,
        stepCloseBootloader = 11,
        stepSensing = 12,
        stepRestore = 13,
        stepDone = 14,
    };

    // Ticks of the link (10 ms) in the bootloader's time limit, the step timer, the pauses.
    static constexpr int kTriggerTicks = 600;
    static constexpr int kStepTicks = 20;
    static constexpr int kEraseWaitTicks = 10;
    static constexpr int kResetPauseTicks = 50;
    static constexpr int kMaxLineRetries = 10;
    // Time limits an erase may run over before it counts as failed: a slow flash part
    // takes longer than one limit, and its answer is waited for, never asked for again.
    static constexpr int kMaxEraseWaits = 2;
    // The flash sectors erased, in this order (sector 3 is left alone).
    static constexpr int kSectors[] = {0, 1, 2, 4};

    TFlashProcedure(TLinkManager& link, TDataMap& model, TFlasherView& view, QObject* parent = nullptr);
    ~TFlashProcedure() override;

    // Where the configuration and counters are saved before anything is erased; empty: not saved.
    void SetBackupFolder(const QString& folder) { m_backupFolder = folder; }
    void SetLimits(const TFlashLimits& limits) { m_limits = limits; }
    // The firmware chosen before the run (the command line): it is held against the ECU's
    // identification as soon as that has come, before anything is changed, and it is
    // taken instead of the file dialog. None (the default) leaves the choice to the dialog.
    void PresetFirmware(const TFirmwareFile& file) { m_preset = file; }

    // Opening the flasher: polling and the live updates stop, the link is flushed and back
    // to its normal settings, and the run starts at step 1.
    void Start();
    // Closing the flasher: the bootloader is closed with RST when its monitor is open,
    // the normal link comes back, polling starts again and the link reconnects. After the
    // flash's port was lost nothing is sent: the bootloader is on a line this program no
    // longer has, and whatever the link opened since may be another device.
    void Close();
    // Whether closing now could leave the ECU without a program (erasing or flashing).
    bool CloseNeedsQuestion() const { return m_step >= stepErase && m_step <= stepFlashing; }
    bool Running() const { return m_running; }

    // "Close bootloader (RST)": flush, bootloader settings, ESC "RST" CR, a 500 ms pause,
    // flush, normal settings; then `done`.
    void CloseBootloader(std::function<void()> done = {});

    int Step() const { return m_step; }
    bool MonitorOpen() const { return m_monitorOpen; }
    bool NoSavedConfig() const { return m_noSavedConfig; }
    QByteArray SavedCounters() const { return m_savedCounters; }
    // The label's text: the step's text with 0 … 3 dots.
    QString Instruction() const { return m_label; }
    QString CurrentRevision() const { return m_currentRevision; }
    const TFirmwareFile& Firmware() const { return m_firmware; }
    int ProgressPercent() const { return m_progress; }
    // The detailed bootloader log, line by line.
    QString BootLog() const { return m_bootLog; }
    // The backup written before the flash (configuration, counters beside it); empty when none.
    QString BackupPath() const { return m_backupPath; }
    QString CountersBackupPath() const { return m_countersPath; }
    // After a flash with no configuration read before it: the backup written back, empty when none.
    QString RestoredBackup() const { return m_restoredFrom; }
    int LineIndex() const { return m_lineIndex; }
    int LineRetries() const { return m_lineRetries; }
    int Sector() const { return m_sector; }

    // The untranslated step texts and box texts, as the window shows them through tr().
    static const char* StepSourceText(int step);

signals:
    void InstructionChanged(const QString& text);
    void CurrentRevisionChanged(const QString& text);
    void NewRevisionChanged(const QString& baseName);
    void ProgressChanged(int percent);
    void BootLogChanged();
    // For the command line's progress: a step began, a sector is erased, a line is sent.
    void StepStarted(int step, const QString& text);
    // A sector's erase was asked for (`waits` 0), or its answer is still awaited after a time limit.
    void SectorErasing(int sector, int waits);
    void LineSending(int index, int count, int retries);
    // The run ended; a failure leaves the flasher open until it is closed.
    void Finished(ambrel::flasher::TFlashOutcome outcome, const QString& text);

private:
    enum class TRequest { Ident, Counters, Strategy, Reset, Check, CountersWrite, TroubleClear, StrategyWrite,
                          IdentAfter };
    // The whole configuration moved in one transfer: read before the flash, read back after
    // it when none was read before, written back.
    enum class TTransfer { Backup, ReadBack, Restore };
    // What the ECU's configuration became after the flash.
    enum class TRestoreChoice { None, ReadBefore, Kept, Backup, Defaults };
    class TConsumer;
    friend class TConsumer;

    void OnTick();
    void StepTimerTick();
    void RunStep();
    void SetStepText(const char* text);
    void Animate();
    void Log(const QString& text);
    void LogReplaceCounter(const QString& counter);
    void SetProgress(int percent);
    void Queue(const QByteArray& payload, TRequest kind, quint8 flag = 0);
    void OnReply(TRequest kind, const TFrame& reply);
    void OnFailed(TRequest kind, bool timedOut);
    enum class TBox { None, Error, Warning };
    void Stop(TFlashOutcome outcome, const QString& text, TBox box);
    void Finish(TFlashOutcome outcome, const QString& text);

    // The bootloader line.
    void EnterMonitorSettings();
    void NormalLinkSettings();
    bool Send(const QByteArray& text);
    void SetTriggers(const QList<QByteArray>& triggers);
    void ClearTriggers();
    void ArmTimer(int ticks) { m_triggerTicks = ticks; }
    void DisarmTimer() { m_triggerTicks = -1; }
    void OnText(const QByteArray& bytes);
    void OnTrigger(const QByteArray& trigger);
    void OnTimerTrigger();
    void WaitForBootloader(int powerCycleTicks);
    void After(int ticks, std::function<void()> then);

    bool HasPreset() const { return !m_preset.Path.isEmpty() && m_preset.Valid(); }
    bool HardwareAccepted(const TFirmwareFile& file);
    QString OtherHardwareRefusedText(const TFirmwareFile& file) const;
    void PortGone();
    void SaveBackup();
    void EraseSector();
    void SendEntry();
    void EntryRefused(bool timedOut);
    void Restore();
    void ReadBack();
    void TransferConfiguration(TTransfer what);
    void TransferEnded(TTransfer what, bool ok);
    void ChooseRecovery();
    void QueueRestoreWrites(TRestoreChoice choice, const QByteArray& counters);
    void RestoreEnded();
    QString RestoreSummary(bool configurationBack, bool countersBack) const;

    TLinkManager& m_link;
    TDataMap& m_model;
    TFlasherView& m_view;
    QString m_backupFolder;
    TFlashLimits m_limits;
    QList<TConsumer*> m_consumers;
    // The flasher's reads are queued as they are; the write back goes as the model's writes
    // do, with a connection check in front while the ECU is not connected.
    std::unique_ptr<TLinkRequestSink> m_queueSink;
    std::unique_ptr<TLinkRequestSink> m_sendSink;
    std::unique_ptr<TBlockTransfer> m_transfer;

    bool m_running = false;
    int m_step = stepWait;
    const char* m_stepText = "";
    QString m_label;
    bool m_stepTimer = false;
    int m_stepCountdown = kStepTicks;
    int m_triggerTicks = -1;
    int m_delayTicks = -1;
    std::function<void()> m_afterDelay;

    bool m_noSavedConfig = true;
    bool m_monitorOpen = false;
    QByteArray m_savedCounters;
    QString m_identification;
    QString m_currentRevision;
    int m_hardwareVersion = 0;
    int m_resets = 0;
    int m_sensing = 0;
    int m_powerCycleTicks = -1;

    QList<QByteArray> m_triggers;
    QByteArray m_rx;

    TFirmwareFile m_firmware;
    int m_progress = 0;
    QString m_bootLog;
    qsizetype m_counterAt = -1; // where "Flashing line " ends in the log
    int m_sectorIndex = 0;
    int m_sector = 0;
    int m_eraseWaits = 0;
    int m_lineIndex = 0;
    int m_lineRetries = 0;

    QString m_backupPath;
    QString m_countersPath;
    int m_writesPending = 0;
    QStringList m_restoreProblems;
    bool m_restoreWrites = false;
    bool m_askWithoutConfig = false;

    TFirmwareFile m_preset;
    QString m_otherHardwareAccepted; // the file the user took for other hardware

    QString m_flashPort; // the port the run started on
    bool m_portLost = false;

    // The restore after a flash with no configuration read before it.
    TRestoreChoice m_choice = TRestoreChoice::None;
    bool m_readBackDone = false;
    bool m_readBackFailed = false;
    QString m_identAfter;
    QString m_restoredFrom;
    QString m_newestBackup;
    bool m_countersQueued = false;
    bool m_countersFromBackup = false;
};

} // namespace ambrel::flasher
