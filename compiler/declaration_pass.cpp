// Declaration pass: writes the head of the listing, gives every line its scope, opens label
// subroutines, declares constants at once and queues every variable (Dim items, arguments,
// function results). The second run may leave unused items out and, with Optimize Variables,
// places the most used and smallest variables nearest the IX base.
#include <algorithm>

#include "codegen/string_emitters.h"
#include "compile_passes.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/compile_reports.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/type_codes.h"
#include "compiler_core/variables.h"
#include "dim_words.h"
#include "foundation/checked_number.h"
#include "foundation/identity.h"
#include "foundation/input_file.h"
#include "foundation/number_literals.h"
#include "foundation/plain_text.h"
#include "routine_call_graph.h"
#include "statements.h"

namespace corvanta {

namespace {

// An unused routine or Dim line is left out from the line that sets skip to the line that sets
// end_of_skip. The reset waits until declaration_pass has blanked that last line, so the closing
// line goes too.
struct SkipState {
  bool skip = false;
  bool end_of_skip = false;
};

// Scope and line are stored with the item because the variable is declared only after all lines
// are read, when both have moved on.
void queue(CompileContext& c, const std::string& item, const std::string& type_word, int32_t name_mode = 0) {
  c.pending_declarations.push_back({item, type_word, c.current_scope, c.current_line, 0, name_mode});
}

// An empty name marks a place that is never declared. It keeps later entries at the same position
// in both runs, which matters because use counts are looked up by position.
void queue_placeholder(CompileContext& c) { c.pending_declarations.push_back({}); }

int32_t find_routine(const std::vector<RoutineEntry>& table, const std::string& name) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

// An index beyond the flags counts as unused. The caller must rule out the -1 of find_routine
// first.
bool routine_used(const std::vector<bool>& used, int32_t index) {
  return index < static_cast<int32_t>(used.size()) && used[index];
}

// Lines of an IncludeASM file are assembly, not statements of the main program.
bool in_included_assembly(const CompileContext& c, int32_t n) {
  const int32_t include = include_index_of_line(c, n);
  return include > 0 && to_lower(c.include_paths[include - 1]).ends_with(".asm");
}

// Each argument, and beside a String passed by reference the Byte its caller's length comes in.
void queue_arguments(CompileContext& c, const RoutineEntry& routine) {
  for (const RoutineArgument& argument : routine.arguments) {
    if (argument.name.empty()) continue;
    queue(c, argument.name, type_name(argument.type));
    if (argument.string_by_reference) queue(c, caller_length_name(argument.name), type_name(type_ushort), 1);
  }
}

// What queue_arguments queues for a routine the second run leaves out: a place for each.
void queue_argument_placeholders(CompileContext& c, const RoutineEntry& routine) {
  for (const RoutineArgument& argument : routine.arguments) {
    queue_placeholder(c);
    if (argument.string_by_reference) queue_placeholder(c);
  }
}

// One line's effect on scopes, skipping and the queue; false after an error.
bool declare_line(CompileContext& c, SourceLine& line, SkipState& s) {
  std::vector<std::string> words = split_words(line.xlinija);
  if (words.empty()) return report_error(c, "Line too long.");
  if (rebuild_dim_words(line.xlinija, words) == DimWords::names_missing)
    return report_error(c, "Variable name(s) missing in Dim statement.");
  // The references are bound after rebuild_dim_words, because it may refill the vector and leave
  // earlier ones dangling.
  const std::string &w1 = words[1], &w2 = words[2], &w3 = words[3], &w4 = words[4], &w5 = words[5];

  if (w1 == "Dim" && w3 == "As" && is_type_name(w4) && w5.empty()) {
    const std::vector<std::string> items = dim_items(w2);
    for (const std::string& item : items) {
      if (s.skip) {
        queue_placeholder(c);
        continue;
      }
      // Variable numbers count from 1, so the next item is the base plus the queue length plus 1:
      // base 20 with 3 queued gives 24. In the first run the base is still 0 here.
      const int32_t index = c.decl_var_base + static_cast<int32_t>(c.pending_declarations.size()) + 1;
      if (warn_unused_declaration(c, index, c.current_line, static_cast<int32_t>(items.size()) - 1)) {
        queue(c, item, w4);
      } else {
        // Both flags together limit the skip to this line: its remaining items become
        // placeholders, and the flags are cleared once the line is blanked.
        s.skip = s.end_of_skip = true;
        queue_placeholder(c);
      }
    }
    return true;
  }
  if (w1 == "Const" && w3 == "=" && !w4.empty() && w5.empty()) return s.skip || declare_const(c, w2, w4);
  // Nothing is declared, but returning here keeps the line from the stray statement warning at the
  // end.
  if ((w1 == "#define" || w1 == "Define") && w3 == "=" && !w4.empty() && w5.empty()) return true;
  if (w1 == "Sub" && !w2.empty() && w3.empty()) {
    // Set even if the routine proves unused, as its lines are still read and would otherwise be
    // warned about as statements outside a routine.
    c.in_subroutine = true;
    const int32_t index = find_routine(c.subroutines, w2);
    if (index >= 0) {
      if (warn_unused_subroutine(c, routine_used(c.subroutine_used, index), c.current_line)) {
        c.current_scope = w2;
        warn_if_calls_itself(c, kSubKind, w2);
      } else {
        s.skip = true;
      }
    }
    return true;
  }
  const bool end_sub = w1 == "End" && w2 == "Sub";
  const bool end_proc = w1 == "End" && w2 == "Proc";
  const bool end_function = w1 == "End" && w2 == "Function";
  if (end_sub || (w1 == "Return" && w2.empty()) || end_proc || end_function) {
    if (end_proc) c.in_procedure = false;
    else if (end_function) c.in_function = false;
    else c.in_subroutine = false;
    c.current_scope = "global";
    s.end_of_skip = true;
    return true;
  }
  if (w1 == "End" && w2.empty()) {
    // From here on a label in global scope opens a subroutine, and a statement outside any routine
    // draws a warning.
    c.main_ended = true;
    return true;
  }
  if (w1 == "Proc" && !w2.empty()) {
    c.in_procedure = true;
    const int32_t index = find_routine(c.procedures, w2.substr(0, w2.find('(')));
    if (index < 0) return true;
    const RoutineEntry& routine = c.procedures[index];
    if (!warn_unused_procedure(c, routine_used(c.procedure_used, index), c.current_line)) {
      s.skip = true;
      queue_argument_placeholders(c, routine);
      return true;
    }
    if (const int32_t shown = c.errors_shown; !check_unique_name(c, routine.name))
      return report_error_once(c, shown, "Incorrect procedure name.");
    c.current_scope = routine.name;
    warn_if_calls_itself(c, kProcKind, routine.name);
    queue_arguments(c, routine);
    return true;
  }
  if (w1 == "Function" && !w2.empty()) {
    c.in_function = true;
    const int32_t index = find_routine(c.functions, w2.substr(0, w2.find('(')));
    if (index < 0) return true;
    RoutineEntry& routine = c.functions[index];
    if (!warn_unused_function(c, routine_used(c.function_used, index), c.current_line)) {
      s.skip = true;
      queue_placeholder(c);  // the result
      queue_argument_placeholders(c, routine);
      return true;
    }
    // The result is queued before the scope changes, so it belongs to the scope around the
    // function, while the arguments queued below belong to the function itself. The queued copy
    // keeps the length suffix that is then stripped from the name in the table.
    queue(c, routine.name, type_name(routine.result_type));
    strip_length_suffix(routine.name);
    c.current_scope = routine.name;
    warn_if_calls_itself(c, kFunctionKind, routine.name);
    queue_arguments(c, routine);
    return true;
  }
  if (!w1.empty() && c.main_ended && !c.in_subroutine && !c.in_procedure && !c.in_function &&
      !in_included_assembly(c, c.current_line))
    add_warning(c, warning_prefix(c) +
                       "Executable statement found outside any Sub, Proc, or Function: " + line.xlinija + "\r\n");
  return true;
}

// Bytes the variable takes: the size of its type, times the count for an array. For "a(10)" the
// parenthesis is at 1 and the length is 5, so 5 - 1 - 2 = 2 characters are read, "10"; with a
// two-byte type that makes 20.
int32_t declaration_size(const CompileContext& c, const PendingDeclaration& d) {
  int32_t size = type_size(type_code(d.declpreparetip), c.string_max_length);
  // The count as declare_variable read it in the first run (any literal form, 1..99999).
  const std::string& name = d.declprepareime;
  if (const size_t open = name.find('('); open != std::string::npos && name.ends_with(")"))
    size *= parse_number(std::string_view(name).substr(open + 1, name.size() - open - 2));
  return size;
}

// Brings back the scope and line the item was queued with, then declares it. Level i + 1 ties its
// deferred lines to the queue position, so flush_declarations can print them in source order
// whatever the order of declaration.
bool declare_pending(CompileContext& c, size_t i) {
  const PendingDeclaration& d = c.pending_declarations[i];
  c.current_scope = d.declpreparescp;
  c.current_line = d.declpreparebrj;
  if (!declare_variable(c, d.declprepareime, d.declpreparetip, "", d.name_mode)) return false;
  set_deferred_level(c, static_cast<int32_t>(i) + 1);
  return true;
}

bool flush_declarations(CompileContext& c) {
  c.first_user_var = c.var_count() + 1;
  auto& queue = c.pending_declarations;
  if (!c.second_run) {
    // The number of variables present before the queue. The second run keeps it to turn queue
    // positions into indexes of the use counts.
    c.decl_var_base = c.var_count();
    for (size_t i = 0; i < queue.size(); ++i)
      if (!queue[i].declprepareime.empty() && !declare_pending(c, i)) return false;
    c.deferred_max_level = static_cast<int32_t>(queue.size());
  } else {
    int32_t highest = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
      PendingDeclaration& d = queue[i];
      if (d.declprepareime.empty()) continue;
      const size_t count_index = static_cast<size_t>(c.decl_var_base) + i;
      const int32_t uses = count_index < c.xpromused.size() ? c.xpromused[count_index] : 0;
      // The priority is a quarter of the uses, halves rounded to even, plus a bonus of 25 minus
      // the size for anything under 25 bytes. With Optimize Variables on, 10 uses and 2 bytes give
      // 2 + 23 = 25; 100 uses and 40 bytes give 25 as well.
      d.declprepareuse = round_half_even(uses / 4.0);
      if (c.options.optimize_variables == 1) {
        const int32_t size = declaration_size(c, d);
        if (25 - size > 0) d.declprepareuse += 25 - size;
      }
      highest = std::max(highest, d.declprepareuse);
    }
    if (c.options.optimize_variables != 1) {
      for (size_t i = 0; i < queue.size(); ++i)
        if (!queue[i].declprepareime.empty() && !declare_pending(c, i)) return false;
    } else {
      // The highest priority goes first and equal ones stay in queue order. A failed declaration
      // ends the whole flush.
      for (int32_t priority = highest; priority >= 0; --priority)
        for (size_t i = 0; i < queue.size(); ++i)
          if (!queue[i].declprepareime.empty() && queue[i].declprepareuse == priority && !declare_pending(c, i))
            return false;
    }
  }
  for (int32_t level = 1; level <= c.deferred_max_level; ++level)
    for (const DeferredLine& line : c.deferred_lines)
      if (line.level == level) c.out.emit_line(line.text);
  c.last_user_var = c.var_count();
  return true;
}

}  // namespace

