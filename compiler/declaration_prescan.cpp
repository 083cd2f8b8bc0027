// Prescan: line labels are taken off their lines and given internal labels, and the
// subroutine, procedure and function tables are filled, so that a call may come before the
// routine. Runs in both runs and builds everything afresh, so labels match between them.
#include "compile_passes.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/type_codes.h"
#include "dim_words.h"

namespace corvanta {

namespace {

// The arguments of a Proc or Function header, split at commas and trimmed.
bool read_arguments(CompileContext& c, std::string list, RoutineEntry& routine, const char* kind) {
  // Each turn cuts the first item off the list, so an empty list adds no argument and a comma
  // after the last item is accepted.
  while (!trim(list).empty()) {
    const size_t comma = list.find(',');
    std::string item = trim(list.substr(0, comma));
    list = comma == std::string::npos ? std::string() : list.substr(comma + 1);
    // Tested before the item is read: the argument that fills the last place is accepted, the next
    // one is an error.
    if (static_cast<int32_t>(routine.arguments.size()) == kMaxRoutineArguments)
      return report_error(
          c, std::string("Too many arguments of the ") + kind + " (" + std::to_string(kMaxRoutineArguments) + " max).");
    RoutineArgument argument;
    // Seven characters are the six of the prefix plus at least one of a name. ByVal leaves the
    // mode as it is without a prefix.
    if (item.size() >= 7 && to_lower(item.substr(0, 6)) == "byval ") item.erase(0, 6);
    if (item.size() >= 7 && to_lower(item.substr(0, 6)) == "byref ") {
      item.erase(0, 6);
      argument.mode = 1;
    }
    if (item.size() >= 10 && to_lower(item.substr(0, 9)) == "byrefout ") {
      item.erase(0, 9);
      argument.mode = 2;
    }
    // Without a blank the whole item serves as the clause too, so it fails the clause check and
    // the message shows it.
    const size_t blank = item.find(' ');
    const std::string name = blank == std::string::npos ? item : item.substr(0, blank);
    const std::string clause = blank == std::string::npos ? item : item.substr(blank + 1);
    if (const int32_t shown = c.errors_shown; !check_name(c, name, 0))
      return report_error_once(c, shown, "Incorrect argument name: '" + name + "'.");
    if (!is_as_type_clause(clause)) return report_error(c, "Incorrect argument declaration: '" + clause + "'.");
    argument.name = name;
    argument.type = type_code(clause.substr(3));
    // A String by reference is turned into a StrPtr with mode 0. string_by_reference keeps the
    // fact, since queue_arguments then adds a variable for the length of the caller's String.
    if (argument.type == type_string && argument.mode != 0) {
      argument.type = type_strptr;
      argument.mode = 0;
      argument.string_by_reference = true;
    }
    if (argument.type == type_strptr) c.strptr_in_use = true;
    routine.arguments.push_back(argument);
  }
  return true;
}

// The used flags are sized in the first run only; the second reads them.
void add_routine(CompileContext& c, std::vector<RoutineEntry>& table, std::vector<bool>& used, RoutineEntry entry) {
  table.push_back(std::move(entry));
  if (!c.second_run) used.push_back(false);
}

// Reads one line for what must be known before the declaration pass, and returns false once an
// error is reported. Other statements pass unchecked.
bool prescan_line(CompileContext& c, SourceLine& line) {
  std::vector<std::string> words = split_words(line.xlinija);
  if (words.empty()) return report_error(c, "Line too long.");
  const DimWords dim = rebuild_dim_words(line.xlinija, words);
  if (dim == DimWords::names_missing) return report_error(c, "Variable name(s) missing in Dim statement.");
  const std::string& w1 = words[1];
  if (w1 == "Dim" && words[3] == "As" && is_type_name(words[4]) && words[5].empty()) {
    if (words[4] == "StrPtr") c.strptr_in_use = true;
    return true;
  }
  // A line starting with "ASM:" may end in a colon without being a label.
  if (w1.ends_with(":") && !w1.starts_with("ASM:")) {
    if (w1 == ":") return report_error(c, "Label name missing.");
    const std::string label = w1.substr(0, w1.size() - 1);
    if (const int32_t shown = c.errors_shown; !check_name(c, label, 0))
      return report_error_once(c, shown, "Incorrect line label name.");
    line.xlinelabel1 = new_label_name(c);
    line.xlinelabel2 = label;
    // Skips the label, its colon and one blank: for "Start: x = 1" the label has 5 characters and
    // the text from position 7, "x = 1", remains. A label alone leaves an empty line.
    line.xlinija = label.size() + 2 < line.xlinija.size() ? line.xlinija.substr(label.size() + 2) : "";
    return true;
  }
  if (w1 == "Sub" && !words[2].empty() && words[3].empty()) {
    if (const int32_t shown = c.errors_shown; !check_name(c, words[2], 0))
      return report_error_once(c, shown, "Incorrect subroutine name.");
    add_routine(c, c.subroutines, c.subroutine_used, {words[2], new_label_name(c), 0, {}});
    return true;
  }
  if (w1 == "Proc" && !words[2].empty()) {
    const std::string header = line.xlinija.substr(5);
    const size_t open = header.find('(');
    if (!header.ends_with(")") || open == std::string::npos) return report_error(c, "Incorrect procedure declaration.");
    const std::string name = header.substr(0, open);
    if (const int32_t shown = c.errors_shown; !check_name(c, name, 0))
      return report_error_once(c, shown, "Incorrect procedure name.");
    add_routine(c, c.procedures, c.procedure_used, {name, new_label_name(c), 0, {}});
    // The entry must be in the table already, as the arguments are added to it in place. In "Foo(a
    // As Byte)" the parenthesis is at 3 and the length is 14, so 14 - 3 - 2 = 9 characters are
    // passed, "a As Byte".
    return read_arguments(c, header.substr(open + 1, header.size() - open - 2), c.procedures.back(), "procedure");
  }
  if (w1 == "Function" && !words[2].empty()) {
    const std::string header = line.xlinija.substr(9);
    const size_t open = header.find('(');
    // Searched from the opening parenthesis on, so the list ends at the first ")" after it and the
    // result type follows.
    const size_t close = open == std::string::npos ? std::string::npos : header.find(')', open);
    if (open == std::string::npos || header.find(')') == std::string::npos || close == std::string::npos)
      return report_error(c, "Incorrect function declaration.");
    // Two places on skips the parenthesis and a blank: in "Foo() As Byte" it stands at 4 and the
    // clause starts at 6. With nothing there the clause is empty.
    const std::string clause = close + 2 < header.size() ? header.substr(close + 2) : "";
    if (!is_as_type_clause(clause)) return report_error(c, "Incorrect function declaration: '" + clause + "'.");
    const int32_t result_type = type_code(clause.substr(3));
    if (result_type == type_strptr) c.strptr_in_use = true;
    const std::string name = header.substr(0, open);
    if (const int32_t shown = c.errors_shown; !check_name(c, name, 0))
      return report_error_once(c, shown, "Incorrect function name.");
    add_routine(c, c.functions, c.function_used, {name, new_label_name(c), result_type, {}});
    return read_arguments(c, header.substr(open + 1, close - open - 1), c.functions.back(), "function");
  }
  return true;
}

}  // namespace

bool prescan_declarations(CompileContext& c) {
  for (c.current_line = 1; c.current_line <= c.source_line_count(); ++c.current_line)
    if (!prescan_line(c, c.line(c.current_line))) return false;
  // Starts the reservation of each run from zero, so the first run's total does not carry over.
  c.ram_reserved = 0;
  return true;
}

}  // namespace corvanta
