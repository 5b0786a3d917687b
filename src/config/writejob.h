// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole write of the configuration model, shared by the model (which owns the jobs)
// and the whole write itself (wholewrite.cpp).

#include "blocktransfer.h"
#include "datamap.h"

#include <array>

namespace ambrel {

// One whole write: the backup read of what the ECU held, the writes, and the read back,
// each a run of its block transfer in the download order. The job lives until the last of
// its requests has ended, even when a newer whole write has taken its place.
struct TDataMap::TWriteJob {
    enum class TPhase { Backup, Write, Verify };
    std::unique_ptr<TBlockTransfer> Transfer;
    TPhase Phase = TPhase::Write;
    std::array<QByteArray, kImageRecordCount> Images; // what each block's write carried
    QList<int> Differ;                                // read back other than written
    bool Show = false;
    quint8 Flag = 0;
    QString Ecu; // the identification of the ECU written to
    int Epoch = 0; // the model's request epoch when its blocks were last sent
};

} // namespace ambrel
