// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration model: its bookkeeping, the block reads, the single block writes of
// edits and the replies to its own requests. The whole write is in wholewrite.cpp.

#include "datamap.h"
#include "blocktransfer.h"
#include "writejob.h"

#include "configdiff.h"
#include "gridclipboard.h"

#include "link/bytequeue.h"
#include "link/commands.h"
#include "link/linkmanager.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace ambrel {

namespace {

// Blocks written by a page download and read by a page upload; 0 ends a list. A banked
// block goes with CurrentBank.
struct TPageBlocks {
    TConfigPage Page;
    int Strategy; // -1 under either strategy
    int Writes[3];
    int Reads[3];
};

constexpr TPageBlocks kPageBlocks[] = {
    {.Page = TConfigPage::SpecialGeneral, .Strategy = -1, .Writes = {1, 2}, .Reads = {1, 2}},
    {.Page = TConfigPage::SpecialAdaptivity, .Strategy = -1, .Writes = {2, 9, 5}, .Reads = {2, 9, 5}},
    {.Page = TConfigPage::General, .Strategy = -1, .Writes = {1}, .Reads = {1, 9}},
    {.Page = TConfigPage::Functions, .Strategy = -1, .Writes = {2}, .Reads = {2, 7}},
    {.Page = TConfigPage::Injectors, .Strategy = -1, .Writes = {2}, .Reads = {2, 13}},
    {.Page = TConfigPage::PetrolMap, .Strategy = -1, .Writes = {}, .Reads = {3}},
    {.Page = TConfigPage::GasMap, .Strategy = strategyCompensated, .Writes = {}, .Reads = {4}},
    {.Page = TConfigPage::GasMap, .Strategy = strategySlave, .Writes = {}, .Reads = {8}},
    {.Page = TConfigPage::Emulation, .Strategy = -1, .Writes = {5}, .Reads = {5, 10}},
    {.Page = TConfigPage::FuelTrim, .Strategy = -1, .Writes = {5}, .Reads = {5}},
    {.Page = TConfigPage::Correction, .Strategy = -1, .Writes = {6}, .Reads = {6}},
    {.Page = TConfigPage::Drivability, .Strategy = -1, .Writes = {7}, .Reads = {7, 11}},
    {.Page = TConfigPage::Advance, .Strategy = -1, .Writes = {}, .Reads = {11}},
    {.Page = TConfigPage::Sensors, .Strategy = -1, .Writes = {1}, .Reads = {1, 12}},
};

const TPageBlocks* PageBlocks(TConfigPage page, int strategy) {
    for (const TPageBlocks& row : kPageBlocks)
        if (row.Page == page && (row.Strategy == -1 || row.Strategy == strategy))
            return &row;
    return nullptr;
}

// The block that holds a map type; bank 0 = CurrentBank; block 0 = none (computed types).
struct TMapBlock {
    int Block;
    int Bank;
};

TMapBlock MapBlock(TMapTypeOfData type) {
    const int t = static_cast<int>(type);
    static constexpr TMapBlock kMapBlocks[kMapTypeCount] = {
        {8, 0},  {8, 0},  {8, 1},  {8, 2},  {3, 0},  {3, 0},  {3, 1},  {3, 2},  {4, 0},  {4, 0},
        {4, 1},  {4, 2},  {6, 0},  {6, 0},  {6, 0},  {6, 0},  {6, 0},  {6, 0},  {5, 0},  {7, 0},
        {7, 0},  {9, 0},  {0, 0},  {0, 0},  {10, 0}, {10, 0}, {10, 0}, {11, 0}, {13, 0}, {13, 0},
        {13, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0}, {12, 0},
    };
    return (t >= 0 && t < kMapTypeCount) ? kMapBlocks[t] : TMapBlock{0, 0};
}

} // namespace

// One single block write: the image it carries, and whether an ECU was there to take it.
struct TDataMap::TBlockWrite final : TConsumerInterface {
    TDataMap* Map = nullptr;
    int Block = 0;
    int Bank = 1;
    QByteArray Image;
    int Group = 0;
    bool Connected = false;
    int Epoch = 0; // the model's request epoch when it was sent
    void OnReply(const TFrame&) override { Map->BlockWriteEnded(*this, true, false); }
    void OnFailure() override { Map->BlockWriteEnded(*this, false, false); }
    void OnTimeout() override { Map->BlockWriteEnded(*this, false, true); }
};

