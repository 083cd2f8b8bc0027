// The call graph of the user's routines and the warning about a routine that calls itself.
#include "routine_call_graph.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "compiler_core/compile_errors.h"

namespace corvanta {

namespace {

// The routine whose body is being compiled; an empty kind in the main program.
RoutineName routine_being_compiled(const CompileContext& c) {
  if (c.compiling_appended_code) return {};
  if (c.in_procedure) return {kProcKind, c.current_scope};
  if (c.in_function) return {kFunctionKind, c.current_scope};
  if (c.in_subroutine) return {kSubKind, c.current_scope};
  return {};
}

// The first routine on the shortest way from the routine back to itself: the routine itself
// for a direct call, an empty name when no way leads back. Calls are tried in the order they
// were first compiled, so the choice between equally short ways follows the source.
RoutineName first_step_back(const std::vector<RoutineCall>& calls, const RoutineName& routine) {
  for (const RoutineCall& call : calls)
    if (call.caller == routine && call.callee == routine) return routine;
  struct Reached {
    RoutineName routine;
    RoutineName first_step;
  };
  std::deque<Reached> queue;
  std::vector<RoutineName> seen{routine};
  const auto reach = [&](const RoutineName& next, const RoutineName& first_step) {
    if (std::find(seen.begin(), seen.end(), next) != seen.end()) return;
    seen.push_back(next);
    queue.push_back({next, first_step});
  };
  for (const RoutineCall& call : calls)
    if (call.caller == routine) reach(call.callee, call.callee);
  for (; !queue.empty(); queue.pop_front()) {
    const Reached here = queue.front();
    for (const RoutineCall& call : calls) {
      if (!(call.caller == here.routine)) continue;
      if (call.callee == routine) return here.first_step;
      reach(call.callee, here.first_step);
    }
  }
  return {};
}

}  // namespace

void record_routine_call(CompileContext& c, const char* kind, const std::string& name) {
  if (c.second_run) return;
  RoutineCall call{routine_being_compiled(c), {kind, name}};
  if (call.caller.kind.empty()) return;
  if (std::none_of(c.routine_calls.begin(), c.routine_calls.end(), [&](const RoutineCall& known) {
        return known.caller == call.caller && known.callee == call.callee;
      }))
    c.routine_calls.push_back(std::move(call));
}

void warn_if_calls_itself(CompileContext& c, const char* kind, const std::string& name) {
  if (!c.second_run) return;
  const RoutineName routine{kind, name};
  const RoutineName step = first_step_back(c.routine_calls, routine);
  if (step.kind.empty()) return;
  add_warning(c, warning_prefix(c) + kind + " '" + name + "' calls itself" +
                     (step == routine ? "" : " through '" + step.name + "'") + "\r\n");
}

}  // namespace corvanta
