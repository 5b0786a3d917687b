// SPDX-License-Identifier: GPL-3.0-or-later
#include "formmapcheck.h"

#include "config/datamap.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/windowmodule.h"
#include "ui/widgets/accessibletabs.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ambrel::ui {

namespace {

// A title written upwards beside a grid's rows.
class TVerticalLabel final : public QLabel {
public:
    // Marks the label so the layout check measures its text along the height rather than the
    // width; the drawing itself is done by the overrides below.
    explicit TVerticalLabel(QWidget* parent) : QLabel(parent) {
        setProperty("verticalText", true); // the layout check measures it along its height
    }
    // The text is drawn turned a quarter turn, so both size hints swap width and height: a text
    // that would want 120 by 16 pixels asks for 16 by 120.
    QSize sizeHint() const override { return QLabel::sizeHint().transposed(); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().transposed(); }

protected:
    // Moving the origin to the bottom-left corner and rotating by -90 degrees makes x run upwards,
    // so the drawing rectangle is height() wide and width() tall and the text reads from bottom to
    // top, centred on the label.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Index i of both arrays is also the TMapCheckGrid value that the loop below casts from i and that
// Grid() casts back, so the three entries must stay in the same order as m_grids.
constexpr std::array<const char*, 3> kGridNames = {"MappaTempiSlave", "MappaDelay", "MappaFullOpen"};
constexpr std::array<const char*, 3> kTabNames = {"TabSheetTimings", "TabSheetDelays", "TabSheetFullOpen"};

} // namespace

// Builds three tab pages, each with a grid, an RPM caption above it and an upward axis title to
// its left, then the correction panel below. The window starts hidden with the panel disabled;
// showEvent sets the visible tabs, data types and panel state for the current strategy.
TFormMapCheck::TFormMapCheck(const TWindowContext& c)
    : QWidget(&c.MainWindow), m_link(c.Link), m_config(c.Config), m_acquisitions(c.Acquisitions),
      m_main(c.MainWindow) {
    setObjectName(QStringLiteral("FormMapCheck"));
    InstallTabBarAccessibility(); // the compensated strategy hides two grids' tabs
    setAutoFillBackground(true);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 130px; min-height: 26px; }"));
    for (std::size_t i = 0; i < 3; ++i) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(QLatin1String(kTabNames[i]));
        auto* grid = new TNewDrawGrid(page);
        grid->setObjectName(QLatin1String(kGridNames[i]));
        // Ten columns and thirteen rows, the same counts eventFilter divides the page size by; row
        // and column 0 act as the axis headers.
        grid->SetSize(10, 13);
        grid->SetRowHeader(true);
        grid->SetAllineaCelle(TAllineaCelle::Centrate);
        grid->SetRender_Type(TRenderingType::Contoured);
        // These Slave types are only the starting point: showEvent sets all three grids again to
        // the Slave or Compensated types on each show.
        grid->SetDataTypes(TMapTypeOfData::TempiBenzina_Slave, TMapTypeOfData::Giri_Slave,
                           TMapTypeOfData::TempiGas_Slave_banco1);
        // The Timings grid shades its cells on a colour ramp from 5 to 18; the Delays and Full
        // open grids get the two-colour sign scheme instead.
        if (i == 0) {
            grid->SetRender_Min_color(QColor(0, 128, 128));
            grid->SetRender_Max_color(QColor(135, 206, 235));
            grid->SetRender_Min_value(5);
            grid->SetRender_Max_value(18);
        } else {
            // Every negative cell red, every cell of 0 or more white.
            grid->SetRender_Min_color(QColor(230, 40, 40));
            grid->SetRender_Max_color(Qt::white);
            grid->SetRender_Min_value(-0.001);
            grid->SetRender_Max_value(0);
        }
        // The page, not the grid, is watched, so a page resize reaches eventFilter, which
        // recomputes that grid's cell sizes.
        page->installEventFilter(this);
        const auto kind = static_cast<TMapCheckGrid>(i);
        // The grid asks for each cell's text when it paints, and TMapCheck builds it from the
        // current configuration. Repainting the viewport is therefore all that is needed to show
        // new map values or a new correction.
        grid->SetOnGetData(
            [this, kind](int row, int col) { return m_check.Text(m_config.Config(), kind, row, col); });
        m_grids[i] = grid;
        m_revs[i] = new QLabel(page);
        m_revs[i]->setObjectName(QStringLiteral("LabelRevs%1").arg(i + 1));
        m_revs[i]->setAlignment(Qt::AlignCenter);
        m_yAxis[i] = new TVerticalLabel(page);
        m_yAxis[i]->setObjectName(QStringLiteral("LabelYaxis%1").arg(i + 1));
        auto* layout = new QGridLayout(page);
        layout->addWidget(m_revs[i], 0, 1);
        layout->addWidget(m_yAxis[i], 1, 0);
        layout->addWidget(grid, 1, 1);
        // The tab caption stays empty here; ApplyMapCheckTexts fills it in, and fills it in again
        // on a language change.
        m_pages->addTab(page, QString());
    }
    // Only the Timings grid reacts to typed keys; the Delays and Full open grids can only be
    // viewed.
    connect(m_grids[0], &TNewDrawGrid::EditKey, this, &TFormMapCheck::KeyTyped);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("PanelCorrections"));
    m_sync = new QPushButton(m_panel);
    m_sync->setObjectName(QStringLiteral("ButtonSync"));
    m_sync->setCheckable(true);
    // The value fields are read-only: the values change only through the spin buttons next to
    // them, or through the live values while Sync is on.
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(m_panel);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setMaximumWidth(70);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    m_water = field("EditWaterTemp");
    m_gas = field("EditGasTemp");
    m_pressure = field("EditGasPress");
    m_correction = field("EditCorrection");
    m_labelWater = new QLabel(m_panel);
    m_labelGas = new QLabel(m_panel);
    m_labelPressure = new QLabel(m_panel);
    m_labelPercent = new QLabel(QStringLiteral("%"), m_panel);
    m_labelWater->setBuddy(m_water);
    m_labelGas->setBuddy(m_gas);
    m_labelPressure->setBuddy(m_pressure);
    m_labelPercent->setBuddy(m_correction);
    auto* panel = new QHBoxLayout(m_panel);
    panel->addWidget(m_sync);
    panel->addSpacing(12);
    // Adds one label, its field and its up/down buttons to the panel row; step receives +1 or -1
    // and moves the matching index inside TMapCheck.
    const auto group = [&](QLabel* label, QLineEdit* edit, const char* spin, const std::function<void(int)>& step) {
        panel->addWidget(label);
        panel->addWidget(edit);
        panel->addWidget(MakeSpin(spin, step));
        panel->addSpacing(12);
    };
    group(m_labelWater, m_water, "SpinButtonWaterTemp", [this](int d) { m_check.WaterStep(d); });
    group(m_labelGas, m_gas, "SpinButtonGasTemp", [this](int d) { m_check.GasStep(d); });
    group(m_labelPressure, m_pressure, "SpinButtonGasPress", [this](int d) { m_check.PressureStep(d); });
    panel->addWidget(m_labelPercent);
    panel->addWidget(m_correction);
    panel->addStretch();
    m_close = new QPushButton(m_panel);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    panel->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_panel);

    // The correction panel is usable on the Delays and Full open tabs, and on any tab under the
    // Compensated strategy; on the Slave Timings tab it is disabled.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        EnableCorrectionPanel(index != 0 || m_config.Config().StrategyFlag == strategyCompensated);
    });
    // SetSynched returns the state it actually took, given whether the ECU is connected. When that
    // differs from the request, the button is unchecked under a signal blocker, so this handler
    // does not run a second time for that change.
    connect(m_sync, &QPushButton::toggled, this, [this](bool on) {
        const bool synched = m_check.SetSynched(on, m_link.ECUisConnected());
        if (synched != on) {
            QSignalBlocker block(m_sync);
            m_sync->setChecked(false);
        }
        RefreshMapCheck();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    // Every new set of derived measures repaints the grids, but only while Sync is on; otherwise
    // the chosen indices stay as they are.
    connect(&m_acquisitions, &TAcquisitions::MeasuresDerived, this, [this](quint16) {
        if (m_check.CorrectionSynched())
            RefreshMapCheck();
    });
    // A changed configuration is redrawn only while the window is visible; showEvent redraws
    // everything when the window is shown again.
    connect(&m_config, &TDataMap::ConfigurationRefreshed, this, [this] {
        if (isVisible())
            RefreshMapCheck();
    });
    EnableCorrectionPanel(false);
    ApplyMapCheckTexts();
    hide();
}

// Builds an up button (+1) stacked over a down button (-1). Holding a button repeats it after 500
// ms and then every 100 ms, and each repeat steps the index, rewrites the value fields and
// repaints the grids.
QWidget* TFormMapCheck::MakeSpin(const char* name, const std::function<void(int)>& step) {
    auto* spin = new QWidget(m_panel);
    spin->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(spin);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int delta : {+1, -1}) {
        auto* button = new QToolButton(spin);
        button->setObjectName(delta > 0 ? QStringLiteral("Up") : QStringLiteral("Down"));
        button->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(500);
        button->setAutoRepeatInterval(100);
        button->setFixedSize(18, 12);
        connect(button, &QToolButton::clicked, this, [this, step, delta] {
            step(delta);
            UpdateCheckCorrection();
            RefreshMapCheck();
        });
        layout->addWidget(button);
    }
    return spin;
}

