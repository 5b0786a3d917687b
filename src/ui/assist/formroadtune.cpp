// SPDX-License-Identifier: GPL-3.0-or-later
#include "formroadtune.h"

#include "config/datamap.h"
#include "link/commands.h"
#include "measure/acquisitions.h"
#include "ui/main/dialogservice.h"
#include "ui/main/windowmodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ambrel::ui {

namespace {

// The blocks of the strategy's gas map.
constexpr int kSlaveMapBlock = 8;
// Used by Apply as the block number of each bank it passes to ApplyEdit.
constexpr int kCompensatedMapBlock = 4;

// The cell's colour: red where the map was lean (the cell gets more gas), blue where it
// was rich, the stronger the larger the change (full at 20 %); grey below the minimum.
QColor CellColour(const TRoadCell& cell) {
    // White means nothing was seen and nothing changed; light grey means hits below what a change
    // needs.
    if (cell.Hits == 0 && !cell.Changed())
        return QColor(Qt::white);
    if (!cell.Changed())
        return QColor(0xE4, 0xE4, 0xE4);
    const double change = cell.Old > 0 ? cell.New / cell.Old - 1 : 0;
    const double strength = std::min(std::abs(change) / 0.2, 1.0);
    // From Old 10 to New 11: change 0.1, strength 0.5, fade lround(255 - 75) = 180, giving light
    // red (255, 180, 180). From 10 to 7: change -0.3, strength capped at 1, fade 105, giving (105,
    // 105, 255). An Old of 0 counts as no change and comes out white.
    const int fade = static_cast<int>(std::lround(255 - 150 * strength));
    return change >= 0 ? QColor(255, fade, fade) : QColor(fade, fade, 255);
}

} // namespace

