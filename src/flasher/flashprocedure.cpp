#include "flashprocedure.h"

#include "config/backups.h"
#include "config/cfgfile.h"
#include "config/datamap.h"
#include "link/bytequeue.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "link/linkmanager.h"

#include <QCoreApplication>
#include <QDateTime>

#include <iterator>

namespace ambrel::flasher {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kAck = 0x06;
const QByteArray kMonitorMode = QByteArrayLiteral("monitor mode");
const QByteArray kMonitorActive = QByteArrayLiteral("Monitor active");
const QByteArray kStartApplication = QByteArrayLiteral("Start Application");
const QByteArray kRefusal = QByteArrayLiteral("n");
const QByteArray kDownloadCommand = QByteArrayLiteral("\rHEXDWL\r");
const QByteArray kDownloadAnswer = QByteArrayLiteral("\n\r>HEXDWL");
const QByteArray kLastLineAnswer = QByteArray(1, kAck) + QByteArrayLiteral("\n\r>");
// The received text kept for the triggers: more than any answer they wait for.
constexpr qsizetype kReceivedKept = 4096;

QString Tr(const char* text) {
    return QCoreApplication::translate("TFormFirmwareUpgrade", text);
}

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

const char* const kInitializing = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Initializing");
const char* const kResetting = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Resetting ECU");
const char* const kStartingBootloader = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Starting bootloader");
const char* const kTurnOffOn = QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Turn the ECU off then on");

// The blocks read before the flash: 13 down to 2, the two-bank blocks once per bank;
// block 1 comes last, with the flag that marks the end of the read.
struct TBlockRead {
    int Block;
    int Bank;
};
constexpr TBlockRead kReadOrder[] = {
    {13, 1}, {12, 1}, {11, 1}, {10, 1}, {9, 1}, {8, 1}, {8, 2}, {7, 1},
    {6, 1},  {5, 1},  {4, 1},  {4, 2},  {3, 1}, {3, 2}, {2, 1},
};
constexpr int kWholeWriteBlocks = 16;

} // namespace

class TFlashProcedure::TConsumer final : public TConsumerInterface {
public:
    TConsumer(TFlashProcedure& owner, TRequest kind) : m_owner(owner), m_kind(kind) {}
    void OnReply(const TFrame& reply) override { m_owner.OnReply(m_kind, reply); }
    void OnFailure() override { m_owner.OnFailed(m_kind, false); }
    void OnTimeout() override { m_owner.OnFailed(m_kind, true); }
    TRequest Kind() const { return m_kind; }

private:
    TFlashProcedure& m_owner;
    TRequest m_kind;
};

const char* TFlashProcedure::StepSourceText(int step) {
    return step >= 0 && step < static_cast<int>(std::size(kStepTexts)) ? kStepTexts[step] : "";
}

