/*
 * Keeps the address list and the lookup table derived from it. Changes to the list only set
 * marks_stale_; stop_marks() in the header then calls mark_addresses at the next look. Removal
 * overwrites entries with removed_entry, and sorting brings those to the end to be cut off.
 */
#include "machine_code_breakpoints.h"

#include <algorithm>

#include "foundation/number_texts.h"

namespace corvanta {

void MachineCodeBreakpointList::reset_breakpoint_list() {
  addresses_.clear();
  marks_stale_ = true;
  top_entry = 1;
}

void MachineCodeBreakpointList::add_address(int32_t address) {
  addresses_.push_back(address);
  sort_addresses();
}

void MachineCodeBreakpointList::remove_address(int32_t address) {
  std::replace(addresses_.begin(), addresses_.end(), address, removed_entry);
  sort_addresses();
}

void MachineCodeBreakpointList::sort_addresses() {
  std::stable_sort(addresses_.begin(), addresses_.end());
  while (!addresses_.empty() && addresses_.back() == removed_entry) addresses_.pop_back();
  marks_stale_ = true;
}

void MachineCodeBreakpointList::mark_addresses() const {
  // Rebuilding from nothing keeps an address marked while a duplicate of it remains. Removed
  // entries fall outside the range test.
  marks_.fill(0);
  for (const int32_t address : addresses_)
    if (address >= 0 && address <= 0xFFFF) marks_[static_cast<size_t>(address)] = 1;
  marks_stale_ = false;
  ++marks_version_;
}

std::string MachineCodeBreakpointList::saved_form() const {
  std::string saved;
  saved.reserve(addresses_.size() * 4);
  for (const int32_t address : addresses_) saved += hex4(static_cast<uint32_t>(address));
  return saved;
}

SavedBreakpointsLoad MachineCodeBreakpointList::load_saved_form(std::string_view saved) {
  if (saved.empty()) return SavedBreakpointsLoad::empty;
  if (saved.size() % 4 != 0) return SavedBreakpointsLoad::corrupted;
  reset_breakpoint_list();
  for (size_t at = 0; at < saved.size(); at += 4) {
    const int32_t address = parse_hex4(saved.substr(at, 4));
    // Nothing is sorted here: entries keep the saved order, and removed ones still count until
    // sort_addresses runs.
    addresses_.push_back(address < 0 ? removed_entry : address);
  }
  marks_stale_ = true;
  return SavedBreakpointsLoad::loaded;
}

}  // namespace corvanta
