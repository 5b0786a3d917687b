// SPDX-License-Identifier: GPL-3.0-or-later
#include "formdiagnostics.h"

#include "config/datamap.h"
#include "link/linkmanager.h"
#include "service/diagnostics.h"
#include "service/troublecodes.h"
#include "session/linktexts.h"
#include "ui/main/dialogservice.h"
#include "ui/main/programsettings.h"
#include "ui/widgets/ledlamp.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

QListWidget* MakeList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

// Replaces the whole content, so each Show* call redraws its list from scratch instead of
// appending; an empty string list leaves the list empty.
void Fill(QListWidget* list, const QStringList& lines) {
    list->clear();
    list->addItems(lines);
}

// The VIN edit and the ruler above it both use this fixed-pitch font at 11 points, so each ruler
// digit stands over one character position of the edit.
QFont FixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    return font;
}

} // namespace

// The diagnostics object gets this window as its Qt parent and is deleted with it; the reference
// member stays bound to it for the window's whole life. All widgets are built before RetranslateUi
// runs, because it sets a text on every one of them.
TFormDiagnostics::TFormDiagnostics(TLinkManager& link, TDataMap& config, TDialogService& dialogs,
                                   TSettingsStore* settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_diagnostics(*new TDiagnostics(link, this)),
      m_config(config),
      m_dialogs(dialogs), m_settings(settings) {
    setObjectName(QStringLiteral("FormDiagnostics"));

    m_update = new QPushButton(this);
    m_update->setObjectName(QStringLiteral("ButtonUpdate"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("ButtonSave"));
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("ButtonClear"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_dtcList = MakeList("DTCListBox", m_pages);
    // A code's description runs long in some languages: it wraps inside the list rather
    // than running off its right side.
    m_dtcList->setWordWrap(true);
    m_dtcList->setResizeMode(QListView::Adjust);
    m_freezeFrameList = MakeList("FreezeFrameListBox", m_pages);
    m_comList = MakeList("COMListBox", m_pages);
    m_countersList = MakeList("CountersListBox", m_pages);

    auto* vinPage = new QWidget(m_pages);
    m_vin = new QLineEdit(vinPage);
    m_vin->setObjectName(QStringLiteral("EditVIN"));
    // 17 characters at most, the same length as the ruler's digits and the validator's {0,17}.
    m_vin->setMaxLength(17);
    m_vin->setFont(FixedFont());
    // Upper case as typed; only what a VIN may hold gets in.
    connect(m_vin, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end. For example, typing at position 3 of "ABCDEFG"
        // would jump the cursor to 7, so the position is saved and put back. textEdited fires only
        // for user edits, so this setText does not trigger the handler again.
        const int cursor = m_vin->cursorPosition();
        m_vin->setText(text.toUpper());
        m_vin->setCursorPosition(cursor);
    });
    // Accepts 0 to 17 printable ASCII characters (space through tilde); other keys are rejected
    // before they reach the text.
    m_vin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,17}")), m_vin));
    auto* ruler = new QLabel(QStringLiteral("12345678901234567"), vinPage);
    ruler->setObjectName(QStringLiteral("LabelRuler"));
    ruler->setFont(FixedFont());
    // Indents the ruler by the edit's left text margin plus 3 pixels, so the digits line up over
    // the edit's characters.
    ruler->setContentsMargins(m_vin->textMargins().left() + 3, 0, 0, 0);
    m_vinRead = new QPushButton(vinPage);
    m_vinRead->setObjectName(QStringLiteral("ButtonRead"));
    m_vinWrite = new QPushButton(vinPage);
    m_vinWrite->setObjectName(QStringLiteral("ButtonWrite"));
    auto* vinLayout = new QVBoxLayout(vinPage);
    vinLayout->addWidget(ruler);
    vinLayout->addWidget(m_vin);
    auto* vinButtons = new QHBoxLayout;
    vinButtons->addWidget(m_vinRead);
    vinButtons->addWidget(m_vinWrite);
    vinButtons->addStretch(1);
    vinLayout->addLayout(vinButtons);
    vinLayout->addStretch(1);

    // Tabs must be added in TPage order: the tab texts, PageList and the switches below all treat
    // a tab index as a TPage value.
    m_pages->addTab(m_dtcList, QString());
    m_pages->addTab(m_freezeFrameList, QString());
    m_pages->addTab(vinPage, QString());
    m_pages->addTab(m_comList, QString());
    m_pages->addTab(m_countersList, QString());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_update);
    buttons->addWidget(m_save);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pages, 1);

    connect(m_update, &QPushButton::clicked, this, &TFormDiagnostics::OnUpdate);
    connect(m_clear, &QPushButton::clicked, this, &TFormDiagnostics::OnClear);
    connect(m_save, &QPushButton::clicked, this, &TFormDiagnostics::OnSave);
    connect(m_pages, &QTabWidget::currentChanged, this, &TFormDiagnostics::OnPageSelected);
    // Read goes straight to the diagnostics object. Write and Return both go through WriteVin,
    // which sends whatever the edit holds at that moment.
    connect(m_vinRead, &QPushButton::clicked, &m_diagnostics, &TDiagnostics::ReadVin);
    connect(m_vinWrite, &QPushButton::clicked, this, &TFormDiagnostics::WriteVin);
    connect(m_vin, &QLineEdit::returnPressed, this, &TFormDiagnostics::WriteVin);

    connect(&m_diagnostics, &TDiagnostics::CodesChanged, this, &TFormDiagnostics::ShowCodes);
    connect(&m_diagnostics, &TDiagnostics::FreezeFrameChanged, this, [this] {
        // The flag is set before drawing because ShowFreezeFrame draws only while it is set. A
        // frame kept from an earlier read stays hidden until a fresh one arrives.
        m_freezeFrameShown = true;
        ShowFreezeFrame();
    });
    connect(&m_diagnostics, &TDiagnostics::CountersChanged, this, &TFormDiagnostics::ShowCounters);
    // setText does not emit textEdited, so a VIN read from the ECU is shown as it came, without
    // the upper-casing handler.
    connect(&m_diagnostics, &TDiagnostics::VinRead, m_vin, &QLineEdit::setText);
    connect(&m_diagnostics, &TDiagnostics::ComErrorsRead, this, [this](const QList<quint16>& codes) {
        // ECU error codes are appended after the entries already held, so m_com keeps arrival
        // order together with the link messages below.
        for (const quint16 code : codes)
            m_com.append(code);
        ShowCom();
    });
    // Link messages are collected whenever they come, whether or not the window is shown.
    connect(&link, &TLinkManager::ComEvent, this, [this](const TComMessage& message) {
        m_com.append(message);
        ShowCom();
    });

    // Sets every caption and fills every list from what the diagnostics object already holds;
    // m_com is still empty here, so the COM page shows the no-error line.
    RetranslateUi();
    ShowCodes();
    ShowCom();
    resize(520, 380);
}

