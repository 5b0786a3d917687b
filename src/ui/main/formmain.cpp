// SPDX-License-Identifier: GPL-3.0-or-later
#include "formmain.h"
#include "maintexts.h"

#include "config/datamap.h"
#include "config/gridclipboard.h"
#include "dialogservice.h"
#include "formdialog.h"
#include "mainworkflow.h"
#include "programsettings.h"
#include "recentfiles.h"
#include "session/linktexts.h"
#include "ui/widgets/accessiblebuttons.h"
#include "ui/widgets/accessibletabs.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// The car a configuration is for, as the recent files show it: "Make Model, 13.12.26".
QString CarDescription(const TDataMap& config) {
    QString text = (config.Config().CarMake + QLatin1Char(' ') + config.Config().CarModel).trimmed();
    if (config.Config().ConfigDate.size() == 6 && config.Config().ConfigDate != QLatin1String("000000")) {
        const QString date = config.Config().ConfigDate.left(2) + QLatin1Char('.') +
                             config.Config().ConfigDate.mid(2, 2) + QLatin1Char('.') +
                             config.Config().ConfigDate.mid(4, 2);
        text = text.isEmpty() ? date : text + QStringLiteral(", ") + date;
    }
    return text;
}

const char* const kMenuTitles[kMenuBarCount] = {
    QT_TRANSLATE_NOOP("TFormMain", "File"), QT_TRANSLATE_NOOP("TFormMain", "Edit"),
    QT_TRANSLATE_NOOP("TFormMain", "ECU"), QT_TRANSLATE_NOOP("TFormMain", "Diagnostics"),
    QT_TRANSLATE_NOOP("TFormMain", "Help")};

struct TPageRow {
    const char* Name;
    const char* Caption;
};
const TPageRow kPages[kPageCount] = {
    {"TabSheetGeneral", QT_TRANSLATE_NOOP("TFormMain", "General")},
    {"TabSheetFunctions", QT_TRANSLATE_NOOP("TFormMain", "Functions")},
    {"TabSheetInjectors", QT_TRANSLATE_NOOP("TFormMain", "Injectors")},
    {"TabSheetPetrolMap", QT_TRANSLATE_NOOP("TFormMain", "Petrol map")},
    {"TabSheetGasMap_Comp", QT_TRANSLATE_NOOP("TFormMain", "Gas map")},
    {"TabSheetGasMap_Slave", QT_TRANSLATE_NOOP("TFormMain", "Gas map")},
    {"TabSheetEmulation", QT_TRANSLATE_NOOP("TFormMain", "Emulation")},
    {"TabSheetFuelTrim", QT_TRANSLATE_NOOP("TFormMain", "Fuel trim")},
    {"TabSheetCorrections", QT_TRANSLATE_NOOP("TFormMain", "Correction")},
    {"TabSheetDrivability", QT_TRANSLATE_NOOP("TFormMain", "Drivability")},
    // These two keep their designed English captions in every language.
    {"TabSheetTimeAdvance", "Advance"},
    {"TabSheetSensors", "Sensors"},
};

// The tool bar's buttons, left to right after the logo, and the command each runs.
struct TToolButtonRow {
    const char* Name;
    const char* Caption;
    TActionId Action;
};
const TToolButtonRow kToolButtons[] = {
    {.Name = "ButtonDisplay",
     .Caption = QT_TRANSLATE_NOOP("TFormMain", "Display"),
     .Action = TActionId::DiagnosticsDisplay1},
    {.Name = "ButtonLoad", .Caption = QT_TRANSLATE_NOOP("TFormMain", "Load"), .Action = TActionId::FileOpen1},
    {.Name = "ButtonSave", .Caption = QT_TRANSLATE_NOOP("TFormMain", "Save"), .Action = TActionId::FileSave1},
    {.Name = "ButtonUndo", .Caption = QT_TRANSLATE_NOOP("TFormMain", "Undo"), .Action = TActionId::EditUndo1},
    {.Name = "ButtonBank", .Caption = QT_TRANSLATE_NOOP("TFormMain", "Bank"), .Action = TActionId::None},
};

constexpr const char* kFeatureTag = "featureTag";
const char* const kConfigFilter = QT_TRANSLATE_NOOP("TFormMain", "Configuration file (*.cfg);;All files (*.*)");

