// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWizardRun: the set-up wizard's steps without widgets. It resets the configuration and
// writes it to the ECU, detects the cylinders, the RPM signal and the injection sequence
// from the live status, lets the installer adjust what detection leaves open, measures the
// engine while it is revved, derives the configuration (wizard.h), runs the auto-tune at
// high speed and at idle, and ends with a report and the configuration written.
//
// Samples come from Sample() (every status reply while SampleData()), the configuration
// write's answers through the consumer interface, and the installer through Next() and
// Abort(). What a window must do (pages, banners, the auto-tune window, the main window's
// controls) goes through TWizardHost. Abort gives back what the wizard found: the strategy,
// the configuration (through the undo point taken when it is cleared, written back to the
// ECU) and the installer's own undo point.

#include "wizard.h"

#include "config/datamap.h"

#include "link/frame.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace ambrel {

enum class TWizardPage { Welcome, Clear, Detect, Toolbar, Timings, Report };

// The main window's pages the wizard shows the installer while it runs (the rest of the
// page tabs are hidden until it closes).
enum class TMainPage { General, Functions, GasMap, Drivability };

class TWizardHost {
public:
    virtual ~TWizardHost() = default;
    virtual void SendCommand(const QByteArray& payload) { (void)payload; }
    // The live measures' poll modes and the injection sequence request.
    virtual void SetStandardAcquisition(bool on) { (void)on; }
    virtual void SetStatusUpdate(bool on) { (void)on; }
    virtual void ClearActivityMasks() {}
    virtual void RequestSequence() {}
    virtual TSequenceResult Sequence() const { return {}; }
    // The strategy selection of the session: Slave when the configuration is cleared, the
    // one from before when the wizard is abandoned.
    virtual void SelectStrategy(int strategyFlag) { (void)strategyFlag; }
    virtual void SelectSlave() { SelectStrategy(strategySlave); }
    // Feedback: an information banner, a warning banner, a warning box.
    virtual void Banner(const QString& text, int ms) { (void)text, (void)ms; }
    virtual void WarningBanner(const QString& text) { (void)text; }
    virtual void Warning(const QString& text) { (void)text; }
    // The auto-tune window: opened in a mode (keeping the map), closed.
    virtual void OpenTuning(int mode) { (void)mode; }
    virtual void CloseTuning() {}
    // The main window's RPM signal controls, for the installer to set.
    virtual void ShowRpmControls() {}
    // The main window's page tabs: only `shown` are visible and `selected` is in front.
    virtual void ShowMainPages(const QList<TMainPage>& shown, TMainPage selected) { (void)shown, (void)selected; }
};

class TWizardRun : public QObject, public TConsumerInterface {
    Q_OBJECT
public:
    static constexpr int kLastStep = 9;

    TWizardRun(TDataMap& model, TWizardHost& host, QObject* parent = nullptr);

    // The wizard is shown: step 0.
    void Show();
    // Next (or Skip): the next step.
    void Next();
    // Abort (after the installer confirmed): the configuration from before the wizard.
    void Abort();
    // The wizard closes.
    void Close();
    void Sample(const TDerivedMeasures& m);
    // The auto-tune of step 7 or 8 finished.
    void TuneFinished();

    int Step() const { return m_step; }
    TWizardPage Page() const { return m_page; }
    bool SampleData() const { return m_sampleData; }
    bool NextEnabled() const { return m_nextEnabled; }
    bool NextFlashing() const { return m_nextFlashing; }
    bool NextIsSkip() const { return m_nextIsSkip; }
    bool AbortEnabled() const { return m_abortEnabled; }
    int Progress() const { return m_progress; }
    int Tick() const { return m_tick; }
    const QStringList& DetectLines() const { return m_detect; }
    const QStringList& ReportLines() const { return m_report; }
    const wizard::TTimingStats& Stats() const { return m_stats; }
    bool NewEcu() const { return m_newEcu; }
    const TDerivedMeasures& Current() const { return m_now; }
    // The ceiling of the petrol-time axis typed by the installer (both maxima take it).
    void SetTimingCeiling(double ms) {
        m_stats.Ceiling = ms;
        m_stats.MaxPetrol[0] = m_stats.MaxPetrol[1] = ms;
    }
    // The list items the report names (the window's combo box texts).
    void SetReportLists(const QStringList& rpmSources, const QStringList& lambdaTypes) {
        m_rpmSources = rpmSources;
        m_lambdaTypes = lambdaTypes;
    }

    // TConsumerInterface: the answers to the configuration write of step 1.
    void OnReply(const TFrame& reply) override;
    void OnFailure() override {}
    void OnTimeout() override {}

signals:
    void Changed();

private:
    void RunStep();
    void Write(const QList<int>& blocks, const std::function<void(TDataMap&)>& change = {},
               const QList<TBlockBank>& bankBlocks = {});
    void DetectCylinders(const TDerivedMeasures& m);
    void DetectRpmSource(const TDerivedMeasures& m);
    void ReportSequence();

    TDataMap& m_model;
    TWizardHost& m_host;
    int m_step = 0;
    TWizardPage m_page = TWizardPage::Welcome;
    bool m_sampleData = false;
    bool m_nextEnabled = false, m_nextFlashing = false, m_nextIsSkip = false;
    bool m_abortEnabled = false;
    bool m_engineWarned = false;
    bool m_newEcu = false;
    int m_tick = -1;
    int m_limit = 0;
    int m_envelopeDelay = -1;
    int m_progress = 0;
    TDerivedMeasures m_now;
    wizard::TTimingStats m_stats;
    QStringList m_detect;
    QStringList m_report;
    QList<TMainPage> m_mainPages; // the main window's pages shown while the wizard runs
    // What the wizard found, which Abort gives back: the strategy, and the configuration
    // the model keeps under the wizard's hold on the undo (nothing done while the wizard
    // shows, by it or by the installer, takes an undo point of its own).
    int m_strategyBefore = strategySlave;
    std::unique_ptr<TUndoHold> m_hold;
    // The full-group filter the sequence report found, written by the next step.
    std::optional<int> m_fullGroupFilter;
    QStringList m_rpmSources, m_lambdaTypes;
};

} // namespace ambrel
