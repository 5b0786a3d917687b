// SPDX-License-Identifier: GPL-3.0-or-later
#include "autotune.h"

#include "config/datamap.h"
#include "link/commands.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// RpmTest takes readings only within this distance of m_target: with a target of 2500 it accepts
// 2200 to 2800 rpm.
constexpr int kRpmWindow = 300;       // rpm either side of the target
constexpr int kRpmStableTicks = 15;   // ticks of steady speed the RPM test needs
// It is used in two ways. With Compensated it is a band in trim points, checked by Converged and
// SetBands. Otherwise it is a percentage of the petrol reference, so a reference of 5.0 ms agrees
// with averages from 4.8 to 5.2 ms.
constexpr double kAgreement = 4.0;    // % of the reference (or of fuel trim) that counts as tuned
// Evaluate applies a correction at iterations 0 through this value. Once the count passes it, the
// pass ends. It starts again from step 2, or the run stops when the pass limit is reached too.
constexpr int kMaxIterations = 4;     // corrections per pass before the next pass
// Evaluate gives up with TTuneStop::Unable only when a pass numbered above this value reaches the
// iteration limit. Passes that converge go on after pass 1, or end in Succeed from pass 2 on.
constexpr int kMaxPasses = 4;         // passes before the run gives up
// Evaluate uses this factor for a bank whose lambda verdict is 1, and kLeanFactor for verdict 2,
// in place of the measured ratio.
constexpr double kRichFactor = 0.9;
constexpr double kLeanFactor = 1.1;
// In step 7 a fall back to petrol is retried on gas only while the averaged gas pressure is above
// this value. Otherwise the run stops with TTuneStop::LowPressure.
constexpr double kLowPressureMbar = 300;

// Rejects NaN, infinities, zero and negative factors. Evaluate turns these into 0, and a 0 factor
// leaves the bank's map and its m_valueCorrection untouched.
bool Usable(double factor) {
    return std::isfinite(factor) && factor > 0;
}

} // namespace

TAutoTune::TAutoTune(TDataMap& model, TAutoTuneHost& host, QObject* parent)
    : QObject(parent), m_model(model), m_host(host) {
    m_instructions = ModeText();
}

// This flag decides what the tuning reads. Compensated runs judge the kit's fuel trim and skip the
// lambda checks. The other strategy compares petrol injection times with the reference.
bool TAutoTune::Compensated() const {
    return m_model.Config().StrategyFlag == strategyCompensated;
}

// Any bank count above 1 counts as two banks, so 0 and 1 both give one bank.
int TAutoTune::Banks() const {
    return m_model.Config().Banks > 1 ? 2 : 1;
}

// Returns a reference into the configuration passed in, so callers can read it or assign a whole
// map. Bank 2 picks the second map and any other value picks bank 1.
TMap12x9& TAutoTune::GasMap(TConfiguration& c, int bank) const {
    if (Compensated())
        return bank == 2 ? c.TempiGas_Comp_banco2 : c.TempiGas_Comp_banco1;
    return bank == 2 ? c.Rapporti_Slave_banco2 : c.Rapporti_Slave_banco1;
}

// ------------------------------------------------------------------ texts

QString TAutoTune::ModeText() const {
    // The target is printed without decimals in a four-character field: 2500 gives "2500", and 800
    // gives " 800".
    if (m_mode == TTuneMode::Idle)
        return tr("Let idle and press START");
    // One text with the speed in it, so that each language places the number and its unit.
    return tr("Rev up to %1RPM and press START").arg(QString::asprintf("%4.0f", m_target));
}

// Steps 1 to 7 have texts of their own. Step 8, the idle step 0 and the finished step 9 fall
// through to the last stored message.
QString TAutoTune::StepMessage() const {
    switch (m_step) {
    case 1:
        return tr("Waiting to warm up the engine");
    case 2:
        return tr("Swtiching to petrol");
    case 3:
        return tr("Waiting to settle");
    case 4:
        if (m_mode == TTuneMode::Idle)
            return tr("Acquiring petrol time - let idle");
        return tr("Acquiring petrol time - rev up to %1RPM").arg(QString::asprintf("%4.0f", m_target));
    case 5:
        return tr("Switching to gas - don't move the throttle");
    case 6:
    case 7:
        return tr("Acquiring gas time - don't move the throttle");
    default:
        return m_message; // the evaluation keeps the acquisition's message
    }
}