// The grids fill their pages: ten columns and thirteen rows share the page's size.
bool TFormMapCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (TNewDrawGrid* grid : m_grids)
            if (grid->parent() == watched) {
                const QSize size = static_cast<QWidget*>(watched)->size();
                // For a 500 by 400 page: columns lround(500 * 0.98 / 10) - 2 = 47 pixels wide,
                // rows lround(400 * 0.96 / 13) - 3 = 30 - 3 = 27 pixels high.
                grid->SetDefaultColWidth(static_cast<int>(std::lround(size.width() * 0.98 / 10)) - 2);
                grid->SetDefaultRowHeight(static_cast<int>(std::lround(size.height() * 0.96 / 13)) - 3);
            }
    // The resize is only observed, never consumed, so the page still lays out its children as
    // usual.
    return QWidget::eventFilter(watched, event);
}

// The Full open axis title depends on the strategy that is current when this runs, so it has to
// run again after the strategy changes; showEvent and a language change both call it.
void TFormMapCheck::ApplyMapCheckTexts() {
    setWindowTitle(tr("Gas map check"));
    m_pages->setTabText(0, tr("Timings"));
    m_pages->setTabText(1, tr("Delays"));
    m_pages->setTabText(2, tr("Full open"));
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    for (std::size_t i = 0; i < 3; ++i) {
        m_revs[i]->setText(tr("Engine revs [RPM]"));
        m_yAxis[i]->setText(compensated && i == 2 ? tr("MAP [mbar]") : tr("Petrol injection times [ms]"));
    }
    m_labelWater->setText(tr("Water [°C]"));
    m_labelGas->setText(tr("Gas [°C]"));
    m_labelPressure->setText(tr("Pressure [mbar]"));
    m_water->setAccessibleName(tr("Water [°C]"));
    m_gas->setAccessibleName(tr("Gas [°C]"));
    m_pressure->setAccessibleName(tr("Pressure [mbar]"));
    m_correction->setAccessibleName(QStringLiteral("%"));
    m_sync->setText(tr("Sync"));
    m_close->setText(tr("Close"));
}

