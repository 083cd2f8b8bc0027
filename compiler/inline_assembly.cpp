// "ASM:" lines: Z80 assembly written by the user. Variable names become absolute addresses,
// constant names their values, and labels get internal names per routine in the second run,
// so two routines may use the same label. Names are matched as whole words in any case.
#include <algorithm>
#include <cmath>

#include "compile_errors.h"
#include "name_rules.h"
#include "number_texts.h"
#include "source_lines.h"
#include "statements.h"
#include "symbol_lookup.h"
#include "variables.h"

namespace corvanta {

namespace {

// A lower-case copy with the separators of assembly operands turned into blanks, between two
// blanks; a name is a whole word when blank + name + blank occurs in it.
std::string asm_words_lower(const std::string& text) {
  std::string words = " " + to_lower(text) + " ";
  for (char& ch : words)
    if (std::string_view("\t(),+-*/\\&|^<>[]:").find(ch) != std::string_view::npos) ch = ' ';
  return words;
}

// Replaces the whole word `name` (any case) at its first occurrence; false when absent.
bool replace_word(std::string& text, const std::string& name, const std::string& replacement) {
  const std::string words = asm_words_lower(text);
  const size_t at = words.find(" " + to_lower(name) + " ");
  if (at == std::string::npos) return false;
  text.replace(at, name.size(), replacement);
  return true;
}

bool has_word(const std::string& words, const std::string& name) {
  return words.find(" " + to_lower(name) + " ") != std::string::npos;
}

std::string upper_first_word(const std::string& text) {
  std::string result = trim(text);
  for (size_t i = 0; i < result.size() && result[i] != ' '; ++i)
    result[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[i])));
  return result;
}

bool register_inline_label(CompileContext& c, const std::string& label) {
  const std::string lower = to_lower(label);
  for (const InlineLabel& entry : c.inline_labels)
    if (entry.inline_label_scopes == c.line_scope && to_lower(entry.inline_label_names) == lower) return false;
  c.inline_labels.push_back({label, "", c.line_scope});
  return true;
}

bool replace_names(CompileContext& c, std::string& text) {
  if (c.second_run)
    for (const InlineLabel& entry : c.inline_labels)
      if (entry.inline_label_scopes == c.line_scope)
        replace_word(text, entry.inline_label_names, entry.inline_label_new_names);

  std::string words = asm_words_lower(text);
  for (int32_t i = c.first_user_var; i <= c.last_user_var && i <= c.var_count(); ++i) {
    const std::string name = c.variables[i - 1].var_names;
    if (!has_word(words, name)) continue;
    const int32_t v = find_variable(c, name);
    if (v == 0) continue;
    replace_word(text, name, hex4_h_lower(c.ix_base + c.variables[v - 1].var_offsets));
    words = asm_words_lower(text);
  }
  for (const ConstEntry& constant : std::vector<ConstEntry>(c.constants)) {
    const std::string& name = constant.const_names;
    if (!has_word(words, name)) continue;
    const int32_t k = find_const(c, name);
    if (k == 0) continue;
    const ConstEntry& visible = c.constants[k - 1];
    if (visible.const_is_string == 1)
      return report_error(c, "String constant can not be used in inline assembly: '" + name + "'.");
    const auto value = static_cast<int32_t>(std::llround(std::stod(visible.const_values)));
    replace_word(text, name, value < 256 ? hex2_h_lower(value) : hex4_h_lower(value));
    words = asm_words_lower(text);
  }
  return true;
}

}  // namespace

void assign_inline_labels(CompileContext& c) {
  for (InlineLabel& entry : c.inline_labels) entry.inline_label_new_names = new_label_name(c);
}

bool compile_asm_line(CompileContext& c, const std::string& line) {
  std::string text = restore_literals(c, line).substr(4);
  if (!replace_names(c, text)) return false;
  if (text.empty()) return true;
  if (text[0] == ' ') {
    c.out.emit_instruction(upper_first_word(text));
    return true;
  }
  const size_t blank = text.find(' ');
  std::string label;
  std::string instruction;
  if (blank == std::string::npos) {
    label = text;
  } else {
    if (blank + 1 == text.size()) return report_error(c, "Syntax error.");
    label = trim(text.substr(0, blank));
    instruction = upper_first_word(text.substr(blank + 1));
  }
  if (label.ends_with(":")) label.pop_back();
  c.out.emit_label_line(label, instruction);
  if (!c.second_run && !register_inline_label(c, label))
    return report_error(c, "Assembler label name in the same scope already exists:\r\n" + label);
  return true;
}

}  // namespace corvanta
