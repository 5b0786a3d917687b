// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history of the configuration model: every edit of the session with the
// configuration it started from, undone and redone step by step, and the holds that make
// a tool's many steps one entry.

#include "configdiff.h"
#include "datamap.h"

#include "link/commands.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// The model's configuration as the ECU would hold it, on the image's unowned bytes.
RMappatura ImageOf(const TConfiguration& c, const RMappatura& base) {
    RMappatura image = base;
    TConfiguration(c).EncodeImage(image);
    return image;
}

TDataMap::TSensorCurves CurvesOf(const TConfiguration& c) {
    return {c.SensoriVTempGas,   c.SensoriVTempAcqua, c.SensoriVMAP,    c.SensoriMAP,
            c.SensoriVPressione, c.SensoriPressione,  c.SensoriTempGas, c.SensoriTempAcqua};
}

} // namespace

QString DescribeEdit(const TConfiguration& before, const TConfiguration& after) {
    const QList<TConfigDifference> diffs = CompareConfigurations(before, after);
    if (diffs.isEmpty())
        return QCoreApplication::translate("TDataMap", "No change");
    const auto unitText = [](const QString& unit) { return unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit); };
    if (diffs.size() == 1) {
        const TConfigDifference& d = diffs[0];
        if (d.Kind == TConfigDifference::TKind::Text)
            return QStringLiteral("%1: %2 \u2192 %3").arg(d.Name, d.TextA, d.TextB);
        // Numbers as the installer reads them (a decimal comma in German).
        const QLocale locale;
        return QStringLiteral("%1%2: %3 \u2192 %4")
            .arg(d.Name, unitText(d.Unit), locale.toString(d.A, 'g', 10), locale.toString(d.B, 'g', 10));
    }
    QStringList groups;
    bool cellsOnly = true;
    for (const TConfigDifference& d : diffs) {
        if (!groups.contains(d.Group))
            groups << d.Group;
        cellsOnly = cellsOnly && d.Kind == TConfigDifference::TKind::Cell;
    }
    if (groups.size() == 1 && cellsOnly) {
        // Cells scaled by one factor say so ("x 1.05"), the factor read over all of them.
        double sum = 0;
        bool oneFactor = true;
        for (const TConfigDifference& d : diffs)
            if (d.A == 0)
                oneFactor = false;
            else
                sum += d.B / d.A;
        const double factor = oneFactor ? sum / static_cast<double>(diffs.size()) : 0;
        for (const TConfigDifference& d : diffs)
            if (oneFactor && std::abs(d.B / d.A - factor) > 0.01 * std::abs(factor))
                oneFactor = false;
        QString text = QCoreApplication::translate("TDataMap", "%1: %2 cells").arg(groups[0]).arg(diffs.size());
        if (oneFactor && diffs.size() > 1)
            text += QStringLiteral(" \u00d7 %1").arg(QLocale().toString(factor, 'g', 3));
        return text;
    }
    const int shown = std::min<int>(3, static_cast<int>(groups.size()));
    QString text = QStringList(groups.mid(0, shown)).join(QStringLiteral(", "));
    if (groups.size() > shown)
        text += QStringLiteral(", \u2026");
    return QCoreApplication::translate("TDataMap", "%1: %2 values").arg(text).arg(diffs.size());
}

// --- History ---

TDataMap::TSensorCurves TDataMap::SensorCurves() const {
    return CurvesOf(*this);
}

void TDataMap::SetSensorCurves(const TSensorCurves& c) {
    SensoriVTempGas = c.VTempGas;
    SensoriVTempAcqua = c.VTempAcqua;
    SensoriVMAP = c.VMAP;
    SensoriMAP = c.MAP;
    SensoriVPressione = c.VPressione;
    SensoriPressione = c.Pressione;
    SensoriTempGas = c.TempGas;
    SensoriTempAcqua = c.TempAcqua;
}

void TDataMap::StartHistory(const QString& text) {
    m_history.clear();
    m_historyPos = 0;
    m_historyStart = text;
    // The model took a whole configuration: the edits before it are no longer its own.
    m_editedBlocks.clear();
    HistoryMoved();
}

