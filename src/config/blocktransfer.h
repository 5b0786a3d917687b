// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBlockTransfer: reads or writes a set of configuration blocks, one request and one
// consumer per block, so that the outcome of every block is known on its own. The whole
// write of the model with its backup and read back, the read of an ECU's configuration
// beside the model, and the flasher's backup and restore all move their blocks with it.
//
// - The blocks go in the order given; each carries its own flag byte (block 1 written last
//   with the flag that tells its caller that the ECU holds the whole configuration).
// - An answer counts only when it is the block and bank asked for, whole; another block,
//   the other bank or a block cut short is a wrong answer.
// - With a second pass, the blocks that failed go once more when the first pass has ended
//   (from the event loop: the last outcome comes while the link still handles an answer).
//   After a time-out the ECU counts as lost, and the link empties its queue when the ECU
//   answers again: the pass then waits behind a connection check of its own, and leaves
//   once that is answered (nothing goes again when it is not).
// - A lost port or a flush of the link stops the transfer at once: nothing goes on on
//   another device, and the blocks that waited are named with why. The end is told when
//   the link drops the first of the waiting requests (it does so right after telling the
//   loss or flush, with its queue closed), or from the event loop when none is left in it.
// - The end names exactly what failed, in the order given, and why.

#include "rawdata.h"
#include "requestsink.h"

#include "link/frame.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ambrel {

class TLinkManager;

// Why a block of a transfer did not go through.
enum class TBlockFailure {
    None,
    NoAnswer,    // refused by the ECU, dropped from the queue, or given up after the tries
    WrongAnswer, // answered with another block or bank, or with a block cut short
    PortLost,    // the port failed while the block waited
    CalledOff,   // the link dropped every waiting request (a flush)
};

struct TBlockFailed {
    TBlockBank Block;
    TBlockFailure Why;
};

// Whether `image` (the data of a read's answer) is the whole image of that block and bank.
bool IsWholeBlockImage(const TBlockBank& asked, const QByteArray& image);

class TBlockTransfer final : public QObject {
    Q_OBJECT
public:
    enum class TKind { Read, Write };
    struct TItem {
        TBlockBank Block;
        quint8 Flag = 0; // goes with the request and comes back with its answer
    };

    // `context`: the object on whose event loop turn the deferred steps run (the owner, so
    // that what it posts and what the transfer posts leave in one order); the transfer
    // itself when none is given.
    explicit TBlockTransfer(TRequestSink& sink, QObject* context = nullptr);
    // Requests still queued on the watched link are forgotten: their outcomes go nowhere.
    ~TBlockTransfer() override;

    // Port losses and flushes of this link stop the transfer, a second pass is sent only
    // while the link is on the port the transfer started on, and requests the transfer no
    // longer waits for are taken back from it. Without a link the owner keeps the transfer
    // until Drained.
    void Watch(TLinkManager& link);
    // Writes: the image each block carries, asked for each time the block is sent.
    void SetImages(std::function<QByteArray(const TBlockBank&)> imageOf) { m_imageOf = std::move(imageOf); }
    void SetSecondPass(bool on) { m_secondPass = on; }
    // The text shown with the progress (the caller's: "Download in progress").
    void SetText(const QString& text) { m_text = text; }

    // Queues a request for every item. A request the link does not take has failed
    // already (no answer); false when one was not taken.
    bool Start(TKind kind, const QList<TItem>& items);
    // Stops at once, as a lost port or a flush does: nothing more is sent. The outcome is
    // told when the link drops the first of the requests, or from the event loop.
    void PortLost(const QString& port, const QString& reason);
    void CallOff();
    // Forgets the requests still waiting and ends without an outcome.
    void Cancel();

