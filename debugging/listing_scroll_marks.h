// Where the Breakpoints Manager's listing may move during a run with the PC held in focus: every
// address but those shown where drawlines(0) leaves the first line alone, on a last row within
// rows 2 .. rows - 3 or on a row that the first line would return to. The run's batches call
// drawlines(0) at the marked addresses alone, inside the engine's steps (engine/step_watch.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/step_watch.h"
#include "listing_view.h"

namespace corvanta {

class ListingScrollMarks {
 public:
  ListingScrollMarks() { marks_.fill(1); }
  // The marks for the view as it shows its listing now.
  const AddressMarks& for_view(const ListingView& view);

 private:
  AddressMarks marks_;
  std::vector<uint16_t> unmarked_;
};

}  // namespace corvanta
