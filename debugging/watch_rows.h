// Where the Watch Variables window's rows and the full list meet. Entries of a type without a
// display line take no row, so rows are counted over the shown entries only: a click or a
// colour by plain position would land on another variable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "watch_entry.h"

namespace corvanta {

// The entry shown on display row `row` (from 0) when the display starts at list index first,
// or -1 below the last shown entry.
int32_t watch_entry_at_row(const WatchList& list, int32_t first, int32_t row);

// The display row of the entry when it is among the `rows` rows shown from first, else -1.
int32_t watch_row_of_entry(const WatchList& list, int32_t first, int32_t index, int32_t rows);

// The first shown index that brings the entry into view, by rows: unchanged when the entry is
// among the visible_rows rows shown from first, else the entry placed on the middle row.
int32_t watch_focus_first_row(const WatchList& list, int32_t index, int32_t first, int32_t visible_rows);

// The scroll bar's large change: 1 up to 10 entries, else a tenth of the count.
int32_t watch_large_change(size_t count);

// A sort menu item chosen again turns the direction: the new "Watch Variables Sort" value.
int32_t toggled_sort_order(int32_t current, int32_t ascending);

// The watch-list file a chosen path saves to: ".txt" put in place of any final ".txt"; nothing
// when the file name begins with ".".
std::optional<std::string> watch_list_save_path(const std::string& chosen);

}  // namespace corvanta
