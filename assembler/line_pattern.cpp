#include "line_pattern.h"

#include <array>
#include <optional>
#include <utility>

#include "data_items.h"
#include "directive_table.h"
#include "foundation/letter_case_fold.h"
#include "foundation/plain_text.h"
#include "line_text.h"
#include "symbol_table.h"

namespace corvanta {
namespace {

constexpr std::array<std::string_view, 22> kOperandWords = {"A", "B",  "C",  "D",  "E",  "H",  "L",   "I",
                                                            "R", "BC", "DE", "HL", "SP", "AF", "AF'", "NZ",
                                                            "Z", "NC", "PO", "PE", "P",  "M"};

// Register names and conditions in any case; the upper-case form, or nothing when the text is none.
std::optional<std::string> operand_word(std::string_view text) {
  if (text.size() > 3) return std::nullopt;
  std::string upper = to_upper(text);
  if (upper.empty()) return upper;
  for (auto word : kOperandWords) {
    if (word == upper) return upper;
  }
  return std::nullopt;
}

bool is_letter_or_underscore(char c) { return is_ascii_letter(c) || c == '_'; }

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits at the first comma outside quotes: {before (trimmed), after (trimmed)}.
std::pair<std::string_view, std::string_view> cut_at_comma(std::string_view text) {
  const size_t comma = mask_quoted(text).find(',');
  if (comma == std::string::npos) return {trimmed(text), {}};
  return {trimmed(text.substr(0, comma)), trimmed(text.substr(comma + 1))};
}

// A prefix like IX or IXH is an index register only when nothing but a sign (or nothing) follows.
bool index_prefix_ends(std::string_view rest) {
  const size_t first = rest.find_first_not_of(' ');
  return first == std::string_view::npos || rest[first] == '+' || rest[first] == '-';
}

bool is_single_register(std::string_view text) {
  return text.size() == 1 && std::string_view("ABCDEHL").find(ascii_upper(text[0])) != std::string_view::npos;
}

// Appends the operand's pattern token to pattern; returns what stays for the expression slot.
std::string classify_operand(std::string_view operand, std::string& pattern) {
  const bool bracketed = operand.size() >= 2 && operand.front() == '(' && operand.back() == ')';
  if (bracketed) {
    pattern += '(';
    operand = trimmed(operand.substr(1, operand.size() - 2));
  }
  const std::string head = to_upper(operand.substr(0, 3));
  if ((head == "IXH" || head == "IXL" || head == "IYH" || head == "IYL") && index_prefix_ends(operand.substr(3))) {
    pattern += head.substr(0, 2);
    pattern += ascii_lower(head[2]);
    operand = trimmed(operand.substr(3));
  } else if ((head.substr(0, 2) == "IX" || head.substr(0, 2) == "IY") && index_prefix_ends(operand.substr(2))) {
    pattern += head.substr(0, 2);
    operand = trimmed(operand.substr(2));
  }
  std::string slot;
  if (const auto word = operand_word(operand)) {
    pattern += *word;
  } else {
    pattern += '*';
    slot = operand;
  }
  if (bracketed) pattern += ')';
  return slot;
}

// Whether the line defines a value (EQU, .EQU or =) outside quoted text, which lets its label
// stand after blanks. One masked copy, as a line may be megabytes long.
bool defines_value(std::string_view text) {
  std::string masked = mask_quoted(text);
  for (char& c : masked) c = ascii_upper(c);
  return masked.find(" EQU ") != std::string::npos || masked.find(" .EQU ") != std::string::npos ||
         masked.find(" = ") != std::string::npos;
}

}  // namespace

LabelSplit split_label(std::string_view text) {
  std::string_view line = text;
  if (defines_value(text)) {
    const size_t first = line.find_first_not_of(' ');
    line = first == std::string_view::npos ? std::string_view() : line.substr(first);
  }
  if (line.empty() || !is_letter_or_underscore(line[0])) return {{}, std::string(line)};
  const size_t colon = line.find(':');
  const size_t blank = line.find(' ');
  LabelSplit split;
  // A label glued to its instruction by a colon is read as if a blank followed the colon.
  if (colon != std::string_view::npos && colon + 1 < line.size() && colon < blank) {
    split.label = code_page_capitals(line.substr(0, colon));
    split.rest = " ";
    split.rest += line.substr(colon + 1);
    return split;
  }
  split.label = code_page_capitals(line.substr(0, blank));
  if (!split.label.empty() && split.label.back() == ':') split.label.pop_back();
  if (blank != std::string_view::npos) split.rest = line.substr(blank);
  return split;
}

LinePattern build_line_pattern(std::string_view rest, const std::function<int32_t(const std::string&)>& evaluate_now) {
  LinePattern result;
  // Views into rest: only the operands that stay expressions are copied.
  const std::string_view text = trimmed(rest);
  if (text.empty()) return result;
  const size_t blank = text.find(' ');
  // In the code page's capitals, as labels are: a message shows "ÉLAN:", not "éLAN:".
  result.mnemonic = code_page_capitals(text.substr(0, blank));
  const DirectiveRow* directive = directive_spelled(result.mnemonic);
  if (directive) result.mnemonic = directive->name;
  const std::string_view operands = blank == std::string_view::npos ? std::string_view() : trimmed(text.substr(blank));

  std::string_view arg1, arg2, arg3;
  if (!operands.empty()) {
    std::tie(arg1, arg2) = cut_at_comma(operands);
    std::tie(arg2, arg3) = cut_at_comma(arg2);
  }
  std::string data_list;
  if (directive && directive->operands == DirectiveOperands::kDataList) {
    data_list = rewrite_data_list(std::string(arg1), std::string(arg2), std::string(arg3));
    arg1 = data_list;
    arg2 = arg3 = {};
  }

  std::string& pattern = result.pattern;
  pattern = result.mnemonic;
  result.expr3 = arg3;
  const std::string& m = result.mnemonic;
  if (!arg1.empty()) {
    pattern += ' ';
    if (directive && directive->operands == DirectiveOperands::kOneExpression) {
      pattern += '*';
      result.expr1 = arg1;
      result.expr2 = arg2;
    } else {
      if (m == "BIT" || m == "SET" || m == "RES" || m == "IM") {
        const int32_t value = evaluate_now(std::string(arg1));
        if (value == kUndefinedValue) {
          result.expr1 = arg1;
          result.expr2 = arg2;
          result.error = "Invalid argument of the instruction. '" + result.expr1 + "'";
          return result;
        }
        pattern += std::to_string(value);
      } else {
        result.expr1 = classify_operand(arg1, pattern);
      }
      if (!arg2.empty()) {
        pattern += ',';
        if (pattern == "OUT (C),") {
          pattern += code_page_capitals(arg2);
        } else {
          result.expr2 = classify_operand(arg2, pattern);
        }
      }
    }
  } else {
    result.expr2 = arg2;
  }
  if (result.expr1.empty() && !result.expr2.empty()) result.expr1 = std::exchange(result.expr2, {});
  if (!result.expr3.empty()) {
    pattern += ',';
    if (is_single_register(arg3)) {
      pattern += to_upper(arg3);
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
