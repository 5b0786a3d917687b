// SPDX-License-Identifier: GPL-3.0-or-later
// The whole write of the configuration: the backup of what the ECU held, the 16 block
// writes with a second pass for the blocks that failed, the read back that verifies them,
// and what is left for Download to finish.

#include "datamap.h"
#include "writejob.h"

#include "backups.h"
#include "cfgfile.h"

#include "link/commands.h"
#include "link/linkmanager.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace ambrel {

void TDataMap::DownloadAll(const QString& progressText, bool show) {
    m_mapRefresh = false;
    m_view->ReadFromGUI(*this);
    EncodeImage();
    if (show && m_sink && m_sink->ECUisConnected()) {
        m_progress = 0;
        m_view->ShowProgress(progressText, 0);
    }
    auto job = std::make_unique<TWriteJob>();
    job->Map = this;
    job->Show = show;
    job->Flag = show ? 1 : 0;
    job->Port = m_link ? m_link->PortName() : QString();
    job->Ecu = m_sink ? m_sink->EcuIdentification() : QString();
    job->Epoch = m_requestEpoch; // its blocks wait from now: no read of them is taken meanwhile
    for (int i = 0; i < kImageRecordCount; ++i) {
        const auto at = static_cast<size_t>(i);
        job->Writers[at].Job = job.get();
        job->Writers[at].Index = i;
        job->Readers[at].Job = job.get();
        job->Readers[at].Index = i;
    }
    m_write = job.get();
    m_writeJobs.push_back(std::move(job));
    if (!m_backupFolder.isEmpty() && m_sink && m_sink->ECUisConnected()) {
        StartBackup(*m_write);
        return;
    }
    for (auto& state : m_write->States)
        state = TWriteJob::TState::Failed; // not written yet: every block goes
    SendJobBlocks(*m_write);
}

void TDataMap::StartBackup(TWriteJob& job) {
    job.BackingUp = true;
    for (int i = 0; i < kImageRecordCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const TBlockBank bb = kDownloadOrder[i];
        const bool queued = m_sink->SendCommand(Payload::ReadBlock(bb.Block, bb.Bank), &job.Readers[at], 0);
        job.States[at] = queued ? TWriteJob::TState::Pending : TWriteJob::TState::Failed;
        if (queued)
            job.Outstanding += 1;
    }
    BackupStep(job);
}

void TDataMap::BackupStep(TWriteJob& job) {
    if (std::find(job.States.begin(), job.States.end(), TWriteJob::TState::Pending) != job.States.end())
        return;
    job.BackingUp = false;
    const bool complete = std::all_of(job.States.begin(), job.States.end(),
                                      [](TWriteJob::TState s) { return s == TWriteJob::TState::Written; });
    if (complete) {
        TRawData held;
        for (const QByteArray& image : job.Held)
            held.ParseBlockImage(image);
        const int strategy = m_link && m_link->ReportedStrategy() >= 0 ? m_link->ReportedStrategy() : StrategyFlag;
        const QString ident = m_link ? m_link->Identification() : QString();
        m_lastBackup = SaveBackup(m_backupFolder, ident, ConfigFileBytes(held, strategy), QDateTime::currentDateTime());
        if (m_lastBackup.isEmpty())
            m_view->ShowMessage(tr("The ECU's configuration could not be saved as a backup."), 2000);
    } else {
        // The write goes on: it may be what repairs an ECU that cannot give its blocks back.
        m_lastBackup.clear();
        m_view->ShowMessage(tr("The ECU's configuration could not be read for a backup."), 2000);
    }
    for (auto& state : job.States)
        state = TWriteJob::TState::Failed; // not written yet: every block goes
    // The writes leave from the event loop: the last read is still being handled.
    TWriteJob* pending = &job;
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
            if (m_write == pending)
                SendJobBlocks(*pending);
        },
        Qt::QueuedConnection);
}

void TDataMap::SendJobBlocks(TWriteJob& job) {
    job.Epoch = m_requestEpoch;
    for (int i = 0; i < kImageRecordCount; ++i) {
        const auto at = static_cast<size_t>(i);
        if (job.States[at] == TWriteJob::TState::Written)
            continue;
        const TBlockBank bb = kDownloadOrder[i];
        job.Images[at] = m_raw.BuildBlock(bb.Block, bb.Bank);
        const bool queued = m_sink && m_sink->SendCommand(Payload::WriteBlock(job.Images[at]), &job.Writers[at],
                                                          bb.Block == 1 ? job.Flag : 0);
        // A request that was not queued has failed already (a full queue also says so
        // later, which then finds the block no longer pending).
        job.States[at] = queued ? TWriteJob::TState::Pending : TWriteJob::TState::Failed;
        if (queued)
            job.Outstanding += 1;
    }
    JobStep(job);
}

