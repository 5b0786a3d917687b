// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changing a block of map cells at once, as the modify dialog does: the new value of one
// cell from what was typed, snapped to the resolution the ECU keeps for the map kind and,
// while range checking is on, held within the kind's bounds. And the other bank's kind of
// a two-bank map.

#include "maptypes.h"

#include <optional>

namespace ambrel {

// Set the cells to the value, add the value, or add a percentage of each cell.
enum class TModifyMode { Set, Add, AddPercent };

// The new value of a cell that holds `current` when `entered` is applied in `mode`.
double ChangedCellValue(TMapTypeOfData type, TModifyMode mode, double entered, double current, bool checkRanges,
                        int lambdaType);

// The same kind in the other bank (2 <-> 3, 6 <-> 7, 10 <-> 11, 22 <-> 23); nothing for
// kinds that have one bank.
std::optional<TMapTypeOfData> OtherBankType(TMapTypeOfData type);
// The kind shown while `bank` is current: the bank-2 kind of a two-bank map in bank 2.
TMapTypeOfData TypeForBank(TMapTypeOfData bank1Type, int bank);

} // namespace ambrel
