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

namespace {

// Where the requests of a model without a link go: nowhere, every block fails at once.
class TNoSink final : public TRequestSink {
public:
    bool SendCommand(const QByteArray&, TConsumerInterface*, quint8) override { return false; }
    bool ECUisConnected() const override { return false; }
    quint16 HeadCode() override { return 0; }
};

TNoSink& NoSink() {
    static TNoSink sink;
    return sink;
}

} // namespace

void TDataMap::DownloadAll(const QString& progressText, bool show) {
    m_mapRefresh = false;
    m_view->ReadFromGUI(*this);
    EncodeImage();
    if (show && m_sink && m_sink->ECUisConnected()) {
        m_progress = 0;
        m_view->ShowProgress(progressText, 0);
    }
    if (TWriteJob* old = m_write) {
        // Taken over by this one: what the older write still waits for counts no more.
        m_write = nullptr;
        old->Transfer->Cancel();
        DropJob(old);
    }
    auto job = std::make_unique<TWriteJob>();
    job->Show = show;
    job->Flag = show ? 1 : 0;
    job->Ecu = m_sink ? m_sink->EcuIdentification() : QString();
    job->Epoch = m_requestEpoch; // its blocks wait from now: no read of them is taken meanwhile
    job->Transfer = std::make_unique<TBlockTransfer>(m_sink ? *m_sink : NoSink(), this);
    TBlockTransfer& transfer = *job->Transfer;
    transfer.SetText(progressText);
    if (m_link)
        transfer.Watch(*m_link);
    transfer.SetImages([this](const TBlockBank& bb) { return m_raw.BuildBlock(bb.Block, bb.Bank); });
    TWriteJob* j = job.get();
    connect(&transfer, &TBlockTransfer::BlockAnswered, this,
            [this, j](int index, const TFrame& reply) { JobBlockAnswered(*j, index, reply); });
    connect(&transfer, &TBlockTransfer::BlockFailed, this, [this, j](int, TBlockFailure) {
        if (j == m_write && j->Phase == TWriteJob::TPhase::Verify)
            VerifyProgress(*j);
    });
    connect(&transfer, &TBlockTransfer::Finished, this, [this, j](bool ok) { JobFinished(*j, ok); });
    connect(&transfer, &TBlockTransfer::Drained, this, [this, j] { DropJob(j); });
    m_write = j;
    m_writeJobs.push_back(std::move(job));
    if (!m_backupFolder.isEmpty() && m_sink && m_sink->ECUisConnected()) {
        j->Phase = TWriteJob::TPhase::Backup;
        transfer.SetSecondPass(false);
        transfer.Start(TBlockTransfer::TKind::Read, DownloadOrderItems(0));
        return;
    }
    StartWrite(*j);
}

void TDataMap::DropJob(TWriteJob* job) {
    // From the event loop: the job's transfer may be telling its outcome right now.
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            if (job == m_write)
                return;
            std::erase_if(m_writeJobs, [job](const auto& j) {
                return j.get() == job && !j->Transfer->Running() && j->Transfer->Outstanding() == 0;
            });
        },
        Qt::QueuedConnection);
}

void TDataMap::StartWrite(TWriteJob& job) {
    job.Phase = TWriteJob::TPhase::Write;
    job.Epoch = m_requestEpoch;
    job.Transfer->SetSecondPass(true);
    job.Transfer->Start(TBlockTransfer::TKind::Write, DownloadOrderItems(job.Flag));
}

void TDataMap::JobBlockAnswered(TWriteJob& job, int index, const TFrame& reply) {
    if (&job != m_write)
        return;
    const TBlockBank bb = kDownloadOrder[index];
    switch (job.Phase) {
    case TWriteJob::TPhase::Backup:
        return; // the transfer keeps the images until all have come
    case TWriteJob::TPhase::Write:
        m_ecu.ParseBlockImage(job.Transfer->Image(index));
        EcuHeard();
        emit EcuBlockConfirmed(bb.Block, bb.Bank);
        // Sixteen writes of 9 each would overrun the bar: it stops at full. The block that
        // carries the flag (block 1, last) ends the bar with "Download complete" instead.
        if (bb.Block != 1 || job.Flag == 0) {
            m_progress = std::min(m_progress + 9, 100);
            m_view->SetProgress(m_progress);
        }
        return;
    case TWriteJob::TPhase::Verify:
        if (reply.FrameDataPart() != job.Images[static_cast<size_t>(index)])
            job.Differ << index;
        VerifyProgress(job);
        return;
    }
}

void TDataMap::VerifyProgress(TWriteJob& job) {
    if (job.Show) {
        m_progress = std::min(m_progress + 6, 100);
        m_view->SetProgress(m_progress);
    }
}

