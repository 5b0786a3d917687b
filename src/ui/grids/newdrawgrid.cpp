// SPDX-License-Identifier: GPL-3.0-or-later
#include "newdrawgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace ambrel::ui {

// ---------------------------------------------------------------- model

TMapGridModel::TMapGridModel(TNewDrawGrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

// Only the invisible root has children. A valid parent gets 0 rows and columns, so the view treats
// the model as a flat table.
int TMapGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TMapGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

// Only the display role is answered. The text is asked of the grid on every call and never stored,
// so a changed map shows only after Refresh signals it.
QVariant TMapGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_grid.GetData(index.row(), index.column());
}

Qt::ItemFlags TMapGridModel::flags(const QModelIndex& index) const {
    // Cells are edited through the modify dialog, never in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The model is reset rather than rows being inserted or removed. Every earlier index goes stale,
// and the view drops its selection and current cell.
void TMapGridModel::Resize(int rows, int cols) {
    beginResetModel();
    m_rows = rows;
    m_cols = cols;
    endResetModel();
}

// Emits one dataChanged over the whole table, from (0,0) to (2,3) on a 3 x 4 grid. The guard skips
// it when a count is 0, where index(-1, ...) would be invalid.
void TMapGridModel::Refresh() {
    if (m_rows > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole});
}

// ---------------------------------------------------------------- delegate

