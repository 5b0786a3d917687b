// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapeditors.h"
#include "mapeditorcommon.h"

#include "config/cellchange.h"
#include "config/datamap.h"
#include "config/gridclipboard.h"
#include "formmodify.h"
#include "link/commands.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "ui/main/dialogservice.h"
#include "ui/namedcolours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ambrel::ui {

namespace {

using T = TMapTypeOfData;

// The low-end colour of the petrol map's contour scale. The gas maps use kTeal at that end.
constexpr QRgb kPetrolLow = qRgb(133, 170, 133);

// A number in a printf format, with the system's decimal separator.
QString Format(const char* format, double value) {
    QString text;
    const QByteArray f(format);
    // A format ending in d prints an integer. Its precision is cut off and the value is rounded,
    // so "%3.0d" becomes "%3d" and 1499.6 prints as "1500". asprintf's %d needs an int, not the
    // double.
    if (f.endsWith('d'))
        text = QString::asprintf(f.left(f.indexOf('.')).append('d').constData(), static_cast<int>(std::lround(value)));
    else
        text = QString::asprintf(format, value);
    // Every point in the printed text becomes the locale's decimal separator, so "12.35" reads
    // "12,35" under a comma locale.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The titles of the maps' axes and the map's name, which the page shows above the grid
// and a screen reader reads as the grid's name and description.
struct TMapTitles {
    // Grid matches a TGridRow's Name. The other three fields are source texts marked for the
    // translation tools, and RetranslateUi translates them each time it runs.
    const char* Grid;
    const char* Name;
    const char* RowAxis;
    const char* ColumnAxis;
};
// Only the three injection maps have titles. The compensated and slave gas maps share a name but
// differ in their row axis.
constexpr TMapTitles kMapTitles[] = {
    {.Grid = "MappaBenzina",
     .Name = QT_TRANSLATE_NOOP("TMapEditors", "Petrol map"),
     .RowAxis = QT_TRANSLATE_NOOP("TMapEditors", "MAP [mbar]"),
     .ColumnAxis = QT_TRANSLATE_NOOP("TMapEditors", "Engine revs [RPM]")},
    {.Grid = "MappaGas_Comp",
     .Name = QT_TRANSLATE_NOOP("TMapEditors", "Gas map"),
     .RowAxis = QT_TRANSLATE_NOOP("TMapEditors", "MAP [mbar]"),
     .ColumnAxis = QT_TRANSLATE_NOOP("TMapEditors", "Engine revs [RPM]")},
    {.Grid = "MappaGas_Slave",
     .Name = QT_TRANSLATE_NOOP("TMapEditors", "Gas map"),
     .RowAxis = QT_TRANSLATE_NOOP("TMapEditors", "Petrol injection times [ms]"),
     .ColumnAxis = QT_TRANSLATE_NOOP("TMapEditors", "Engine revs [RPM]")},
};

// A linear search by C-string comparison. It returns nullptr for every grid without titles, and
// BuildGrid then adds no axis labels.
const TMapTitles* TitlesOf(const char* grid) {
    for (const TMapTitles& t : kMapTitles)
        if (qstrcmp(t.Grid, grid) == 0)
            return &t;
    return nullptr;
}

} // namespace

const QList<TGridRow>& GridRows() {
    // Fields follow TGridRow's order: name, page, columns, rows, the three data kinds, the three
    // formats, whether the header row edits, the row-height factor, then contouring with two
    // colours and a design range. Rows with Contoured false leave those last four at zero. Rows 2
    // makes a one-row curve; the petrol map's 10 by 13 gives 9 by 12 data cells beside its
    // headers.
    static const QList<TGridRow> rows = {
        {"MappaBenzina", pagePetrolMap, 10, 13, T::MAP_Benzina, T::Giri_Benzina, T::Benzina_banco1, "%4.0f", "%3.0d",
         "%4.2f", true, 0.95, true, kPetrolLow, kLime, 4.0, 17.0},
        {"MappaGas_Comp", pageGasMapComp, 10, 13, T::MAP_Comp, T::Giri_Comp, T::TempiGas_Comp_banco1, "%4.0f", "%3.0d",
         "%3.2f", true, 0.95, true, kTeal, kSkyBlue, 3.0, 16.0},
        {"MappaGas_Slave", pageGasMapSlave, 10, 13, T::TempiBenzina_Slave, T::Giri_Slave, T::Rapporti_Slave_banco1,
         "%4.1f", "%3.0d", "%2.2f", true, 0.95, true, kTeal, kSkyBlue, 0.65, 1.11},
        {"MappaRitardiEmulazione", pageEmulation, 13, 5, T::Carichi_Emulazione, T::Giri_Emulazione,
         T::Ritardi_Emulazione, "%4.1f", "%3.0d", "%3.0f", true, 0.94, false, 0, 0, 0, 0},
        {"MappaTempiDiPicco", pageInjectors, 12, 9, T::TensioneIniettori, T::PressioneIniettori,
         T::TempoAperturaIniettori, "%2.1f", "%4.0d", "%2.1f", true, 0.9, true, kTeal, kSkyBlue, 2.5, 5.5},
        {"MappaEmissioni", pageEmulation, 12, 2, T::RiferimentoSondaLambda, T::RiferimentoSondaLambda,
         T::RiferimentoSondaLambda, "", "%4.0d", "%1.2f", false, 0.9, false, 0, 0, 0, 0},
        {"MappaPressRedTemp", pageCorrections, 9, 2, T::TemperaturaRiduttore, T::TemperaturaRiduttore,
         T::CorrTemperaturaRiduttore, "", "%4.0f", "%3.0f", true, 0.9, false, 0, 0, 0, 0},
        {"MappaGasTemp", pageCorrections, 9, 2, T::TemperaturaGas, T::TemperaturaGas, T::CorrTemperaturaGas, "",
         "%4.0f", "%3.0f", true, 0.9, false, 0, 0, 0, 0},
        {"MappaGasPress", pageCorrections, 15, 2, T::PressioneGas, T::PressioneGas, T::CorrPressioneGas, "", "%4.0f",
         "%3.0f", true, 0.9, false, 0, 0, 0, 0},
        {"Mappa_Cicchetto", pageFunctions, 6, 2, T::TemperaturaCicchetto, T::TemperaturaCicchetto, T::TempoCicchetto,
         "", "%3.0f", "%2.1f", true, 0.9, false, 0, 0, 0, 0},
        {"MappaLivelloGas", pageFunctions, 4, 2, T::LivelloGas, T::LivelloGas, T::LivelloGas, "", "", "%1.2f", false,
         0.9, false, 0, 0, 0, 0},
        {"MappaPermutazione", pageTimeAdvance, 8, 2, T::AssegnazioneIniettori, T::AssegnazioneIniettori,
         T::AssegnazioneIniettori, "", "%1.0d", "", false, 0.9, false, 0, 0, 0, 0},
        {"MappaSensoreTempGas", pageSensors, 14, 2, T::SensoriTempGas, T::SensoriTempGas, T::SensoriVTempGas, "",
         "%3.0f", "%1.2f", true, 0.9, false, 0, 0, 0, 0},
        {"MappaSensoreTempAcqua", pageSensors, 14, 2, T::SensoriTempAcqua, T::SensoriTempAcqua, T::SensoriVTempAcqua,
         "", "%3.0f", "%1.2f", true, 0.9, false, 0, 0, 0, 0},
        {"MappaSensoreMAP", pageSensors, 14, 2, T::SensoriMAP, T::SensoriMAP, T::SensoriVMAP, "", "%4.0f", "%1.2f",
         true, 0.9, false, 0, 0, 0, 0},
        {"MappaSensorePressione", pageSensors, 14, 2, T::SensoriPressione, T::SensoriPressione, T::SensoriVPressione,
         "", "%4.0f", "%1.2f", true, 0.9, false, 0, 0, 0, 0},
    };
    // The function-local static is built once and lives for the whole program. BuildGrid keeps
    // pointers into it and its lambdas capture its rows by reference, so those stay valid.
    return rows;
}

int MarkerPosition(double value, const QList<double>& axis, int cell, bool headers) {
    const qsizetype n = axis.size();
    // This is the default when the value lies beyond every breakpoint: just past the last cell,
    // for example 200 for three breakpoints, 50-pixel cells and headers.
    int position = cell * static_cast<int>(n + (headers ? 1 : 0));
    for (qsizetype i = 1; i <= n; ++i) {
        const double d = axis[i - 1];
        // The interval ends at the next breakpoint. The last breakpoint gets half of the previous
        // step beyond it; with a single breakpoint the interval is empty.
        double e = i < n ? axis[i] : (n > 1 ? d + (d - axis[n - 2]) / 2 : d);
        // The value belongs to the first interval whose end it does not pass, so the search stops
        // at the first such breakpoint.
        if (value > e)
            continue;
        // Equal neighbouring breakpoints would divide by zero, so the interval gets a width of one
        // unit.
        if (e == d)
            e = d + 1;
        // With headers, breakpoint i sits in grid cell i, one past its index, because cell 0 is
        // the header.
        const double offset = headers ? static_cast<double>(i) : static_cast<double>(i - 1);
        // A breakpoint falls on its cell's centre and the interval to the next one spans one cell
        // width. For axis {1000,2000,3000}, 50-pixel cells, headers and 1500: 500*50/1000 + 50 +
        // 25 = 100. For 3200 the last interval runs 3000..3500: 20 + 150 + 25 = 195.
        position = static_cast<int>(std::lround((value - d) * cell / (e - d) + offset * cell + cell / 2.0));
        break;
    }
    // Values below the first breakpoint extrapolate to the left. With headers the marker stops at
    // the header's edge: for 0 on the axis above, 25 becomes 50.
    if (headers)
        position = std::max(position, cell);
    return position;
}

// ---------------------------------------------------------------- building

TMapEditors::TMapEditors(TFormMain& main, const TWindowContext& context)
    : QObject(&main), m_main(main), m_context(context) {
    setObjectName(QStringLiteral("MapEditors"));
    // The grids are built in the table's order, and m_entries keeps that order.
    for (const TGridRow& row : GridRows())
        BuildGrid(row);

    // The tool bar's bank button belongs to the maps.
    m_bankButton = main.findChild<QPushButton*>(QStringLiteral("ButtonBank"));
    // A widget on a tool bar is shown and hidden through its action, so UpdateBankButton keeps the
    // action that wraps the bank button.
    if (auto* toolBar = main.findChild<QToolBar*>(QStringLiteral("PanelToolBar")))
        for (QAction* action : toolBar->actions())
            if (toolBar->widgetForAction(action) == m_bankButton)
                m_bankAction = action;
    // Without a bank button in the form, nothing handles bank clicks here.
    if (m_bankButton)
        connect(m_bankButton, &QPushButton::clicked, this, &TMapEditors::ButtonBankClick);
    // Each page change updates the bank control's visibility and the resample command.
    connect(main.Pages(), &QTabWidget::currentChanged, this, [this] { UpdateBankButton(); });
    // The resample window enables its command when it arrives, on whatever page shows.
    QAction* resample = main.Action(TActionId::EditResampleMap1);
    // changed fires on any change of the action, including enabling. When resample gets enabled on
    // a page without a map, it is switched off again. That second change finds it disabled and
    // stops there.
    connect(resample, &QAction::changed, this, [this, resample] {
        if (resample->isEnabled() && !ResamplablePage())
            resample->setEnabled(false);
    });

    // FindOrMakeButton returns the form's button when it has one; otherwise it makes a button on
    // the page. Either way the click goes to the handler.
    connect(FindOrMakeButton("ButtonResetWater", pageCorrections, QT_TRANSLATE_NOOP("TMapEditors", "Reset"), false),
            &QPushButton::clicked, this, &TMapEditors::EditResetWaterExecute);
    connect(FindOrMakeButton("ButtonResetGas", pageCorrections, QT_TRANSLATE_NOOP("TMapEditors", "Reset"), false),
            &QPushButton::clicked, this, &TMapEditors::EditResetGasExecute);
    connect(FindOrMakeButton("ButtonResetPress", pageCorrections, QT_TRANSLATE_NOOP("TMapEditors", "Reset"), false),
            &QPushButton::clicked, this, &TMapEditors::EditResetPressExecute);
    connect(FindOrMakeButton("ButtonResetPermutazione", pageTimeAdvance, QT_TRANSLATE_NOOP("TMapEditors", "Reset"),
                             false),
            &QPushButton::clicked, this, &TMapEditors::ButtonResetPermutazioneClick);
    connect(FindOrMakeButton("ButtonAdvance1", pageTimeAdvance, QT_TRANSLATE_NOOP("TMapEditors", "Advance 1"), false),
            &QPushButton::clicked, this, &TMapEditors::ButtonAdvance1Click);
    // The advance button is a toggle, and clicked passes its checked state to ButtonAdvanceClick.
    m_advance = FindOrMakeButton("ButtonAdvance", pageDrivability, QT_TRANSLATE_NOOP("TMapEditors", "Advance"), true);
    // A button found in the form is returned as it is, so it is made checkable here as well.
    m_advance->setCheckable(true);
    connect(m_advance, &QPushButton::clicked, this, &TMapEditors::ButtonAdvanceClick);

    // The lambda captures main by reference and runs only inside the constructor. It connects each
    // command and enables it.
    const auto handle = [&](TActionId id, void (TMapEditors::*handler)()) {
        QAction* action = main.Action(id);
        connect(action, &QAction::triggered, this, handler);
        action->setEnabled(true);
    };
    handle(TActionId::EditCopy1, &TMapEditors::EditCopy1Execute);
    handle(TActionId::EditPaste1, &TMapEditors::EditPaste1Execute);
    handle(TActionId::EditWinPaste, &TMapEditors::EditWinPasteExecute);
    handle(TActionId::EditResetMap, &TMapEditors::EditResetMapExecute);
    // Paste waits for a copy.
    main.Action(TActionId::EditPaste1)->setEnabled(false);

    // Each new set of derived measures moves the markers.
    connect(&context.Acquisitions, &TAcquisitions::MeasuresDerived, this, [this] { UpdateWorkingPoint(); });
    // The filter on the main window catches its language changes. The grids get their own filter
    // in BuildGrid.
    main.installEventFilter(this);
    main.AddConfigPanel(this);
    // Removing the panel on shutdown keeps the main window from calling it later.
    connect(&main, &TFormMain::ShuttingDown, this, [this] { m_main.RemoveConfigPanel(this); });
    // RetranslateUi sets the made buttons' and labels' texts, updates the bank button and repaints
    // the grids. RefreshGUI then applies the current configuration.
    RetranslateUi();
    RefreshGUI(context.Config);
}

// The main window owns the editors and goes with them; it stops calling its panels when
// it shuts down.
TMapEditors::~TMapEditors() = default;

// The page's layout, made when the page has none yet.
static QVBoxLayout* PageLayout(QWidget* page) {
    // A vertical layout already on the page is reused.
    if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
        return layout;
    // A page with a layout of another kind gets nothing added. Callers then only parent their
    // widget to the page.
    if (page->layout())
        return nullptr;
    // The new layout installs itself on the page.
    return new QVBoxLayout(page);
}

void TMapEditors::BuildGrid(const TGridRow& row) {
    const QString name = QLatin1String(row.Name);
    // A widget bearing the grid's name is a placeholder a parameter page left for it.
    QWidget* place = m_main.findChild<QWidget*>(name);
    auto* grid = new TNewDrawGrid();
    // Columns first, then rows, as the table gives them.
    grid->SetSize(row.Cols, row.Rows);
    const bool twoD = row.TwoDimensional();
    // Only maps have a header column. A curve's first row holds its axis and its second row its
    // values.
    grid->SetRowHeader(twoD);
    grid->SetColHeaderEditable(row.ColHeaderEditable);
    // A curve has no row axis, so its column header kind fills that slot.
    grid->SetDataTypes(twoD ? row.RowHeader : row.ColHeader, row.ColHeader, row.Map);
    // Maps mark the working point with a dot, curves with a triangle.
    grid->SetPallinoForma(twoD ? TPallinoShape::pallino : TPallinoShape::triangolo);
    // These are the design colours and range. For the injection maps UpdateMapColourRanges later
    // sets the range from the cells themselves.
    if (row.Contoured) {
        grid->SetRender_Type(TRenderingType::Contoured);
        grid->SetRender_Min_color(QColor::fromRgb(row.MinColour));
        grid->SetRender_Max_color(QColor::fromRgb(row.MaxColour));
        grid->SetRender_Min_value(row.DesignMin);
        grid->SetRender_Max_value(row.DesignMax);
    }
    // The grid asks for each cell's text when it paints. The row reference stays valid because it
    // lives in the static table.
    grid->SetOnGetData([this, &row](int r, int c) { return CellText(row, r, c); });
    grid->setProperty("rowHeightFactor", row.RowHeightFactor);
    // Resize events of the grid reach eventFilter, which sizes its cells.
    grid->installEventFilter(this);
    if (place) {
        // The parameter page left room for the grid: it takes the placeholder's place.
        grid->setObjectName(QString());
        // The placeholder is renamed, so that a search by the table name, set on the grid below,
        // finds the grid alone.
        place->setObjectName(name + QStringLiteral("Place"));
        // The placeholder's own layout is used, or it gets one. Zero margins let the grid fill it.
        QLayout* layout = place->layout() ? place->layout() : new QVBoxLayout(place);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
    } else if (QVBoxLayout* layout = PageLayout(m_main.Page(row.Page))) {
        // Only the three injection maps have axis titles.
        if (const TMapTitles* titles = TitlesOf(row.Name)) {
            // Above the grid: the rows' axis at the left over the header column, the
            // columns' axis over the header row.
            auto* rowAxis = new QLabel(m_main.Page(row.Page));
            rowAxis->setObjectName(name + QStringLiteral("RowAxis"));
            auto* columnAxis = new QLabel(m_main.Page(row.Page));
            columnAxis->setObjectName(name + QStringLiteral("ColumnAxis"));
            columnAxis->setAlignment(Qt::AlignCenter);
            auto* axes = new QHBoxLayout;
            axes->addWidget(rowAxis);
            // The column axis takes the spare width, so its centred text sits over the grid.
            axes->addWidget(columnAxis, 1);
            layout->addLayout(axes);
            // The labels are made empty; RetranslateUi fills them from the remembered titles.
            m_axisTitles.append({rowAxis, columnAxis, grid, titles});
        }
        // Maps take the page's spare height. Curves keep a fixed 64-pixel height.
        layout->addWidget(grid, twoD ? 1 : 0);
        if (!twoD)
            grid->setFixedHeight(64);
    } else {
        // Here the grid is only parented to the page, outside any layout.
        grid->setParent(m_main.Page(row.Page));
    }
    grid->setObjectName(name);
    // The entry is looked up on each key rather than captured, because m_entries grows while grids
    // are built and its elements may move.
    connect(grid, &TNewDrawGrid::EditKey, this, [this, grid](QChar key) {
        if (const TEntry* entry = EntryOf(grid))
            KeyTyped(*entry, key);
    });
    m_entries.append({&row, grid});
}

QPushButton* TMapEditors::FindOrMakeButton(const char* name, TPageIndex page, const char* caption, bool checkable) {
    // An existing button is returned unchanged. It is not remembered, so its caption is never set
    // here.
    if (auto* button = m_main.findChild<QPushButton*>(QLatin1String(name)))
        return button;
    auto* button = new QPushButton(m_main.Page(page));
    button->setObjectName(QLatin1String(name));
    button->setCheckable(checkable);
    // A made button goes to the page's vertical layout, left-aligned. A page with another layout
    // only parents it.
    if (QVBoxLayout* layout = PageLayout(m_main.Page(page)))
        layout->addWidget(button, 0, Qt::AlignLeft);
    // The untranslated caption is kept so that RetranslateUi can translate it again on each
    // language change.
    m_madeButtons.append({button, caption});
    return button;
}

void TMapEditors::RetranslateUi() {
    // The texts are translated again on every call, so a language change replaces them all.
    for (const auto& [button, caption] : m_madeButtons)
        button->setText(TrMapEditors(caption));
    for (const TAxisTitles& a : m_axisTitles) {
        // TMapTitles lives in this file's unnamed namespace, which the header cannot name, so the
        // entry holds it as a void pointer.
        const auto* titles = static_cast<const TMapTitles*>(a.Titles);
        a.Rows->setText(QStringLiteral("\u2193 ") + TrMapEditors(titles->RowAxis));
        a.Columns->setText(TrMapEditors(titles->ColumnAxis) + QStringLiteral(" \u2192"));
        // The arrows point the way on the screen; a screen reader reads the titles alone.
        a.Rows->setAccessibleName(TrMapEditors(titles->RowAxis));
        a.Columns->setAccessibleName(TrMapEditors(titles->ColumnAxis));
        a.Grid->setAccessibleName(TrMapEditors(titles->Name));
        // The description joins the two axis titles, for example "MAP [mbar], Engine revs [RPM]".
        a.Grid->setAccessibleDescription(TrMapEditors(titles->RowAxis) + QStringLiteral(", ") + TrMapEditors(titles->ColumnAxis));
    }
    // The bank button's label and the grids' translated cells, such as the corner's "Bank", are
    // read again.
    UpdateBankButton();
    RefreshGrids();
}

bool TMapEditors::eventFilter(QObject* watched, QEvent* event) {
    // Only the main window's language change matters; the grids' own events are ignored for it.
    if (watched == &m_main && event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // EntryOf finds nothing for the main window, so only the grids are sized here.
    if (event->type() == QEvent::Resize)
        if (const TEntry* entry = EntryOf(watched)) {
            // The cells share the grid's area; a little is left free at the right and bottom.
            TNewDrawGrid& grid = *entry->Grid;
            // Each column gets 98 percent of the width shared evenly, less one grid line. For 500
            // pixels and 10 columns that is 49 pixels less the line.
            grid.SetDefaultColWidth(static_cast<int>(std::lround(grid.width() * 0.98 / grid.ColCount())) -
                                    TNewDrawGrid::kGridLineWidth);
            // Rows share the height scaled by the row's factor. For 400 pixels, 0.95 and 13 rows
            // that is 29 pixels less the line.
            grid.SetDefaultRowHeight(
                static_cast<int>(std::lround(grid.height() * entry->Row->RowHeightFactor / grid.RowCount())) -
                TNewDrawGrid::kGridLineWidth);
            // The markers' pixel positions depend on the cell sizes just set.
            UpdateWorkingPoint();
        }
    // Events are never consumed; they always go on to their targets.
    return QObject::eventFilter(watched, event);
}

// Only grids of the table are found; the map check's grids are not among them.
TNewDrawGrid* TMapEditors::Grid(const QString& name) const {
    for (const TEntry& e : m_entries)
        if (QLatin1String(e.Row->Name) == name)
            return e.Grid;
    return nullptr;
}

// The pointer points into m_entries and holds only while that list is not changed. Any other
// object gives nullptr.
const TMapEditors::TEntry* TMapEditors::EntryOf(const QObject* grid) const {
    for (const TEntry& e : m_entries)
        if (e.Grid == grid)
            return &e;
    return nullptr;
}

// This is nullptr when the focus is outside the grids or no widget has it.
const TMapEditors::TEntry* TMapEditors::FocusedEntry() const {
    return EntryOf(QApplication::focusWidget());
}

// ---------------------------------------------------------------- texts

QString TMapEditors::CellText(const TGridRow& row, int r, int c) const {
    const TDataMap& m = m_context.Config;
    if (row.TwoDimensional()) {
        // The corner names the bank shown, but only for a map with a second bank when the
        // configuration has two or more banks.
        if (r == 0 && c == 0) {
            if (Banked(row.Map) && m.Config().Banks >= 2)
                return TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors", "Bank")) +
                       QStringLiteral(" %1").arg(m.Config().CurrentBank);
            return {};
        }
        // Header row and column hold the axes at index c or r. The cells use the same grid
        // coordinates, so data indices start at 1.
        if (r == 0)
            return Format(row.ColHeaderFormat, m.Config().GetAxisValue(row.ColHeader, c));
        if (c == 0)
            return Format(row.RowHeaderFormat, m.Config().GetAxisValue(row.RowHeader, r));
        // The cells show the bank currently selected.
        return Format(row.CellFormat,
                      m.Config().GetValue(TypeForBank(row.Map, m.Config().CurrentBank), r, c));
    }
    const QString name = QLatin1String(row.Name);
    if (r == 0) {
        // The emissions curve's header is computed, not stored: 500 RPM steps, so column 0 shows
        // 500 and column 11 shows 6000.
        if (name == QLatin1String("MappaEmissioni"))
            return Format(row.ColHeaderFormat, (c + 1) * 500);
        // Injector positions are numbered from 1.
        if (name == QLatin1String("MappaPermutazione"))
            return Format(row.ColHeaderFormat, c + 1);
        // The level labels run rising or falling depending on the sensor kind. Kinds outside the
        // two lists show nothing.
        if (name == QLatin1String("MappaLivelloGas")) {
            static const char* const kRising[] = {"R", "I", "II", "III"};
            static const char* const kFalling[] = {"III", "II", "I", "R"};
            if (c < 0 || c > 3)
                return {};
            switch (m.Config().LevelSensor) {
            case 0: case 2: case 4: case 5: return QLatin1String(kRising[c]);
            case 1: case 3: case 6: return QLatin1String(kFalling[c]);
            default: return {};
            }
        }
        // A curve's element 1 sits in column 0, so its axis index is c + 1.
        return Format(row.ColHeaderFormat, m.Config().GetAxisValue(row.ColHeader, c + 1));
    }
    // Assignments 1 to 26 show as letters, where 64 + 1 is 'A' and 3 shows as 'C'. Any other value
    // shows nothing.
    if (name == QLatin1String("MappaPermutazione")) {
        const int v = static_cast<int>(std::lround(m.Config().GetAxisValue(row.Map, c + 1)));
        return v >= 1 && v <= 26 ? QString(QChar(64 + v)) : QString();
    }
    return Format(row.CellFormat, m.Config().GetAxisValue(row.Map, c + 1));
}

void TMapEditors::RefreshGrids() {
    for (const TEntry& e : m_entries)
        e.Grid->Refresh();
}

void TMapEditors::RefreshGUI(const TDataMap& config) {
    // The level thresholds edit only with sensor kinds 5 and 6. KeyTyped ignores a disabled grid.
    if (TNewDrawGrid* level = Grid(QStringLiteral("MappaLivelloGas")))
        level->setEnabled(config.Config().LevelSensor == 5 || config.Config().LevelSensor == 6);
    UpdateBankButton();
    UpdateMapColourRanges();
    RefreshGrids();
}

void TMapEditors::RepaintMaps() {
    UpdateMapColourRanges();
    RefreshGrids();
}

// The strategy itself is read from the configuration by UpdateMapColourRanges.
void TMapEditors::StrategyChanged(int) {
    // The main window's rules disable Paste; it stays possible while a block waits.
    m_main.Action(TActionId::EditPaste1)->setEnabled(!m_context.Config.GridClipboard().IsEmpty());
    RepaintMaps();
}

void TMapEditors::SetInjectorSequenceAdvanced(bool advanced) {
    // setChecked sets the state without emitting clicked, so ButtonAdvanceClick does not run.
    if (m_advance)
        m_advance->setChecked(advanced);
}

void TMapEditors::UpdateBankButton() {
    const TDataMap& m = m_context.Config;
    if (m_bankButton)
        m_bankButton->setText(TrMapEditors(QT_TRANSLATE_NOOP("TMapEditors", "Bank")) +
                              QStringLiteral(" %1").arg(m.Config().CurrentBank));
    const int page = m_main.Pages()->currentIndex();
    // The bank control shows only with two or more banks and on one of the three injection map
    // pages.
    const bool visible =
        m.Config().Banks >= 2 && (page == pagePetrolMap || page == pageGasMapComp || page == pageGasMapSlave);
    if (m_bankAction)
        m_bankAction->setVisible(visible);
    // This change also reaches the changed handler, which agrees with it.
    m_main.Action(TActionId::EditResampleMap1)->setEnabled(ResamplablePage());
}

bool TMapEditors::ResamplablePage() const {
    // Resampling works on the map of the page shown; other pages have none.
    const int page = m_main.Pages()->currentIndex();
    // The emulation page counts because its delays are a map too.
    return page == pagePetrolMap || page == pageGasMapComp || page == pageGasMapSlave || page == pageEmulation;
}

void TMapEditors::UpdateMapColourRanges() {
    const TDataMap& m = m_context.Config;
    // A missing grid is skipped; this includes the map check's grid before its window exists.
    const auto scale = [&](TNewDrawGrid* grid, T bank1) {
        if (!grid)
            return;
        // Each grid is scaled to the bank currently shown.
        const T type = TypeForBank(bank1, m.Config().CurrentBank);
        double lo = m.Config().GetValue(type, 1, 1), hi = lo;
        // The loops run over the 12 by 9 data cells, header row and column left out.
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 9; ++c) {
                lo = std::min(lo, m.Config().GetValue(type, r, c));
                hi = std::max(hi, m.Config().GetValue(type, r, c));
            }
        // A map whose cells are all equal still gets two different ends.
        if (lo == hi)
            lo += 0.001;
        grid->SetRender_Min_value(lo);
        grid->SetRender_Max_value(hi);
    };
    scale(Grid(QStringLiteral("MappaBenzina")), T::Benzina_banco1);
    // Only the gas map of the active strategy is scaled.
    if (m.Config().StrategyFlag == strategyCompensated)
        scale(Grid(QStringLiteral("MappaGas_Comp")), T::TempiGas_Comp_banco1);
    else {
        scale(Grid(QStringLiteral("MappaGas_Slave")), T::Rapporti_Slave_banco1);
        // The check's first grid is the Timings grid, scaled by the slave gas times.
        scale(MapCheckGrids()[0], T::TempiGas_Slave_banco1); // the check's Timings: gas times
    }
}

// ---------------------------------------------------------------- editing keys

void TMapEditors::KeyTyped(const TEntry& entry, QChar key) {
    TDataMap& m = m_context.Config;
    TNewDrawGrid& grid = *entry.Grid;
    const QString name = QLatin1String(entry.Row->Name);
    // A blank never edits. On the three injection maps it sends the fuel switch; on any other grid
    // it does nothing.
    if (key == QLatin1Char(' ')) {
        // The blank asks the ECU to change fuel from the injection maps.
        if (name == QLatin1String("MappaBenzina") || name == QLatin1String("MappaGas_Comp") ||
            name == QLatin1String("MappaGas_Slave")) {
            // Before switching, each bank's petrol time of its first channel (index 0 or 4) is
            // stored as the average for the fuel now running.
            if (name == QLatin1String("MappaGas_Slave")) {
                TDerivedMeasures& live = m_context.Acquisitions.Measures();
                for (int bank = 0; bank < 2; ++bank) {
                    const double now = live.PetrolTime[static_cast<size_t>(bank * 4)];
                    if (live.OnPetrol)
                        live.PetrolOnGasAvg[static_cast<size_t>(bank)] = now;
                    else
                        live.PetrolOnPetrolAvg[static_cast<size_t>(bank)] = now;
                }
            }
            // The command is sent after those averages are stored.
            m_context.Link.SendCommand(Payload::FuelSwitch(Payload::TFuelPress::Long));
        }
        return;
    }
    TNewDrawGrid::TSelection s = grid.Selection();
    // An empty selection edits nothing.
    if (s.Empty())
        return;
    T kind;
    if (entry.Row->TwoDimensional()) {
        // A selection reaching from a header into the data keeps only the data. Rows 0..3 and
        // columns 2..4 become rows 1..3 and columns 2..4.
        if (s.Top == 0 && s.Bottom > 0)
            s.Top = 1;
        if (s.Left == 0 && s.Right > 0)
            s.Left = 1;
        if (s.Top == 0 && s.Left == 0) {
            grid.viewport()->update(); // the corner alone edits nothing
            return;
        }
        // Data cells edit the current bank's map. Row 0 alone edits the column axis, and column 0
        // alone edits the row axis.
        if (s.Top > 0 && s.Left > 0)
            kind = TypeForBank(entry.Row->Map, m.Config().CurrentBank);
        else if (s.Top == 0)
            kind = entry.Row->ColHeader;
        else
            kind = entry.Row->RowHeader;
        // The grid shows the trimmed selection.
        grid.SetSelection(s.Left, s.Top, s.Right, s.Bottom);
    } else {
        // Grid columns are shifted to the 1-based element index, as CellText reads it.
        s.Left += 1;
        s.Right += 1;
        if (s.Top == 0) {
            // The header row edits only where the table allows it.
            if (!entry.Row->ColHeaderEditable)
                return;
            kind = entry.Row->ColHeader;
        } else {
            kind = entry.Row->Map;
        }
        // A curve's element is addressed by its column alone: one row, so that a
        // selection over both rows does not change an element twice.
        s.Bottom = s.Top;
    }
    // The trimming above is shown even when no edit follows.
    if (!grid.isEnabled() || !m_modify)
        return;
    // The modify dialog gets the data kind, the typed key and the range, left to right and top to
    // bottom.
    m_modify->Modify(&grid, kind, key, s.Left, s.Right, s.Top, s.Bottom);
    grid.viewport()->update();
}

// ---------------------------------------------------------------- banks

void TMapEditors::ButtonBankClick() {
    TDataMap& m = m_context.Config;
    // 3 minus the bank toggles between banks 1 and 2.
    m.SetCurrentBank(3 - m.Config().CurrentBank);
    m.UploadPage();
    ShowBank();
}

void TMapEditors::ShowBank() {
    // Labels come first, then the colour ranges from the new bank's cells, then the repaint and
    // the markers. The slave marker follows the bank.
    UpdateBankButton();
    UpdateMapColourRanges();
    RefreshGrids();
    UpdateWorkingPoint();
}

// ---------------------------------------------------------------- working point

void TMapEditors::UpdateWorkingPoint() {
    const TDataMap& m = m_context.Config;
    const TDerivedMeasures& live = m_context.Acquisitions.Measures();
    // The lambda builds an axis's breakpoints from index 1 to n.
    const auto axis = [&](T type, int n) {
        QList<double> v;
        for (int i = 1; i <= n; ++i)
            v << m.Config().GetAxisValue(type, i);
        return v;
    };
    // The configured pressure sensor decides which pressure measure the markers use.
    const double pressure = m.Config().PressureSensor == 0 ? live.GasPressure : live.GasPressure2;
    // A grid with axis headers over two axes: the marker at (hv, vv) of its column and row axes.
    const auto place = [&](TNewDrawGrid& g, T haxis, T vaxis, double hv, double vv) {
        // The cell pitch includes the grid line, matching the sizes set on resize.
        const int cw = g.DefaultColWidth() + TNewDrawGrid::kGridLineWidth;
        const int rh = g.DefaultRowHeight() + TNewDrawGrid::kGridLineWidth;
        g.Update_pallino(MarkerPosition(hv, axis(haxis, MapShape(haxis)->Cols), cw, true),
                         MarkerPosition(vv, axis(vaxis, MapShape(vaxis)->Cols), rh, true));
    };
    for (const TEntry& e : m_entries) {
        TNewDrawGrid& g = *e.Grid;
        const QString name = QLatin1String(e.Row->Name);
        if (e.Row->TwoDimensional()) {
            double hv = live.RPM, vv = live.MAP;
            // The slave map's rows are petrol times of the current bank's first channel.
            if (name == QLatin1String("MappaGas_Slave"))
                vv = live.PetrolTime[m.Config().CurrentBank == 1 ? 0 : 4];
            else if (name == QLatin1String("MappaRitardiEmulazione"))
                vv = live.PetrolTime[0];
            else if (name == QLatin1String("MappaTempiDiPicco")) {
                hv = pressure;
                vv = live.BatteryVoltage;
            }
            place(g, e.Row->ColHeader, e.Row->RowHeader, hv, vv);
            continue;
        }
        // One row of cells: the marker moves along it.
        const int cw = g.DefaultColWidth() + TNewDrawGrid::kGridLineWidth;
        int x = 0;
        if (name == QLatin1String("MappaEmissioni")) {
            // The header steps 500 RPM per column with each value at its cell's centre. At cell
            // width 40, 1500 RPM gives 100 and 1750 gives 120, halfway to the next column.
            x = static_cast<int>(std::lround(cw * (live.RPM / 500.0 - 0.5)));
        } else {
            double value = 0;
            if (name == QLatin1String("MappaPressRedTemp") || name == QLatin1String("Mappa_Cicchetto") ||
                name == QLatin1String("MappaSensoreTempAcqua"))
                value = live.ReducerTemp;
            else if (name == QLatin1String("MappaGasTemp") || name == QLatin1String("MappaSensoreTempGas"))
                value = live.GasTemp;
            else if (name == QLatin1String("MappaGasPress"))
                value = live.GasPressure;
            else if (name == QLatin1String("MappaLivelloGas"))
                value = live.LevelSensorVoltage;
            else if (name == QLatin1String("MappaSensorePressione"))
                value = pressure;
            else if (name == QLatin1String("MappaSensoreMAP"))
                value = live.MAP;
            else
                continue; // the injector assignment has no working point
            x = MarkerPosition(value, axis(e.Row->ColHeader, MapShape(e.Row->ColHeader)->Cols), cw, false);
        }
        // Curves have one row of cells, so only x changes; y stays at 10.
        g.Update_pallino(x, 10);
    }
    // The gas map check's three grids lie over the gas map's axes: petrol time (or MAP) by
    // engine speed.
    for (TNewDrawGrid* g : MapCheckGrids()) {
        // The check window may not exist yet, so its slots can be empty.
        if (!g)
            continue;
        const T vaxis = g->DataTypeRowHeader();
        // A petrol-time row axis takes the current bank's petrol time; any other axis takes MAP.
        const double vv =
            vaxis == T::TempiBenzina_Slave ? live.PetrolTime[m.Config().CurrentBank == 1 ? 0 : 4] : live.MAP;
        place(*g, g->DataTypeColHeader(), vaxis, live.RPM, vv);
    }
}

const std::array<QPointer<TNewDrawGrid>, 3>& TMapEditors::MapCheckGrids() {
    static constexpr const char* kNames[] = {"MappaTempiSlave", "MappaDelay", "MappaFullOpen"};
    // Only empty slots are searched again. A QPointer becomes null when its grid is destroyed, so
    // that grid is looked up anew.
    for (std::size_t i = 0; i < m_checkGrids.size(); ++i)
        if (!m_checkGrids[i])
            m_checkGrids[i] = m_main.findChild<TNewDrawGrid*>(QLatin1String(kNames[i]));
    return m_checkGrids;
}

} // namespace ambrel::ui
