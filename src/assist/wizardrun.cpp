// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizardrun.h"
#include "wizardtexts.h"

#include "config/datamap.h"
#include "link/commands.h"

#include <QCoreApplication>

namespace ambrel {

namespace {

// The number of status replies in the Timings step before the lambda envelopes are seeded.
constexpr int kEnvelopeDelay = 6;
// The number of replies counted after each rev-up. It is also the step's m_limit.
constexpr int kTimingLimit = 16;
// The reducer temperature the welcome step waits for before Next is enabled.
constexpr double kWarmC = 50;

} // namespace

// Only references are kept, so the model and the host must outlive the run.
TWizardRun::TWizardRun(TDataMap& model, TWizardHost& host, QObject* parent)
    : QObject(parent), m_model(model), m_host(host) {}

// An edit of the wizard, written at once; under the wizard's hold it takes no undo point
// of its own.
void TWizardRun::Write(const QList<int>& blocks, const std::function<void(TDataMap&)>& change,
                       const QList<TBlockBank>& bankBlocks) {
    TEdit edit;
    edit.Blocks = blocks;
    edit.BankBlocks = bankBlocks;
    edit.Change = change;
    // The blocks and the bank blocks travel with the change in one edit.
    m_model.ApplyEdit(edit);
}

void TWizardRun::Show() {
    // The undo hold is taken before any step writes, so every edit of the run falls under it. The
    // strategy is noted first so that Abort can restore it.
    m_newEcu = m_model.Config().ConfigDate == QLatin1String("000000");
    m_detect.clear();
    m_report.clear();
    m_fullGroupFilter.reset();
    m_mainPages.clear();
    m_abortEnabled = true;
    m_nextEnabled = false;
    m_nextIsSkip = false;
    m_step = 0;
    m_strategyBefore = m_model.Config().StrategyFlag;
    m_hold = m_model.HoldUndo(TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Set-up wizard")));
    RunStep();
}

void TWizardRun::Next() {
    // Past the last step, Next does nothing.
    if (m_step >= kLastStep)
        return;
    ++m_step;
    RunStep();
}

void TWizardRun::Abort() {
    m_sampleData = false;
    m_host.SetStandardAcquisition(false);
    // Sampling stops first, so no reply in flight can advance a step while the configuration is
    // being restored.
    m_tick = m_limit;
    // Before step 1 nothing was opened, written or sent, so the tuning window and trouble codes
    // are left alone.
    if (m_step > 0)
        m_host.CloseTuning();
    // The strategy first: the configuration is read back under it and written after it.
    if (m_model.Config().StrategyFlag != m_strategyBefore) {
        m_host.SelectStrategy(m_strategyBefore);
        m_model.SetStrategyFlag(m_strategyBefore);
    }
    // The configuration from before the wizard, written back when anything changed it
    // (the wizard's steps, or what the installer did meanwhile), and the installer's undo.
    if (m_hold)
        m_hold->Abandon();
    // The hold is released after Abandon, so the reset in Close finds nothing left to keep.
    m_hold.reset();
    if (m_step > 0)
        m_host.SendCommand(Payload::TroubleCodes(Payload::TTroubleAction::Clear));
    Close();
}

void TWizardRun::Close() {
    // Close also ends Abort. Sampling and acquisition are stopped again here because a normal
    // finish arrives without Abort.
    m_host.SetStandardAcquisition(false);
    m_sampleData = false;
    m_tick = m_limit;
    m_hold.reset(); // finished: one undo gives back the configuration from before the wizard
    emit Changed();
}

void TWizardRun::TuneFinished() {
    // Only steps 7 and 8 open a tuning window. Its end turns Next back from a skip into a real
    // Next.
    if (m_step == 7 || m_step == 8) {
        m_nextEnabled = true;
        m_nextIsSkip = false;
        emit Changed();
    }
}

void TWizardRun::RunStep() {
    switch (m_step) {
    case 0:
        m_page = TWizardPage::Welcome;
        m_abortEnabled = true;
        m_nextEnabled = false;
        m_engineWarned = false;
        // Replies are sampled without counting (tick -1) until the engine runs warm.
        m_sampleData = true;
        m_tick = -1;
        break;
    case 1:
        m_page = TWizardPage::Clear;
        m_nextEnabled = m_nextFlashing = false;
        m_sampleData = false;
        m_detect.clear();
        m_host.Banner(TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Let the engine idle")), 2000);
        // The engine is put on petrol: a short press if a changeover is pending, a long one if it
        // runs on gas.
        if (m_now.ChangeoverPending)
            m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Short));
        else if (!m_now.OnPetrol)
            m_host.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
        m_host.SendCommand(Payload::SolenoidDisable(false));
        m_host.SendCommand(Payload::SolenoidTest(false));
        m_host.SelectSlave();
        m_host.SendCommand(Payload::TroubleCodes(Payload::TTroubleAction::Clear));
        // OnReply advances this value by 9 % per acknowledged block.
        m_progress = 0;
        {
            // The factory Slave configuration, written whole with the wizard as consumer:
            // the acknowledgement of block 1 (the last) ends the step.
            TEdit clear;
            clear.Change = [](TDataMap& c) {
                c.SetStrategyFlag(strategySlave);
                c.ResetToDefaults(fuelLPG, false);
            };
            // The replies to this write are sent to OnReply. Flag 1 marks the block that ends the
            // step.
            clear.WholeWriteConsumer = this;
            clear.WholeWriteFlag = 1;
            m_model.ApplyEdit(clear);
        }
        m_mainPages = {TMainPage::General};
        m_host.ShowMainPages(m_mainPages, TMainPage::General);
        break;
    case 2:
        m_page = TWizardPage::Detect;
        m_nextEnabled = false;
        m_progress = 0;
        // Three consecutive replies with cylinders seen end the step.
        m_tick = 0;
        m_limit = 3;
        m_host.ClearActivityMasks();
        // Step 3 turns the status update back on.
        m_host.SetStatusUpdate(false);
        m_sampleData = true;
        m_host.SetStandardAcquisition(true); // the standard status carries the activity masks
        break;
    case 3:
        m_page = TWizardPage::Detect;
        m_progress = 0;
        Write({1}, [](TDataMap& c) {
            // The first reading tried matches the head of NextRpmReading's chain, {1, 1}.
            c.MutableConfig().RPMSource = 1;
            c.MutableConfig().PulsesPerRev = 1;
        });
        m_model.UploadBlock(2, 1, 0);
        m_tick = 0;
        // Each RPM reading gets 10 replies before it is judged.
        m_limit = 10;
        m_sampleData = true;
        m_host.SetStatusUpdate(true);
        m_host.SetStandardAcquisition(false);
        break;
    case 4:
        m_page = TWizardPage::Detect;
        m_progress = 0;
        Write({7}, [](TDataMap& c) {
            // The filters are neutral while the sequence is measured.
            c.MutableConfig().ExtraInjection = 0;
            c.MutableConfig().FullGroupFilter = 5;
        });
        m_tick = 0;
        m_limit = 5;
        m_host.RequestSequence();
        m_sampleData = true;
        break;
    case 5:
        m_page = TWizardPage::Toolbar;
        // The filter is copied into the change. It is written only if ReportSequence computed one,
        // which happens only in Slave.
        Write({7}, [filter = m_fullGroupFilter](TDataMap& c) {
            if (filter)
                c.MutableConfig().FullGroupFilter = *filter;
        });
        m_nextEnabled = true;
        m_sampleData = true;
        m_tick = -1;
        m_host.WarningBanner(TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Adjust these settings")));
        break;
    case 6:
        m_page = TWizardPage::Timings;
        Write({7, 1}, [](TDataMap& c) {
            // Banks is set to 2 so that both probes and both banks are gathered.
            c.MutableConfig().LambdaType = 2; // read every probe as 0 - 5 V to find out what it is
            c.MutableConfig().Banks = 2;
        });
        m_nextEnabled = false;
        m_progress = 0;
        m_stats.Start(m_now);
        m_envelopeDelay = kEnvelopeDelay;
        // The statistics count their own replies, so the tick stays idle.
        m_tick = -1;
        m_limit = kTimingLimit;
        m_sampleData = true;
        // The throttle voltage the statistics need comes only with the standard status.
        m_host.SetStandardAcquisition(true);
        m_host.Banner(TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Rev up few times")), 2000);
        m_mainPages = {TMainPage::GasMap, TMainPage::Drivability};
        m_host.ShowMainPages(m_mainPages, TMainPage::GasMap);
        break;
    case 7: {
        m_page = TWizardPage::Toolbar;
        m_nextEnabled = false;
        m_host.SetStandardAcquisition(false);
        const int strategy = m_host.Sequence().InjectionStrategy;
        wizard::TDerivation derivation;
        // In Slave the petrol-time axis and the factory map go too (block 8, both banks).
        Write(
            {1, 2, 5, 6, 7},
            [&](TDataMap& c) {
                // The derivation is filled inside the change, and its warnings are shown after
                // Write.
                derivation = wizard::DeriveConfiguration(c.MutableConfig(), m_stats, strategy);
            },
            m_model.Config().StrategyFlag == strategySlave ? QList<TBlockBank>{{8, 1}, {8, 2}}
                                                           : QList<TBlockBank>{});
        for (const QString& warning : derivation.Warnings)
            m_host.Warning(warning);
        m_sampleData = false;
        m_tick = -1;
        // TuneFinished enables Next once this window ends.
        m_host.OpenTuning(0);
        break;
    }
    case 8:
        m_page = TWizardPage::Toolbar;
        m_host.CloseTuning();
        // Next skips the second tuning window until TuneFinished.
        m_nextIsSkip = true;
        m_nextEnabled = true;
        m_host.OpenTuning(1);
        break;
    case 9: {
        m_page = TWizardPage::Report;
        m_host.CloseTuning();
        m_abortEnabled = false;
        m_nextEnabled = false;
        m_nextIsSkip = false;
        // Outside Slave no check runs, and the report shows no nozzle line.
        int nozzles = 1;
        if (m_model.Config().StrategyFlag == strategySlave)
            Write({7}, [&nozzles](TDataMap& c) { nozzles = wizard::NozzleCheck(c.MutableConfig()); });
        // The report is built from the configuration after the nozzle check and before the
        // finishing write.
        m_report = wizard::Report(m_model.Config(), m_rpmSources, m_lambdaTypes, nozzles);
        m_host.SendCommand(Payload::TroubleCodes(Payload::TTroubleAction::Clear));
        TEdit finish;
        finish.Change = [](TDataMap& c) {
            c.MutableConfig().ConfigDate = c.Today().toString(QStringLiteral("ddMMyy"));
            c.MutableConfig().SetAdaptivityDefaults(c.Config().StrategyFlag);
        };
        finish.WholeWrite = TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Wizard finishing"));
        m_model.ApplyEdit(finish);
        // The page list gains Functions once, however often step 9 runs.
        if (!m_mainPages.contains(TMainPage::Functions))
            m_mainPages.append(TMainPage::Functions);
        m_host.ShowMainPages(m_mainPages, TMainPage::Functions);
        break;
    }
    default:
        break;
    }
    emit Changed();
}

void TWizardRun::OnReply(const TFrame& reply) {
    // Only write-block acknowledgements during step 1 matter.
    if (m_step != 1 || reply.Code() != ReplyCodeFor(cmdWriteBlock))
        return;
    if (reply.Flag == 1) {
        ++m_step;
        RunStep();
    } else {
        // Blocks before the last add 9 % each, capped at 100.
        m_progress = std::min(100, m_progress + 9);
        emit Changed();
    }
}

void TWizardRun::Sample(const TDerivedMeasures& m) {
    // The latest measures are kept even while sampling is off; step 1 reads them to choose the
    // fuel switch.
    m_now = m;
    if (!m_sampleData)
        return;
    if (m_tick != -1)
        ++m_tick;
    // The delay counts down only while sampling. At 0 it becomes -1, which Update receives as
    // "envelopes begun".
    if (m_envelopeDelay > 0 && --m_envelopeDelay == 0) {
        m_envelopeDelay = -1;
        m_stats.StartEnvelopes(m);
    }
    switch (m_step) {
    case 0:
        if (m.EngineState != esEngineOn && !m_engineWarned) {
            m_engineWarned = true;
            m_host.Banner(TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Start the engine")), 2000);
        }
        // Next is enabled once the engine is on and the reducer is at least 50 °C.
        if (m.EngineState == esEngineOn && m.ReducerTemp >= kWarmC)
            m_nextEnabled = m_nextFlashing = true;
        break;
    case 2:
        DetectCylinders(m);
        break;
    case 3:
        DetectRpmSource(m);
        break;
    case 4:
        ReportSequence();
        // At 5 of 5 replies this reaches 100 just before the step advances.
        m_progress = m_tick * 100 / m_limit;
        m_host.RequestSequence();
        break;
    case 6:
        // The timing step counts its own replies after each rev-up (m_tick stays -1).
        m_stats.Update(m, m_envelopeDelay == -1, kTimingLimit);
        m_progress = m_stats.Progress;
        if (m_stats.RevUps >= 3) {
            m_nextEnabled = m_nextFlashing = true;
            m_nextIsSkip = false;
        }
        break;
    default:
        break;
    }
    // Steps 2 to 4 advance on their own once the tick reaches the limit. A DetectRpmSource success
    // pushes it past the limit, and a new reading resets it to 0.
    if (m_step >= 2 && m_step <= 4 && m_tick >= m_limit) {
        m_host.SetStandardAcquisition(false);
        m_sampleData = false;
        m_tick = -1;
        ++m_step;
        RunStep();
        return;
    }
    emit Changed();
}

void TWizardRun::DetectCylinders(const TDerivedMeasures& m) {
    const int cylinders = wizard::DetectCylinders(m);
    // Sample raises the tick before this call, so after a zero the next nonzero reply counts as 1.
    // Three nonzero replies in a row are needed.
    if (cylinders == 0)
        m_tick = 0; // nothing seen yet: keep looking
    m_progress = m_tick * 100 / m_limit;
    // The count is shown once it is the one kept: the first replies may come from the short
    // status, which carries two petrol times only.
    if (m_tick == m_limit) {
        // The count is written from the reply that reaches the limit. Sample then advances the
        // step.
        Write({1}, [cylinders](TDataMap& c) { c.MutableConfig().Cylinders = cylinders; });
        m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Cylinders: ")) + QString::number(cylinders);
    }
}

void TWizardRun::DetectRpmSource(const TDerivedMeasures& m) {
    // Each reading waits for m_limit replies before the speed is judged.
    m_progress = std::min(100, m_tick * 100 / m_limit);
    if (m_tick < m_limit)
        return;
    // The reading just tried is logged whether it passed or not.
    m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Source of RPM: ")) +
                    QString::number(m_model.Config().RPMSource);
    m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "pulses per rev: ")) +
                    QString::number(m_model.Config().PulsesPerRev);
    if (wizard::PlausibleIdle(m.RPM)) {
        // Going past the limit makes Sample end the step.
        m_tick = m_limit + 1;
        return;
    }
    const auto next = wizard::NextRpmReading({m_model.Config().RPMSource, m_model.Config().PulsesPerRev},
                                             m_model.Config().Cylinders);
    // Example with 6 cylinders: {1,1}, {0,1}, {0,3}, {2,6}, then manual controls with wasted
    // spark, 1 pulse. The tick stays at the limit, so that reply also ends the step.
    if (next) {
        Write({1}, [next](TDataMap& c) {
            c.MutableConfig().RPMSource = next->Source;
            c.MutableConfig().PulsesPerRev = next->PulsesPerRev;
        });
        m_tick = 0;
    } else {
        m_host.ShowRpmControls();
        Write({1}, [](TDataMap& c) {
            c.MutableConfig().RPMSource = 0;
            c.MutableConfig().PulsesPerRev = 1;
        });
    }
}

void TWizardRun::ReportSequence() {
    // This is called on every reply of step 4, so each call appends another three lines to the
    // detection log.
    const TSequenceResult sequence = m_host.Sequence();
    QString injectors = TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Injection sequence: "));
    QString gaps = TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Injection times: "));
    for (std::size_t i = 0; i < 8; ++i) {
        injectors += QString::number(sequence.SequenceInjector[i]) + QStringLiteral("  ");
        gaps += QString::asprintf("%3.1f", sequence.SequenceGap[i]) + QStringLiteral("  ");
    }
    m_detect << injectors << gaps;
    // Any strategy other than full-group or semi-sequential is reported as sequential.
    switch (sequence.InjectionStrategy) {
    case isFullGroup:
        m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Injection strategy: full-group"));
        break;
    case isSemiSequential:
        m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Injection strategy: semi-sequential"));
        break;
    default:
        m_detect << TrWizard(QT_TRANSLATE_NOOP("TFormWizard", "Injection strategy: sequential"));
        break;
    }
    // Written with the next step's edit.
    if (m_model.Config().StrategyFlag == strategySlave)
        m_fullGroupFilter =
            wizard::FullGroupFilterFor(sequence.InjectionStrategy, true, m_model.Config().Flag7);
}

} // namespace ambrel
