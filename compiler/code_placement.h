// Whether the compiled code keeps clear of what the program needs in RAM at run time, and what
// to tell the user when it does not. From the lowest variable up lie the variables, temporaries
// and work block, then the 256 bytes from the IX base to RAMEND that nothing is placed in; the
// stack pointer starts at the lowest variable and the stack grows down from there, so the 256
// bytes below it are the stack's room. That whole block moves with RAMEND alone (RAMSTART and
// ROMEND move nothing but through the RAMEND they raise), so the only #define worth naming is a
// RAMEND that lifts or lowers the block clear of every piece of code. Deep calls may need more
// than those 256 bytes: the program still builds, with a warning naming the chain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler_core/ram_map.h"

namespace corvanta {

// Addresses the code fills, both ends included.
struct CodeSpan {
  int32_t first = 0;
  int32_t last = 0;
};

struct CompiledCode {
  std::vector<CodeSpan> spans;  // in address order, none touching the next
  bool past_top = false;        // some line runs past FFFFh
};

struct MemoryLayout {
  int32_t romend = 0;
  int32_t ramstart = 0;
  int32_t ramend = 0;
  int32_t ix_base = 0;
  int32_t lowest_variable = 0;  // also where the stack pointer starts
};

struct CodePlacement {
  std::string refusal;  // empty when the code may stay where it is
  std::string warning;  // a whole warning line for code past ROMEND that is not refused
};

// The deepest chain of calls between the user's routines, as the warning names it.
struct CallDepth {
  std::string first_routine;  // "Proc 'p1'"
  int32_t depth = 0;          // routines on the chain
};

// The spans in address order with overlapping and adjacent ones joined.
std::vector<CodeSpan> joined_spans(std::vector<CodeSpan> spans);

CodePlacement judge_code_placement(const CompiledCode& code, const MemoryLayout& layout);

// A whole warning line when the chain of calls (a return address a level) and the most a run-time
// routine takes of the stack may need more than the code leaves below the lowest variable; empty
// when it fits. For code that judge_code_placement lets through.
std::string call_depth_warning(const CompiledCode& code, const MemoryLayout& layout, const CallDepth& calls);

}  // namespace corvanta
