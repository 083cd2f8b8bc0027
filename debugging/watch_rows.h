// Where the Watch Variables window's rows and the full list meet. Entries of a type without a
// display line take no row, so rows are counted over the shown entries only: a click or a
// colour by plain position would land on another variable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "watch_entry.h"

namespace corvanta {

// The entry shown on display row `row` (from 0) when the display starts at list index first,
// or -1 below the last shown entry.
int32_t watch_entry_at_row(const WatchList& list, int32_t first, int32_t row);

// The rows of a list's entries, counted once per change of the list: how many entries with a
// line stand before each, so that an entry's row from a first index, which the write tracking
// asks after a step, needs no walk over the entries between.
class WatchRowIndex {
 public:
  void count(const WatchList& list);
  // The display row of the entry when it is among the `rows` rows shown from first, else -1.
  int32_t row_of_entry(int32_t first, int32_t index, int32_t rows) const {
    const auto size = static_cast<int32_t>(shown_before_.size()) - 1;
    if (index < first || index >= size || shown_before_[index + 1] == shown_before_[index]) return -1;
    const int32_t row = shown_before_[index] - shown_before_[std::clamp(first, 0, size)];
    return row < rows ? row : -1;
  }
  // The first shown index that brings the entry into view, by rows: unchanged when the entry is
  // among the visible_rows rows shown from first, else the entry placed on the middle row, back
  // over half the rows' worth of entries with a line (to the list's start when fewer stand
  // before it).
  int32_t focus_first_row(int32_t index, int32_t first, int32_t visible_rows) const {
    if (row_of_entry(first, index, visible_rows) >= 0) return first;
    const int32_t above = visible_rows / 2;
    if (above <= 0) return index;
    const int32_t before = shown_before_[std::clamp(index, 0, static_cast<int32_t>(shown_before_.size()) - 1)];
    return before >= above ? shown_[before - above] : 0;
  }

 private:
  std::vector<int32_t> shown_before_;  // per index 0 .. size: the entries with a line before it
  std::vector<int32_t> shown_;         // the indices of the entries with a line, in order
};

// The scroll bar's large change: 1 up to 10 entries, else a tenth of the count.
int32_t watch_large_change(size_t count);

// A sort menu item chosen again turns the direction: the new "Watch Variables Sort" value.
int32_t toggled_sort_order(int32_t current, int32_t ascending);

// The watch-list file a chosen path saves to: ".txt" put in place of any final ".txt"; nothing
// when the file name begins with ".".
std::optional<std::string> watch_list_save_path(const std::string& chosen);

}  // namespace corvanta
