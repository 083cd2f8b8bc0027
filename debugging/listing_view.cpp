/*
 * Keeps the state of the listing window: which lines are shown, where the PC marker and the
 * keyboard's row stand, and how the breakpoint list scrolls. set_listing must run after each read,
 * since it sets the bounds that every later move of the first line is clamped to. Rows count from
 * 0 while lines and list entries count from 1, so 0 can stand for no line.
 */
#include "listing_view.h"

#include <algorithm>

#include "foundation/number_texts.h"

namespace corvanta {

int32_t ListingView::valid_listing_rows(int32_t stored) {
  // Values between the steps of five fall back as well: 33 gives 20, not 30 or 35.
  return stored >= 20 && stored <= 40 && stored % 5 == 0 ? stored : 20;
}

void ListingView::set_listing(MachineCodeBreakpointList& list) {
  const int32_t count = listing.listing_line_count();
  scroll_enabled = count > listing_rows;
  upper_bound = scroll_enabled ? count - listing_rows + 1 : 1;
  set_first_line(first_line);
  // The inner max keeps the upper limit at 0 for an empty listing, as std::clamp needs limits in
  // order.
  cursor_row = std::clamp(cursor_row, 0, std::max(visible_rows() - 1, 0));
  listing.validate(list);
  list.top_entry = 1;
  list.sort_addresses();
  listing_loaded = true;
}

int32_t ListingView::visible_rows() const { return std::min(listing.listing_line_count(), listing_rows); }

int32_t ListingView::line_at_row(int32_t row) const {
  const int32_t line = first_line + row;
  return row >= 0 && row < visible_rows() && line <= listing.listing_line_count() ? line : 0;
}

std::optional<std::vector<std::string>> ListingView::shown_lines() const {
  if (!listing.file_unchanged()) return std::nullopt;
  std::vector<std::string> texts;
  for (int32_t row = 0; row < visible_rows(); ++row) {
    const int32_t line = line_at_row(row);
    if (line == 0) break;
    std::optional<std::string> text = listing.line(line);
    // The file may change between the check above and this read, so one failed line discards the
    // whole set rather than returning part of it. An empty listing gives an empty vector instead.
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

void ListingView::set_first_line(int32_t line) { first_line = std::clamp(line, 1, upper_bound); }

void ListingView::find_pc_row(int32_t pc) {
  pc_row = -1;
  for (int32_t row = 0; row < visible_rows(); ++row) {
    const int32_t line = line_at_row(row);
    // The search goes on after a match, so the marker lands on the last shown row when several
    // lines share the address.
    if (line != 0 && listing.address_of(line) == pc) pc_row = row;
  }
}

bool ListingView::drawlines(int32_t full, int32_t pc, bool run_active, bool hold_pc_in_focus) {
  find_pc_row(pc);
  if (full == 1 || !run_active || !hold_pc_in_focus) return false;
  if (pc_row >= 2 && pc_row <= listing_rows - 3) return false;
  const int32_t before = first_line;
  first_line = first_line_for_pc(pc);
  // The first line may have moved, so the row found earlier no longer holds.
  find_pc_row(pc);
  return first_line != before;
}

void ListingView::focus_breakpoint(int32_t row, const MachineCodeBreakpointList& list) {
  const int32_t n = list.top_entry + row;
  if (n < 1 || n > list.count()) return;
  set_first_line(listing.line_of_address(list.entry(n)) - 8);
}

bool ListingView::toggle_row(int32_t row, MachineCodeBreakpointList& list) {
  const int32_t line = line_at_row(row);
  if (!listing.clickable(line)) return false;
  listing.toggle(line, list);
  return true;
}

void ListingView::move_cursor(int32_t step) {
  const int32_t last_row = std::max(visible_rows() - 1, 0);
  const int32_t line = std::clamp(first_line + cursor_row + step, 1, std::max(listing.listing_line_count(), 1));
  if (line < first_line || line > first_line + last_row) set_first_line(first_line + step);
  cursor_row = std::clamp(line - first_line, 0, last_row);
}

bool ListingView::remove_breakpoint(int32_t row, MachineCodeBreakpointList& list) {
  const int32_t n = list.top_entry + row;
  if (n < 1 || n > list.count()) return false;
  const int32_t address = list.entry(n);
  const int32_t line = listing.line_of_address(address);
  if (line > 0 && listing.has_breakpoint(line)) {
    listing.toggle(line, list);
  } else {
    // An address without a marked line in this listing can only be taken out of the list directly.
    list.remove_address(address);
  }
  return true;
}

BreakpointRows draw_breakpoint_list(MachineCodeBreakpointList& list) {
  // The max comes last so that an empty list still gives 1.
  list.top_entry = std::max(std::min(list.top_entry, list.count()), 1);
  BreakpointRows rows;
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t n = list.top_entry + k;
    rows.numbers[k] = n;
    rows.addresses[k] = n <= list.count() ? hex4(static_cast<uint32_t>(list.entry(n))) : "";
  }
  rows.total = "total: " + num_text(list.count());
  return rows;
}

int32_t step_breakpoint_row(MachineCodeBreakpointList& list, int32_t row, int32_t step) {
  const int32_t entry = list.top_entry + row + step;
  // At either end of the list the keyboard stays on its row.
  if (entry < 1 || entry > list.count()) return row;
  const int32_t target = row + step;
  if (target < 0) {
    list.top_entry = entry;
    return 0;
  }
  if (target > 9) {
    // With top entry 5, Down from row 9 aims at entry 15; the top becomes 6 and the row stays 9.
    list.top_entry = entry - 9;
    return 9;
  }
  return target;
}

}  // namespace corvanta
