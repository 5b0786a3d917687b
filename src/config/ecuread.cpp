// SPDX-License-Identifier: GPL-3.0-or-later
#include "ecuread.h"

#include "link/linkmanager.h"

namespace ambrel {

TEcuConfigurationRead::TEcuConfigurationRead(TLinkManager& link, QObject* parent)
    : QObject(parent), m_link(&link), m_sink(std::make_unique<TLinkRequestSink>(link)),
      m_transfer(std::make_unique<TBlockTransfer>(*m_sink, this)) {
    m_transfer->Watch(link);
    // The transfer's progress text is dropped; only the counts go on as Progress.
    connect(m_transfer.get(), &TBlockTransfer::Progress, this,
            [this](int done, int total, const QString&) { emit Progress(done, total); });
    connect(m_transfer.get(), &TBlockTransfer::Finished, this, &TEcuConfigurationRead::Ended);
}

TEcuConfigurationRead::~TEcuConfigurationRead() = default;

void TEcuConfigurationRead::Cancel() {
    ++m_run;
    m_transfer->Cancel();
    // With m_running false, Ended ignores a Finished the transfer still sends for the called-off
    // reads.
    m_running = false;
}

bool TEcuConfigurationRead::Start(const TConfiguration& base) {
    // Any read still under way is called off first, so its answers and its outcome never reach
    // this run.
    Cancel();
    if (!m_link || !m_link->ECUisConnected())
        return false;
    m_base = base;
    m_failed.clear();
    m_running = true;
    QList<TBlockTransfer::TItem> items;
    for (int i = 0; i < kImageRecordCount; ++i)
        items << TBlockTransfer::TItem{ImageRecordBlock(i), 0};
    if (!m_transfer->Start(TBlockTransfer::TKind::Read, items)) {
        // A full or closed queue: the reads already queued are called off.
        Cancel();
        return false;
    }
    return true;
}

void TEcuConfigurationRead::Ended(bool ok) {
    if (!m_running)
        return;
    m_running = false;
    // Failed blocks are taken on success as well; Failed() is documented for the false case.
    m_failed = m_transfer->FailedBlocks();
    if (ok) {
        // Decoded over the base, as the model decodes a read over what it held.
        m_configuration = m_base;
        // -1 when the link is gone or nothing was reported; the base's StrategyFlag then stays.
        const int reported = m_link ? m_link->ReportedStrategy() : -1;
        if (reported >= 0)
            m_configuration.StrategyFlag = static_cast<quint8>(reported);
        // The base is encoded into the record first, so the bytes no block carries keep the base's
        // values. Each block image then overwrites its part, and maps and parameters are decoded
        // from the merged record.
        m_configuration.EncodeImage(m_raw.Record);
        for (int i = 0; i < kImageRecordCount; ++i)
            m_raw.ParseBlockImage(m_transfer->Image(i));
        m_configuration.DecodeMaps(m_raw.Record);
        m_configuration.DecodeParameters(m_raw.Record);
    }
    // The run is captured now and compared when the queued call runs: a Cancel or Start in between
    // silences this outcome.
    const int run = m_run;
    QMetaObject::invokeMethod(
        this,
        [this, ok, run] {
            if (run == m_run)
                emit Finished(ok);
        },
        Qt::QueuedConnection);
}

} // namespace ambrel