bool IsArrayAction(TActionId id) {
    const int i = static_cast<int>(id);
    const auto in = [i](TActionId first, int count) {
        return i >= static_cast<int>(first) && i < static_cast<int>(first) + count;
    };
    return in(TActionId::ECUCom1, kPortActionCount) || in(TActionId::LanguageMenu1, kLanguageActionCount);
}

} // namespace

TFormMain::TFormMain(TDataMap& config, TMainWorkflow& workflow, TActionRegistry& actions, TDialogService& dialogs,
                     TSoftTimers& timers, QWidget* parent)
    : QMainWindow(parent), m_config(config), m_workflow(workflow), m_actions(actions), m_dialogs(dialogs),
      m_softTimers(timers) {
    InstallTabBarAccessibility(); // pages of the other strategy are hidden tabs
    InstallButtonAccessibility();
    setObjectName(QStringLiteral("FormMain"));
    resize(1024, 740);
    setAcceptDrops(true); // a configuration file dropped on the window opens
    CreateMenus();
    CreateToolBar();
    CreatePages();
    CreateStatusBar();

    // The window's own commands: its files, its close, and undo (the undo button is its own).
    m_actions.Handle(TActionId::FileOpen1, this, [this] { FileOpen1Execute(); });
    m_actions.Handle(TActionId::FileSave1, this, [this] { FileSave1Execute(); });
    m_actions.Handle(TActionId::FileRestoreBackup, this, [this] { FileRestoreBackupExecute(); });
    m_actions.Handle(TActionId::FileExit1, this, [this] { close(); });
    m_actions.Handle(TActionId::EditUndo1, this, [this] { EditUndo1Execute(); });
    m_actions.Handle(TActionId::EditRedo1, this, [this] { m_config.Redo(); });

    RetranslateUi();
    setWindowTitle(ApplicationTitle());
    SetUndoEnabled(false);
    SetRedoEnabled(false);
    m_config.SetApplicationTitle(ApplicationTitle());
    m_config.SetView(this);
    RefreshGUI(m_config);
    ApplyVisibilityRules();
    // A transfer that fails leaves no progress display behind.
    connect(&m_config, &TDataMap::RequestFailed, this, [this] { HideProgress(); });

    m_timerGui.setInterval(TSoftTimers::kTickMs);
    connect(&m_timerGui, &QTimer::timeout, this, [this] { m_softTimers.Tick(); }); // TimerGUITimer
    m_timerGui.start();
}

TFormMain::~TFormMain() {
    ShutDown();
    m_config.SetView(nullptr);
}

// ---------------------------------------------------------------- construction

void TFormMain::CreateMenus() {
    menuBar()->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    for (int m = 0; m < kMenuBarCount; ++m) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QStringLiteral("Menu%1").arg(m));
        m_menus << menu;
    }
    // Every command in id order, each in the menu its row names.
    for (int i = 0; i < kActionCount; ++i) {
        const auto id = static_cast<TActionId>(i);
        const TMenu where = m_actions.Menu(id);
        if (where == TMenu::None)
            continue;
        if (where == TMenu::Language) {
            if (!m_languageMenu) {
                m_recent = new TRecentFiles(m_workflow.Settings(), m_menus[0]->addMenu(QString()), this);
                connect(m_recent, &TRecentFiles::OpenRequested, this, [this](const QString& path) {
                    if (!QFileInfo::exists(path)) {
                        m_recent->Remove(path);
                        m_dialogs.Error(this, QDir::toNativeSeparators(path) +
                                                  TrMain(QT_TRANSLATE_NOOP("TFormMain", " no longer exists.")));
                        return;
                    }
                    OpenFileAsked(path);
                });
                m_menus[0]->addSeparator();
                m_languageMenu = m_menus[0]->addMenu(QString());
                m_languageMenu->setObjectName(QStringLiteral("MenuLanguage"));
            }
            m_languageMenu->addAction(m_actions.Action(id));
            continue;
        }
        QMenu* menu = m_menus[static_cast<int>(where)];
        if (m_actions.SeparatorBefore(id))
            menu->addSeparator();
        menu->addAction(m_actions.Action(id));
    }
}

