// The instruction step. Every instruction group is instantiated once per opcode as a small
// handler, found through one table per prefix (the second opcode byte; DD CB / FD CB: the
// fourth) and, for z80_step, one for the first byte; each handler of the first byte also
// finishes the step (counters, flags 5 and 3, texts, services). Batches (z80_run.cpp) inline
// the handlers of the first byte instead and reach the prefix groups through execute_prefixed.
#include "z80_step.h"

#include <utility>

#include "exec_cb.h"
#include "exec_ed.h"
#include "exec_index.h"
#include "exec_main.h"
#include "instruction_text.h"

namespace corvanta {

using namespace decode;

namespace {

// One handler per second (DD CB / FD CB: fourth) opcode byte of each prefix group, reached
// through the group's table; they run on the machine. A DD or FD prefix consumed alone leaves Q
// to the instruction after it.
template <unsigned OP>
struct CbGroup {
  static void run(Machine& m) { execute_cb_with_q<OP>(m); }
};
template <unsigned OP>
struct EdGroup {
  static void run(Machine& m) {
    if (ed_effect<OP>(m)) return latch_q<ed_writes_flags(OP)>(m);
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
      if (index_effect<OP, I>(m)) latch_q<main_writes_flags(OP)>(m);
      else consume_prefix<prefix_of<I>>(m);
    }
  };
  template <unsigned OP>
  struct BitOp {
    static void run(Machine& m) {
      if (index_cb_effect<OP, I>(m)) latch_q<(OP < 0x80)>(m);
      else consume_prefix<prefix_of<I>>(m);
    }
  };
};

using Table = std::array<void (*)(Machine&), 256>;
template <template <unsigned> class Group, size_t... Op>
constexpr Table make_table(std::index_sequence<Op...>) {
  return Table{&Group<Op>::run...};
}
template <template <unsigned> class Group>
constexpr Table table_of = make_table<Group>(std::make_index_sequence<256>{});

// The instruction that starts with the prefix byte. The prefix counts once more in R for the
// byte after it (DD CB / FD CB: twice in all).
template <unsigned Prefix>
CORVANTA_HOT void run_prefix_group(Machine& m) {
  inc_r(m);
  uint8_t second = fetch(m, 1);
  if constexpr (Prefix == 0xCB) table_of<CbGroup>[second](m);
  else if constexpr (Prefix == 0xED) table_of<EdGroup>[second](m);
  else {
    constexpr Index I = Prefix == 0xDD ? Index::ix : Index::iy;
    if (second == 0xCB) table_of<IndexGroup<I>::template BitOp>[fetch(m, 3)](m);
    else table_of<IndexGroup<I>::template Op>[second](m);
  }
}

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

template <unsigned OP>
struct MainGroup {
  static void run(Machine& m) {
    if constexpr (is_prefix(OP)) run_prefix_group<OP>(m);
    else execute_main_with_q<OP>(m);
    finish_step(m);
  }
};

[[gnu::noinline, gnu::cold]] void finish_step_slow_path(Machine& m) {
  if (!m.settings.unofficial_instructions) force_documented_flags(m);
  ++m.instruction_count;
  m.clock_cycles += m.instruction_tstates;
  if (m.settings.make_mnemonic) m.next_instruction = instruction_text_at(m, m.reg_pc);
  if (m.services) m.services->after_instruction();
}

}  // namespace

namespace step_detail {

constinit const std::array<OpcodeHandler, 256> opcode_handlers = table_of<MainGroup>;

void execute_prefixed(Machine& m) {
  switch (m.memory[m.reg_pc]) {
    case 0xCB: return run_prefix_group<0xCB>(m);
    case 0xED: return run_prefix_group<0xED>(m);
    case 0xDD: return run_prefix_group<0xDD>(m);
    default: return run_prefix_group<0xFD>(m);
  }
}

void start_step_slow_path(Machine& m) {
  if (m.ei_pending) {
    m.ei_pending = false;
    apply_ei(m);
  }
  if (m.settings.make_mnemonic) m.last_instruction = instruction_text_at(m, m.reg_pc);
  start_instruction(m);
}

}  // namespace step_detail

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
