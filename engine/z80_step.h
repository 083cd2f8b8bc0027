// The instruction step: z80_step runs one Z80 instruction per call (fetch, decode, execute,
// count, then the services that run between instructions); z80_run (z80_run.cpp) runs a batch
// of them.
#pragma once

#include <array>
#include <string>

#include "machine_state.h"

namespace corvanta {

namespace step_detail {

using OpcodeHandler = void (*)(Machine&);
// One handler per first opcode byte: executes the instruction and finishes the step.
extern const std::array<OpcodeHandler, 256> opcode_handlers;

// Halt state, address of the instruction, R, then the jump to the opcode's handler.
CORVANTA_HOT void start_instruction(Machine& m) {
  m.halt_state = 0;
  m.step_start_pc = m.reg_pc;
  inc_r(m);
  opcode_handlers[m.memory[m.reg_pc]](m);
}

// EI taking effect and the text of the instruction about to run, then the instruction.
[[gnu::cold]] void start_step_slow_path(Machine& m);

// The instruction at PC, which starts with a prefix byte (CB, DD, ED or FD), R and Q included;
// the counters are left to the caller.
void execute_prefixed(Machine& m);

}  // namespace step_detail

// Executes one instruction (or consumes one prefix byte), advances the counters, builds the
// next instruction's text when texts are on, then runs the attached after-instruction services.
// Inline, so that the caller's loop jumps straight to the opcode's handler.
inline void z80_step(Machine& m) {
  if (m.ei_pending | m.settings.make_mnemonic) [[unlikely]]
    return step_detail::start_step_slow_path(m);
  step_detail::start_instruction(m);
}

// Runs up to `max_instructions` steps with the same effect as that many z80_step calls and
// returns how many ran. Stops early before an instruction at an address up to
// `stop_at_or_below` (none when negative), after a step that leaves `stop_request` set, and
// after a step in which the IN prompt ran (`devices.in_prompt_ran`, cleared first).
// The fastest run rate and the exerciser harness use it; single steps and the rates that
// refresh the windows after every instruction call z80_step. With no texts and no services the
// options are checked once per batch instead of once per step, so they must not change during
// it; the registers and counters then live in locals, written back when the batch ends and
// before any hook of attached peripherals runs.
uint64_t z80_run(Machine& m, uint64_t max_instructions, int32_t stop_at_or_below = -1);

// Sets IFF1 = IFF2 = 1 and opens the INT gate (EI taking effect).
void apply_ei(Machine& m);

// `instruction_count` as exactly 7 characters: below 1,000,000 the digits padded with blanks,
// from then on the last six digits and one blank.
std::string counter_text(int64_t instruction_count);

}  // namespace corvanta