TLinkRequestSink::TLinkRequestSink(TLinkManager& link, TQueueing queueing) : m_link(&link), m_queueing(queueing) {}

bool TLinkRequestSink::SendCommand(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag) {
    if (!m_link)
        return false;
    return m_queueing == TQueueing::Plain ? m_link->QueueCommand(payload, consumer, flag)
                                          : m_link->SendCommand(payload, consumer, flag);
}

bool TLinkRequestSink::ECUisConnected() const {
    return m_link && m_link->ECUisConnected();
}

quint16 TLinkRequestSink::HeadCode() {
    const TFrame* head = m_link ? m_link->Queue().HeadFrame() : nullptr;
    return head ? head->Code() : 0;
}

QString TLinkRequestSink::EcuIdentification() const {
    return m_link ? m_link->Identification() : QString();
}

TDataMap::TDataMap(TSettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_clipboard(std::make_unique<TGridClipboard>(*this)) {
    Initialise();
}

TDataMap::TDataMap(QObject* parent)
    : QObject(parent), m_ownSettings(std::make_unique<TMemorySettingsStore>()), m_settings(*m_ownSettings),
      m_clipboard(std::make_unique<TGridClipboard>(*this)) {
    Initialise();
}

void TDataMap::Initialise() {
    ResetToDefaults(fuelLPG, false);
    m_ecu.Record = m_raw.Record;
    SetSaved(true);
    // Range checking is on unless the user turned it off: a missing value (a fresh
    // installation, settings that were never written) reads as on, since a value the ECU
    // cannot hold must not reach it without a word.
    m_checkRanges = m_settings.ReadString(kSettingsKey, QStringLiteral("CheckRange")).isEmpty() ||
                    m_settings.ReadBool(kSettingsKey, QStringLiteral("CheckRange"));
    // Whole writes are read back unless the user turned it off (absent: on).
    m_verifyWrites = m_settings.ReadString(kSettingsKey, QStringLiteral("VerifyWrites")) != QLatin1String("0");
    m_mapRefresh = true;
}

TDataMap::~TDataMap() {
    if (m_link) {
        m_link->SetMapRefreshControl(nullptr);
        m_link->UnregisterPoll(&m_mapRefreshPoll);
        // Requests of this model still queued, or answers under way, must not reach it.
        m_link->ForgetConsumer(this);
        for (const auto& write : m_blockWrites)
            m_link->ForgetConsumer(write.get());
    }
}

void TDataMap::PollAdaptedMaps() {
    // Every 2.01 s while the ECU may adapt the map in front, unless a block read waits.
    if (m_mapRefresh && m_link && !m_link->Queue().Contains(cmdReadBlock))
        RefreshAdaptedMaps();
}

void TDataMap::SetView(TConfigView* view) {
    m_view = view ? view : &m_noView;
}

void TDataMap::SetRequestSink(TRequestSink* sink) {
    m_upload.reset(); // it sends to the sink it was made for
    m_sink = sink;
}

void TDataMap::SetLink(TLinkManager& link) {
    m_upload.reset();
    m_link = &link;
    m_linkSink = std::make_unique<TLinkRequestSink>(link);
    m_sink = m_linkSink.get();
    link.SetMapRefreshControl(this);
    link.RegisterPoll(&m_mapRefreshPoll);
    connect(&link, &TLinkManager::LinkFlushing, this, [this] { RequestsDropped(); });
    // A new connection starts with an empty queue: what waited before is gone.
    connect(&link, &TLinkManager::EcuConnected, this, [this] { RequestsDropped(); });
}

void TDataMap::RequestsDropped() {
    // The link dropped its waiting requests without a word to their consumers: writes
    // sent before will never be answered, and no read waits for them any more. Those
    // already dropped once are let go now (an answer posted before that has long arrived).
    // A connecting read that was cut off decides nothing: the edits stay unseen, and the
    // next connection reads again.
    if (m_reconciling) {
        m_reconciling = false;
        m_reconcileReads = 0;
        m_mapRefresh = true;
    }
    std::erase_if(m_blockWrites, [this](const auto& w) {
        if (w->Epoch == m_requestEpoch)
            return false;
        if (m_link)
            m_link->ForgetConsumer(w.get());
        return true;
    });
    ++m_requestEpoch;
}

void TDataMap::ResetToDefaults(int fuel, bool supercharged) {
    ApplyDefaults(fuel, supercharged, tr("Untitled.cfg"));
    EncodeImage();
}

void TDataMap::SetSaved(bool saved) {
    m_saved = saved;
    if (!CarModel.isEmpty())
        BuildFileName();
    m_view->SetTitle(WindowTitle());
}

void TDataMap::SetEnableCheckRanges(bool on, bool store) {
    m_checkRanges = on;
    if (store)
        m_settings.WriteBool(kSettingsKey, QStringLiteral("CheckRange"), on);
}

bool TDataMap::IsInRange(double value, double lower, double upper) const {
    return !m_checkRanges || WithinBounds(value, lower, upper);
}

int TDataMap::RoundToHundred(double rpm) {
    return static_cast<int>(RoundToStep(rpm, 100));
}

void TDataMap::SetStrategyFlag(int strategyFlag) {
    const auto flag = static_cast<quint8>(strategyFlag == strategyCompensated ? strategyCompensated : strategySlave);
    if (flag == StrategyFlag)
        return;
    StrategyFlag = flag;
    m_view->StrategyChanged(flag);
    emit StrategyFlagChanged(flag);
}

void TDataMap::OnStrategyReported(int strategyFlag, bool) {
    if (strategyFlag == strategySlave || strategyFlag == strategyCompensated)
        SetStrategyFlag(strategyFlag);
}

QString TDataMap::WindowTitle() const {
    if (ConfigDate == QLatin1String("000000"))
        return m_applicationTitle;
    return m_applicationTitle + QStringLiteral(" - ") + QFileInfo(FileName).fileName() +
           (m_saved ? QString() : QStringLiteral(" *"));
}

// --- Transfers ---

void TDataMap::Send(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag) {
    if (m_sink)
        m_sink->SendCommand(payload, consumer, flag);
}

void TDataMap::UploadBlock(int block, int bank, quint8 flag) {
    Send(Payload::ReadBlock(block, bank), this, flag);
}

void TDataMap::UploadAll(quint8 flag) {
    m_mapRefresh = false;
    // What the ECU holds replaces the model: the edits before it cannot be undone on it.
    StartHistory(tr("Read from the ECU"));
    ReadAllBlocks(flag);
}

void TDataMap::ReadAllBlocks(quint8 flag) {
    if (!m_sink)
        return;
    if (!m_upload) {
        // Each block is checked against its request and then taken as any block read; one
        // that did not come (or came short, or for another bank) is told as a read that
        // timed out, and one dropped with a lost port or a flush as a refused one.
        m_upload = std::make_unique<TBlockTransfer>(*m_sink, this);
        if (m_link)
            m_upload->Watch(*m_link);
        connect(m_upload.get(), &TBlockTransfer::BlockAnswered, this, [this](int, const TFrame& reply) { OnReply(reply); });
        connect(m_upload.get(), &TBlockTransfer::BlockFailed, this, [this](int, TBlockFailure why) {
            if (why == TBlockFailure::NoAnswer || why == TBlockFailure::WrongAnswer)
                OnTimeout();
            else
                OnFailure();
        });
    }
    // A read asked for before is not waited for any more.
    m_upload->Cancel();
    QList<TBlockTransfer::TItem> items;
    for (int i = 0; i < kImageRecordCount; ++i)
        items << TBlockTransfer::TItem{ImageRecordBlock(i), flag};
    m_upload->Start(TBlockTransfer::TKind::Read, items);
}

void TDataMap::UploadPage() {
    if (m_reconciling)
        return; // the connecting read brings every block, into the ECU's image only
    const TPageBlocks* row = PageBlocks(m_view->VisiblePage(), StrategyFlag);
    if (!row)
        return;
    for (const int block : row->Reads)
        if (block != 0)
            UploadBlock(block, CurrentBank, 0);
    if (row->Page == TConfigPage::Drivability)
        m_view->RequestSequence();
}

void TDataMap::UploadAdaptedMaps() {
    if (m_reconciling)
        return;
    switch (m_view->VisiblePage()) {
    case TConfigPage::PetrolMap:
        if (Acquire || AdaptivePetrol)
            UploadBlock(3, CurrentBank, 0);
        break;
    case TConfigPage::GasMap:
        if (StrategyFlag == strategyCompensated) {
            if (AdaptiveGas)
                UploadBlock(4, CurrentBank, 0);
        } else if (AdaptiveSlave || AdaptiveGas) {
            UploadBlock(8, CurrentBank, 0);
        }
        break;
    default:
        break;
    }
}

bool TDataMap::WriteWaiting(int block, int bank) const {
    const auto same = [&](int b, int k) { return b == block && (!IsBankedBlock(block) || k == bank); };
    if (m_write && m_write->Epoch == m_requestEpoch)
        for (int i = 0; i < kImageRecordCount; ++i)
            if (m_write->Transfer->Waiting(i) && same(kDownloadOrder[i].Block, kDownloadOrder[i].Bank))
                return true;
    return std::any_of(m_blockWrites.begin(), m_blockWrites.end(),
                       [&](const auto& w) { return w->Epoch == m_requestEpoch && same(w->Block, w->Bank); });
}

int TDataMap::BlockKey(int block, int bank) {
    return block * 4 + (IsBankedBlock(block) ? bank : 1);
}

QList<TBlockBank> TDataMap::UnseenEditBlocks() const {
    QList<TBlockBank> unseen;
    if (!m_ecuKnown)
        return unseen;
    for (int block = 1; block <= kBlockCount; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            if (m_editedBlocks.contains(BlockKey(block, bank)) &&
                m_raw.BuildBlock(block, bank) != m_ecu.BuildBlock(block, bank))
                unseen << TBlockBank{block, bank};
    return unseen;
}

void TDataMap::EcuHeard() {
    m_ecuKnown = true;
    if (m_sink) {
        const QString ident = m_sink->EcuIdentification();
        if (!ident.trimmed().isEmpty())
            m_lastEcu = ident;
    }
}

void TDataMap::SendBlockWrite(int block, int bank, int group) {
    if (!m_sink)
        return;
    m_editedBlocks.insert(BlockKey(block, bank));
    auto write = std::make_unique<TBlockWrite>();
    write->Map = this;
    write->Block = block;
    write->Bank = bank;
    write->Image = m_raw.BuildBlock(block, bank);
    write->Group = group;
    write->Connected = m_sink->ECUisConnected();
    write->Epoch = m_requestEpoch;
    TBlockWrite* sent = write.get();
    m_blockWrites.push_back(std::move(write));
    m_sink->SendCommand(Payload::WriteBlock(sent->Image), sent, 0);
}

void TDataMap::BlockWriteEnded(TBlockWrite& write, bool ok, bool timedOut) {
    const auto found = std::find_if(m_blockWrites.begin(), m_blockWrites.end(),
                                    [&write](const auto& w) { return w.get() == &write; });
    if (found == m_blockWrites.end())
        return;
    const std::unique_ptr<TBlockWrite> ended = std::move(*found);
    m_blockWrites.erase(found);
    m_mapRefresh = true;
    if (ok) {
        m_ecu.ParseBlockImage(ended->Image);
        EcuHeard();
        emit EcuBlockConfirmed(ended->Block, ended->Bank);
        // One step of a progress display, which the window shows only while a whole
        // transfer has one.
        m_progress = std::min(m_progress + 9, 100);
        m_view->SetProgress(m_progress);
        return;
    }
    // Without an ECU the edit stays in the model for a later Download, and the link has
    // said already that nothing is connected.
    MarkWriteFailed(ended->Group);
    if (!ended->Connected || ended->Block < 1 || ended->Block > kBlockCount) {
        emit RequestFailed(timedOut);
        return;
    }
    // The ECU was there and did not take the block: the model goes back to what the ECU
    // last confirmed, so the page never shows a value as written that is not.
    m_raw.ParseBlockImage(m_ecu.BuildBlock(ended->Block, ended->Bank));
    if (IsBankedBlock(ended->Block)) {
        DecodeMap(m_raw.Record, ended->Block, ended->Bank);
        m_view->RepaintMaps();
    } else {
        DecodeParameters(m_raw.Record);
        RefreshViews();
    }
    // One message for every write sent until now, however many blocks fail.
    if (ended->Group > m_failureToldUpTo) {
        m_failureToldUpTo = m_writeGroup;
        m_view->HideProgress();
        m_view->ShowError(tr("Download failed: check connections."));
    }
    emit RequestFailed(timedOut);
}

void TDataMap::DownloadBlockBank(int block, int bank) {
    m_view->ReadFromGUI(*this);
    EncodeImage();
    SendBlockWrite(block, bank, ++m_writeGroup);
}

void TDataMap::DownloadBlock(int block) {
    DownloadBlockBank(block, CurrentBank);
}

void TDataMap::DownloadBothBanks(bool compensated) {
    m_view->ReadFromGUI(*this);
    EncodeImage();
    const int block = compensated ? 4 : 8;
    const int group = ++m_writeGroup;
    for (const int bank : {1, 2})
        SendBlockWrite(block, bank, group);
}

void TDataMap::DownloadMapType(TMapTypeOfData type) {
    const TMapBlock where = MapBlock(type);
    if (where.Block == 0)
        return;
    DownloadBlockBank(where.Block, where.Bank == 0 ? CurrentBank : where.Bank);
}

QList<TBlockBank> TDataMap::MapTypeWrites(TMapTypeOfData type) const {
    const TMapBlock where = MapBlock(type);
    if (where.Block == 0) {
        // The computed Slave gas times are stored as the bank's ratios.
        if (type == TMapTypeOfData::TempiGas_Slave_banco1)
            return {{8, 1}};
        if (type == TMapTypeOfData::TempiGas_Slave_banco2)
            return {{8, 2}};
        return {};
    }
    if (where.Bank != 0)
        return {{where.Block, where.Bank}};
    if (IsBankedBlock(where.Block))
        return Banks >= 2 ? QList<TBlockBank>{{where.Block, 1}, {where.Block, 2}}
                          : QList<TBlockBank>{{where.Block, CurrentBank}};
    return {{where.Block, 1}};
}

QList<int> TDataMap::PageWriteBlocks() const {
    return WriteBlocksOf(m_view->VisiblePage());
}

QList<int> TDataMap::WriteBlocksOf(TConfigPage page) const {
    QList<int> blocks;
    if (const TPageBlocks* row = PageBlocks(page, StrategyFlag))
        for (const int block : row->Writes)
            if (block != 0)
                blocks << block;
    return blocks;
}

void TDataMap::DownloadPage() {
    for (const int block : PageWriteBlocks())
        DownloadBlock(block);
}

QString TDataMap::BlockText(const TBlockBank& bb) {
    return IsBankedBlock(bb.Block) ? tr("block %1, bank %2").arg(bb.Block).arg(bb.Bank) : tr("block %1").arg(bb.Block);
}

void TDataMap::OnEcuConnected(const QString& identification) {
    if (HoldsPartlyWrittenConfiguration(identification)) {
        m_view->ShowError(tr("The ECU holds a partly written configuration. Use Download to finish writing it."));
        return;
    }
    // Another ECU: it holds a configuration of its own, which the read puts into the model.
    // What was to be finished in the other ECU is no longer in the model to be written.
    m_ecuOutOfDate = false;
    m_partlyWrittenEcu.clear();
    m_reconciling = false;
    m_reconcileReads = 0;
    if (HasUnseenEdits()) {
        const bool known = !identification.trimmed().isEmpty() && !m_lastEcu.trimmed().isEmpty();
        if (!known || identification.trimmed() == m_lastEcu.trimmed()) {
            StartReconcile();
            return;
        }
        // The edits were made for another car: this ECU's configuration is read as always,
        // but not without a word.
        UploadAll(1);
        const QString text = tr("Another ECU is connected: the changes it did not receive were dropped.");
        StartHistory(text);
        m_view->ShowMessage(text, 3000);
        return;
    }
    UploadAll(1);
}

void TDataMap::StartReconcile() {
    m_mapRefresh = false;
    m_reconciling = true;
    m_reconcileFailed = false;
    m_reconcileReads = kImageRecordCount;
    ReadAllBlocks(1);
}

void TDataMap::ReconcileReadEnded(bool ok) {
    m_reconcileFailed = m_reconcileFailed || !ok;
    if (--m_reconcileReads > 0)
        return;
    // The question is asked from the event loop: the link is still handling the answer,
    // with its queue closed to the writes that keeping the workbench's changes sends.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reconciling && m_reconcileReads <= 0)
                FinishReconcile();
        },
        Qt::QueuedConnection);
}