void TDataMap::SaveUndoPoint(const QString& text) {
    if (m_undoHolds > 0)
        return; // the holder's entry stands for everything done meanwhile
    THistoryEntry entry;
    entry.Id = ++m_historyId;
    entry.Time = QDateTime::currentDateTime();
    entry.Text = text;
    // Starts from the current image so that the bytes the model does not own (the ECU's
    // flag bits, a threshold without a TPS) are restored as they were.
    entry.Before = ImageOf(*this, m_raw.Record);
    entry.StrategyBefore = StrategyFlag;
    entry.CurvesBefore = SensorCurves();
    PushHistory(std::move(entry));
}

void TDataMap::PushHistory(THistoryEntry entry) {
    // A new edit ends the edits that were undone: they can no longer be redone.
    m_history.erase(m_history.begin() + m_historyPos, m_history.end());
    m_history.append(std::move(entry));
    while (m_history.size() > kHistoryLimit)
        m_history.removeFirst();
    m_historyPos = static_cast<int>(m_history.size());
    HistoryMoved();
}

void TDataMap::NameLastEdit(const QString& text) {
    if (m_historyPos > 0 && m_history[m_historyPos - 1].Text.isEmpty())
        m_history[m_historyPos - 1].Text = text;
    emit HistoryChanged();
}

void TDataMap::HistoryMoved() {
    // The view hears of what changed only (a read of the ECU starts a new history often).
    if (UndoAvailable() != m_undoShown)
        m_view->SetUndoEnabled(m_undoShown = UndoAvailable());
    if (RedoAvailable() != m_redoShown)
        m_view->SetRedoEnabled(m_redoShown = RedoAvailable());
    emit HistoryChanged();
}

bool TDataMap::UndoAvailable() const {
    return m_undoHolds == 0 && m_historyPos > 0;
}

bool TDataMap::RedoAvailable() const {
    return m_undoHolds == 0 && m_historyPos < m_history.size();
}

const RMappatura& TDataMap::UndoRecord() const {
    static const RMappatura none{};
    return m_historyPos > 0 ? m_history[m_historyPos - 1].Before : none;
}

TDataMap::TUndoState TDataMap::UndoState() const {
    TUndoState state;
    state.Record = UndoRecord();
    state.Available = m_historyPos > 0;
    state.Entries = m_history;
    state.Position = m_historyPos;
    state.Start = m_historyStart;
    return state;
}

void TDataMap::RestoreUndoState(const TUndoState& state) {
    m_history = state.Entries;
    m_historyPos = std::min<int>(state.Position, static_cast<int>(m_history.size()));
    m_historyStart = state.Start;
    HistoryMoved();
}

bool TDataMap::Undo() {
    if (!UndoAvailable())
        return false;
    THistoryEntry& entry = m_history[m_historyPos - 1];
    entry.After = ImageOf(*this, m_raw.Record);
    entry.StrategyAfter = StrategyFlag;
    entry.CurvesAfter = SensorCurves();
    --m_historyPos;
    RestoreImage(entry.Before, entry.StrategyBefore, entry.CurvesBefore, entry.Id);
    HistoryMoved();
    return true;
}

bool TDataMap::Redo() {
    if (!RedoAvailable())
        return false;
    const THistoryEntry& entry = m_history[m_historyPos];
    ++m_historyPos;
    RestoreImage(entry.After, entry.StrategyAfter, entry.CurvesAfter, entry.Id);
    HistoryMoved();
    return true;
}

bool TDataMap::GoToHistory(int position) {
    if (position < 0 || position > m_history.size() || m_undoHolds > 0 || position == m_historyPos)
        return false;
    while (m_historyPos > position)
        Undo();
    while (m_historyPos < position)
        Redo();
    return true;
}

