// The machine-code breakpoints the Fast Debugger's Breakpoints Manager sets: code addresses at
// which a run switches to Step By Step, as against the editors' breakpoints on source lines.
// It lives in the simulator's context beside the machine, so it stays in force while the
// Breakpoints Manager is closed; the step tests it after every instruction. Entries are kept
// ascending; an address may stand twice (a saved value can name it twice). The test after every
// instruction looks the address up in a table of the addresses the entries hold, made anew at
// the first look after a change, so 50,000 entries cost the step no more than one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

enum class SavedBreakpointsLoad { loaded, empty, corrupted };

class MachineCodeBreakpointList {
 public:
  // Larger than any address, so that removed entries sort to the end and are cut off there.
  static constexpr int32_t removed_entry = 2000000000;

  int32_t count() const { return static_cast<int32_t>(addresses_.size()); }
  bool empty() const { return addresses_.empty(); }
  // Entry n, 1-based as the window numbers its rows.
  int32_t entry(int32_t n) const { return addresses_[static_cast<size_t>(n - 1)]; }
  const std::vector<int32_t>& addresses() const { return addresses_; }

  // Empties the list and shows it from its first entry.
  void reset_breakpoint_list();
  void add_address(int32_t address);
  // Every entry of that address.
  void remove_address(int32_t address);
  // Marks entry n removed; the next sort drops it.
  void mark_removed(int32_t n) {
    addresses_[static_cast<size_t>(n - 1)] = removed_entry;
    marks_stale_ = true;
  }
  // Ascending (equal entries keep their order), removed entries cut off.
  void sort_addresses();

  // After an instruction, with the address of the next one: true when an entry equals it, as
  // a scan of the entries that ends at the first equal one finds.
  bool hit(int32_t pc) const { return pc >= 0 && pc <= 0xFFFF && stop_marks()[static_cast<size_t>(pc)] != 0; }
  // Per address 0..FFFFh: 1 where an entry holds it, else 0.
  const std::array<uint8_t, 0x10000>& stop_marks() const {
    if (marks_stale_) [[unlikely]]
      mark_addresses();
    return marks_;
  }
  // Counts the tables made, so that a copy of stop_marks() can tell it is out of date.
  uint64_t marks_version() const {
    stop_marks();
    return marks_version_;
  }

  // "Fast Debugger - Saved Breakpoints": four upper-case hex digits per entry, no separator.
  std::string saved_form() const;
  // Replaces the list by a saved value. An empty value or one whose length is no multiple of
  // four leaves the list unchanged. A group that is not four hex digits names no address and is
  // appended as a removed entry, so validation drops it like an address without a code line.
  SavedBreakpointsLoad load_saved_form(std::string_view saved);

  int32_t top_entry = 1;  // entry shown in the first of the window's ten rows

 private:
  void mark_addresses() const;

  std::vector<int32_t> addresses_;
  mutable std::array<uint8_t, 0x10000> marks_{};
  mutable bool marks_stale_ = false;
  mutable uint64_t marks_version_ = 1;
};

}  // namespace corvanta
