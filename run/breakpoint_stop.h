// How a stop at a breakpoint before the instruction at an address is put together: a hit of a
// machine-code breakpoint or an editor's answer, and when the editors are asked. Every stop at a
// breakpoint goes through here; the rest is decided elsewhere:
// - which lines an editor counts as hit is its own breakpoint_hit: the assembler window's main
//   file through the code-tracking map, then the Quick Assembler Editor's list; the BASIC
//   Compiler window's BASIC breakpoint list, then the Quick Basic Editor's;
// - which steps ask is the run's: the after-instruction services (after_instruction.cpp) after
//   every step at every rate; at the Ultimate rate, choose_batch (run_controller.cpp) runs steps
//   that do not ask while every editor is idle between instructions (with a machine-code
//   breakpoint set, inside the engine's batches that end at one, and the step there asks), the
//   tracking batch ends at the editors' breakpoint addresses too (the step there asks), and
//   the batches that serve only the BASIC Compiler window ask at its BASIC breakpoints alone.
#pragma once

#include <cstdint>

#include "basic_breakpoint_list.h"
#include "machine_code_breakpoints.h"
#include "tool_windows.h"

namespace corvanta {

// When the editors are asked about their breakpoint lines. After every step, because asking
// also takes down the mark of an earlier hit; in the batches where only the BASIC Compiler
// window wants steps, only at the addresses of its breakpoint list, which keeps those steps to
// one look-up.
enum class EditorBreakpointQuery { every_step, basic_addresses_only };

// True at a machine-code breakpoint at pc, or when an editor (assembler, BASIC, quick editors)
// reports a hit of one of its breakpoint lines there. The editors are asked even when a
// machine-code breakpoint already stops the run; editors may be nullptr (none registered).
// before_asking runs just before the editors are asked, so that a BASIC batch's statement mark
// catches up with a stop it is about to show.
template <typename BeforeAsking>
bool breakpoint_stops(uint16_t pc, const MachineCodeBreakpointList& machine_code, const BasicBreakpointList& basic,
                      ToolWindows* editors, EditorBreakpointQuery query, BeforeAsking&& before_asking) {
  bool stop = machine_code.hit(pc);
  if (editors && (query == EditorBreakpointQuery::every_step || basic.hit(pc))) {
    before_asking();
    stop = editors->editor_breakpoint_hit(pc) || stop;
  }
  return stop;
}

}  // namespace corvanta