bool declaration_pass(CompileContext& c) {
  c.pending_declarations.clear();
  if (!c.second_run) c.decl_var_base = 0;
  reset_deferred_lines(c);
  c.out.emit_line(std::string(kCompiledProgramHeading) + " " + product_name + " v" + app_version);
  c.out.emit_line("; Microprocessor model: Z80");
  c.out.emit_line("; Clock frequency: " + c.host.clock_frequency_text());
  c.out.emit_line(";");

  c.current_scope = "global";
  SkipState s;
  for (c.current_line = 1; c.current_line <= c.source_line_count(); ++c.current_line) {
    SourceLine& line = c.line(c.current_line);
    // Taken before declare_line, so a Sub line has the outer scope and its End Sub still has the
    // routine's.
    line.xlinelabelscope = c.current_scope;
    if (const int32_t shown = c.errors_shown; !line.xlinelabel2.empty() && !check_unique_name(c, line.xlinelabel2))
      return report_error_once(c, shown, "Incorrect line label name.");
    // After the End of the main program, a label in global scope opens a subroutine. Its entry
    // follows the Sub entries of the prescan in the same order in each run, so the flag added in
    // the first run fits the index in the second.
    if (c.current_scope == "global" && c.main_ended && !line.xlinelabel2.empty()) {
      c.subroutines.push_back({line.xlinelabel2, line.xlinelabel1, 0, {}});
      if (!c.second_run) c.subroutine_used.push_back(false);
      c.in_subroutine = true;
      const int32_t index = static_cast<int32_t>(c.subroutines.size()) - 1;
      if (warn_unused_subroutine(c, routine_used(c.subroutine_used, index), c.current_line)) {
        c.current_scope = line.xlinelabel2;
        warn_if_calls_itself(c, kSubKind, line.xlinelabel2);
      } else {
        s.skip = true;
      }
    }
    if (!declare_line(c, line, s)) return false;
    if (s.skip) {
      // The full text stays, marked as left out, while the working text and the labels are emptied
      // so that later steps find nothing to compile.
      line.xlinijafull = "'NOT COMPILED: " + line.xlinijafull;
      line.xlinija.clear();
      line.xlinelabel1.clear();
      line.xlinelabel2.clear();
      line.xlinelabelscope.clear();
    }
    if (s.end_of_skip) s = {};
  }
  // A leftover main_ended would make the second run take labels of the main program for
  // subroutines.
  c.main_ended = c.in_subroutine = c.in_procedure = c.in_function = false;
  if (!flush_declarations(c)) return false;
  preallocate_string_temps(c);
  for (auto* table : {&c.procedures, &c.functions})
    for (RoutineEntry& routine : *table)
      for (RoutineArgument& argument : routine.arguments) strip_length_suffix(argument.name);
  return true;
}

}  // namespace corvanta