void TDataMap::BlockWritten(TWriteJob& job, int index, bool ok) {
    job.Outstanding = std::max(job.Outstanding - 1, 0);
    if (&job != m_write) {
        // An abandoned write: its last request has ended, it can go.
        if (job.Outstanding == 0)
            std::erase_if(m_writeJobs, [&job](const auto& j) { return j.get() == &job; });
        return;
    }
    const auto at = static_cast<size_t>(index);
    if (job.States[at] != TWriteJob::TState::Pending)
        return;
    job.States[at] = ok ? TWriteJob::TState::Written : TWriteJob::TState::Failed;
    if (ok) {
        m_ecu.ParseBlockImage(job.Images[at]);
        EcuHeard();
        emit EcuBlockConfirmed(kDownloadOrder[index].Block, kDownloadOrder[index].Bank);
        // Sixteen writes of 9 each would overrun the bar: it stops at full. The block that
        // carries the flag (block 1, last) ends the bar with "Download complete" instead.
        if (kDownloadOrder[index].Block != 1 || job.Flag == 0) {
            m_progress = std::min(m_progress + 9, 100);
            m_view->SetProgress(m_progress);
        }
    }
    JobStep(job);
}

void TDataMap::JobStep(TWriteJob& job) {
    if (std::find(job.States.begin(), job.States.end(), TWriteJob::TState::Pending) != job.States.end())
        return;
    const bool failures =
        std::find(job.States.begin(), job.States.end(), TWriteJob::TState::Failed) != job.States.end();
    const bool samePort = !m_link || m_link->PortName() == job.Port;
    if (failures && job.Pass == 1 && job.Lost.isEmpty() && !job.CalledOff && samePort) {
        // The second pass leaves from the event loop: the outcomes come while the link is
        // still handling the answer, with its queue closed to new requests.
        job.Pass = 2;
        TWriteJob* pending = &job;
        QMetaObject::invokeMethod(
            this,
            [this, pending] {
                if (m_write == pending)
                    SendJobBlocks(*pending);
            },
            Qt::QueuedConnection);
        return;
    }
    FinishWrite(job);
}

void TDataMap::StartVerify(TWriteJob& job) {
    job.Verifying = true;
    if (job.Show) {
        m_progress = 0;
        m_view->ShowProgress(tr("Verifying the written configuration"), 0);
    }
    for (int i = 0; i < kImageRecordCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const TBlockBank bb = kDownloadOrder[i];
        const bool queued = m_sink && m_sink->SendCommand(Payload::ReadBlock(bb.Block, bb.Bank), &job.Readers[at], 0);
        job.States[at] = queued ? TWriteJob::TState::Pending : TWriteJob::TState::Failed;
        if (queued)
            job.Outstanding += 1;
    }
    VerifyStep(job);
}

void TDataMap::BlockVerified(TWriteJob& job, int index, bool same) {
    job.Outstanding = std::max(job.Outstanding - 1, 0);
    if (&job != m_write) {
        if (job.Outstanding == 0)
            std::erase_if(m_writeJobs, [&job](const auto& j) { return j.get() == &job; });
        return;
    }
    const auto at = static_cast<size_t>(index);
    if (job.States[at] != TWriteJob::TState::Pending)
        return;
    job.States[at] = same ? TWriteJob::TState::Written : TWriteJob::TState::Failed;
    if (job.BackingUp) {
        BackupStep(job);
        return;
    }
    if (job.Show) {
        m_progress = std::min(m_progress + 6, 100);
        m_view->SetProgress(m_progress);
    }
    VerifyStep(job);
}

