// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAutoTune: the gas map auto-tune as a step machine without widgets. It measures the
// petrol injection time the car's own ECU produces on petrol (the reference), changes over
// to gas, measures it again (the car's ECU lengthens or shortens it when the gas mixture is
// off) and scales the gas map by the ratio until the two agree within 4 %. In the
// Compensated strategy the kit's fuel trim takes the place of the ratio, and lambda probes
// that stay rich or lean override it.
//
// Time comes only from Tick() (every 300 ms in the window, from the test in tests) and
// measures only from Sample() (every status reply while SampleData()). Requests and the
// window's side effects go through TAutoTuneHost; the configuration changes through the
// model's edit pipeline, so every map write is encoded, sent, marked unsaved and shown.
//
// What a run may leave in the ECU: the map it finished with, or, when it is stopped in any
// way (Cancel, the window closed, the link lost, the engine stopped), the gas map as it was
// before Start. A run that leaves the configuration as the window found it (started and
// cancelled) leaves its date as it was too. A correction factor that cannot be computed (0,
// negative or not finite) never scales a bank, and no cell leaves what the ECU image can
// hold: a cell a correction would push past it is held at the limit and listed in
// HeldCells().

#include "config/configuration.h"
#include "config/datamap.h"
#include "measure/measures.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace ambrel {

class TDataMap;
struct TEdit;

enum class TTuneMode : int { HighSpeed = 0, Idle = 1 };

// Why the last run ended without finishing: the installer or the program cancelled it, the
// engine stopped, the kit fell back to petrol without gas pressure, five passes did not
// agree, or the ECU stopped answering. None while a run goes on, after a success and
// before the first run.
enum class TTuneStop { None, Cancelled, EngineStopped, LowPressure, Unable, LinkLost };

// What the run needs of the world around it. Every call has a harmless default.
class TAutoTuneHost {
public:
    virtual ~TAutoTuneHost() = default;
    // A request queued without a consumer (fuel switch, solenoid test).
    virtual void SendCommand(const QByteArray& payload) { (void)payload; }
    // The live status the run samples (on, when shown).
    virtual void SetStatusUpdate(bool on) { (void)on; }
    // "Pressure is too low ...": a warning box with OK.
    virtual void ShowWarning(const QString& text) { (void)text; }
    // Timed feedback ("Autotuning successful").
    virtual void ShowMessage(const QString& text, int ms) { (void)text, (void)ms; }
    // The gas map changed: colour ranges and grids follow.
    virtual void MapsChanged() {}
    // The set-up wizard runs the auto-tune and waits for it.
    virtual bool WizardVisible() const { return false; }
    virtual void WizardTuneFinished() {}
    // The cancel button reads "Exit" after a success: a click closes the window.
    virtual void CloseWindow() {}
};

// A cell that a correction would have pushed out of the encoder's range.
struct THeldCell {
    int Bank = 1;
    int Row = 1; // 1..12
    int Col = 1; // 1..9
    double Wanted = 0;
    double Held = 0;
    bool operator==(const THeldCell&) const = default;
};

// One correction of the gas map, for reports (command line, tests).
struct TTuneCorrection {
    int Pass = 0;
    int Iteration = 0; // corrections done in the pass before this one
    std::array<double, 2> Factor{};  // 0: the bank was not scaled
    std::array<double, 2> Ratio{};   // average petrol time on gas / reference (Slave)
    std::array<int, 2> Lambda{};     // lambda check: 0 switching, 1 rich, 2 lean, 3 no probe
    int CellsChanged = 0;
    QList<THeldCell> Held;
    // Where the engine ran: average speed and the reference petrol time of bank 1.
    double Rpm = 0;
    double PetrolMs = 0;
};

