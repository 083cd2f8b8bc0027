// The state of one compile that the front end's tables, lookups and checks share: compile
// flags and options, memory parameters, the source line table, includes and literals, the
// variable, constant and routine tables, the name registry, the RAM map, the run-time routine
// requests, warnings and reports. Tables that carry the first run's knowledge into the second
// (use counts, used flags, routine requests, inline labels) are emptied only when the first
// run starts. The code generator's output lines live beside it in CompileContext.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "compiler_host.h"
#include "foundation/included_files.h"
#include "routine_group_flags.h"

namespace corvanta {

// Options read at the start of every run; 1 = on.
struct CompilerOptions {
  int32_t show_warnings = 1;
  int32_t do_not_compile_unused = 0;
  int32_t initialize_variables = 0;
  int32_t optimize_variables = 1;
  int32_t dynamic_temp_vars = 0;
  int32_t tasm_compatible_listing = 0;
  int32_t opt_multiple_assignment = 0;
  int32_t opt_postinc_temp = 1;
  int32_t opt_ascii_print_temp = 1;
  int32_t opt_result_as_temp = 0;
  int32_t opt_byte_math_temps = 1;
  int32_t opt_optimize_string_temps = 1;
  int32_t opt_arbitrary_function_name = 0;
  int32_t opt_arbitrary_bit_names = 0;
  int32_t opt_relative_jumps = 1;
  int32_t opt_wide_bit_fields = 0;
  int32_t opt_i2c_stack = 1;

  static CompilerOptions read(CompilerHost& host);
};

// One line of the prepared source.
struct SourceLine {
  std::string xlinija;          // statement text: no comment, literals as placeholders
  std::string xlinijafull;      // the line as read (or its "'NOT COMPILED: " form)
  std::string xlinelabel1;      // internal label of a labelled line
  std::string xlinelabel2;      // the user's label
  std::string xlinelabelscope;  // scope in force at the line
};

struct RoutineArgument {
  std::string name;
  int32_t type = 0;
  int32_t mode = 0;  // 0 byval, 1 byref, 2 byrefout
  // A String written ByRef or ByRefOut: the routine gets the string's address (a StrPtr passed
  // ByVal) and, in a Byte beside it, the length the caller declared, which bounds its writes.
  bool string_by_reference = false;
};

// An entry of the subroutine, procedure or function table.
struct RoutineEntry {
  std::string name;
  std::string label;
  int32_t result_type = 0;  // functions only
  std::vector<RoutineArgument> arguments;
};

// A routine as the call graph names it: its kind ("Sub", "Proc" or "Function") and name.
struct RoutineName {
  std::string kind;
  std::string name;
  auto operator<=>(const RoutineName&) const = default;
};

// The calls from one routine to another (or to itself) the first run compiled, each once.
struct RoutineCallGraph {
  // Each caller's callees in the order their first calls were compiled.
  std::map<RoutineName, std::vector<RoutineName>> callees;
  // Every (caller, callee) pair recorded.
  std::set<std::pair<RoutineName, RoutineName>> calls;
};

struct VariableEntry {
  std::string var_names;
  int32_t var_offsets = -1;
  int32_t var_sizes = 0;
  int32_t var_types = 0;
  std::string var_scopes;
};

struct ConstEntry {
  std::string const_names;
  std::string const_values;
  std::string const_scopes;
  int32_t const_is_string = 0;
};

struct InlineLabel {
  std::string inline_label_names;
  std::string inline_label_new_names;
  std::string inline_label_scopes;
};

// The literal bounds of the innermost For loop that had them, for the array index warnings.
struct ForIndexRange {
  std::string for_index_name;  // "" when no range is recorded
  int32_t for_index_start = 0;
  int32_t for_index_end = 0;
};

struct DeferredLine {
  std::string text;
  int32_t level = 0;
};

// First entry per scope and name of a table that grows at its end and gives entries back from
// its end (the dynamic temporaries, a library routine's own variables), so that lookups keep
// their first-match order without scanning. Entries given back, or replaced by others since
// they were indexed, leave the index before the new ones enter it.
struct ScopedNameIndex {
  std::unordered_map<std::string, int32_t> first;  // scope + "\n" + name -> 1-based index
  std::vector<std::string> keys;                   // of the indexed entries, by position - 1

  template <typename Entries, typename Key>
  int32_t find(const Entries& entries, const std::string& scope, const std::string& name, Key key) {
    while (!keys.empty() && (keys.size() > entries.size() || keys.back() != key(entries[keys.size() - 1]))) {
      const auto it = first.find(keys.back());
      if (it != first.end() && it->second == static_cast<int32_t>(keys.size())) first.erase(it);
      keys.pop_back();
    }
    while (keys.size() < entries.size()) {
      keys.push_back(key(entries[keys.size()]));
      first.try_emplace(keys.back(), static_cast<int32_t>(keys.size()));
    }
    const std::string wanted = scope + "\n" + name;
    const auto it = first.find(wanted);
    if (it == first.end()) return 0;
    if (key(entries[it->second - 1]) == wanted) return it->second;
    clear();  // the table was emptied and filled again since: index it afresh
    return find(entries, scope, name, key);
  }
  void clear() {
    first.clear();
    keys.clear();
  }
};

// Every position (1-based) of each key in a table that grows at its end and gives entries back
// from its end (the dynamic temporaries), so that name tests need not scan the table. The key
// of an entry must not change while it is indexed; a table emptied must clear its index.
struct NamePositions {
  std::unordered_map<std::string, std::vector<int32_t>> positions;
  std::vector<std::string> keys;  // by position - 1