QMenu* TFormMain::Menu(TMenu menu) const {
    if (menu == TMenu::Language)
        return m_languageMenu;
    const int i = static_cast<int>(menu);
    return i >= 0 && i < m_menus.size() ? m_menus[i] : nullptr;
}

void TFormMain::CreateToolBar() {
    m_toolBar = addToolBar(QStringLiteral("PanelToolBar"));
    m_toolBar->setObjectName(QStringLiteral("PanelToolBar"));
    m_toolBar->setMovable(false);
    auto* logo = new QLabel(QStringLiteral(" Q7 "), m_toolBar);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setStyleSheet(QStringLiteral("font: bold 18px 'Arial'; color: #0a5a8a; padding: 2px 10px;"));
    m_toolBar->addWidget(logo);
    for (const TToolButtonRow& row : kToolButtons) {
        auto* button = new QPushButton(m_toolBar);
        button->setObjectName(QLatin1String(row.Name));
        button->setMinimumWidth(80);
        QAction* placed = m_toolBar->addWidget(button);
        m_toolButtons << button;
        if (row.Action == TActionId::None) {
            m_bankButton = placed;
            continue;
        }
        QAction* action = m_actions.Action(row.Action);
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    }
    // Bank switching needs two banks and a map page; until the maps arrive it stays hidden.
    m_bankButton->setVisible(false);
}

namespace {

// The platform's tabs with two thirds of its space beside each caption: at 1024 pixels every page's
// tab stays in sight in the longer languages (German, French), with no scroll arrows.
class TCompactTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
    }
};

} // namespace

void TFormMain::CreatePages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControlGeneral"));
    auto* tabStyle = new TCompactTabStyle;
    tabStyle->setParent(m_pages->tabBar());
    m_pages->tabBar()->setStyle(tabStyle);
    for (const TPageRow& row : kPages) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(QLatin1String(row.Name));
        m_pages->addTab(page, QString());
    }
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { PageControlGeneralChange(); });
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    m_centralLayout = new QVBoxLayout(central);
    m_centralLayout->setContentsMargins(4, 4, 4, 4);
    m_centralLayout->addWidget(m_pages, 1);
    setCentralWidget(central);
}

void TFormMain::PageControlGeneralChange() {
    // The page in front is read again from the ECU: the maps it adapts by itself, the
    // values on the page, and on the Drivability page the injection sequence while the
    // engine runs. Without an ECU nothing is asked: connecting reads everything.
    if (m_rulesMovePage || !m_workflow.Connected())
        return;
    m_config.UploadPage();
}

QWidget* TFormMain::Page(TPageIndex index) const {
    return m_pages->widget(index);
}

void TFormMain::AddConfigPanel(TConfigPanel* panel) {
    if (panel && !m_panels.contains(panel))
        m_panels << panel;
}

void TFormMain::RemoveConfigPanel(TConfigPanel* panel) {
    m_panels.removeAll(panel);
}

void TFormMain::AddBottomWidget(QWidget* widget) {
    m_centralLayout->addWidget(widget);
}

void TFormMain::CreateStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 2; ++i) {
        m_statusPanels[i] = new QLabel(this);
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusBar()->addWidget(m_statusPanels[i], i == 0 ? 85 : 15);
    }
}

void TFormMain::RetranslateUi() {
    for (int m = 0; m < kMenuBarCount; ++m)
        m_menus[m]->setTitle(TrMain(kMenuTitles[m]));
    m_languageMenu->setTitle(TrMain(QT_TRANSLATE_NOOP("TFormMain", "La&nguage")));
    m_recent->Retranslate();
    m_actions.Retranslate();
    if (m_hasLinkState)
        SetStatusText(0, LinkStateText(m_linkState));
    for (int i = 0; i < kPageCount; ++i)
        m_pages->setTabText(i, i >= pageTimeAdvance ? QLatin1String(kPages[i].Caption) : TrMain(kPages[i].Caption));
    for (qsizetype i = 0; i < m_toolButtons.size(); ++i)
        m_toolButtons[i]->setText(TrMain(kToolButtons[i].Caption));
    m_toolButtons.last()->setText(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Bank")) +
                                  QStringLiteral(" %1").arg(m_config.Config().CurrentBank));
    ApplyStrategyCaptions();
}

void TFormMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

// ---------------------------------------------------------------- rules

