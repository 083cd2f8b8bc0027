#include "line_pattern.h"

#include <array>
#include <utility>

#include "data_items.h"
#include "line_text.h"
#include "symbol_table.h"

namespace corvanta {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kAliases = {{
    {".ORG", "ORG"},         {".EQU", "EQU"},  {"=", "EQU"},    {".DB", "DB"},   {"DEFB", "DB"},
    {".DEFB", "DB"},         {".BYTE", "DB"},  {"BYTE", "DB"},  {".DW", "DW"},   {"DEFW", "DW"},
    {".DEFW", "DW"},         {".WORD", "DW"},  {"WORD", "DW"},  {".DS", "DS"},   {"DEFS", "DS"},
    {".DEFS", "DS"},         {".BLOCK", "DS"}, {"BLOCK", "DS"}, {".END", "END"}, {".INCLUDE", "INCLUDE"},
    {"#INCLUDE", "INCLUDE"},
}};

constexpr std::array<std::string_view, 22> kOperandWords = {"A", "B",  "C",  "D",  "E",  "H",  "L",   "I",
                                                            "R", "BC", "DE", "HL", "SP", "AF", "AF'", "NZ",
                                                            "Z", "NC", "PO", "PE", "P",  "M"};

bool is_operand_word(const std::string& upper) {
  if (upper.empty()) return true;
  for (auto word : kOperandWords) {
    if (word == upper) return true;
  }
  return false;
}

bool is_letter_or_underscore(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return (upper >= 'A' && upper <= 'Z') || c == '_';
}

// Splits at the first comma outside quotes: {before (trimmed), after (trimmed)}.
std::pair<std::string, std::string> cut_at_comma(const std::string& text) {
  const size_t comma = mask_quoted(text).find(',');
  if (comma == std::string::npos) return {trim(text), {}};
  return {trim(std::string_view(text).substr(0, comma)), trim(std::string_view(text).substr(comma + 1))};
}

// A prefix like IX or IXH is an index register only when nothing but a sign (or nothing) follows.
bool index_prefix_ends(std::string_view rest) {
  const size_t first = rest.find_first_not_of(' ');
  return first == std::string_view::npos || rest[first] == '+' || rest[first] == '-';
}

bool is_single_register(const std::string& upper) {
  return upper.size() == 1 && std::string_view("ABCDEHL").find(upper[0]) != std::string_view::npos;
}

// Appends the operand's pattern token to pattern; returns what stays for the expression slot.
std::string classify_operand(std::string operand, std::string& pattern) {
  const bool bracketed = operand.size() >= 2 && operand.front() == '(' && operand.back() == ')';
  if (bracketed) {
    pattern += '(';
    operand = trim(std::string_view(operand).substr(1, operand.size() - 2));
  }
  const std::string head = to_upper(operand.substr(0, 3));
  if ((head == "IXH" || head == "IXL" || head == "IYH" || head == "IYL") &&
      index_prefix_ends(std::string_view(operand).substr(3))) {
    pattern += head.substr(0, 2);
    pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(head[2])));
    operand = trim(std::string_view(operand).substr(3));
  } else if ((head.substr(0, 2) == "IX" || head.substr(0, 2) == "IY") &&
             index_prefix_ends(std::string_view(operand).substr(2))) {
    pattern += head.substr(0, 2);
    operand = trim(std::string_view(operand).substr(2));
  }
  std::string slot;
  const std::string upper = to_upper(operand);
  if (is_operand_word(upper)) {
    pattern += upper;
  } else {
    pattern += '*';
    slot = operand;
  }
  if (bracketed) pattern += ')';
  return slot;
}

}  // namespace

LabelSplit split_label(std::string_view text) {
  std::string line(text);
  // Quoted text is masked, so that a string holding " EQU " does not move the line.
  const std::string masked = mask_quoted(to_upper(line));
  if (masked.find(" EQU ") != std::string::npos || masked.find(" .EQU ") != std::string::npos ||
      masked.find(" = ") != std::string::npos) {
    line = trim_left(line);
  }
  if (line.empty() || !is_letter_or_underscore(line[0])) return {{}, line};
  const size_t colon = line.find(':');
  const size_t blank = line.find(' ');
  if (colon != std::string::npos && colon + 1 < line.size() && colon < blank) {
    line.insert(colon + 1, " ");
  }
  const size_t end = line.find(' ');
  LabelSplit split;
  split.label = to_upper(line.substr(0, end));
  if (!split.label.empty() && split.label.back() == ':') split.label.pop_back();
  split.rest = end == std::string::npos ? std::string() : line.substr(end);
  return split;
}

LinePattern build_line_pattern(std::string_view rest, const std::function<int32_t(const std::string&)>& evaluate_now) {
  LinePattern result;
  const std::string text = trim(rest);
  if (text.empty()) return result;
  const size_t blank = text.find(' ');
  result.mnemonic = to_upper(text.substr(0, blank));
  for (const auto& [written, becomes] : kAliases) {
    if (result.mnemonic == written) result.mnemonic = becomes;
  }
  const std::string operands = blank == std::string::npos ? std::string() : trim(text.substr(blank));

  std::string arg1, arg2, arg3;
  if (!operands.empty()) {
    std::tie(arg1, arg2) = cut_at_comma(operands);
    std::tie(arg2, arg3) = cut_at_comma(arg2);
  }
  if (result.mnemonic == "DB" || result.mnemonic == "DW") {
    arg1 = rewrite_data_list(arg1, arg2, arg3);
    arg2.clear();
    arg3.clear();
  }

  std::string& pattern = result.pattern;
  pattern = result.mnemonic;
  result.expr1 = arg1;
  result.expr2 = arg2;
  result.expr3 = arg3;
  const std::string& m = result.mnemonic;
  if (!result.expr1.empty()) {
    pattern += ' ';
    if (m == "EQU" || m == "ORG") {
      pattern += '*';
    } else {
      if (m == "BIT" || m == "SET" || m == "RES" || m == "IM") {
        const int32_t value = evaluate_now(result.expr1);
        if (value == kUndefinedValue) {
          result.error = "Invalid argument of the instruction. '" + result.expr1 + "'";
          return result;
        }
        pattern += std::to_string(value);
        result.expr1.clear();
      } else {
        result.expr1 = classify_operand(result.expr1, pattern);
      }
      if (!result.expr2.empty()) {
        pattern += ',';
        if (pattern == "OUT (C),") {
          pattern += to_upper(result.expr2);
          result.expr2.clear();
        } else {
          result.expr2 = classify_operand(result.expr2, pattern);
        }
      }
    }
  }
  if (result.expr1.empty() && !result.expr2.empty()) result.expr1 = std::exchange(result.expr2, {});
  if (!result.expr3.empty()) {
    pattern += ',';
    const std::string upper = to_upper(result.expr3);
    if (is_single_register(upper)) {
      pattern += upper;
      result.expr3.clear();
    } else {
      pattern += '*';
    }
  }
  return result;
}

std::string pattern_for_message(std::string_view pattern) {
  std::string out;
  for (char c : pattern) {
    if (c == '*') out += "<arg>";
    else out += c;
  }
  return out;
}

}  // namespace corvanta
