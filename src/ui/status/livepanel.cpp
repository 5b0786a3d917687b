// SPDX-License-Identifier: GPL-3.0-or-later
#include "livepanel.h"

#include "config/datamap.h"
#include "lambdachart.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/softtimers.h"
#include "ui/widgets/bargauge.h"
#include "ui/widgets/lampbutton.h"
#include "ui/widgets/ledlamp.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ambrel::ui {

namespace {

using T = TMapTypeOfData;

// Looks up the text in the "TLivePanel" context, the same one the QT_TRANSLATE_NOOP marks use.
// Captions are stored untranslated as const char* and translated here each time they are shown, so
// a language change only needs this call again.
QString TrLivePanel(const char* text) {
    return QCoreApplication::translate("TLivePanel", text);
}

// The long press of the change-over button: the soft timer fires on its 14th tick.
constexpr int kPowerSwitchTicks = 13;

// The colours of the panel's tints: background (0: the display's own) and writing.
struct TTintRow {
    TPanelTint Tint;
    QRgb Background;
    QRgb Text;
};
// UpdateStatusPanel searches this table for the tint of a display. A zero Background gives the
// label the palette's Base colour. A zero Text leaves the writing colour that m_bottom's palette
// has. Plain is all zeros, so it resets both colours.
constexpr TTintRow kTints[] = {
    {TPanelTint::Plain, 0, 0},
    {TPanelTint::Alarm, 0xFFFF0000, 0xFFFFFFFF},
    {TPanelTint::PetrolTime, 0xFFC8FFC8, 0},
    {TPanelTint::GasTime, 0xFFA6CAF0, 0},
    {TPanelTint::Rich, 0, 0xFFFF0000},
    {TPanelTint::Lean, 0, 0xFF0000FF},
};

// The displays of PanelStatus: caption (row of the grid), left-hand control, right-hand
// control (the second bank's, or nothing).
struct TDisplayRow {
    int Row;
    int Column; // 0: the engine column, 1: the injection column
    const char* Caption;
    int Left;
    int Right; // -1: none
};
// A row's caption goes to grid column 0 (engine) or 3 (injection), its left display one column to
// the right and its right display two columns to the right. For example, the petrol row lands in
// row 1 at columns 3, 4 and 5, below the Bank 1 and Bank 2 captions at row 0, columns 4 and 5.
constexpr TDisplayRow kDisplays[] = {
    {0, 0, QT_TRANSLATE_NOOP("TLivePanel", "RPM"), ptRPM, -1},
    {1, 0, QT_TRANSLATE_NOOP("TLivePanel", "MAP [mbar]"), ptMAP, -1},
    {2, 0, QT_TRANSLATE_NOOP("TLivePanel", "Reducer [°C]"), ptReducerTemp, -1},
    {3, 0, QT_TRANSLATE_NOOP("TLivePanel", "Gas [°C]"), ptGasTemp, -1},
    {1, 1, QT_TRANSLATE_NOOP("TLivePanel", "Petrol [ms]"), ptPetrolTimeL, ptPetrolTimeR},
    {2, 1, QT_TRANSLATE_NOOP("TLivePanel", "Gas [ms]"), ptGasTimeL, ptGasTimeR},
};

// Fuel-trim gauges: a centred scale of ±25 %.
constexpr TBarScale kTrimScale{-25, 25, 0, 0xFFE04030, 0xFF3060E0};

// The fuel change-over button's face: the power symbol.
QIcon PowerIcon() {
    // The face is drawn once at 40×40 pixels, and the button's setIconSize scales it down to
    // 24×24.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(200, 40, 30), 4.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Qt gives arc angles in sixteenths of a degree. The arc starts at 120° and sweeps 300° to end
    // at 60°, which leaves a gap at the top. The vertical stroke below stands in that gap, on the
    // circle's centre line x = 7 + 26/2 = 20.
    painter.drawArc(QRectF(7, 8, 26, 26), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(20, 4), QPointF(20, 19));
    return QIcon(pixmap);
}

} // namespace