void TDataMap::VerifyStep(TWriteJob& job) {
    if (std::find(job.States.begin(), job.States.end(), TWriteJob::TState::Pending) != job.States.end())
        return;
    m_write = nullptr;
    m_mapRefresh = true;
    QList<TBlockBank> differ;
    for (int i = 0; i < kImageRecordCount; ++i)
        if (job.States[static_cast<size_t>(i)] != TWriteJob::TState::Written)
            differ << kDownloadOrder[i];
    const bool announce = job.Flag != 0;
    const QString lost = job.Lost;
    const QString ecu = job.Ecu;
    if (job.Outstanding <= 0)
        std::erase_if(m_writeJobs, [&job](const auto& j) { return j.get() == &job; });
    m_ecuOutOfDate = !differ.isEmpty();
    m_partlyWrittenEcu = m_ecuOutOfDate ? ecu : QString();
    if (differ.isEmpty()) {
        if (announce)
            m_view->ShowMessage(tr("Download complete"), 500);
        emit WholeWriteFinished(true, differ, QString());
        return;
    }
    QStringList names;
    for (const TBlockBank& bb : differ)
        names << BlockText(bb);
    m_view->HideProgress();
    const QString reason = tr("%n block(s) read back from the ECU differ from what was written or could not be read: %1.",
                              nullptr, static_cast<int>(differ.size()))
                               .arg(names.join(QStringLiteral("; ")));
    m_view->ShowError(tr("Verification failed.") + QLatin1Char('\n') + reason + QLatin1Char('\n') +
                      tr("Use Download to write the whole configuration again."));
    emit WholeWriteFinished(false, differ, lost.isEmpty() ? reason : lost);
}

void TDataMap::SetBackupFolder(const QString& folder) {
    m_backupFolder = folder;
}

void TDataMap::SetVerifyWrites(bool on, bool store) {
    m_verifyWrites = on;
    if (store)
        m_settings.WriteBool(kSettingsKey, QStringLiteral("VerifyWrites"), on);
}

void TDataMap::FinishWrite(TWriteJob& job) {
    if (m_verifyWrites && job.Lost.isEmpty() && !job.CalledOff &&
        std::all_of(job.States.begin(), job.States.end(),
                    [](TWriteJob::TState s) { return s == TWriteJob::TState::Written; })) {
        // Every block was acknowledged: now each is read back and compared byte for byte,
        // from the event loop (the last acknowledgement is still being handled).
        TWriteJob* pending = &job;
        QMetaObject::invokeMethod(
            this,
            [this, pending] {
                if (m_write == pending)
                    StartVerify(*pending);
            },
            Qt::QueuedConnection);
        return;
    }
    m_write = nullptr;
    m_mapRefresh = true;
    QList<TBlockBank> left;
    for (int i = 0; i < kImageRecordCount; ++i)
        if (job.States[static_cast<size_t>(i)] != TWriteJob::TState::Written)
            left << kDownloadOrder[i];
    const QString lost = job.Lost;
    const bool announce = job.Flag != 0;
    const QString ecu = job.Ecu;
    if (job.Outstanding <= 0) // nothing of it is queued any more: it goes now
        std::erase_if(m_writeJobs, [&job](const auto& j) { return j.get() == &job; });
    m_ecuOutOfDate = !left.isEmpty();
    m_partlyWrittenEcu = m_ecuOutOfDate ? ecu : QString();
    if (left.isEmpty()) {
        if (announce)
            m_view->ShowMessage(tr("Download complete"), 500);
        emit WholeWriteFinished(true, left, QString());
        return;
    }
    QStringList names;
    for (const TBlockBank& bb : left)
        names << BlockText(bb);
    m_view->HideProgress();
    QString text = tr("Download failed: check connections.");
    if (!lost.isEmpty())
        text += QLatin1Char('\n') + lost;
    text += QLatin1Char('\n') + tr("%n block(s) of the ECU may now be wrong: %1.", nullptr, static_cast<int>(left.size()))
                                     .arg(names.join(QStringLiteral("; ")));
    text += QLatin1Char('\n') + tr("Use Download to write the whole configuration again.");
    m_view->ShowError(text);
    emit WholeWriteFinished(false, left, lost);
}

bool TDataMap::HoldsPartlyWrittenConfiguration(const QString& identification) const {
    if (!m_ecuOutOfDate)
        return false;
    // Where either side is not known, the ECU may be the one: its configuration is not
    // read over the model that is still to be written.
    if (identification.trimmed().isEmpty() || m_partlyWrittenEcu.trimmed().isEmpty())
        return true;
    return identification.trimmed() == m_partlyWrittenEcu.trimmed();
}

void TDataMap::DownloadAllTo(TConsumerInterface* consumer, quint8 flag) {
    for (const TBlockBank& bb : kDownloadOrder)
        Send(Payload::WriteBlock(m_raw.BuildBlock(bb.Block, bb.Bank)), consumer, bb.Block == 1 ? flag : 0);
}

} // namespace ambrel
