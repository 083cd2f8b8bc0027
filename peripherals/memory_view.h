// What a memory editor decides at each repaint: whether the Ultimate rate lets it skip, where
// the tracking scrolls the view, and which markers show. Rows are 16 bytes; the view shows 16
// rows from top_row (0..4080).
#pragma once

#include <cstdint>
#include <optional>

namespace corvanta {

inline constexpr int32_t last_top_row = 4080;

struct MemoryTracking {
  int32_t track_rw = 1;
  int32_t range_start = 0;
  int32_t range_end = 0xFFFF;
  int32_t ultimate_optimization = 1;
  int32_t seen_write_address = 0;
  int32_t seen_read_address = 0;
};

struct RunView {
  bool sim_running = false;
  bool ultimate = false;
  int32_t last_read_address = -1;
  int32_t last_write_address = -1;
};

// At the Ultimate rate with the optimisation on, a repaint while the last written address
// has not moved changes nothing.
bool ultimate_skip(const MemoryTracking& t, const RunView& run);

// The row that puts the address in the ninth row, within 0..4080.
int32_t centred_row(int32_t address);
bool in_view(int32_t address, int32_t top_row);

// Follows a new write (else, without the optimisation, a new read) that lies within the range
// and outside the view: the row to scroll to, or nullopt to stay.
std::optional<int32_t> tracking_scroll(MemoryTracking& t, const RunView& run, int32_t top_row);

// Limits the range to 0..FFFFh with the end not below the start.
void normalize_range(MemoryTracking& t);

}  // namespace corvanta
