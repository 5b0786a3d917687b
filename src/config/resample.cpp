// SPDX-License-Identifier: GPL-3.0-or-later
#include "resample.h"

#include "configuration.h"

namespace ambrel {

namespace {

using T = TMapTypeOfData;

// Each entry lists the block, row axis, column axis, bank 1 and bank 2 cells, rows and columns.
// The injection maps are 12 load rows by 9 RPM columns. Block 10 is 4 by 12 and names one cell
// type for both banks.
const TResampleLayout kLayouts[] = {
    {3, T::MAP_Benzina, T::Giri_Benzina, T::Benzina_banco1, T::Benzina_banco2, 12, 9},
    {4, T::MAP_Comp, T::Giri_Comp, T::TempiGas_Comp_banco1, T::TempiGas_Comp_banco2, 12, 9},
    {8, T::TempiBenzina_Slave, T::Giri_Slave, T::Rapporti_Slave_banco1, T::Rapporti_Slave_banco2, 12, 9},
    {10, T::Carichi_Emulazione, T::Giri_Emulazione, T::Ritardi_Emulazione, T::Ritardi_Emulazione, 4, 12},
};

// Where a new breakpoint falls on an old axis: the two old indexes and the weight of the
// lower one (1 - weight goes to the upper).
struct TSpot {
    qsizetype Lower;
    qsizetype Upper;
    double Weight;
};

// k stops at the first breakpoint not below the value, or at the last one. For the axis {1000,
// 2000, 3000}, 2500 gives k 2 and weight (3000 - 2500) / 1000 = 0.5 on indexes 1 and 2, while 2000
// gives k 1 and weight 0, so index 1 alone.
TSpot Locate(const QList<double>& axis, double value) {
    const qsizetype n = axis.size();
    qsizetype k = 0;
    while (k < n - 1 && axis[k] < value)
        ++k;
    // Equal neighbouring breakpoints would divide by zero, so the upper index is taken whole.
    if (k == 0 || axis[k] < value || axis[k] == axis[k - 1])
        return {k, k, 1.0}; // at or before the first breakpoint, or beyond the last
    return {k - 1, k, (axis[k] - value) / (axis[k] - axis[k - 1])};
}

} // namespace

const TResampleLayout* ResampleLayout(int block) {
    for (const TResampleLayout& layout : kLayouts)
        if (layout.Block == block)
            return &layout;
    return nullptr;
}

QList<QList<double>> ResampleCells(const QList<QList<double>>& cells, const QList<double>& oldRows,
                                   const QList<double>& oldColumns, const QList<double>& newRows,
                                   const QList<double>& newColumns) {
    // Locate needs at least one old breakpoint on each axis, so with nothing to interpolate from,
    // the cells come back as given.
    if (cells.isEmpty() || oldRows.isEmpty() || oldColumns.isEmpty())
        return cells;
    QList<QList<double>> rows;
    for (const double y : newRows) {
        const TSpot s = Locate(oldRows, y);
        QList<double> row;
        // The row width comes from the lower old row; beyond the ends Lower and Upper are the same
        // row.
        for (qsizetype c = 0; c < cells[s.Lower].size(); ++c)
            row << s.Weight * cells[s.Lower][c] + (1 - s.Weight) * cells[s.Upper][c];
        rows << row;
    }
    QList<QList<double>> out;
    for (const QList<double>& row : rows) {
        QList<double> line;
        for (const double x : newColumns) {
            const TSpot s = Locate(oldColumns, x);
            line << s.Weight * row[s.Lower] + (1 - s.Weight) * row[s.Upper];
        }
        out << line;
    }
    return out;
}

bool StrictlyIncreasing(const QList<double>& values) {
    for (qsizetype i = 1; i < values.size(); ++i)
        if (!(values[i] > values[i - 1]))
            return false;
    return true;
}

void ResampleMap(TConfiguration& config, int block, int bank, const QList<int>& newColumns,
                 const QList<double>& newRows) {
    const TResampleLayout* layout = ResampleLayout(block);
    // An unsupported block or breakpoint lists of the wrong length change nothing, and the caller
    // is not told.
    if (!layout || newColumns.size() != layout->Columns || newRows.size() != layout->Rows)
        return;
    // Any bank other than 2 selects bank 1; for block 10 both names are the same cells.
    const T cellsType = bank == 2 ? layout->Bank2 : layout->Bank1;
    QList<QList<double>> cells;
    for (int r = 1; r <= layout->Rows; ++r) {
        QList<double> row;
        for (int c = 1; c <= layout->Columns; ++c)
            row << config.GetValue(cellsType, r, c);
        cells << row;
    }
    QList<double> oldRows, oldColumns, columns;
    // The old axes are read from the configuration, so this must run before the caller stores the
    // new ones. Otherwise the cells would be resampled onto the same axes.
    for (int i = 1; i <= layout->Rows; ++i)
        oldRows << config.GetAxisValue(layout->RowAxis, i);
    for (int i = 1; i <= layout->Columns; ++i)
        oldColumns << config.GetAxisValue(layout->ColumnAxis, i);
    for (const int x : newColumns)
        columns << x;
    const QList<QList<double>> result = ResampleCells(cells, oldRows, oldColumns, newRows, columns);
    // The sizes checked above give the result exactly Rows rows of Columns cells, so these 0-based
    // reads stay in range.
    for (int r = 1; r <= layout->Rows; ++r)
        for (int c = 1; c <= layout->Columns; ++c)
            config.SetValue(cellsType, r, c, result[r - 1][c - 1]);
}

} // namespace ambrel
