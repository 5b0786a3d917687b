// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocktransfer.h"

#include "link/commands.h"
#include "link/linkmanager.h"

#include <algorithm>

namespace ambrel {

// Accepts the data only when the block and bank have a record in the image layout, its length
// equals the model's image of that block and bank, byte 0 names the block and, for a banked block,
// byte 1 names the bank. An empty image is refused before any byte is read.
bool IsWholeBlockImage(const TBlockBank& asked, const QByteArray& image) {
    // Built on the first call and shared by every later one; only its image sizes are used here.
    static const RMappatura kSizes;
    if (ImageRecordIndex(asked.Block, asked.Bank) < 0 || image.isEmpty())
        return false;
    if (image.size() != kSizes.Image(asked.Block, asked.Bank).size() || static_cast<quint8>(image.at(0)) != asked.Block)
        return false;
    // A bank byte other than 1 means bank 2, as the model reads it.
    return !IsBankedBlock(asked.Block) || (static_cast<quint8>(image.at(1)) == 1 ? 1 : 2) == asked.Bank;
}

// Since {1,1} is the last entry of kDownloadOrder, the flag rides on the final request. With
// lastFlag 5, the first fifteen items carry 0 and the sixteenth, {1,1}, carries 5.
QList<TBlockTransfer::TItem> DownloadOrderItems(quint8 lastFlag) {
    QList<TBlockTransfer::TItem> items;
    for (const TBlockBank& bb : kDownloadOrder)
        items << TBlockTransfer::TItem{bb, bb.Block == 1 ? lastFlag : quint8(0)};
    return items;
}

QString BlockFailureText(TBlockFailure why) {
    switch (why) {
    case TBlockFailure::None:
        return QStringLiteral("through");
    case TBlockFailure::NoAnswer:
        return QStringLiteral("no answer");
    case TBlockFailure::WrongAnswer:
        return QStringLiteral("wrong answer");
    case TBlockFailure::PortLost:
        return QStringLiteral("port lost");
    case TBlockFailure::CalledOff:
        return QStringLiteral("called off");
    }
    // Reached only for a value outside the enum.
    return {};
}

// Without a context, deferred steps are posted to the transfer itself. The check's owner is set
// here so its outcomes reach Checked.
TBlockTransfer::TBlockTransfer(TRequestSink& sink, QObject* context) : m_sink(sink), m_context(context ? context : this) {
    m_check.Owner = this;
}

TBlockTransfer::~TBlockTransfer() {
    Forget();
}

// Returns false when no link was ever watched, so Cancel then leaves m_outstanding alone.
// Otherwise the consumers of every run, and the check, are taken back from the link.
bool TBlockTransfer::Forget() {
    if (!m_link)
        return false;
    for (const auto& c : m_consumers)
        m_link->ForgetConsumer(c.get());
    m_link->ForgetConsumer(&m_check);
    return true;
}

// A second call first drops the connections to the previous link, so only the latest link's losses
// and flushes stop the transfer.
void TBlockTransfer::Watch(TLinkManager& link) {
    for (const auto& c : std::as_const(m_watch))
        disconnect(c);
    m_watch.clear();
    m_link = &link;
    m_watch << connect(&link, &TLinkManager::PortLost, this,
                       [this](const QString& port, const QString& reason) { PortLost(port, reason); });
    m_watch << connect(&link, &TLinkManager::LinkFlushing, this, [this] { CallOff(); });
}

QString TBlockTransfer::Name(int index) const {
    const TBlockBank bb = Item(index).Block;
    return QStringLiteral("%1/%2").arg(bb.Block).arg(bb.Bank);
}

bool TBlockTransfer::Start(TKind kind, const QList<TItem>& items) {
    // Raising the run number makes deferred steps and outcome handlers of the previous run see a
    // stale run and do nothing.
    ++m_run;
    m_kind = kind;
    m_items = items;
    m_blocks.assign(static_cast<size_t>(items.size()), TBlock{});
    // Consumers only grow, never shrink, because a request of an earlier, longer run may still
    // report through its consumer.
    while (m_consumers.size() < m_blocks.size()) {
        auto c = std::make_unique<TConsumer>();
        c->Owner = this;
        c->Index = static_cast<int>(m_consumers.size());
        m_consumers.push_back(std::move(c));
    }
    m_pass = 1;
    m_checking = false;
    m_stopToTell = false;
    m_stopped = TBlockFailure::None;
    m_lostPort.clear();
    m_lostReason.clear();
    m_port = m_link ? m_link->PortName() : QString();
    m_path.clear();
    m_running = true;
    for (TBlock& b : m_blocks)
        b.State = TState::Failed; // not through yet: every block goes
    // SendPass runs before Step, so when no request was queued Step finds nothing waiting and the
    // transfer finishes inside Start.
    const bool all = SendPass();
    Step();
    return all;
}

// Sends only blocks in state Failed. On the first pass that is every block; on the second, only
// those that failed. A write asks m_imageOf for the image each time, so a resend carries the
// current image. Without a callback, an empty image goes. Returns false when any request was
// refused.
bool TBlockTransfer::SendPass() {
    bool all = true;
    for (int i = 0; i < Count(); ++i) {
        TBlock& b = m_blocks[static_cast<size_t>(i)];
        if (b.State != TState::Failed)
            continue;
        const TBlockBank bb = Item(i).Block;
        QByteArray payload;
        if (m_kind == TKind::Write) {
            b.Image = m_imageOf ? m_imageOf(bb) : QByteArray();
            payload = Payload::WriteBlock(b.Image);
        } else {
            b.Image.clear();
            payload = Payload::ReadBlock(bb.Block, bb.Bank);
        }
        m_path << Name(i) + (m_kind == TKind::Write ? QStringLiteral(" write") : QStringLiteral(" read"));
        b.Why = TBlockFailure::None;
        // A request that was not queued has failed already (a full queue also says so
        // later, which then finds the block no longer waiting).
        if (m_sink.SendCommand(payload, m_consumers[static_cast<size_t>(i)].get(), Item(i).Flag)) {
            b.State = TState::Waiting;
            ++m_outstanding;
        } else {
            all = false;
            b.State = TState::Failed;
            b.Why = TBlockFailure::NoAnswer;
            m_path << Name(i) + QStringLiteral(" not queued");
        }
    }
    return all;
}

// An index outside the current run counts as not waiting. A late outcome from an earlier run with
// more blocks is therefore ignored.
bool TBlockTransfer::Waiting(int index) const {
    return index >= 0 && index < Count() && m_blocks[static_cast<size_t>(index)].State == TState::Waiting;
}

// Idle, Through and Failed blocks all count as done. For example, 16 blocks with 3 waiting gives
// 13.
int TBlockTransfer::DoneCount() const {
    return static_cast<int>(
        std::count_if(m_blocks.begin(), m_blocks.end(), [](const TBlock& b) { return b.State != TState::Waiting; }));
}

bool TBlockTransfer::Through(int index) const {
    return index >= 0 && index < Count() && m_blocks[static_cast<size_t>(index)].State == TState::Through;
}

// An outcome for a block that no longer waits (stopped, cancelled or from an earlier run) only
// settles the count. A read whose data is not the whole image asked for fails the block as
// WrongAnswer. Settled comes before the signals so that Drained follows the real count.
void TBlockTransfer::Answered(int index, const TFrame& reply) {
    if (!Waiting(index)) {
        Settled();
        return;
    }
    if (m_kind == TKind::Read) {
        const QByteArray image = reply.FrameDataPart();
        if (!IsWholeBlockImage(Item(index).Block, image)) {
            Settled();
            Fail(index, TBlockFailure::WrongAnswer);
            return;
        }
        m_blocks[static_cast<size_t>(index)].Image = image;
    }
    m_blocks[static_cast<size_t>(index)].State = TState::Through;
    m_path << Name(index) + QStringLiteral(" answered");
    Settled();
    // A slot connected to BlockAnswered may Start or Cancel the transfer. After that, this run
    // must neither report progress nor step.
    const int run = m_run;
    emit BlockAnswered(index, reply);
    if (run != m_run)
        return; // the owner started anew from inside
    emit Progress(DoneCount(), Count(), m_text);
    Step();
}

// A failure or time-out of a block still waiting fails that block. When the block was already
// ended by a stop, this is the first dropped request, and the stop's outcome is told now.
void TBlockTransfer::Ended(int index, TBlockFailure why) {
    Settled();
    if (Waiting(index))
        Fail(index, why);
    else
        TellStop();
}

// Reports the failure with the same guard against a restart from inside a slot as Answered.
void TBlockTransfer::Fail(int index, TBlockFailure why) {
    TBlock& b = m_blocks[static_cast<size_t>(index)];
    b.State = TState::Failed;
    b.Why = why;
    m_path << Name(index) + QLatin1Char(' ') + BlockFailureText(why);
    const int run = m_run;
    emit BlockFailed(index, why);
    if (run != m_run)
        return;
    emit Progress(DoneCount(), Count(), m_text);
    Step();
}

// Does nothing while a stop is pending or any block still waits. When pass 1 left failures, a
// second pass is on, and the link is still on the starting port, the resend is deferred. For
// example, with 6/1 failed, the path gets "second pass: 6/1". Otherwise the transfer finishes.
void TBlockTransfer::Step() {
    if (!m_running || m_stopped != TBlockFailure::None)
        return;
    if (std::any_of(m_blocks.begin(), m_blocks.end(), [](const TBlock& b) { return b.State == TState::Waiting; }))
        return;
    const bool failures =
        std::any_of(m_blocks.begin(), m_blocks.end(), [](const TBlock& b) { return b.State == TState::Failed; });
    // A transfer belongs to its port: on another one it never goes on.
    const bool samePort = !m_link || m_link->PortName() == m_port;
    if (failures && m_secondPass && m_pass == 1 && samePort) {
        m_pass = 2;
        QStringList again;
        for (int i = 0; i < Count(); ++i)
            if (m_blocks[static_cast<size_t>(i)].State == TState::Failed)
                again << Name(i);
        m_path << QStringLiteral("second pass: ") + again.join(QLatin1Char(' '));
        const int run = m_run;
        // Posted to the event loop, because the last outcome arrives while the link still handles
        // an answer. A newer run or a stop in the meantime cancels it.
        Later([this, run] {
            if (run == m_run && m_running && m_stopped == TBlockFailure::None)
                SecondPass();
        });
        return;
    }
    Finish();
}

// When the ECU counts as disconnected, the pass waits behind a connection check and resumes in
// Checked. If the check cannot be queued, the pass is sent at once.
void TBlockTransfer::SecondPass() {
    if (!m_sink.ECUisConnected()) {
        // The requests would be dropped when the ECU answers again: they wait for that.
        m_path << QStringLiteral("connection check");
        if (m_sink.SendCommand(Payload::Plain(cmdCheckConnection), &m_check, 0)) {
            m_checking = true;
            ++m_outstanding;
            return;
        }
    }
    SendPass();
    Step();
}

// Returns early when the check was abandoned, since Cancel clears m_checking. A stop that came
// during the check is told here. An unanswered check ends the transfer with the failures of pass
// 1, without resending them.
void TBlockTransfer::Checked(bool answered) {
    Settled();
    if (!m_checking)
        return;
    m_checking = false;
    if (m_stopped != TBlockFailure::None) {
        TellStop();
        return;
    }
    if (!m_running)
        return;
    if (!answered) {
        m_path << QStringLiteral("no answer to the check");
        Finish();
        return;
    }
    m_path << QStringLiteral("the ECU answers");
    SendPass();
    Step();
}

void TBlockTransfer::PortLost(const QString& port, const QString& reason) {
    // Only the first loss or flush of a run counts; later ones find the transfer stopped.
    if (!m_running || m_stopped != TBlockFailure::None)
        return;
    m_lostPort = port;
    m_lostReason = reason;
    Stop(TBlockFailure::PortLost, QStringLiteral("port lost"));
}

void TBlockTransfer::CallOff() {
    if (!m_running || m_stopped != TBlockFailure::None)
        return;
    Stop(TBlockFailure::CalledOff, QStringLiteral("called off"));
}

// Waiting blocks take the stop's reason and are remembered, so that TellStop reports exactly them.
// Either Ended or the deferred call tells the outcome, whichever comes first; m_stopToTell makes
// the other one do nothing.
void TBlockTransfer::Stop(TBlockFailure why, const QString& what) {
    m_stopped = why;
    m_path << what;
    // Every block that waited ends here (one that failed before keeps its own reason); the
    // failures that the link reports for them next find nothing waiting.
    m_stoppedBlocks.clear();
    for (int i = 0; i < Count(); ++i) {
        TBlock& b = m_blocks[static_cast<size_t>(i)];
        if (b.State == TState::Waiting) {
            b.State = TState::Failed;
            b.Why = why;
            m_stoppedBlocks << i;
        }
    }
    // The outcome is told once the link drops the first of the requests, as it does right
    // after telling the loss or the flush, with its queue closed; from the event loop when
    // none of them is left in its queue.
    m_stopToTell = true;
    const int run = m_run;
    Later([this, run] {
        if (run == m_run)
            TellStop();
    });
}

// Emits BlockFailed for each stopped block in the given order, then finishes. It quits if a slot
// restarted or cancelled the transfer.
void TBlockTransfer::TellStop() {
    if (!m_stopToTell || !m_running)
        return;
    m_stopToTell = false;
    const int run = m_run;
    for (const int i : std::as_const(m_stoppedBlocks)) {
        emit BlockFailed(i, m_stopped);
        if (run != m_run || !m_running)
            return;
    }
    Finish();
}

// Finished(true) only when no block is Failed or Waiting. Drained follows at once when no outcome
// is outstanding; otherwise it comes later from Settled.
void TBlockTransfer::Finish() {
    m_running = false;
    const QList<TBlockFailed> failed = Failed();
    QStringList names;
    for (const TBlockFailed& f : failed)
        names << QStringLiteral("%1/%2 %3").arg(f.Block.Block).arg(f.Block.Bank).arg(BlockFailureText(f.Why));
    m_path << QStringLiteral("finished") + (names.isEmpty() ? QString() : QStringLiteral(": ") + names.join(QStringLiteral(", ")));
    emit Finished(failed.isEmpty());
    if (m_outstanding == 0 && !m_running)
        emit Drained();
}

// Ends without Finished. The raised run number voids deferred steps and late outcomes. The
// outstanding count is reset only when the link took the requests back; without a link, outcomes
// still arrive and Settled counts down to Drained. Waiting blocks become Idle, so Failed leaves
// them out.
void TBlockTransfer::Cancel() {
    ++m_run;
    m_checking = false;
    m_stopToTell = false;
    if (Forget())
        m_outstanding = 0;
    m_running = false;
    for (TBlock& b : m_blocks)
        if (b.State == TState::Waiting)
            b.State = TState::Idle;
}

void TBlockTransfer::Settled() {
    // Held at zero, because outcomes can still arrive after Cancel reset the count. Drained fires
    // only once the transfer no longer runs.
    m_outstanding = std::max(m_outstanding - 1, 0);
    if (m_outstanding == 0 && !m_running)
        emit Drained();
}

// The step runs on m_context's event loop turn. The QPointer drops it if the transfer was
// destroyed before then.
void TBlockTransfer::Later(std::function<void()> step) {
    QPointer<TBlockTransfer> self(this);
    QMetaObject::invokeMethod(
        m_context,
        [self, step = std::move(step)] {
            if (self)
                step();
        },
        Qt::QueuedConnection);
}

QList<TBlockFailed> TBlockTransfer::Failed() const {
    QList<TBlockFailed> failed;
    for (int i = 0; i < Count(); ++i) {
        const TBlock& b = m_blocks[static_cast<size_t>(i)];
        if (b.State == TState::Failed || b.State == TState::Waiting)
            failed << TBlockFailed{Item(i).Block, b.Why == TBlockFailure::None ? TBlockFailure::NoAnswer : b.Why};
    }
    return failed;
}

QList<TBlockBank> TBlockTransfer::FailedBlocks() const {
    QList<TBlockBank> blocks;
    // Same blocks and order as Failed, without the reasons.
    for (const TBlockFailed& f : Failed())
        blocks << f.Block;
    return blocks;
}

} // namespace ambrel
