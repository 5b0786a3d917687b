// SPDX-License-Identifier: GPL-3.0-or-later
#include "flashprocedure.h"

#include "flashprocedureimpl.h"

#include "config/blocktransfer.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "link/linkmanager.h"

#include <iterator>

namespace ambrel::flasher {

namespace {

// ESC is sent alone to open the monitor once "monitor mode" has been seen. It also goes in front
// of "RST\r" when the bootloader is closed.
constexpr char kEsc = 0x1B;
// The bootloader answers each firmware line but the last with this single byte. The last line's
// answer is kLastLineAnswer.
constexpr char kAck = 0x06;
// This is the only trigger while waiting after a reset; seeing it makes the procedure send ESC.
const QByteArray kMonitorMode = QByteArrayLiteral("monitor mode");
// After ESC, either this answer or kStartApplication decides the next step. This one goes on to
// choosing the file.
const QByteArray kMonitorActive = QByteArrayLiteral("Monitor active");
// This answer means the program started instead of the monitor, so the ECU is reset again.
const QByteArray kStartApplication = QByteArrayLiteral("Start Application");
// While flashing, this is matched beside the expected answer; seeing it counts as a refusal of the
// entry just sent, which is then sent again.
const QByteArray kRefusal = QByteArrayLiteral("n");
// Entry 0 of the flash: it is sent before any firmware line, and kDownloadAnswer confirms it.
const QByteArray kDownloadCommand = QByteArrayLiteral("\rHEXDWL\r");
const QByteArray kDownloadAnswer = QByteArrayLiteral("\n\r>HEXDWL");
// The answer that ends the flash: ACK followed by the prompt, expected only for the last line.
const QByteArray kLastLineAnswer = QByteArray(1, kAck) + QByteArrayLiteral("\n\r>");
// The received text kept for the triggers: more than any answer they wait for.
constexpr qsizetype kReceivedKept = 4096;

// The step texts, untranslated; an empty entry leaves the text as it was.
constexpr const char* kStepTexts[] = {
    "",
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Checking current revision"),
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Uploading current config"),
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Closing bootloader"),
    "",
    "",
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Choose a file"),
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Erasing memory"),
    "",
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Flashing new firmware"),
    "",
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Closing bootloader"),
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Sensing ECU"),
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Downloading configuration"),
    "",
};

// These texts do not belong to a step number, so they are not in kStepTexts. They label the reset,
// the start of the bootloader wait and the request to power-cycle the ECU.
const char* const kInitializing = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Initializing");
const char* const kResetting = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Resetting ECU");
const char* const kStartingBootloader = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Starting bootloader");
const char* const kTurnOffOn = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Turn the ECU off then on");

// The box for a file that cannot be flashed: what keeps it from being read at all, "Invalid
// file format" for a .flash file too short for one block, and "<name> is not a valid file."
// for everything else (a file made with another key included).
QString FileProblemText(const TFirmwareFile& file) {
    // Each listed problem has its own box text; every other problem falls to the default text with
    // the file's base name.
    switch (file.Problem) {
    case TFirmwareProblem::Unreadable:
        return Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "%1 cannot be read.")).arg(file.Path);
    case TFirmwareProblem::NotRegularFile:
        return Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "%1 is not a regular file.")).arg(file.Path);
    case TFirmwareProblem::TooLarge:
        // The limit is shown in whole megabytes by integer division; for example, a limit of
        // 4194304 bytes shows as 4.
        return Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "%1 is too large for a firmware file (more than %2 MB)."))
            .arg(file.Path)
            .arg(kFirmwareFileLimit / (1024 * 1024));
    case TFirmwareProblem::InvalidFormat:
        return Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Invalid file format"));
    default:
        return file.BaseName + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "is not a valid file."));
    }
}

} // namespace

// Out-of-range steps (negative, or 15 and above, since the table holds one entry for each step 0
// to 14) give "", the same as steps without their own text.
const char* TFlashProcedure::StepSourceText(int step) {
    return step >= 0 && step < static_cast<int>(std::size(kStepTexts)) ? kStepTexts[step] : "";
}