// Outside a run, Tick's step 0 may put the last outcome on a line above the instructions. Taking
// the last section by newline shows only the instruction line.
QString TAutoTune::StepText() const {
    if (m_step >= 1 && m_step <= 8)
        return StepMessage();
    return m_instructions.section(QLatin1Char('\n'), -1); // under the outcome of the last run
}

// The step's message with one to three dots that come and go, so the installer sees the
// run is alive.
void TAutoTune::UpdateInstructions() {
    // A new step's message replaces the text. On the following ticks the same message gets one,
    // two and then three dots. On the next tick the size is over the message plus two, and the
    // text starts again without dots.
    m_message = StepMessage();
    if (!m_instructions.startsWith(m_message) || m_instructions.size() > m_message.size() + 2)
        m_instructions = m_message;
    else
        m_instructions += QLatin1Char('.');
}

// ------------------------------------------------------------------ operations

void TAutoTune::ShowTuning(TTuneMode mode, bool keepMap) {
    // Only the high-speed mode sets a target: 3000 rpm for 3 to 5 cylinders, 2700 for 6, and 2500
    // for any other count. The idle mode leaves m_target as it was.
    m_mode = mode;
    m_keepMap = keepMap;
    if (mode == TTuneMode::HighSpeed) {
        m_sliderMax = 6000;
        m_sliderSteps = 6;
        const int cylinders = m_model.Config().Cylinders;
        m_target = cylinders >= 3 && cylinders <= 5 ? 3000 : cylinders == 6 ? 2700 : 2500;
    } else {
        m_sliderMax = 1000;
        m_sliderSteps = 4;
    }
    emit Changed();
}

// Seeds every average and the lambda envelope with the present readings, so the first stability
// tests compare against real values. Index 4 of PetrolTime is the second bank's reading, here and
// in Sample and PetrolTest.
void TAutoTune::Show(const TDerivedMeasures& now) {
    m_now = now;
    m_avgRpm = now.RPM;
    m_avgMap = now.MAP;
    m_avgPetrol = {now.PetrolTime[0], now.PetrolTime[4]};
    m_avgTrim = {now.FuelTrim1, now.FuelTrim2};
    m_lambdaLow = m_lambdaHigh = {now.Lambda1, now.Lambda2};
    m_avgPressure = 0;
    m_reference = {};
    m_valueAtPoint = {};
    ResetCounters();
    m_startEnabled = m_startFlashing = false;
    m_cancelEnabled = false;
    m_cancelIsExit = false;
    m_settingsEnabled = true;
    m_outcome.clear();
    m_stop = TTuneStop::None;
    m_corrections.clear();
    m_pointKnown = false;
    m_netCorrection = {};
    m_atShow = m_model.Config();
    m_host.SetStatusUpdate(true);

    // The ECU must not adapt its maps while they are being tuned; the kit's own trim and
    // lambda emulation are what the Compensated tuning reads.
    m_savedAdaptivePetrol = m_model.Config().AdaptivePetrol;
    m_savedAdaptiveGas = m_model.Config().AdaptiveGas;
    m_savedAcquire = m_model.Config().Acquire;
    // Close writes the three saved flags back only while this is set, and clears it, so they are
    // restored once.
    m_adaptivitySaved = true;
    TEdit edit;
    edit.UndoPoint = false;
    edit.Blocks = {2, 5};
    const bool compensated = Compensated();
    // The strategy is read once, before the edit, and captured by value. FuelTrim and
    // LambdaEmulation are switched on only for the Compensated tuning and off otherwise.
    edit.Change = [compensated](TDataMap& c) {
        c.MutableConfig().AdaptivePetrol = c.MutableConfig().AdaptiveGas = c.MutableConfig().Acquire =
            c.MutableConfig().AdaptiveSlave = false;
        c.MutableConfig().FuelTrim = compensated;
        c.MutableConfig().LambdaEmulation = compensated;
    };
    ApplyTuneEdit(edit);

    // Petrol is asked for once a status reply has told which fuel the engine runs on: a
    // switch pressed blind on a car already on petrol would start a change-over to gas.
    m_haveStatus = false;
    // Cleared either by Start, when a status reply has already arrived, or by the first Sample
    // that follows.
    m_petrolOwed = true;
    m_pass = 0;
    m_iteration = 0;
    m_step = 0;
    // Sampling and ticking begin now, but the run stays in step 0 until Start moves it to step 1.
    m_sampleData = true;
    m_timerOn = true;
    emit Changed();
}

