// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDataMap: the one configuration model of the workbench. It holds the configuration
// (TConfiguration: parameters, maps, axes, curves, strategy) together with its ECU image
// (TRawData), the single undo point, the saved state and window title, the block
// transfers to and from the ECU (it is the consumer of its own requests), the .cfg files
// and the grid clipboard.
//
// Windows are reached only through TConfigView (configview.h) and the signals below; the
// link only through a TRequestSink. The composition root connects:
//   link.EcuConnected      -> OnEcuConnected   (the full read of every connection)
//   link.StrategyReported  -> OnStrategyReported
// and hands the model to the link as its map refresh control (SetLink does both of the
// link-side settings).

#include "configuration.h"
#include "configview.h"
#include "rawdata.h"
#include "requestsink.h"

#include "link/frame.h"
#include "link/pollhooks.h"
#include "link/settings.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

namespace ambrel {

class TBlockTransfer;
class TGridClipboard;
class TLinkManager;
class TUndoHold;

// The outcome of a file operation: empty Error on success.
struct TFileResult {
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// The value a user typed and the bounds of its control; NaN when the control holds text
// that is no number.
struct TEditRange {
    double Value = 0;
    double Lower = 0;
    double Upper = 0;
};

// One user edit, as TDataMap::ApplyEdit takes it from the hand to the ECU.
struct TEdit {
    // The change itself, made after the undo point is taken: it changes the configuration
    // through the model's MutableConfig(). Empty when the window's controls hold the new
    // value: the block write takes every control into the model first
    // (TConfigView::ReadFromGUI).
    std::function<void(TDataMap&)> Change;
    // The blocks the edit touches (a banked block with CurrentBank); empty: the blocks
    // edited on the visible page.
    QList<int> Blocks;
    // Blocks of a given bank written as well (a two-bank map edited in the bank that is
    // not current, or in both banks).
    QList<TBlockBank> BankBlocks;
    // The edited value and its control's bounds, checked while range checking is on (a
    // value that is no number is refused always).
    std::optional<TEditRange> Range;
    // False while the set-up wizard runs: its cancel goes back to the undo point it took
    // when it started, which a point per edit would overwrite.
    bool UndoPoint = true;
    // Not empty: the edit rewrites the whole configuration (a preset that clears the maps),
    // so the whole configuration is written instead of Blocks (DownloadAll with this
    // progress text).
    QString WholeWrite;
    // False: nothing is written (an edit that only writes while an ECU is there to take it).
    bool Write = true;
    // Not null: the whole configuration is written with this consumer instead, block 1
    // last and alone with WholeWriteFlag (the set-up wizard hears when the ECU holds it).
    TConsumerInterface* WholeWriteConsumer = nullptr;
    quint8 WholeWriteFlag = 0;
    // False: the edit leaves a configuration with nothing in it to save (the factory
    // configuration), which is marked saved.
    bool Unsaved = true;
    // What the history calls the edit ("Reset gas map"); empty: named after what changed.
    QString Text;
    // Not empty: the edit brings the ECU image with it (a file read), which is taken byte
    // for byte instead of being encoded from the model.
    std::optional<RMappatura> Image;
};

// The history's short text for an edit: "Offset [ms]: 0.8 -> 1.5", "Gas map: 12 cells x 1.05".
QString DescribeEdit(const TConfiguration& before, const TConfiguration& after);

enum class TEditOutcome { Applied, OutOfRange };

// The configuration is private to the model: everyone reads it through Config(), and
// changes it only through ApplyEdit, whose Change gets it from MutableConfig() and whose
// views take their controls in with ReadFromGUI. Only the model's own paths change it
// otherwise: a read of the ECU or a file taking a whole configuration, an undo or redo
// restoring one, the defaults, the strategy.
class TDataMap : public QObject,
                 private TConfiguration,
                 public TConsumerInterface,
                 public TMapRefreshControl {
    Q_OBJECT
public:
    // `settings` holds CheckRange. Without one the model keeps its settings in memory
    // (files looked at offline, tests).
    explicit TDataMap(TSettingsStore& settings, QObject* parent = nullptr);
    explicit TDataMap(QObject* parent = nullptr);
    ~TDataMap() override;

    // --- Collaborators ---
    void SetView(TConfigView* view);
    TConfigView& View() { return *m_view; }
    // Requests go to the link; the link asks this model about the live map refresh.
    void SetLink(TLinkManager& link);
    void SetRequestSink(TRequestSink* sink);
    TRawData& RawData() { return m_raw; }
    const TRawData& RawData() const { return m_raw; }
    TGridClipboard& GridClipboard() { return *m_clipboard; }

    // --- The configuration ---
    const TConfiguration& Config() const { return *this; }
    // The configuration an edit's Change is to change. Valid only while ApplyEdit runs the
    // change: anywhere else it asserts, since a write that bypasses the edit would reach
    // neither the history, the ECU nor the windows.
    TConfiguration& MutableConfig();
    bool Changing() const { return m_changing > 0; }
    // The bank the map pages show and edit (1 or 2): where the installer looks, no edit of
    // the configuration.
    void SetCurrentBank(int bank) { CurrentBank = bank; }
    // The window's controls into the configuration as they stand (a value typed and not
    // yet committed), as a block write takes them: what a save is to hold.
    void TakeControls() { m_view->ReadFromGUI(*this); }

    // --- Parameters and bookkeeping ---
    // Every field to its default under the current strategy, and the image encoded from
    // it. Leaves Saved and EnableMapRefresh alone.
    void ResetToDefaults(int fuel, bool supercharged);
    bool Saved() const { return m_saved; }
    // Stores the state, refreshes the default file name and rewrites the window title.
    void SetSaved(bool saved);
    bool EnableCheckRanges() const { return m_checkRanges; }
    // The "Range Check" command: also stored as the settings value CheckRange.
    void SetEnableCheckRanges(bool on, bool store = true);
    // Whether a whole write reads every block back and compares it byte for byte with what
    // was sent (on unless the user turned it off; stored as "VerifyWrites"). A block that
    // differs, or cannot be read back, makes the write a failure.
    bool VerifyWrites() const { return m_verifyWrites; }
    void SetVerifyWrites(bool on, bool store = true);
    // Where a whole write first saves the configuration the ECU held (read back block by
    // block, named by the ECU's identification and the time; the newest 50 are kept);
    // empty: no backups (tests, files looked at offline).
    void SetBackupFolder(const QString& folder);
    QString BackupFolder() const { return m_backupFolder; }
    // The backup file the last whole write made; empty when it could not make one.
    QString LastBackup() const { return m_lastBackup; }
    bool EnableMapRefresh() const override { return m_mapRefresh; }
    void SetEnableMapRefresh(bool on) override { m_mapRefresh = on; }
    void RefreshAdaptedMaps() override { UploadAdaptedMaps(); }
    // An edited value may be taken when it lies within its bounds (both ends included)
    // or range checking is off.
    bool IsInRange(double value, double lower, double upper) const;
    // The RPM thresholds are edited in whole hundreds; an exact half goes up.
    static int RoundToHundred(double rpm);
    void BuildFileName() { TConfiguration::BuildFileName(tr("Comp.")); }
    void SetStrategyFlag(int strategyFlag);
    QString ApplicationTitle() const { return m_applicationTitle; }
    void SetApplicationTitle(const QString& title) { m_applicationTitle = title; }
    // The title rule: the application title alone while the date is "000000", otherwise
    // with " - ", the file name and " *" while unsaved.
    QString WindowTitle() const;
    // Where "today" comes from for the configuration date (tests fix it).
    void SetClock(std::function<QDate()> today) { m_today = std::move(today); }
    QDate Today() const { return m_today(); }

    // --- The edit pipeline ---
    // Takes one user edit end to end: range check (a refusal shows "Parameter out of
    // range." and puts the model's values back into the views), undo point, configuration
    // date set to today (an ECU never configured keeps "000000"), the change, the write of
    // the blocks it touches, the unsaved mark and the refresh of every view. Every page,
    // grid, menu action and assistant edits through here.
    TEditOutcome ApplyEdit(const TEdit& edit);
    // The model changed as a whole: the window copies it into its controls and the
    // observers of ConfigurationRefreshed (the live measures' sensor settings) follow.
    void RefreshViews();

    // --- Image ---
    void EncodeImage() { TConfiguration::EncodeImage(m_raw.Record); }
    // The parameters from the image (a read of block 1 that the session made itself), into
    // every view.
    void DecodeImageParameters() {
        DecodeParameters(m_raw.Record);
        RefreshViews();
    }

    // --- Transfers (Upload = ECU to workbench, Download = workbench to ECU) ---
    void UploadBlock(int block, int bank, quint8 flag);
    void UploadAll(quint8 flag);
    void UploadPage();
    void UploadAdaptedMaps();
    void DownloadBlockBank(int block, int bank);
    void DownloadBlock(int block);
    // Block 4 (true) or block 8 (false), bank 1 then bank 2.
    void DownloadBothBanks(bool compensated);
    void DownloadMapType(TMapTypeOfData type);
    // The block images an edit of one map kind must write: the bank of a two-bank map's
    // cells; both banks for the axes of a two-bank map while two banks are in use (each
    // bank's image carries the shared axes, and a bank read later would bring the old
    // axis back); the one block of any other kind; nothing for the computed kinds.
    QList<TBlockBank> MapTypeWrites(TMapTypeOfData type) const;
    void DownloadPage();
    // The image of a block as the ECU last confirmed it (read from it, or a write it
    // acknowledged); the model's own image until then.
    QByteArray EcuBlockImage(int block, int bank) const { return m_ecu.BuildBlock(block, bank); }
    // The whole configuration into the ECU: 16 writes, block 1 last. Each block has its own
    // consumer, so the model knows exactly which blocks the ECU took. Blocks whose write
    // failed are written once more after the first pass, unless the port was lost (a
    // transfer belongs to its port and never goes on on another device). Blocks that still
    // failed are named in the error and WholeWriteFinished, and EcuOutOfDate stays set
    // until a whole write succeeds, so that Download can finish the job. With VerifyWrites
    // every block is then read back and compared (progress "Verifying the written
    // configuration"); WholeWriteFinished comes after that.
    // The blocks that DownloadPage writes for the visible page.
    QList<int> PageWriteBlocks() const;
    // The blocks a page's edits write under the current strategy (a control's own page,
    // whichever page is in front when its edit is committed).
    QList<int> WriteBlocksOf(TConfigPage page) const;
    void DownloadAll(const QString& progressText, bool show);
    bool WholeWriteRunning() const { return m_write != nullptr; }
    bool EcuOutOfDate() const { return m_ecuOutOfDate; }
    // The identification of the ECU the unfinished whole write went to (empty: not known).
    QString PartlyWrittenEcu() const { return m_partlyWrittenEcu; }
    // Whether the ECU of this identification (empty: not known) may be the one that holds
    // the model's unfinished whole write.
    bool HoldsPartlyWrittenConfiguration(const QString& identification) const;
    // Blocks holding edits the ECU has not taken: written by an edit, an undo or a redo
    // (or changed by an undo while no ECU was there) and not acknowledged, so that the
    // model's image of them differs from what the ECU last confirmed. A file loaded or a
    // configuration read from the ECU holds none; nor does a model that never met an ECU,
    // which has nothing to compare against.
    QList<TBlockBank> UnseenEditBlocks() const;
    bool HasUnseenEdits() const { return !UnseenEditBlocks().isEmpty(); }
    // The identification of the ECU the model last heard from (empty: not known).
    QString LastEcu() const { return m_lastEcu; }
    // The connecting read of an ECU while the model held unseen edits runs: the ECU's
    // blocks are taken into its image only, and the installer decides at the end.
    bool Reconciling() const { return m_reconciling; }
    // "block 4, bank 2" or "block 7".
    static QString BlockText(const TBlockBank& bb);
    // The 16 writes of the current image, block 1 last and alone carrying `flag`.
    void DownloadAllTo(TConsumerInterface* consumer, quint8 flag);

    // --- Edit history ---
    struct TSensorCurves {
        std::array<double, 14> VTempGas{}, VTempAcqua{}, VMAP{}, MAP{}, VPressione{}, Pressione{};
        std::array<int, 14> TempGas{}, TempAcqua{};
    };
    TSensorCurves SensorCurves() const;
    void SetSensorCurves(const TSensorCurves& curves);
    // Every edit of the session, oldest first, and how many of them are in effect (the
    // others were undone and can be redone). Loading a file or reading the ECU starts a
    // new history. The oldest entries go beyond kHistoryLimit.
    static constexpr int kHistoryLimit = 200;
    struct THistoryEntry {
        int Id = 0;
        QDateTime Time;
        QString Text;
        RMappatura Before; // the configuration the edit started from
        RMappatura After;  // the one it left, known once it was undone
        int StrategyBefore = 0;
        int StrategyAfter = 0;
        // The sensor curves, which the image carries but the model never takes back from
        // one (an ECU's curves are not read into the model): kept as the model held them.
        TSensorCurves CurvesBefore;
        TSensorCurves CurvesAfter;
        bool WriteFailed = false; // the ECU did not take a block the edit or its undo wrote
    };
    const QList<THistoryEntry>& History() const { return m_history; }
    int HistoryPosition() const { return m_historyPos; }
    // What the history starts from ("Loaded <file>", "Read from the ECU"); empty: the
    // start of the session.
    QString HistoryStart() const { return m_historyStart; }
    void StartHistory(const QString& text);
    // Records the configuration an edit is about to change. While a hold lives nothing is
    // recorded: the holder's one entry stands for it all.
    void SaveUndoPoint(const QString& text = QString());
    bool UndoAvailable() const;
    bool RedoAvailable() const;
    // One edit back or forward: the model takes the configuration, the ECU exactly the
    // blocks that change (while connected), and the configuration is marked unsaved. A
    // strategy that changes back is announced with StrategyRestored. False: nothing to
    // undo or redo, or a hold lives.
    bool Undo();
    bool Redo();
    // Undoes or redoes until `position` edits are in effect.
    bool GoToHistory(int position);
    // The configuration the last edit in effect started from.
    const RMappatura& UndoRecord() const;
    // The history as it stands, to be put back as it was.
    struct TUndoState {
        RMappatura Record;
        bool Available = false;
        QList<THistoryEntry> Entries;
        int Position = 0;
        QString Start;
    };
    TUndoState UndoState() const;
    void RestoreUndoState(const TUndoState& state);

    // A hold on the undo for a tool that changes the configuration over many steps
    // (TUndoHold below).
    // `text` names the one entry the hold leaves ("Set-up wizard").
    [[nodiscard]] std::unique_ptr<TUndoHold> HoldUndo(const QString& text = QString());
    // A hold that keeps and gives back `from` instead of the model's configuration: the
    // holder changed the model through edits of their own before the hold began (the
    // auto-tune switches the ECU's adaptivity off when its window opens), and the hold's
    // entry is to give back the configuration from before those too.
    [[nodiscard]] std::unique_ptr<TUndoHold> HoldUndo(const QString& text, const TConfiguration& from);
    bool UndoHeld() const { return m_undoHolds > 0; }

    // --- Files ---
    TFileResult SaveToFile(const QString& path);
    TFileResult LoadFromFile(const QString& path);

    // --- TConsumerInterface ---
    void OnReply(const TFrame& reply) override;
    void OnFailure() override;
    void OnTimeout() override;

public slots:
    // The full read of every connection; `identification` is the connected ECU's (empty:
    // not known). While that ECU holds a partly written configuration of the model it is
    // not read back over the model that is still to be written, and the user is told to
    // finish with Download. Another ECU (another identification) is read as always: the
    // half-written state belongs to the ECU it happened on.
    // While the model holds edits the ECU has not seen and the ECU is the one it last
    // heard from (or either is not known), the read does not replace them: once it ends,
    // the installer is asked which configuration to keep where the two differ. Another
    // ECU is read as always, and the history says that the edits were dropped.
    void OnEcuConnected(const QString& identification = QString());
    void OnStrategyReported(int strategyFlag, bool announced);

signals:
    // After each reply to one of this model's requests has been handled.
    void BlockUploaded(int block, int bank);
    // A request of this model was refused or given up (timedOut: three sends unanswered).
    void RequestFailed(bool timedOut);
    // A whole write ended: every block written, or `blocksLeft` (in download order) may be
    // held wrongly by the ECU; `reason` is the port's failure when it was lost.
    void WholeWriteFinished(bool ok, const QList<ambrel::TBlockBank>& blocksLeft, const QString& reason);
    // The ECU confirmed holding a block image (a block read, or a write it acknowledged):
    // EcuBlockImage(block, bank) is now what it holds.
    void EcuBlockConfirmed(int block, int bank);
    void StrategyFlagChanged(int strategyFlag);
    // After RefreshViews: the parameters may all have changed (a block read, a file, an
    // edit, an undo).
    void ConfigurationRefreshed();
    // The history changed: an entry, the position, a failed write.
    void HistoryChanged();
    // An undo or redo put the model back on this strategy: the ECU is to run it too.
    void StrategyRestored(int strategyFlag);

private:
    using TConfiguration::DecodeMap;
    using TConfiguration::DecodeMaps;
    using TConfiguration::DecodeParameters;
    using TConfiguration::EncodeImage;
    struct TWriteJob;
    friend struct TWriteJob;
    struct TBlockWrite;
    friend struct TBlockWrite;
    // One block write with its own consumer: the ECU's answer tells the model which block
    // it now holds, a failure puts that block back as the ECU last confirmed it.
    void SendBlockWrite(int block, int bank, int group);
    void BlockWriteEnded(TBlockWrite& write, bool ok, bool timedOut);
    // Whether a write of this block (bank 1 for a block with one) waits for the ECU's answer.
    bool WriteWaiting(int block, int bank) const;
    // The link dropped every waiting request (a flush, a new connection).
    void RequestsDropped();
    void Initialise();
    void Send(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag);
    void PollAdaptedMaps();
    // The 16 blocks in image order, each checked and then taken as any block read.
    void ReadAllBlocks(quint8 flag);
    void StartWrite(TWriteJob& job);
    void JobBlockAnswered(TWriteJob& job, int index, const TFrame& reply);
    void JobFinished(TWriteJob& job, bool ok);
    void BackupDone(TWriteJob& job, bool complete);
    void StartVerify(TWriteJob& job);
    void VerifyProgress(TWriteJob& job);
    void EndWrite(TWriteJob& job, const QList<TBlockBank>& left, bool verified);
    void DropJob(TWriteJob* job);
    void AfterDecode();
    void PushHistory(THistoryEntry entry);
    void NameLastEdit(const QString& text);
    void HistoryMoved();
    void RestoreImage(const RMappatura& image, int strategyFlag, const TSensorCurves& curves, int entryId);
    void MarkWriteFailed(int group);
    // The ECU confirmed a block: the model has met it, and knows which one it was.
    void EcuHeard();
    void StartReconcile();
    void ReconcileReadEnded(bool ok);
    void FinishReconcile();
    // The model's parameters and maps from its image, into every view (as a full read).
    void DecodeWholeImage();

    std::unique_ptr<TMemorySettingsStore> m_ownSettings;
    TSettingsStore& m_settings;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    TConfigView m_noView;
    TConfigView* m_view = &m_noView;
    QPointer<TLinkManager> m_link;
    std::unique_ptr<TLinkRequestSink> m_linkSink;
    TRequestSink* m_sink = nullptr;
    TRawData m_raw;
    // The image as the ECU last confirmed it, block by block.
    TRawData m_ecu;
    QList<THistoryEntry> m_history;
    int m_historyPos = 0;
    int m_historyId = 0;
    QString m_historyStart;
    // The write groups of edits and undos, by the history entry they belong to.
    QHash<int, int> m_groupEntries;
    // What the view was last told of Undo and Redo (both off at the start).
    bool m_undoShown = false;
    bool m_redoShown = false;
    std::unique_ptr<TGridClipboard> m_clipboard;
    QString m_applicationTitle = QStringLiteral("Ambrel Q7 Diagnostic");
    int m_progress = 0;
    bool m_saved = true;
    bool m_checkRanges = true;
    bool m_verifyWrites = true;
    QString m_backupFolder;
    QString m_lastBackup;
    bool m_mapRefresh = true;
    int m_undoHolds = 0;
    friend class TUndoHold;
    // How many edits are running their change (an edit's Change may apply another edit).
    int m_changing = 0;
    bool m_ecuOutOfDate = false;
    QString m_partlyWrittenEcu;
    // Blocks written by edits, undos and redos since the model last took a whole
    // configuration (BlockKey); unseen while their image differs from m_ecu's.
    QSet<int> m_editedBlocks;
    static int BlockKey(int block, int bank);
    bool m_ecuKnown = false;
    QString m_lastEcu;
    bool m_reconciling = false;
    int m_reconcileReads = 0;
    bool m_reconcileFailed = false;
    // The live refresh of the displayed map, registered with the link by SetLink.
    static constexpr int kMapRefreshTicks = 200;
    TFunctionPoll m_mapRefreshPoll{kMapRefreshTicks, [this] {
                                       PollAdaptedMaps();
                                       return kMapRefreshTicks;
                                   }};
    // The full read (UploadAll, the connecting read that reconciles), block by block.
    std::unique_ptr<TBlockTransfer> m_upload;
    // Whole writes whose requests are still queued; the last one is m_write while it runs.
    std::vector<std::unique_ptr<TWriteJob>> m_writeJobs;
    TWriteJob* m_write = nullptr;
    // Single block writes still waiting for the ECU's answer. Each edit's writes are one
    // group; a failure is told once for every group sent until then.
    std::vector<std::unique_ptr<TBlockWrite>> m_blockWrites;
    int m_requestEpoch = 0; // counts the times the link dropped the model's waiting requests
    int m_writeGroup = 0;
    int m_failureToldUpTo = 0;
};

// A tool that changes the configuration over many steps (the set-up wizard, an
// auto-tune run) holds the undo for its time: while a hold lives nothing takes an undo
// point of its own (no edit, reset, paste or assistant step, whoever starts it), and
// Undo waits. The configuration from when the hold began is kept; Abandon puts it back
// (and into the ECU), otherwise the end of the hold leaves one entry in the history that
// gives it back. Holds nest: only the outermost counts.
class TUndoHold {
public:
    ~TUndoHold();
    TUndoHold(const TUndoHold&) = delete;
    TUndoHold& operator=(const TUndoHold&) = delete;
    // The configuration from before the hold, back in the model and the ECU (written
    // whole when connected and the configuration differs); the history stays as it was.
    // The hold ends with it. An inner hold abandons nothing.
    void Abandon();
    // The holder put back what it changed itself: the hold ends and leaves no entry.
    void Drop();
    bool Outermost() const { return m_outer; }

private:
    friend class TDataMap;
    TUndoHold(TDataMap& model, const QString& text, const TConfiguration& from);
    TDataMap& m_model;
    bool m_outer = false;
    bool m_ended = false;
    RMappatura m_record;
    int m_strategy = 0;
    TDataMap::TSensorCurves m_curves;
    QString m_text;
    QDateTime m_time;
};

} // namespace ambrel
