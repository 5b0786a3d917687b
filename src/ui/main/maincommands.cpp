// SPDX-License-Identifier: GPL-3.0-or-later
#include "maincommands.h"
#include "maintexts.h"

#include "config/datamap.h"
#include "dialogservice.h"
#include "languages.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "mainworkflow.h"
#include "measure/acquisitions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>

namespace ambrel::ui {

namespace {
using A = TActionId;
} // namespace

// Connects every menu command that is not a window to its action by id, and keeps the actions'
// check marks and enabled states in line with the objects they describe. A handler does one of
// three things: it asks a yes/no question through the dialog service, it changes the configuration
// model through a TEdit passed to ApplyEdit, or it calls the link or the workflow. The constructor
// also sets the first states (verify writes, status update, port menu). It listens to signals from
// the link, the acquisitions and the workflow, and to the language switcher once
// SetLanguageSwitcher has been called. Until then, a language choice only puts its check mark
// back.
TMainCommands::TMainCommands(TActionRegistry& actions, TMainWorkflow& workflow, TLinkManager& link, TDataMap& config,
                             TAcquisitions& acquisitions, TDialogService& dialogs, QWidget& window, QObject* parent)
    : QObject(parent), m_actions(actions), m_workflow(workflow), m_link(link), m_config(config),
      m_acquisitions(acquisitions), m_dialogs(dialogs), m_window(window) {
    // Each handler is registered with this object as its context.
    const auto on = [this](TActionId id, std::function<void()> handler) { m_actions.Handle(id, this, handler); };
    on(A::EditResetAll, [this] { EditResetAllExecute(); });
    on(A::EditWriteDate, [this] { EditWriteDateExecute(); });
    // The click has already toggled the check mark, so the mark is the new setting.
    on(A::EditEnableRangeCheck1,
       [this] { m_config.SetEnableCheckRanges(Action(TActionId::EditEnableRangeCheck1)->isChecked()); });
    on(A::ECUUpload1, [this] { m_config.UploadAll(1); });
    on(A::ECUDownload1, [this] {
        // With no ECU connected the download does nothing and shows no message.
        if (m_link.ECUisConnected())
            m_config.DownloadAll(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Download in progress")), true);
    });
    on(A::ECUBuzzer1, [this] { ECUBuzzer1Execute(); });
    // A workbench setting, not the ECU's: whole writes read every block back.
    on(A::ECUVerifyWrites, [this] { m_config.SetVerifyWrites(Action(TActionId::ECUVerifyWrites)->isChecked()); });
    // The mark is taken from the model so that it is right before the first click.
    Action(TActionId::ECUVerifyWrites)->setChecked(m_config.VerifyWrites());
    on(A::ECUReset1, [this] {
        if (Confirm(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Resetting ECU: are you sure ?"))))
            m_link.ResetECU();
    });
    on(A::ECUClearQueue, [this] { m_link.FlushLink(); });
    on(A::ECUSwitchMode1, [this] { ECUSwitchMode1Execute(); });
    // The slot number is captured by value, so each handler goes to its own port entry.
    for (int n = 0; n < kPortActionCount; ++n)
        on(PortAction(n), [this, n] { ECUComExecute(PortAction(n)); });
    on(A::ECUScanCOM, [this] {
        m_link.SetScanCOM(Action(TActionId::ECUScanCOM)->isChecked());
        m_link.SavePort();
    });
    on(A::DiagnosticsInjectionSequence, [this] { m_workflow.RequestSequence(); });
    on(A::DiagnosticsSolenoid1, [this] { DiagnosticsSolenoid1Execute(); });
    on(A::DiagnosticsEVon, [this] { m_link.SendCommand(Payload::SolenoidTest(true)); });
    on(A::DiagnosticsEVoff, [this] { m_link.SendCommand(Payload::SolenoidTest(false)); });
    on(A::DiagnosticsVersionInfo1, [this] { m_link.SendCommand(Payload::Plain(cmdReadIdent), &m_link); });
    on(A::DiagnosticsEnableStatusUpdate1, [this] { m_workflow.SetStatusUpdate(true); });
    on(A::DiagnosticsDisableStatusUpdate1, [this] { m_workflow.SetStatusUpdate(false); });

    // A row beyond the language table is hidden. A shown row's text is the native name, which is
    // the key SwitchTo matches.
    for (int n = 0; n < kLanguageActionCount; ++n) {
        QAction* action = Action(LanguageAction(n));
        if (n < LanguageTable().size())
            action->setText(QString::fromUtf8(LanguageTable()[n].NativeName));
        else
            action->setVisible(false);
        // If the switch fails, the mark shows whether this row is still the active language. For
        // example, clicking "Polski" with no Polish file leaves Active() unchanged, so the mark is
        // cleared again.
        on(LanguageAction(n), [this, action] {
            // A missing module changes nothing, check mark included.
            if (!m_languages || !m_languages->SwitchTo(action->text()))
                action->setChecked(action->text() == (m_languages ? m_languages->Active() : QString()));
        });
    }

    // The check marks and enabled states follow what they describe.
    connect(&m_link, &TLinkManager::PortMenuChanged, this, &TMainCommands::RefreshPortMenu);
    connect(&m_link, &TLinkManager::AutoScanLoaded, this,
            [this](bool scan) { Action(TActionId::ECUScanCOM)->setChecked(scan); });
    connect(&m_acquisitions, &TAcquisitions::StatusUpdateChanged, this, &TMainCommands::FollowStatusUpdate);
    connect(&m_link, &TLinkManager::PollingChanged, this, &TMainCommands::FollowStatusUpdate);
    // Sets the status-update entries once, before any signal arrives.
    FollowStatusUpdate();
    connect(&m_workflow, &TMainWorkflow::SolenoidChecked, this,
            [this](bool checked) { Action(TActionId::DiagnosticsSolenoid1)->setChecked(checked); });
    // Fills the port entries once at start; PortMenuChanged refreshes them later.
    RefreshPortMenu();
}

void TMainCommands::SetLanguageSwitcher(TLanguageSwitcher* switcher) {
    m_languages = switcher;
    // Compares by text, so only the row whose native name matches is checked.
    connect(switcher, &TLanguageSwitcher::LanguageChanged, this, [this](const QString& nativeName) {
        for (int n = 0; n < kLanguageActionCount; ++n)
            Action(LanguageAction(n))->setChecked(Action(LanguageAction(n))->text() == nativeName);
    });
}

bool TMainCommands::Confirm(const QString& question) {
    // Any answer other than Yes, including closing the box, counts as no.
    return m_dialogs.Question(&m_window, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TMainCommands::FollowStatusUpdate() {
    // Exactly one of the two is offered: the one that changes the present state. The
    // status is updated only while the link polls: an answer that arrives after "Disable"
    // sets the flag again, but nothing is asked for until "Enable".
    const bool on = m_acquisitions.StatusUpdate() && m_link.Polling();
    // For example, if the flag is set but the link is not polling, on is false: Enable is offered
    // and Disable is greyed out.
    Action(TActionId::DiagnosticsEnableStatusUpdate1)->setEnabled(!on);
    Action(TActionId::DiagnosticsDisableStatusUpdate1)->setEnabled(on);
}

void TMainCommands::RefreshPortMenu() {
    // Only the first kPortActionCount ports get an entry; the rest of the list is not shown.
    const QStringList ports = m_link.PortList();
    for (int n = 0; n < kPortActionCount; ++n) {
        QAction* action = Action(PortAction(n));
        if (n < ports.size()) {
            // "USB interface cable (0403:6001) – /dev/ttyUSB0"; the stable name it is
            // stored under as its tip.
            const std::optional<TPortRecord> record = m_link.Directory().Record(ports[n]);
            QString text = ports[n];
            if (record && record->VendorId && record->ProductId) {
                const QString what = *record->VendorId == kCableVendorId && *record->ProductId == 0x6001
                                         ? TrMain(QT_TRANSLATE_NOOP("TFormMain", "USB interface cable"))
                                         : record->Description.isEmpty() ? TrMain(QT_TRANSLATE_NOOP("TFormMain", "USB serial adapter"))
                                                                         : record->Description;
                // The ids are written as four hex digits with zero padding; for example, a vendor
                // id of 0x403 becomes "0403".
                text = QStringLiteral("%1 (%2:%3) \u2013 %4")
                           .arg(what, QStringLiteral("%1").arg(*record->VendorId, 4, 16, QLatin1Char('0')),
                                QStringLiteral("%1").arg(*record->ProductId, 4, 16, QLatin1Char('0')), ports[n]);
            } else if (record && record->SystemLocation.isEmpty() && !record->Description.isEmpty()) {
                // A port that is no device (the demo's simulated ECU): what it is.
                text = QStringLiteral("%1 \u2013 %2").arg(record->Description, ports[n]);
            }
            action->setText(text);
            const QString stable = m_link.Directory().StableName(ports[n]);
            // The entry shows the port's current name; the tips show the stable name it is stored
            // under.
            action->setToolTip(stable);
            action->setStatusTip(stable);
            action->setVisible(true);
            // Only the port that is open now is checked.
            action->setChecked(ports[n] == m_link.PortName());
        } else {
            action->setVisible(false);
        }
    }
}

void TMainCommands::EditResetAllExecute() {
    // The question names the strategy that is current now, since the reset uses its defaults.
    const QString question =
        m_config.Config().StrategyFlag == strategySlave
            ? TrMain(QT_TRANSLATE_NOOP("TFormMain", "You are about to reset the configuration to Slave LPG "
                                                "defaults.\nYou will loose current maps: are "
                                                "you sure ?"))
            : TrMain(QT_TRANSLATE_NOOP("TFormMain", "You are about to reset the configuration to Compensated LPG "
                                                "defaults.\nYou will loose current maps: "
                                                "are you sure ?"));
    if (!Confirm(question))
        return;
    // The factory configuration holds nothing to save; the ECU gets all of it.
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.ResetToDefaults(fuelLPG, false); };
    edit.Unsaved = false;
    edit.Text = Action(TActionId::EditResetAll)->text();
    // Connected: the whole configuration is written, with this progress text. Not connected: the
    // change stays in the workbench only.
    if (m_link.ECUisConnected())
        edit.WholeWrite = TrMain(QT_TRANSLATE_NOOP("TFormMain", "Clearing ECU"));
    else
        edit.Write = false;
    m_config.ApplyEdit(edit);
}

void TMainCommands::EditWriteDateExecute() {
    TEdit edit;
    edit.Change = [](TDataMap& m) {
        // The date is stored as two digits each for day, month and year, taken from the model's
        // Today().
        m.MutableConfig().ConfigDate = m.Today().toString(QStringLiteral("ddMMyy"));
    };
    edit.Text = Action(TActionId::EditWriteDate)->text();
    // Only block 1 is marked for writing.
    edit.Blocks = {1};
    m_config.ApplyEdit(edit);
}

void TMainCommands::ECUBuzzer1Execute() {
    // An edit like any other; the buzzer lives in block 2, whichever page is in front.
    TEdit edit;
    // The mark is captured when the click happens, not when the edit runs.
    edit.Change = [on = Action(TActionId::ECUBuzzer1)->isChecked()](TDataMap& m) {
        m.MutableConfig().Buzzer = on;
    };
    edit.Blocks = {2};
    m_config.ApplyEdit(edit);
}

void TMainCommands::ECUSwitchMode1Execute() {
    const QString question =
        m_config.Config().StrategyFlag == strategySlave
            ? TrMain(QT_TRANSLATE_NOOP("TFormMain", "You are about to switch to Compensated mode.\nCompensated "
                                                "default settings will be loaded.\nAre "
                                                "you sure ?"))
            : TrMain(QT_TRANSLATE_NOOP("TFormMain", "You are about to switch to Slave mode.\nSlave default "
                                                "settings will be loaded.\nAre you sure ?"));
    if (Confirm(question))
        m_workflow.SwitchStrategy();
}

void TMainCommands::ECUComExecute(TActionId id) {
    // All marks are cleared first, auto-scan included, so at most the chosen port ends up checked.
    for (int n = 0; n < kPortActionCount; ++n)
        Action(PortAction(n))->setChecked(false);
    Action(TActionId::ECUScanCOM)->setChecked(false);
    QAction* action = Action(id);
    // The port of the entry, not its text: an entry may show what the port is beside its
    // name ("USB interface cable (0403:6001) – /dev/ttyUSB0").
    const int n = static_cast<int>(id) - static_cast<int>(PortAction(0));
    // If the list has fewer entries than this slot number (it may have changed since the menu was
    // built), the entry's text is used as the port name instead.
    const QString port = m_link.PortList().value(n, action->text());
    m_link.ChangePort(port);
    // The mark is set only when the link now reports this port as open.
    action->setChecked(m_link.PortName() == port);
}

void TMainCommands::DiagnosticsSolenoid1Execute() {
    QAction* action = Action(TActionId::DiagnosticsSolenoid1);
    // The click toggled the check mark; it goes back, and follows the ECU's confirmation.
    const bool disabled = !action->isChecked();
    action->setChecked(disabled);
    if (!m_link.ECUisConnected())
        return;
    // Clearing the mark sends RequestSolenoid(false) with no question. Setting it asks first.
    // Either way the mark waits for SolenoidChecked from the workflow, and without a connection it
    // simply returns to its old state.
    if (disabled)
        m_workflow.RequestSolenoid(false);
    else if (Confirm(TrMain(QT_TRANSLATE_NOOP(
                 "TFormMain", "You are about to disable the gas solenoid.\nDo you want to proceed ?"))))
        m_workflow.RequestSolenoid(true);
}

} // namespace ambrel::ui
