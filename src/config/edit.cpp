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

TEditOutcome TDataMap::ApplyEdit(const TEdit& edit) {
    // A value that is no number (a box holding text that reads as none) is refused even
    // with range checking off: nothing could be written for it.
    if (edit.Range &&
        (std::isnan(edit.Range->Value) || !IsInRange(edit.Range->Value, edit.Range->Lower, edit.Range->Upper))) {
        m_view->ShowWarning(tr("Parameter out of range."));
        RefreshViews(); // the control shows the model's value again
        return TEditOutcome::OutOfRange;
    }
    // Before the change: the undo point holds the value from before the edit.
    if (edit.UndoPoint)
        SaveUndoPoint();
    // An ECU that was never configured keeps "000000": the set-up wizard is offered for it.
    if (ConfigDate != QLatin1String("000000"))
        ConfigDate = Today().toString(QStringLiteral("ddMMyy"));
    // The controls first, then the change: a control that still shows the old value
    // must not undo the change made here.
    m_view->ReadFromGUI(*this);
    if (edit.Change)
        edit.Change(*this);
    EncodeImage();
    const bool whole = !edit.WholeWrite.isEmpty();
    if (edit.Write && !whole) {
        const int group = ++m_writeGroup;
        const bool pageBlocks = edit.Blocks.isEmpty() && edit.BankBlocks.isEmpty();
        for (const int block : pageBlocks ? PageWriteBlocks() : edit.Blocks)
            SendBlockWrite(block, CurrentBank, group);
        for (const TBlockBank& bb : edit.BankBlocks)
            SendBlockWrite(bb.Block, bb.Bank, group);
    }
    SetSaved(false);
    RefreshViews();
    // The whole write takes the controls in once more: they show the changed model now.
    if (edit.Write && whole)
        DownloadAll(edit.WholeWrite, true);
    return TEditOutcome::Applied;
}

} // namespace ambrel