TMapGridDelegate::TMapGridDelegate(TNewDrawGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

// The base delegate is not called, so no style background or focus frame is drawn. Colours come
// from CellColours and the text position from TextOrigin.
void TMapGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Counted first, so every painted cell adds to PaintedCells, empty ones too.
    m_grid.CountPaintedCell();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    const TNewDrawGrid::TCellColours colours = m_grid.CellColours(index.row(), index.column(), text, selected);
    painter->save();
    painter->fillRect(option.rect, colours.Background);
    painter->setPen(colours.Foreground);
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    // The text box is measured with the font the painter uses. drawText gets exactly that box, so
    // TextOrigin alone decides where the text lands.
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    const QPoint origin = m_grid.TextOrigin(option.rect, size);
    painter->drawText(QRect(origin, size), Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
}

// ---------------------------------------------------------------- grid

TNewDrawGrid::TNewDrawGrid(QWidget* parent) : QTableView(parent) {
    // The indices follow SetColor's order: 0 cell background, 1 alternate background, 2 cell text,
    // 3 header background, 4 header text, 5 selection.
    m_colours[0] = QColor(255, 255, 255);
    m_colours[1] = QColor(192, 192, 192);
    m_colours[2] = QColor(0, 128, 0);
    m_colours[3] = QColor(0, 255, 0);
    m_colours[4] = QColor(0, 0, 0);
    m_colours[5] = QColor(0, 0, 255);
    m_model = new TMapGridModel(*this);
    setModel(m_model);
    setItemDelegate(new TMapGridDelegate(*this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The headers are hidden but their section sizes still set every cell's geometry. The 4
    // matches the clamp in SetDefaultColWidth and SetDefaultRowHeight.
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFrameShape(QFrame::NoFrame);
    // The marker is drawn in viewport pixels with no scroll offset applied.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Each section becomes 65 pixels: 64 for the cell and 1 for the line.
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
}

// Columns come first here, while the model takes rows first.
void TNewDrawGrid::SetSize(int colCount, int rowCount) {
    m_model->Resize(rowCount, colCount);
}

int TNewDrawGrid::ColCount() const {
    return m_model->columnCount();
}

int TNewDrawGrid::RowCount() const {
    return m_model->rowCount();
}

// A section holds the cell and the line at its right or bottom edge.
int TNewDrawGrid::DefaultColWidth() const {
    // A 65-pixel section gives a width of 64.
    return horizontalHeader()->defaultSectionSize() - kGridLineWidth;
}

int TNewDrawGrid::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize() - kGridLineWidth;
}

void TNewDrawGrid::SetDefaultColWidth(int width) {
    // Sections never go below 4 pixels. A width of 2 gives a section of 4, so DefaultColWidth then
    // returns 3.
    horizontalHeader()->setDefaultSectionSize(std::max(4, width + kGridLineWidth));
}

void TNewDrawGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(std::max(4, height + kGridLineWidth));
}

void TNewDrawGrid::Repaint() {
    viewport()->update();
}

// An index outside 0..5 is ignored and nothing is repainted.
void TNewDrawGrid::SetColor(int index, const QColor& colour) {
    if (index < 0 || index > 5)
        return;
    m_colours[index] = colour;
    Repaint();
}

// Like the other setters with an equality check, this skips the repaint when the value is
// unchanged. The diameter is not clamped.
void TNewDrawGrid::SetPallinoDiametro(int diameter) {
    if (diameter == m_pallinoDiametro)
        return;
    m_pallinoDiametro = diameter;
    Repaint();
}

void TNewDrawGrid::SetPallinoColore(const QColor& colour) {
    if (colour == m_pallinoColore)
        return;
    m_pallinoColore = colour;
    Repaint();
}

void TNewDrawGrid::SetPallinoForma(TPallinoShape shape) {
    if (shape == m_pallinoForma)
        return;
    m_pallinoForma = shape;
    Repaint();
}

void TNewDrawGrid::SetRowHeader(bool on) {
    m_rowHeader = on;
    Repaint();
}

// Refresh makes every cell ask the new handler.
void TNewDrawGrid::SetOnGetData(TGetDataHandler handler) {
    m_onGetData = std::move(handler);
    Refresh();
}

// Without a handler, each cell shows 2*row*col divided by the cell count. On a 3 x 4 grid, cell
// (2,3) gives 12/12, shown as "1.00". The max(1, ...) keeps an empty grid from dividing by zero.
QString TNewDrawGrid::GetData(int row, int col) const {
    if (m_onGetData)
        return m_onGetData(row, col);
    const int cells = std::max(1, ColCount() * RowCount());
    return QString::asprintf("%2.2f", 2.0 * row * col / cells);
}

void TNewDrawGrid::SetRightAdjust(int margin) {
    if (margin == m_rightAdjust)
        return;
    m_rightAdjust = margin;
    Repaint();
}

void TNewDrawGrid::SetAllineaCelle(TAllineaCelle alignment) {
    if (alignment == m_allinea)
        return;
    m_allinea = alignment;
    Repaint();
}

// Only stored: nothing is repainted.
void TNewDrawGrid::SetDataTypes(TMapTypeOfData rowHeader, TMapTypeOfData colHeader, TMapTypeOfData map) {
    m_typeRowHeader = rowHeader;
    m_typeColHeader = colHeader;
    m_typeMap = map;
}

void TNewDrawGrid::SetRender_Type(TRenderingType type) {
    m_renderType = type;
    Repaint();
}

void TNewDrawGrid::SetRender_Min_color(const QColor& colour) {
    m_renderMinColour = colour;
    Repaint();
}

void TNewDrawGrid::SetRender_Max_color(const QColor& colour) {
    m_renderMaxColour = colour;
    Repaint();
}

void TNewDrawGrid::SetRender_Min_value(double value) {
    m_renderMin = value;
    Repaint();
}

void TNewDrawGrid::SetRender_Max_value(double value) {
    m_renderMax = value;
    Repaint();
}

void TNewDrawGrid::SetAboutToBeModified(bool on) {
    if (on == m_aboutToBeModified)
        return;
    m_aboutToBeModified = on;
    Repaint();
}

// dataChanged covers the cells. The viewport update also repaints the marker drawn over them.
void TNewDrawGrid::Refresh() {
    m_model->Refresh();
    Repaint();
}

// Returns the bounding box of every selected index: (row 1, col 2) and (row 3, col 4) give Left 2,
// Top 1, Right 4, Bottom 3. With nothing selected it is the current cell alone. With no current
// cell either, the default Right/Bottom of -1 makes it Empty().
TNewDrawGrid::TSelection TNewDrawGrid::Selection() const {
    TSelection s;
    const QModelIndexList indexes = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (indexes.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (current.isValid())
            s = {current.column(), current.row(), current.column(), current.row()};
        return s;
    }
    s = {indexes.first().column(), indexes.first().row(), indexes.first().column(), indexes.first().row()};
    for (const QModelIndex& i : indexes) {
        s.Left = std::min(s.Left, i.column());
        s.Right = std::max(s.Right, i.column());
        s.Top = std::min(s.Top, i.row());
        s.Bottom = std::max(s.Bottom, i.row());
    }
    return s;
}

// Left and right are columns, top and bottom rows. If either corner lies outside the table,
// nothing changes.
void TNewDrawGrid::SetSelection(int left, int top, int right, int bottom) {
    const QModelIndex topLeft = m_model->index(top, left);
    const QModelIndex bottomRight = m_model->index(bottom, right);
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    // The current cell moves to the top-left corner without selecting anything. The next line then
    // replaces the whole selection with the rectangle.
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

namespace {

// Linear blend rounded to the nearest integer: from 0 to 255 at h = 0.5 gives 127.5, which rounds
// to 128.
int Channel(int from, int to, double h) {
    return static_cast<int>(std::lround(from + (to - from) * h));
}

} // namespace

// Checked in order: a disabled grid, then header cells, then the checkerboard or scale background.
// The selection colours override the last.
TNewDrawGrid::TCellColours TNewDrawGrid::CellColours(int row, int col, const QString& text, bool selected) const {
    if (!isEnabled())
        return {palette().color(QPalette::Button), palette().color(QPalette::Dark)};
    // Row 0 is always a header; column 0 is one only while RowHeader is on.
    const bool header = row == 0 || (m_rowHeader && col == 0);
    if (header)
        return {ColorHeaderBackground(), ColorHeaderForeground()};
    TCellColours c{ColorCellBackground(), ColorCellForeground()};
    if (m_renderType == TRenderingType::Checkered) {
        // Cells whose row and column have the same parity get the plain background. Cell (1,2)
        // gets the alternate one.
        c.Background = (row % 2) == (col % 2) ? ColorCellBackground() : ColorCellAltBackground();
    } else {
        bool ok = false;
        // Parsed with the default locale, so the decimal separator follows it. Text that does not
        // parse counts as 0.
        double f = QLocale().toDouble(text.trimmed(), &ok);
        if (!ok)
            f = 0;
        // A scale without width puts every cell at its low end.
        double h = m_renderMax != m_renderMin ? (f - m_renderMin) / (m_renderMax - m_renderMin) : 0;
        // Clamps h to 0..1; a NaN value maps to the low end.
        if (std::isnan(h) || h < 0)
            h = 0;
        if (h > 1)
            h = 1;
        // Both scale colours default to black, so every scale cell stays black until they are set.
        // From (0,0,0) to (255,0,0) at h = 0.25, red is 63.75, rounded to 64.
        c.Background = QColor(Channel(m_renderMinColour.red(), m_renderMaxColour.red(), h),
                              Channel(m_renderMinColour.green(), m_renderMaxColour.green(), h),
                              Channel(m_renderMinColour.blue(), m_renderMaxColour.blue(), h));
    }
    // The highlight needs focus or AboutToBeModified, so a selection stays shown while the grid is
    // unfocused with that flag set.
    if (selected && (hasFocus() || m_aboutToBeModified)) {
        // A selection anchored in the header corner is not highlighted.
        const TSelection s = Selection();
        // Selection() is recomputed for every selected cell painted. Highlighted cells take the
        // selection colour as background and the cell background as text colour.
        if (!m_rowHeader || s.Top > 0 || s.Left > 0)
            c = {ColorSelected(), ColorCellBackground()};
    }
    return c;
}

// The text is centred vertically, with integer division. Right-aligned, a cell at left 0 and 65
// wide with text 30 wide and RightAdjust 10 starts at 65-30-10 = 25; centred it starts at
// (65-30)/2 = 17. Text wider than the cell starts left of it.
QPoint TNewDrawGrid::TextOrigin(const QRect& cell, const QSize& textSize) const {
    const int top = cell.top() + (cell.height() - textSize.height()) / 2;
    if (m_allinea == TAllineaCelle::aDestra)
        return {cell.right() + 1 - textSize.width() - m_rightAdjust, top};
    return {cell.left() + (cell.width() - textSize.width()) / 2, top};
}

// ---------------------------------------------------------------- marker

QRect TNewDrawGrid::MarkerRectAt(int x, int y) const {
    const int r = m_pallinoDiametro / 2;
    if (m_pallinoForma == TPallinoShape::triangolo)
        return QRect(QPoint(x - r, 0), QPoint(x + r, m_pallinoDiametro));
    return QRect(QPoint(x - r, y - r), QPoint(x + r, y + r));
}

QRect TNewDrawGrid::MarkerRect() const {
    return MarkerRectAt(m_markerX, m_markerY);
}

// The point is clamped to [r, size - r]. With 10 columns 64 wide, w = 650, so x = 700 becomes 640.
// A grid narrower than the diameter clamps to r.
void TNewDrawGrid::Update_pallino(int x, int y) {
    const int r = m_pallinoDiametro / 2;
    const int w = (DefaultColWidth() + kGridLineWidth) * ColCount();
    const int h = (DefaultRowHeight() + kGridLineWidth) * RowCount();
    x = std::max(r, std::min(x, w - r));
    y = std::max(r, std::min(y, h - r));
    if (x == m_markerX && y == m_markerY)
        return;
    // The pen is 2 pixels wide: one more pixel round the shape goes too.
    viewport()->update(MarkerRect().adjusted(-2, -2, 2, 2));
    m_markerX = x;
    m_markerY = y;
    viewport()->update(MarkerRect().adjusted(-2, -2, 2, 2));
}

// The cells are painted first and the marker over them. Nothing is drawn when the grid has no
// cells.
void TNewDrawGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (ColCount() == 0 || RowCount() == 0)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_pallinoColore);
    painter.setPen(QPen(Qt::black, 2));
    const int r = m_pallinoDiametro / 2;
    if (m_pallinoForma == TPallinoShape::triangolo) {
        // The triangle hangs from the viewport's top edge with its tip one diameter down; it
        // ignores m_markerY.
        const QPolygon triangle({QPoint(m_markerX - r, 0), QPoint(m_markerX + r, 0), QPoint(m_markerX, m_pallinoDiametro)});
        painter.drawPolygon(triangle);
    } else {
        painter.drawEllipse(MarkerRect());
    }
}

// ---------------------------------------------------------------- keys and mouse

void TNewDrawGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const int key = event->key();
    // Both Enter keys send '\r', whatever the modifiers.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit EditKey(QLatin1Char('\r'));
        return;
    }
    // Digits, '-' and space without Ctrl or Alt are sent as edit keys. Other printable characters
    // are swallowed, so the base view's keyboard search never moves the current cell. Arrows and
    // Ctrl shortcuts reach the base handler.
    if (text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = text.at(0);
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char(' ')) {
            emit EditKey(c);
            return;
        }
        if (c.isPrint())
            return; // no search by typing: other characters do nothing
    }
    QTableView::keyPressEvent(event);
}

// A right press takes focus and sends Enter. The base handler is not called, so the selection and
// current cell stay as they were.
void TNewDrawGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        emit EditKey(QLatin1Char('\r'));
        return;
    }
    QTableView::mousePressEvent(event);
}

} // namespace ambrel::ui
