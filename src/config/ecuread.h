// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEcuConfigurationRead: reads the whole configuration an ECU holds (its 16 block images)
// without touching the workbench's model, which keeps showing what the user is working on.
// The compare window's "ECU" side and `ambrel-q7-cli diff ecu` read the ECU this way.
//
// The blocks are read with the block transfer (blocktransfer.h): a block counts only when
// the answer names the block (and bank) that was asked for and holds the whole image. The
// read succeeds when all 16 came back.

#include "blocktransfer.h"
#include "configuration.h"
#include "rawdata.h"

#include "link/frame.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

namespace ambrel {

class TLinkManager;

class TEcuConfigurationRead final : public QObject {
    Q_OBJECT
public:
    explicit TEcuConfigurationRead(TLinkManager& link, QObject* parent = nullptr);
    ~TEcuConfigurationRead() override;

    // Queues the 16 reads. `base` gives what an ECU never hands back (the sensor curves,
    // the file name) and the strategy used when the ECU has not reported its own. False
    // when no ECU is connected or a read could not be queued (nothing is then waiting).
    bool Start(const TConfiguration& base);
    // Forgets the reads still waiting: their answers go nowhere.
    void Cancel();
    bool Running() const { return m_running; }

    // After Finished(true): the ECU's configuration, decoded as the workbench decodes a
    // read, under the strategy the ECU reported.
    const TConfiguration& Configuration() const { return m_configuration; }
    const RMappatura& Record() const { return m_raw.Record; }
    // After Finished(false): the blocks that did not come back whole, in image order.
    QList<TBlockBank> Failed() const { return m_failed; }

signals:
    // One more block has come back (or failed): `done` of kImageRecordCount.
    void Progress(int done, int total);
    // Every block has been answered or has failed. Sent from the event loop, never from
    // inside the link's delivery of an answer.
    void Finished(bool ok);

private:
    void Ended(bool ok);

    QPointer<TLinkManager> m_link;
    std::unique_ptr<TLinkRequestSink> m_sink;
    std::unique_ptr<TBlockTransfer> m_transfer;
    TConfiguration m_base;
    TConfiguration m_configuration;
    TRawData m_raw;
    QList<TBlockBank> m_failed;
    bool m_running = false;
    int m_run = 0; // counts the reads, so that the outcome of one called off is not told
};

} // namespace ambrel