// A run still in progress is cancelled first. That puts its gas map back before the adaptivity
// flags are written again.
void TAutoTune::Close() {
    if (Running())
        Stop(TTuneStop::Cancelled);
    m_timerOn = false;
    m_sampleData = false;
    m_actionCountdown = -1;
    m_host.SendCommand(Payload::SolenoidTest(false));
    if (m_adaptivitySaved) {
        TEdit edit;
        edit.UndoPoint = false;
        edit.Blocks = {2};
        const bool petrol = m_savedAdaptivePetrol, gas = m_savedAdaptiveGas, acquire = m_savedAcquire;
        edit.Change = [=](TDataMap& c) {
            c.MutableConfig().AdaptivePetrol = petrol;
            c.MutableConfig().AdaptiveGas = gas;
            c.MutableConfig().Acquire = acquire;
        };
        ApplyTuneEdit(edit);
        m_adaptivitySaved = false;
    }
    m_undoHold.reset();
    m_host.MapsChanged();
    emit Changed();
}

void TAutoTune::Start() {
    m_valueCorrection = {};
    m_netCorrection = {};
    m_pointKnown = false;
    m_valueAtPoint = {};
    ResetCounters();
    m_pass = 1;
    m_iteration = 0;
    m_actionCountdown = 0;
    m_outcome.clear();
    m_stop = TTuneStop::None;
    m_corrections.clear();
    // Without a status reply the request stays owed, and the first Sample sends it.
    if (m_haveStatus) {
        m_petrolOwed = false;
        RequestPetrol();
    }

    // The configuration before the run: what a stopped run puts back, and what the hold on
    // the undo keeps, taken with the adaptivity parameters as the window found them so that
    // one Undo gives back exactly the configuration from before the tuning.
    m_before = m_model.Config();
    if (!m_undoHold) {
        TConfiguration found = m_model.Config();
        if (m_adaptivitySaved) {
            found.AdaptivePetrol = m_savedAdaptivePetrol;
            found.AdaptiveGas = m_savedAdaptiveGas;
            found.Acquire = m_savedAcquire;
        }
        m_undoHold = m_model.HoldUndo(tr("Auto-tune: gas map"), found);
    }
    if (!m_keepMap) {
        // The factory gas map of this fuel and aspiration, with its axes (and the Slave
        // offset): the other maps stay as they are.
        TConfiguration defaults = m_model.Config();
        // The defaults are computed on a copy. Only the axes and gas maps picked below reach the
        // live configuration, so the other maps stay as they are.
        defaults.SetMapDefaults(m_model.Config().Fuel, m_model.Config().Supercharged);
        WriteGasMap([&defaults, this](TConfiguration& c) {
            if (Compensated()) {
                c.Giri_Comp = defaults.Giri_Comp;
                c.MAP_Comp = defaults.MAP_Comp;
            } else {
                c.Giri_Slave = defaults.Giri_Slave;
                c.TempiBenzina_Slave = defaults.TempiBenzina_Slave;
                c.Offset = defaults.Offset;
            }
            // Both banks get their factory map, even on a one-bank car.
            for (const int bank : {1, 2})
                GasMap(c, bank) = GasMap(defaults, bank);
        });
    }
    m_settingsEnabled = false;
    m_startEnabled = m_startFlashing = false;
    m_cancelEnabled = true;
    m_cancelIsExit = false;
    m_step = 1;
    emit Changed();
}

// After a finished run outside the wizard, Cancel acts as EXIT. CancelRun(false) resets the
// controls but keeps the tuned map, the fuel and the solenoid state, and the window closes.
// Otherwise a running tuning is stopped with its map restored, and an idle one is reset with
// restore.
void TAutoTune::Cancel() {
    if (m_cancelIsExit) {
        CancelRun(false);
        m_host.CloseWindow();
        return;
    }
    if (Running())
        Stop(TTuneStop::Cancelled);
    else
        CancelRun(true);
}