int TFormMain::StrategyFlag() const {
    return m_config.Config().StrategyFlag;
}

void TFormMain::StrategyChanged(int strategyFlag) {
    ApplyStrategyCaptions();
    ApplyVisibilityRules();
    for (TConfigPanel* panel : m_panels)
        panel->StrategyChanged(strategyFlag);
}

void TFormMain::ReadFromGUI(TConfiguration& config) {
    for (TConfigPanel* panel : m_panels)
        panel->ReadFromGUI(config);
}

void TFormMain::RefreshDependentControls() {
    for (TConfigPanel* panel : m_panels)
        panel->RefreshDependentControls();
}

void TFormMain::RepaintMaps() {
    for (TConfigPanel* panel : m_panels)
        panel->RepaintMaps();
}

void TFormMain::SetInjectorSequenceAdvanced(bool advanced) {
    for (TConfigPanel* panel : m_panels)
        panel->SetInjectorSequenceAdvanced(advanced);
}

void TFormMain::ApplyVisibilityRules() {
    // Paste stays possible while the grid clipboard holds a block.
    Action(TActionId::EditPaste1)->setEnabled(!m_config.GridClipboard().IsEmpty());
    // Every command shows; the port and language arrays show as many as there are.
    for (int i = 0; i < kActionCount; ++i)
        if (!IsArrayAction(static_cast<TActionId>(i)))
            Action(static_cast<TActionId>(i))->setVisible(true);
    const bool compensated = StrategyFlag() == strategyCompensated;
    // Tabs that come and go move the current page: that is no page the user chose.
    const QScopedValueRollback<bool> rules(m_rulesMovePage, true);
    for (int i = 0; i < kPageCount; ++i) {
        bool visible = true;
        if (i == pageGasMapComp || i == pageFuelTrim)
            visible = compensated;
        else if (i == pageGasMapSlave)
            visible = !compensated;
        if (m_pageLimit && !m_pageLimit->contains(static_cast<TPageIndex>(i)))
            visible = false;
        m_pages->setTabVisible(i, visible);
    }
    for (TConfigPanel* panel : m_panels)
        panel->ApplyVisibilityRules(StrategyFlag());
}

void TFormMain::LimitPages(const QList<TPageIndex>& pages) {
    m_pageLimit = pages;
    ApplyVisibilityRules();
}

void TFormMain::NoPageLimit() {
    m_pageLimit.reset();
    ApplyVisibilityRules();
}

void TFormMain::ApplyStrategyCaptions() {
    Action(TActionId::ECUSwitchMode1)
        ->setText(StrategyFlag() == strategySlave
                      ? TrMain(QT_TRANSLATE_NOOP("TFormMain", "Switch to Compensated"))
                      : TrMain(QT_TRANSLATE_NOOP("TFormMain", "Switch to Slave")));
}

void TFormMain::ShowFeatureControls(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->property(kFeatureTag).toInt() > 0 && w->isHidden())
            w->setVisible(true);
}

void TFormMain::HideUnsupportedControls(QWidget* root) {
    const int level = m_workflow.FirmwareFeatureLevel();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const int tag = w->property(kFeatureTag).toInt();
        if (tag > 0)
            w->setVisible(!w->isHidden() && tag <= level);
    }
}

void TFormMain::ApplyFeatureLevel() {
    ShowFeatureControls(m_pages);
    HideUnsupportedControls(m_pages);
    // Showing the tagged controls again must not bring back what the strategy hides (the
    // Slave's emulation delays under Compensated): the panels' strategy rules run after
    // the tags, and they apply the tags once more to what they show.
    for (TConfigPanel* panel : m_panels)
        panel->ApplyVisibilityRules(StrategyFlag());
}

QString TFormMain::StatusPanelText(int panel) const {
    return (panel == 0 || panel == 1) ? m_statusPanels[panel]->text() : QString();
}

void TFormMain::SetStatusText(int panel, const QString& text) {
    if (panel == 0 || panel == 1) {
        m_statusPanels[panel]->setText(text);
        // A long text (the advice for a port we may not open) is clipped by a narrow
        // window; the tooltip keeps it readable whole.
        m_statusPanels[panel]->setToolTip(text);
    }
}