class TAutoTune : public QObject {
    Q_OBJECT
public:
    // Timer period of the step machine.
    static constexpr int kTickMs = 300;
    // How far a Compensated fuel trim reading may stray from its block's average and still
    // count as steady, in trim points. The kit's trim follows a switching probe, so even a
    // settled trim swings a few points either side of where it settles, around 0 as much
    // as anywhere; a band in points holds the same at every level (a band in per cent of
    // the average closes up near 0 and cannot be met with a negative average). It is the
    // agreement band itself: a reading further from the average than the precision the
    // tuning works to means the trim is still on its way.
    static constexpr double kTrimSteadyBand = 4.0;
    // Range of a cell the ECU image can hold: Slave ratio in 128ths (one byte),
    // Compensated gas time in tenths of a millisecond (one byte).
    static constexpr double kSlaveRatioMin = 1.0 / 128;
    static constexpr double kSlaveRatioMax = 255.0 / 128;
    static constexpr double kCompTimeMin = 0.1;
    static constexpr double kCompTimeMax = 25.5;

    TAutoTune(TDataMap& model, TAutoTuneHost& host, QObject* parent = nullptr);

    // --- The window's published operations ---
    // Mode, keep-map flag and target speed: high speed by the cylinder count (3 to 5:
    // 3000 rpm, 6: 2700, others 2500), idle leaves the target as it is.
    void ShowTuning(TTuneMode mode, bool keepMap);
    // The window is shown: averages from `now`, adaptivity off, petrol asked for, step 0.
    void Show(const TDerivedMeasures& now);
    // The window closes: a run in progress is cancelled first, then the adaptivity
    // parameters come back and are written.
    void Close();
    void Start();
    // Cancel (and, after a success, Exit).
    void Cancel();
    // The link was lost or the ECU stopped answering: the run ends as by Cancel.
    void Abort();
    // One status reply (only while SampleData()).
    void Sample(const TDerivedMeasures& m);
    // One 300 ms step.
    void Tick();

    // --- State the window shows ---
    TTuneMode Mode() const { return m_mode; }
    bool KeepMap() const { return m_keepMap; }
    bool SampleData() const { return m_sampleData; }
    bool TimerOn() const { return m_timerOn; }
    int Step() const { return m_step; }
    int Pass() const { return m_pass; }
    int Iteration() const { return m_iteration; }
    int ActionCountdown() const { return m_actionCountdown; }
    int SettleCountdown() const { return m_settleCountdown; }
    int BlockSize() const { return m_blockSize; }
    int StabilityThreshold() const { return m_stability; }
    int SampleCount() const { return m_sampleCount; }
    double TargetRpm() const { return m_target; }
    void SetTargetRpm(double rpm) { m_target = rpm; }
    double SliderMax() const { return m_sliderMax; }
    int SliderSteps() const { return m_sliderSteps; }
    double WaterTarget() const { return m_waterTarget; }
    void SetWaterTarget(double celsius) { m_waterTarget = celsius; }
    QString Instructions() const { return m_instructions; }
    // The step's own text, without the dots that show the run is alive and without the
    // outcome of the last run: what a log prints once each time it changes.
    QString StepText() const;
    // Why the last run ended without finishing, and the text the window showed for it
    // (empty for a cancel or a lost link).
    TTuneStop StopReason() const { return m_stop; }
    QString Outcome() const { return m_outcome; }
    // Whether a status reply has arrived since the window was shown: before it the kit's
    // fuel is unknown and nothing is asked of it.
    bool HasStatus() const { return m_haveStatus; }
    int Progress() const { return m_progress; }
    bool LedLambda() const { return m_ledLambda; }
    bool LedRpm() const { return m_ledRpm; }
    bool LedTinj() const { return m_ledTinj; }
    bool StartEnabled() const { return m_startEnabled; }
    bool StartFlashing() const { return m_startFlashing; }
    bool CancelEnabled() const { return m_cancelEnabled; }
    bool CancelIsExit() const { return m_cancelIsExit; }
    bool SettingsEnabled() const { return m_settingsEnabled; } // slider and water temperature
    double ValueCorrection(int bank) const { return m_valueCorrection[Index(bank)]; }
    // How much richer (+) or leaner (-) the bank's gas map is now than at Start where the
    // engine runs (the operating point of the last petrol acquisition), in %; 0 until that
    // point is known and once a stopped run has put the map back.
    double NetCorrection(int bank) const { return m_netCorrection[Index(bank)]; }
    // Target band on the bank meters: empty when cleared.
    std::optional<std::pair<double, double>> BankBand(int bank) const { return m_band[Index(bank)]; }
    const TDerivedMeasures& Current() const { return m_now; }