// Does nothing outside a run. A run in progress stops as LinkLost and puts its map back.
void TAutoTune::Abort() {
    if (Running())
        Stop(TTuneStop::LinkLost);
}

// The outcome text is shown by Tick's step 0 above the instructions until the next Start clears
// it.
void TAutoTune::Stop(TTuneStop reason, const QString& outcome) {
    m_stop = reason;
    m_outcome = outcome;
    CancelRun(true);
}

void TAutoTune::CancelRun(bool restore) {
    // Read before m_step is cleared, so the map is restored only when the cancel interrupts a run.
    const bool wasRunning = Running();
    m_step = 0;
    const TTuneMode mode = m_mode;
    // ModeText is evaluated with the mode forced to HighSpeed, which gives the rev-up text with
    // m_target. The real mode is put back at once.
    m_mode = TTuneMode::HighSpeed;
    m_instructions = ModeText(); // the next tick shows the mode's own text
    m_mode = mode;
    m_actionCountdown = -1;
    m_startEnabled = m_startFlashing = false;
    m_cancelEnabled = false;
    m_settingsEnabled = true;
    SetBands(false);
    ResetCounters();
    // Without restore, the fuel, the solenoid test, the map and any undo hold are left as they
    // are.
    if (!restore)
        return;
    m_host.SendCommand(Payload::SolenoidTest(false));
    // An engine still on gas is sent back to petrol with a long press.
    if (!m_now.OnPetrol)
        m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
    // m_before holds the configuration taken at Start, so a cancel before any run changes nothing.
    if (wasRunning && m_before)
        RestoreGasMap(*m_before);
    // The map is back as it was: the run leaves nothing to undo.
    if (m_undoHold) {
        m_undoHold->Drop();
        m_undoHold.reset();
    }
    UpdateNetCorrection();
    m_host.MapsChanged();
    emit Changed();
}

// ------------------------------------------------------------------ sampling

void TAutoTune::ResetCounters() {
    m_sampleCount = 0;
    m_sumRpm = 0;
    m_sumMap = 0;
    m_countRpm = 0;
    m_sumPetrol = {};
    m_sumTrim = {};
    m_countPetrol = m_countTrim = 0;
    m_sumPressure = 0;
    m_countPressure = 0;
    m_rpmStable = m_petrolStable = m_trimStable = 0;
    m_progress = 0;
}

// m_now is updated even when sampling is off, so Tick, CancelRun and Close always see the latest
// measures.
void TAutoTune::Sample(const TDerivedMeasures& m) {
    m_now = m;
    if (!m_sampleData)
        return;
    m_haveStatus = true;
    if (m_petrolOwed) {
        m_petrolOwed = false;
        RequestPetrol();
    }
    // Each reading is divided by the block size before it is added, so the sum is the block's mean
    // once the block fills. With a block of 4 and RPM 2000, 2100, 2200 and 2300, the average
    // becomes 2150. Between blocks the previous mean stays in use.
    const double n = m_blockSize;
    ++m_sampleCount;
    m_sumRpm += m.RPM / n;
    m_sumMap += m.MAP / n;
    if (++m_countRpm >= m_blockSize) {
        m_avgRpm = m_sumRpm;
        m_avgMap = m_sumMap;
        m_sumRpm = 0;
        m_sumMap = 0;
        m_countRpm = 0;
    }
    // Bank 2 sums are kept only on two-bank cars, so its averages stay at their seeded or cleared
    // values otherwise.
    const bool two = Banks() > 1;
    m_sumPetrol[0] += m.PetrolTime[0] / n;
    if (two)
        m_sumPetrol[1] += m.PetrolTime[4] / n;
    if (++m_countPetrol >= m_blockSize) {
        m_avgPetrol[0] = m_sumPetrol[0];
        if (two)
            m_avgPetrol[1] = m_sumPetrol[1];
        m_sumPetrol = {};
        m_countPetrol = 0;
    }
    m_sumTrim[0] += m.FuelTrim1 / n;
    if (two)
        m_sumTrim[1] += m.FuelTrim2 / n;
    if (++m_countTrim >= m_blockSize) {
        m_avgTrim[0] = m_sumTrim[0];
        if (two)
            m_avgTrim[1] = m_sumTrim[1];
        m_sumTrim = {};
        m_countTrim = 0;
    }
    // The gas pressure is only meaningful on gas, so it is averaged only then.
    if (!m.OnPetrol) {
        m_sumPressure += m.GasPressure / n;
        if (++m_countPressure >= m_blockSize) {
            m_avgPressure = m_sumPressure;
            m_sumPressure = 0;
            m_countPressure = 0;
        }
    }
    // Each envelope edge moves a third of the way towards a new extreme and never moves back until
    // it is re-seeded in Show or in steps 3 and 6. A low of 0.6 and a reading of 0.3 give a new
    // low of 0.5.
    const std::array<double, 2> lambda = {m.Lambda1, m.Lambda2};
    for (std::size_t k = 0; k < 2; ++k) {
        if (lambda[k] < m_lambdaLow[k])
            m_lambdaLow[k] = (lambda[k] + 2 * m_lambdaLow[k]) / 3;
        if (lambda[k] > m_lambdaHigh[k])
            m_lambdaHigh[k] = (lambda[k] + 2 * m_lambdaHigh[k]) / 3;
    }
    emit Changed();
}

