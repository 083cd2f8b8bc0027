// The instruction handlers. Every instruction group is instantiated once per opcode as a small
// handler, found through one table per prefix; each handler of the first opcode byte also
// finishes the step (counters, flags 5 and 3, texts, services). Batches inline the first-byte
// handlers into one switch instead, with the per-step option checks left out.
#include "z80_step.h"

#include <algorithm>
#include <utility>

#include "exec_cb.h"
#include "exec_ed.h"
#include "exec_index.h"
#include "exec_main.h"
#include "instruction_text.h"
#include "zx_services.h"

namespace corvanta {

using namespace decode;

namespace {

using Table = std::array<step_detail::OpcodeHandler, 256>;

// A prefix whose second byte is not executed: with undocumented instructions on, CB and ED
// take two bytes as a NOP of 8 cycles; otherwise (and always for DD/FD) the prefix alone is a
// one-byte instruction of 4 cycles that counts once in R.
template <uint8_t Prefix>
void consume_prefix(Machine& m) {
  if ((Prefix == 0xCB || Prefix == 0xED) && m.settings.unofficial_instructions) {
    m.instruction_tstates = 8;
    m.reg_pc += 2;
  } else {
    m.instruction_tstates = 4;
    m.reg_pc += 1;
    m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r - 1) & 0x7F));
  }
}

template <template <unsigned> class Group, size_t... Op>
constexpr Table make_table(std::index_sequence<Op...>) {
  return Table{&Group<Op>::run...};
}
template <template <unsigned> class Group>
constexpr Table table_of() {
  return make_table<Group>(std::make_index_sequence<256>{});
}

// Q after an executed instruction: the flags when it computed them, else 0.
template <bool WritesFlags>
CORVANTA_HOT void latch_q(Machine& m) {
  m.q = WritesFlags ? m.reg_f : 0;
}

// One handler per second (DD CB / FD CB: fourth) opcode byte of each prefix group. The CB
// rotations, shifts and BIT compute flags, RES and SET do not. A DD or FD prefix consumed alone
// leaves Q to the instruction after it.
template <unsigned OP>
struct CbGroup {
  static void run(Machine& m) {
    if (exec_cb<OP>(m)) return latch_q<(OP < 0x80)>(m);
    consume_prefix<0xCB>(m);
    latch_q<false>(m);
  }
};
template <unsigned OP>
struct EdGroup {
  static void run(Machine& m) {
    if (exec_ed<OP>(m)) return latch_q<ed_writes_flags(OP)>(m);
    consume_prefix<0xED>(m);
    latch_q<false>(m);
  }
};
template <Index I>
constexpr uint8_t prefix_of = I == Index::ix ? 0xDD : 0xFD;
template <Index I>
struct IndexGroup {
  template <unsigned OP>
  struct Op {
    static void run(Machine& m) {
      if (exec_index<OP, I>(m)) latch_q<main_writes_flags(OP)>(m);
      else consume_prefix<prefix_of<I>>(m);
    }
  };
  template <unsigned OP>
  struct BitOp {
    static void run(Machine& m) {
      if (exec_index_cb<OP, I>(m)) latch_q<(OP < 0x80)>(m);
      else consume_prefix<prefix_of<I>>(m);
    }
  };
};

constexpr Table cb_table = table_of<CbGroup>();
constexpr Table ed_table = table_of<EdGroup>();
template <Index I>
constexpr Table index_table = table_of<IndexGroup<I>::template Op>();
template <Index I>
constexpr Table index_bit_table = table_of<IndexGroup<I>::template BitOp>();

void finish_step_slow_path(Machine& m);

// The end of every instruction: the counters, and, only when the options ask for them, the
// forcing of flags 5 and 3, the texts and the services. Inlined into each handler; the slow
// path is a tail call, so that simple handlers need no stack frame.
CORVANTA_HOT void finish_step(Machine& m) {
  if (!m.settings.unofficial_instructions || m.settings.make_mnemonic || m.services) [[unlikely]]
    return finish_step_slow_path(m);
  ++m.instruction_count;
  m.clock_cycles += m.instruction_tstates;
}

// DD/FD: the index group, or for DD CB / FD CB the bit group by the fourth byte.
template <Index I>
void run_index_prefix(Machine& m) {
  uint8_t second = fetch(m, 1);
  if (second == 0xCB) index_bit_table<I>[fetch(m, 3)](m);
  else index_table<I>[second](m);
}

constexpr bool is_prefix(unsigned op) { return op == 0xCB || op == 0xED || op == 0xDD || op == 0xFD; }

// A prefix byte counts once more in R for the byte after it (DD CB / FD CB: twice in all).
template <unsigned OP>
CORVANTA_HOT void execute(Machine& m) {
  if constexpr (is_prefix(OP)) {
    inc_r(m);
    if constexpr (OP == 0xCB) cb_table[fetch(m, 1)](m);
    else if constexpr (OP == 0xED) ed_table[fetch(m, 1)](m);
    else run_index_prefix<OP == 0xDD ? Index::ix : Index::iy>(m);
  } else {
    exec_main<OP>(m);
    latch_q<main_writes_flags(OP)>(m);
  }
}

