// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNewDrawGrid: the map grid of the workbench. Every map, axis and curve is shown and
// edited in one: cells in rows and columns, row 0 a header row and (with RowHeader)
// column 0 a header column, a rectangular selection, cells coloured as a checkerboard or
// on a colour scale by value, and a marker for the engine's working point.
//
// The grid knows which map it shows only through its three TMapTypeOfData kinds; the text
// of every cell comes from its owner through OnGetData, and the owner (the map editors)
// handles the keys and the mouse through the signals. TMapGridModel is the table model the
// view shows; TMapGridDelegate paints each cell by the grid's rules.

#include "config/maptypes.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace ambrel::ui {

class TNewDrawGrid;

enum class TPallinoShape { pallino, triangolo };
enum class TAllineaCelle { Centrate, aDestra };
enum class TRenderingType { Checkered, Contoured };

// (row, column) -> the cell's text.
using TGetDataHandler = std::function<QString(int row, int col)>;

// The cells of a grid as a table model: RowCount x ColCount, each cell's text from the
// grid's OnGetData. It holds no values: a repaint asks again.
class TMapGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TMapGridModel(TNewDrawGrid& grid);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Resize(int rows, int cols);
    // Every cell's text may have changed.
    void Refresh();

private:
    TNewDrawGrid& m_grid;
    int m_rows = 0;
    int m_cols = 0;
};

class TMapGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TMapGridDelegate(TNewDrawGrid& grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TNewDrawGrid& m_grid;
};

class TNewDrawGrid final : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QColor ColorCellBackground READ ColorCellBackground WRITE SetColorCellBackground)
    Q_PROPERTY(QColor ColorCellAltBackground READ ColorCellAltBackground WRITE SetColorCellAltBackground)
    Q_PROPERTY(QColor ColorCellForeground READ ColorCellForeground WRITE SetColorCellForeground)
    Q_PROPERTY(QColor ColorHeaderBackground READ ColorHeaderBackground WRITE SetColorHeaderBackground)
    Q_PROPERTY(QColor ColorHeaderForeground READ ColorHeaderForeground WRITE SetColorHeaderForeground)
    Q_PROPERTY(QColor ColorSelected READ ColorSelected WRITE SetColorSelected)
    Q_PROPERTY(int PallinoDiametro READ PallinoDiametro WRITE SetPallinoDiametro)
    Q_PROPERTY(QColor PallinoColore READ PallinoColore WRITE SetPallinoColore)
    Q_PROPERTY(bool RowHeader READ RowHeader WRITE SetRowHeader)
    Q_PROPERTY(bool ColHeaderEditable MEMBER m_colHeaderEditable)
    Q_PROPERTY(int RightAdjust READ RightAdjust WRITE SetRightAdjust)
    Q_PROPERTY(int Versione MEMBER m_versione)
    Q_PROPERTY(int DataTypeRowHeader READ DataTypeRowHeaderOrdinal)
    Q_PROPERTY(int DataTypeColHeader READ DataTypeColHeaderOrdinal)
    Q_PROPERTY(int DataTypeMap READ DataTypeMapOrdinal)
    Q_PROPERTY(double Render_Min_value READ Render_Min_value WRITE SetRender_Min_value)
    Q_PROPERTY(double Render_Max_value READ Render_Max_value WRITE SetRender_Max_value)
    Q_PROPERTY(bool AboutToBeModified READ AboutToBeModified WRITE SetAboutToBeModified)
    Q_PROPERTY(int MarkerX READ MarkerX)
    Q_PROPERTY(int MarkerY READ MarkerY)

