// SPDX-License-Identifier: GPL-3.0-or-later
// The flasher's framed work around the flash itself: the backup of the configuration and
// counters before anything is erased, and after the flash either the configuration read
// before it written back byte for byte, or, when none could be read (a blank ECU, an
// interrupted flash, an ECU that would not hand its configuration over), the choice of
// the configuration the ECU still holds, the newest backup of this ECU, or the defaults.
// "Upgrade successful" is said only when the configuration and the counters are back.

#include "flashbackups.h"
#include "flashprocedureimpl.h"

#include "config/backups.h"
#include "config/blocktransfer.h"
#include "config/cfgfile.h"
#include "config/datamap.h"
#include "link/commands.h"
#include "link/linkmanager.h"

#include <QDateTime>

namespace ambrel::flasher {

namespace {

const char* const kWrittenBackFrom =
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration was written back from %1.");
const char* const kCountersWrittenBackFrom =
    QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The counters were written back from %1.");

} // namespace

// ---------------------------------------------------------------- before the flash

void TFlashProcedure::SaveBackup() {
    if (m_backupFolder.isEmpty())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    m_backupPath = ambrel::SaveBackup(m_backupFolder, m_identification,
                                      ConfigFileBytes(m_model.RawData(), m_model.Config().StrategyFlag), now,
                                      QStringLiteral("before flash"));
    if (m_backupPath.isEmpty()) {
        Stop(TFlashOutcome::BackupFailed,
             Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade",
                                  "The configuration could not be saved in %1: nothing has been changed."))
                 .arg(m_backupFolder),
             TBox::Error);
        return;
    }
    Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Configuration saved in %1")).arg(m_backupPath) +
        QLatin1Char('\n'));
    if (m_savedCounters.isEmpty())
        return;
    m_countersPath =
        SaveBackupCompanion(m_backupPath, QStringLiteral("counters"), CountersFileText(m_savedCounters));
    if (m_countersPath.isEmpty()) {
        Stop(TFlashOutcome::BackupFailed,
             Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade",
                                  "The counters could not be saved in %1: nothing has been changed."))
                 .arg(m_backupFolder),
             TBox::Error);
        return;
    }
}

// ---------------------------------------------------------------- after the flash

void TFlashProcedure::Restore() {
    if (!m_noSavedConfig) {
        QueueRestoreWrites(TRestoreChoice::ReadBefore, m_savedCounters);
        return;
    }
    if (!m_readBackDone) {
        ReadBack();
        return;
    }
    ChooseRecovery();
}

// No configuration was read before the flash: what the ECU holds now is read, to offer it
// when it is whole (the configuration lives apart from the program and may well have
// survived an interrupted flash), and the identification tells which backups are this ECU's.
void TFlashProcedure::ReadBack() {
    Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Reading the configuration the ECU holds")) +
        QLatin1Char('\n'));
    m_readBackFailed = false;
    m_model.ResetToDefaults(fuelLPG, false);
    Queue(Payload::Plain(cmdReadIdent), TRequest::IdentAfter);
    Queue(Payload::Strategy(Payload::TStrategyRequest::Query), TRequest::Strategy);
    TransferConfiguration(TTransfer::ReadBack);
}

// The 16 blocks in the download order (block 1 last, with the flag), each checked against
// its request. What is read goes into the model as a block read of its own, without the
// progress display; what is written back is the model's image byte for byte.
void TFlashProcedure::TransferConfiguration(TTransfer what) {
    const bool write = what == TTransfer::Restore;
    m_transfer = std::make_unique<TBlockTransfer>(write ? *m_sendSink : *m_queueSink, this);
    m_transfer->Watch(m_link);
    m_transfer->SetImages([this](const TBlockBank& bb) { return m_model.RawData().BuildBlock(bb.Block, bb.Bank); });
    if (!write)
        connect(m_transfer.get(), &TBlockTransfer::BlockAnswered, this, [this](int, const TFrame& reply) {
            if (!m_running)
                return;
            TFrame plain = reply;
            plain.Flag = 0; // no progress display
            m_model.OnReply(plain);
            m_model.SetEnableMapRefresh(false);
        });
    connect(m_transfer.get(), &TBlockTransfer::Finished, this, [this, what](bool ok) { TransferEnded(what, ok); });
    m_transfer->Start(write ? TBlockTransfer::TKind::Write : TBlockTransfer::TKind::Read, DownloadOrderItems(1));
}