void TFormDiagnostics::RetranslateUi() {
    setWindowTitle(tr("Diagnostic Trouble Codes"));
    m_update->setText(tr("Update"));
    m_save->setText(tr("Save"));
    m_clear->setText(tr("Clear"));
    m_vinRead->setText(tr("Read"));
    m_vinWrite->setText(tr("Write"));
    // Tab texts are addressed by TPage index.
    m_pages->setTabText(PageErrors, tr("Errors"));
    m_pages->setTabText(PageFreezeFrame, tr("Freeze frame"));
    m_pages->setTabText(PageVin, tr("VIN"));
    m_pages->setTabText(PageCom, tr("COM"));
    m_pages->setTabText(PageCounters, tr("Counters"));
    // The edit's accessible name is copied from the VIN tab, so it follows the language too.
    m_vin->setAccessibleName(m_pages->tabText(PageVin));
    // The lists' texts are translatable too: worded again from what the ECU answered.
    ShowCodes();
    ShowFreezeFrame();
    ShowCom();
    ShowCounters();
}

void TFormDiagnostics::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormDiagnostics::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every showing of the window empties the code and freeze-frame lists and asks for a fresh
    // code read, whichever page is current. The answer arrives later through CodesChanged and
    // ShowCodes.
    m_dtcList->clear();
    m_freezeFrameList->clear();
    m_freezeFrameShown = false;
    m_diagnostics.ReadCodes();
}

// ---------------------------------------------------------------- lists

void TFormDiagnostics::ShowCodes() {
    Fill(m_dtcList, m_diagnostics.CodeLines());
}

void TFormDiagnostics::ShowFreezeFrame() {
    // Draws only after a FreezeFrameChanged since the last clear, and only when FreezeFrame()
    // yields a frame. Values use the current locale's decimal separator, for example ',' instead
    // of '.'. The lambda type comes from the configuration.
    if (m_freezeFrameShown && m_diagnostics.FreezeFrame())
        Fill(m_freezeFrameList, FreezeFrameLines(*m_diagnostics.FreezeFrame(), m_config.Config().LambdaType,
                                                 QLocale().decimalPoint().at(0)));
    else
        m_freezeFrameList->clear();
}