public:
    explicit TNewDrawGrid(QWidget* parent = nullptr);

    // --- Layout ---
    // Columns and rows, header row and column included.
    void SetSize(int colCount, int rowCount);
    int ColCount() const;
    int RowCount() const;
    int DefaultColWidth() const;
    int DefaultRowHeight() const;
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    // The width of the lines between cells.
    static constexpr int kGridLineWidth = 1;

    // --- Colours (the six share one setter, indexed in this order) ---
    void SetColor(int index, const QColor& colour);
    QColor Color(int index) const { return m_colours[index]; }
    QColor ColorCellBackground() const { return m_colours[0]; }
    QColor ColorCellAltBackground() const { return m_colours[1]; }
    QColor ColorCellForeground() const { return m_colours[2]; }
    QColor ColorHeaderBackground() const { return m_colours[3]; }
    QColor ColorHeaderForeground() const { return m_colours[4]; }
    QColor ColorSelected() const { return m_colours[5]; }
    void SetColorCellBackground(const QColor& c) { SetColor(0, c); }
    void SetColorCellAltBackground(const QColor& c) { SetColor(1, c); }
    void SetColorCellForeground(const QColor& c) { SetColor(2, c); }
    void SetColorHeaderBackground(const QColor& c) { SetColor(3, c); }
    void SetColorHeaderForeground(const QColor& c) { SetColor(4, c); }
    void SetColorSelected(const QColor& c) { SetColor(5, c); }

    // --- Marker ---
    int PallinoDiametro() const { return m_pallinoDiametro; }
    void SetPallinoDiametro(int diameter);
    QColor PallinoColore() const { return m_pallinoColore; }
    void SetPallinoColore(const QColor& colour);
    TPallinoShape PallinoForma() const { return m_pallinoForma; }
    void SetPallinoForma(TPallinoShape shape);
    int MarkerX() const { return m_markerX; }
    int MarkerY() const { return m_markerY; }
    // Moves the marker to the working point (pixels from the grid's top-left corner),
    // held inside the cells; repaints only the cells it left and the cells it reached.
    void Update_pallino(int x, int y);
    // The area the marker covers now.
    QRect MarkerRect() const;

    // --- Text ---
    bool RowHeader() const { return m_rowHeader; }
    void SetRowHeader(bool on);
    bool ColHeaderEditable() const { return m_colHeaderEditable; }
    void SetColHeaderEditable(bool on) { m_colHeaderEditable = on; }
    void SetOnGetData(TGetDataHandler handler);
    QString GetData(int row, int col) const;
    int RightAdjust() const { return m_rightAdjust; }
    void SetRightAdjust(int margin);
    TAllineaCelle AllineaCelle() const { return m_allinea; }
    void SetAllineaCelle(TAllineaCelle alignment);
    int Versione() const { return m_versione; }

    // --- What it shows ---
    TMapTypeOfData DataTypeRowHeader() const { return m_typeRowHeader; }
    TMapTypeOfData DataTypeColHeader() const { return m_typeColHeader; }
    TMapTypeOfData DataTypeMap() const { return m_typeMap; }
    void SetDataTypes(TMapTypeOfData rowHeader, TMapTypeOfData colHeader, TMapTypeOfData map);
    int DataTypeRowHeaderOrdinal() const { return static_cast<int>(m_typeRowHeader); }
    int DataTypeColHeaderOrdinal() const { return static_cast<int>(m_typeColHeader); }
    int DataTypeMapOrdinal() const { return static_cast<int>(m_typeMap); }

    // --- Colour scale ---
    TRenderingType Render_Type() const { return m_renderType; }
    void SetRender_Type(TRenderingType type);
    QColor Render_Min_color() const { return m_renderMinColour; }
    QColor Render_Max_color() const { return m_renderMaxColour; }
    void SetRender_Min_color(const QColor& colour);
    void SetRender_Max_color(const QColor& colour);
    double Render_Min_value() const { return m_renderMin; }
    double Render_Max_value() const { return m_renderMax; }
    void SetRender_Min_value(double value);
    void SetRender_Max_value(double value);

    bool AboutToBeModified() const { return m_aboutToBeModified; }
    void SetAboutToBeModified(bool on);

    // --- Selection, as (left, top, right, bottom) in grid cells ---
    struct TSelection {
        int Left = 0, Top = 0, Right = -1, Bottom = -1;
        bool Empty() const { return Right < Left || Bottom < Top; }
    };
    TSelection Selection() const;
    void SetSelection(int left, int top, int right, int bottom);

    // The colours a cell is painted with (Part of the grid's rules, kept apart from the
    // painting so that they can be checked).
    struct TCellColours {
        QColor Background;
        QColor Foreground;
    };
    TCellColours CellColours(int row, int col, const QString& text, bool selected) const;
    // Where the text of a cell starts, for a text of the given size.
    QPoint TextOrigin(const QRect& cell, const QSize& textSize) const;

    // All the texts again (the map changed).
    void Refresh();
    // Cells painted since the grid was made: what a marker move costs.
    quint64 PaintedCells() const { return m_paintedCells; }
    void CountPaintedCell() const { ++m_paintedCells; }

signals:
    // A key that edits: a digit, "-", Enter ('\r') or a blank. A right-button press on a
    // cell comes as Enter.
    void EditKey(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Repaint();
    QRect MarkerRectAt(int x, int y) const;

    TMapGridModel* m_model = nullptr;
    QColor m_colours[6];
    int m_pallinoDiametro = 20;
    QColor m_pallinoColore{255, 0, 0};
    TPallinoShape m_pallinoForma = TPallinoShape::pallino;
    bool m_rowHeader = true;
    bool m_colHeaderEditable = false;
    TGetDataHandler m_onGetData;
    int m_rightAdjust = 10;
    TAllineaCelle m_allinea = TAllineaCelle::Centrate;
    int m_versione = 106;
    TMapTypeOfData m_typeRowHeader = TMapTypeOfData::Giri_Slave;
    TMapTypeOfData m_typeColHeader = TMapTypeOfData::Giri_Slave;
    TMapTypeOfData m_typeMap = TMapTypeOfData::Giri_Slave;
    TRenderingType m_renderType = TRenderingType::Checkered;
    QColor m_renderMinColour{0, 0, 0};
    QColor m_renderMaxColour{0, 0, 0};
    double m_renderMin = 0;
    double m_renderMax = 0;
    bool m_aboutToBeModified = false;
    int m_markerX = 10;
    int m_markerY = 10;
    mutable quint64 m_paintedCells = 0;
};

} // namespace ambrel::ui