void TDataMap::RestoreImage(const RMappatura& image, int strategyFlag, const TSensorCurves& curves, int entryId) {
    m_mapRefresh = false;
    const RMappatura was = ImageOf(*this, m_raw.Record);
    if (strategyFlag != StrategyFlag) {
        SetStrategyFlag(strategyFlag);
        emit StrategyRestored(strategyFlag);
    }
    DecodeMaps(image);
    DecodeParameters(image);
    SetSensorCurves(curves);
    m_raw.Record = image;
    EncodeImage();
    RefreshViews();
    m_view->RepaintMaps();
    // Exactly the blocks that change go to the ECU (and any it does not hold as the model
    // now does), as one write group named after the entry.
    if (m_sink && m_sink->ECUisConnected()) {
        TRawData before;
        before.Record = was;
        const int group = ++m_writeGroup;
        m_groupEntries.insert(group, entryId);
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank) {
                const QByteArray now = m_raw.BuildBlock(block, bank);
                if (now != before.BuildBlock(block, bank) || now != m_ecu.BuildBlock(block, bank))
                    SendBlockWrite(block, bank, group);
            }
    } else {
        // No ECU to take them now: the blocks that change wait for the next connection.
        TRawData before;
        before.Record = was;
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                if (m_raw.BuildBlock(block, bank) != before.BuildBlock(block, bank))
                    m_editedBlocks.insert(BlockKey(block, bank));
    }
    SetSaved(false);
    m_mapRefresh = true;
}

void TDataMap::MarkWriteFailed(int group) {
    const auto found = m_groupEntries.constFind(group);
    if (found == m_groupEntries.constEnd())
        return;
    for (THistoryEntry& e : m_history)
        if (e.Id == *found && !e.WriteFailed) {
            e.WriteFailed = true;
            emit HistoryChanged();
        }
}

// --- Undo hold ---

std::unique_ptr<TUndoHold> TDataMap::HoldUndo(const QString& text) {
    return std::unique_ptr<TUndoHold>(new TUndoHold(*this, text, *this));
}

std::unique_ptr<TUndoHold> TDataMap::HoldUndo(const QString& text, const TConfiguration& from) {
    return std::unique_ptr<TUndoHold>(new TUndoHold(*this, text, from));
}

TUndoHold::TUndoHold(TDataMap& model, const QString& text, const TConfiguration& from)
    : m_model(model), m_outer(model.m_undoHolds == 0) {
    if (m_outer) {
        m_text = text;
        m_record = ImageOf(from, m_model.m_raw.Record);
        m_strategy = from.StrategyFlag;
        m_curves = CurvesOf(from);
        m_time = QDateTime::currentDateTime();
    }
    ++m_model.m_undoHolds;
    if (m_outer)
        m_model.HistoryMoved();
}

TUndoHold::~TUndoHold() {
    if (m_ended)
        return;
    --m_model.m_undoHolds;
    if (!m_outer)
        return;
    // What the tool changed becomes one entry of the history.
    if (!(ImageOf(m_model, m_model.m_raw.Record) == m_record) || m_model.StrategyFlag != m_strategy) {
        TDataMap::THistoryEntry entry;
        entry.Id = ++m_model.m_historyId;
        entry.Time = m_time;
        entry.Text = m_text;
        entry.Before = m_record;
        entry.StrategyBefore = m_strategy;
        entry.CurvesBefore = m_curves;
        m_model.PushHistory(std::move(entry));
    } else {
        m_model.HistoryMoved();
    }
}

void TUndoHold::Drop() {
    if (m_ended)
        return;
    m_ended = true;
    --m_model.m_undoHolds;
    if (m_outer)
        m_model.HistoryMoved();
}

void TUndoHold::Abandon() {
    if (m_ended)
        return;
    m_ended = true;
    --m_model.m_undoHolds;
    if (!m_outer)
        return;
    // The configuration from before the hold, written whole: what the tool's steps left in
    // the ECU is not known block by block.
    if (!(ImageOf(m_model, m_model.m_raw.Record) == m_record)) {
        m_model.m_mapRefresh = false;
        m_model.DecodeMaps(m_record);
        m_model.DecodeParameters(m_record);
        m_model.SetSensorCurves(m_curves);
        m_model.m_raw.Record = m_record;
        m_model.EncodeImage();
        m_model.RefreshViews();
        m_model.m_view->RepaintMaps();
        if (m_model.m_sink && m_model.m_sink->ECUisConnected())
            m_model.DownloadAll(QCoreApplication::translate("TDataMap", "Restoring ECU"), true);
        m_model.m_mapRefresh = true;
    }
    m_model.HistoryMoved();
}

} // namespace ambrel