void TFormMapCheck::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ApplyMapCheckTexts();
    QWidget::changeEvent(event);
}

// The window is a child of the main window, so mapping the main window's page area into the main
// window's coordinates and copying its size lays this window exactly over the maps. raise() runs
// even when the main window is not a TFormMain, so the window still ends up above its siblings.
void TFormMapCheck::PlaceOverMaps() {
    if (auto* main = qobject_cast<TFormMain*>(&m_main)) {
        QWidget* pages = main->Pages();
        setGeometry(QRect(pages->mapTo(main, QPoint(0, 0)), pages->size()));
    }
    raise();
}

// The order matters: the indices are reset before UpdateCheckCorrection shows them. Under
// Compensated the Timings and Delays tabs are hidden and Full open becomes current, and the grids
// switch to the Compensated data types before they repaint.
void TFormMapCheck::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceOverMaps();
    m_check.ResetIndices();
    const bool compensated = m_config.Config().StrategyFlag == strategyCompensated;
    m_pages->setTabVisible(0, !compensated);
    m_pages->setTabVisible(1, !compensated);
    if (compensated)
        m_pages->setCurrentIndex(2);
    for (TNewDrawGrid* grid : m_grids)
        grid->SetDataTypes(compensated ? TMapTypeOfData::MAP_Comp : TMapTypeOfData::TempiBenzina_Slave,
                           compensated ? TMapTypeOfData::Giri_Comp : TMapTypeOfData::Giri_Slave,
                           compensated ? TMapTypeOfData::TempiGas_Comp_banco1 : TMapTypeOfData::TempiGas_Slave_banco1);
    EnableCorrectionPanel(m_pages->currentIndex() != 0 || compensated);
    ApplyMapCheckTexts();
    UpdateCheckCorrection();
    RefreshMapCheck();
}

