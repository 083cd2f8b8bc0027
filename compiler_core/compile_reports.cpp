/*
 * Collects facts while a program is compiled and turns them into warnings and text tables. The
 * unused-item checks stay silent in the first run and in the second judge by the use counts and
 * flags it left, their result telling the caller whether to compile the item. Declared variables
 * add one row each to a text that user_variables_table later puts under a heading. Instruction
 * counts are taken from the finished assembler text and stay in the state, so
 * count_instruction_usage has to run before instruction_usage_table.
 */
#include "compile_reports.h"

#include <array>

#include "compile_errors.h"
#include "foundation/number_texts.h"
#include "name_rules.h"

namespace corvanta {

namespace {

// A trailing blank, or CR LF, keeps "CP " from counting "CPL" and "CPD" from counting "CPDR".
constexpr std::array<std::string_view, 67> kUsagePatterns{
    "ADC ", "ADD ",    "AND ", "BIT ",  "CALL ", "CCF",  "CP ",     "CPD\r\n", "CPDR",    "CPI\r\n", "CPIR", "CPL",
    "DAA",  "DEC ",    "DI",   "DJNZ ", "EI",    "EX ",  "EXX",     "HALT",    "IM ",     "IN ",     "INC ", "IND\r\n",
    "INDR", "INI\r\n", "INIR", "JP ",   "JR ",   "LD ",  "LDD\r\n", "LDDR",    "LDI\r\n", "LDIR",    "NEG",  "NOP",
    "OR ",  "OTDR",    "OTIR", "OUT ",  "OUTD",  "OUTI", "POP ",    "PUSH ",   "RES ",    "RET",     "RETI", "RETN",
    "RL ",  "RLA",     "RLC ", "RLCA",  "RLD",   "RR ",  "RRA",     "RRC ",    "RRCA",    "RRD",     "RST ", "SBC ",
    "SCF",  "SET ",    "SLA ", "SRA ",  "SRL ",  "SUB ", "XOR "};

// Strips the blank or CR LF that only serves the matching, so that "CPD\r\n" is listed as "CPD".
std::string plain_mnemonic(std::string_view pattern) {
  std::string result;
  for (char c : pattern)
    if (c != ' ' && c != '\r' && c != '\n') result += c;
  return result;
}

// The second run's warning about an unused item on the line; false when the item is left out.
bool warn_unused(CompileState& state, int32_t line, const char* kind) {
  const std::string head = "Line " + std::to_string(line) + ": Unused " + kind;
  const std::string& text = state.line(line).xlinijafull;
  if (state.options.do_not_compile_unused == 1) {
    add_warning(state, head + ". Not compiled: " + text + "\r\n");
    return false;
  }
  add_warning(state, head + ": " + text + "\r\n");
  return true;
}

// In the first run a use may still follow further down the source, so everything is compiled and
// nothing is warned about.
bool warn_unused_routine(CompileState& state, bool used, int32_t line, const char* kind) {
  if (!state.second_run || used) return true;
  return warn_unused(state, line, kind);
}

}  // namespace

void reset_deferred_lines(CompileState& state) { state.deferred_lines.clear(); }

void add_deferred_line(CompileState& state, const std::string& text) { state.deferred_lines.push_back({text, 0}); }

// Changes only the line added last, so it must follow its add_deferred_line before another line is
// added; with no lines it does nothing.
void set_deferred_level(CompileState& state, int32_t level) {
  if (!state.deferred_lines.empty()) state.deferred_lines.back().level = level;
}

int32_t count_occurrences(std::string_view text, std::string_view pattern) {
  // An empty pattern is found at every position and would never move the search on, so the loop
  // would not end.
  if (pattern.empty()) return 0;
  int32_t count = 0;
  // Resumes after the whole match: "aa" is counted twice in "aaaa", not three times.
  for (size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + pattern.size()))
    ++count;
  return count;
}

void reset_variable_table(CompileState& state) {
  // The indexes are emptied along with the table, because NamePositions relies on being cleared
  // whenever its table is.
  state.variables.clear();
  state.variable_index.clear();
  state.variable_positions.clear();
  state.sized_positions.clear();
  // The second run still needs the first run's counts, which warn_unused_declaration reads by
  // table index.
  if (!state.second_run) state.xpromused.clear();
}

