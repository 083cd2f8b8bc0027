// z80_run with what the editors that follow a run (code tracking) want of its steps, noted inside
// the batch: the last instruction executed in each of the caller's slots (the source editor, the
// editor of included files, ...) and the last new statement PC reached. The editors then show at
// most once a batch what their marks would show after every step.
#pragma once

#include <array>
#include <cstdint>

#include "machine_state.h"

namespace corvanta {

struct TrackedRun {
  static constexpr int kSlots = 4;

  // In: per address (65,536 entries), the slot (1 .. kSlots - 1) an instruction that starts there
  // is noted in, 0 for none; nullptr: no instruction is noted.
  const uint8_t* executed_slots = nullptr;
  // In: per address (65,536 entries), 1 or more where a statement starts; nullptr: none followed.
  const int32_t* statement_lines = nullptr;
  // In: per address (65,536 entries), nonzero where the run stops: the batch ends right after a
  // step that arrives at one. nullptr: none.
  const uint8_t* stop_marks = nullptr;

  // Out: per slot, the address of the last instruction executed there, -1 when none was; slot 0
  // takes those of no slot.
  std::array<int32_t, kSlots> last_executed{-1, -1, -1, -1};
  // Out: the slot of the last instruction executed that has one; 0 when none had.
  uint8_t last_slot = 0;
  // In: the statement marked last. Out: the last statement another than that one whose start a
  // step of the batch began at; statement_reached tells whether one did. (Where the batch leaves
  // PC is the caller's to look at: the next batch's first step begins there.)
  uint16_t statement_pc = 0;
  bool statement_reached = false;
  // Out: the batch ended at a stop mark.
  bool at_stop_mark = false;

  // The address of the last instruction executed that has a slot, -1 when none had.
  int32_t last_executed_in_a_slot() const { return last_slot == 0 ? -1 : last_executed[last_slot]; }
};

// Runs up to `max_instructions` steps as z80_run does (the same machine, counters and early ends),
// and no further than a step that arrives at one of `run`'s stop marks, and notes them in `run`.
// Returns how many ran.
uint64_t z80_run_tracked(Machine& m, TrackedRun& run, uint64_t max_instructions);

}  // namespace corvanta
