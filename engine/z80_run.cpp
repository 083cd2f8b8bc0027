// Batches of steps (z80_run, z80_run_zx, z80_run_tracked): every handler of a first opcode byte inlined into one
// function, which holds the registers in locals (batch_core.h) and jumps from each step straight
// to the label of the next instruction's first byte. The option checks z80_step makes per step
// are made once per batch; prefixed instructions, rare enough, run on the machine through their
// group's table.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "batch_core.h"
#include "exec_cb.h"
#include "exec_main.h"
#include "opcode_facts.h"
#include "step_watch.h"
#include "tracked_run.h"
#include "z80_step.h"
#include "zx_services.h"

namespace corvanta {

using namespace decode;

namespace {

// What a batch runs after each of its steps instead of attached services: nothing, the ZX
// Spectrum services or a caller's watch. done() is true once a check has asked the batch to end;
// moves_pc says whether a check may move PC (an interrupt).
struct NoStepCheck {
  static constexpr bool active = false;
  static constexpr bool moves_pc = false;
  bool operator()(auto&) { return false; }
  bool done() const { return false; }
};
// The ZX Spectrum services after each step. With no frame due and PC outside the tape routines
// only the cycles are counted; otherwise the services run on the machine, and the step ends the
// batch when they leave work for the window side, in `actions`.
struct ZxStepCheck {
  static constexpr bool active = true;
  static constexpr bool moves_pc = true;  // the traps
  ZxState& zx;
  ZxActions& actions;
  bool ended = false;

  CORVANTA_HOT bool operator()(Machine& m) { return !counted_only(m) && serve(m); }
  template <BatchKind Kind>
  CORVANTA_HOT bool operator()(BatchCore<Kind>& c) {
    if (counted_only(c)) [[likely]]
      return false;
    c.store();
    serve(c.machine);
    c.load();
    return ended;
  }
  bool done() const { return ended; }

 private:
  CORVANTA_HOT bool counted_only(const auto& m) {
    if (zx.zx_int_due || in_tape_routines(m.reg_pc)) return false;
    count_frame_cycles(m, zx);
    return true;
  }
  bool serve(Machine& m) {
    actions = zx_step_services(m, zx);
    return ended = actions.any();
  }
};

// The watch after each step, and the end at a stop mark. The tables are read at every step, since
// a call out may change their marks; a watch with no marks of an address, or none of writes, is
// spared those tests. The marked write addresses gather in `written` until it is full or the
// batch ends; the last write address seen is kept here and given to the watch before it hears of
// them.
struct WatchStepCheck {
  static constexpr bool active = true;
  static constexpr bool moves_pc = false;
  static constexpr size_t written_capacity = 256;
  const uint8_t* stop_marks;
  const uint8_t* address_marks;
  const uint8_t* write_marks;
  StepWatch& watch;
  const bool watches_addresses = stop_marks != no_address_marks.data() || address_marks != no_address_marks.data();
  const bool watches_writes = write_marks != no_address_marks.data();
  int32_t write_seen = *watch.last_write_seen;
  bool at_stop_mark = false;
  std::array<int32_t, written_capacity> written{};
  size_t written_count = 0;

  CORVANTA_HOT bool operator()(auto& c) {
    if (watches_writes && c.last_write_address != write_seen) [[unlikely]]
      see_write(c.last_write_address);
    if (!watches_addresses) return false;
    const auto pc = static_cast<uint16_t>(c.reg_pc);
    if (address_marks[pc]) [[unlikely]]
      watch.at_address(pc);
    if (stop_marks[pc]) [[unlikely]]
      at_stop_mark = true;
    return at_stop_mark;
  }
  bool done() const { return at_stop_mark; }
  void pass_written_on() {
    *watch.last_write_seen = write_seen;
    if (written_count > 0) watch.written(std::span(written.data(), std::exchange(written_count, 0)));
  }

 private:
  CORVANTA_HOT void see_write(int32_t address) {
    write_seen = address;
    if (address < 0 || address > 0xFFFF || !write_marks[address]) return;
    written[written_count] = address;
    if (++written_count == written_capacity) pass_written_on();
  }
};

// What the editors following a run want of each step: the instruction executed, in its slot, and
// whether it starts a statement; with Stops, the end at a stop mark too. The tables have no gaps
// (a table of zeros stands for one not given), so that a step costs two look-ups and no test of
// which are there. Both look at the step's start, which the step keeps at hand: PC after it would
// cost the step its own address arithmetic. What is noted stays in words of the check's own until
// the batch ends: a byte written to memory would make the compiler read again, after every step,
// all that the batch holds outside its locals.
template <bool Stops>
struct TrackedStepCheck {
  static constexpr bool active = true;
  static constexpr bool moves_pc = false;
  const uint8_t* executed_slots;
  const int32_t* statement_lines;
  const uint8_t* stop_marks;
  std::array<int32_t, TrackedRun::kSlots> last_executed{-1, -1, -1, -1};
  // [1]: the last instruction executed that has a slot; [0] the others.
  std::array<int32_t, 2> last_of_any_slot{-1, -1};
  int32_t statement_pc = 0;
  int32_t statement_reached = 0;
  bool at_stop_mark = false;

