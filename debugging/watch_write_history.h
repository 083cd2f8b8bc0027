// Which watched variables the running program wrote last. The run reports its last write
// address after every step; the first entry at that address (or one below it, for variables
// wider than a byte) comes from an address index rebuilt whenever the list changes, so a write
// costs one look-up however long the list is.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
  int32_t entry_at(int32_t address) const;
  // Takes the run's last write address; the newly written entry when the history moved, else -1.
  int32_t note_write(int32_t last_write_address);

 private:
  std::vector<int32_t> first_entry_at_;  // per address 0..FFFFh
};

}  // namespace corvanta
