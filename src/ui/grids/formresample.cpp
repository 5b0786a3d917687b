// SPDX-License-Identifier: GPL-3.0-or-later
#include "formresample.h"

#include "config/datamap.h"
#include "config/numbertext.h"
#include "config/resample.h"
#include "ui/main/dialogservice.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace ambrel::ui {

namespace {

// Builds a one-row table with its headers and scroll bars hidden. Its height is fixed to one
// default row plus 4 pixels, and Init adds the columns.
QTableWidget* MakeTable(QWidget* parent, const char* name) {
    auto* table = new QTableWidget(1, 1, parent);
    table->setObjectName(QLatin1String(name));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(table->verticalHeader()->defaultSectionSize() + 4);
    return table;
}

// Formats with printf, trims the padding left by widths such as %4.0f, then replaces the full stop
// with the locale's decimal point. For example, "%2.1f" with 2.5 gives "2,5" where the separator
// is a comma.
QString Formatted(const char* format, double value) {
    return QString::asprintf(format, value).trimmed().replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// An application-modal window over the main window. Cancel only hides it, so nothing is written
// and the tables keep their text until the next Init.
TFormResampleMap::TFormResampleMap(const TWindowContext& context) : QWidget(&context.MainWindow, Qt::Dialog),
    m_context(context) {
    setObjectName(QStringLiteral("FormResampleMap"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("LabelInstruction"));
    m_rowLabel = new QLabel(this);
    m_rowLabel->setObjectName(QStringLiteral("LabelRows"));
    m_rows = MakeTable(this, "GridRows");
    m_columnLabel = new QLabel(this);
    m_columnLabel->setObjectName(QStringLiteral("LabelColumns"));
    m_columns = MakeTable(this, "GridColumns");
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ButtonOk"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    layout->addWidget(m_instruction);
    layout->addWidget(m_rowLabel);
    layout->addWidget(m_rows);
    layout->addWidget(m_columnLabel);
    layout->addWidget(m_columns);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(760, 220);
    RetranslateUi();
}

void TFormResampleMap::RetranslateUi() {
    setWindowTitle(tr("Resample map"));
    m_ok->setText(tr("Ok"));
    m_cancel->setText(tr("Cancel"));
    const QString resampling = tr("Resampling") + QLatin1Char(' ');
    // Block 3 is the petrol map, 4 and 8 are the Comp. and Slave gas maps, and 10 is the emulation
    // delays. Any other block clears the instruction.
    switch (m_block) {
    case 3: m_instruction->setText(resampling + tr("Petrol map")); break;
    case 4: m_instruction->setText(resampling + tr("Gas map") + QLatin1Char(' ') + tr("Comp.")); break;
    case 8: m_instruction->setText(resampling + tr("Gas map") + QLatin1Char(' ') + tr("Slave")); break;
    case 10: m_instruction->setText(resampling + tr("Emulation delay")); break;
    default: m_instruction->clear(); break;
    }
    // Blocks 3 and 4 have MAP pressure rows; the others have petrol injection time rows. The
    // columns are always engine revs.
    const QString rowAxis = m_block == 3 || m_block == 4 ? tr("MAP [mbar]") : tr("Petrol injection times [ms]");
    m_rowLabel->setText(tr("Set new") + QLatin1Char(' ') + rowAxis + QLatin1Char(':'));
    m_columnLabel->setText(tr("Set new") + QLatin1Char(' ') + tr("Engine revs [RPM]") + QLatin1Char(':'));
    m_rows->setAccessibleName(m_rowLabel->text());
    m_columns->setAccessibleName(m_columnLabel->text());
}

void TFormResampleMap::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormResampleMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SizeColumns();
}

// Each column gets an even share of 95% of the table width: a 700-pixel table with 10 columns
// gives 66-pixel columns. Runs on every resize and after Init.
void TFormResampleMap::SizeColumns() {
    for (QTableWidget* table : {m_rows, m_columns})
        if (table->columnCount() > 0)
            for (int i = 0; i < table->columnCount(); ++i)
                table->setColumnWidth(i, static_cast<int>(table->width() * 0.95 / table->columnCount()));
}

// An unknown block returns false before m_block changes. Axis values are read 1-based, so table
// column i shows breakpoint i + 1.
bool TFormResampleMap::Init(int block) {
    const TResampleLayout* layout = ResampleLayout(block);
    if (!layout)
        return false;
    m_block = block;
    const TDataMap& m = m_context.Config;
    // Pressure rows show whole numbers; injection-time rows show one decimal.
    const char* rowFormat = block == 3 || block == 4 ? "%4.0f" : "%2.1f";
    m_rows->setColumnCount(layout->Rows);
    for (int i = 0; i < layout->Rows; ++i)
        m_rows->setItem(
            0, i,
            new QTableWidgetItem(Formatted(rowFormat, m.Config().GetAxisValue(layout->RowAxis, i + 1))));
    m_columns->setColumnCount(layout->Columns);
    for (int i = 0; i < layout->Columns; ++i)
        m_columns->setItem(
            0, i,
            new QTableWidgetItem(Formatted("%4.0f", m.Config().GetAxisValue(layout->ColumnAxis, i + 1))));
    RetranslateUi();
    SizeColumns();
    show();
    raise();
    activateWindow();
    return true;
}

void TFormResampleMap::OpenForVisiblePage() {
    // If the main window is not a TFormMain, no page can be read and nothing opens.
    auto* main = qobject_cast<TFormMain*>(&m_context.MainWindow);
    if (!main)
        return;
    switch (main->Pages()->currentIndex()) {
    case pagePetrolMap: Init(3); break;
    case pageGasMapComp: Init(4); break;
    case pageGasMapSlave: Init(8); break;
    case pageEmulation: Init(10); break;
    default: break;
    }
}

// The m_block left by the last successful Init picks the layout. The tables must still hold that
// layout's Rows and Columns cells, because the change indexes rows and columns up to those counts.
bool TFormResampleMap::Apply() {
    const TResampleLayout* layout = ResampleLayout(m_block);
    if (!layout)
        return false;
    // A comma or a full stop as the decimal separator, whatever the language; the RPM
    // breakpoints are whole numbers.
    QList<double> rows;
    QList<int> columns;
    bool ok = true;
    // Each loop stops at the first unreadable cell. The remaining cells are not read, and the
    // error below is shown.
    for (int i = 0; i < m_rows->columnCount() && ok; ++i) {
        const QTableWidgetItem* item = m_rows->item(0, i);
        const std::optional<double> v = ReadUserNumber(item ? item->text() : QString());
        ok = v.has_value();
        rows << v.value_or(0);
    }
    for (int i = 0; i < m_columns->columnCount() && ok; ++i) {
        const QTableWidgetItem* item = m_columns->item(0, i);
        const std::optional<double> v = ReadUserNumber(item ? item->text() : QString(), true);
        // Values beyond the int range are refused before the cast to int, which could not hold
        // them.
        ok = v && std::abs(*v) <= std::numeric_limits<int>::max();
        columns << (ok ? static_cast<int>(*v) : 0);
    }
    if (!ok) {
        m_context.Dialogs.Error(this, tr("Error in new values. Please check."));
        return false;
    }
    QList<double> columnValues;
    // The whole-number columns are widened back to doubles only for the rise check.
    for (const int x : columns)
        columnValues << x;
    // The ECU interpolates between neighbouring breakpoints: an axis that does not rise
    // cannot be used.
    if (!StrictlyIncreasing(rows) || !StrictlyIncreasing(columnValues)) {
        m_context.Dialogs.Error(this, tr("The new breakpoints must rise from the first to the last.\n"
                                         "Nothing has been changed."));
        return false;
    }
    TDataMap& m = m_context.Config;
    m.SetEnableMapRefresh(false);
    const int block = m_block;
    // The map counts as two-bank when the layout's Bank1 and Bank2 entries differ.
    const bool twoBanks = layout->Bank1 != layout->Bank2;
    TEdit edit;
    // Captured by value. ResampleMap runs for each bank before the new breakpoints are stored, so
    // the config it receives still holds the old axes.
    edit.Change = [=](TDataMap& model) {
        ResampleMap(model.MutableConfig(), block, 1, columns, rows);
        if (twoBanks)
            ResampleMap(model.MutableConfig(), block, 2, columns, rows);
        for (int i = 0; i < layout->Rows; ++i)
            model.MutableConfig().SetAxisValue(layout->RowAxis, i + 1, rows[i]);
        for (int i = 0; i < layout->Columns; ++i)
            model.MutableConfig().SetAxisValue(layout->ColumnAxis, i + 1, columns[i]);
    };
    // Both banks changed, so both are written.
    edit.BankBlocks = twoBanks ? QList<TBlockBank>{{block, 1}, {block, 2}} : QList<TBlockBank>{{block, 1}};
    m.ApplyEdit(edit);
    // The maps are repainted after the edit, then Resampled reports the block and the window
    // hides.
    m_context.Config.View().RepaintMaps();
    emit Resampled(block);
    hide();
    return true;
}

} // namespace ambrel::ui