void TFormMain::ShowLinkState(const TLinkStateEvent& event) {
    // Kept, so that a language change words it again.
    m_linkState = event;
    m_hasLinkState = true;
    SetStatusText(0, LinkStateText(event));
    if (event.State == TLinkState::NotConnected)
        SetStatusText(1, QString());
    // A port the system will not open for us needs the user to act, and the advice is too
    // long for the status bar: it is told once per port and reason in a box as well. The
    // box opens from the event loop, never inside the link's tick that reported the state.
    if ((event.State == TLinkState::AccessDenied || event.State == TLinkState::InUse) &&
        LinkStateText(event) != m_accessDeniedTold) {
        m_accessDeniedTold = LinkStateText(event);
        QMetaObject::invokeMethod(
            this, [this, event] { m_dialogs.Warning(this, LinkStateText(event), QMessageBox::Ok); },
            Qt::QueuedConnection);
    }
}

// ---------------------------------------------------------------- files, undo and close

bool TFormMain::FileOpen1Execute() {
    return OpenConfigFile(
        m_dialogs.OpenFileName(this, TrMain(QT_TRANSLATE_NOOP("TFormMain", "Open configuration file")),
                               ConfigFolder(m_workflow.Settings()), TrMain(kConfigFilter)));
}

bool TFormMain::FileRestoreBackupExecute() {
    // The file dialog opens in the backups folder; the names carry the ECU and the time.
    return OpenConfigFile(m_dialogs.OpenFileName(this, TrMain(QT_TRANSLATE_NOOP("TFormMain", "Restore backup")),
                                                 m_config.BackupFolder(), TrMain(kConfigFilter)));
}

bool TFormMain::OpenConfigFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const TFileResult result = m_config.LoadFromFile(path);
    if (!result.Ok()) {
        m_dialogs.Error(this, result.Error);
        return false;
    }
    ApplyStrategyCaptions();
    ApplyVisibilityRules();
    HideUnsupportedControls(m_pages);
    setWindowTitle(ApplicationTitle() + QStringLiteral(" - ") + QFileInfo(path).fileName());
    m_recent->Add(path, CarDescription(m_config));
    if (m_workflow.Connected()) {
        m_config.DownloadAll(TrMain(QT_TRANSLATE_NOOP("TFormMain", "Opening file")), true);
        m_workflow.SendStrategy(StrategyFlag(), 0);
    }
    return true;
}

bool TFormMain::FileSave1Execute() {
    m_config.TakeControls();
    m_config.BuildFileName();
    const QString configFolder = ConfigFolder(m_workflow.Settings());
    const QString folder = configFolder.isEmpty()
                               ? QString()
                               : QDir(configFolder)
                                     .filePath(m_config.Config().Fuel == fuelCNG ? QStringLiteral("CNG")
                                                                                 : QStringLiteral("LPG"));
    const QString suggestion =
        folder.isEmpty() ? m_config.Config().FileName : QDir(folder).filePath(m_config.Config().FileName);
    for (;;) {
        const QString path = m_dialogs.SaveFileName(
            this, TrMain(QT_TRANSLATE_NOOP("TFormMain", "Save configuration as")), suggestion, TrMain(kConfigFilter));
        if (path.isEmpty())
            return false;
        if (QFileInfo::exists(path) &&
            m_dialogs.Warning(
                this,
                QFileInfo(path).fileName() +
                    TrMain(QT_TRANSLATE_NOOP("TFormMain", " already exists.\nDo you want to overwrite it ?")),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            continue; // No: the dialog opens again
        const TFileResult result = m_config.SaveToFile(path);
        if (!result.Ok()) {
            m_dialogs.Error(this, result.Error);
            return false;
        }
        setWindowTitle(ApplicationTitle() + QStringLiteral(" - ") + QFileInfo(path).fileName());
        m_recent->Add(path, CarDescription(m_config));
        return true;
    }
}

bool TFormMain::OpenFileAsked(const QString& path) {
    return SavedOrSaveAsked() && OpenConfigFile(path);
}

namespace {
// The one local configuration file a drag carries, or "".
QString DroppedConfigFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return path.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive) ? path : QString();
}
} // namespace

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedConfigFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
    const QString path = DroppedConfigFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened from the event loop: the drag source is not kept waiting on the questions.
    QMetaObject::invokeMethod(this, [this, path] { OpenFileAsked(path); }, Qt::QueuedConnection);
}

