// SPDX-License-Identifier: GPL-3.0-or-later
#include "formcompare.h"

#include "config/datamap.h"
#include "config/ecuread.h"
#include "link/linkmanager.h"
#include "ui/main/dialogservice.h"
#include "ui/main/programsettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// Held by every value row and read back by Take and ConfirmOverwrite, so a row always names its
// entry in m_differences even after sorting or regrouping in the view.
constexpr int kIndexRole = Qt::UserRole;     // a row: its index in the differences
// Set on group rows and on value rows alike. This lets TakeGroup start from either kind of row,
// and keeps collapse state and the selection keys tied to the group's key rather than its
// translated caption.
constexpr int kGroupRole = Qt::UserRole + 1; // a group's row: the group's name

// What the lists offer, in TCompareSource order.
constexpr const char* kSourceCaptions[] = {
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Workbench"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "ECU"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Configuration file..."),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Factory defaults"),
};

// How a group of maps, axes and curves reads in the list, in TMapTypeOfData order.
constexpr const char* kMapCaptions[kMapTypeCount] = {
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Slave): RPM axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Slave): petrol time axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Slave), bank 1"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Slave), bank 2"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Petrol map: RPM axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Petrol map: MAP axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Petrol map, bank 1"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Petrol map, bank 2"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Compensated): RPM axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Compensated): MAP axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Compensated), bank 1"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas map (Compensated), bank 2"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Reducer temperature correction: temperatures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Reducer temperature correction"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas temperature correction: temperatures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas temperature correction"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas pressure correction: pressures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas pressure correction"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Lambda probe reference"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Start enrichment: temperatures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Start enrichment"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas level thresholds"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas times (Slave), bank 1"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas times (Slave), bank 2"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Emulation delays"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Emulation delays: RPM axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Emulation delays: load axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Injector assignment"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Injector opening time: pressure axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Injector opening time: voltage axis"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Injector opening time"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas temperature sensor: volts"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas temperature sensor: temperatures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Water temperature sensor: volts"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Water temperature sensor: temperatures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "MAP sensor: volts"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "MAP sensor: pressures"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas pressure sensor: volts"),
    QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Gas pressure sensor: pressures"),
};

// The window's own translation context (tr() in the class), for the tables above.
QString TrCompare(const char* text) {
    // The tables mark their strings with QT_TRANSLATE_NOOP under the class's context, so
    // translating them needs that same context string. A different context would leave them
    // untranslated.
    return QCoreApplication::translate("ambrel::ui::TFormCompare", text);
}

