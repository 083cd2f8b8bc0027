#include "machine_code_breakpoints.h"

#include <algorithm>

#include "foundation/number_texts.h"

namespace corvanta {

void MachineCodeBreakpointList::reset_breakpoint_list() {
  addresses.clear();
  top_entry = 1;
}

void MachineCodeBreakpointList::add_address(int32_t address) {
  addresses.push_back(address);
  sort_addresses();
}

void MachineCodeBreakpointList::remove_address(int32_t address) {
  std::replace(addresses.begin(), addresses.end(), address, removed_entry);
  sort_addresses();
}

void MachineCodeBreakpointList::sort_addresses() {
  std::stable_sort(addresses.begin(), addresses.end());
  while (!addresses.empty() && addresses.back() == removed_entry) addresses.pop_back();
}

std::string MachineCodeBreakpointList::saved_form() const {
  std::string saved;
  saved.reserve(addresses.size() * 4);
  for (const int32_t address : addresses) saved += hex4(static_cast<uint32_t>(address));
  return saved;
}

SavedBreakpointsLoad MachineCodeBreakpointList::load_saved_form(std::string_view saved) {
  if (saved.empty()) return SavedBreakpointsLoad::empty;
  if (saved.size() % 4 != 0) return SavedBreakpointsLoad::corrupted;
  reset_breakpoint_list();
  for (size_t at = 0; at < saved.size(); at += 4) {
    const int32_t address = parse_hex4(saved.substr(at, 4));
    addresses.push_back(address < 0 ? removed_entry : address);
  }
  return SavedBreakpointsLoad::loaded;
}

}  // namespace corvanta