TFlashProcedure::TFlashProcedure(TLinkManager& link, TDataMap& model, TFlasherView& view, QObject* parent)
    : QObject(parent), m_link(link), m_model(model), m_view(view) {
    for (const TRequest kind :
         {TRequest::Ident, TRequest::Counters, TRequest::Strategy, TRequest::Block, TRequest::Reset, TRequest::Check,
          TRequest::CountersWrite, TRequest::TroubleClear, TRequest::StrategyWrite, TRequest::BlockWrite})
        m_consumers << new TConsumer(*this, kind);
    connect(&m_link, &TLinkManager::Ticked, this, &TFlashProcedure::OnTick);
    connect(&m_link, &TLinkManager::BootloaderText, this, &TFlashProcedure::OnText);
    connect(&m_link, &TLinkManager::PortLost, this, [this](const QString& port, const QString& reason) {
        if (m_running)
            Stop(TFlashOutcome::PortLost, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The port %1 failed: %2")).arg(port, reason), true);
    });
}

TFlashProcedure::~TFlashProcedure() {
    for (TConsumer* c : m_consumers) {
        m_link.ForgetConsumer(c);
        delete c;
    }
}

// ---------------------------------------------------------------- opening and closing

void TFlashProcedure::Start() {
    m_progress = -1;
    SetProgress(0);
    m_stepText = kInitializing;
    m_label = Tr(kInitializing);
    emit InstructionChanged(m_label);
    m_currentRevision.clear();
    emit CurrentRevisionChanged({});
    emit NewRevisionChanged({});
    m_bootLog.clear();
    m_counterAt = -1;
    emit BootLogChanged();

    TAcquisitionModes& modes = m_link.AcquisitionModes();
    modes.SetStandardAcquisition(false);
    modes.SetStatusUpdate(false);
    modes.SetRecording(false);
    m_link.MapRefresh().SetEnableMapRefresh(false);
    m_link.StopPolling();
    m_link.FlushLink();
    NormalLinkSettings();

    m_firmware = {};
    m_backupPath.clear();
    m_countersPath.clear();
    m_resets = 0;
    m_sensing = 0;
    m_powerCycleTicks = -1;
    m_hardwareVersion = m_link.HardwareVersion();
    m_restoreProblems.clear();
    m_writesPending = 0;
    m_readFailed = false;
    m_askWithoutConfig = false;
    m_running = true;
    m_step = stepCheckRevision;
    m_noSavedConfig = true;
    m_monitorOpen = false;
    m_savedCounters.clear();
    m_stepCountdown = kStepTicks;
    m_stepTimer = true;
}

void TFlashProcedure::Close() {
    const bool monitor = m_monitorOpen;
    m_stepTimer = false;
    m_running = false;
    m_step = stepWait;
    m_powerCycleTicks = -1;
    DisarmTimer();
    ClearTriggers();
    const auto normal = [this] {
        m_link.MapRefresh().SetEnableMapRefresh(true);
        m_link.AcquisitionModes().SetStatusUpdate(true);
        m_link.StartPolling();
        m_link.SetECUisConnected(false);
    };
    if (monitor) {
        m_monitorOpen = false;
        CloseBootloader(normal);
    } else {
        NormalLinkSettings();
        normal();
    }
}

void TFlashProcedure::CloseBootloader(std::function<void()> done) {
    m_link.FlushLink();
    EnterMonitorSettings();
    m_link.WriteBootloaderText(QByteArray(1, kEsc) + "RST\r");
    After(kResetPauseTicks, [this, done = std::move(done)] {
        m_link.FlushLink();
        NormalLinkSettings();
        if (done)
            done();
    });
}

// ---------------------------------------------------------------- time

void TFlashProcedure::After(int ticks, std::function<void()> then) {
    m_delayTicks = ticks;
    m_afterDelay = std::move(then);
}

void TFlashProcedure::OnTick() {
    if (m_delayTicks > 0 && --m_delayTicks == 0) {
        m_delayTicks = -1;
        std::function<void()> then = std::move(m_afterDelay);
        m_afterDelay = {};
        if (then)
            then();
    }
    if (m_triggerTicks > 0 && --m_triggerTicks == 0) {
        m_triggerTicks = -1;
        OnTimerTrigger();
    }
    if (m_powerCycleTicks > 0 && --m_powerCycleTicks == 0) {
        m_powerCycleTicks = -1;
        Stop(TFlashOutcome::GaveUp, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The ECU's bootloader did not announce itself.")), false);
    }
    if (m_stepTimer && --m_stepCountdown <= 0) {
        m_stepCountdown = kStepTicks;
        StepTimerTick();
    }
}

void TFlashProcedure::StepTimerTick() {
    Animate();
    RunStep();
}

void TFlashProcedure::Animate() {
    const QString text = Tr(m_stepText);
    if (!m_label.startsWith(text) || m_label.size() > text.size() + 2)
        m_label = text;
    else
        m_label += QLatin1Char('.');
    emit InstructionChanged(m_label);
}

void TFlashProcedure::SetStepText(const char* text) {
    m_stepText = text;
    emit StepStarted(m_step, Tr(text));
}

void TFlashProcedure::RunStep() {
    switch (m_step) {
    case stepCheckRevision:
        SetStepText(kStepTexts[stepCheckRevision]);
        m_step = stepWait;
        Queue(Payload::Plain(cmdReadIdent), TRequest::Ident);
        break;
    case stepUploadConfig:
        SetStepText(kStepTexts[stepUploadConfig]);
        m_step = stepWait;
        Queue(Payload::CountersRead(), TRequest::Counters);
        // The strategy decides how the blocks are read and is set again after the flash.
        Queue(Payload::Strategy(Payload::TStrategyRequest::Query), TRequest::Strategy);
        m_model.ResetToDefaults(fuelLPG, false);
        for (const TBlockRead& r : kReadOrder)
            Queue(Payload::ReadBlock(r.Block, r.Bank), TRequest::Block);
        Queue(Payload::ReadBlock(1, 1), TRequest::Block, 1);
        break;
    case stepCloseBlank:
        SetStepText(kStepTexts[stepCloseBlank]);
        m_step = stepWait;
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
            if (!m_view.FlashWithoutConfiguration()) {
                if (m_running)
                    Finish(TFlashOutcome::Cancelled, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read: nothing has been changed.")));
                break;
            }
            if (m_running)
                m_step = stepResetEcu;
            break;
        }
        // The queue may be held by someone else (the link's own boot-monitor mode).
        if (!m_link.Queue().Enabled() && !m_link.BootloaderLineHeld())
            break;
        if (m_limits.MaxResets > 0 && ++m_resets > m_limits.MaxResets) {
            NormalLinkSettings();
            Stop(TFlashOutcome::GaveUp,
                 Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The bootloader's monitor did not open after %1 resets.")).arg(m_limits.MaxResets), false);
            break;
        }
        m_link.FlushLink();
        NormalLinkSettings();
        SetStepText(kResetting);
        m_step = stepWait;
        Queue(Payload::ResetECU(), TRequest::Reset, 1);
        m_stepCountdown = kStepTicks;
        break;
    case stepChooseFile: {
        SetStepText(kStepTexts[stepChooseFile]);
        m_step = stepWait;
        const QString path = m_view.ChooseFirmwareFile(
            FirmwareFileFilters(m_hardwareVersion, m_link.EcuFamily(), !m_noSavedConfig));
        if (!m_running)
            break; // closed while the dialog was open
        if (path.isEmpty()) {
            Finish(TFlashOutcome::Cancelled, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "No firmware file was chosen.")));
            break;
        }
        TFirmwareFile file = LoadFirmwareFile(path);
        if (!file.Valid()) {
            Log(file.BaseName + QStringLiteral(": ") + ProblemText(file) + QLatin1Char('\n'));
            m_view.ShowError(file.Problem == TFirmwareProblem::InvalidFormat
                                 ? Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Invalid file format"))
                                 : file.BaseName + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "is not a valid file.")));
            m_step = stepChooseFile;
            break;
        }
        m_firmware = file;
        emit NewRevisionChanged(m_firmware.BaseName);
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
        m_eraseRetries = 1;
        m_link.FlushPortBuffers();
        m_step = stepErasing;
        After(kEraseWaitTicks, [this] {
            if (m_step == stepErasing)
                EraseSector();
        });
        break;
    case stepFlash:
        SetStepText(kStepTexts[stepFlash]);
        Log(QStringLiteral("Flashing line "));
        m_counterAt = m_bootLog.size();
        m_lineRetries = 0;
        m_lineIndex = 0;
        m_step = stepFlashing;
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
            Stop(TFlashOutcome::GaveUp, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The new firmware does not answer.")), false);
            break;
        }
        m_step = stepWait;
        Queue(Payload::Plain(cmdCheckConnection), TRequest::Check);
        break;
    case stepRestore:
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

void TFlashProcedure::Finish(TFlashOutcome outcome, const QString& text) {
    m_stepTimer = false;
    m_step = stepWait;
    m_running = false;
    m_powerCycleTicks = -1;
    emit Finished(outcome, text);
}

void TFlashProcedure::Stop(TFlashOutcome outcome, const QString& text, bool showBox) {
    DisarmTimer();
    ClearTriggers();
    m_stepTimer = false;
    m_step = stepWait;
    m_running = false;
    m_powerCycleTicks = -1;
    Log(text + QLatin1Char('\n'));
    if (showBox)
        m_view.ShowError(text);
    emit Finished(outcome, text);
}

// ---------------------------------------------------------------- display

void TFlashProcedure::Log(const QString& text) {
    m_bootLog += text;
    emit BootLogChanged();
}

void TFlashProcedure::LogReplaceCounter(const QString& counter) {
    if (m_counterAt < 0 || m_counterAt > m_bootLog.size())
        return;
    m_bootLog.truncate(m_counterAt);
    m_bootLog += counter;
    emit BootLogChanged();
}

void TFlashProcedure::SetProgress(int percent) {
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit ProgressChanged(percent);
}

// ---------------------------------------------------------------- framed requests

void TFlashProcedure::Queue(const QByteArray& payload, TRequest kind, quint8 flag) {
    TConsumer* consumer = m_consumers[static_cast<qsizetype>(kind)];
    if (!m_link.QueueCommand(payload, consumer, flag) && m_link.Queue().Enabled() == false)
        OnFailed(kind, false);
}

void TFlashProcedure::OnReply(TRequest kind, const TFrame& reply) {
    if (!m_running)
        return;
    const QByteArray data = reply.FrameDataPart();
    switch (kind) {
    case TRequest::Ident:
        m_identification = QString::fromLatin1(data).trimmed();
        m_currentRevision = m_identification;
        emit CurrentRevisionChanged(m_currentRevision);
        m_link.ParseIdentification(data);
        m_hardwareVersion = m_link.HardwareVersion();
        m_step = stepUploadConfig;
        break;
    case TRequest::Counters:
        if (!data.isEmpty() && static_cast<quint8>(data.at(0)) == 1)
            m_savedCounters = data.mid(1);
        break;
    case TRequest::Strategy: {
        const int answer = Answer::Strategy(data);
        if (answer == 1 || answer == 2)
            m_model.SetStrategyFlag(answer - 1);
        break;
    }
    case TRequest::Block: {
        TFrame plain = reply;
        plain.Flag = 0; // no progress display
        m_model.OnReply(plain);
        m_model.SetEnableMapRefresh(false);
        if (reply.Flag != 0) {
            m_noSavedConfig = false;
            SaveBackup();
            if (m_running)
                m_step = stepResetEcu;
        }
        break;
    }
    case TRequest::Reset:
        SetStepText(kStartingBootloader);
        m_link.FlushLink();
        WaitForBootloader(m_limits.PowerCycleTicks);
        break;
    case TRequest::Check:
        m_step = stepRestore;
        break;
    case TRequest::CountersWrite:
    case TRequest::TroubleClear:
    case TRequest::StrategyWrite:
    case TRequest::BlockWrite:
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    }
}

void TFlashProcedure::OnFailed(TRequest kind, bool timedOut) {
    if (!m_running)
        return;
    switch (kind) {
    case TRequest::Ident:
        m_currentRevision = Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "none - Blank ECU"));
        emit CurrentRevisionChanged(m_currentRevision);
        m_hardwareVersion = 0;
        m_step = stepCloseBlank;
        break;
    case TRequest::Block:
        // The first block that does not come ends the read; the ones behind it fail too.
        if (m_readFailed)
            break;
        m_readFailed = true;
        Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read.")) + QLatin1Char('\n'));
        m_askWithoutConfig = true;
        m_step = stepResetEcu;
        (void)timedOut;
        break;
    case TRequest::Reset:
        SetStepText(kTurnOffOn);
        WaitForBootloader(m_limits.PowerCycleTicks);
        break;
    case TRequest::Check:
        m_step = stepSensing;
        break;
    case TRequest::CountersWrite:
        m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the counters"));
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::StrategyWrite:
        m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the strategy"));
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::BlockWrite:
        if (!m_restoreProblems.contains(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the configuration"))))
            m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the configuration"));
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::TroubleClear:
        if (--m_writesPending == 0)
            RestoreEnded();
        break;
    case TRequest::Counters:
    case TRequest::Strategy:
        break;
    }
}

// ---------------------------------------------------------------- backup and restore

void TFlashProcedure::SaveBackup() {
    if (m_backupFolder.isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    m_backupPath = ambrel::SaveBackup(m_backupFolder, m_identification,
                                      ConfigFileBytes(m_model.RawData(), m_model.StrategyFlag), now,
                                      QStringLiteral("before flash"));
    if (m_backupPath.isEmpty()) {
        Stop(TFlashOutcome::BackupFailed,
             Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be saved in %1: nothing has been changed.")).arg(m_backupFolder), true);
        return;
    }
    Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Configuration saved in %1")).arg(m_backupPath) + QLatin1Char('\n'));
    if (m_savedCounters.isEmpty())
        return;
    // The counters as the ECU sent them (three long words) and in words, for people.
    TByteQueue q(m_savedCounters);
    quint32 cycles = 0, gas = 0, petrol = 0;
    q.ReadLongWord(cycles);
    q.ReadLongWord(gas);
    q.ReadLongWord(petrol);
    const QByteArray text = "bytes " + m_savedCounters.toHex(' ').toUpper() + "\r\ndriving-cycles " +
                            QByteArray::number(cycles) + "\r\nminutes-on-gas " + QByteArray::number(gas) +
                            "\r\nminutes-on-petrol " + QByteArray::number(petrol) + "\r\n";
    m_countersPath = SaveBackupCompanion(m_backupPath, QStringLiteral("counters"), text);
    if (m_countersPath.isEmpty()) {
        Stop(TFlashOutcome::BackupFailed,
             Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The counters could not be saved in %1: nothing has been changed.")).arg(m_backupFolder), true);
        return;
    }
}

void TFlashProcedure::Restore() {
    bool defaults = false;
    if (m_noSavedConfig) {
        defaults = m_view.AskResetToDefaults();
        if (!m_running)
            return;
        if (defaults) {
            m_model.ResetToDefaults(fuelLPG, false);
            m_model.SetStrategyFlag(strategySlave);
        }
    }
    m_writesPending = 0;
    m_restoreProblems.clear();
    const auto queue = [this](const QByteArray& payload, TRequest kind, quint8 flag) {
        ++m_writesPending;
        Queue(payload, kind, flag);
    };
    if (!m_savedCounters.isEmpty())
        queue(MakePayload(cmdCounters, QByteArray(1, 3) + m_savedCounters), TRequest::CountersWrite, 0);
    queue(Payload::TroubleCodes(Payload::TTroubleAction::Clear), TRequest::TroubleClear, 0);
    if (defaults) {
        // A configuration that the ECU never held: the defaults with the buzzer on.
        m_model.Buzzer = true;
        m_model.EncodeImage();
        m_model.RefreshViews();
    }
    if (!m_noSavedConfig || defaults) {
        queue(Payload::Strategy(m_model.StrategyFlag == strategyCompensated
                                    ? Payload::TStrategyRequest::SelectCompensated
                                    : Payload::TStrategyRequest::SelectSlave),
              TRequest::StrategyWrite, 0);
        // The image as it was read goes back byte for byte.
        m_writesPending += kWholeWriteBlocks;
        m_model.DownloadAllTo(m_consumers[static_cast<qsizetype>(TRequest::BlockWrite)], 1);
    }
}

void TFlashProcedure::RestoreEnded() {
    if (!m_running)
        return;
    if (m_restoreProblems.isEmpty()) {
        m_view.ShowTimedMessage(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Upgrade successful")), 1000);
        m_step = stepDone;
        return;
    }
    QString text = Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The new firmware runs, but %1 could not be written back.")).arg(m_restoreProblems.join(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", " and "))));
    if (!m_backupPath.isEmpty())
        text += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration read before the flash is saved in %1.")).arg(m_backupPath);
    Stop(TFlashOutcome::RestoreFailed, text, true);
}

// ---------------------------------------------------------------- the bootloader line

void TFlashProcedure::EnterMonitorSettings() {
    m_link.HoldBootloaderLine();
}

void TFlashProcedure::NormalLinkSettings() {
    ClearTriggers();
    DisarmTimer();
    m_link.ReleaseBootloaderLine();
}

bool TFlashProcedure::Send(const QByteArray& text) {
    m_rx.clear();
    if (m_link.WriteBootloaderText(text))
        return true;
    if (m_running)
        Stop(TFlashOutcome::PortLost, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The port is closed: the bootloader cannot be reached.")), true);
    return false;
}

void TFlashProcedure::SetTriggers(const QList<QByteArray>& triggers) {
    m_triggers = triggers;
    m_rx.clear();
}

void TFlashProcedure::ClearTriggers() {
    m_triggers.clear();
    m_rx.clear();
}

void TFlashProcedure::WaitForBootloader(int powerCycleTicks) {
    EnterMonitorSettings();
    SetTriggers({kMonitorMode});
    DisarmTimer();
    m_powerCycleTicks = powerCycleTicks > 0 ? powerCycleTicks : -1;
    m_step = stepWaitBootloader;
}

void TFlashProcedure::OnText(const QByteArray& bytes) {
    if (m_triggers.isEmpty())
        return;
    m_rx += bytes;
    if (m_rx.size() > kReceivedKept)
        m_rx.remove(0, m_rx.size() - kReceivedKept);
    while (!m_triggers.isEmpty()) {
        qsizetype bestEnd = -1;
        QByteArray best;
        for (const QByteArray& t : std::as_const(m_triggers)) {
            const qsizetype at = m_rx.indexOf(t);
            if (at >= 0 && (bestEnd < 0 || at + t.size() < bestEnd)) {
                bestEnd = at + t.size();
                best = t;
            }
        }
        if (bestEnd < 0)
            break;
        m_rx.remove(0, bestEnd);
        OnTrigger(best);
    }
}

void TFlashProcedure::OnTrigger(const QByteArray& trigger) {
    if (m_step == stepWaitBootloader) {
        if (trigger == kMonitorMode) {
            m_powerCycleTicks = -1;
            SetTriggers({kMonitorActive, kStartApplication});
            if (!Send(QByteArray(1, kEsc)))
                return;
            ArmTimer(kTriggerTicks);
            Log(QStringLiteral("Bootloader started\n"));
        } else if (trigger == kMonitorActive) {
            ClearTriggers();
            DisarmTimer();
            Log(QStringLiteral("Monitor opened\n\n"));
            m_monitorOpen = true;
            m_step = stepChooseFile;
        } else if (trigger == kStartApplication) {
            DisarmTimer();
            Log(QStringLiteral("Application started\n"));
            ClearTriggers();
            m_step = stepResetEcu;
        }
        return;
    }
    if (m_step == stepErasing) {
        ClearTriggers();
        DisarmTimer();
        Log(QStringLiteral("OK\n"));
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
        m_step = stepResetEcu;
    } else if (m_step == stepErasing) {
        ClearTriggers();
        if (m_eraseRetries > kMaxEraseRetries) {
            Log(QStringLiteral("failed\n"));
            Stop(TFlashOutcome::EraseFailed, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Error erasing flash RAM: please retry.")), true);
            return;
        }
        ++m_eraseRetries;
        Log(QStringLiteral("timed-out, retrying\n"));
        EraseSector();
    } else if (m_step == stepFlashing) {
        ClearTriggers();
        EntryRefused(true);
    }
}

void TFlashProcedure::EraseSector() {
    m_sector = kSectors[m_sectorIndex];
    Log(QString::asprintf("Erasing Sector %2.2d...", m_sector));
    SetProgress(m_sector);
    emit SectorErasing(m_sector, m_eraseRetries - 1);
    const QByteArray digit = QByteArray::number(m_sector);
    SetTriggers({"ES 0" + digit + "E\n\rOK.\n\r>"});
    if (!Send("ES 0" + digit + "\r"))
        return;
    ArmTimer(kTriggerTicks);
}

void TFlashProcedure::SendEntry() {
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
        LogReplaceCounter(QStringLiteral("%1 of %2").arg(i).arg(count) +
                          (m_lineRetries > 0 ? QStringLiteral(" NACK") : QString()));
    }
    emit LineSending(i, count, m_lineRetries);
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
    if (m_lineRetries > kMaxLineRetries - 1) {
        Stop(TFlashOutcome::FlashFailed, Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Error flashing memory: please retry.")), true);
        return;
    }
    ++m_lineRetries;
    m_link.FlushPortBuffers();
    SendEntry();
}

} // namespace ambrel::flasher