// ------------------------------------------------------------------ tests of stability

bool TAutoTune::RpmTest() {
    // A tick passes when the speed is within the window of the target and within 15% of the
    // running average. A miss also restarts the petrol stability and clears the petrol and trim
    // averages, so the acquisition begins again.
    const double rpm = m_now.RPM;
    if (std::abs(rpm - m_target) <= kRpmWindow && std::abs(rpm - m_avgRpm) <= 0.15 * m_avgRpm) {
        ++m_rpmStable;
    } else {
        m_rpmStable = m_petrolStable = 0;
        m_avgPetrol = {};
        m_avgTrim = {};
    }
    return m_rpmStable >= kRpmStableTicks;
}

bool TAutoTune::PetrolTest() {
    // A zero reading never counts as steady. After an average has been cleared to 0, no reading
    // passes until the next block yields a fresh average.
    const auto steady = [](double now, double average) {
        return now != 0 && std::abs(now - average) <= 0.2 * average;
    };
    bool ok = steady(m_now.PetrolTime[0], m_avgPetrol[0]);
    if (Banks() > 1)
        ok = ok && steady(m_now.PetrolTime[4], m_avgPetrol[1]);
    if (ok) {
        ++m_petrolStable;
    } else {
        m_petrolStable = m_rpmStable = 0;
        m_avgPetrol = {};
    }
    return m_petrolStable >= m_stability;
}

bool TAutoTune::TrimTest() {
    bool ok = std::abs(m_now.FuelTrim1 - m_avgTrim[0]) <= kTrimSteadyBand;
    if (Banks() > 1)
        ok = ok && std::abs(m_now.FuelTrim2 - m_avgTrim[1]) <= kTrimSteadyBand;
    if (ok) {
        ++m_trimStable;
    } else {
        m_trimStable = m_rpmStable = 0;
        m_avgTrim = {};
    }
    return m_trimStable >= m_stability;
}

// Verdict 0 means the probe swings widely enough. 1 and 2 mean it stays below the swing threshold
// on one side or the other, and 3 means no probe check. For the same low value, type 3 returns the
// opposite verdict of type 2.
int TAutoTune::LambdaVerdict(int lambdaType, double low, double high) {
    const double swing = high - low;
    switch (lambdaType) {
    case 0:
        return 3;
    case 1:
        return swing >= 0.5 ? 0 : low > 0.5 ? 1 : 2;
    case 2:
        return swing >= 2.5 ? 0 : low > 2.5 ? 1 : 2;
    case 3:
        return swing >= 2.5 ? 0 : low > 2.5 ? 2 : 1;
    case 4:
        return swing >= 0.4 ? 0 : low > 1.2 ? 1 : 2;
    default:
        return 3; // a probe type without a rule is treated as no probe
    }
}

// A verdict of 1 or 2 restarts the RPM and petrol stability, so the petrol reference is taken only
// while the probe swings.
int TAutoTune::LambdaCheck(int bank) {
    const std::size_t k = Index(bank);
    const int verdict = LambdaVerdict(m_model.Config().LambdaType, m_lambdaLow[k], m_lambdaHigh[k]);
    if (verdict == 1 || verdict == 2) {
        m_petrolStable = m_rpmStable = 0;
        m_avgPetrol = {};
    }
    return verdict;
}