void TDataMap::DecodeWholeImage() {
    DecodeParameters(m_raw.Record);
    for (const int block : {3, 4, 8})
        for (const int bank : {1, 2})
            DecodeMap(m_raw.Record, block, bank);
    BuildFileName();
    AfterDecode();
    bool advanced = false;
    for (size_t i = 0; i < AssegnazioneIniettori.size(); ++i)
        advanced = advanced || AssegnazioneIniettori[i] != static_cast<int>(i + 1);
    m_view->SetInjectorSequenceAdvanced(advanced);
    m_view->RefreshDependentControls();
    m_view->RepaintMaps();
}

void TDataMap::FinishReconcile() {
    m_reconciling = false;
    m_mapRefresh = true;
    if (m_reconcileFailed) {
        m_view->HideProgress();
        m_view->ShowError(tr("The ECU's configuration could not be read completely. The workbench keeps its "
                             "changes: use Download to write them to the ECU."));
        return;
    }
    // Blocks the installer did not edit are the ECU's, as every read takes them (the maps
    // it adapts by itself among them).
    QList<TBlockBank> edited;
    for (int block = 1; block <= kBlockCount; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank) {
            if (!m_editedBlocks.contains(BlockKey(block, bank)))
                m_raw.ParseBlockImage(m_ecu.BuildBlock(block, bank));
            else if (m_raw.BuildBlock(block, bank) != m_ecu.BuildBlock(block, bank))
                edited << TBlockBank{block, bank};
        }
    TConfiguration ecu = *this;
    ecu.DecodeParameters(m_ecu.Record);
    for (const int block : {3, 4, 8})
        for (const int bank : {1, 2})
            ecu.DecodeMap(m_ecu.Record, block, bank);
    DecodeWholeImage();
    const QList<TConfigDifference> diffs = edited.isEmpty() ? QList<TConfigDifference>{}
                                                            : CompareConfigurations(*this, ecu);
    const auto takeEcu = [this, &edited] {
        for (const TBlockBank& bb : edited)
            m_raw.ParseBlockImage(m_ecu.BuildBlock(bb.Block, bb.Bank));
        m_editedBlocks.clear();
        DecodeWholeImage();
        SetSaved(false);
    };
    if (diffs.isEmpty()) {
        // The ECU holds the edits after all (or differs only where nothing is shown).
        takeEcu();
        m_view->ShowMessage(tr("Upload complete"), 500);
        return;
    }
    m_view->HideProgress();
    QStringList lines;
    constexpr int kShown = 15;
    for (const TConfigDifference& d : diffs.mid(0, kShown)) {
        const QString unit = d.Unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(d.Unit);
        const bool text = d.Kind == TConfigDifference::TKind::Text;
        lines << tr("%1%2: workbench %3, ECU %4")
                     .arg(d.Name, unit, text ? d.TextA : DifferenceValueText(d.A),
                          text ? d.TextB : DifferenceValueText(d.B));
    }
    if (diffs.size() > kShown)
        lines << tr("and %n more", nullptr, static_cast<int>(diffs.size() - kShown));
    const QString question = tr("The workbench holds changes the ECU has not received:") + QLatin1Char('\n') +
                             lines.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                             tr("Keep the workbench's configuration and write it to the ECU, or take the ECU's?");
    if (!m_view->KeepWorkbenchChanges(question)) {
        takeEcu();
        StartHistory(tr("Took the ECU's configuration: the workbench's changes were dropped"));
        return;
    }
    // The workbench's: one edit of the history, which undone gives the ECU's configuration
    // back; exactly the differing blocks go to the ECU.
    THistoryEntry entry;
    entry.Id = ++m_historyId;
    entry.Time = QDateTime::currentDateTime();
    entry.Text = tr("Kept the workbench's changes");
    entry.Before = m_ecu.Record;
    entry.StrategyBefore = StrategyFlag;
    entry.CurvesBefore = SensorCurves();
    PushHistory(entry);
    const int group = ++m_writeGroup;
    m_groupEntries.insert(group, entry.Id);
    for (const TBlockBank& bb : edited)
        SendBlockWrite(bb.Block, bb.Bank, group);
    SetSaved(false);
}