void TFormDiagnostics::ShowCom() {
    QStringList lines;
    // Entries are worded at draw time, so a language change rewords the stored link messages and
    // ECU codes alike. A TComMessage goes through ComMessageText and a bare quint16 through
    // EcuErrorLine.
    for (const auto& entry : m_com) {
        if (const auto* message = std::get_if<TComMessage>(&entry))
            lines.append(ComMessageText(*message));
        else
            lines.append(EcuErrorLine(std::get<quint16>(entry)));
    }
    // With nothing collected, the page shows the single no-error line instead of an empty list.
    if (lines.isEmpty())
        lines.append(NoComErrorLine());
    Fill(m_comList, lines);
}

void TFormDiagnostics::ShowCounters() {
    Fill(m_countersList, m_diagnostics.CounterLines());
}

// Maps a page to the list that Save writes out. The VIN and Counters pages give nullptr, so Save
// does nothing there.
QListWidget* TFormDiagnostics::PageList(int page) const {
    switch (page) {
    case PageErrors:
        return m_dtcList;
    case PageFreezeFrame:
        return m_freezeFrameList;
    case PageCom:
        return m_comList;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- buttons

void TFormDiagnostics::OnPageSelected(int page) {
    // Switching to a page empties its list and asks for a fresh read. The VIN page reads without
    // clearing the edit, so the old VIN stays until the answer comes.
    switch (page) {
    case PageErrors:
        m_dtcList->clear();
        m_diagnostics.ReadCodes();
        break;
    case PageFreezeFrame:
        m_freezeFrameShown = false;
        m_freezeFrameList->clear();
        m_diagnostics.ReadFreezeFrame();
        break;
    case PageVin:
        m_diagnostics.ReadVin();
        break;
    case PageCom:
        // The ECU's error log is read only while m_com is empty, so returning to this tab does not
        // append the same codes again.
        if (m_com.isEmpty())
            m_diagnostics.ReadComErrors();
        break;
    case PageCounters:
        m_countersList->clear();
        m_diagnostics.ReadCounters();
        break;
    default:
        break;
    }
}

void TFormDiagnostics::OnUpdate() {
    // On the COM page, Update reads the ECU log again even when entries are held, appending the
    // result after them. Every other page repeats its tab-selection read.
    switch (m_pages->currentIndex()) {
    case PageCom:
        m_diagnostics.ReadComErrors();
        break;
    default:
        OnPageSelected(m_pages->currentIndex());
        break;
    }
}

void TFormDiagnostics::OnClear() {
    switch (m_pages->currentIndex()) {
    case PageErrors:
        // Trouble codes are erased only on an explicit Yes; any other answer returns without
        // touching the ECU.
        if (m_dialogs.Question(this, tr("Clearing trouble codes.\nDo you want to proceed ?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        m_diagnostics.ClearCodes();
        // Read back right away, so the list shows what the ECU holds after the erase.
        m_diagnostics.ReadCodes();
        break;
    case PageFreezeFrame:
        // On the freeze-frame page, Clear only hides the current frame and reads it again.
        OnPageSelected(PageFreezeFrame);
        break;
    case PageVin:
        m_vin->clear();
        m_diagnostics.ReadVin();
        break;
    case PageCom:
        // The collected entries are dropped and the no-error line is shown at once, before the
        // ECU's log is read again.
        m_com.clear();
        ShowCom();
        m_diagnostics.ReadComErrors();
        break;
    case PageCounters:
        // Counters are cleared only on an explicit Yes.
        if (m_dialogs.Question(this, tr("Clearing all counters.\nDo you want to proceed ?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        m_diagnostics.ClearCounters();
        // Emptied so the old values vanish until CountersChanged brings the new ones.
        m_countersList->clear();
        m_diagnostics.ReadCounters();
        break;
    default:
        break;
    }
}

void TFormDiagnostics::WriteVin() {
    // Sends the text as it stands: already upper case and filtered by the validator, but possibly
    // shorter than 17 characters.
    m_diagnostics.WriteVin(m_vin->text());
}

// Saved through a temporary file: a failed write reports the system's reason and leaves
// any file of that name as it was, never half replaced.
void TFormDiagnostics::OnSave() {
    QListWidget* list = PageList(m_pages->currentIndex());
    if (!list)
        return;
    // Without a settings store, the dialog opens with no starting folder.
    const QString folder = m_settings ? InstallFolder(*m_settings) : QString();
    QString path = m_dialogs.SaveFileName(this, tr("Save"), folder, tr("Text file (*.txt);;All files (*.*)"));
    if (path.isEmpty())
        return;
    // A name with no suffix gets ".txt": "codes" becomes "codes.txt", while "codes.log" is kept as
    // it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    QByteArray text;
    for (int i = 0; i < list->count(); ++i)
        text += list->item(i)->text().toUtf8() + "\r\n";
    QSaveFile file(path);
    // The checks short-circuit: a failed open skips the write, and a short write skips the commit.
    // Any of the three failures shows the file name together with QSaveFile's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        m_dialogs.Error(this, tr("%1 could not be written: %2").arg(QFileInfo(path).fileName(), file.errorString()));
}

// ---------------------------------------------------------------- check-engine lamp

TTimeOnGasLabels::TTimeOnGasLabels(TDiagnostics& diagnostics, QWidget& mainWindow)
    : QObject(&mainWindow), m_diagnostics(diagnostics),
      m_gas(mainWindow.findChild<QLabel*>(QStringLiteral("LabelTimeOnGas"))),
      m_petrol(mainWindow.findChild<QLabel*>(QStringLiteral("LabelTimeOnPetrol"))) {
    // The labels are looked up by object name anywhere under the main window. A missing one stays
    // null and is skipped here and in Update. QPointer turns null if a label is deleted later.
    for (QLabel* label : {m_gas.data(), m_petrol.data()})
        if (label)
            label->installEventFilter(this);
    // The labels are reworded on every CountersChanged; the call below gives them their text
    // before any read.
    connect(&diagnostics, &TDiagnostics::CountersChanged, this, &TTimeOnGasLabels::Update);
    Update();
}

void TTimeOnGasLabels::Update() {
    const QStringList lines = m_diagnostics.CounterLines();
    if (m_gas)
        m_gas->setText(lines.size() > 1 ? lines[1] : tr("Time on gas") + QStringLiteral(": "));
    if (m_petrol)
        m_petrol->setText(lines.size() > 2 ? lines[2] : tr("Time on petrol") + QStringLiteral(": "));
}

bool TTimeOnGasLabels::eventFilter(QObject* watched, QEvent* event) {
    // The page re-translates its labels on the same event: word them again after it.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, &TTimeOnGasLabels::Update, Qt::QueuedConnection);
    // The base filter returns false, so the label itself still receives the language change.
    return QObject::eventFilter(watched, event);
}

TCheckEngineLamp::TCheckEngineLamp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CheckEngine"));
    // Lit and dark colours of the lamp; the blink interval of 500 is handed to TLedLamp as is.
    m_lamp = new TLedLamp(this, QColor(255, 170, 0), QColor(70, 50, 0));
    m_lamp->setObjectName(QStringLiteral("LedCheckEngine"));
    m_lamp->SetBlinkInterval(500);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_lamp);
    RetranslateUi();
}

void TCheckEngineLamp::SetFlashing(bool flashing) {
    // Asking for the state the lamp already has leaves it untouched. Otherwise the lamp is
    // switched off before the new flashing state is applied.
    if (flashing == Flashing())
        return;
    m_lamp->SetLit(false);
    m_lamp->SetFlashing(flashing);
}

bool TCheckEngineLamp::Flashing() const {
    // The state is read from the lamp itself; this widget keeps no copy of it.
    return m_lamp->Flashing();
}

void TCheckEngineLamp::RetranslateUi() {
    setToolTip(tr("Check engine"));
    m_lamp->SetCaption(tr("Check engine"));
}

void TCheckEngineLamp::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the left button is released inside the widget, so pressing and then
    // dragging off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

void TCheckEngineLamp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- supported codes

TFormHelpDTC::TFormHelpDTC(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormHelpDTC"));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("GridDTC"));
    // Two read-only columns without row numbers; row height is the font height plus 6. The column
    // widths of 70 and 730 add up to 800, inside the window's width of 830.
    m_grid->setColumnCount(2);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->setColumnWidth(0, 70);
    m_grid->setColumnWidth(1, 730);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    RetranslateUi();
    resize(830, 520);
}

void TFormHelpDTC::RetranslateUi() {
    setWindowTitle(tr("Supported error codes"));
    m_grid->setAccessibleName(windowTitle());
    m_grid->setHorizontalHeaderLabels({tr("DTC"), tr("Description")});
    // The table is refilled from SupportedCodes on each call, so the descriptions follow the
    // current language. setRowCount resizes the table, and setItem replaces the items of the
    // previous filling.
    const QList<TSupportedCode> codes = SupportedCodes();
    m_grid->setRowCount(static_cast<int>(codes.size()));
    for (int row = 0; row < codes.size(); ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem(codes[row].Name));
        m_grid->setItem(row, 1, new QTableWidgetItem(codes[row].Description));
    }
}

void TFormHelpDTC::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

} // namespace ambrel::ui
