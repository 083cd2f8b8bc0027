// Which watched variables the running program wrote last. The run reports its last write
// address after every step; the first entry at that address (or one below it, for variables
// wider than a byte) comes from an address index rebuilt whenever the list changes, so a write
// costs one look-up however long the list is.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/step_watch.h"
#include "watch_entry.h"

namespace corvanta {

class WatchWriteHistory {
 public:
  // Full-list indices (0-based), newest first; -1 = none.
  std::array<int32_t, 3> watch_recent{-1, -1, -1};
  int32_t watch_last_write_seen = -1;

  // Forgets the history (window load, tracking switched, power-on reset).
  void reset();
  // Rebuilds the address index; entries of types without a line are never hit.
  void rebuild_index(const WatchList& list);
  // The entry hit by a write to the address, or -1.
  int32_t entry_at(int32_t address) const {
    if (address < 0 || address > 0xFFFF || first_entry_at_.empty()) return -1;
    return first_entry_at_[static_cast<size_t>(address)];
  }
  // Takes the run's last write address; the newly written entry when the history moved, else -1.
  int32_t note_write(int32_t last_write_address);
  // The same for a write address already taken as the last one seen (the run's batches compare
  // it themselves, engine/step_watch.h).
  int32_t take_write(int32_t address) {
    const int32_t hit = entry_at(address);
    if (hit < 0 || hit == watch_recent[0]) return -1;
    watch_recent = {hit, watch_recent[0], watch_recent[1]};
    return hit;
  }
  // Per address: 1 where a write hits an entry, as the index stands.
  const AddressMarks& entry_marks() const { return entry_marks_; }

 private:
  std::vector<int32_t> first_entry_at_;  // per address 0..FFFFh
  AddressMarks entry_marks_{};
};

}  // namespace corvanta