template <unsigned OP>
struct MainGroup {
  static void run(Machine& m) {
    execute<OP>(m);
    finish_step(m);
  }
};

// Adds to R the opcode fetches of the steps since it was last up to date, `instruction_count`
// being the count of steps that includes them.
CORVANTA_HOT void catch_up_r(Machine& m, int64_t instruction_count) {
  int64_t fetches = instruction_count - m.r_current_at;
  m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r + fetches) & 0x7F));
  m.r_current_at = instruction_count;
}

// Whether an instruction without a prefix can set `stop_request` or `ei_pending`: HALT, EI and
// the jumps that test for a jump to themselves.
constexpr bool may_request_stop(unsigned op) {
  bool relative_jump = op == 0x18 || op == 0x20 || op == 0x28 || op == 0x30 || op == 0x38;
  bool absolute_jump = op == 0xC3 || op == 0xE9 || (op >> 6 == 3 && (op & 7) == 2);
  return op == 0x76 || op == 0xFB || relative_jump || absolute_jump;
}

// The steps of a batch, every handler inlined into one switch over the opcode. With
// peripherals attached their hooks may look at the counters and at R, so those stay current.
// With nothing attached no one can before the batch ends: the counters live in locals and R
// falls behind; only LD A,R and LD R,A (ED group) need it current. Returns true when the step
// may have set `stop_request` or `ei_pending` (with peripherals attached, every step may).
struct BatchCounters {
  int64_t instructions;
  int64_t cycles;
};
template <unsigned OP, bool Detached>
CORVANTA_HOT bool batch_step(Machine& m, BatchCounters& counters) {
  if constexpr (!Detached) inc_r(m);
  else if constexpr (OP == 0xED) catch_up_r(m, counters.instructions + 1);
  execute<OP>(m);
  if constexpr (Detached) {
    ++counters.instructions;
    counters.cycles += m.instruction_tstates;
  } else {
    ++m.instruction_count;
    m.clock_cycles += m.instruction_tstates;
  }
  if constexpr (Detached && !is_prefix(OP) && !may_request_stop(OP)) return false;
  else return m.stop_request | m.ei_pending;
}

#define CORVANTA_BATCH_CASE(op) \
  case op:                      \
    return batch_step<op, Detached>(m, counters);
#define CORVANTA_BATCH_CASES_16(high)                                                                         \
  CORVANTA_BATCH_CASE(high + 0x0)                                                                             \
  CORVANTA_BATCH_CASE(high + 0x1)                                                                             \
  CORVANTA_BATCH_CASE(high + 0x2)                                                                             \
  CORVANTA_BATCH_CASE(high + 0x3) CORVANTA_BATCH_CASE(high + 0x4) CORVANTA_BATCH_CASE(high + 0x5)             \
      CORVANTA_BATCH_CASE(high + 0x6) CORVANTA_BATCH_CASE(high + 0x7) CORVANTA_BATCH_CASE(high + 0x8)         \
          CORVANTA_BATCH_CASE(high + 0x9) CORVANTA_BATCH_CASE(high + 0xA) CORVANTA_BATCH_CASE(high + 0xB)     \
              CORVANTA_BATCH_CASE(high + 0xC) CORVANTA_BATCH_CASE(high + 0xD) CORVANTA_BATCH_CASE(high + 0xE) \
                  CORVANTA_BATCH_CASE(high + 0xF)

template <bool Detached>
CORVANTA_HOT bool batch_step(Machine& m, uint8_t opcode, BatchCounters& counters) {
  switch (opcode) {
    CORVANTA_BATCH_CASES_16(0x00)
    CORVANTA_BATCH_CASES_16(0x10)
    CORVANTA_BATCH_CASES_16(0x20)
    CORVANTA_BATCH_CASES_16(0x30) CORVANTA_BATCH_CASES_16(0x40) CORVANTA_BATCH_CASES_16(0x50)
        CORVANTA_BATCH_CASES_16(0x60) CORVANTA_BATCH_CASES_16(0x70) CORVANTA_BATCH_CASES_16(0x80)
            CORVANTA_BATCH_CASES_16(0x90) CORVANTA_BATCH_CASES_16(0xA0) CORVANTA_BATCH_CASES_16(0xB0)
                CORVANTA_BATCH_CASES_16(0xC0) CORVANTA_BATCH_CASES_16(0xD0) CORVANTA_BATCH_CASES_16(0xE0)
                    CORVANTA_BATCH_CASES_16(0xF0)
  }
  return false;
}

#undef CORVANTA_BATCH_CASES_16
#undef CORVANTA_BATCH_CASE