// Every widget is built before any signal is connected, so each slot finds m_texts, the chart and
// the lamps already in place. RefreshGUI and ClearLambdaChart at the end give the panel its first
// state.
TLivePanel::TLivePanel(TFormMain& main, const TWindowContext& context)
    : QObject(&main), m_main(main), m_context(context) {
    setObjectName(QStringLiteral("LivePanel"));
    m_monotonic.start();
    // The default clock counts milliseconds since construction. SetClock can replace it.
    m_clock = [this] { return m_monotonic.elapsed(); };
    // m_texts and m_tints get one slot per panel text id. The slots of displays that are never
    // built stay null, and UpdateStatusPanel skips them.
    for (int i = 0; i < kPanelTextCount; ++i) {
        m_texts << nullptr;
        m_tints << std::nullopt;
    }

    m_bottom = new QFrame(&main);
    m_bottom->setObjectName(QStringLiteral("PanelBottom"));
    auto* bottom = new QHBoxLayout(m_bottom);
    bottom->setContentsMargins(0, 2, 0, 0);
    bottom->setSpacing(6);
    bottom->addWidget(BuildStatusPanel());
    m_chart = new TLambdaChart(m_bottom);
    bottom->addWidget(m_chart, 1);
    // Fixing the height at the layout's size hint keeps the bottom strip from growing when the
    // main window is resized.
    m_bottom->setFixedHeight(m_bottom->sizeHint().height());
    main.AddBottomWidget(m_bottom);
    // The panel is a plain QObject with no changeEvent, so this filter on m_bottom is how it hears
    // LanguageChange (see eventFilter).
    m_bottom->installEventFilter(this);

    // Both builders look up placeholders on the main window's pages by object name. Each one
    // returns without building anything when its placeholder is missing.
    BuildFuelTrimDisplays();
    BuildSequenceDisplay();
    // The acceleration indicators: three red bars that light up while the correction acts.
    for (const char* name : {"GradientMAPfiredTop", "GradientMAPfiredCenter", "GradientMAPfiredBottom"})
        if (auto* gradient = main.findChild<QWidget*>(QLatin1String(name))) {
            gradient->setStyleSheet(QStringLiteral(
                "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffffff, stop:0.5 #ff2000, "
                "stop:1 #ffffff);"));
            // The gradients start hidden. m_accelerationShown starts empty, so the first
            // UpdateStatusPanel sets them either way.
            gradient->setVisible(false);
            m_accelerationGradients << gradient;
        }
    for (const char* name : {"SliderMAPcorrection", "SliderMAPsensitivity"})
        if (auto* slider = main.findChild<QWidget*>(QLatin1String(name)))
            m_accelerationSliders << slider;

    TAcquisitions& acquisitions = context.Acquisitions;
    connect(&acquisitions, &TAcquisitions::MeasuresDerived, this, [this] { UpdateStatusPanel(); });
    connect(&acquisitions, &TAcquisitions::AcquisitionStep, this, [this] {
        // A sample is added on each acquisition step only while a lambda probe type above zero is
        // configured.
        if (m_context.Config.Config().LambdaType > 0)
            AppendLambdaSamples();
    });
    connect(&acquisitions, &TAcquisitions::LambdaChartRestart, this, [this] { ClearLambdaChart(); });
    connect(&acquisitions, &TAcquisitions::SequenceAnalysed, this, [this] {
        // The flag is set before ShowSequence. From then on RefreshGUI, ApplyVisibilityRules and a
        // new identification all reapply the measured sequence.
        m_sequenceShown = true;
        ShowSequence();
    });
    connect(&context.Link, &TLinkManager::EcuDisconnected, this, [this] { EcuDisconnected(); });
    // A new identification shows the feature-tagged controls again: the sequence display
    // then decides once more which of its parts show.
    connect(&context.Link, &TLinkManager::IdentificationChanged, this, [this] {
        if (m_sequenceShown)
            ShowSequence();
    });
    // "Read injection sequence" shows its answer on the Drivability page: bring it forward.
    connect(main.Action(TActionId::DiagnosticsInjectionSequence), &QAction::triggered, this,
            [this] { m_main.Pages()->setCurrentIndex(pageDrivability); });
    // The soft timer calls PowerSwitchHeld when the long-press count runs out. The destructor
    // clears this action so the timer cannot call into a destroyed panel.
    context.SoftTimers.SetAction(TSoftTimer::PowerSwitch, [this] { PowerSwitchHeld(); });

    // As a config panel it receives RefreshGUI, StrategyChanged and ApplyVisibilityRules. It is
    // removed again when the main window announces ShuttingDown.
    main.AddConfigPanel(this);
    connect(&main, &TFormMain::ShuttingDown, this, [this] { m_main.RemoveConfigPanel(this); });
    RetranslateUi();
    // m_lambdaType is still -1 here, so this first RefreshGUI sets the chart's lambda axis for any
    // configured probe type.
    RefreshGUI(context.Config);
    ClearLambdaChart();
}