void TDataMap::JobFinished(TWriteJob& job, bool ok) {
    if (&job != m_write)
        return;
    switch (job.Phase) {
    case TWriteJob::TPhase::Backup:
        BackupDone(job, ok);
        return;
    case TWriteJob::TPhase::Write:
        if (m_verifyWrites && ok) {
            // Every block was acknowledged: now each is read back and compared byte for
            // byte, from the event loop (the last acknowledgement is still being handled).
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
        EndWrite(job, job.Transfer->FailedBlocks(), false);
        return;
    case TWriteJob::TPhase::Verify: {
        QList<TBlockBank> differ;
        for (int i = 0; i < kImageRecordCount; ++i)
            if (!job.Transfer->Through(i) || job.Differ.contains(i))
                differ << kDownloadOrder[i];
        EndWrite(job, differ, true);
        return;
    }
    }
}

void TDataMap::BackupDone(TWriteJob& job, bool complete) {
    if (job.Transfer->Stopped()) {
        // The port was lost or the link flushed before anything was written: the writes
        // would go to whatever the link talks to next.
        EndWrite(job, {}, false);
        return;
    }
    if (complete) {
        TRawData held;
        for (int i = 0; i < kImageRecordCount; ++i)
            held.ParseBlockImage(job.Transfer->Image(i));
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
    // The writes leave from the event loop: the last read is still being handled.
    TWriteJob* pending = &job;
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
            if (m_write == pending)
                StartWrite(*pending);
        },
        Qt::QueuedConnection);
}

void TDataMap::StartVerify(TWriteJob& job) {
    for (int i = 0; i < kImageRecordCount; ++i)
        job.Images[static_cast<size_t>(i)] = job.Transfer->Image(i);
    job.Phase = TWriteJob::TPhase::Verify;
    job.Differ.clear();
    if (job.Show) {
        m_progress = 0;
        m_view->ShowProgress(tr("Verifying the written configuration"), 0);
    }
    job.Transfer->SetSecondPass(false);
    job.Transfer->Start(TBlockTransfer::TKind::Read, DownloadOrderItems(0));
}

// The end of a whole write: `left` (in download order) may be held wrongly by the ECU.
void TDataMap::EndWrite(TWriteJob& job, const QList<TBlockBank>& left, bool verified) {
    m_write = nullptr;
    m_mapRefresh = true;
    const TBlockTransfer& transfer = *job.Transfer;
    const QString lost = transfer.LostPort().isEmpty() && transfer.LostReason().isEmpty()
                             ? QString()
                             : tr("The port %1 failed: %2").arg(transfer.LostPort(), transfer.LostReason());
    const bool announce = job.Flag != 0;
    const bool stopped = transfer.Stopped();
    m_ecuOutOfDate = !left.isEmpty();
    m_partlyWrittenEcu = m_ecuOutOfDate ? job.Ecu : QString();
    DropJob(&job);
    if (left.isEmpty() && !stopped) {
        if (announce)
            m_view->ShowMessage(tr("Download complete"), 500);
        emit WholeWriteFinished(true, left, QString());
        return;
    }
    QStringList names;
    for (const TBlockBank& bb : left)
        names << BlockText(bb);
    m_view->HideProgress();
    if (verified) {
        const QString reason =
            tr("%n block(s) read back from the ECU differ from what was written or could not be read: %1.", nullptr,
               static_cast<int>(left.size()))
                .arg(names.join(QStringLiteral("; ")));
        m_view->ShowError(tr("Verification failed.") + QLatin1Char('\n') + reason + QLatin1Char('\n') +
                          tr("Use Download to write the whole configuration again."));
        emit WholeWriteFinished(false, left, lost.isEmpty() ? reason : lost);
        return;
    }
    QString text = tr("Download failed: check connections.");
    if (!lost.isEmpty())
        text += QLatin1Char('\n') + lost;
    if (!left.isEmpty()) {
        text += QLatin1Char('\n') + tr("%n block(s) of the ECU may now be wrong: %1.", nullptr,
                                       static_cast<int>(left.size()))
                                        .arg(names.join(QStringLiteral("; ")));
        text += QLatin1Char('\n') + tr("Use Download to write the whole configuration again.");
    }
    m_view->ShowError(text);
    emit WholeWriteFinished(false, left, lost);
}

void TDataMap::SetBackupFolder(const QString& folder) {
    m_backupFolder = folder;
}

void TDataMap::SetVerifyWrites(bool on, bool store) {
    m_verifyWrites = on;
    if (store)
        m_settings.WriteBool(kSettingsKey, QStringLiteral("VerifyWrites"), on);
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