// Builds the controls and their layout, wires the signals, then translates the texts and runs a
// first analysis, so the grid starts from whatever drives m_tune holds, which at first is none.
TFormRoadTune::TFormRoadTune(const TWindowContext& c)
    : QWidget(&c.MainWindow, Qt::Window), m_config(c.Config), m_acquisitions(c.Acquisitions), m_dialogs(c.Dialogs) {
    setObjectName(QStringLiteral("FormRoadTune"));
    m_addPetrol = new QPushButton(this);
    m_addPetrol->setObjectName(QStringLiteral("ButtonAddPetrol"));
    m_addGas = new QPushButton(this);
    m_addGas->setObjectName(QStringLiteral("ButtonAddGas"));
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("ButtonClear"));
    m_record = new QPushButton(this);
    m_record->setObjectName(QStringLiteral("ButtonRecord"));
    m_record->setCheckable(true);
    m_files = new QLabel(this);
    m_files->setObjectName(QStringLiteral("LabelFiles"));
    m_files->setWordWrap(true);
    m_minHits = new QSpinBox(this);
    m_minHits->setObjectName(QStringLiteral("EditMinHits"));
    // The minimum hits a cell needs before it is changed, 1 to 1000; it starts at the default of
    // TRoadTuneSettings.
    m_minHits->setRange(1, 1000);
    m_minHits->setValue(TRoadTuneSettings().MinHits);
    m_labelMinHits = new QLabel(this);
    m_labelMinHits->setBuddy(m_minHits);
    m_smooth = new QCheckBox(this);
    m_smooth->setObjectName(QStringLiteral("CheckSmooth"));
    m_bank = new QComboBox(this);
    m_bank->setObjectName(QStringLiteral("ComboBank"));
    m_bank->setSizeAdjustPolicy(QComboBox::AdjustToContents); // as wide as the words of the language
    // Two empty items, filled in by RetranslateUi: item 0 is bank 1 and item 1 is bank 2, and
    // ShowResult uses the current index as the bank index.
    m_bank->addItems({QString(), QString()});
    m_labelBank = new QLabel(this);
    m_labelBank->setBuddy(m_bank);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressLoad"));
    m_progress->setVisible(false);
    // 12 load rows by 9 RPM columns, the same bounds ShowResult loops over. The items are created
    // once here; ShowResult only rewrites their text and colours, so every item(row, col) must
    // exist.
    m_grid = new QTableWidget(12, 9, this);
    m_grid->setObjectName(QStringLiteral("GridRoadTune"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < 12; ++r)
        for (int col = 0; col < 9; ++col) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, col, item);
        }
    m_legend = new QLabel(this);
    m_legend->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelSummary"));
    m_summary->setWordWrap(true);
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("ButtonApply"));
    m_saveReport = new QPushButton(this);
    m_saveReport->setObjectName(QStringLiteral("ButtonSaveReport"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));

    // Two rows, so that the window fits a 1024-pixel screen in every language: the drives,
    // then how they are read.
    auto* files = new QHBoxLayout;
    files->addWidget(m_addPetrol);
    files->addWidget(m_addGas);
    files->addWidget(m_clear);
    files->addWidget(m_record);
    files->addStretch(1);
    auto* options = new QHBoxLayout;
    options->addWidget(m_labelMinHits);
    options->addWidget(m_minHits);
    options->addSpacing(12);
    options->addWidget(m_smooth);
    options->addSpacing(12);
    options->addWidget(m_labelBank);
    options->addWidget(m_bank);
    options->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_saveReport);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(options);
    layout->addWidget(m_files);
    layout->addWidget(m_progress);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_legend);
    layout->addLayout(buttons);
    resize(920, 640);

    // A cancelled dialog returns an empty path, and nothing is loaded then.
    const auto add = [this](bool petrol) {
        const QString path = m_dialogs.OpenFileName(
            this, petrol ? tr("Add a drive on petrol") : tr("Add a drive on gas"), QString(),
            tr("Acquisition files (*.txt);;All files (*)"));
        if (!path.isEmpty())
            AddTraces({path}, petrol);
    };
    connect(m_addPetrol, &QPushButton::clicked, this, [add] { add(true); });
    connect(m_addGas, &QPushButton::clicked, this, [add] { add(false); });
    connect(m_clear, &QPushButton::clicked, this, &TFormRoadTune::ClearTraces);
    connect(m_record, &QPushButton::toggled, this, &TFormRoadTune::SetRecording);
    connect(&m_acquisitions, &TAcquisitions::MeasuresDerived, this, [this](quint16 code) {
        // The status update's short record and the Standard one both carry the petrol
        // times, the trims and the gas pressure (the extended one only the petrol times).
        if (m_recording && (code == cmdReadStatus || code == cmdReadStatusMin))
            TakeLiveSample();
    });
    // A new minimum or smoothing choice reruns the whole analysis, while a bank change only
    // redraws, since the result holds the grids of both banks.
    connect(m_minHits, &QSpinBox::valueChanged, this, &TFormRoadTune::Analyse);
    connect(m_smooth, &QCheckBox::toggled, this, &TFormRoadTune::Analyse);
    connect(m_bank, &QComboBox::currentIndexChanged, this, &TFormRoadTune::ShowResult);
    connect(m_apply, &QPushButton::clicked, this, &TFormRoadTune::Apply);
    connect(m_saveReport, &QPushButton::clicked, this, [this] {
        const QString path =
            m_dialogs.SaveFileName(this, tr("Save report"), QStringLiteral("road-tune.csv"), tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            SaveReport(path);
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // A map changed elsewhere (an edit, a read, undo) is what the proposal starts from.
    connect(&m_config, &TDataMap::ConfigurationRefreshed, this, [this] {
        // While the window is hidden the analysis waits; showEvent runs it again when the window
        // is shown.
        if (isVisible())
            Analyse();
    });
    RetranslateUi();
    Analyse();
}

void TFormRoadTune::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// The analysis runs before the window appears, so it starts from the map that is current now.
void TFormRoadTune::showEvent(QShowEvent* event) {
    Analyse();
    QWidget::showEvent(event);
}

// ShowFiles and ShowResult are run again because their texts and headers are built from translated
// strings.
void TFormRoadTune::RetranslateUi() {
    setWindowTitle(tr("Road tune"));
    m_addPetrol->setText(tr("Add petrol drive..."));
    m_addGas->setText(tr("Add gas drive..."));
    m_clear->setText(tr("Clear"));
    m_record->setText(tr("Record while driving"));
    m_labelMinHits->setText(tr("Minimum hits"));
    m_smooth->setText(tr("Smooth into neighbours"));
    m_labelBank->setText(tr("Bank"));
    m_bank->setItemText(0, tr("Bank 1"));
    m_bank->setItemText(1, tr("Bank 2"));
    // Screen readers name the controls by what the user reads beside them.
    m_minHits->setAccessibleName(m_labelMinHits->text());
    m_bank->setAccessibleName(m_labelBank->text());
    m_grid->setAccessibleName(windowTitle());
    m_legend->setText(tr("Each cell: its hits and the proposed change. Red: the map is lean there and the cell "
                         "gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged."));
    m_apply->setText(tr("Apply"));
    m_saveReport->setText(tr("Save report..."));
    m_close->setText(tr("Close"));
    ShowFiles();
    ShowResult();
}

// Loads the paths one by one, with a progress bar. processEvents leaves out user input, so the bar
// repaints but nothing can be clicked during the load. The first file that fails stops the loop
// with an error and makes the result false; the files read before it stay loaded. An empty list
// hides the bar, reanalyses and returns true.
bool TFormRoadTune::AddTraces(const QStringList& paths, bool petrol) {
    m_progress->setRange(0, static_cast<int>(paths.size()));
    m_progress->setValue(0);
    m_progress->setVisible(paths.size() > 0);
    bool ok = true;
    for (const QString& path : paths) {
        m_progress->setFormat(QFileInfo(path).fileName());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (const TTraceError error = m_tune.AddTraceFile(path); error.Failed()) {
            m_dialogs.Error(this, tr("The trace cannot be read: %1").arg(error.What));
            ok = false;
            break;
        }
        (petrol ? m_petrolFiles : m_gasFiles) << path;
        // Any new drive ends the "cells changed" summary, so the result is shown as a proposal
        // again.
        m_applied = 0;
        m_progress->setValue(m_progress->value() + 1);
    }
    m_progress->setVisible(false);
    ShowFiles();
    Analyse();
    return ok;
}

// m_recording is set before the button is synced, so the toggled signal that setChecked sends
// comes back here and returns at the guard. Starting clears the buffer, starts the clock and turns
// on the status update. Stopping hands the buffer to m_tune as one drive, but only when it holds
// samples.
void TFormRoadTune::SetRecording(bool on) {
    if (on == m_recording)
        return;
    m_recording = on;
    if (m_record->isChecked() != on)
        m_record->setChecked(on);
    if (on) {
        m_live.clear();
        m_liveClock.start();
        m_liveStartMs = m_clock ? m_clock() : 0;
        m_acquisitions.SetStatusUpdate(true);
    } else if (!m_live.empty()) {
        m_tune.AddDrive(std::move(m_live));
        // After the move the buffer is set to empty, so the next recording starts from a known
        // state.
        m_live = {};
        ++m_recorded;
        m_applied = 0;
        ShowFiles();
        Analyse();
    }
    ShowResult();
}

void TFormRoadTune::TakeLiveSample() {
    const TDerivedMeasures& m = m_acquisitions.Measures();
    TRoadSample s;
    // Seconds since recording started, taken from m_clock when one is set and from the elapsed
    // timer otherwise: 2500 ms gives 2.5.
    s.Time = static_cast<double>(m_clock ? m_clock() - m_liveStartMs : m_liveClock.elapsed()) / 1000;
    s.Rpm = m.RPM;
    s.Map = m.MAP;
    s.WaterC = m.ReducerTemp;
    s.Petrol = {m.PetrolTime[0], m.PetrolTime[4]};
    s.Trim = {m.FuelTrim1, m.FuelTrim2};
    s.OnGas = !m.OnPetrol;
    m_live.push_back(s);
    // The summary is redrawn at samples 1, 21, 41 and so on, so the line count moves without a
    // redraw on every record.
    if (m_live.size() % 20 == 1)
        ShowResult();
}

// Drops every loaded and recorded drive and both file lists, then reanalyses, which leaves a
// result with nothing to change.
void TFormRoadTune::ClearTraces() {
    m_recorded = 0;
    m_tune.Clear();
    m_petrolFiles.clear();
    m_gasFiles.clear();
    ShowFiles();
    Analyse();
}

// Shows file names without their folders, with "-" for an empty list; the recorded drives get
// their own line, with a plural form chosen by %n.
void TFormRoadTune::ShowFiles() {
    const auto list = [](const QStringList& paths) {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral(", "));
    };
    QString text = tr("On petrol: %1\nOn gas: %2").arg(list(m_petrolFiles), list(m_gasFiles));
    if (m_recorded > 0)
        text += QLatin1Char('\n') + tr("Recorded while driving: %n drives", nullptr, m_recorded);
    m_files->setText(text);
}

// The settings are read from the controls on every run, so the spin box and the check box are the
// only place they are kept.
void TFormRoadTune::Analyse() {
    TRoadTuneSettings settings;
    settings.MinHits = m_minHits->value();
    settings.Smooth = m_smooth->isChecked();
    m_tune.SetSettings(settings);
    m_result = m_tune.Analyse(m_config.Config());
    ShowResult();
}

// Redraws the grid, headers, summary and buttons from m_result without analysing again. The bank
// combo is usable only when there are at least two banks; the clamp keeps the index inside the
// result: with one bank, index 1 becomes 0.
void TFormRoadTune::ShowResult() {
    const TRoadTuneResult& r = m_result;
    const bool compensated = r.StrategyFlag == strategyCompensated;
    m_bank->setEnabled(r.Banks > 1);
    if (r.Banks < 2 && m_bank->currentIndex() != 0)
        m_bank->setCurrentIndex(0); // shows again through the signal
    const std::size_t bank = static_cast<std::size_t>(std::clamp(m_bank->currentIndex(), 0, r.Banks - 1));
    const QLocale locale;
    // Each call sets new header items; the table deletes the header items they replace.
    for (int col = 0; col < 9; ++col)
        m_grid->setHorizontalHeaderItem(col, new QTableWidgetItem(QString::number(r.RpmAxis[static_cast<std::size_t>(col)])));
    for (int row = 0; row < 12; ++row) {
        const double load = r.LoadAxis[static_cast<std::size_t>(row)];
        // Under Compensated the load axis is pressure in mbar with no decimals; otherwise it is
        // petrol time in ms with one decimal, for example "2.5 ms".
        m_grid->setVerticalHeaderItem(row, new QTableWidgetItem(compensated ? tr("%1 mbar").arg(locale.toString(load, 'f', 0))
                                                                            : tr("%1 ms").arg(locale.toString(load, 'f', 1))));
        for (int col = 0; col < 9; ++col) {
            const TRoadCell& cell = r.Grids[bank][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            QTableWidgetItem* item = m_grid->item(row, col);
            QString text = cell.Hits > 0 ? QString::number(cell.Hits) : QString();
            if (cell.Changed()) {
                // From Old 8 to New 8.6 the change is 7.5, shown as "+7.5 %"; a negative change
                // gets its minus sign from the locale's number text.
                const double change = (cell.Old > 0 ? cell.New / cell.Old - 1 : 0) * 100;
                text += QStringLiteral("\n%1%2 %").arg(change >= 0 ? QStringLiteral("+") : QString(),
                                                      locale.toString(change, 'f', 1));
            }
            item->setText(text);
            item->setBackground(CellColour(cell));
            item->setForeground(QColor(Qt::black));
            // Only cells with hits or a change get a tooltip; a confidence of 0.85 shows as "85
            // %".
            item->setToolTip(cell.Hits > 0 || cell.Changed()
                                 ? tr("Hits: %1\nFactor: %2\nOld: %3\nNew: %4\nConfidence: %5 %")
                                       .arg(cell.Hits)
                                       .arg(locale.toString(cell.Factor, 'f', 3), locale.toString(cell.Old, 'f', 3),
                                            locale.toString(cell.New, 'f', 3),
                                            locale.toString(100 * cell.Confidence, 'f', 0))
                                 : QString());
        }
    }
    const TRoadCounts& n = r.Counts;
    // The summary is chosen in order: recording, then cells just applied, then no drives, then
    // nothing to correct, then the count of cells to correct. Only the last two keep the line
    // counts.
    QString summary = tr("Lines: %1 on petrol, %2 on gas, %3 used.").arg(n.PetrolLines).arg(n.GasLines).arg(n.Used);
    const QString nothing = r.NothingToCorrect();
    if (m_recording)
        summary = tr("Recording while driving: %n lines.", nullptr, static_cast<int>(m_live.size()));
    else if (m_applied > 0)
        summary = tr("%n cells changed. Drive on gas again and add that drive to check them.", nullptr, m_applied);
    else if (m_tune.Drives() == 0)
        summary = tr("Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).");
    else if (!nothing.isEmpty())
        summary += QLatin1Char(' ') + tr("Nothing to correct: %1.").arg(nothing);
    else
        summary += QLatin1Char(' ') + tr("%n cells to correct.", nullptr, r.ChangedCells());
    m_summary->setText(summary);
    m_apply->setEnabled(r.ChangedCells() > 0);
    m_saveReport->setEnabled(m_tune.Drives() > 0);
}

// The result is copied so that the edit holds its own copy, whatever happens to m_result
// afterwards. The edit rewrites the configuration through result.Apply and names the strategy's
// block for each bank: Slave with two banks gives blocks {8, 1} and {8, 2}.
bool TFormRoadTune::Apply() {
    if (m_result.ChangedCells() == 0)
        return false;
    const TRoadTuneResult result = m_result;
    const int block = result.StrategyFlag == strategyCompensated ? kCompensatedMapBlock : kSlaveMapBlock;
    TEdit edit;
    edit.Change = [result](TDataMap& model) {
        TConfiguration& c = model.MutableConfig();
        c = result.Apply(c);
    };
    edit.BankBlocks = result.Banks > 1 ? QList<TBlockBank>{{block, 1}, {block, 2}} : QList<TBlockBank>{{block, 1}};
    m_config.ApplyEdit(edit);
    // The gas drives tell of the map before the change: a proposal from them against the
    // new map would correct twice. The petrol drives stay the reference for the next one.
    const QStringList petrol = m_petrolFiles;
    m_recorded = 0; // a drive recorded here may have been on gas: it goes too
    m_tune.Clear();
    m_petrolFiles.clear();
    m_gasFiles.clear();
    // Reloading the petrol files also reanalyses, and it sets m_applied to 0, so the count of
    // changed cells is stored only after this call, for the summary to show.
    AddTraces(petrol, true);
    m_applied = result.ChangedCells();
    ShowResult();
    return true;
}

// Writes the current result as CSV. A short write counts as a failure too, and is reported with
// the file's error text.
bool TFormRoadTune::SaveReport(const QString& path) {
    QFile file(path);
    const QByteArray csv = m_result.Csv();
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        m_dialogs.Error(this, tr("Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace ambrel::ui
