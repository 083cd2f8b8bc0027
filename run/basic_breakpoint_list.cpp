/*
 * Stores the window's list unchanged and marks its addresses in the bit table, where those outside
 * 0..FFFFh get no mark.
 */
#include "basic_breakpoint_list.h"

#include <utility>

namespace corvanta {

void BasicBreakpointList::assign(std::vector<int32_t> addresses) {
  at_.reset();
  for (const int32_t address : addresses)
    if (address >= 0 && address < static_cast<int32_t>(at_.size())) at_.set(static_cast<size_t>(address));
  bas_breakpoints_ = std::move(addresses);
}

}  // namespace corvanta