  // The positions holding the key, or null.
  template <typename Entries, typename Key>
  const std::vector<int32_t>* find(const Entries& entries, const std::string& wanted, Key key) {
    while (!keys.empty() && (keys.size() > entries.size() || keys.back() != key(entries[keys.size() - 1]))) {
      positions[keys.back()].pop_back();
      keys.pop_back();
    }
    while (keys.size() < entries.size()) {
      keys.push_back(key(entries[keys.size()]));
      positions[keys.back()].push_back(static_cast<int32_t>(keys.size()));
    }
    const auto it = positions.find(wanted);
    return it == positions.end() || it->second.empty() ? nullptr : &it->second;
  }
  void clear() {
    positions.clear();
    keys.clear();
  }
};

constexpr int32_t kMaxWords = 300;
constexpr int32_t kMaxRoutineArguments = 30;

struct CompileState {
  explicit CompileState(CompilerHost& host) : host(host) {}

  CompilerHost& host;
  std::filesystem::path last_path_2;  // the source folder
  CompilerOptions options;
  int32_t print_debug_comments = 0;
  CompilerDiagnostics diagnostics;

  // Driver state.
  bool compiling_flag = false;
  bool second_run = false;
  int32_t current_line = 0;
  int32_t error_line = 0;
  int32_t error_line_include = 0;
  std::string warnings_text;
  std::string last_warning;
  int32_t errors_shown = 0;  // error messages shown so far
  // While the library routines held as BASIC source are compiled, errors name the library line.
  bool compiling_appended_code = false;
  std::string appended_line_text;
  double compile_time_ms = 0;

  // Memory and print parameters.
  int32_t single_print_decimals = 3;
  int32_t string_max_length = 16;
  int32_t romend = 0x3FFF;
  int32_t ramstart = 0x4000;
  int32_t ramend = 0xFFFF;
  int32_t ix_base = 0xFF00;

  // Source line table (1-based through line()).
  std::vector<SourceLine> source_lines;
  int32_t source_line_count() const { return static_cast<int32_t>(source_lines.size()); }
  SourceLine& line(int32_t n) { return source_lines[n - 1]; }
  const SourceLine& line(int32_t n) const { return source_lines[n - 1]; }

  // Include tables; the files read once for both runs of a compile.
  IncludedFiles included_files;
  std::vector<std::string> include_paths;
  std::vector<std::string> include_texts;
  std::vector<int32_t> include_line_ends{0};
  int32_t include_count() const { return static_cast<int32_t>(include_paths.size()); }

  // Literal table: literal n is literal_texts[n - 1].
  std::vector<std::string> literal_texts;

  // Variables and constants (1-based indices in the lookups, 0 = none).
  std::vector<VariableEntry> variables;
  std::vector<uint8_t> xpromused;  // first-run use counts, by table index - 1
  int32_t var_count() const { return static_cast<int32_t>(variables.size()); }
  int32_t first_user_var = 1;
  int32_t last_user_var = 0;
  std::vector<ConstEntry> constants;

  // Name registry and scopes.
  std::vector<std::pair<std::string, std::string>> elements;  // name, scope
  std::unordered_set<std::string> element_keys;               // scope + "\n" + name
  mutable ScopedNameIndex variable_index;
  mutable ScopedNameIndex const_index;
  mutable NamePositions variable_positions;  // by name, any scope
  mutable NamePositions sized_positions;     // by name, entries with a size (arrays, Strings)
  std::string current_scope;
  std::string line_scope;
  int32_t label_counter = 0;
  std::string lookup_name;
  std::string lookup_scope;
  // What the user wrote for the value a temporary holds, so that a message never names one.
  std::unordered_map<std::string, std::string> temporary_texts;
  // The call the user wrote, by the Function's result variable, while an expression reads the
  // result straight from there: a message about that operand names the call.
  std::unordered_map<std::string, std::string> call_result_texts;
  int64_t lookup_address = 0;
  int32_t lookup_size = 0;

  ForIndexRange for_index_range;

  // Routine tables; used flags live apart, sized in the first run only.
  std::vector<RoutineEntry> subroutines;
  std::vector<RoutineEntry> procedures;
  mutable NamePositions procedure_positions;
  std::vector<RoutineEntry> functions;
  mutable NamePositions function_positions;  // by name without its [len] suffix
  std::vector<bool> subroutine_used;
  std::vector<bool> procedure_used;
  std::vector<bool> function_used;
  RoutineCallGraph routine_calls;
  bool strptr_in_use = false;

  // Declaration state.
  bool main_ended = false;
  bool in_subroutine = false;
  bool in_procedure = false;
  bool in_function = false;
  int32_t decl_var_base = 0;
  std::vector<DeferredLine> deferred_lines;
  int32_t deferred_max_level = 0;
  std::string declared_variables_text;

  // RAM map.
  std::vector<uint8_t> ram_map;
  int32_t ram_top_free = 0;  // every cell above it is taken
  int32_t ram_reserved = 0;
  int32_t last_system_offset = 0;

  // Run-time routine requests.
  std::array<bool, kRoutineFlagCount> routine_used_flags{};
  std::array<int32_t, kStringPartCount> string_part_flags{};

  // Inline-assembly labels.
  std::vector<InlineLabel> inline_labels;

  // Instruction usage of the last compile.
  std::array<int32_t, 67> usage_counts{};
  int32_t usage_total = 0;
};

}  // namespace corvanta