TFlashProcedure::TFlashProcedure(TLinkManager& link, TDataMap& model, TFlasherView& view, QObject* parent)
    : QObject(parent), m_link(link), m_model(model), m_view(view) {
    // There is one consumer per request kind, created in the same order as TRequest, because Queue
    // picks a consumer by the enum's integer value. Reordering either list would hand replies to
    // the wrong kind.
    for (const TRequest kind : {TRequest::Ident, TRequest::Counters, TRequest::Strategy, TRequest::Reset,
                                TRequest::Check, TRequest::CountersWrite, TRequest::TroubleClear,
                                TRequest::StrategyWrite, TRequest::IdentAfter})
        m_consumers << new TConsumer(*this, kind);
    m_queueSink = std::make_unique<TLinkRequestSink>(m_link, TLinkRequestSink::TQueueing::Plain);
    m_sendSink = std::make_unique<TLinkRequestSink>(m_link);
    // The link's master tick is the only clock. OnTick counts every delay, time limit and step
    // period from it.
    connect(&m_link, &TLinkManager::Ticked, this, &TFlashProcedure::OnTick);
    // Bootloader text goes only to trigger matching. OnText drops it whenever no trigger is set.
    connect(&m_link, &TLinkManager::BootloaderText, this, &TFlashProcedure::OnText);
    connect(&m_link, &TLinkManager::PortLost, this, [this](const QString& port, const QString& reason) {
        // Also after the run ended (a failure leaves the window open with the monitor open):
        // closing must not then send RST to whatever the link opened since.
        if (m_flashPort.isEmpty() || port != m_flashPort)
            return;
        // The flags are set even after the run has ended, so that a later Close sends no RST over
        // the lost line.
        PortGone();
        if (m_running)
            Stop(TFlashOutcome::PortLost, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The port %1 failed: %2")).arg(port, reason), TBox::Error);
    });
}

// Close reads m_portLost to decide whether RST may be sent, and m_monitorOpen false keeps it from
// trying.
void TFlashProcedure::PortGone() {
    m_portLost = true;
    // The monitor is open on a line this program no longer has: nothing can close it from here.
    m_monitorOpen = false;
}

TFlashProcedure::~TFlashProcedure() {
    // The transfer goes first. Each consumer is then handed to ForgetConsumer before it is
    // deleted.
    m_transfer.reset();
    for (TConsumer* c : m_consumers) {
        m_link.ForgetConsumer(c);
        delete c;
    }
}

// ---------------------------------------------------------------- opening and closing

void TFlashProcedure::Start() {
    // SetProgress skips equal values, so setting -1 first makes sure ProgressChanged(0) is emitted
    // even when the last run also ended at 0.
    m_progress = -1;
    SetProgress(0);
    // m_stepText keeps the untranslated source, which Animate translates. m_label is the
    // translated text that gets the dots.
    m_stepText = kInitializing;
    m_label = Tr(kInitializing);
    emit InstructionChanged(m_label);
    m_currentRevision.clear();
    emit CurrentRevisionChanged({});
    emit NewRevisionChanged({});
    m_bootLog.clear();
    // -1 keeps LogReplaceCounter from touching the log until the flash step records where the
    // counter starts.
    m_counterAt = -1;
    emit BootLogChanged();

    // The link's own acquisition, refresh and polling stop before the run; Close turns refresh,
    // status updates and polling back on.
    TAcquisitionModes& modes = m_link.AcquisitionModes();
    modes.SetStandardAcquisition(false);
    modes.SetStatusUpdate(false);
    modes.SetRecording(false);
    m_link.MapRefresh().SetEnableMapRefresh(false);
    m_link.StopPolling();
    m_link.FlushLink();
    // This also clears triggers and the trigger timer left from an earlier run, and releases the
    // bootloader line.
    NormalLinkSettings();

    m_firmware = {};
    m_otherHardwareAccepted.clear();
    m_identification.clear();
    // The run's port is recorded so that PortLost only reacts to this port and Close only sends
    // RST to it.
    m_flashPort = m_link.PortName();
    m_portLost = false;
    m_backupPath.clear();
    m_countersPath.clear();
    m_resets = 0;
    m_sensing = 0;
    // -1 switches the power-cycle limit off; only WaitForBootloader with a positive limit sets it.
    m_powerCycleTicks = -1;
    // This is the version the link knows now. An identification reply replaces it, and a failed
    // one sets 0 for a blank ECU.
    m_hardwareVersion = m_link.HardwareVersion();
    m_restoreProblems.clear();
    m_writesPending = 0;
    m_transfer.reset();
    m_askWithoutConfig = false;
    m_choice = TRestoreChoice::None;
    m_readBackDone = false;
    m_readBackFailed = false;
    m_identAfter.clear();
    m_restoredFrom.clear();
    m_newestBackup.clear();
    m_countersQueued = false;
    m_countersFromBackup = false;
    m_running = true;
    m_step = stepCheckRevision;
    m_noSavedConfig = true;
    m_monitorOpen = false;
    m_savedCounters.clear();
    // With the countdown full, the first RunStep runs after kStepTicks ticks (20 ticks, 200 ms).
    // Step 1 is then read.
    m_stepCountdown = kStepTicks;
    m_stepTimer = true;
}

void TFlashProcedure::Close() {
    // RST goes only to the port the flash ran on, and only while the link still has it.
    const bool monitor = m_monitorOpen && !m_portLost && m_link.PortName() == m_flashPort;
    // Every wait is stopped before anything is sent, so that no trigger, time limit or step can
    // act on the link after closing.
    m_stepTimer = false;
    m_running = false;
    m_step = stepWait;
    m_powerCycleTicks = -1;
    DisarmTimer();
    ClearTriggers();
    // This restores refresh, status updates and polling, and marks the ECU disconnected so that
    // the link connects again. It runs at once, or after the bootloader's reset pause.
    const auto normal = [this] {
        m_link.MapRefresh().SetEnableMapRefresh(true);
        m_link.AcquisitionModes().SetStatusUpdate(true);
        m_link.StartPolling();
        m_link.SetECUisConnected(false);
    };
    // The flag is cleared before RST is sent, since the monitor is being closed either way.
    m_monitorOpen = false;
    if (monitor) {
        CloseBootloader(normal);
    } else {
        NormalLinkSettings();
        normal();
    }
}

void TFlashProcedure::CloseBootloader(std::function<void()> done) {
    m_link.FlushLink();
    EnterMonitorSettings();
    // Unlike Send, this ignores the write's result; the pause and the return to normal settings
    // follow whether it was written or not.
    m_link.WriteBootloaderText(QByteArray(1, kEsc) + "RST\r");
    // After holds one pending action, so this replaces any delay still waiting. The 50 ticks make
    // the 500 ms pause before `done`.
    After(kResetPauseTicks, [this, done = std::move(done)] {
        m_link.FlushLink();
        NormalLinkSettings();
        if (done)
            done();
    });
}

// ---------------------------------------------------------------- time

void TFlashProcedure::After(int ticks, std::function<void()> then) {
    // There is a single slot: a second call before the first fires overwrites it. Only a positive
    // count ever fires, for example ticks 1 fires on the next tick, while 0 never fires.
    m_delayTicks = ticks;
    m_afterDelay = std::move(then);
}

void TFlashProcedure::OnTick() {
    // Each countdown uses -1 for idle and acts on the tick that takes it from 1 to 0.
    if (m_delayTicks > 0 && --m_delayTicks == 0) {
        m_delayTicks = -1;
        // The action is moved out before it runs, so it can call After again without its new
        // action being cleared or overwritten by this tick.
        std::function<void()> then = std::move(m_afterDelay);
        m_afterDelay = {};
        if (then)
            then();
    }
    if (m_triggerTicks > 0 && --m_triggerTicks == 0) {
        m_triggerTicks = -1;
        OnTimerTrigger();
    }
    // Only a run with a power-cycle limit reaches this; it ends the wait for "monitor mode" with
    // no box.
    if (m_powerCycleTicks > 0 && --m_powerCycleTicks == 0) {
        m_powerCycleTicks = -1;
        Stop(TFlashOutcome::GaveUp, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The ECU's bootloader did not announce itself.")), TBox::None);
    }
    // RunStep runs every kStepTicks ticks while the step timer is on. Finish, Stop and Close turn
    // it off.
    if (m_stepTimer && --m_stepCountdown <= 0) {
        m_stepCountdown = kStepTicks;
        StepTimerTick();
    }
}

void TFlashProcedure::StepTimerTick() {
    Animate();
    RunStep();
}

// The label gets one dot per step tick, up to three, then falls back to the bare text. For a
// 14-character text the label grows to 15, 16 and 17 characters, and the next tick resets it. A
// new step text also resets it, because the label no longer starts with it.
void TFlashProcedure::Animate() {
    const QString text = Tr(m_stepText);
    if (!m_label.startsWith(text) || m_label.size() > text.size() + 2)
        m_label = text;
    else
        m_label += QLatin1Char('.');
    emit InstructionChanged(m_label);
}

void TFlashProcedure::SetStepText(const char* text) {
    // The pointer is stored, not a copy. The restore step later compares it by address with the
    // table entry.
    m_stepText = text;
    emit StepStarted(m_step, Tr(text));
}

void TFlashProcedure::RunStep() {
    // Each case sets stepWait before starting its work, so the next step tick does not start it
    // twice. A reply, trigger, failure or delayed action sets the next step.
    switch (m_step) {
    case stepCheckRevision:
        SetStepText(kStepTexts[stepCheckRevision]);
        m_step = stepWait;
        // A reply goes on to stepUploadConfig; a failure means a blank ECU and goes to
        // stepCloseBlank.
        Queue(Payload::Plain(cmdReadIdent), TRequest::Ident);
        break;
    case stepUploadConfig:
        SetStepText(kStepTexts[stepUploadConfig]);
        m_step = stepWait;
        // A file given beforehand is held against the ECU now, before anything is changed.
        if (HasPreset() && !HardwareAccepted(m_preset)) {
            // The hardware question may be answered after the flasher was closed, so a closed run
            // is not finished a second time.
            if (m_running)
                Finish(TFlashOutcome::Cancelled, OtherHardwareRefusedText(m_preset));
            break;
        }
        Queue(Payload::CountersRead(), TRequest::Counters);
        // The strategy decides how the blocks are read and is set again after the flash.
        Queue(Payload::Strategy(Payload::TStrategyRequest::Query), TRequest::Strategy);
        // The model is reset to defaults before the backup transfer.
        m_model.ResetToDefaults(fuelLPG, false);
        TransferConfiguration(TTransfer::Backup);
        break;
    case stepCloseBlank:
        SetStepText(kStepTexts[stepCloseBlank]);
        m_step = stepWait;
        // A blank ECU's bootloader is closed with RST first. When the run still goes on, it is
        // then reset like any other.
        CloseBootloader([this] {
            if (m_running)
                m_step = stepResetEcu;
        });
        break;
    case stepResetEcu:
        if (m_askWithoutConfig) {
            // An ECU that runs its program but did not hand its whole configuration over:
            // flashing now would lose it, so the user decides.
            m_askWithoutConfig = false;
            m_step = stepWait;
            if (!m_view.FlashWithoutBackup()) {
                if (m_running)
                    Finish(TFlashOutcome::Cancelled, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read, so there is no backup of it: nothing has been changed.")));
                break;
            }
            Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Flashing without a backup of the configuration.")) + QLatin1Char('\n'));
            if (m_running)
                m_step = stepResetEcu;
            break;
        }
        // The queue may be held by someone else (the link's own boot-monitor mode).
        if (!m_link.Queue().Enabled() && !m_link.BootloaderLineHeld())
            break;
        // MaxResets 0 means no limit. With a limit of 3, attempts 1 to 3 reset and the fourth
        // gives up.
        if (m_limits.MaxResets > 0 && ++m_resets > m_limits.MaxResets) {
            NormalLinkSettings();
                Stop(TFlashOutcome::GaveUp,
                 Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The bootloader's monitor did not open after %1 resets.")).arg(m_limits.MaxResets), TBox::None);
            break;
        }
        m_link.FlushLink();
        NormalLinkSettings();
        SetStepText(kResetting);
        m_step = stepWait;
        // Flag 1 is passed with the reset. Its reply starts the bootloader wait at once; its
        // failure first asks for a power cycle.
        Queue(Payload::ResetECU(), TRequest::Reset, 1);
        // The countdown restarts so that a full step period passes after the reset is queued.
        m_stepCountdown = kStepTicks;
        break;
    case stepChooseFile: {
        SetStepText(kStepTexts[stepChooseFile]);
        m_step = stepWait;
        const bool preset = HasPreset();
        // A preset file skips the dialog. Otherwise the filters depend on the hardware version,
        // the ECU family and whether a configuration was saved.
        const QString path = preset ? m_preset.Path
                                    : m_view.ChooseFirmwareFile(
                                          FirmwareFileFilters(m_hardwareVersion, m_link.EcuFamily(), !m_noSavedConfig));
        if (!m_running)
            break; // closed while the dialog was open
        if (path.isEmpty()) {
            Finish(TFlashOutcome::Cancelled, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "No firmware file was chosen.")));
            break;
        }
        // A preset is always valid here, since HasPreset requires Valid(), so only a chosen file
        // can fail the check below.
        TFirmwareFile file = preset ? m_preset : LoadFirmwareFile(path);
        if (!file.Valid()) {
            Log(file.BaseName + QStringLiteral(": ") + ProblemText(file) + QLatin1Char('\n'));
            m_view.ShowError(FileProblemText(file));
            // An invalid file brings the dialog back on the next step tick, after the error box.
            m_step = stepChooseFile;
            break;
        }
        if (!HardwareAccepted(file)) {
            if (!m_running)
                break;
            if (preset)
                Finish(TFlashOutcome::Cancelled, OtherHardwareRefusedText(file));
            else
                m_step = stepChooseFile; // another file
            break;
        }
        m_firmware = file;
        emit NewRevisionChanged(m_firmware.BaseName);
        // The run is checked again after the confirmation, because the flasher may have been
        // closed while it was open.
        if (m_view.ConfirmFlash(m_firmware) && m_running)
            m_step = stepErase;
        else if (m_running)
            Finish(TFlashOutcome::Cancelled, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The flash was not confirmed.")));
        break;
    }
    case stepErase:
        SetStepText(kStepTexts[stepErase]);
        SetProgress(0);
        m_sectorIndex = 0;
        // The port buffers are flushed first. The first sector's erase is sent after
        // kEraseWaitTicks (100 ms), and only if the step is still stepErasing by then.
        m_link.FlushPortBuffers();
        m_step = stepErasing;
        After(kEraseWaitTicks, [this] {
            if (m_step == stepErasing)
                EraseSector();
        });
        break;
    case stepFlash:
        SetStepText(kStepTexts[stepFlash]);
        Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Flashing line")) + QLatin1Char(' '));
        // The log position after "Flashing line " is recorded, so that each "i of n" replaces the
        // one before it instead of adding a line.
        m_counterAt = m_bootLog.size();
        m_lineRetries = 0;
        m_lineIndex = 0;
        m_step = stepFlashing;
        // Line index 0 sends the download command; firmware lines start at index 1.
        SendEntry();
        break;
    case stepCloseBootloader:
        SetStepText(kStepTexts[stepCloseBootloader]);
        m_step = stepWait;
        CloseBootloader([this] {
            Log(QStringLiteral("\n"));
            m_monitorOpen = false;
            if (m_running)
                m_step = stepSensing;
        });
        break;
    case stepSensing:
        SetStepText(kStepTexts[stepSensing]);
        if (m_limits.MaxSensing > 0 && ++m_sensing > m_limits.MaxSensing) {
            Stop(TFlashOutcome::GaveUp, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The new firmware does not answer.")), TBox::None);
            break;
        }
        m_step = stepWait;
        // A reply goes on to the restore. A failure returns to stepSensing, where each try counts
        // against MaxSensing.
        Queue(Payload::Plain(cmdCheckConnection), TRequest::Check);
        break;
    case stepRestore:
        // The texts are compared as pointers. The text is set and StepStarted is emitted only when
        // the restore text is not already shown.
        if (m_stepText != kStepTexts[stepRestore])
            SetStepText(kStepTexts[stepRestore]);
        m_step = stepWait;
        Restore();
        break;
    case stepDone:
        Finish(TFlashOutcome::Succeeded, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Upgrade successful")));
        break;
    default:
        break;
    }
}

bool TFlashProcedure::HardwareAccepted(const TFirmwareFile& file) {
    // With no identification, there is nothing to compare, and every file is accepted without a
    // question.
    if (m_identification.isEmpty())
        return true; // a blank ECU tells nothing to compare with
    const std::optional<THardwareMismatch> mismatch = HardwareMismatch(file, m_link.EcuFamily(), m_hardwareVersion);
    // A file the user already took for other hardware is matched by path, so a repeated choose
    // step does not ask again.
    if (!mismatch || m_otherHardwareAccepted == file.Path)
        return true;
    Log(QStringLiteral("%1 is firmware for %2, the ECU is %3\n").arg(file.BaseName, mismatch->File, mismatch->Ecu));
    if (!m_view.FlashOtherHardware(file, *mismatch))
        return false;
    m_otherHardwareAccepted = file.Path;
    return true;
}

QString TFlashProcedure::OtherHardwareRefusedText(const TFirmwareFile& file) const {
    const std::optional<THardwareMismatch> m = HardwareMismatch(file, m_link.EcuFamily(), m_hardwareVersion);
    // Without a mismatch, the family fields are left empty.
    return Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "%1 is firmware for %2, but the connected ECU is %3: nothing has been changed."))
        .arg(file.BaseName, m ? m->File : QString(), m ? m->Ecu : QString());
}

// Unlike Stop, this leaves the triggers and trigger timer as they are, and writes no log line and
// shows no box.
void TFlashProcedure::Finish(TFlashOutcome outcome, const QString& text) {
    m_stepTimer = false;
    m_step = stepWait;
    m_running = false;
    m_powerCycleTicks = -1;
    emit Finished(outcome, text);
}

// This ends the run on a failure or limit. Every wait is disarmed, the text is logged, and a box
// is shown only for Error or Warning.
void TFlashProcedure::Stop(TFlashOutcome outcome, const QString& text, TBox box) {
    DisarmTimer();
    ClearTriggers();
    m_stepTimer = false;
    m_step = stepWait;
    m_running = false;
    m_powerCycleTicks = -1;
    Log(text + QLatin1Char('\n'));
    if (box == TBox::Error)
        m_view.ShowError(text);
    else if (box == TBox::Warning)
        m_view.ShowWarning(text);
    emit Finished(outcome, text);
}

// ---------------------------------------------------------------- display

void TFlashProcedure::Log(const QString& text) {
    // The caller supplies any line ends; the log is one growing string.
    m_bootLog += text;
    emit BootLogChanged();
}

void TFlashProcedure::LogReplaceCounter(const QString& counter) {
    // -1, or a position past the end (for example after the log was cleared), leaves the log
    // untouched.
    if (m_counterAt < 0 || m_counterAt > m_bootLog.size())
        return;
    // Everything after the recorded position is cut, so "7 of 500" replaces "6 of 500" in place.
    m_bootLog.truncate(m_counterAt);
    m_bootLog += counter;
    emit BootLogChanged();
}

void TFlashProcedure::SetProgress(int percent) {
    // Equal values are skipped, so repeated calls with the same percent emit nothing.
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit ProgressChanged(percent);
}

// ---------------------------------------------------------------- framed requests

void TFlashProcedure::Queue(const QByteArray& payload, TRequest kind, quint8 flag) {
    // This indexing relies on the constructor creating the consumers in TRequest order.
    TConsumer* consumer = m_consumers[static_cast<qsizetype>(kind)];
    // OnFailed is called here, with timedOut false, only when QueueCommand returns false and the
    // queue is not enabled.
    if (!m_link.QueueCommand(payload, consumer, flag) && m_link.Queue().Enabled() == false)
        OnFailed(kind, false);
}

void TFlashProcedure::OnReply(TRequest kind, const TFrame& reply) {
    // Replies that arrive after the run ended are ignored.
    if (!m_running)
        return;
    const QByteArray data = reply.FrameDataPart();
    switch (kind) {
    case TRequest::Ident:
        // An empty identification reply leaves m_identification empty, which HardwareAccepted then
        // treats like a blank ECU.
        m_identification = QString::fromLatin1(data).trimmed();
        m_currentRevision = m_identification;
        emit CurrentRevisionChanged(m_currentRevision);
        m_link.ParseIdentification(data);
        m_hardwareVersion = m_link.HardwareVersion();
        m_step = stepUploadConfig;
        break;
    case TRequest::Counters:
        // Counters that do not come are not written back, and the end of the run says so.
        if (!data.isEmpty() && static_cast<quint8>(data.at(0)) == 1)
            m_savedCounters = data.mid(1);
        break;
    case TRequest::Strategy: {
        const int answer = Answer::Strategy(data);
        // Answers 1 and 2 become strategy flags 0 and 1; any other answer leaves the model's flag
        // as it was.
        if (answer == 1 || answer == 2)
            m_model.SetStrategyFlag(answer - 1);
        break;
    }
    case TRequest::Reset:
        SetStepText(kStartingBootloader);
        m_link.FlushLink();
        // The reset was answered, so the bootloader should announce itself. The line is held and
        // "monitor mode" is awaited.
        WaitForBootloader(m_limits.PowerCycleTicks);
        break;
    case TRequest::Check:
        m_step = stepRestore;
        break;
    case TRequest::CountersWrite:
    case TRequest::TroubleClear:
    case TRequest::StrategyWrite:
        // Each restore write counts down the pending writes. The last one to come back, as a reply
        // or a failure, ends the restore.
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::IdentAfter:
        m_identAfter = QString::fromLatin1(data).trimmed();
        break;
    }
}

// The time-out flag is not used; failures are handled the same whether they timed out or not.
void TFlashProcedure::OnFailed(TRequest kind, bool) {
    if (!m_running)
        return;
    switch (kind) {
    case TRequest::Ident:
        m_currentRevision = Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "none - Blank ECU"));
        emit CurrentRevisionChanged(m_currentRevision);
        // A blank ECU has no hardware version. It goes to closing its bootloader before the reset.
        m_hardwareVersion = 0;
        m_step = stepCloseBlank;
        break;
    case TRequest::Reset:
        // An unanswered reset asks the user to power-cycle the ECU, then waits for "monitor mode"
        // within the power-cycle limit if one is set.
        SetStepText(kTurnOffOn);
        WaitForBootloader(m_limits.PowerCycleTicks);
        break;
    case TRequest::Check:
        m_step = stepSensing;
        break;
    case TRequest::CountersWrite:
        m_countersQueued = false; // not back after all
        m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the counters"));
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::StrategyWrite:
        m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the strategy"));
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::TroubleClear:
        // A failed trouble-code clear is not listed among the restore problems; it only counts
        // down the pending writes.
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::Counters:
    case TRequest::Strategy:
    case TRequest::IdentAfter:
        break;
    }
}

// ---------------------------------------------------------------- the bootloader line

void TFlashProcedure::EnterMonitorSettings() {
    m_link.HoldBootloaderLine();
}

void TFlashProcedure::NormalLinkSettings() {
    // Triggers and the timer go before the line is released, so text on the normal line is not
    // matched and no bootloader time limit fires.
    ClearTriggers();
    DisarmTimer();
    m_link.ReleaseBootloaderLine();
}

bool TFlashProcedure::Send(const QByteArray& text) {
    // The buffer is emptied before writing, so only text that comes after this send can match a
    // trigger.
    m_rx.clear();
    if (m_link.WriteBootloaderText(text))
        return true;
    // A failed write means the port is gone. Callers return at once without arming the trigger
    // timer.
    PortGone();
    if (m_running)
        Stop(TFlashOutcome::PortLost, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The port is closed: the bootloader cannot be reached.")), TBox::Error);
    return false;
}

void TFlashProcedure::SetTriggers(const QList<QByteArray>& triggers) {
    m_triggers = triggers;
    // A new set of triggers always starts on an empty buffer.
    m_rx.clear();
}

void TFlashProcedure::ClearTriggers() {
    m_triggers.clear();
    m_rx.clear();
}

void TFlashProcedure::WaitForBootloader(int powerCycleTicks) {
    EnterMonitorSettings();
    SetTriggers({kMonitorMode});
    // This wait has no trigger timer. Without a positive power-cycle limit, it waits for "monitor
    // mode" for ever.
    DisarmTimer();
    m_powerCycleTicks = powerCycleTicks > 0 ? powerCycleTicks : -1;
    m_step = stepWaitBootloader;
}

void TFlashProcedure::OnText(const QByteArray& bytes) {
    if (m_triggers.isEmpty())
        return;
    m_rx += bytes;
    // Only the last 4096 bytes are kept, enough for any answer awaited.
    if (m_rx.size() > kReceivedKept)
        m_rx.remove(0, m_rx.size() - kReceivedKept);
    // This loops because one chunk may hold several answers. It goes on until no trigger matches
    // or a handler clears them all.
    while (!m_triggers.isEmpty()) {
        qsizetype bestEnd = -1;
        QByteArray best;
        for (const QByteArray& t : std::as_const(m_triggers)) {
            const qsizetype at = m_rx.indexOf(t);
            // The trigger whose match ends first wins; on equal ends, the one listed first does.
            // For example, with triggers ACK and "n" and received "no" followed by ACK, "n" ends
            // at 1 and ACK at 3, so the refusal is handled.
            if (at >= 0 && (bestEnd < 0 || at + t.size() < bestEnd)) {
                bestEnd = at + t.size();
                best = t;
            }
        }
        if (bestEnd < 0)
            break;
        // Everything up to the end of the match is dropped, so the same answer is not matched
        // twice.
        m_rx.remove(0, bestEnd);
        OnTrigger(best);
    }
}

void TFlashProcedure::OnTrigger(const QByteArray& trigger) {
    if (m_step == stepWaitBootloader) {
        if (trigger == kMonitorMode) {
            // The power-cycle limit stops once the bootloader is heard. ESC then gets 600 ticks
            // (about 6 s) for an answer.
            m_powerCycleTicks = -1;
            SetTriggers({kMonitorActive, kStartApplication});
            if (!Send(QByteArray(1, kEsc)))
                return;
            ArmTimer(kTriggerTicks);
            Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Bootloader started")) + QLatin1Char('\n'));
        } else if (trigger == kMonitorActive) {
            ClearTriggers();
            DisarmTimer();
            Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Monitor opened")) + QStringLiteral("\n\n"));
            m_monitorOpen = true;
            m_step = stepChooseFile;
        } else if (trigger == kStartApplication) {
            DisarmTimer();
            Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Application started")) + QLatin1Char('\n'));
            ClearTriggers();
            // The application started instead, so the ECU is reset again, and the attempt counts
            // toward MaxResets.
            m_step = stepResetEcu;
        }
        return;
    }
    if (m_step == stepErasing) {
        // While erasing, the only trigger set is the current sector's OK answer, so any trigger
        // here confirms that sector.
        ClearTriggers();
        DisarmTimer();
        Log(QStringLiteral("OK\n"));
        // The four sectors 0, 1, 2 and 4 are erased in turn; after the last one, the next step
        // tick starts the flash.
        if (++m_sectorIndex < static_cast<int>(std::size(kSectors)))
            EraseSector();
        else
            m_step = stepFlash;
        return;
    }
    if (m_step == stepFlashing) {
        if (trigger == kRefusal) {
            EntryRefused(false);
            return;
        }
        DisarmTimer();
        ClearTriggers();
        // Indexes run from 0 (the download command) to count (the last line). With 3 lines, the
        // answer at index 3 ends the flash.
        if (m_lineIndex < m_firmware.Lines.size()) {
            m_lineRetries = 0;
            ++m_lineIndex;
            SendEntry();
        } else {
            m_step = stepCloseBootloader;
        }
    }
}

void TFlashProcedure::OnTimerTrigger() {
    if (m_step == stepWaitBootloader) {
        Log(QStringLiteral("Time-out\n"));
        ClearTriggers();
        // This limit is armed only after ESC. No answer to it sends the run back to resetting the
        // ECU.
        m_step = stepResetEcu;
    } else if (m_step == stepErasing) {
        // The erase is not asked for again: the bootloader may still be erasing, and the
        // answer to the first request would then pass for the second's while the sector is
        // still being erased, and the next request would reach a busy bootloader. Each
        // sector waits for its own answer, or fails by name.
        if (m_eraseWaits >= kMaxEraseWaits) {
            ClearTriggers();
            Log(QStringLiteral("failed\n"));
            Stop(TFlashOutcome::EraseFailed,
                 Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Error erasing flash RAM (sector %1): please retry."))
                     .arg(m_sector, 2, 10, QLatin1Char('0')),
                 TBox::Error);
            return;
        }
        ++m_eraseWaits;
        Log(QStringLiteral("timed-out, waiting..."));
        // Each extra wait is reported with its count, so the command line can show that the erase
        // is still being awaited.
        emit SectorErasing(m_sector, m_eraseWaits);
        ArmTimer(kTriggerTicks);
    } else if (m_step == stepFlashing) {
        ClearTriggers();
        // A time-out is handled as a refusal, but without the " NACK" in the log.
        EntryRefused(true);
    }
}

void TFlashProcedure::EraseSector() {
    // Progress jumps to the sector's number (0, 1, 2, 4) as a rough percent of the erase.
    m_sector = kSectors[m_sectorIndex];
    // The sector is logged as two digits; the answer is logged by OnTrigger on the same line.
    Log(QString::asprintf("Erasing Sector %2.2d...", m_sector));
    SetProgress(m_sector);
    m_eraseWaits = 0;
    emit SectorErasing(m_sector, 0);
    // Sector numbers are single digits, so "0" followed by the digit forms the two-digit sector in
    // both the command and its echoed answer.
    const QByteArray digit = QByteArray::number(m_sector);
    SetTriggers({"ES 0" + digit + "E\n\rOK.\n\r>"});
    // The trigger is set before sending, because Send clears only the buffer and the answer may
    // come at once.
    if (!Send("ES 0" + digit + "\r"))
        return;
    ArmTimer(kTriggerTicks);
}

void TFlashProcedure::SendEntry() {
    // Index 0 sends the download command. Index i from 1 to count sends line i-1.
    const auto count = static_cast<int>(m_firmware.Lines.size());
    const int i = m_lineIndex;
    QByteArray expected;
    QByteArray text;
    if (i == 0) {
        expected = kDownloadAnswer;
        text = kDownloadCommand;
    } else {
        expected = i < count ? QByteArray(1, kAck) : kLastLineAnswer;
        text = m_firmware.Lines[i - 1].toLatin1() + '\r';
        SetProgress(i * 95 / count + 5);
        // The counter replaces the previous one in the log. " NACK" is added while the line is
        // being sent again.
        LogReplaceCounter(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "%1 of %2")).arg(i).arg(count) +
                          (m_lineRetries > 0 ? QStringLiteral(" NACK") : QString()));
    }
    emit LineSending(i, count, m_lineRetries);
    // The refusal is matched beside the expected answer. Whichever ends first in the received text
    // decides the outcome.
    SetTriggers({expected, kRefusal});
    if (!Send(text))
        return;
    ArmTimer(kTriggerTicks);
}

void TFlashProcedure::EntryRefused(bool timedOut) {
    DisarmTimer();
    ClearTriggers();
    if (!timedOut)
        Log(QStringLiteral(" NACK"));
    // With kMaxLineRetries 10, a line is sent at most 11 times: retries 0 to 10. The refusal after
    // the 11th send stops the run.
    if (m_lineRetries > kMaxLineRetries - 1) {
        Stop(TFlashOutcome::FlashFailed, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Error flashing memory: please retry.")), TBox::Error);
        return;
    }
    ++m_lineRetries;
    // The port buffers are flushed before the same line is sent again.
    m_link.FlushPortBuffers();
    SendEntry();
}

} // namespace ambrel::flasher