  CORVANTA_HOT bool operator()(Machine& m) {
    note(m.step_start_pc);
    return arrived(m.reg_pc);
  }
  template <BatchKind Kind>
  CORVANTA_HOT bool operator()(BatchCore<Kind>& c) {
    note(c.step_start_pc);
    return arrived(c.reg_pc);
  }
  bool done() const { return at_stop_mark; }

  void hand_over(TrackedRun& run) const {
    run.last_executed = last_executed;
    run.last_slot = last_of_any_slot[1] < 0 ? 0 : executed_slots[last_of_any_slot[1]];
    run.statement_pc = static_cast<uint16_t>(statement_pc);
    run.statement_reached = statement_reached != 0;
    run.at_stop_mark = at_stop_mark;
  }

 private:
  CORVANTA_HOT void note(uint16_t start) {
    const uint8_t slot = executed_slots[start];
    last_executed[slot] = start;
    last_of_any_slot[slot != 0] = start;
    if (statement_lines[start] >= 1 && start != statement_pc) [[unlikely]] {
      statement_pc = start;
      statement_reached = 1;
    }
  }
  CORVANTA_HOT bool arrived(uint64_t pc) {
    if constexpr (Stops) {
      if (stop_marks[static_cast<uint16_t>(pc)]) [[unlikely]]
        at_stop_mark = true;
    }
    return at_stop_mark;
  }
};

// The instruction after a CB prefix, its handler inlined. The fold is a chain of comparisons
// with the opcode, which the compiler turns into one jump table.
template <size_t... OP>
CORVANTA_HOT void execute_cb_of(auto& c, uint8_t opcode, std::index_sequence<OP...>) {
  (void)((opcode == OP && (execute_cb_with_q<OP>(c), true)) || ...);
}
CORVANTA_HOT void execute_cb_group(auto& c, uint8_t opcode) {
  execute_cb_of(c, opcode, std::make_index_sequence<256>{});
}

// `value` unchanged, but with where it came from hidden from the compiler: seeing a step's start
// as PC less the step's length, it would keep PC from before the step alive in a second host
// register through every step, only for the batch's end.
template <class T>
CORVANTA_HOT T opaque(T value) {
  asm("" : "+r"(value));
  return value;
}

// Where a batch must end besides its last step: at or below `stop`, when there is a stop
// address, or when its check asks. Without one the test drops out of every step.
template <class Check, bool StopAddress>
struct BatchLimits {
  uint64_t stop;
  Check& check;

  CORVANTA_HOT bool reached(uint64_t pc) const { return StopAddress && pc <= stop; }
  // After a step that moved PC on from above the stop address, only by running past FFFFh
  // (`pc` not yet wrapped) can it have reached it. The batch then ends, and the caller looks.
  CORVANTA_HOT bool ran_past_ffff(uint64_t pc) const { return StopAddress && pc > 0xFFFF; }
};

// Where Q stands after a step, which picks the table of labels for the next: the prefixed
// instructions, and every step of a batch that forces flags 5 and 3 (Q keeps them unforced), put
// it in the machine at once; the others leave it to the next step, which needs it only for SCF
// and CCF, and to the batch's end. Nothing outside the steps reads it in between.
enum QAfterStep { q_in_machine, q_zero, q_from_f };
template <class Core, unsigned OP>
constexpr QAfterStep q_after = Core::forces_flags || is_prefix(OP) ? q_in_machine
                               : main_writes_flags(OP)             ? q_from_f
                                                                   : q_zero;

// One step of a batch: the instruction, its counters and the tests that end the batch after it;
// true when the batch goes on. Each opcode has its own copy of the tests, so that those it
// cannot meet drop out. The CB group, common in programs, runs inline too; the other prefixes
// run on the machine, the locals written back before and taken after.
template <unsigned OP>
struct BatchStep {
  // In a bare batch, where nothing in the middle of a step looks, a step's start is put in place
  // only when the batch ends after it: for a step that moves PC on worked out from PC, for one
  // that may jump kept from before. Q left to the next step is put in the machine then too.
  template <class Core, class Check, bool StopAddress>
  CORVANTA_HOT static bool run(Core& c, const BatchLimits<Check, StopAddress>& limits) {
    constexpr bool start_known_late = !Core::attached;
    [[maybe_unused]] const uint64_t start = c.reg_pc;
    if constexpr (!start_known_late) c.step_start_pc = static_cast<uint16_t>(start);
    if (step(c, limits)) [[likely]]
      return true;
    if constexpr (start_known_late && may_jump(OP)) c.step_start_pc = static_cast<uint16_t>(start);
    else if constexpr (start_known_late) c.step_start_pc = static_cast<uint16_t>(opaque(c.reg_pc) - moves_pc_on_by(OP));
    if constexpr (q_after<Core, OP> != q_in_machine) latch_q<q_after<Core, OP> == q_from_f>(c);
    return false;
  }