TLivePanel::~TLivePanel() {
    m_context.SoftTimers.SetAction(TSoftTimer::PowerSwitch, {});
}

// ---------------------------------------------------------------- building

QLabel* TLivePanel::MakeDisplay(const char* name, QWidget* parent, int width) {
    // Every value display is made here. The caller stores the label in m_texts. Auto-fill is on so
    // that the Window colour UpdateStatusPanel puts into the label's palette paints its
    // background.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(width);
    label->setAutoFillBackground(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QLabel* TLivePanel::MakeCaption(const char* text, QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    // The untranslated text is kept with the label. The label stays blank until RetranslateUi sets
    // its text.
    m_captions.append({label, text});
    return label;
}

QFrame* TLivePanel::BuildStatusPanel() {
    auto* panel = new QFrame(m_bottom);
    panel->setObjectName(QStringLiteral("PanelStatus"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(10);

    // The displays: engine values on the left, the injection times per bank beside them.
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Each display is as wide as "0000.00" in the panel's font, plus 8 pixels.
    const int width = panel->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 8;
    for (const TDisplayRow& d : kDisplays) {
        // Column 0 is the engine group and column 3 the injection group, so the injection captions
        // sit just right of the empty spacer column 2.
        const int column = d.Column == 0 ? 0 : 3;
        grid->addWidget(MakeCaption(d.Caption, panel), d.Row, column);
        QLabel* left = MakeDisplay(PanelTextName(d.Left), panel, width);
        m_texts[d.Left] = left;
        grid->addWidget(left, d.Row, column + 1);
        if (d.Right >= 0) {
            QLabel* right = MakeDisplay(PanelTextName(d.Right), panel, width);
            m_texts[d.Right] = right;
            grid->addWidget(right, d.Row, column + 2);
            m_secondBank << left;
        }
    }
    QLabel* bank1 = MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Bank 1"), panel, "LabelStatusBank1");
    QLabel* bank2 = MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Bank 2"), panel, "LabelStatusBank2");
    bank1->setAlignment(Qt::AlignCenter);
    bank2->setAlignment(Qt::AlignCenter);
    grid->addWidget(bank1, 0, 4);
    grid->addWidget(bank2, 0, 5);
    m_secondBank << bank1 << bank2;
    grid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Pressure [bar]"), panel), 3, 3);
    m_pressure = new TLampButton(panel);
    m_pressure->setObjectName(PanelTextName(ptPressure));
    m_pressure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pressure->setMinimumWidth(width);
    m_texts[ptPressure] = m_pressure;
    grid->addWidget(m_pressure, 3, 5);
    // Column 2 holds nothing; its 6-pixel minimum is the gap between the engine displays and the
    // injection captions.
    grid->setColumnMinimumWidth(2, 6);
    row->addLayout(grid);

    // The tank: four level lamps above the reserve lamp.
    auto* tank = new QVBoxLayout();
    tank->setSpacing(1);
    tank->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Level"), panel), 0, Qt::AlignHCenter);
    // The lamps are added from index 3 down, so Level 4 is on top and Level 1 sits at the bottom,
    // next to the reserve lamp.
    for (int i = 3; i >= 0; --i) {
        m_levels[i] = new TLedLamp(panel, QColor(0, 230, 0), QColor(0, 70, 0));
        m_levels[i]->setObjectName(QStringLiteral("LedLevel%1").arg(i + 1));
        tank->addWidget(m_levels[i], 0, Qt::AlignHCenter);
    }
    m_reserve = new TLedLamp(panel, QColor(255, 40, 20), QColor(80, 10, 0));
    m_reserve->setObjectName(QStringLiteral("LedLevelR"));
    tank->addWidget(m_reserve, 0, Qt::AlignHCenter);
    tank->addStretch();
    row->addLayout(tank);

    // The fuel: gas and petrol lamps, the change-over button, the strategy and the
    // check-engine lamp when the diagnostics window hands it over.
    m_lampGrid = new QGridLayout();
    m_lampGrid->setHorizontalSpacing(4);
    m_lampGrid->setVerticalSpacing(3);
    m_gas = new TLedLamp(panel, QColor(0, 200, 255), QColor(0, 50, 70));
    m_gas->setObjectName(QStringLiteral("LedGas"));
    m_petrol = new TLedLamp(panel, QColor(255, 200, 0), QColor(70, 50, 0));
    m_petrol->setObjectName(QStringLiteral("LedPetrol"));
    m_lampGrid->addWidget(m_gas, 0, 0);
    m_lampGrid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Gas"), panel), 0, 1);
    m_lampGrid->addWidget(m_petrol, 1, 0);
    m_lampGrid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Petrol"), panel), 1, 1);
    m_powerSwitch = new QPushButton(panel);
    m_powerSwitch->setObjectName(QStringLiteral("PowerSwitchButton"));
    m_powerSwitch->setIcon(PowerIcon());
    m_powerSwitch->setIconSize(QSize(24, 24));
    m_powerSwitch->setFixedSize(40, 34);
    // Pressing arms the long-press timer. Releasing decides between a short and a long press.
    connect(m_powerSwitch, &QPushButton::pressed, this, &TLivePanel::PowerSwitchButtonMouseDown);
    connect(m_powerSwitch, &QPushButton::released, this, &TLivePanel::PowerSwitchButtonMouseUp);
    m_lampGrid->addWidget(m_powerSwitch, 2, 0, 1, 2, Qt::AlignLeft);
    // The strategy text uses a display with width 0, no frame and no fill, so it reads as bold
    // plain writing. It still takes its text and tint through m_texts like the others.
    QLabel* mode = MakeDisplay(PanelTextName(ptMode), panel, 0);
    mode->setFrameStyle(QFrame::NoFrame);
    mode->setAutoFillBackground(false);
    mode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = mode->font();
    bold.setBold(true);
    mode->setFont(bold);
    m_texts[ptMode] = mode;
    m_lampGrid->addWidget(mode, 3, 0, 1, 2);
    // Row 4 is left for the check-engine lamp that PlaceCheckEngine adds; its stretch keeps the
    // lamps packed at the top.
    m_lampGrid->setRowStretch(4, 1);
    row->addLayout(m_lampGrid);
    return panel;
}

void TLivePanel::PlaceCheckEngine(QWidget* lamp) {
    // The lamp is reparented into PanelStatus, the frame whose layout owns m_lampGrid. A widget
    // given a new parent is hidden by Qt, so show() is needed afterwards.
    lamp->setParent(m_bottom->findChild<QFrame*>(QStringLiteral("PanelStatus")));
    m_lampGrid->addWidget(lamp, 4, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    lamp->show();
}

void TLivePanel::BuildFuelTrimDisplays() {
    auto* place = m_main.findChild<QWidget*>(QStringLiteral("PanelControllerStatus"));
    if (!place)
        return;
    // The page's own layout is used if it has one; otherwise a vertical one is made for the
    // placeholder.
    QLayout* layout = place->layout() ? place->layout() : new QVBoxLayout(place);
    auto* box = new QFrame(place);
    box->setObjectName(QStringLiteral("PanelControllerStatusValues"));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    // Room for the widest reading, a full lean trim.
    const int width = box->fontMetrics().horizontalAdvance(QStringLiteral("-100.0%")) + 10;
    QLabel* bank1 = MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Bank 1"), box, "LabelFuelTrimBank1");
    QLabel* bank2 = MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Bank 2"), box, "LabelFuelTrimBank2");
    grid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Fuel trim"), box), 1, 0);
    grid->addWidget(bank1, 0, 1, Qt::AlignCenter);
    grid->addWidget(bank2, 0, 3, Qt::AlignCenter);
    for (int bank = 0; bank < 2; ++bank) {
        const int id = bank == 0 ? ptFuelTrim1 : ptFuelTrim2;
        QLabel* text = MakeDisplay(PanelTextName(id), box, width);
        m_texts[id] = text;
        m_trimGauges[bank] = new TBarGauge(kTrimScale, box);
        m_trimGauges[bank]->setObjectName(QStringLiteral("GaugeFuelTrim%1").arg(bank + 1));
        grid->addWidget(text, 1, 1 + 2 * bank);
        grid->addWidget(m_trimGauges[bank], 1, 2 + 2 * bank);
    }
    // Only the second bank's captions, trim display and gauge are listed here; the sampling period
    // and trim speeds show with one bank too.
    m_secondBank << bank1 << bank2 << m_texts[ptFuelTrim2] << m_trimGauges[1];
    grid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Sampling period [ms]"), box), 2, 0);
    QLabel* period = MakeDisplay(PanelTextName(ptSamplingPeriod), box, width);
    m_texts[ptSamplingPeriod] = period;
    grid->addWidget(period, 2, 1);
    grid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Trim speed rich [%]"), box), 3, 0);
    m_texts[ptTrimSpeedRich] = MakeDisplay(PanelTextName(ptTrimSpeedRich), box, width);
    grid->addWidget(m_texts[ptTrimSpeedRich], 3, 1);
    grid->addWidget(MakeCaption(QT_TRANSLATE_NOOP("TLivePanel", "Trim speed lean [%]"), box), 4, 0);
    m_texts[ptTrimSpeedLean] = MakeDisplay(PanelTextName(ptTrimSpeedLean), box, width);
    grid->addWidget(m_texts[ptTrimSpeedLean], 4, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(box);
    // The stretch is added only in a vertical layout, where it keeps the box at the top of the
    // page.
    if (auto* vertical = qobject_cast<QVBoxLayout*>(layout))
        vertical->addStretch();
}

void TLivePanel::BuildSequenceDisplay() {
    // The strategy label is looked up before the placeholder check, so ShowSequence can still
    // write it when the table is never built.
    m_sequenceLabel = m_main.findChild<QLabel*>(QStringLiteral("LabelInjectionStrategy"));
    auto* place = m_main.findChild<QWidget*>(QStringLiteral("TabellaSequenza"));
    if (!place)
        return;
    // The page left room for the table: it takes the placeholder's place and name.
    place->setObjectName(QStringLiteral("TabellaSequenzaPlace"));
    QLayout* layout = place->layout() ? place->layout() : new QVBoxLayout(place);
    m_sequenceTable = new QTableWidget(1, 8, place);
    m_sequenceTable->setObjectName(QStringLiteral("TabellaSequenza"));
    m_sequenceTable->horizontalHeader()->hide();
    m_sequenceTable->verticalHeader()->hide();
    m_sequenceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sequenceTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_sequenceTable->setFocusPolicy(Qt::NoFocus);
    m_sequenceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_sequenceTable->verticalHeader()->setDefaultSectionSize(m_sequenceTable->fontMetrics().height() + 8);
    m_sequenceTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sequenceTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is one row plus the frame above and below and 4 pixels, so the single row fits
    // exactly with both scroll bars off.
    m_sequenceTable->setFixedHeight(m_sequenceTable->verticalHeader()->defaultSectionSize() + 2 * m_sequenceTable->frameWidth() + 4);
    // The eight items are created once, here. ShowSequence only changes their texts through
    // item(0, c).
    for (int c = 0; c < 8; ++c) {
        auto* cell = new QTableWidgetItem();
        cell->setTextAlignment(Qt::AlignCenter);
        m_sequenceTable->setItem(0, c, cell);
    }
    layout->addWidget(m_sequenceTable);
}

// ---------------------------------------------------------------- configuration

TPanelSettings TLivePanel::Settings() const {
    // The settings are gathered afresh from the live configuration on every update, so a
    // configuration change shows on the next reply. LowPressure is the gas pressure axis value at
    // index 1.
    const TDataMap& c = m_context.Config;
    TPanelSettings s;
    s.Banks = c.Config().Banks;
    s.MAPSensor = c.Config().MAPSensor;
    s.FuelTrim = c.Config().FuelTrim;
    s.MinSamplingPeriod = c.Config().MinSamplingPeriod;
    s.MaxSamplingPeriod = c.Config().MaxSamplingPeriod;
    s.IntegralRich = c.Config().IntegralRich;
    s.IntegralLean = c.Config().IntegralLean;
    s.LowPressure = c.Config().GetAxisValue(T::PressioneGas, 1);
    s.Slave = c.Config().StrategyFlag == strategySlave;
    return s;
}

void TLivePanel::RefreshGUI(const TDataMap&) {
    // The map argument is unused; the layout and the texts read m_context.Config directly.
    ApplyBankAndLambdaLayout();
    UpdateStatusPanel();
    // The page's own rules show the advance button again; a measured sequence decides.
    if (m_sequenceShown)
        ShowSequence();
}

void TLivePanel::ApplyVisibilityRules(int) {
    // The page's visibility rules may show the table, the advance button or the strategy label
    // again. Once a sequence has been measured, its own choice is applied over them.
    if (m_sequenceShown)
        ShowSequence();
}

void TLivePanel::StrategyChanged(int) {
    // Only the texts follow a strategy change, since Settings reads the strategy flag (Slave) each
    // time.
    UpdateStatusPanel();
}

void TLivePanel::ApplyBankAndLambdaLayout() {
    const TDataMap& c = m_context.Config;
    // Two or more banks count as two: chart series 1 and every widget in m_secondBank follow this
    // flag.
    const bool twoBanks = c.Config().Banks >= 2;
    m_chart->ShowSeries(1, twoBanks);
    for (QWidget* w : m_secondBank)
        w->setVisible(twoBanks);
    // m_lambdaType starts at -1, so the first call with any configured type sets the axis and
    // clears the chart.
    if (c.Config().LambdaType != m_lambdaType) {
        // Samples on another probe's scale mean nothing on the new one.
        m_lambdaType = c.Config().LambdaType;
        m_chart->SetLambdaAxis(LambdaAxisFor(c.Config().LambdaType));
        ClearLambdaChart();
    }
}

// ---------------------------------------------------------------- refresh

void TLivePanel::UpdateStatusPanel() {
    const TDerivedMeasures& m = m_context.Acquisitions.Measures();
    // StatusPanelView turns the measures and settings into an optional text and tint for each
    // display id. An empty entry leaves that display as it was.
    const TStatusPanelView view = StatusPanelView(m, Settings());
    for (int id = 0; id < kPanelTextCount; ++id) {
        QLabel* label = m_texts[id];
        const auto& text = view.Texts[static_cast<std::size_t>(id)];
        if (!label || !text)
            continue;
        label->setText(text->Text);
        // Colours change seldom; a new palette would repaint the display every reply.
        if (m_tints[id] == text->Tint)
            continue;
        m_tints[id] = text->Tint;
        // The palette starts from m_bottom's rather than the label's, so switching back to Plain
        // also drops a colour left by the previous tint. For example, Alarm paints red with white
        // writing, and Rich keeps the Base background with red writing.
        for (const TTintRow& tint : kTints) {
            if (tint.Tint != text->Tint)
                continue;
            QPalette palette = m_bottom->palette();
            if (tint.Background)
                palette.setColor(QPalette::Window, QColor::fromRgba(tint.Background));
            else
                palette.setColor(QPalette::Window, palette.color(QPalette::Base));
            if (tint.Text)
                palette.setColor(QPalette::WindowText, QColor::fromRgba(tint.Text));
            label->setPalette(palette);
        }
    }
    // A gauge gets the raw trim measure only when the view gives its bank a text.
    if (view.Texts[ptFuelTrim1])
        m_trimGauges[0]->SetValue(m.FuelTrim1);
    if (view.Texts[ptFuelTrim2])
        m_trimGauges[1]->SetValue(m.FuelTrim2);
    const bool connected = m_context.Link.ECUisConnected();
    if (connected) {
        m_pressure->SetFlashing(view.PressureFlashing);
        for (std::size_t i = 0; i < 4; ++i)
            m_levels[i]->SetLit(view.Level[i]);
        m_reserve->SetLit(view.Reserve);
        m_gas->SetLit(view.GasLit);
        m_gas->SetFlashing(view.GasFlashing);
        m_petrol->SetLit(view.PetrolLit);
    } else {
        // Measures kept from an ECU that is gone (or none yet) light nothing.
        EcuDisconnected();
    }
    // The watch is fed on every update with the current fuel and link state. ShowFuelChange
    // returns at once when the watch reports None.
    ShowFuelChange(m_fuelWatch.Update(m.OnPetrol, connected));
    // The engine state says nothing while no ECU answers.
    if (view.EngineState && connected)
        m_main.SetStatusText(1, *view.EngineState);

    // The gradients and slider borders are restyled only when the acceleration flag flips, not on
    // every reply.
    if (m_accelerationShown == view.AccelerationActive)
        return;
    m_accelerationShown = view.AccelerationActive;
    for (QWidget* gradient : m_accelerationGradients)
        gradient->setVisible(view.AccelerationActive);
    // The sliders of the correction get a red edge meanwhile (the edge is always there, so
    // the page does not move).
    for (QWidget* slider : m_accelerationSliders)
        slider->setStyleSheet(view.AccelerationActive ? QStringLiteral("border: 2px solid rgb(255, 0, 0);")
                                                      : QStringLiteral("border: 2px solid transparent;"));
}

void TLivePanel::ShowFuelChange(TFuelChangeWatch::TChange change) {
    using C = TFuelChangeWatch::TChange;
    if (change == C::None)
        return;
    QString text;
    if (change == C::ToPetrol) {
        m_chart->SetBackgroundColour(QColor(0, 128, 0));
        text = TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Petrol"));
    } else {
        m_chart->SetBackgroundColour(QColor(0, 128, 128));
        // The configured fuel is used as an index into the fuel combo box when the box exists and
        // has that many items. Otherwise the name is spelled out as CNG or LPG.
        const int fuel = m_context.Config.Config().Fuel;
        if (auto* box = m_main.findChild<QComboBox*>(QStringLiteral("ComboBoxFuel")); box && fuel < box->count())
            text = box->itemText(fuel);
        else
            text = fuel == fuelCNG ? QStringLiteral("CNG") : QStringLiteral("LPG");
    }
    // m_banner is a QPointer, so it reads null both before SetBanner and after the banner window
    // is destroyed, and no banner is shown then.
    if (m_banner)
        m_banner->ShowText(text, m_chart);
}

// This is reached from the link's disconnect signal and from every UpdateStatusPanel without a
// connected ECU. Every lamp goes dark except the petrol lamp, which is lit.
void TLivePanel::EcuDisconnected() {
    // Nothing of the last status stays lit: the ECU no longer tells.
    for (TLedLamp* lamp : m_levels)
        lamp->SetLit(false);
    m_reserve->SetLit(false);
    m_gas->SetFlashing(false);
    m_gas->SetLit(false);
    m_petrol->SetLit(true);
    m_pressure->SetFlashing(false);
}

// ---------------------------------------------------------------- lambda chart

void TLivePanel::AppendLambdaSamples() {
    // The time comes from m_clock in milliseconds. The chart takes the latest derived measures as
    // they stand.
    m_chart->AppendLambdaSamples(m_clock(), m_context.Acquisitions.Measures());
}

void TLivePanel::ClearLambdaChart() {
    m_chart->ClearLambdaChart();
}

// ---------------------------------------------------------------- injection sequence

void TLivePanel::ShowSequence() {
    // The injector assignment is read from indices 1 to 8 of the AssegnazioneIniettori axis and
    // stored 0-based.
    std::array<double, 8> assignment{};
    for (int i = 1; i <= 8; ++i)
        assignment[static_cast<std::size_t>(i - 1)] =
            m_context.Config.Config().GetAxisValue(T::AssegnazioneIniettori, i);
    // The table and the advance button show together, and the strategy label shows only when they
    // do not.
    const TSequenceDisplay display = SequenceDisplay(m_context.Acquisitions.Sequence(), assignment);
    if (m_sequenceTable) {
        for (int c = 0; c < 8; ++c)
            m_sequenceTable->item(0, c)->setText(display.Cells.value(c));
        m_sequenceTable->setVisible(display.TableShown);
    }
    if (auto* advance = m_main.findChild<QPushButton*>(QStringLiteral("ButtonAdvance")))
        advance->setVisible(display.TableShown);
    if (m_sequenceLabel) {
        m_sequenceLabel->setText(display.Label);
        m_sequenceLabel->setVisible(!display.TableShown);
    }
}

// ---------------------------------------------------------------- change-over button

void TLivePanel::PowerSwitchButtonMouseDown() {
    // The timer is armed with kPowerSwitchTicks. If the button is still held when it runs out, the
    // action set in the constructor calls PowerSwitchHeld.
    m_context.SoftTimers.Set(TSoftTimer::PowerSwitch, kPowerSwitchTicks);
}

void TLivePanel::PowerSwitchHeld() {
    // Held down long enough: on petrol, a long press asks for petrol to stay.
    m_context.SoftTimers.Set(TSoftTimer::PowerSwitch, -1);
    if (m_context.Acquisitions.Measures().OnPetrol)
        m_context.Link.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
}

void TLivePanel::PowerSwitchButtonMouseUp() {
    TSoftTimers& timers = m_context.SoftTimers;
    // Let go before the long press was taken (the timer has not fired yet): a click.
    if (timers.Get(TSoftTimer::PowerSwitch) >= 0)
        m_context.Link.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Short));
    else if (m_context.Acquisitions.Measures().OnPetrol)
        m_context.Link.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
    // The timer is left disarmed after every release, ready for the next press.
    timers.Set(TSoftTimer::PowerSwitch, -1);
}

// ---------------------------------------------------------------- language

void TLivePanel::RetranslateUi() {
    // Captions are translated from the untranslated texts kept by MakeCaption.
    for (const auto& [label, text] : m_captions)
        label->setText(TrLivePanel(text));
    m_powerSwitch->setToolTip(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Toggle fuel")));
    m_powerSwitch->setAccessibleName(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Toggle fuel")));
    // The lamps are named by their captions, the level lamps from the bottom up.
    for (int i = 0; i < 4; ++i)
        m_levels[i]->SetCaption(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Level")) + QStringLiteral(" %1").arg(i + 1));
    m_reserve->SetCaption(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Reserve")));
    m_gas->SetCaption(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Gas")));
    m_petrol->SetCaption(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Petrol")));
    if (m_sequenceTable)
        m_sequenceTable->setAccessibleName(TrLivePanel(QT_TRANSLATE_NOOP("TLivePanel", "Injection sequence")));
}

bool TLivePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bottom && event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The displays' texts are worked out again as well, so they appear in the new language.
        UpdateStatusPanel();
    }
    // The base filter returns false, so the event still reaches m_bottom.
    return QObject::eventFilter(watched, event);
}

} // namespace ambrel::ui
