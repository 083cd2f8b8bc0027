// "ASM:" lines: Z80 assembly written by the user. Variable names become absolute addresses,
// constant names their values, and labels get internal names per routine in the second run,
// so two routines may use the same label. Names are matched as whole words in any case, outside
// quoted text and the comment.
#include <algorithm>
#include <cmath>
#include <optional>

#include "assembler/line_text.h"
#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/symbol_lookup.h"
#include "foundation/editor/line_length_bound.h"
#include "foundation/input_file.h"
#include "foundation/letter_case_fold.h"
#include "foundation/number_texts.h"
#include "foundation/plain_text.h"
#include "statements.h"

namespace corvanta {

namespace {

// A name as it is compared, in any letter case: as the assembler compares names, the letters
// of the code page beyond ASCII too (Lé and LÉ are one label). Each letter keeps its length in
// bytes, so positions in the key are positions in the text.
std::string name_key(std::string_view text) { return to_lower(code_page_capitals(text)); }

// A copy as name_key gives it with quoted text, the comment and the separators of assembly
// operands turned into blanks, between two blanks; a name is a whole word when blank + name +
// blank occurs in it. Quoted text is the assembler's string or character and the comment from a
// ";" outside quotes is the assembler's too, never a name (DB "a cat" ; the cat keeps both cats).
std::string asm_words_lower(const std::string& text) {
  std::string masked = mask_quoted(text);
  if (const size_t comment = masked.find(';'); comment != std::string::npos)
    std::fill(masked.begin() + static_cast<std::ptrdiff_t>(comment), masked.end(), ' ');
  std::string words = " " + name_key(masked) + " ";
  for (char& ch : words)
    if (std::string_view("\t(),+-*/\\&|^<>[]:").find(ch) != std::string_view::npos) ch = ' ';
  return words;
}

// Replaces every occurrence of the whole word `name` (any case): a loop label is named twice
// on its own line ("again: djnz again").
void replace_word(std::string& text, const std::string& name, const std::string& replacement) {
  const std::string words = asm_words_lower(text);
  const std::string word = " " + name_key(name) + " ";
  std::vector<size_t> starts;
  // Two occurrences may share the blank between them.
  for (size_t at = words.find(word); at != std::string::npos; at = words.find(word, at + word.size() - 1))
    starts.push_back(at);
  // From the last, so that the positions before it still hold.
  for (auto at = starts.rbegin(); at != starts.rend(); ++at) text.replace(*at, name.size(), replacement);
}

// A constant's value, rounded, as an operand: two hex digits below 256, else four, a negative
// value as its 16-bit two's complement (FFFFh for -1). Nothing outside -32768..65535, the values
// a 16-bit operand holds; a byte operand then gets the assembler's own range check.
std::optional<std::string> constant_operand(double value) {
  const double rounded = std::round(value);
  if (!(rounded >= -32768 && rounded <= 65535)) return std::nullopt;
  const auto v = static_cast<int32_t>(rounded);
  return hex_h_auto(v & 0xFFFF);
}

bool has_word(const std::string& words, const std::string& name) {
  return words.find(" " + name_key(name) + " ") != std::string::npos;
}

// The first word in the code page's capitals, as the assembler reads names and mnemonics.
std::string upper_first_word(const std::string& text) {
  const std::string trimmed = trim(text);
  const size_t blank = std::min(trimmed.find(' '), trimmed.size());
  return code_page_capitals(trimmed.substr(0, blank)) + trimmed.substr(blank);
}

bool register_inline_label(CompileContext& c, const std::string& label) {
  if (!c.inline_label_keys.insert(c.line_scope + "\n" + name_key(label)).second) return false;
  c.inline_labels.push_back({label, "", c.line_scope});
  return true;
}

template <typename Entries, typename Name>
void index_names(AsmNameIndex::Entries& index, const Entries& entries, int32_t first, int32_t last, Name name) {
  index.clear();
  for (int32_t i = first; i <= last; ++i) index[name_key(name(entries[i - 1]))].push_back(i);
}

void update_name_index(CompileContext& c) {
  AsmNameIndex& x = c.asm_names;
  const int32_t last_var = std::min(c.last_user_var, c.var_count());
  if (!x.built || x.variables_first != c.first_user_var || x.variables_last != last_var) {
    index_names(x.variables, c.variables, c.first_user_var, last_var,
                [](const VariableEntry& v) -> const std::string& { return v.var_names; });
    x.variables_first = c.first_user_var;
    x.variables_last = last_var;
  }
  if (!x.built || x.constants_size != c.constants.size()) {
    index_names(x.constants, c.constants, 1, static_cast<int32_t>(c.constants.size()),
                [](const ConstEntry& k) -> const std::string& { return k.const_names; });
    x.constants_size = c.constants.size();
  }
  // The first run only collects labels; the second names them from a table that no longer grows.
  if (c.second_run && (!x.built || x.labels_size != c.inline_labels.size())) {
    index_names(x.labels, c.inline_labels, 1, static_cast<int32_t>(c.inline_labels.size()),
                [](const InlineLabel& l) -> const std::string& { return l.inline_label_names; });
    x.labels_size = c.inline_labels.size();
  }
  x.built = true;
}

// The entries named by a word of the line, in table order.
std::vector<int32_t> mentioned(const AsmNameIndex::Entries& index, const std::string& words) {
  std::vector<int32_t> found;
  for (const std::string& word : split_text(words, " ")) {
    if (word.empty()) continue;
    if (const auto it = index.find(word); it != index.end())
      found.insert(found.end(), it->second.begin(), it->second.end());
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

bool replace_names(CompileContext& c, std::string& text) {
  update_name_index(c);
  if (c.second_run)
    for (int32_t i : mentioned(c.asm_names.labels, asm_words_lower(text))) {
      const InlineLabel& entry = c.inline_labels[i - 1];
      if (entry.inline_label_scopes == c.line_scope)
        replace_word(text, entry.inline_label_names, entry.inline_label_new_names);
    }

  std::string words = asm_words_lower(text);
  for (int32_t i : mentioned(c.asm_names.variables, words)) {
    const std::string name = c.variables[i - 1].var_names;
    if (!has_word(words, name)) continue;
    const int32_t v = find_variable(c, name);
    if (v == 0) continue;
    replace_word(text, name, hex4_h_lower(c.ix_base + c.variables[v - 1].var_offsets));
    words = asm_words_lower(text);
  }
  for (int32_t i : mentioned(c.asm_names.constants, words)) {
    const std::string name = c.constants[i - 1].const_names;
    if (!has_word(words, name)) continue;
    const int32_t k = find_const(c, name);
    if (k == 0) continue;
    const ConstEntry& visible = c.constants[k - 1];
    if (visible.const_is_string == 1)
      return report_error(c, "String constant can not be used in inline assembly: '" + name + "'.");
    const std::optional<std::string> operand = constant_operand(checked_const_value(visible.const_values));
    if (!operand)
      return report_error(c, "Constant value out of range (-32768 to 65535) in inline assembly: '" + name + "'.");
    replace_word(text, name, *operand);
    words = asm_words_lower(text);
  }
  return true;
}

// The line's strings are as typed, never taken out as literals: the .asm is UTF-8, and the
// assembler gives each character its byte.
bool emit_asm_line(CompileContext& c, const std::string& line) {
  std::string text = line.substr(4);
  if (!replace_names(c, text)) return false;
  if (text.empty()) return true;
  // A comment line (as in included assembly files) is no label: it goes out as written.
  if (text[0] == ';') {
    c.out.emit_line(text);
    return true;
  }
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

}  // namespace

void assign_inline_labels(CompileContext& c) {
  for (InlineLabel& entry : c.inline_labels) entry.inline_label_new_names = new_label_name(c);
}

// The names the line mentions become addresses and values, which may make it longer: one that
// comes to more than the editors open of a compiled program is refused, its comment aside.
bool compile_asm_line(CompileContext& c, const std::string& line) {
  const int32_t lines_before = c.out.asm_line_count();
  if (!emit_asm_line(c, line)) return false;
  if (c.out.asm_line_count() > lines_before && c.out.last_line_too_long())
    return report_error(c, "Line too long: in the compiled program it comes to more than " +
                               size_limit_text(compiled_line_limit) + ".");
  return true;
}

}  // namespace corvanta