 private:
  template <class Core, class Check, bool StopAddress>
  CORVANTA_HOT static bool step(Core& c, const BatchLimits<Check, StopAddress>& limits) {
    // Where PC is tested for a run past FFFFh only, the test comes before the wrap.
    constexpr bool wraps_late = StopAddress && !Core::attached && !may_jump(OP);
    if constexpr (Check::moves_pc) c.halt_state = 0;
    if constexpr (Core::attached) inc_r(c);
    if constexpr (OP == 0xCB) {
      inc_r(c);
      execute_cb_group(c, fetch(c, 1));
    } else if constexpr (is_prefix(OP)) {
      c.template store<Core::Moment::in_step>();
      step_detail::execute_prefixed(c.machine);
      c.template load<Core::Moment::in_step>();
    } else if constexpr (q_after<Core, OP> == q_in_machine) {
      execute_main_with_q<OP>(c);
    } else {
      main_effect<OP>(c);
    }
    if constexpr (!wraps_late) c.reg_pc &= 0xFFFF;
    c.count_step();
    // F' is forced already (run_checked) and stays so: only EX AF,AF' changes it, to a forced F.
    if (!c.settings.unofficial_instructions) c.reg_f = documented_flags(c, c.reg_f);
    if constexpr (Check::active) {
      if (limits.check(c)) [[unlikely]]
        return false;
    }
    if constexpr (may_request_stop(OP)) {
      if (c.stop_request || c.ei_pending) [[unlikely]] {
        c.pass_requests_on();
        return false;
      }
    }
    // A prefixed instruction may ask for the stop. Only the IN prompt lets window events run in
    // a step, which may ask for it too; the caller has more to do after such a step.
    if constexpr (is_prefix(OP) || (Core::attached && may_run_in_prompt(OP))) {
      if (c.machine.stop_request || c.machine.devices.in_prompt_ran) [[unlikely]]
        return false;
    }
    if (c.out_of_steps()) [[unlikely]]
      return false;
    // A hook may have moved PC too.
    if constexpr (Core::attached || may_jump(OP)) return !limits.reached(c.reg_pc);
    else if (limits.ran_past_ffff(c.reg_pc)) [[unlikely]] {
      // Wrapped here, though the write-back would: on a path of its own the compiler keeps this
      // test apart from the count's, which it would otherwise test twice.
      c.reg_pc &= 0xFFFF;
      return false;
    }
    return true;
  }
};

// Steps on the fast path until a stop condition, at most `max_steps` (the machine's instruction
// count tells how many ran: the batch keeps no count of its own alive to its end, so that the
// host registers go to the registers and counters of the steps).
// Unless a check may move PC, once HALT ran PC stays on it for the rest of the batch, so
// `halt_state` is cleared once; otherwise it is cleared before every step.
template <class Core, bool StopAddress, class Check>
void run_batch_steps(Machine& m, uint64_t max_steps, int32_t stop_at_or_below, Check& check) {
  // Capped so that the count cannot overflow and the step tally holds the T-states.
  const int64_t steps =
      std::min(Core::max_steps, static_cast<int64_t>(std::min<uint64_t>(max_steps, INT64_MAX - m.instruction_count)));
  // A, F, BC, DE, HL, SP, PC, the counters (steps left and clock in one word) and the step's
  // start and T-states live in `c`, in locals, until the batch ends; WZ, Q, memory, ports and
  // everything else in the machine, which `c` reaches through references (batch_core.h). Unless
  // flags are forced, a batch puts Q there only before a step that reads it and when it ends
  // (batch_labels.inc).
  Core c(m, steps);
  c.halt_state = 0;
  // The caller saw PC above the stop address, which so fits in 16 bits.
  const BatchLimits<Check, StopAddress> limits{static_cast<uint64_t>(std::max(stop_at_or_below, 0)), check};

  // Each step jumps straight on to the label of the next instruction's first byte: with a jump of
  // its own after every step the host predicts the next far better than through one jump that
  // all steps share.
#include "batch_labels.inc"
finished:
  c.store();
}

// The batch for a stop address or none; the ZX Spectrum's batches never have one.
template <class Core, class Check>
void run_batch_with(Machine& m, uint64_t max_steps, int32_t stop_at_or_below, Check& check) {
  if constexpr (!Check::active) {
    if (stop_at_or_below >= 0) return run_batch_steps<Core, true>(m, max_steps, stop_at_or_below, check);
  }
  return run_batch_steps<Core, false>(m, max_steps, stop_at_or_below, check);
}

// The batch whose core suits the machine: bare with nothing attached and undocumented
// instructions on, general otherwise and whenever a check runs after each step, documented with
// undocumented instructions off.
template <class Check>
void run_batch(Machine& m, uint64_t max_steps, int32_t stop_at_or_below, Check& check) {
  if (!m.settings.unofficial_instructions)
    return run_batch_with<BatchCore<BatchKind::documented>>(m, max_steps, stop_at_or_below, check);
  if constexpr (!Check::active) {
    if (!m.peripherals) return run_batch_with<BatchCore<BatchKind::bare>>(m, max_steps, stop_at_or_below, check);
  }
  return run_batch_with<BatchCore<BatchKind::general>>(m, max_steps, stop_at_or_below, check);
}

// With undocumented behaviour off, whether F and F' show flags 5 and 3 forced, as after any
// step. A batch forces only F after its steps, so both must be forced when it starts: an EX
// AF,AF' would otherwise carry an F set from outside (a register edit) into F' unforced.
bool flags_forced(const Machine& m) {
  return m.settings.unofficial_instructions ||
         (m.reg_f == documented_flags(m, m.reg_f) && m.reg_f_alt == documented_flags(m, m.reg_f_alt));
}

template <class Check>
uint64_t run_checked(Machine& m, uint64_t max_instructions, int32_t stop_at_or_below, Check& check) {
  uint64_t n = 0;
  m.devices.in_prompt_ran = false;
  while (n < max_instructions && m.reg_pc > stop_at_or_below) {
    // The step after EI, a step with a stop already requested, every step when texts or
    // services are wanted, and a first step that still has to force F or F', go the ordinary way;
    // the options cannot change while a batch runs.
    if (m.ei_pending || m.stop_request || m.settings.make_mnemonic || m.services || !flags_forced(m)) {
      z80_step(m);
      ++n;
      if (check(m) || m.stop_request || m.devices.in_prompt_ran) break;
      continue;
    }
    const uint64_t count_before = m.instruction_count;
    run_batch(m, max_instructions - n, stop_at_or_below, check);
    n += m.instruction_count - count_before;
    if (m.stop_request || check.done() || m.devices.in_prompt_ran) break;
  }
  return n;
}

}  // namespace

uint64_t z80_run(Machine& m, uint64_t max_instructions, int32_t stop_at_or_below) {
  NoStepCheck none;
  return run_checked(m, max_instructions, stop_at_or_below, none);
}

uint64_t z80_run_zx(Machine& m, ZxState& zx, uint64_t max_instructions, ZxActions& actions) {
  ZxStepCheck check{zx, actions};
  return run_checked(m, max_instructions, -1, check);
}

WatchedRun z80_run_watched(Machine& m, uint64_t max_instructions, const AddressMarks& stop_marks, StepWatch& watch) {
  WatchStepCheck check{stop_marks.data(), watch.address_marks->data(), watch.write_marks->data(), watch};
  const uint64_t steps = run_checked(m, max_instructions, -1, check);
  check.pass_written_on();
  return {steps, check.done()};
}

namespace {

template <bool Stops>
uint64_t run_tracked(Machine& m, TrackedRun& run, uint64_t max_instructions) {
  static constexpr std::array<uint8_t, 0x10000> no_slots{};
  static constexpr std::array<int32_t, 0x10000> no_statements{};
  TrackedStepCheck<Stops> check{run.executed_slots ? run.executed_slots : no_slots.data(),
                                run.statement_lines ? run.statement_lines : no_statements.data(), run.stop_marks};
  check.statement_pc = run.statement_pc;
  const uint64_t ran = run_checked(m, max_instructions, -1, check);
  check.hand_over(run);
  return ran;
}

}  // namespace

uint64_t z80_run_tracked(Machine& m, TrackedRun& run, uint64_t max_instructions) {
  return run.stop_marks ? run_tracked<true>(m, run, max_instructions) : run_tracked<false>(m, run, max_instructions);
}

}  // namespace corvanta