// ------------------------------------------------------------------ step machine

void TAutoTune::EngineCheck() {
    if (m_now.EngineState != esEngineOn)
        Stop(TTuneStop::EngineStopped, tr("The engine stopped: the gas map was put back as it was."));
}

// A pending change-over is answered with a short press and an engine on gas with a long press.
// When the engine is already on petrol, the pending action is cancelled instead.
void TAutoTune::RequestPetrol() {
    ResetCounters();
    if (m_now.ChangeoverPending)
        m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Short));
    else if (!m_now.OnPetrol)
        m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
    else
        m_actionCountdown = -1;
}

void TAutoTune::RequestGas() {
    ResetCounters();
    if (m_now.OnPetrol)
        m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
    else
        m_actionCountdown = -1;
}

// The Compensated band is ±kAgreement trim points. The other band is 96% to 104% of the petrol
// reference, so a 5.0 ms reference gives 4.8 to 5.2 ms.
void TAutoTune::SetBands(bool on) {
    for (const int bank : {1, 2}) {
        const std::size_t k = Index(bank);
        if (!on)
            m_band[k].reset();
        else if (Compensated())
            m_band[k] = std::make_pair(-kAgreement, kAgreement);
        else
            m_band[k] = std::make_pair(m_reference[k] * 0.96, m_reference[k] * 1.04);
    }
}