// What a batch runs after each of its steps instead of attached services: nothing, or the
// ZX Spectrum services. done() is true once a check has asked the batch to end.
struct NoStepCheck {
  static constexpr bool active = false;
  bool operator()(Machine&) { return false; }
  bool done() const { return false; }
};
struct ZxStepCheck {
  static constexpr bool active = true;
  ZxState& zx;
  ZxActions& actions;
  bool ended = false;
  CORVANTA_HOT bool operator()(Machine& m) { return ended = zx_batch_step_services(m, zx, actions); }
  bool done() const { return ended; }
};

// Steps on the fast path until a stop condition; returns the step count `n` advanced.
// Without a check, once HALT ran PC stays on it for the rest of the batch, so `halt_state` is
// cleared once; a check may move PC, so then it is cleared before every step.
template <bool Detached, class Check>
uint64_t run_batch_steps(Machine& m, uint64_t n, uint64_t max_instructions, int32_t stop_at_or_below, Check& check) {
  m.halt_state = 0;
  // The instruction count doubles as the loop's step count, capped so that it cannot overflow.
  const int64_t first = m.instruction_count;
  const int64_t end = first + static_cast<int64_t>(std::min<uint64_t>(max_instructions - n, INT64_MAX - first));
  BatchCounters counters{first, m.clock_cycles};
  if constexpr (Detached) m.r_current_at = first;
  // The caller saw PC above the stop address, so the lowest address allowed fits in 16 bits.
  const uint16_t lowest = static_cast<uint16_t>(std::max(stop_at_or_below + 1, 0));
  uint16_t pc = m.reg_pc;
  do {
    m.step_start_pc = pc;
    if constexpr (Check::active) m.halt_state = 0;
    const bool may_stop = batch_step<Detached>(m, m.memory[pc], counters);
    if constexpr (Check::active) {
      if (check(m)) [[unlikely]]
        break;
    }
    if (may_stop && (m.stop_request | m.ei_pending)) [[unlikely]]
      break;
    pc = m.reg_pc;
  } while ((Detached ? counters.instructions : m.instruction_count) != end && pc >= lowest);
  if constexpr (Detached) {
    m.instruction_count = counters.instructions;
    m.clock_cycles = counters.cycles;
    catch_up_r(m, counters.instructions);
  }
  return n + static_cast<uint64_t>(m.instruction_count - first);
}

[[gnu::noinline, gnu::cold]] void finish_step_slow_path(Machine& m) {
  if (!m.settings.unofficial_instructions) {
    uint8_t forced = m.settings.ff_power_on ? (FY | FX) : 0;
    m.reg_f = static_cast<uint8_t>((m.reg_f & ~(FY | FX)) | forced);
    m.reg_f_alt = static_cast<uint8_t>((m.reg_f_alt & ~(FY | FX)) | forced);
  }
  ++m.instruction_count;
  m.clock_cycles += m.instruction_tstates;
  if (m.settings.make_mnemonic) m.next_instruction = instruction_text_at(m, m.reg_pc);
  if (m.services) m.services->after_instruction();
}

}  // namespace

namespace step_detail {

constinit const std::array<OpcodeHandler, 256> opcode_handlers = table_of<MainGroup>();

void start_step_slow_path(Machine& m) {
  if (m.ei_pending) {
    m.ei_pending = false;
    apply_ei(m);
  }
  if (m.settings.make_mnemonic) m.last_instruction = instruction_text_at(m, m.reg_pc);
  start_instruction(m);
}

}  // namespace step_detail

namespace {

CORVANTA_HOT bool batch_fast_path(const Machine& m) {
  return m.settings.unofficial_instructions && !m.settings.make_mnemonic && !m.services;
}

template <class Check>
uint64_t run_checked(Machine& m, uint64_t max_instructions, int32_t stop_at_or_below, Check& check) {
  uint64_t n = 0;
  while (n < max_instructions && m.reg_pc > stop_at_or_below) {
    // The step after EI, a step with a stop already requested, and every step when an
    // option asks for per-step work, go the ordinary way; the options cannot change while
    // a batch runs.
    if (m.ei_pending || m.stop_request || !batch_fast_path(m)) {
      z80_step(m);
      ++n;
      if (check(m) || m.stop_request) break;
      continue;
    }
    if (m.peripherals) n = run_batch_steps<false>(m, n, max_instructions, stop_at_or_below, check);
    else n = run_batch_steps<true>(m, n, max_instructions, stop_at_or_below, check);
    if (m.stop_request || check.done()) break;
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

void apply_ei(Machine& m) {
  m.iff1 = m.iff2 = 1;
  set_int_gate(m, true);
}

std::string counter_text(int64_t instruction_count) {
  if (instruction_count < 1000000) {
    std::string digits = std::to_string(instruction_count);
    return digits + std::string(7 - digits.size(), ' ');
  }
  std::string digits = std::to_string(instruction_count % 1000000);
  return std::string(6 - digits.size(), '0') + digits + " ";
}

}  // namespace corvanta
