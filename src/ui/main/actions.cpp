// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace ambrel::ui {

namespace {

// Object names, in the order of TActionId: the names the tests and the designer use.
constexpr const char* kNames[] = {
    "FileOpen1", "FileSave1", "FileRestoreBackup", "FileCompare",
    "LanguageMenu1", "LanguageMenu2", "LanguageMenu3", "LanguageMenu4", "LanguageMenu5",
    "LanguageMenu6", "LanguageMenu7", "LanguageMenu8", "LanguageMenu9", "LanguageMenu10",
    "FileExit1",
    "EditWizard", "EditTuneMap1", "EditCopy1", "EditPaste1", "EditWinPaste", "EditUndo1", "EditRedo1", "EditHistory",
    "EditResetAll",
    "EditResetMap", "EditResampleMap1", "EditWriteDate", "EditEnableRangeCheck1",
    "ECUUpload1", "ECUDownload1", "ECUSpecialSettings", "ECUReset1", "ECUClearQueue", "ECUUpgradeFirmware1",
    "ECUExitMonitor1", "ECUSwitchMode1", "ECUBuzzer1", "ECUVerifyWrites",
    "ECUCom1", "ECUCom2", "ECUCom3", "ECUCom4", "ECUCom5", "ECUCom6",
    "ECUScanCOM",
    "DiagnosticsDisplay1", "DiagnosticsCheckMap", "DiagnosticsRoadTune", "DiagnosticsDTC1", "DiagnosticsTestMode1", "DiagnosticsOBD",
    "DiagnosticsInjectionSequence", "DiagnosticsSolenoid1", "DiagnosticsEVon", "DiagnosticsEVoff",
    "DiagnosticsMemory1", "DiagnosticsVersionInfo1", "DiagnosticsLog1", "DiagnosticsEnableStatusUpdate1",
    "DiagnosticsDisableStatusUpdate1",
    "HelpPinOut", "HelpDTC1", "HelpInfo1",
};
// The names are read by enum value, so an id added without a name, or a name without an id, stops
// the build here.
static_assert(std::size(kNames) == kActionCount, "one object name per action id");

// This must match the context of the QT_TRANSLATE_NOOP entries; with any other context translate
// finds nothing and returns the source text.
constexpr const char* kContext = "TFormMain";

using A = TActionId;
using M = TMenu;

// The main window's own commands: files, editing, the ECU and the diagnostics that are
// not windows. The commands that show a window are rows of the window module table.
const TActionRow kMainActions[] = {
    {.Id = A::FileOpen1, .Menu = M::File, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Open...")},
    {.Id = A::FileSave1, .Menu = M::File, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Save")},
    {.Id = A::FileRestoreBackup,
     .Menu = M::File,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Restore backup...")},
    {.Id = A::FileExit1,
     .Menu = M::File,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Exit"),
     .Shortcut = "Alt+F4",
     .SeparatorBefore = true},
    {.Id = A::EditCopy1,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Copy"),
     .Shortcut = "Ctrl+C",
     .SeparatorBefore = true},
    {.Id = A::EditPaste1,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Paste"),
     .Shortcut = "Ctrl+V"},
    {.Id = A::EditWinPaste,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Paste from clipboard")},
    {.Id = A::EditUndo1,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Undo"),
     .Shortcut = "Ctrl+Z"},
    {.Id = A::EditRedo1,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Redo"),
     .Shortcut = "Ctrl+Y;Ctrl+Shift+Z"},
    {.Id = A::EditResetAll,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Reset to default cfg"),
     .SeparatorBefore = true},
    {.Id = A::EditResetMap, .Menu = M::Edit, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Reset gas map")},
    {.Id = A::EditWriteDate, .Menu = M::Edit, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Write date")},
    {.Id = A::EditEnableRangeCheck1,
     .Menu = M::Edit,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Range Check"),
     .Checkable = true},
    {.Id = A::ECUUpload1,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Upload"),
     .Shortcut = "F5"},
    {.Id = A::ECUDownload1, .Menu = M::Ecu, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Download")},
    {.Id = A::ECUReset1, .Menu = M::Ecu, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Re&set ECU")},
    {.Id = A::ECUClearQueue, .Menu = M::Ecu, .Caption = QT_TRANSLATE_NOOP("TFormMain", "Clear TX queue")},
    {.Id = A::ECUExitMonitor1,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Close bootloader (RST)")},
    {.Id = A::ECUSwitchMode1,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Switch to Compensated")},
    {.Id = A::ECUBuzzer1,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Enable buzzer"),
     .Checkable = true},
    {.Id = A::ECUVerifyWrites,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Verify written configuration"),
     .Checkable = true},
    {.Id = A::ECUScanCOM,
     .Menu = M::Ecu,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Auto-scan"),
     .Checkable = true},
    {.Id = A::DiagnosticsInjectionSequence,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Read injection sequence")},
    {.Id = A::DiagnosticsSolenoid1,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Disable gas solenoid"),
     .Shortcut = "F12",
     .Checkable = true},
    {.Id = A::DiagnosticsEVon,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "DiagnosticsEVon")},
    {.Id = A::DiagnosticsEVoff,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "DiagnosticsEVoff")},
    {.Id = A::DiagnosticsVersionInfo1,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Version info"),
     .SeparatorBefore = true},
    {.Id = A::DiagnosticsEnableStatusUpdate1,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Enable status update")},
    {.Id = A::DiagnosticsDisableStatusUpdate1,
     .Menu = M::Diagnostics,
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Disable status update")},
};

} // namespace

// A span over the static table, so it stays valid for the whole run.
std::span<const TActionRow> MainWindowActions() {
    return kMainActions;
}

// The id must be a real command: None equals Count and lies one past the end of kNames.
const char* TActionRegistry::ObjectName(TActionId id) {
    return kNames[Index(id)];
}

// Each id gets its QAction up front, owned by the registry and disabled. Its placeholder row has
// menu None and a null caption, so Retranslate skips it until Describe gives it a row.
TActionRegistry::TActionRegistry(QObject* parent) : QObject(parent) {
    for (int i = 0; i < kActionCount; ++i) {
        const auto id = static_cast<TActionId>(i);
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(kNames[i]));
        action->setEnabled(false);
        m_actions[Index(id)] = action;
        m_rows[Index(id)] = TActionRow{id, TMenu::None, nullptr};
    }
    // The arrays: ports of the ECU menu after a separator, languages in File's sub-menu.
    for (int n = 0; n < kPortActionCount; ++n)
        Describe({PortAction(n), TMenu::Ecu, nullptr, "", n == 0, true});
    // Both loops leave the caption null, so Describe sets no text and Retranslate never overwrites
    // the names set at run time. With n running from 0 to 9, LanguageAction(9) is LanguageMenu10.
    for (int n = 0; n < kLanguageActionCount; ++n)
        Describe({LanguageAction(n), TMenu::Language, nullptr, "", false, true});
}

// The actions are QObject children of the registry and are deleted with it.
TActionRegistry::~TActionRegistry() = default;

// The whole row is replaced, so a second Describe for the same id overrides the first one's menu,
// caption and flags.
void TActionRegistry::Describe(const TActionRow& row) {
    m_rows[Index(row.Id)] = row;
    QAction* action = Action(row.Id);
    // Several shortcuts of one command are separated by ";" (a comma would chain keys).
    QList<QKeySequence> keys;
    // A null shortcut counts as empty, and SkipEmptyParts turns "" into no keys at all. For
    // example, "Ctrl+Y;Ctrl+Shift+Z" gives two sequences, either of which triggers the command.
    for (const QString& key : QString::fromLatin1(row.Shortcut ? row.Shortcut : "").split(QLatin1Char(';'), Qt::SkipEmptyParts))
        keys << QKeySequence(key);
    // An empty list removes any shortcut the action had before.
    action->setShortcuts(keys);
    action->setCheckable(row.Checkable);
    // A null caption leaves the text alone, so names set at run time survive a Describe.
    if (row.Caption)
        action->setText(QCoreApplication::translate(kContext, row.Caption));
}

// Each call adds one more connection, so handling an id twice runs both handlers. The receiver is
// the connection's context, so the handler stops when the receiver is destroyed, but the action
// stays enabled.
void TActionRegistry::Handle(TActionId id, QObject* receiver, std::function<void()> handler) {
    QAction* action = Action(id);
    // The handler is moved into the lambda, and the checked flag that triggered carries is
    // ignored.
    connect(action, &QAction::triggered, receiver, [handler = std::move(handler)] { handler(); });
    action->setEnabled(true);
}

// Walks every row in id order. Rows with a null caption, such as ports, languages and ids never
// described, keep whatever text they have.
void TActionRegistry::Retranslate() {
    for (const TActionRow& row : m_rows)
        if (row.Caption)
            Action(row.Id)->setText(QCoreApplication::translate(kContext, row.Caption));
}

} // namespace ambrel::ui