// Text differences all fall under "Identification" and parameter differences under "Parameters".
// Every other kind is captioned by its map, which is used directly as an index into kMapCaptions
// and so must lie below kMapTypeCount.
QString GroupCaption(const TConfigDifference& d) {
    if (d.Kind == TConfigDifference::TKind::Text)
        return TrCompare(QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Identification"));
    if (d.Kind == TConfigDifference::TKind::Parameter)
        return TrCompare(QT_TRANSLATE_NOOP("ambrel::ui::TFormCompare", "Parameters"));
    return TrCompare(kMapCaptions[static_cast<int>(d.Map)]);
}

// second picks which side's value is shown: false for the first column (A), true for the second
// (B). Text differences are shown exactly as held.
QString ValueText(const TConfigDifference& d, bool second) {
    if (d.Kind == TConfigDifference::TKind::Text)
        return second ? d.TextB : d.TextA;
    // The formatted number's dot is swapped for the user's decimal point, so under a locale with a
    // comma "1.5" shows as "1,5". The text differences above are left as they are.
    return DifferenceValueText(second ? d.B : d.A).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The difference as seen from the other side: its B value is then the first side's.
TConfigDifference Swapped(TConfigDifference d) {
    // d is taken by value, so the caller's difference in m_differences stays as listed. Only the
    // returned copy has A and B, and TextA and TextB, exchanged.
    std::swap(d.A, d.B);
    std::swap(d.TextA, d.TextB);
    return d;
}

} // namespace

// The window is a top-level Qt::Window owned by the main window, so it closes and is destroyed
// with it but has its own frame.
TFormCompare::TFormCompare(const TWindowContext& context)
    : QWidget(&context.MainWindow, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("FormCompare"));
    m_read = new TEcuConfigurationRead(context.Link, this);
    // A zero-interval single-shot timer gathers every refresh request made in one pass of the
    // event loop into a single Recompute. Several block confirmations in a row therefore rebuild
    // the list once.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &TFormCompare::Recompute);

    auto* sides = new QGridLayout();
    const char* listNames[] = {"ComboBoxSideA", "ComboBoxSideB"};
    const char* captionNames[] = {"LabelCaptionA", "LabelCaptionB"};
    const char* detailNames[] = {"LabelSideA", "LabelSideB"};
    // Builds the two rows of the side grid: caption, source list and detail label for side 0 in
    // grid row 0, and for side 1 in grid row 1.
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<size_t>(i);
        m_sideCaptions[at] = new QLabel(this);
        m_sideCaptions[at]->setObjectName(QLatin1String(captionNames[i]));
        m_sourceLists[at] = new QComboBox(this);
        m_sourceLists[at]->setObjectName(QLatin1String(listNames[i]));
        m_sourceLists[at]->setSizeAdjustPolicy(QComboBox::AdjustToContents); // as wide as the words of the language
        // The items are added empty, one per kSourceCaptions entry. RetranslateUi gives them their
        // text, and an item's index equals its TCompareSource value.
        for (int s = 0; s < static_cast<int>(std::size(kSourceCaptions)); ++s)
            m_sourceLists[at]->addItem(QString());
        m_sideCaptions[at]->setBuddy(m_sourceLists[at]);
        m_sideDetails[at] = new QLabel(this);
        m_sideDetails[at]->setObjectName(QLatin1String(detailNames[i]));
        sides->addWidget(m_sideCaptions[at], i, 0);
        sides->addWidget(m_sourceLists[at], i, 1);
        sides->addWidget(m_sideDetails[at], i, 2);
        // activated fires only on the user's choice, not on setCurrentIndex. SetSource and
        // SourceChosen can therefore set the list without calling themselves again.
        connect(m_sourceLists[at], &QComboBox::activated, this,
                [this, i](int index) { SourceChosen(i, index); });
    }
    sides->setColumnStretch(2, 1);
    // The usual question: what the workbench holds against what the ECU holds.
    m_sides[1].Source = TCompareSource::Ecu;
    // Side 0 keeps TSide's default source, the workbench, so a fresh window can take values at
    // once after Compare.
    m_sourceLists[1]->setCurrentIndex(static_cast<int>(TCompareSource::Ecu));

    m_compare = new QPushButton(this);
    m_compare->setObjectName(QStringLiteral("ButtonCompare"));
    m_compare->setDefault(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressRead"));
    // The bar counts read blocks up to kImageRecordCount. The Progress handler passes its done
    // count straight to setValue, and the format shows "%v of %m".
    m_progress->setRange(0, kImageRecordCount);
    m_progress->hide();
    auto* compareRow = new QHBoxLayout();
    compareRow->addWidget(m_compare);
    compareRow->addWidget(m_progress, 1);
    compareRow->addStretch();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelSummary"));
    m_summary->setWordWrap(true);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeDifferences"));
    m_tree->setColumnCount(4);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setAlternatingRowColors(true);
    m_tree->setUniformRowHeights(true);
    m_tree->header()->setStretchLastSection(false);
    // Only the name column stretches; the two value columns and the unit column fit their
    // contents.
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        m_tree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Selecting rows changes whether "Take this value" can be pressed, so the button states are
    // worked out again on each selection change.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TFormCompare::UpdateStates);
    // Collapsed groups are remembered by group key, because FillTree clears and rebuilds every
    // item. A group collapsed by the user stays collapsed across refreshes and retranslation.
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { m_collapsed.insert(item->data(0, kGroupRole).toString()); });
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { m_collapsed.remove(item->data(0, kGroupRole).toString()); });

    m_takeHint = new QLabel(this);
    m_takeHint->setObjectName(QStringLiteral("LabelTakeHint"));
    m_takeHint->setWordWrap(true);
    m_takeValue = new QPushButton(this);
    m_takeValue->setObjectName(QStringLiteral("ButtonTakeValue"));
    m_takeGroup = new QPushButton(this);
    m_takeGroup->setObjectName(QStringLiteral("ButtonTakeGroup"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_takeValue);
    buttons->addWidget(m_takeGroup);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(compareRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_takeHint);
    layout->addLayout(buttons);

    // The lambdas drop the bool results, which only matter to callers of the public methods.
    connect(m_compare, &QPushButton::clicked, this, [this] { Compare(); });
    connect(m_takeValue, &QPushButton::clicked, this, [this] { TakeSelected(); });
    connect(m_takeGroup, &QPushButton::clicked, this, [this] { TakeGroup(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Only the done count is used; the total is fixed by the range set above.
    connect(m_read, &TEcuConfigurationRead::Progress, this,
            [this](int done, int) { m_progress->setValue(done); });
    connect(m_read, &TEcuConfigurationRead::Finished, this, &TFormCompare::ReadFinished);
    // Any refresh of the workbench's configuration, such as an edit, a take or an undo, queues a
    // recompute. It has an effect only while a comparison is shown.
    connect(&context.Config, &TDataMap::ConfigurationRefreshed, this, &TFormCompare::ScheduleRefresh);
    // Lets an ECU side follow what the ECU has confirmed since it was read.
    connect(&context.Config, &TDataMap::EcuBlockConfirmed, this, &TFormCompare::EcuBlockConfirmed);

    resize(760, 560);
    // RetranslateUi ends in FillTree, so this first call also builds the empty tree, the summary
    // text and the button states.
    RetranslateUi();
}

TFormCompare::~TFormCompare() = default;

void TFormCompare::RetranslateUi() {
    setWindowTitle(tr("Compare configurations"));
    m_sideCaptions[0]->setText(tr("Compare:"));
    m_sideCaptions[1]->setText(tr("With:"));
    m_sourceLists[0]->setAccessibleName(tr("First configuration"));
    m_sourceLists[1]->setAccessibleName(tr("Second configuration"));
    // Both lists were given one item per kSourceCaptions entry, so count() never runs past the
    // table.
    for (QComboBox* list : m_sourceLists)
        for (int s = 0; s < list->count(); ++s)
            list->setItemText(s, tr(kSourceCaptions[s]));
    m_compare->setText(tr("Compare"));
    m_progress->setAccessibleName(tr("Reading the ECU's configuration"));
    m_progress->setFormat(tr("Reading the ECU: %v of %m blocks"));
    m_tree->setAccessibleName(tr("Differences"));
    m_takeValue->setText(tr("Take this value"));
    m_takeGroup->setText(tr("Take the whole group"));
    m_close->setText(tr("Close"));
    // The header captions, the group captions and the summary are all translated text, so the tree
    // is rebuilt from m_differences in the new language.
    FillTree();
}

void TFormCompare::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- the two sides

int TFormCompare::WorkbenchSide() const {
    // Returns -1 when both sides or neither side is the workbench. For example, Workbench against
    // ECU gives 0, ECU against Workbench gives 1, and Workbench against Workbench gives -1.
    const bool a = m_sides[0].Source == TCompareSource::Workbench;
    const bool b = m_sides[1].Source == TCompareSource::Workbench;
    return a == b ? -1 : (a ? 0 : 1);
}

// True only when exactly one side is the workbench.
bool TFormCompare::CanTake() const {
    return WorkbenchSide() >= 0;
}

QString TFormCompare::SideCaption(int side) const {
    const TSide& s = m_sides[static_cast<size_t>(side)];
    switch (s.Source) {
    case TCompareSource::Workbench:
        return tr("Workbench");
    case TCompareSource::Ecu:
        return tr("ECU");
    case TCompareSource::File:
        // A file side with no path yet reads "File"; otherwise only the file name is shown,
        // without its folder.
        return s.Path.isEmpty() ? tr("File") : QFileInfo(s.Path).fileName();
    case TCompareSource::Defaults:
        return tr("Factory defaults");
    }
    // Reached only for a source value outside the enum.
    return {};
}

QString TFormCompare::SideDetail(int side) const {
    const TSide& s = m_sides[static_cast<size_t>(side)];
    switch (s.Source) {
    case TCompareSource::Workbench:
        return tr("The configuration the pages show");
    case TCompareSource::Ecu:
        return tr("Read whole from the connected ECU");
    case TCompareSource::File:
        return s.Path;
    case TCompareSource::Defaults:
        // A defaults side takes its fuel, aspiration and strategy from the other side, as
        // SideConfiguration shows.
        return tr("For the other side's fuel, aspiration and strategy");
    }
    return {};
}

void TFormCompare::SourceChosen(int side, int index) {
    // When the choice is refused (a read is under way, the file dialog was cancelled, or the file
    // was rejected), the list is set back to the side's current source.
    if (!SetSource(side, static_cast<TCompareSource>(index)))
        m_sourceLists[static_cast<size_t>(side)]->setCurrentIndex(
            static_cast<int>(m_sides[static_cast<size_t>(side)].Source));
}

// side is changed only on success. On failure the error has already been shown and the caller's
// side keeps its old path and Held.
bool TFormCompare::LoadFile(TSide& side, const QString& path) {
    // Loaded as File > Open loads it, into a model of its own: a cut or foreign file is
    // refused with its reason, and the workbench is not touched.
    TDataMap file;
    // Before loading, the scratch model is given the workbench's fuel type. This is done with no
    // undo point and no write to the ECU, since the model is not the workbench's.
    TEdit fuel;
    fuel.Change = [fuelType = m_context.Config.Config().Fuel](TDataMap& m) {
        m.MutableConfig().Fuel = fuelType;
    };
    fuel.UndoPoint = false;
    fuel.Write = false;
    file.ApplyEdit(fuel);
    // Only the resulting configuration is kept; the scratch model is dropped at the end of the
    // call.
    const TFileResult loaded = file.LoadFromFile(path);
    if (!loaded.Ok()) {
        m_context.Dialogs.Error(this, loaded.Error);
        return false;
    }
    side.Path = path;
    side.Held = file.Config();
    return true;
}

// Every path that changes the side also clears the old comparison. A false return leaves both the
// side and the current list intact.
bool TFormCompare::SetSource(int side, TCompareSource source) {
    // Sides cannot change while the ECU is being read, because ReadFinished stores the read into
    // whichever sides are then ECU sides.
    if (m_reading)
        return false;
    TSide& s = m_sides[static_cast<size_t>(side)];
    // A fresh TSide drops the previous source's Held and EcuImage. An ECU side chosen again
    // therefore needs a new read.
    TSide chosen;
    chosen.Source = source;
    if (source == TCompareSource::File) {
        // The dialog opens in the folder of the side's previous file, or else the configuration
        // folder from the settings. When there are no settings it opens with an empty folder.
        const QString folder = !s.Path.isEmpty()
                                   ? QFileInfo(s.Path).absolutePath()
                                   : (m_context.Settings ? ConfigFolder(*m_context.Settings) : QString());
        const QString path =
            m_context.Dialogs.OpenFileName(this, tr("Choose a configuration file"), folder,
                                           tr("Configuration file (*.cfg);;All files (*.*)"));
        if (path.isEmpty() || !LoadFile(chosen, path))
            return false;
    }
    // The side is replaced only here, after a file has loaded, so a cancelled or refused file
    // never half-changes it.
    s = chosen;
    m_sourceLists[static_cast<size_t>(side)]->setCurrentIndex(static_cast<int>(source));
    // Other sides, other differences: the old list would answer another question.
    m_compared = false;
    m_differences.clear();
    FillTree();
    return true;
}

// Gives std::nullopt when a side's configuration is not available yet: an ECU side not read, or a
// defaults side whose other side has nothing.
std::optional<TConfiguration> TFormCompare::SideConfiguration(int side) const {
    const TSide& s = m_sides[static_cast<size_t>(side)];
    switch (s.Source) {
    case TCompareSource::Workbench:
        return m_context.Config.Config();
    case TCompareSource::Ecu:
    case TCompareSource::File:
        // Held stays empty until a file loads or an ECU read finishes.
        return s.Held;
    case TCompareSource::Defaults: {
        const TSide& other = m_sides[static_cast<size_t>(1 - side)];
        // With both sides on defaults, both use the workbench's configuration as the model for the
        // defaults.
        if (other.Source == TCompareSource::Defaults)
            return FactoryDefaultsFor(m_context.Config.Config());
        // The recursion goes at most one level deep, because the other side is known not to be a
        // defaults side here.
        const std::optional<TConfiguration> like = SideConfiguration(1 - side);
        if (!like)
            return std::nullopt;
        return FactoryDefaultsFor(*like);
    }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- comparing

bool TFormCompare::Compare() {
    // Clears the old list first, so a failure below always leaves an empty, uncompared window.
    if (m_reading)
        return false;
    m_compared = false;
    m_differences.clear();
    bool ecu = false;
    for (TSide& s : m_sides) {
        // File sides are loaded again on every Compare, so a file changed on disk since it was
        // chosen is compared as it is now. The first file that fails stops the whole comparison.
        if (s.Source == TCompareSource::File && !LoadFile(s, s.Path)) {
            FillTree();
            return false;
        }
        ecu = ecu || s.Source == TCompareSource::Ecu;
    }
    // Without an ECU side every configuration is already at hand, so the list is built
    // synchronously and Compared is emitted before returning.
    if (!ecu) {
        m_compared = true;
        Recompute();
        return true;
    }
    if (!m_context.Link.ECUisConnected()) {
        m_context.Dialogs.Error(this, tr("The ECU's configuration cannot be read: no ECU is connected."));
        FillTree();
        return false;
    }
    // The read starts from the workbench's configuration. A false Start is shown to the user as a
    // busy transfer queue, and nothing else changes.
    if (!m_read->Start(m_context.Config.Config())) {
        m_context.Dialogs.Error(
            this, tr("The ECU's configuration cannot be read now: too many requests are waiting. "
                     "Compare again when the transfer under way has ended."));
        FillTree();
        return false;
    }
    // From here the sources and the Compare button are locked (UpdateStates), and the result comes
    // later through ReadFinished.
    m_reading = true;
    m_progress->setValue(0);
    m_progress->show();
    FillTree();
    return true;
}

void TFormCompare::ReadFinished(bool ok) {
    // A finish arriving when no read is under way (for example, a second notification) is ignored.
    if (!m_reading)
        return;
    m_reading = false;
    m_progress->hide();
    if (!ok) {
        QStringList names;
        // Lists every block and bank that could not be read, so the message names them all,
        // separated by semicolons.
        for (const TBlockBank& bb : m_read->Failed())
            names << TDataMap::BlockText(bb);
        FillTree();
        // The error dialog is shown only when the window is visible; a read that ends after the
        // window was closed fails without a message.
        if (isVisible())
            m_context.Dialogs.Error(
                this,
                tr("The ECU's configuration could not be read (%1).").arg(names.join(QStringLiteral("; "))));
        return;
    }
    // Both sides receive the same read when both are the ECU.
    for (TSide& s : m_sides) {
        if (s.Source != TCompareSource::Ecu)
            continue;
        s.Held = m_read->Configuration();
        // The raw record is kept so that later block confirmations can patch it and decode it
        // again (EcuBlockConfirmed).
        s.EcuImage.Record = m_read->Record();
    }
    // Marked compared only now, so ScheduleRefresh did nothing during the read.
    m_compared = true;
    Recompute();
}

void TFormCompare::EcuBlockConfirmed(int block, int bank) {
    // The ECU now holds this block as the workbench last read or wrote it.
    bool changed = false;
    for (TSide& s : m_sides) {
        // Only ECU sides already read are patched; an unread side has no record to patch.
        if (s.Source != TCompareSource::Ecu || !s.Held)
            continue;
        // The confirmed block replaces its part of the side's raw record. Maps and parameters are
        // then decoded again from the whole record, so the held configuration matches the ECU
        // block by block.
        s.EcuImage.ParseBlockImage(m_context.Config.EcuBlockImage(block, bank));
        s.Held->DecodeMaps(s.EcuImage.Record);
        s.Held->DecodeParameters(s.EcuImage.Record);
        changed = true;
    }
    if (changed)
        ScheduleRefresh();
}

void TFormCompare::ScheduleRefresh() {
    // Requests arriving while nothing is shown or a read runs are dropped; the read's end
    // recomputes anyway.
    if (m_compared && !m_reading)
        m_refresh->start();
}

void TFormCompare::Recompute() {
    // Stopped first, so a refresh queued before this direct call does not run a second time.
    m_refresh->stop();
    if (!m_compared || m_reading)
        return;
    const std::optional<TConfiguration> a = SideConfiguration(0);
    const std::optional<TConfiguration> b = SideConfiguration(1);
    // A side without a configuration ends the comparison instead of comparing against nothing, and
    // the summary returns to the prompt.
    if (!a || !b) {
        m_compared = false;
        m_differences.clear();
    } else {
        m_differences = CompareConfigurations(*a, *b);
        // The strategies are recorded only with a successful comparison; FillTree reads them only
        // in its compared branch.
        m_strategies = {a->StrategyFlag, b->StrategyFlag};
    }
    FillTree();
    // Emitted after every recompute, including one that ended the comparison.
    emit Compared();
}

void TFormCompare::FillTree() {
    // Both value columns are headed with the sides' current captions, so the headers change as
    // soon as a source does.
    m_tree->setHeaderLabels({tr("Name"), SideCaption(0), SideCaption(1), tr("Unit")});
    for (int i = 0; i < 2; ++i)
        m_sideDetails[static_cast<size_t>(i)]->setText(SideDetail(i));
    // The selection survives a refresh where its rows still differ.
    QSet<QString> selected;
    // A row is keyed by group and name, for example "Parameters/Idle RPM". After the rebuild, any
    // value row whose key is still listed is selected again. Group rows themselves are not
    // reselected.
    for (const QTreeWidgetItem* item : m_tree->selectedItems())
        selected.insert(item->data(0, kGroupRole).toString() + QLatin1Char('/') + item->text(0));
    m_tree->clear();
    QTreeWidgetItem* group = nullptr;
    QString groupName;
    int inGroup = 0;
    // Appends the row count to the finished group's caption, so a group with three differences
    // reads "Parameters (3)".
    const auto closeGroup = [&] {
        if (group)
            group->setText(0, QStringLiteral("%1 (%2)").arg(group->text(0)).arg(inGroup));
    };
    for (int i = 0; i < m_differences.size(); ++i) {
        const TConfigDifference& d = m_differences[i];
        // A new group row starts whenever a difference's Group differs from the one before. A
        // group whose differences were not adjacent in m_differences would appear as several rows.
        if (!group || d.Group != groupName) {
            closeGroup();
            groupName = d.Group;
            inGroup = 0;
            group = new QTreeWidgetItem(m_tree, {GroupCaption(d)});
            group->setData(0, kGroupRole, d.Group);
            // Group rows span all columns and carry no index, which SelectedIndexes relies on to
            // tell them from value rows.
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
        }
        auto* row = new QTreeWidgetItem(group, {d.Name, ValueText(d, false), ValueText(d, true), d.Unit});
        // The row's position in m_differences, which Take uses to find the difference again.
        row->setData(0, kIndexRole, i);
        row->setData(0, kGroupRole, d.Group);
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        ++inGroup;
    }
    closeGroup();
    // Groups open by default, except those the user collapsed earlier.
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* item = m_tree->topLevelItem(g);
        item->setExpanded(!m_collapsed.contains(item->data(0, kGroupRole).toString()));
        for (int c = 0; c < item->childCount(); ++c) {
            QTreeWidgetItem* child = item->child(c);
            child->setSelected(
                selected.contains(child->data(0, kGroupRole).toString() + QLatin1Char('/') + child->text(0)));
        }
    }

    // Order matters: a read under way outranks the comparison state, and an empty list means "the
    // same" only after a comparison.
    if (m_reading)
        m_summary->setText(tr("Reading the ECU's configuration..."));
    else if (!m_compared)
        m_summary->setText(tr("Choose the two configurations and press Compare."));
    else if (m_differences.isEmpty())
        m_summary->setText(tr("The two configurations are the same."));
    else {
        const int n = static_cast<int>(m_differences.size());
        // One difference has its own wording; the %n form lets the translation choose the plural
        // form for any other count.
        QString text = n == 1 ? tr("One difference.") : tr("%n differences.", nullptr, n);
        // A strategy mismatch is noted after the count, since such sides differ for a reason
        // beyond single values.
        if (m_strategies[0] != m_strategies[1])
            text += QLatin1Char(' ') + tr("The two sides are configurations for different strategies.");
        m_summary->setText(text);
    }
    UpdateStates();
}

void TFormCompare::UpdateStates() {
    // While reading, no source can change and no second read can start.
    for (QComboBox* list : m_sourceLists)
        list->setEnabled(!m_reading);
    m_compare->setEnabled(!m_reading);
    // Both the hint and the tooltips name the side values come from, that is, the side opposite
    // the workbench.
    const int target = WorkbenchSide();
    if (target < 0) {
        m_takeHint->setText(
            tr("Values are only taken into the workbench: choose it as one of the two sides to "
               "take values."));
    } else {
        m_takeHint->setText(
            tr("Taking a value copies it from \"%1\" into the workbench and writes the blocks "
               "that hold it to the ECU (Undo takes it back).")
                .arg(SideCaption(1 - target)));
    }
    // Taking needs a workbench side, a finished comparison and no read under way.
    const bool can = target >= 0 && m_compared && !m_reading;
    const bool rows = !SelectedIndexes().isEmpty();
    m_takeValue->setEnabled(can && rows);
    // "Take the whole group" needs only a current item, whether a group row or a value row, since
    // both carry the group key.
    m_takeGroup->setEnabled(can && m_tree->currentItem() != nullptr && !m_differences.isEmpty());
    const QString from = target >= 0 ? SideCaption(1 - target) : QString();
    m_takeValue->setToolTip(
        target >= 0 ? tr("Take the selected values from \"%1\" into the workbench").arg(from) : QString());
    m_takeGroup->setToolTip(target >= 0
                                ? tr("Take every value of the group from \"%1\" into the workbench").arg(from)
                                : QString());
}

// ---------------------------------------------------------------- taking values

QList<int> TFormCompare::SelectedIndexes() const {
    // A selected group row stands for all of its rows. The result is sorted with duplicates
    // removed, so a group row selected together with one of its children still gives each index
    // once.
    QList<int> indexes;
    for (const QTreeWidgetItem* item : m_tree->selectedItems()) {
        // Value rows have a parent; group rows are top-level.
        if (item->parent()) {
            indexes << item->data(0, kIndexRole).toInt();
            continue;
        }
        for (int c = 0; c < item->childCount(); ++c)
            indexes << item->child(c)->data(0, kIndexRole).toInt();
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

bool TFormCompare::TakeSelected() {
    return Take(SelectedIndexes());
}

// The group comes from the current item, not the selection. Every difference in that group is
// taken, including rows not selected.
bool TFormCompare::TakeGroup() {
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return false;
    const QString group = item->data(0, kGroupRole).toString();
    QList<int> indexes;
    for (int i = 0; i < m_differences.size(); ++i)
        if (m_differences[i].Group == group)
            indexes << i;
    return Take(indexes);
}

bool TFormCompare::ConfirmOverwrite(const QList<int>& indexes, const QList<TBlockBank>& blocks) {
    // Only an ECU side loses anything: a block goes to the ECU whole, with the workbench's
    // values of everything else it holds, and the ECU's own values there are then gone.
    const int target = WorkbenchSide();
    // Only taking from a connected ECU overwrites anything there; a file or defaults side loses
    // nothing, so no question is asked. The caller has already made sure target is not negative.
    if (m_sides[static_cast<size_t>(1 - target)].Source != TCompareSource::Ecu ||
        !m_context.Link.ECUisConnected())
        return true;
    const TConfiguration& model = m_context.Config.Config();
    QStringList others;
    // Each difference not being taken is applied alone to a copy of the workbench to find the
    // blocks it lives in. It is listed when one of those blocks, matched by block and bank, is
    // among the blocks about to be written.
    for (int i = 0; i < m_differences.size(); ++i) {
        if (indexes.contains(i))
            continue;
        TConfiguration one = model;
        // Oriented as in Take, so the ECU's value is the one applied.
        TakeDifference(one, target == 0 ? m_differences[i] : Swapped(m_differences[i]));
        const QList<TBlockBank> holding = ChangedBlocks(model, one);
        const bool shared = std::any_of(holding.begin(), holding.end(), [&blocks](const TBlockBank& h) {
            return std::any_of(blocks.begin(), blocks.end(),
                               [&h](const TBlockBank& b) { return b.Block == h.Block && b.Bank == h.Bank; });
        });
        if (shared)
            others << m_differences[i].Name;
    }
    if (others.isEmpty())
        return true;
    QStringList blockNames;
    for (const TBlockBank& bb : blocks)
        blockNames << TDataMap::BlockText(bb);
    const int n = static_cast<int>(others.size());
    // At most six names are shown. With eight others, for example, six names are followed by ",
    // ...", while %n still counts eight.
    QString names = QStringList(others.mid(0, 6)).join(QStringLiteral(", "));
    if (n > 6)
        names += QStringLiteral(", ...");
    const QString text = tr("The value is written to the ECU with the rest of %1, which also holds %n other "
                            "value(s) in which the "
                            "ECU differs from the workbench (%2). The ECU's values of those are then "
                            "replaced by the workbench's.",
                            nullptr, n)
                             .arg(blockNames.join(QStringLiteral("; ")), names) +
                         QStringLiteral("\n\n") + tr("Take the value anyway?");
    // Only an explicit Yes lets the take go on; closing the question counts as No.
    return m_context.Dialogs.Question(this, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TFormCompare::Take(const QList<int>& indexes) {
    const int target = WorkbenchSide();
    // Refused without a workbench side, before any comparison, or during a read, so indexes always
    // refer to a finished list.
    if (target < 0 || !m_compared || m_reading)
        return false;
    // Each difference oriented so that its B value is the other side's.
    QList<TConfigDifference> taken;
    // Set when any taken difference is a map cell, so the map views can be repainted afterwards.
    bool cells = false;
    for (const int i : indexes) {
        // Indexes outside the list are skipped rather than refused; the rest are still taken.
        if (i < 0 || i >= m_differences.size())
            continue;
        const TConfigDifference& d = m_differences[i];
        taken << (target == 0 ? d : Swapped(d));
        cells = cells || d.Kind == TConfigDifference::TKind::Cell;
    }
    TDataMap& model = m_context.Config;
    // A trial copy with every taken value applied, used only to find which blocks the take
    // touches.
    TConfiguration after = model.Config();
    for (const TConfigDifference& d : taken)
        TakeDifference(after, d);
    // The blocks are found before the edit, so the date it sets is written only where a
    // taken value lives.
    const QList<TBlockBank> blocks = ChangedBlocks(model.Config(), after);
    // No changed block means the taken values already equal the workbench's, so no edit, undo
    // point or write is made.
    if (blocks.isEmpty())
        return false;
    // Asked only after the blocks are known, since the question names them.
    if (!ConfirmOverwrite(indexes, blocks))
        return false;
    TEdit edit;
    // taken is captured by value, so the edit keeps its own differences whenever the pipeline runs
    // Change.
    edit.Change = [taken](TDataMap& m) {
        for (const TConfigDifference& d : taken)
            TakeDifference(m.MutableConfig(), d);
    };
    // Exactly the blocks the trial copy changed are written, rather than every block.
    edit.BankBlocks = blocks;
    model.ApplyEdit(edit);
    if (cells)
        model.View().RepaintMaps();
    // The list is rebuilt at once, so the taken rows disappear; a refresh the edit queued is then
    // stopped by Recompute.
    Recompute();
    return true;
}

} // namespace ambrel::ui
