// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisitions.h"

#include "link/commands.h"
#include "link/linkmanager.h"

#include <QFileInfo>

#include <cmath>

namespace ambrel {

namespace {

// Stands in for the meters window where there is none (the command-line tool).
class TNoTraceView final : public TTraceView {};

// One shared view that does nothing. SetTraceView(nullptr) also falls back to it, so m_view is
// never null.
TNoTraceView g_noView;

const QByteArray kLineEnd = "\r\n";

} // namespace

TAcquisitions::TAcquisitions(TLinkManager& link, QObject* parent)
    : QObject(parent), m_link(link), m_view(&g_noView) {
    m_monotonic.start();
    // The default clock counts milliseconds since construction; SetClock replaces it.
    m_clock = [this] { return m_monotonic.elapsed(); };
    // m_liveTimes always holds at least one time; ClearTraces puts the same 0 back.
    m_liveTimes.push_back(0);
    // The poll is registered for the object's whole life; the destructor unregisters it before
    // anything else.
    m_link.RegisterPoll(&m_poll);
    // The Save button follows whether the acquisition really runs.
    connect(&m_link, &TLinkManager::EcuConnected, this, &TAcquisitions::UpdateButtons);
    connect(&m_link, &TLinkManager::EcuDisconnected, this, &TAcquisitions::UpdateButtons);
    // Stopping the link's polling ends a recording; SetRecording(false) when none runs only
    // refreshes the buttons and re-emits RecordingChanged(false).
    connect(&m_link, &TLinkManager::PollingChanged, this, [this](bool on) {
        // With the link's polling stopped nothing is measured: a recording ends with its
        // file complete instead of claiming to save what nobody reads.
        if (!on)
            SetRecording(false);
        UpdateButtons();
    });
}

// Unregistering first keeps the link from calling this poll while the object is being torn down.
TAcquisitions::~TAcquisitions() {
    m_link.UnregisterPoll(&m_poll);
    // A recording still open at the end gets its scaling line.
    if (m_recording)
        StopRecording();
}

void TAcquisitions::SetTraceView(TTraceView* view) {
    m_view = view ? view : &g_noView;
}

void TAcquisitions::SetClock(std::function<qint64()> msNow) {
    m_clock = std::move(msNow);
}

// ---------------------------------------------------------------- replies

void TAcquisitions::OnReply(const TFrame& reply) {
    // The three status replies are decoded into m_raw and then derived and announced. A table
    // reply goes only to the sequence analysis, and any other code is ignored without deriving.
    const quint16 request = reply.RequestCode();
    const QByteArray data = reply.FrameDataPart();
    switch (request) {
    case cmdReadStatus:
        m_raw.DecodeStatus(data);
        break;
    case cmdReadStatusMin:
        m_raw.DecodeStatusMin(data);
        break;
    case cmdReadStatusExt:
        m_raw.DecodeStatusExt(data);
        break;
    case cmdReadTable32:
        AnalyseSequence(data);
        return;
    default:
        return;
    }
    Derive();
    emit MeasuresDerived(request);
}

void TAcquisitions::OnFailure() {
    // Called while the failed request is still the head of the queue.
    const TFrame* head = m_link.Queue().HeadFrame();
    if (!head)
        return;
    // A failed full status read stops the standard acquisition, the status update and any
    // recording. A failed minimum read stops only the status update.
    if (head->Code() == cmdReadStatus) {
        if (m_standard)
            SetStandardAcquisition(false);
        if (m_statusUpdate)
            SetStatusUpdate(false);
        SetRecording(false);
    } else if (head->Code() == cmdReadStatusMin) {
        if (m_statusUpdate)
            SetStatusUpdate(false);
    }
}

void TAcquisitions::Derive() {
    // The measures depend on the raw values, the ECU settings and the hardware version the link
    // reports.
    ambrel::Derive(m_raw, m_settings, m_link.HardwareVersion(), m_measures);
    // Marks real measures as present; EnterAcquisition clears this again right after deriving from
    // an empty record.
    m_measured = true;
}

void TAcquisitions::AnalyseSequence(const QByteArray& data) {
    // Only a successful analysis is announced; other outcomes leave listeners unaware.
    if (ambrel::AnalyseSequence(data, m_settings.Cylinders, m_measures.RPM, m_sequence) ==
        TSequenceOutcome::Analysed)
        emit SequenceAnalysed();
}

void TAcquisitions::RequestStatus() {
    m_link.SendCommand(Payload::Plain(cmdReadStatus), this, 0);
}

void TAcquisitions::RequestStatusMin() {
    m_link.SendCommand(Payload::Plain(cmdReadStatusMin), this, 0);
}

void TAcquisitions::RequestStatusExt() {
    m_link.SendCommand(Payload::Plain(cmdReadStatusExt), this, 0);
}

void TAcquisitions::RequestSequence() {
    m_link.SendCommand(Payload::Plain(cmdReadTable32), this, 0);
}

// ---------------------------------------------------------------- poll modes

void TAcquisitions::SetCountdown(int ticks) {
    m_poll.Countdown = ticks;
}

int TAcquisitions::AcquisitionPoll() {
    // An optional hook that runs before each poll's own requests.
    if (m_leadingStep)
        m_leadingStep();
    // The modes are checked in a fixed order: minimums, then standard, then status update. The
    // value returned is the same interval constant that the mode's setter gives SetCountdown; 0
    // means no mode is on.
    if (MinimumsAcquisition()) {
        // The extended read is queued after the plain one, so while it still waits the last pair
        // has not finished. Skipping then keeps pairs from piling up in the 29-slot queue.
        if (!m_link.Queue().Contains(cmdReadStatusExt)) {
            m_link.SendCommand(Payload::Plain(cmdReadStatus), this);
            m_link.SendCommand(Payload::Plain(cmdReadStatusExt), this);
        }
        emit AcquisitionStep(true);
        return kAcquisitionFast;
    }
    if (StandardAcquisition()) {
        // One status request at a time, for the same reason.
        if (!m_link.Queue().Contains(cmdReadStatus))
            m_link.SendCommand(Payload::Plain(cmdReadStatus), this);
        emit AcquisitionStep(true);
        return kAcquisitionSlow;
    }
    if (StatusUpdate()) {
        if (!m_link.Queue().Contains(cmdReadStatusMin))
            m_link.SendCommand(Payload::Plain(cmdReadStatusMin), this);
        emit AcquisitionStep(false);
        return kAcquisitionSlow;
    }
    return 0;
}

void TAcquisitions::EnterAcquisition() {
    // Deriving from the cleared record zeroes the measures. m_measured is then reset so
    // SampleTraces ignores them until the first real reply.
    m_raw.Clear();
    Derive();
    m_measured = false;
    ClearTraces();
    m_view->ResetTraceAxes();
    emit LambdaChartRestart();
    m_view->ResetMeterMarks();
}

void TAcquisitions::SetStandardAcquisition(bool on) {
    const bool was = m_standard;
    m_standard = on;
    UpdateButtons();
    m_view->ShowAcquisitionMode(on, !on);
    // Only switching on from off starts a fresh chart. Setting the mode on again keeps the traces
    // but resets the countdown.
    if (on && !was)
        EnterAcquisition();
    if (on)
        SetCountdown(kAcquisitionSlow);
}

void TAcquisitions::SetMinimumsAcquisition(bool on) {
    const bool was = m_minimums;
    m_minimums = on;
    UpdateButtons();
    m_view->ShowAcquisitionMode(!on, on);
    if (on && !was)
        EnterAcquisition();
    if (on)
        SetCountdown(kAcquisitionFast);
}

void TAcquisitions::SetStatusUpdate(bool on) {
    const bool was = m_statusUpdate;
    m_statusUpdate = on;
    // Emitted on every call, even when the state is unchanged.
    emit StatusUpdateChanged(on);
    if (on && !was)
        emit LambdaChartRestart();
    if (on)
        SetCountdown(kAcquisitionSlow);
}

// ---------------------------------------------------------------- traces

bool TAcquisitions::SaveButtonEnabled() const {
    // A recording can always be stopped. One can start only while the meters' acquisition
    // runs: a mode on, the link polling an ECU that answers, and no file playing back.
    return m_recording ||
           ((m_standard || m_minimums) && !m_playback && m_link.Polling() && m_link.ECUisConnected());
}

void TAcquisitions::UpdateButtons() {
    m_view->SetSaveButton(SaveButtonEnabled(), m_savePressed);
    m_view->SetLoadButton(m_loadEnabled, m_loadPressed);
}

void TAcquisitions::ClearTraces() {
    // m_lastTime 0 marks the next sample as the first, which SampleTraces places at 0.001 s.
    m_lastTime = 0;
    m_liveTimes.clear();
    m_liveTimes.push_back(0);
    m_view->ClearTraces();
}

void TAcquisitions::AddTracePoint(int trace, double time, double value) {
    const double max = m_traces[Index(trace)].Max;
    // Values are drawn as a percentage of the trace's Max: with Max 5000, 2500 becomes 50. A Max
    // of 0 draws the value unscaled.
    m_view->AppendTracePoint(trace, time, max != 0 ? value * 100 / max : value);
    if (trace == 0)
        m_lastTime = time;
}

void TAcquisitions::SampleTraces() {
    // Until the acquisition's first answer the measures are the cleared record's zeros:
    // neither the chart nor the file gets them, and the time starts with the first answer.
    if (!m_measured)
        return;
    const qint64 now = m_clock();
    // The first sample sits at 0.001 s; one taken 250 ms later sits at 0.251 s. abs() keeps time
    // moving forward even if the clock steps back.
    const double step = m_lastTime == 0 ? 0.001 : std::abs(static_cast<double>(now - m_previousMs)) / 1000.0;
    m_previousMs = now;
    const double time = m_lastTime + step;
    const QByteArray line = TraceDataLine(time, m_measures);
    if (!m_playback) {
        const auto& table = TraceTable();
        for (int i = 0; i < kTraceCount; ++i)
            AddTracePoint(i, time, table[Index(i)].Value(m_measures));
        m_liveTimes.push_back(time);
    }
    WriteTraceLine(line);
    if (!m_playback) {
        bool moved = false;
        // A sliding window: while the live span is longer than kChartWindowSeconds, the oldest
        // time is dropped along with the view's first points. At least one time always stays.
        while (m_liveTimes.size() > 1 && m_liveTimes.back() - m_liveTimes.front() > kChartWindowSeconds) {
            m_liveTimes.pop_front();
            m_view->DeleteFirstPoints();
            moved = true;
        }
        // The axis is moved only when points were dropped.
        if (moved)
            m_view->SetTimeAxis(m_liveTimes.front(), m_liveTimes.back());
    }
}

void TAcquisitions::WriteTraceLine(const QByteArray& line) {
    if (!m_recording)
        return;
    // A line counts only when all its bytes are written and flushed.
    const bool ok = m_traceFile.write(line + kLineEnd) == line.size() + kLineEnd.size() && m_traceFile.flush();
    if (ok)
        ++m_linesWritten;
    // Only the first failed write of a recording is reported; StartRecording clears the flag.
    if (!ok && !m_writeFailureTold) {
        m_writeFailureTold = true;
        emit TraceWriteFailed(m_traceFile.errorString());
    }
}

// ---------------------------------------------------------------- recording

void TAcquisitions::SetRecording(bool on) {
    if (on && !m_recording) {
        // StartRecording has already disabled the Load button, so a refused or failed start has to
        // restore it. It stays off during playback.
        if (m_playback || !StartRecording()) {
            // Not started: both buttons back as they were before the attempt.
            m_savePressed = false;
            m_loadEnabled = !m_playback;
            UpdateButtons();
            return;
        }
    } else if (m_recording && !on) {
        StopRecording();
    }
    // Reached also when `on` equals the current state, so the buttons are refreshed and
    // RecordingChanged is emitted again.
    m_recording = on;
    m_savePressed = on;
    UpdateButtons();
    emit RecordingChanged(on);
}

bool TAcquisitions::StartRecording() {
    m_loadEnabled = false;
    m_loadPressed = false;
    UpdateButtons();
    ClearTraces();
    m_view->ResetTraceAxes();
    emit LambdaChartRestart();
    // The lines go straight into the chosen file, each on the disk as soon as it is
    // written: a recording that ends without being stopped (the program killed, a crash,
    // the power) keeps every line written until then. Whether an existing file may be
    // recorded over is the caller's question, asked before. What is not a regular file
    // (a pipe would hold the program until something reads it) is not recorded to.
    const QFileInfo target(m_traceFileName);
    // A path that does not exist yet is allowed; open() creates the file.
    if (target.exists() && !target.isFile()) {
        m_view->ShowError(m_traceFileName + tr(": ") + tr("it is not a regular file"));
        return false;
    }
    m_traceFile.setFileName(m_traceFileName);
    // Truncate discards what an existing file held.
    if (!m_traceFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_view->ShowError(m_traceFileName + tr(": ") + m_traceFile.errorString());
        return false;
    }
    m_writeFailureTold = false;
    m_linesWritten = 0;
    const QByteArray header = TraceHeaderLine() + kLineEnd;
    // The header is on disk before the first data line; if it cannot be written, the file is
    // closed and no recording starts.
    if (m_traceFile.write(header) != header.size() || !m_traceFile.flush()) {
        m_view->ShowError(m_traceFileName + tr(": ") + m_traceFile.errorString());
        m_traceFile.close();
        return false;
    }
    m_view->ShowRecorderState(TRecorderState::Recording,
                              tr("Display") + tr(": ") + tr("saving to ") + m_traceFileName);
    return true;
}

void TAcquisitions::StopRecording() {
    // The scaling line is the file's last line, written when the recording ends.
    m_traceFile.write(TraceScalingLine(m_traces));
    m_traceFile.close();
    m_view->ShowRecorderState(TRecorderState::Idle, tr("Display"));
    m_loadEnabled = true;
    m_loadPressed = false;
    UpdateButtons();
}

// ---------------------------------------------------------------- playback

QString TAcquisitions::InvalidFileText() const {
    return QFileInfo(m_traceFileName).fileName() + QLatin1Char(' ') + tr("is not a valid file.");
}

void TAcquisitions::SetPlayback(bool on) {
    if (on && !m_playback) {
        // Playback is refused while recording. Only the Load button's pressed state is reset,
        // because StartPlayback changed nothing else before failing.
        if (m_recording || !StartPlayback()) {
            m_loadPressed = false;
            UpdateButtons();
            return;
        }
    } else if (m_playback && !on) {
        StopPlayback();
    }
    m_playback = on;
    m_loadPressed = on;
    UpdateButtons();
    emit PlaybackChanged(on);
}

void TAcquisitions::ShowPlaybackData() {
    ClearTraces();
    // The view may draw the whole data set itself and return true. Otherwise points are added one
    // by one, skipping NaN values and times past a trace's own values.
    if (m_view->ShowTraceData(m_played, m_traces))
        return;
    const TTraceData& data = *m_played;
    for (std::size_t i = 0; i < data.Time.size(); ++i)
        for (int t = 0; t < kTraceCount; ++t) {
            const auto& values = data.Values[Index(t)];
            if (i < values.size() && !std::isnan(values[i]))
                AddTracePoint(t, data.Time[i], static_cast<double>(values[i]));
        }
}

bool TAcquisitions::StartPlayback() {
    auto data = std::make_shared<TTraceData>();
    TTraceReport report;
    // The file is loaded into a new object, so a failed load leaves m_played and the trace
    // settings as they were.
    if (const TTraceError error = LoadTrace(m_traceFileName, report, data.get()); error.Failed()) {
        m_view->ShowError(InvalidFileText() + QLatin1Char('\n') + error.What);
        return false;
    }
    // The settings are compared before and after scaling, and the view hears only of traces whose
    // Max or Shown changed.
    const TTraceSettings before = m_traces;
    ApplyTraceScaling(report, m_traces);
    for (int i = 0; i < kTraceCount; ++i)
        if (m_traces[Index(i)].Max != before[Index(i)].Max || m_traces[Index(i)].Shown != before[Index(i)].Shown)
            m_view->TraceSettingChanged(i);
    m_played = std::move(data);
    ShowPlaybackData();
    m_savePressed = false;
    UpdateButtons();
    m_view->SetTimeAxis(0, report.PlayedLastTime);
    m_view->ShowRecorderState(TRecorderState::Playback,
                              tr("Display") + tr(": ") + QFileInfo(m_traceFileName).fileName());
    // Playback starts even when the report lists problems; they are shown as a notice.
    if (!report.Clean())
        m_view->ShowNotice(QFileInfo(m_traceFileName).fileName() + tr(": ") + TraceReportText(report));
    return true;
}

void TAcquisitions::StopPlayback() {
    m_played.reset();
    ClearTraces();
    m_view->ResetTraceAxes();
    m_view->ShowRecorderState(TRecorderState::Idle, tr("Display"));
    m_savePressed = false;
    UpdateButtons();
}

bool TAcquisitions::ReloadTrace() {
    // Redraws only while a file is playing and its data is held.
    if (!m_playback || !m_played)
        return false;
    ShowPlaybackData();
    return true;
}

} // namespace ambrel
