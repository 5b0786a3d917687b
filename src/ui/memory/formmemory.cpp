// SPDX-License-Identifier: GPL-3.0-or-later
#include "formmemory.h"

#include "link/linkmanager.h"
#include "ui/main/dialogservice.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// Builds a one-row table. The minimum width is the column widths plus 4 plus the scroll bar's
// width, e.g. 350 + 4 for the read table, so every column fits without a horizontal scroll bar.
QTableWidget* MakeTable(QWidget* parent, const char* name, const QList<int>& widths) {
    auto* table = new QTableWidget(1, static_cast<int>(widths.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->verticalHeader()->setDefaultSectionSize(22);
    table->verticalHeader()->setVisible(false);
    for (int i = 0; i < widths.size(); ++i)
        table->setColumnWidth(i, widths[i]);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed opens an editor as soon as the user types; the event filter pauses the reads
    // on that same key press.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    int width = 4;
    for (int w : widths)
        width += w;
    table->setMinimumWidth(width + table->verticalScrollBar()->sizeHint().width());
    table->setMinimumHeight(180);
    return table;
}

// A cell never set has no item; it reads as an empty string.
QString Cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The item is created on demand, because item() is null for a cell that was never filled.
void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
}

// Cells holding only spaces count as empty.
bool RowEmpty(const QTableWidget* table, int row) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (!Cell(table, row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

TFormMemory::TFormMemory(TLinkManager& link, TDialogService& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), m_link(link),
      m_dialogs(dialogs), m_watch(link) {
    setObjectName(QStringLiteral("FormMemory"));

    m_readGroup = new QGroupBox(this);
    m_note = new QLabel(m_readGroup);
    m_read = MakeTable(m_readGroup, "TableRead", {100, 100, 50, 100});
    auto* readLayout = new QVBoxLayout(m_readGroup);
    readLayout->addWidget(m_note);
    readLayout->addWidget(m_read);

    m_writeGroup = new QGroupBox(this);
    m_write = MakeTable(m_writeGroup, "TableWrite", {100, 100, 100});
    m_writeButton = new QPushButton(m_writeGroup);
    m_writeButton->setObjectName(QStringLiteral("ButtonWrite"));
    auto* writeLayout = new QVBoxLayout(m_writeGroup);
    writeLayout->addWidget(m_write);
    writeLayout->addWidget(m_writeButton, 0, Qt::AlignRight);

    // Symbol and settings files are not defined for this ECU: the buttons are shown,
    // disabled, where the layout expects them.
    m_loadSym = new QPushButton(this);
    m_loadSym->setObjectName(QStringLiteral("ButtonLoadSym"));
    m_loadIni = new QPushButton(this);
    m_loadIni->setObjectName(QStringLiteral("ButtonLoadIni"));
    m_saveIni = new QPushButton(this);
    m_saveIni->setObjectName(QStringLiteral("ButtonSaveIni"));
    for (QPushButton* b : {m_loadSym, m_loadIni, m_saveIni})
        b->setEnabled(false);

    auto* tables = new QHBoxLayout;
    tables->addWidget(m_readGroup);
    tables->addWidget(m_writeGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_loadSym);
    buttons->addWidget(m_loadIni);
    buttons->addWidget(m_saveIni);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tables);
    layout->addLayout(buttons);
    // With a fixed size constraint the window follows the layout's size hint and cannot be resized
    // by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // itemChanged also fires on programmatic setText; both handlers block the table's signals so
    // their own changes do not call them again.
    connect(m_read, &QTableWidget::itemChanged, this, &TFormMemory::OnReadEdited);
    connect(m_write, &QTableWidget::itemChanged, this, &TFormMemory::OnWriteEdited);
    connect(m_writeButton, &QPushButton::clicked, this, &TFormMemory::Write);
    connect(&m_watch, &TMemoryWatch::ValueChanged, this, &TFormMemory::ShowValue);
    // The reads pause while a cell of the read table is edited, and go on when it is done.
    m_read->installEventFilter(this);
    // A double click opens an editor (a DoubleClicked trigger), so the reads stop before the cell
    // can change under it.
    connect(m_read, &QTableWidget::cellDoubleClicked, this, [this] {
        m_editing = true;
        m_watch.Stop();
    });
    // Closing the editor resumes the reads only while the window is shown, so an editor closed by
    // hiding the window does not restart them.
    connect(m_read->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        m_editing = false;
        if (isVisible())
            m_watch.Start();
    });

    // The watch starts with one empty row, matching the table's single row.
    SyncWatchRows();
    RetranslateUi();
}

void TFormMemory::RetranslateUi() {
    setWindowTitle(tr("Memory watch"));
    m_readGroup->setTitle(tr(" Read "));
    m_writeGroup->setTitle(tr(" Write "));
    m_note->setText(tr("Note: use 0x prefix for hex notation"));
    m_read->setHorizontalHeaderLabels({tr("Address"), tr("Symbol"), tr("Cnt"), tr("Val")});
    m_write->setHorizontalHeaderLabels({tr("Address"), tr("Symbol"), tr("Val")});
    m_writeButton->setText(tr("Write"));
    m_loadSym->setText(tr("Load .sym"));
    m_loadIni->setText(tr("Load .ini"));
    m_saveIni->setText(tr("Save .ini"));
    // The accessible names reuse the group titles without their padding spaces.
    m_read->setAccessibleName(m_readGroup->title().trimmed());
    m_write->setAccessibleName(m_writeGroup->title().trimmed());
}

// The watch's rows mirror the read table row for row. resize() adds or drops trailing rows, and
// the Value of each row is left to the watch.
void TFormMemory::SyncWatchRows() {
    QList<TWatchRow>& rows = m_watch.Rows();
    rows.resize(m_read->rowCount());
    for (int r = 0; r < m_read->rowCount(); ++r) {
        rows[r].Address = Cell(m_read, r, ReadAddress);
        rows[r].Symbol = Cell(m_read, r, ReadSymbol);
        rows[r].Count = Cell(m_read, r, ReadCount);
    }
}

void TFormMemory::OnReadEdited(QTableWidgetItem* item) {
    // The blocker keeps the setText, SetCell and insertRow below from re-entering this handler.
    const QSignalBlocker block(m_read);
    const int row = item->row();
    if (item->column() == ReadAddress) {
        // A parsable address is rewritten in the canonical form. Text that does not parse stays as
        // typed.
        if (const auto address = ParseMemoryAddress(item->text()))
            item->setText(FormatMemoryAddress(*address));
    }
    // An edit of the value column itself does not clear it. Once ShowValue fills a value, the cell
    // is no longer editable.
    if (item->column() != ReadValue) {
        // A changed location shows nothing until the ECU answered for it.
        SetCell(m_read, row, ReadValue, QString());
    }
    // The last row is always the empty one in which the next entry is typed.
    if (row == m_read->rowCount() - 1 && !RowEmpty(m_read, row))
        m_read->insertRow(m_read->rowCount());
    // The watch takes the edited row at once, so the next read already uses the new address or
    // count.
    SyncWatchRows();
}

void TFormMemory::OnWriteEdited(QTableWidgetItem* item) {
    // Blocked for the same reason as the read table: the handler's own changes must not re-enter
    // it.
    const QSignalBlocker block(m_write);
    const int row = item->row();
    if (item->column() == WriteAddress) {
        if (const auto address = ParseMemoryAddress(item->text()))
            item->setText(FormatMemoryAddress(*address));
    }
    // Filling the last row adds a new row and offers the next address in it. For example, a row at
    // address 256 offers 257 below. At kMaxMemoryAddress nothing is offered, so the offered
    // address never passes the top.
    if (row == m_write->rowCount() - 1 && !RowEmpty(m_write, row)) {
        m_write->insertRow(m_write->rowCount());
        // The next byte goes to the next address: offer it.
        const auto address = ParseMemoryAddress(Cell(m_write, row, WriteAddress));
        if (address && *address < kMaxMemoryAddress)
            SetCell(m_write, row + 1, WriteAddress, FormatMemoryAddress(*address + 1));
    }
}

// Out-of-range rows from the watch are ignored.
void TFormMemory::ShowValue(int row) {
    if (row < 0 || row >= m_read->rowCount())
        return;
    const QSignalBlocker block(m_read);
    SetCell(m_read, row, ReadValue, m_watch.Rows().at(row).Value);
    auto* item = m_read->item(row, ReadValue);
    // Once the ECU's value is shown, the cell cannot be edited: the column only reflects what was
    // read.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void TFormMemory::Write() {
    // The entry rows: all but the trailing rows without a value (the row the next entry
    // is typed in, and a next address offered but not filled).
    int last = m_write->rowCount() - 1;
    // Only trailing rows without a value are dropped. For rows at 16 with value 5, then 17 offered
    // but empty, then an empty row, last ends at 0. Empty values between filled rows are passed on
    // for the watch to check.
    while (last >= 0 && Cell(m_write, last, WriteValue).trimmed().isEmpty())
        --last;
    QList<TWriteRow> rows;
    for (int r = 0; r <= last; ++r)
        rows.append({Cell(m_write, r, WriteAddress), Cell(m_write, r, WriteSymbol), Cell(m_write, r, WriteValue)});
    if (rows.isEmpty()) {
        m_dialogs.Error(this, tr("Nothing to write: enter an address and a value in row 1."));
        return;
    }
    if (!m_link.ECUisConnected()) {
        m_dialogs.Error(this, tr("The ECU is not connected: nothing was written."));
        return;
    }
    // An empty string means the watch accepted the rows.
    const QString error = m_watch.Write(rows);
    if (!error.isEmpty())
        m_dialogs.Error(this, error);
}

// Any key other than Return or Enter, navigation keys included, pauses the reads. Return or Enter
// resumes them while the window is shown. The event is always passed on, so the table still gets
// every key.
bool TFormMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_read && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            m_editing = true;
            m_watch.Stop();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_editing = false;
            if (isVisible())
                m_watch.Start();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormMemory::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormMemory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The rows are synced before the watch starts, so the first read uses the table as it stands
    // now.
    SyncWatchRows();
    if (!m_watch.Start())
        m_dialogs.Error(this, tr("The memory cannot be read while another tool holds the line."));
}

void TFormMemory::hideEvent(QHideEvent* event) {
    // The watch stops before the window hides, so no read runs for a hidden table.
    m_watch.Stop();
    QWidget::hideEvent(event);
}

} // namespace ambrel::ui