    // --- Measures of the run ---
    double AverageRpm() const { return m_avgRpm; }
    double AveragePetrol(int bank) const { return m_avgPetrol[Index(bank)]; }
    double AverageTrim(int bank) const { return m_avgTrim[Index(bank)]; }
    double AveragePressure() const { return m_avgPressure; }
    double Reference(int bank) const { return m_reference[Index(bank)]; }
    double LambdaLow(int probe) const { return m_lambdaLow[Index(probe)]; }
    double LambdaHigh(int probe) const { return m_lambdaHigh[Index(probe)]; }
    double MapValueAtPoint(int bank) const { return m_valueAtPoint[Index(bank)]; }
    int RpmStable() const { return m_rpmStable; }
    int PetrolStable() const { return m_petrolStable; }
    int TrimStable() const { return m_trimStable; }
    // The configuration at the last Start (its gas map is what a stopped run puts back).
    const std::optional<TConfiguration>& Before() const { return m_before; }
    // Writes the gas map, its axes and the Slave offset of `from` into the model and the ECU.
    void RestoreGasMap(const TConfiguration& from);
    // Every correction of the run, in order, and the cells held at the encoder's limits.
    const QList<TTuneCorrection>& Corrections() const { return m_corrections; }
    QList<THeldCell> HeldCells() const;
    bool Succeeded() const { return m_step == 9; }
    bool Running() const { return m_step >= 1 && m_step <= 8; }

    // --- The computations, exposed for tests ---
    // 0 switching, 1 rich, 2 lean, 3 no probe, by the probe's envelopes and LambdaType.
    static int LambdaVerdict(int lambdaType, double low, double high);
    // The bank's map at the operating point (bilinear over the Slave axes, 1-based rules
    // of the flattening).
    static double MapValueAt(const TConfiguration& c, int bank, double rpm, double petrolMs);
    // The gas map of the strategy at a point, interpolated between its cells as the kit
    // does: Slave over the petrol time (load, ms) and speed, Compensated over the manifold
    // pressure (load, mbar) and speed; held at the axes' ends.
    static double GasMapAt(const TConfiguration& c, bool compensated, int bank, double rpm, double load);
    // The gas pressure rounded to the 50 mbar step the pressure correction is built on.
    static int RoundPressure(double mbar);
    // The reducer type the measured pressure calls for; nothing for an engine the rule
    // does not cover.
    static std::optional<int> ReducerFor(int fuel, int cylinders, bool supercharged, int roundedMbar);

signals:
    // The displayed state changed (after each tick, sample and operation).
    void Changed();

private:
    static std::size_t Index(int bank) { return bank == 2 ? 1 : 0; }
    void ResetCounters();
    void RequestPetrol();
    void RequestGas();
    bool RpmTest();
    bool PetrolTest();
    bool TrimTest();
    int LambdaCheck(int bank);
    QString StepMessage() const;
    QString ModeText() const;
    void UpdateInstructions();
    void EngineCheck();
    void Evaluate();
    bool Converged() const;
    void Succeed();
    void CancelRun(bool restore);
    // Cells of the current strategy's gas map of a bank.
    TMap12x9& GasMap(TConfiguration& c, int bank) const;
    bool Compensated() const;
    int Banks() const;
    // Multiplies the bank's cells in the columns of the mode; true when anything changed.
    void ApplyFactors(const std::array<double, 2>& factors, TTuneCorrection& record);
    void Flatten();
    void Reshape();
    void PressureSetUp();
    // The gas map and what goes with it, written through the edit pipeline.
    void WriteGasMap(const std::function<void(TConfiguration&)>& change);
    // Every edit of the run: the date the configuration had when the window was shown stays
    // while the configuration differs from that one only by the adaptivity the run switches
    // off for its time.
    void ApplyTuneEdit(TEdit& edit);
    void SetBands(bool on);
    // The operating point is measured (end of a petrol acquisition): the net correction is
    // judged there from now on.
    void SetOperatingPoint();
    void UpdateNetCorrection();
    void Stop(TTuneStop reason, const QString& outcome = {});