void TFlashProcedure::TransferEnded(TTransfer what, bool ok) {
    if (!m_running)
        return;
    switch (what) {
    case TTransfer::Backup:
        if (ok) {
            m_noSavedConfig = false;
            SaveBackup();
            if (m_running)
                m_step = stepResetEcu;
            return;
        }
        // A read with a block missing is no configuration to save or to write back: the
        // defaults would stand in for the missing block, so it counts as not read, and the
        // user decides whether to flash without a backup.
        Log(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read.")) + QLatin1Char('\n'));
        m_askWithoutConfig = true;
        m_step = stepResetEcu;
        return;
    case TTransfer::ReadBack:
        // The questions are asked from the step timer, not from inside the link's delivery.
        m_readBackFailed = !ok;
        m_readBackDone = true;
        m_step = stepRestore;
        return;
    case TTransfer::Restore:
        if (!ok && !m_restoreProblems.contains(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the configuration"))))
            m_restoreProblems << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "the configuration"));
        if (--m_writesPending == 0)
            RestoreEnded();
        return;
    }
}

void TFlashProcedure::ChooseRecovery() {
    const QString identification = m_identAfter.isEmpty() ? m_identification : m_identAfter;
    m_newestBackup = NewestBackupOfEcu(m_backupFolder, identification);
    TRestoreChoice choice = TRestoreChoice::None;
    QByteArray counters = m_savedCounters;
    if (!m_readBackFailed) {
        const bool keep = m_view.KeepEcuConfiguration();
        if (!m_running)
            return;
        if (keep)
            choice = TRestoreChoice::Kept;
    }
    if (choice == TRestoreChoice::None && !m_newestBackup.isEmpty()) {
        const bool restore = m_view.RestoreBackup(m_newestBackup);
        if (!m_running)
            return;
        if (restore) {
            const TFileResult loaded = m_model.LoadFromFile(m_newestBackup);
            if (loaded.Ok()) {
                choice = TRestoreChoice::Backup;
                m_restoredFrom = m_newestBackup;
                // The counters saved beside a backup made before a flash go back with it.
                if (counters.isEmpty()) {
                    if (const std::optional<QByteArray> saved =
                            ReadCountersFile(CountersFileOf(m_newestBackup))) {
                        counters = *saved;
                        m_countersFromBackup = true;
                    }
                }
            } else {
                Log(loaded.Error + QLatin1Char('\n'));
                m_view.ShowError(loaded.Error);
                if (!m_running)
                    return;
            }
        }
    }
    if (choice == TRestoreChoice::None) {
        const bool defaults = m_view.AskResetToDefaults();
        if (!m_running)
            return;
        if (defaults) {
            m_model.ResetToDefaults(fuelLPG, false);
            m_model.SetStrategyFlag(strategySlave);
            choice = TRestoreChoice::Defaults;
        }
    }
    QueueRestoreWrites(choice, counters);
}

void TFlashProcedure::QueueRestoreWrites(TRestoreChoice choice, const QByteArray& counters) {
    m_choice = choice;
    m_writesPending = 0;
    m_restoreProblems.clear();
    m_countersQueued = false;
    const auto queue = [this](const QByteArray& payload, TRequest kind, quint8 flag) {
        ++m_writesPending;
        Queue(payload, kind, flag);
    };
    if (!counters.isEmpty()) {
        m_countersQueued = true;
        queue(MakePayload(cmdCounters, QByteArray(1, 3) + counters), TRequest::CountersWrite, 0);
    }
    queue(Payload::TroubleCodes(Payload::TTroubleAction::Clear), TRequest::TroubleClear, 0);
    if (choice == TRestoreChoice::Defaults) {
        // A configuration that the ECU never held: the defaults (which have the buzzer on).
        m_model.EncodeImage();
        m_model.RefreshViews();
    } else if (choice == TRestoreChoice::Kept || choice == TRestoreChoice::None) {
        return; // the ECU keeps what it holds
    }
    queue(Payload::Strategy(m_model.Config().StrategyFlag == strategyCompensated
                                ? Payload::TStrategyRequest::SelectCompensated
                                : Payload::TStrategyRequest::SelectSlave),
          TRequest::StrategyWrite, 0);
    // The image as it was read (or as the backup holds it) goes back byte for byte.
    ++m_writesPending;
    TransferConfiguration(TTransfer::Restore);
}

void TFlashProcedure::RestoreEnded() {
    if (!m_running)
        return;
    const bool configurationBack = m_choice == TRestoreChoice::ReadBefore ||
                                   m_choice == TRestoreChoice::Kept || m_choice == TRestoreChoice::Backup;
    const bool countersBack = m_countersQueued; // queued and not refused
    if (m_restoreProblems.isEmpty() && configurationBack && countersBack) {
        if (!m_restoredFrom.isEmpty())
            Log(Tr(kWrittenBackFrom).arg(m_restoredFrom) + QLatin1Char('\n'));
        if (m_countersFromBackup)
            Log(Tr(kCountersWrittenBackFrom).arg(CountersFileOf(m_restoredFrom)) + QLatin1Char('\n'));
        m_view.ShowTimedMessage(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "Upgrade successful")), 1000);
        m_step = stepDone;
        return;
    }
    const QString text = RestoreSummary(configurationBack, countersBack);
    if (!m_restoreProblems.isEmpty())
        Stop(TFlashOutcome::RestoreFailed, text, TBox::Error);
    else
        Stop(TFlashOutcome::Incomplete, text, TBox::Warning);
}