// A positive further counts as use by itself. An index outside xpromused, 0 included, has no
// recorded use and is treated as unused.
bool warn_unused_declaration(CompileState& state, int32_t index, int32_t line, int32_t further) {
  if (!state.second_run || further > 0) return true;
  if (index >= 1 && index <= static_cast<int32_t>(state.xpromused.size()) && state.xpromused[index - 1] > 0)
    return true;
  return warn_unused(state, line, "declaration");
}

bool warn_unused_subroutine(CompileState& s, bool used, int32_t line) {
  return warn_unused_routine(s, used, line, "subroutine");
}
bool warn_unused_procedure(CompileState& s, bool used, int32_t line) {
  return warn_unused_routine(s, used, line, "procedure");
}
bool warn_unused_function(CompileState& s, bool used, int32_t line) {
  return warn_unused_routine(s, used, line, "function");
}

void clear_declared_variables(CompileState& state) { state.declared_variables_text.clear(); }

std::string format_report_row(int32_t w1, int32_t w2, int32_t w3, int32_t w4, const std::string& t1,
                              const std::string& t2, const std::string& t3, const std::string& t4) {
  std::string row;
  // Characters by which the row has run past its planned columns; the next column gives them back
  // from its padding.
  int32_t c = 0;
  const std::array<std::pair<int32_t, const std::string*>, 4> columns{{{w1, &t1}, {w2, &t2}, {w3, &t3}, {w4, &t4}}};
  for (const auto& [width, text] : columns) {
    const auto length = static_cast<int32_t>(text->size());
    if (c + length >= width) {
      row += *text + " ";
      // With widths of 10, a 12-character text takes 13 with its blank and leaves c = 3; a
      // following "Long" then gets 3 blanks instead of 6, and the row is back in step at 20.
      c = c + length - width + 1;
    } else {
      row += *text + std::string(width - c - length, ' ');
      c = 0;
    }
  }
  return row;
}

// Looks at the last table entry only, so it has to be called after each variable is added and
// before the next one. Types without a case below get no row.
void append_declared_variable(CompileState& state) {
  if (state.variables.empty()) return;
  const VariableEntry& v = state.variables.back();
  // The Byte beside a String passed by reference is the compiler's, not the user's.
  if (v.var_names.starts_with(kTemporaryPrefix)) return;
  std::string name;
  switch (v.var_types) {
    case 1: name = "Boolean"; break;
    case 2: name = "Short"; break;
    case 3: name = "Integer"; break;
    case 4: name = "Long"; break;
    case 5: name = "Single"; break;
    case 6: name = "String"; break;
    case 10: name = "StrPtr"; break;
    case 12: name = "UShort"; break;
    case 13: name = "UInteger"; break;
    case 14: name = "ULong"; break;
    default: return;
  }
  // The address is the base plus the entry's offset: 0xFF00 and 16 give 0xFF10.
  state.declared_variables_text +=
      format_report_row(10, 10, 10, 10, v.var_names, name,
                        hex4(static_cast<uint32_t>(state.ix_base + v.var_offsets)) + "H", v.var_scopes) +
      "\r\n";
}

std::string user_variables_table(const CompileState& state) {
  return format_report_row(10, 10, 10, 10, "Name", "Type", "Address", "Scope") + "\r\n" + std::string(45, '-') +
         "\r\n" + state.declared_variables_text;
}

void count_instruction_usage(CompileState& state, std::string_view asm_text) {
  state.usage_total = 0;
  for (size_t i = 0; i < kUsagePatterns.size(); ++i) {
    // The tab in front keeps a pattern from matching in the middle of a word. Counts are stored by
    // pattern position, so usage_counts must have as many elements as kUsagePatterns.
    state.usage_counts[i] = count_occurrences(asm_text, "\t" + std::string(kUsagePatterns[i]));
    state.usage_total += state.usage_counts[i];
  }
}

std::string instruction_usage_table(const CompileState& state) {
  std::string text = "Total: " + std::to_string(state.usage_total) + " instructions used.\r\n" + std::string(45, '-') +
                     "\r\n" + format_report_row(15, 10, 0, 0, "Instruction", "Number", "", "") + "\r\n" +
                     std::string(30, '-') + "\r\n";
  // Two passes over the same patterns list those with a count first and those at zero after them,
  // each group in table order.
  for (bool used : {true, false})
    for (size_t i = 0; i < kUsagePatterns.size(); ++i)
      if ((state.usage_counts[i] > 0) == used)
        text += format_report_row(15, 10, 0, 0, plain_mnemonic(kUsagePatterns[i]),
                                  std::to_string(state.usage_counts[i]), "", "") +
                "\r\n";
  return text;
}

}  // namespace corvanta