    TDataMap& m_model;
    TAutoTuneHost& m_host;

    TTuneMode m_mode = TTuneMode::HighSpeed;
    bool m_keepMap = true;
    // The run's hold on the model's undo, from Start to the end of the run: the run's edits
    // take no undo point of their own, and a successful run is one entry of the history
    // that gives back the configuration from before Start (under the set-up wizard the
    // wizard's own hold stands instead). A stopped run puts the map back itself.
    std::unique_ptr<TUndoHold> m_undoHold;
    bool m_sampleData = false;
    bool m_timerOn = false;
    int m_step = 0;
    int m_pass = 0;
    int m_iteration = 0;
    int m_actionCountdown = -1;
    int m_settleCountdown = 0;
    int m_blockSize = 19;
    int m_stability = 30;
    double m_target = 2500;
    double m_sliderMax = 6000;
    int m_sliderSteps = 6;
    double m_waterTarget = 70;

    TDerivedMeasures m_now;
    int m_sampleCount = 0;
    double m_sumRpm = 0, m_sumMap = 0;
    int m_countRpm = 0;
    std::array<double, 2> m_sumPetrol{}, m_sumTrim{};
    int m_countPetrol = 0, m_countTrim = 0;
    double m_sumPressure = 0;
    int m_countPressure = 0;
    int m_rpmStable = 0, m_petrolStable = 0, m_trimStable = 0;

    double m_avgRpm = 0, m_avgMap = 0;
    std::array<double, 2> m_avgPetrol{}, m_avgTrim{};
    double m_avgPressure = 0;
    std::array<double, 2> m_lambdaLow{}, m_lambdaHigh{};
    std::array<double, 2> m_reference{};
    std::array<double, 2> m_valueAtPoint{};
    std::array<double, 2> m_valueCorrection{};
    std::array<double, 2> m_netCorrection{};
    // Where the engine ran at the last petrol acquisition: speed, and per bank the load the
    // strategy's gas map is read at (petrol time or manifold pressure).
    bool m_pointKnown = false;
    double m_pointRpm = 0;
    std::array<double, 2> m_pointLoad{};
    std::array<std::optional<std::pair<double, double>>, 2> m_band{};

    // The configuration at Start (its gas maps, axes and Offset are what a stopped run
    // puts back); the adaptivity parameters as the window found them.
    std::optional<TConfiguration> m_before;
    // The configuration when the window was shown, whose date a run that changes nothing
    // keeps.
    std::optional<TConfiguration> m_atShow;
    bool m_savedAdaptivePetrol = false, m_savedAdaptiveGas = false, m_savedAcquire = false;
    bool m_adaptivitySaved = false;

    QString m_instructions;
    QString m_message;  // the current step's message
    QString m_outcome;  // why the last run stopped, kept under the step-0 text
    TTuneStop m_stop = TTuneStop::None;
    bool m_haveStatus = false;
    bool m_petrolOwed = false; // petrol is asked for at the first status reply
    int m_progress = 0;
    bool m_ledLambda = false, m_ledRpm = false, m_ledTinj = false;
    bool m_startEnabled = false, m_startFlashing = false;
    bool m_cancelEnabled = false, m_cancelIsExit = false;
    bool m_settingsEnabled = true;
    QList<TTuneCorrection> m_corrections;
};

} // namespace ambrel