void TFormMapCheck::UpdateCheckCorrection() {
    // The check's indices count from 1, so index 1 reads element 0 of an axis; an index of 0 would
    // fall outside the array.
    const auto at = [](const auto& axis, int index) { return axis[static_cast<std::size_t>(index - 1)]; };
    m_water->setText(
        QString::asprintf("%3.0f", at(m_config.Config().TemperaturaRiduttore, m_check.WaterIndex())));
    m_gas->setText(QString::asprintf("%3.0f", at(m_config.Config().TemperaturaGas, m_check.GasIndex())));
    m_pressure->setText(
        QString::asprintf("%4.0f", at(m_config.Config().PressioneGas, m_check.PressureIndex())));
    // The correction is shown with its sign and one decimal: a correction of 2.5 shows as "+2.5".
    m_correction->setText(QString::asprintf("%+3.1f", m_check.CheckCorrection(m_config.Config())));
}

// While Sync is on, TMapCheck first picks its indices from the live measures and the fields are
// rewritten. In every case all three grids are repainted, which makes them ask for their texts
// again.
void TFormMapCheck::RefreshMapCheck() {
    if (m_check.CorrectionSynched()) {
        m_check.SelectLive(m_config.Config(), m_acquisitions.Measures());
        UpdateCheckCorrection();
    }
    for (TNewDrawGrid* grid : m_grids)
        grid->viewport()->update();
}

// Disabling the panel also disables every widget in it, including Sync, the spin buttons and
// Close.
void TFormMapCheck::EnableCorrectionPanel(bool on) {
    m_panel->setEnabled(on);
}

// A digit, "-" or Enter on the Timings grid opens the modify dialog over the selection;
// the blank key changes the fuel over.
void TFormMapCheck::KeyTyped(QChar key) {
    // The space key needs no selection: it sends a long fuel-switch press to the ECU and opens
    // nothing.
    if (key == QLatin1Char(' ')) {
        m_link.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long), nullptr, 0);
        return;
    }
    TNewDrawGrid* grid = m_grids[0];
    TNewDrawGrid::TSelection s = grid->Selection();
    if (s.Empty())
        return;
    // Header row 0 or header column 0 is dropped from a selection that goes past it. Rows 0 to 3
    // across columns 2 to 4 become rows 1 to 3, which are gas times; row 0 alone across columns 2
    // to 4 stays in the header and edits the RPM axis.
    if (s.Top == 0 && s.Bottom > 0)
        s.Top = 1;
    if (s.Left == 0 && s.Right > 0)
        s.Left = 1;
    TMapTypeOfData kind;
    // A body selection edits the gas times of bank 1 when CurrentBank is 1, and those of bank 2
    // for any other value.
    if (s.Top > 0 && s.Left > 0)
        kind = m_config.Config().CurrentBank == 1 ? TMapTypeOfData::TempiGas_Slave_banco1
                                                  : TMapTypeOfData::TempiGas_Slave_banco2;
    else if (s.Top == 0 && s.Left > 0)
        kind = TMapTypeOfData::Giri_Slave;
    else if (s.Left == 0 && s.Top > 0)
        kind = TMapTypeOfData::TempiBenzina_Slave;
    else
        return; // the corner alone
    // The modify dialog is looked for first among the top-level windows and then among the main
    // window's children; if there is none, the key does nothing.
    TFormModify* modify = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((modify = qobject_cast<TFormModify*>(w)))
            break;
    if (!modify)
        modify = m_main.findChild<TFormModify*>();
    if (!modify)
        return;
    // The grid is repainted afterwards so that the cells show the values the dialog wrote.
    modify->Modify(grid, kind, key, s.Left, s.Right, s.Top, s.Bottom);
    RefreshMapCheck();
}

} // namespace ambrel::ui