// Steps run in order: 0 waits for START, 1 warms up, 2 switches to petrol with the solenoid test,
// 3 settles, and 4 takes the petrol reference. Then 5 switches to gas, 6 sets up the acquisition,
// 7 acquires on gas, 8 evaluates, and 9 is finished.
void TAutoTune::Tick() {
    if (!m_timerOn)
        return;
    if (m_step >= 1 && m_step <= 8)
        UpdateInstructions();
    // A positive countdown falls by one each tick, and the action it guards fires while it reads
    // 0. Negative values are held at -1, meaning no action is due.
    if (m_actionCountdown > 0)
        --m_actionCountdown;
    else if (m_actionCountdown < 0)
        m_actionCountdown = -1;

    const bool highSpeed = m_mode == TTuneMode::HighSpeed;
    switch (m_step) {
    case 0:
        m_ledLambda = true;
        m_ledRpm = m_ledTinj = false;
        if (m_now.EngineState == esEngineOn) {
            m_startEnabled = m_startFlashing = true;
            m_instructions = ModeText();
        } else {
            m_startEnabled = m_startFlashing = false;
            m_instructions = tr("Please start the engine now...");
        }
        if (!m_outcome.isEmpty())
            m_instructions = m_outcome + QLatin1Char('\n') + m_instructions;
        break;
    case 1:
        if (m_now.ReducerTemp >= m_waterTarget)
            m_step = 2;
        break;
    case 2:
        // The request is repeated until the engine reports petrol. Each resend sets the countdown
        // to 3, so the next resend comes three ticks later.
        if (m_actionCountdown == 0) {
            m_settleCountdown = 9;
            m_blockSize = highSpeed ? 19 : 27;
            m_stability = highSpeed ? 30 : 36;
            RequestPetrol();
            m_host.SendCommand(Payload::SolenoidTest(true));
            m_actionCountdown = 3;
        }
        if (m_now.OnPetrol) {
            m_actionCountdown = -1;
            m_step = 3;
        }
        break;
    case 3:
        // The lambda envelope is re-seeded on every settling tick, so step 4 measures the swing
        // from the end of settling.
        m_lambdaLow = m_lambdaHigh = {m_now.Lambda1, m_now.Lambda2};
        // The first pass goes straight on. Later passes stay in step 3 for ten ticks, as the
        // countdown runs from 9 to 0 and the tick after it moves on.
        if (m_pass == 1) {
            m_step = 4;
        } else if (m_settleCountdown < 1) {
            m_settleCountdown = 9;
            m_step = 4;
        } else {
            --m_settleCountdown;
        }
        EngineCheck();
        break;
    case 4: {
        const bool rpm = RpmTest();
        const bool petrol = PetrolTest() || Compensated();
        bool lambda = true;
        if (!Compensated()) {
            const int first = LambdaCheck(1);
            lambda = first == 0 || first == 3;
            if (lambda && Banks() > 1) {
                const int second = LambdaCheck(2);
                lambda = second == 0 || second == 3;
            }
        }
        // The lambda LED lights when both lambda and speed fail, the RPM LED when only the speed
        // fails, and the injection LED when both hold.
        m_ledLambda = !lambda && !rpm;
        m_ledRpm = lambda && !rpm;
        m_ledTinj = lambda && rpm;
        if (lambda)
            m_progress = std::min(100, (m_rpmStable * 10) / kRpmStableTicks + (m_petrolStable * 90) / m_stability);
        if (rpm && petrol && lambda) {
            m_reference = m_avgPetrol;
            SetOperatingPoint();
            // Only high-speed runs of the non-Compensated strategy reshape the map, with Flatten
            // on pass 1 and Reshape on pass 2.
            if (!Compensated() && highSpeed) {
                if (m_pass == 1)
                    Flatten();
                else if (m_pass == 2)
                    Reshape();
            }
            SetBands(true);
            // Left at 0, the countdown makes step 5 ask for gas on the very next tick.
            m_actionCountdown = 0;
            m_step = 5;
        }
        EngineCheck();
        break;
    }
    case 5:
        if (m_actionCountdown == 0) {
            RequestGas();
            m_actionCountdown = -1;
        }
        if (!m_now.OnPetrol)
            m_step = 6;
        EngineCheck();
        break;
    case 6:
        ResetCounters();
        // On the first pass the gas block grows with each correction. At high speed it holds 4, 8,
        // 12 and so on samples, and at idle 8, 16 and so on. Later passes use the full blocks set
        // in step 2.
        if (m_pass == 1)
            m_blockSize = highSpeed ? 4 * m_iteration + 4 : 8 * m_iteration + 8;
        else
            m_blockSize = highSpeed ? 19 : 27;
        // Runs once per run, after the first correction of the second high-speed pass.
        if (highSpeed && m_pass == 2 && m_iteration == 1)
            PressureSetUp();
        m_avgPetrol = {};
        m_avgTrim = {};
        // Seeded with the present pressure, so a fall back to petrol before the first block ends
        // is judged on a real value.
        m_avgPressure = m_now.GasPressure;
        m_lambdaLow = m_lambdaHigh = {m_now.Lambda1, m_now.Lambda2};
        m_progress = 0;
        m_step = 7;
        m_message = StepMessage();
        m_instructions = m_message;
        break;
    case 7:
        // An engine that stops drops the kit back to petrol as well: it is told as stopped,
        // not as a want of gas pressure.
        if (m_now.EngineState != esEngineOn) {
            EngineCheck();
            break;
        }
        if (m_now.OnPetrol) {
            // The kit fell back to petrol: try again while there is gas pressure.
            if (m_avgPressure > kLowPressureMbar) {
                m_actionCountdown = 0;
                m_step = 5;
            } else {
                const QString warning = tr("Pressure is too low. Please check gas lock-off solenoid.");
                Stop(TTuneStop::LowPressure, warning);
                m_host.ShowWarning(warning);
            }
            break;
        }
        // Pass 1 only counts samples. With a block of 8, six samples show 75%, and the eighth
        // moves to step 8.
        if (m_pass == 1) {
            m_progress = std::min(100, m_sampleCount * 100 / std::max(1, m_blockSize));
            if (m_sampleCount >= m_blockSize)
                m_step = 8;
        } else if (!Compensated()) {
            const bool steady = PetrolTest();
            m_progress = std::min(100, m_petrolStable * 100 / m_stability);
            if (steady)
                m_step = 8;
        } else {
            const bool steady = TrimTest();
            m_progress = std::min(100, m_trimStable * 100 / m_stability);
            if (steady)
                m_step = 8;
        }
        EngineCheck();
        break;
    case 8:
        Evaluate();
        break;
    default:
        break;
    }
    emit Changed();
}

