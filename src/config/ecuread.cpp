// SPDX-License-Identifier: GPL-3.0-or-later
#include "ecuread.h"

#include "link/commands.h"
#include "link/linkmanager.h"

#include <algorithm>

namespace ambrel {

TEcuConfigurationRead::TEcuConfigurationRead(TLinkManager& link, QObject* parent)
    : QObject(parent), m_link(&link) {
    for (int i = 0; i < kImageRecordCount; ++i) {
        m_readers[static_cast<size_t>(i)].Owner = this;
        m_readers[static_cast<size_t>(i)].Index = i;
    }
}

TEcuConfigurationRead::~TEcuConfigurationRead() {
    Forget();
}

void TEcuConfigurationRead::Forget() {
    if (m_link)
        for (const TBlockRead& reader : m_readers)
            m_link->ForgetConsumer(&reader);
}

void TEcuConfigurationRead::Cancel() {
    Forget();
    m_running = false;
    m_states.fill(TState::Idle);
}

bool TEcuConfigurationRead::Start(const TConfiguration& base) {
    Cancel();
    if (!m_link || !m_link->ECUisConnected())
        return false;
    m_base = base;
    m_failed.clear();
    for (QByteArray& image : m_images)
        image.clear();
    m_running = true;
    for (int i = 0; i < kImageRecordCount; ++i) {
        const TBlockBank bb = ImageRecordBlock(i);
        m_states[static_cast<size_t>(i)] = TState::Pending;
        if (!m_link->SendCommand(Payload::ReadBlock(bb.Block, bb.Bank), &m_readers[static_cast<size_t>(i)],
                                 0)) {
            // A full or closed queue: the reads already queued are called off.
            Cancel();
            return false;
        }
    }
    return true;
}

void TEcuConfigurationRead::TBlockRead::OnReply(const TFrame& reply) {
    const QByteArray image = reply.FrameDataPart();
    const TBlockBank asked = ImageRecordBlock(Index);
    // The answer must be the block asked for, whole: a short or foreign image would leave
    // the base's values where the ECU's belong.
    const bool banked = IsBankedBlock(asked.Block);
    const bool same = image.size() == RMappatura().Image(asked.Block, asked.Bank).size() &&
                      static_cast<quint8>(image.at(0)) == asked.Block &&
                      (!banked || (static_cast<quint8>(image.at(1)) == 1 ? 1 : 2) == asked.Bank);
    Owner->BlockEnded(Index, same ? image : QByteArray());
}

void TEcuConfigurationRead::BlockEnded(int index, const QByteArray& image) {
    const auto at = static_cast<size_t>(index);
    if (!m_running || m_states[at] != TState::Pending)
        return;
    m_states[at] = image.isEmpty() ? TState::Failed : TState::Read;
    m_images[at] = image;
    const auto done =
        std::count_if(m_states.begin(), m_states.end(), [](TState s) { return s != TState::Pending; });
    emit Progress(static_cast<int>(done), kImageRecordCount);
    if (done < kImageRecordCount)
        return;
    m_running = false;
    m_failed.clear();
    for (int i = 0; i < kImageRecordCount; ++i)
        if (m_states[static_cast<size_t>(i)] != TState::Read)
            m_failed << ImageRecordBlock(i);
    const bool ok = m_failed.isEmpty();
    if (ok) {
        // Decoded over the base, as the model decodes a read over what it held.
        m_configuration = m_base;
        const int reported = m_link ? m_link->ReportedStrategy() : -1;
        if (reported >= 0)
            m_configuration.StrategyFlag = static_cast<quint8>(reported);
        m_configuration.EncodeImage(m_raw.Record);
        for (const QByteArray& block : m_images)
            m_raw.ParseBlockImage(block);
        m_configuration.DecodeMaps(m_raw.Record);
        m_configuration.DecodeParameters(m_raw.Record);
    }
    QMetaObject::invokeMethod(
        this, [this, ok] { emit Finished(ok); }, Qt::QueuedConnection);
}

} // namespace ambrel
