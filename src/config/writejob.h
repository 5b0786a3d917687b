// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole write of the configuration model, shared by the model (which owns the jobs)
// and the whole write itself (wholewrite.cpp).

#include "datamap.h"

#include <array>

namespace ambrel {

// The full download, block 1 (identification and basic set-up) last.
inline constexpr TBlockBank kDownloadOrder[kImageRecordCount] = {
    {13, 1}, {12, 1}, {11, 1}, {10, 1}, {9, 1}, {8, 1}, {8, 2}, {7, 1},
    {6, 1},  {5, 1},  {4, 1},  {4, 2},  {3, 1}, {3, 2}, {2, 1}, {1, 1},
};

// One whole write: a consumer per block of the download order, the state of each block,
// and the requests still in the queue (the job lives until the last of them has ended,
// even when a newer whole write has taken its place).
struct TDataMap::TWriteJob {
    enum class TState { Pending, Written, Failed };
    struct TWriter final : TConsumerInterface {
        TWriteJob* Job = nullptr;
        int Index = 0;
        void OnReply(const TFrame&) override { Job->Map->BlockWritten(*Job, Index, true); }
        void OnFailure() override { Job->Map->BlockWritten(*Job, Index, false); }
        void OnTimeout() override { Job->Map->BlockWritten(*Job, Index, false); }
    };
    // The read back of a written block, compared with what was sent.
    struct TReader final : TConsumerInterface {
        TWriteJob* Job = nullptr;
        int Index = 0;
        void OnReply(const TFrame& reply) override {
            if (Job->BackingUp) {
                Job->Held[static_cast<size_t>(Index)] = reply.FrameDataPart();
                Job->Map->BlockVerified(*Job, Index, true);
                return;
            }
            Job->Map->BlockVerified(*Job, Index, reply.FrameDataPart() == Job->Images[static_cast<size_t>(Index)]);
        }
        void OnFailure() override { Job->Map->BlockVerified(*Job, Index, false); }
        void OnTimeout() override { Job->Map->BlockVerified(*Job, Index, false); }
    };
    TDataMap* Map = nullptr;
    std::array<TWriter, kImageRecordCount> Writers;
    std::array<TReader, kImageRecordCount> Readers;
    std::array<QByteArray, kImageRecordCount> Images; // what each block's last request carried
    std::array<QByteArray, kImageRecordCount> Held;   // the ECU's images before the write
    bool BackingUp = false;
    bool Verifying = false;
    std::array<TState, kImageRecordCount> States{};
    int Outstanding = 0;
    int Pass = 1;
    bool Show = false;
    quint8 Flag = 0;
    QString Port;
    QString Ecu; // the identification of the ECU written to
    QString Lost;
    bool CalledOff = false; // the link dropped its requests: no second pass
    int Epoch = 0;          // the model's request epoch when its blocks were last sent
};

} // namespace ambrel