// What is back and what is not, and where the configuration of before is.
QString TFlashProcedure::RestoreSummary(bool configurationBack, bool countersBack) const {
    QStringList lines;
    if (!m_restoreProblems.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade",
                                      "The new firmware runs, but %1 could not be written back."))
                     .arg(m_restoreProblems.join(Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", " and "))));
    else
        lines << Tr(QT_TRANSLATE_NOOP(
            "TFormFirmwareUpgrade",
            "The new firmware runs, but not everything the ECU held before the flash is back."));
    switch (m_choice) {
    case TRestoreChoice::Defaults:
        lines << Tr(
            QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read before the flash: "
                                                      "the ECU now has the default configuration."));
        break;
    case TRestoreChoice::None:
        lines << Tr(
            QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The configuration could not be read before the flash, "
                                                      "and none was written: the ECU keeps what it holds."));
        break;
    case TRestoreChoice::Kept:
        lines << Tr(
            QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The ECU keeps the configuration it still held."));
        break;
    case TRestoreChoice::Backup:
        lines << Tr(kWrittenBackFrom).arg(m_restoredFrom);
        break;
    case TRestoreChoice::ReadBefore:
        break;
    }
    if (countersBack && m_countersFromBackup)
        lines << Tr(kCountersWrittenBackFrom).arg(CountersFileOf(m_restoredFrom));
    else if (!countersBack && m_restoreProblems.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP(
            "TFormFirmwareUpgrade",
            "The counters could not be read before the flash, so they could not be written back."));
    if (!m_backupPath.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade",
                                      "The configuration read before the flash is saved in %1."))
                     .arg(m_backupPath);
    else if (!m_newestBackup.isEmpty() && m_restoredFrom.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "The newest backup of this ECU is %1."))
                     .arg(m_newestBackup);
    else if (!configurationBack && !m_backupFolder.isEmpty())
        lines << Tr(QT_TRANSLATE_NOOP("TFormFirmwareUpgrade", "No backup of this ECU was found in %1."))
                     .arg(m_backupFolder);
    return lines.join(QLatin1Char('\n'));
}

} // namespace ambrel::flasher
