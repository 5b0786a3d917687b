// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Giving a map new breakpoints: its cells are recomputed by linear interpolation at the
// new breakpoints, so the calibrated shape carries over to the new axes. Serves the three
// two-bank injection maps (blocks 3, 4 and 8) and the emulation delays (block 10).

#include "maptypes.h"

#include <QList>

namespace ambrel {

struct TConfiguration;

struct TResampleLayout {
    int Block;
    TMapTypeOfData RowAxis;    // load breakpoints (rows)
    TMapTypeOfData ColumnAxis; // RPM breakpoints (columns)
    TMapTypeOfData Bank1;      // the cells of bank 1 (or of the one bank)
    TMapTypeOfData Bank2;      // the cells of bank 2; equal to Bank1 for a one-bank map
    int Rows;
    int Columns;
};

// The layout of a block that can be resampled; nullptr for any other block.
const TResampleLayout* ResampleLayout(int block);

// Cells (rows of columns) interpolated from the old axes to the new ones: rows first, then
// columns. A new breakpoint inside the old axis, the last interval included, is
// interpolated between its two neighbours; one equal to an old breakpoint reproduces it;
// one beyond either end repeats the edge row or column.
QList<QList<double>> ResampleCells(const QList<QList<double>>& cells, const QList<double>& oldRows,
                                   const QList<double>& oldColumns, const QList<double>& newRows,
                                   const QList<double>& newColumns);

// Every value above the one before it.
bool StrictlyIncreasing(const QList<double>& values);

// Replaces one bank's cells of `block` by the cells interpolated at the new breakpoints.
// The axes are left alone: the caller stores them.
void ResampleMap(TConfiguration& config, int block, int bank, const QList<int>& newColumns,
                 const QList<double>& newRows);

} // namespace ambrel