    bool Running() const { return m_running; }
    TKind Kind() const { return m_kind; }
    int Count() const { return static_cast<int>(m_items.size()); }
    const TItem& Item(int index) const { return m_items[static_cast<qsizetype>(index)]; }
    // Whether the block's request waits for its outcome now; whether the block went through.
    bool Waiting(int index) const;
    bool Through(int index) const;
    // Writes: the image the block's last request carried. Reads: the image answered.
    QByteArray Image(int index) const { return m_blocks[static_cast<size_t>(index)].Image; }
    // The blocks that did not go through, in the order given, with why.
    QList<TBlockFailed> Failed() const;
    QList<TBlockBank> FailedBlocks() const;
    // The pass that runs or ran last (1 or 2).
    int Pass() const { return m_pass; }
    // The port that was lost and the system's reason (empty: not lost).
    QString LostPort() const { return m_lostPort; }
    QString LostReason() const { return m_lostReason; }
    bool Stopped() const { return m_stopped != TBlockFailure::None; }
    // Requests queued whose outcome has not come yet (also after the end: a stop does not
    // wait for them).
    int Outstanding() const { return m_outstanding; }
    // What happened, one entry a step, for tests that prove the path taken: "6/1 read",
    // "6/1 no answer", "second pass: 6/1", "port lost", "finished: 6/1 no answer".
    const QStringList& Path() const { return m_path; }

signals:
    // A block went through: for a read, its answer (checked).
    void BlockAnswered(int index, const ambrel::TFrame& reply);
    // A block failed in this pass (it may go again in the second).
    void BlockFailed(int index, ambrel::TBlockFailure why);
    // After each outcome: blocks through or given up of all, with the caller's text.
    void Progress(int done, int total, const QString& text);
    // Every block went through, or the transfer ended without them (Failed() names them).
    void Finished(bool ok);
    // The last request queued has had its outcome (after Finished, or after a stop).
    void Drained();

private:
    struct TConsumer final : TConsumerInterface {
        TBlockTransfer* Owner = nullptr;
        int Index = 0;
        void OnReply(const TFrame& reply) override { Owner->Answered(Index, reply); }
        void OnFailure() override { Owner->Ended(Index, TBlockFailure::NoAnswer); }
        void OnTimeout() override { Owner->Ended(Index, TBlockFailure::NoAnswer); }
    };
    // The connection check in front of a second pass while the ECU counts as lost.
    struct TCheck final : TConsumerInterface {
        TBlockTransfer* Owner = nullptr;
        void OnReply(const TFrame&) override { Owner->Checked(true); }
        void OnFailure() override { Owner->Checked(false); }
        void OnTimeout() override { Owner->Checked(false); }
    };
    enum class TState { Idle, Waiting, Through, Failed };
    struct TBlock {
        TState State = TState::Idle;
        TBlockFailure Why = TBlockFailure::None;
        QByteArray Image;
    };

    bool SendPass();
    void SecondPass();
    void Checked(bool answered);
    void Answered(int index, const TFrame& reply);
    void Ended(int index, TBlockFailure why);
    void Fail(int index, TBlockFailure why);
    void Step();
    int DoneCount() const;
    bool Forget();
    void Stop(TBlockFailure why, const QString& what);
    void TellStop();
    void Finish();
    void Settled();
    void Later(std::function<void()> step);
    QString Name(int index) const;

    TRequestSink& m_sink;
    QObject* m_context;
    QPointer<TLinkManager> m_link;
    QList<QMetaObject::Connection> m_watch;
    std::function<QByteArray(const TBlockBank&)> m_imageOf;
    bool m_secondPass = false;
    QString m_text;
    TKind m_kind = TKind::Read;
    QList<TItem> m_items;
    std::vector<TBlock> m_blocks;
    // Consumers are kept for the transfer's life: an outcome may still come for a request
    // of an earlier run.
    std::vector<std::unique_ptr<TConsumer>> m_consumers;
    TCheck m_check;
    bool m_checking = false;
    bool m_running = false;
    int m_run = 0; // counts the runs, so that a deferred step of an earlier one does nothing
    int m_pass = 1;
    int m_outstanding = 0;
    QString m_port;
    QString m_lostPort;
    QString m_lostReason;
    TBlockFailure m_stopped = TBlockFailure::None;
    QList<int> m_stoppedBlocks; // the blocks the stop ended
    bool m_stopToTell = false;
    QStringList m_path;
};

// "no answer", "wrong answer", "port lost", "called off".
QString BlockFailureText(TBlockFailure why);

// The full download, block 1 (identification and basic set-up) last.
inline constexpr TBlockBank kDownloadOrder[kImageRecordCount] = {
    {13, 1}, {12, 1}, {11, 1}, {10, 1}, {9, 1}, {8, 1}, {8, 2}, {7, 1},
    {6, 1},  {5, 1},  {4, 1},  {4, 2},  {3, 1}, {3, 2}, {2, 1}, {1, 1},
};

// The blocks of the download order, block 1 alone carrying `lastFlag`.
QList<TBlockTransfer::TItem> DownloadOrderItems(quint8 lastFlag);

} // namespace ambrel
