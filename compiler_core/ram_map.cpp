/*
 * Sets the RAM limits, marks the reserved areas and hands out variable blocks from the top down.
 * The order is apply_ram_bounds, init_ram_map, then alloc_ram, as each uses what the one before
 * has set.
 */
#include "ram_map.h"

#include <algorithm>

namespace corvanta {

void apply_ram_bounds(CompileState& state) {
  // The start is settled first because the end depends on it.
  if (state.ramstart < state.romend + 1) state.ramstart = state.romend + 1;
  if (state.ramend < state.ramstart + 1023) state.ramend = state.ramstart + 1023;
  state.ix_base = state.ramend - 255;
}

void init_ram_map(CompileState& state) {
  state.ram_map.assign(static_cast<size_t>(state.ramend) + 1, 0);
  std::fill(state.ram_map.begin() + state.ix_base, state.ram_map.end(), 1);
  std::fill(state.ram_map.begin() + state.ramstart, state.ram_map.begin() + state.ramstart + kStackRoom, 1);
  state.ram_top_free = state.ix_base - 1;
  state.last_system_offset = 0;
}

int32_t alloc_ram(CompileState& state, int32_t size) {
  state.ram_reserved += size;
  if (!state.second_run) return -1;
  if (size <= 0) return 0;
  const int32_t lowest = state.ramstart + kStackRoom;  // a block must start above the stack's room
  // Top cell of the free run being measured, -1 outside one. The first 2-byte block gets offset
  // -2.
  int32_t run_top = -1;
  for (int32_t t = state.ram_top_free; t >= lowest; --t) {
    if (state.ram_map[t]) {
      run_top = -1;
      continue;
    }
    if (run_top < 0) run_top = t;
    if (run_top - t + 1 < size) continue;
    std::fill(state.ram_map.begin() + t, state.ram_map.begin() + run_top + 1, 1);
    // The search start moves only when the block used the topmost run; otherwise the gap above
    // stays available for smaller blocks.
    if (run_top == state.ram_top_free) state.ram_top_free = t - 1;
    return t - state.ix_base;
  }
  return 0;
}

}  // namespace corvanta
