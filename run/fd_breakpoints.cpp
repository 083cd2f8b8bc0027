/*
 * Keeps breakpoint addresses in ascending order and converts them to and from a text of four hex
 * digits each. Adding and removing both end in the sort, which also drops removed entries from the
 * end.
 */
#include "fd_breakpoints.h"

#include <algorithm>

#include "foundation/number_texts.h"

namespace corvanta {

void FdBreakpointList::reset_breakpoint_list() {
  fd_breakpoints.clear();
  fd_breakpoint_top = 1;
}

void FdBreakpointList::add_address(int32_t address) {
  fd_breakpoints.push_back(address);
  sort_fd_breakpoints();
}

void FdBreakpointList::remove_address(int32_t address) {
  // Replaces every copy of the address, so duplicates go together.
  std::replace(fd_breakpoints.begin(), fd_breakpoints.end(), address, removed_entry);
  sort_fd_breakpoints();
}

void FdBreakpointList::sort_fd_breakpoints() {
  // Only the end is trimmed, which relies on removed_entry sorting behind the addresses.
  std::stable_sort(fd_breakpoints.begin(), fd_breakpoints.end());
  while (!fd_breakpoints.empty() && fd_breakpoints.back() == removed_entry) fd_breakpoints.pop_back();
}

std::string FdBreakpointList::saved_form() const {
  std::string saved;
  saved.reserve(fd_breakpoints.size() * 4);
  for (const int32_t address : fd_breakpoints) saved += hex4(static_cast<uint32_t>(address));
  return saved;
}

SavedBreakpointsLoad FdBreakpointList::load_saved_form(std::string_view saved) {
  if (saved.empty()) return SavedBreakpointsLoad::empty;
  if (saved.size() % 4 != 0) return SavedBreakpointsLoad::corrupted;
  // Cleared only after the length checks, so an empty or corrupted text leaves the current list in
  // place.
  reset_breakpoint_list();
  for (size_t at = 0; at < saved.size(); at += 4) {
    const int32_t address = parse_hex4(saved.substr(at, 4));
    fd_breakpoints.push_back(address < 0 ? removed_entry : address);
  }
  return SavedBreakpointsLoad::loaded;
}

}  // namespace corvanta
