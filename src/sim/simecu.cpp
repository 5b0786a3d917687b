// SPDX-License-Identifier: GPL-3.0-or-later
#include "simecu.h"
#include "simbootloader.h"

#include "link/commands.h"

namespace ambrel::sim {

namespace {

// The reply frame with its checksum spoiled, so that the receiver's check fails.
QByteArray CorruptChecksum(QByteArray frame) {
    const qsizetype low = frame.size() - 3;
    if (low > 0)
        frame[low] = static_cast<char>(static_cast<quint8>(frame.at(low)) ^ 0x5A);
    return frame;
}

} // namespace

TSimEcu::TSimEcu(const TEngineOptions& engine)
    : m_engine(engine), m_bootPtr(std::make_unique<TSimBootloader>()), m_boot(*m_bootPtr) {
    m_engine.SetStrategy(m_strategy);
    // A car with a history: a sensor fault that is there now and an old wiring fault.
    m_dtcs = {{0x3391, 1}, {0xF00A, 2}};
    m_comErrors = {0x0003};
    m_counterBase = {412, 9630, 2210};
    // SetStrategy only pushes the configuration to the engine once m_blocks is filled, so the
    // blocks are built here after the engine already has the strategy.
    ResetBlocks();
}

TSimEcu::~TSimEcu() = default;

int TSimEcu::BlockKey(int block, int bank) {
    // Banks 0 to 3 stay apart inside each block's four keys: block 3 bank 2 gives 14, while a
    // block without banks always maps to block*4, e.g. 12.
    return block * 4 + (IsBankedBlock(block) ? bank : 0);
}

void TSimEcu::SetStrategy(TStrategy strategy) {
    m_strategy = strategy;
    m_engine.SetStrategy(strategy);
    if (!m_blocks.isEmpty())
        UpdateEngineConfiguration();
}

void TSimEcu::SetFaults(const TSimFaults& faults) {
    m_faults = faults;
    // Restarting the count makes every K-th count from the first request after the new faults.
    m_requestCount = 0;
}

void TSimEcu::Advance(qint64 nowMs) {
    // An earlier nowMs is ignored, so the engine's time only moves forward.
    if (nowMs > m_clockMs) {
        m_engine.Advance(nowMs - m_clockMs);
        m_clockMs = nowMs;
    }
}

qint64 TSimEcu::WireMs(qsizetype bytes, int baud) const {
    if (baud <= 0)
        return 0;
    // Rounds up at 10 bits a byte: 12 bytes at 9600 baud give (120000 + 9599) / 9600 = 13 ms.
    return (static_cast<qint64>(bytes) * 10 * 1000 + baud - 1) / baud;
}

QList<TSimChunk> TSimEcu::Poll(qint64 nowMs) {
    Advance(nowMs);
    const int baud = m_faults.PacingBaud > 0 ? kBootBaud : 0;
    const bool before = m_boot.Active();
    QList<TSimChunk> out = m_boot.Poll(nowMs, baud);
    // The bootloader handed over to the application during this poll, so the restart window is set
    // to end once the last boot chunk has left the line.
    if (before && !m_boot.Active() && !out.isEmpty()) {
        // The application runs once its start-up text is out.
        const TSimChunk& last = out.last();
        m_restartUntilMs = last.DueMs + (baud > 0 ? (last.Bytes.size() * kBootBitsPerByte * 1000 + baud - 1) / baud : 0);
    }
    return out;
}

QList<TSimChunk> TSimEcu::PowerCycle(qint64 nowMs) {
    Advance(nowMs);
    // A power cycle drops test mode, the solenoid overrides and any half-captured frame before the
    // bootloader runs again.
    LeaveTestMode();
    m_solenoidTestOn = false;
    m_engine.SetSolenoidDisabled(false);
    m_capture.Reset();
    m_restartUntilMs = nowMs + kBootDelayMs;
    return m_boot.Boot(nowMs + kBootDelayMs, m_faults.PacingBaud > 0 ? kBootBaud : 0);
}

void TSimEcu::MakeBlank(qint64 nowMs) {
    m_boot.MakeBlank(nowMs);
}

void TSimEcu::ApplyErase() {
    // New firmware starts from the factory's configuration and counters: the workbench
    // must write back what the ECU held.
    if (m_boot.TakeErased()) {
        ResetBlocks();
        // Empty counters become the new base, rebased on the engine's present totals.
        SetCounters({});
    }
}

QList<TSimChunk> TSimEcu::Feed(const QByteArray& bytes, qint64 nowMs) {
    QList<TSimChunk> out = Poll(nowMs);
    // While the bootloader has the line, bytes without a frame delimiter go to it; bytes with one
    // still go through frame capture, where HandlePacket marks them InBootloader.
    if (m_boot.Active() && !bytes.contains(static_cast<char>(kFrameDelimiter))) {
        out += m_boot.Feed(bytes, nowMs, m_faults.PacingBaud > 0 ? kBootBaud : 0);
        ApplyErase();
        return out;
    }
    QByteArray input = bytes;
    QByteArray packet;
    while (m_capture.Feed(input, packet)) {
        // Later passes feed nothing new, only draining packets the capture still holds.
        input.clear();
        HandlePacket(packet, nowMs, out);
    }
    return out;
}

void TSimEcu::HandlePacket(const QByteArray& captured, qint64 nowMs, QList<TSimChunk>& out) {
    const QByteArray frame = UnescapeFrame(captured);
    TReceivedRequest request;
    request.ElapsedMs = nowMs;
    request.Code = FrameCode(frame);
    request.Data = FrameData(frame);

    // Returning before the count is raised keeps too-short frames out of the every-K-th faults.
    if (frame.size() < kMinFrameSize) {
        request.Treatment = TSimTreatment::TooShort;
        Log(request);
        return;
    }
    const int n = ++m_requestCount;
    // A K of 0 or below never matches; DropEvery 3 drops requests 3, 6, 9.
    const auto every = [n](int k) { return k > 0 && n % k == 0; };

    // Precedence is restart, bootloader, silence, drop; ignored requests have still raised the
    // count.
    if (nowMs < m_restartUntilMs) {
        request.Treatment = TSimTreatment::Restarting;
    } else if (m_boot.Active()) {
        request.Treatment = TSimTreatment::InBootloader;
    } else if (m_faults.SilenceAfter >= 0 && n > m_faults.SilenceAfter) {
        request.Treatment = TSimTreatment::Silent;
    } else if (every(m_faults.DropEvery)) {
        request.Treatment = TSimTreatment::Dropped;
    }
    if (request.Treatment != TSimTreatment::Answered) {
        Log(request);
        return;
    }

    QByteArray payload;
    // A bad checksum is answered with its own reply before any refusal fault is looked at.
    if (!FrameChecksumOK(frame)) {
        request.Treatment = TSimTreatment::BadChecksum;
        payload = MakePayload(replyBadChecksum);
    } else if (m_faults.NackCodes.contains(request.Code) ||
               (request.Code == cmdReadBlock && !request.Data.isEmpty() &&
                m_faults.NackBlockReads.contains(static_cast<quint8>(request.Data.at(0))))) {
        request.Treatment = TSimTreatment::Nacked;
        payload = MakePayload(replyNack);
    } else {
        std::optional<QByteArray> answer;
        bool known = false;
        for (const auto& entry : CommandHandlers()) {
            if (entry.Code == request.Code) {
                known = true;
                answer = (this->*entry.Handler)(request.Data);
                break;
            }
        }
        // An unknown code leaves answer empty, so it is also refused below.
        if (!known)
            NoteComError(0x000A); // unknown serial command
        if (answer) {
            payload = MakePayload(ReplyCodeFor(request.Code), *answer);
        } else {
            request.Treatment = TSimTreatment::Nacked;
            payload = MakePayload(replyNack);
        }
    }

    request.Reply = BuildFrame(payload);
    QByteArray wire =
        EscapeFrame(every(m_faults.CorruptEvery) ? CorruptChecksum(request.Reply) : request.Reply);
    request.Corrupted = every(m_faults.CorruptEvery);
    if (every(m_faults.IncompleteEvery)) {
        // The first 5 wire bytes plus a delimiter, so the receiver sees a frame end early.
        wire = wire.left(5);
        wire.append(static_cast<char>(kFrameDelimiter));
        request.Incomplete = true;
    }

    const int baud = m_faults.PacingBaud;
    // The reply cannot start before the request, as captured, would have arrived at the paced
    // speed.
    const qint64 heardMs = nowMs + WireMs(captured.size(), baud);
    if (every(m_faults.EchoEvery)) {
        request.Echoed = true;
        out.append({nowMs, captured, baud, TSimChunkKind::Echo});
    }
    const qint64 dueMs = heardMs + std::max(m_faults.AnswerDelayMs, 0);
    out.append({dueMs, wire, baud, TSimChunkKind::Reply});

    if (request.Code == cmdResetECU && request.Treatment == TSimTreatment::Answered) {
        // The ECU restarts once its answer is out: its bootloader announces itself and
        // starts the application after a short window (unless the monitor is opened);
        // until then no frame is understood. Test mode and solenoid overrides are gone.
        const int bootBaud = baud > 0 ? kBootBaud : 0;
        // The boot text starts after the reply has left the line plus kBootDelayMs: due 100 ms and
        // 10 bytes at 9600 baud give 100 + 11 + 150 = 261 ms.
        const qint64 bootMs = dueMs + WireMs(wire.size(), baud) + kBootDelayMs;
        out += m_boot.Boot(bootMs, bootBaud);
        m_restartUntilMs = bootMs;
    }
    Log(request);
}

void TSimEcu::Log(const TReceivedRequest& request) {
    m_received.append(request);
    // The oldest entries are dropped first.
    if (m_received.size() > m_receivedLimit)
        m_received.remove(0, m_received.size() - m_receivedLimit);
}

void TSimEcu::NoteComError(quint16 code) {
    constexpr qsizetype kComErrorLog = 16;
    m_comErrors.append(code);
    // Only the newest 16 error codes are kept.
    if (m_comErrors.size() > kComErrorLog)
        m_comErrors.remove(0, m_comErrors.size() - kComErrorLog);
}

TEcuCounters TSimEcu::Counters() const {
    TEcuCounters c = m_counterBase;
    // Stored base plus engine use since SetCounters; 90000 ms on gas adds 1 minute, as the
    // division truncates.
    c.DrivingCycles += m_engine.EngineStarts() - m_startsAtBase;
    c.MinutesOnGas += static_cast<quint32>((m_engine.MsOnGas() - m_gasMsAtBase) / 60000);
    c.MinutesOnPetrol += static_cast<quint32>((m_engine.MsOnPetrol() - m_petrolMsAtBase) / 60000);
    return c;
}

void TSimEcu::SetCounters(const TEcuCounters& counters) {
    m_counterBase = counters;
    m_startsAtBase = m_engine.EngineStarts();
    m_gasMsAtBase = m_engine.MsOnGas();
    m_petrolMsAtBase = m_engine.MsOnPetrol();
}

QByteArray TSimEcu::BlockImage(int block, int bank) const {
    // Bank 1 stays 1 and any other value reads bank 2; BlockKey ignores the bank for blocks
    // without banks.
    return m_blocks.value(BlockKey(block, bank == 1 ? 1 : 2));
}

} // namespace ambrel::sim