bool TAutoTune::Converged() const {
    const bool two = Banks() > 1;
    // The kit's trim tells how far the map is off, either way: a large negative trim is a
    // map that is too rich, not one that agrees.
    if (Compensated())
        return std::abs(m_avgTrim[0]) <= kAgreement && (!two || std::abs(m_avgTrim[1]) <= kAgreement);
    const auto agrees = [](double reference, double average) {
        return std::abs(reference - average) <= reference * kAgreement / 100;
    };
    return agrees(m_reference[0], m_avgPetrol[0]) && (!two || agrees(m_reference[1], m_avgPetrol[1]));
}

void TAutoTune::Evaluate() {
    // At the iteration limit the pass starts over from step 2 on petrol, or the run stops. Setting
    // the instructions to the outcome shows the failure at once.
    if (m_iteration > kMaxIterations) {
        SetBands(false);
        if (m_pass > kMaxPasses) {
            Stop(TTuneStop::Unable, tr("Unable to finish - set the map manually"));
            m_instructions = m_outcome;
        } else {
            ++m_pass;
            m_iteration = 0;
            m_actionCountdown = 0;
            m_step = 2;
        }
        return;
    }
    // Convergence counts only after at least one correction in this pass. A converged pass 1 leads
    // to another pass, and a converged later pass succeeds.
    if (Converged() && m_iteration >= 1) {
        if (m_pass < 2) {
            ++m_pass;
            m_iteration = 0;
            m_actionCountdown = 0;
            m_step = 2;
        } else {
            Succeed();
        }
        return;
    }

    TTuneCorrection record;
    record.Pass = m_pass;
    record.Iteration = m_iteration;
    record.Rpm = m_avgRpm;
    record.PetrolMs = m_reference[0];
    std::array<double, 2> factors{};
    const std::array<double, 2> trims = {m_now.FuelTrim1, m_now.FuelTrim2};
    for (const int bank : {1, 2}) {
        const std::size_t k = Index(bank);
        // The second bank is skipped on one-bank cars or when it has no reference.
        if (bank == 2 && (Banks() < 2 || m_reference[1] == 0))
            break;
        if (!Compensated() && m_reference[k] != 0)
            record.Ratio[k] = m_avgPetrol[k] / m_reference[k];
        const int verdict = LambdaCheck(bank);
        record.Lambda[k] = verdict;
        // With Compensated a trim of +6 gives a factor of 1.06. Otherwise an average of 5.5 ms
        // against a 5.0 ms reference gives 1.1.
        if (verdict == 1)
            factors[k] = kRichFactor;
        else if (verdict == 2)
            factors[k] = kLeanFactor;
        else if (Compensated())
            factors[k] = (100 + trims[k]) / 100;
        else
            factors[k] = m_reference[k] != 0 ? m_avgPetrol[k] / m_reference[k] : 0.0;
        // An average cleared by this very check (or a reference of 0) gives no factor:
        // the bank is left as it is rather than scaled by 0.
        if (!Usable(factors[k]))
            factors[k] = 0;
    }
    ApplyFactors(factors, record);
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}})
        if (factors[k] > 0)
            m_valueCorrection[k] = (factors[k] * (1 + m_valueCorrection[k] / 100) - 1) * 100;
    record.Factor = factors;
    m_corrections.append(record);
    ++m_iteration;
    // After the last allowed correction the run goes to step 8 again rather than acquiring on gas,
    // so the next Evaluate takes the limit branch.
    m_step = m_iteration > kMaxIterations ? 8 : 6;
}

// Step 9 has no case in Tick, so the window waits on NEXT or EXIT. The car is sent back to petrol
// if it is on gas.
void TAutoTune::Succeed() {
    m_host.SendCommand(Payload::SolenoidTest(false));
    SetBands(false);
    if (m_host.WizardVisible()) {
        m_instructions = tr("Finished - click the NEXT button above");
        m_startEnabled = true;
        m_cancelEnabled = false;
        m_host.WizardTuneFinished();
    } else {
        m_instructions = tr("Finished - click EXIT");
        m_cancelEnabled = true;
        m_cancelIsExit = true;
    }
    if (!m_now.OnPetrol)
        m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
    m_step = 9;
    m_undoHold.reset(); // the tuned map is one entry of the history
    m_host.ShowMessage(tr("Autotuning successful"), 1500);
    // The petrol times are learned now: automatic acquisition stays off after the window.
    m_savedAcquire = false;
}

} // namespace ambrel
