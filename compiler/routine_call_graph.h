// The calls between the user's routines, recorded while the first run compiles them, the second
// run's warning about a routine that can reach itself, and the deepest chain of calls, whose
// return addresses the stack must hold at once. Routines have no stack frames:
// a routine entered again before it returns overwrites its own arguments and variables, so
// such a program works only when written with care, and the compile warns rather than refuses.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/compile_context.h"

namespace corvanta {

// The kinds of routine, as the warning names them.
inline constexpr const char* kSubKind = "Sub";
inline constexpr const char* kProcKind = "Proc";
inline constexpr const char* kFunctionKind = "Function";

// In the first run, records a call of the routine from the routine being compiled; a call
// from the main program or from a library routine is no edge of the graph.
void record_routine_call(CompileContext& c, const char* kind, const std::string& name);

// The deepest chain of calls between the user's routines: the routine it starts from and how many
// routines it holds, each of which the chain enters by a CALL. A chain enters no routine twice:
// one that can come back to itself has a warning of its own. Depth 0 when no routine calls
// another.
struct CallChain {
  RoutineName first;
  int32_t depth = 0;
};
CallChain deepest_call_chain(const RoutineCallGraph& graph);

// In the second run, at the routine's header: "<kind> '<name>' calls itself" when one of its
// calls comes back to it, with " through '<routine>'" naming the first routine on the shortest
// way back when that way passes through others.
void warn_if_calls_itself(CompileContext& c, const char* kind, const std::string& name);

}  // namespace corvanta
