// SPDX-License-Identifier: GPL-3.0-or-later
// The edit pipeline of the configuration model: the one way a user's change reaches the
// model, the ECU and the windows.

#include "datamap.h"

#include "link/commands.h"

#include <cmath>

namespace ambrel {

void TDataMap::RefreshViews() {
    m_view->RefreshGUI(*this);
    emit ConfigurationRefreshed();
}

TConfiguration& TDataMap::MutableConfig() {
    Q_ASSERT_X(m_changing > 0, "TDataMap::MutableConfig", "the configuration changes only within an edit");
    return *this;
}

TEditOutcome TDataMap::ApplyEdit(const TEdit& edit) {
    // A value that is no number (a box holding text that reads as none) is refused even
    // with range checking off: nothing could be written for it.
    if (edit.Range &&
        (std::isnan(edit.Range->Value) || !IsInRange(edit.Range->Value, edit.Range->Lower, edit.Range->Upper))) {
        m_view->ShowWarning(tr("Parameter out of range."));
        RefreshViews(); // the control shows the model's value again
        return TEditOutcome::OutOfRange;
    }
    // Before the change: the history's entry holds the configuration from before the edit
    // (the controls too: a value typed into a box reaches the model with this edit).
    const TConfiguration before = *this;
    const int lastId = m_historyId;
    if (edit.UndoPoint)
        SaveUndoPoint(edit.Text);
    const bool recorded = m_historyId != lastId;
    // An ECU that was never configured keeps "000000": the set-up wizard is offered for it.
    if (ConfigDate != QLatin1String("000000"))
        ConfigDate = Today().toString(QStringLiteral("ddMMyy"));
    // The controls first, then the change: a control that still shows the old value
    // must not undo the change made here.
    m_view->ReadFromGUI(*this);
    if (edit.Change) {
        ++m_changing;
        edit.Change(*this);
        --m_changing;
    }
    if (edit.Image)
        m_raw.Record = *edit.Image;
    else
        EncodeImage();
    if (recorded && edit.Text.isEmpty())
        NameLastEdit(DescribeEdit(before, *this));
    const bool whole = !edit.WholeWrite.isEmpty() || edit.WholeWriteConsumer;
    if (edit.Write && !whole) {
        const int group = ++m_writeGroup;
        if (recorded)
            m_groupEntries.insert(group, m_history[m_historyPos - 1].Id);
        const bool pageBlocks = edit.Blocks.isEmpty() && edit.BankBlocks.isEmpty();
        for (const int block : pageBlocks ? PageWriteBlocks() : edit.Blocks)
            SendBlockWrite(block, CurrentBank, group);
        for (const TBlockBank& bb : edit.BankBlocks)
            SendBlockWrite(bb.Block, bb.Bank, group);
    }
    SetSaved(!edit.Unsaved);
    RefreshViews();
    // The whole write takes the controls in once more: they show the changed model now.
    if (edit.Write && edit.WholeWriteConsumer)
        DownloadAllTo(edit.WholeWriteConsumer, edit.WholeWriteFlag);
    else if (edit.Write && whole)
        DownloadAll(edit.WholeWrite, true);
    return TEditOutcome::Applied;
}

} // namespace ambrel