void TFormMain::EditUndo1Execute() {
    m_config.Undo(); // the model enables Undo and Redo after what is left
}

bool TFormMain::FormCloseQuery() {
    if (m_dialogs.Question(this, TrMain(QT_TRANSLATE_NOOP("TFormMain", "Exit now?")),
                           QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return false;
    return SavedOrSaveAsked();
}

bool TFormMain::SavedOrSaveAsked() {
    if (m_config.Saved())
        return true;
    switch (m_dialogs.Question(
        this,
        TrMain(QT_TRANSLATE_NOOP("TFormMain", "Current configuration is unsaved.\nDo you want to save it ?")),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // Going on only once the file is written: a cancelled or failed save keeps the
        // program, and the configuration, where they are.
        return FileSave1Execute();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (!m_shutDown && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    ShutDown();
    event->accept();
}

void TFormMain::ShutDown() {
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_timerGui.stop();
    emit ShuttingDown();
}

// ---------------------------------------------------------------- what the model asks of the window

TConfigPage TFormMain::VisiblePage() const {
    static constexpr TConfigPage kByIndex[kPageCount] = {
        TConfigPage::General,    TConfigPage::Functions,   TConfigPage::Injectors, TConfigPage::PetrolMap,
        TConfigPage::GasMap,     TConfigPage::GasMap,      TConfigPage::Emulation, TConfigPage::FuelTrim,
        TConfigPage::Correction, TConfigPage::Drivability, TConfigPage::Advance,   TConfigPage::Sensors,
    };
    for (const TConfigPanel* panel : m_panels)
        if (const TConfigPage page = panel->VisiblePage(); page != TConfigPage::None)
            return page;
    const int index = m_pages->currentIndex();
    return index >= 0 && index < kPageCount ? kByIndex[index] : TConfigPage::None;
}

void TFormMain::RefreshGUI(const TDataMap& config) {
    Action(TActionId::EditEnableRangeCheck1)->setChecked(config.EnableCheckRanges());
    Action(TActionId::ECUBuzzer1)->setChecked(config.Config().Buzzer);
    for (TConfigPanel* panel : m_panels)
        panel->RefreshGUI(config);
}

void TFormMain::RequestSequence() {
    // The Drivability page's upload: the sequence exists only while the engine runs.
    if (!m_workflow.EngineRunning())
        return;
    m_workflow.RequestSequence();
}

bool TFormMain::ProgressShown() const {
    return m_dialog && m_dialog->isVisible() && m_dialog->Kind() == TFormDialog::TKind::Progress;
}

void TFormMain::ShowProgress(const QString& text, int percent) {
    m_progressText = text;
    if (m_dialog)
        m_dialog->ShowProgressBar(text, percent);
}

void TFormMain::SetProgress(int percent) {
    // The model reports a step for every block it writes or reads, a single block included;
    // only a display that a whole-configuration transfer opened moves on. Nothing would
    // ever close a display opened here.
    if (ProgressShown())
        m_dialog->ShowProgressBar(m_progressText, percent);
}

void TFormMain::HideProgress() {
    if (ProgressShown())
        m_dialog->hide();
}

void TFormMain::ShowMessage(const QString& text, int milliseconds) {
    if (m_dialog)
        m_dialog->ShowMessage(text, milliseconds);
}

void TFormMain::ShowWarning(const QString& text) {
    m_dialogs.Warning(this, text, QMessageBox::Ok);
}

void TFormMain::ShowError(const QString& text) {
    m_dialogs.Error(this, text);
}

bool TFormMain::KeepWorkbenchChanges(const QString& question) {
    return m_dialogs.Choose(this, question, TrMain(QT_TRANSLATE_NOOP("TFormMain", "Keep the workbench's")),
                            TrMain(QT_TRANSLATE_NOOP("TFormMain", "Take the ECU's"))) == QMessageBox::Yes;
}

void TFormMain::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void TFormMain::SetUndoEnabled(bool enabled) {
    Action(TActionId::EditUndo1)->setEnabled(enabled);
}

void TFormMain::SetRedoEnabled(bool enabled) {
    Action(TActionId::EditRedo1)->setEnabled(enabled);
}

} // namespace ambrel::ui
