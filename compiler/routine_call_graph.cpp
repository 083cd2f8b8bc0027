// The call graph of the user's routines, the warning about a routine that calls itself and the
// deepest chain of calls.
#include "routine_call_graph.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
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

const std::vector<RoutineName>& callees_of(const RoutineCallGraph& graph, const RoutineName& caller) {
  static const std::vector<RoutineName> kNoCallees;
  const auto found = graph.callees.find(caller);
  return found == graph.callees.end() ? kNoCallees : found->second;
}

// The first routine on the shortest way from the routine back to itself: the routine itself
// for a direct call, an empty name when no way leads back. Callees are tried in the order their
// calls were first compiled, so the choice between equally short ways follows the source.
RoutineName first_step_back(const RoutineCallGraph& graph, const RoutineName& routine) {
  if (graph.calls.contains({routine, routine})) return routine;
  struct Reached {
    const RoutineName* routine;
    const RoutineName* first_step;
  };
  std::deque<Reached> queue;
  std::set<RoutineName> seen{routine};
  const auto reach = [&](const RoutineName& next, const RoutineName& first_step) {
    if (seen.insert(next).second) queue.push_back({&next, &first_step});
  };
  for (const RoutineName& callee : callees_of(graph, routine)) reach(callee, callee);
  for (; !queue.empty(); queue.pop_front()) {
    const Reached here = queue.front();
    for (const RoutineName& callee : callees_of(graph, *here.routine)) {
      if (callee == routine) return *here.first_step;
      reach(callee, *here.first_step);
    }
  }
  return {};
}

}  // namespace

CallChain deepest_call_chain(const RoutineCallGraph& graph) {
  // Depth of the deepest chain from each routine walked, found depth first without recursion:
  // chains of a thousand Procs occur.
  std::map<RoutineName, int32_t> depth_from;
  std::set<RoutineName> on_way;
  struct Step {
    const RoutineName* routine;
    size_t next_callee;
    int32_t deepest_callee;
  };
  CallChain deepest;
  for (const auto& [start, callees] : graph.callees) {
    if (depth_from.contains(start)) continue;
    std::vector<Step> way{{&start, 0, 0}};
    on_way.insert(start);
    while (!way.empty()) {
      Step& step = way.back();
      const std::vector<RoutineName>& next = callees_of(graph, *step.routine);
      if (step.next_callee < next.size()) {
        const RoutineName& callee = next[step.next_callee++];
        if (const auto known = depth_from.find(callee); known != depth_from.end())
          step.deepest_callee = std::max(step.deepest_callee, known->second);
        else if (on_way.insert(callee).second) way.push_back({&callee, 0, 0});
        continue;
      }
      const int32_t depth = step.deepest_callee + 1;
      depth_from.emplace(*step.routine, depth);
      on_way.erase(*step.routine);
      way.pop_back();
      if (!way.empty()) way.back().deepest_callee = std::max(way.back().deepest_callee, depth);
    }
    if (depth_from[start] > deepest.depth) deepest = {start, depth_from[start]};
  }
  return deepest;
}

void record_routine_call(CompileContext& c, const char* kind, const std::string& name) {
  if (c.second_run) return;
  RoutineName caller = routine_being_compiled(c);
  if (caller.kind.empty()) return;
  RoutineName callee{kind, name};
  if (c.routine_calls.calls.emplace(caller, callee).second)
    c.routine_calls.callees[std::move(caller)].push_back(std::move(callee));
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
