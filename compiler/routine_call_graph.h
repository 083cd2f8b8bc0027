// The calls between the user's routines, recorded while the first run compiles them, and the
// second run's warning about a routine that can reach itself. Routines have no stack frames:
// a routine entered again before it returns overwrites its own arguments and variables, so
// such a program works only when written with care, and the compile warns rather than refuses.
#pragma once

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

// In the second run, at the routine's header: "<kind> '<name>' calls itself" when one of its
// calls comes back to it, with " through '<routine>'" naming the first routine on the shortest
// way back when that way passes through others.
void warn_if_calls_itself(CompileContext& c, const char* kind, const std::string& name);

}  // namespace corvanta
