#include "listing_scroll_marks.h"

#include <algorithm>

namespace corvanta {

// The PC marker goes to the last shown row of the PC's address (ListingView::drawlines), so an
// address is left unmarked by its last row, looked for from the bottom up.
const AddressMarks& ListingScrollMarks::for_view(const ListingView& view) {
  for (const uint16_t address : unmarked_) marks_[address] = 1;
  unmarked_.clear();
  std::vector<int32_t> seen;
  for (int32_t row = view.visible_rows() - 1; row >= 0; --row) {
    const int32_t line = view.line_at_row(row);
    if (line == 0) continue;
    const int32_t address = view.listing.address_of(line);
    if (address < 0 || address > 0xFFFF || std::find(seen.begin(), seen.end(), address) != seen.end()) continue;
    seen.push_back(address);
    const bool held = row >= 2 && row <= view.listing_rows - 3;
    if (!held && view.first_line_for_pc(address) != view.first_line) continue;
    marks_[static_cast<size_t>(address)] = 0;
    unmarked_.push_back(static_cast<uint16_t>(address));
  }
  return marks_;
}

}  // namespace corvanta