void TDataMap::AfterDecode() {
    RefreshViews();
}

void TDataMap::OnReply(const TFrame& reply) {
    if (reply.Code() == ReplyCodeFor(cmdReadBlock)) {
        const QByteArray data = reply.FrameDataPart();
        const int n = m_ecu.ParseBlock(reply);
        const int bank = data.size() >= 2 && static_cast<quint8>(data.at(1)) == 1 ? 1 : 2;
        const bool known = n >= 1 && n <= kBlockCount;
        if (known)
            EcuHeard();
        if (m_reconciling) {
            // The ECU's block goes into its image only: the installer decides once all
            // have come.
            if (known && reply.Flag != 0) {
                const int p = n * 100 / kBlockCount;
                if (n == 1)
                    m_view->ShowProgress(tr("Upload in progress"), p);
                else
                    m_view->SetProgress(p);
            }
            if (known) {
                emit EcuBlockConfirmed(n, IsBankedBlock(n) ? bank : 1);
                emit BlockUploaded(n, IsBankedBlock(n) ? bank : 1);
            }
            ReconcileReadEnded(known);
            return;
        }
        if (known && WriteWaiting(n, IsBankedBlock(n) ? bank : 1)) {
            // The block was edited after this read was asked for (a page brought to the
            // front, the live map refresh): the model keeps the newer values, which the
            // write behind the read takes to the ECU (a whole write's blocks likewise).
            m_mapRefresh = true;
            emit EcuBlockConfirmed(n, IsBankedBlock(n) ? bank : 1);
            return;
        }
        m_raw.ParseBlock(reply);
        if (known)
            m_editedBlocks.remove(BlockKey(n, bank)); // the model holds the ECU's block now
        switch (n) {
        case 1:
            DecodeParameters(m_raw.Record);
            AfterDecode();
            BuildFileName();
            break;
        case 3:
        case 4:
        case 8:
            DecodeMap(m_raw.Record, n, bank);
            m_view->RepaintMaps();
            break;
        case 11: {
            DecodeParameters(m_raw.Record);
            AfterDecode();
            bool advanced = false;
            for (size_t i = 0; i < AssegnazioneIniettori.size(); ++i)
                advanced = advanced || AssegnazioneIniettori[i] != static_cast<int>(i + 1);
            m_view->SetInjectorSequenceAdvanced(advanced);
            break;
        }
        default:
            if (known) {
                DecodeParameters(m_raw.Record);
                AfterDecode();
                SetSaved(false);
                m_view->RefreshDependentControls();
            }
            break;
        }
        if (known && reply.Flag != 0) {
            const int p = n * 100 / kBlockCount;
            if (n == 1)
                m_view->ShowProgress(tr("Upload in progress"), p);
            else if (n > 12)
                m_view->ShowMessage(tr("Upload complete"), 500);
            else
                m_view->SetProgress(p);
        }
        m_mapRefresh = true;
        if (known) {
            emit EcuBlockConfirmed(n, IsBankedBlock(n) ? bank : 1);
            emit BlockUploaded(n, IsBankedBlock(n) ? bank : 1);
        }
        return;
    }
    m_mapRefresh = true;
}

void TDataMap::OnFailure() {
    if (m_reconciling && m_reconcileReads > 0)
        ReconcileReadEnded(false);
    emit RequestFailed(false);
}

void TDataMap::OnTimeout() {
    // Only reads come here: every write has a consumer of its own.
    m_view->HideProgress();
    if (m_reconciling && m_reconcileReads > 0)
        ReconcileReadEnded(false);
    else
        m_mapRefresh = true;
    emit RequestFailed(true);
}

} // namespace ambrel
