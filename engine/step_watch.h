// What a batch of steps (z80_run_watched) looks at for its caller after every step without
// leaving the batch: the address of the next instruction against two tables of marks, and the
// step's last data write against the one seen before. Its calls out see memory and
// `last_write_address` as the step left them, not the registers or counters, which the batch
// holds in locals until it ends; they must not let window events run.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace corvanta {

struct Machine;

// Per address 0..FFFFh: nonzero where something is to happen.
using AddressMarks = std::array<uint8_t, 0x10000>;
inline constexpr AddressMarks no_address_marks{};

class StepWatch {
 public:
  StepWatch() = default;
  StepWatch(const StepWatch&) = delete;
  StepWatch& operator=(const StepWatch&) = delete;
  virtual ~StepWatch() = default;

  // at_address(pc) runs after a step that arrives at a marked address.
  const AddressMarks* address_marks = &no_address_marks;
  // After a step whose last write address differs from the last one seen, that address is the
  // last one seen, and a marked one is passed to written: in the order of the steps, several at a
  // time, all of them before the batch ends (and so before the step it ends on is served).
  // *last_write_seen is where the batch starts from, and holds the last one seen again whenever
  // written runs and when the batch ends.
  const AddressMarks* write_marks = &no_address_marks;
  int32_t* last_write_seen = &write_seen_unwatched_;

  virtual void at_address(uint16_t /*pc*/) {}
  virtual void written(std::span<const int32_t> /*addresses*/) {}

 protected:
  // Where last_write_seen points while no write is followed.
  int32_t write_seen_unwatched_ = -1;
};

struct WatchedRun {
  uint64_t steps;
  // The batch ended after a step that arrived at an address of the stop marks.
  bool at_stop_mark;
};

// z80_run (z80_step.h) for a machine with no services attached, with the watch after every step
// and an end after a step that arrives at an address of `stop_marks`: as many steps and the same
// machine as z80_step followed by the watch's calls and that test.
WatchedRun z80_run_watched(Machine& m, uint64_t max_instructions, const AddressMarks& stop_marks, StepWatch& watch);

}  // namespace corvanta
