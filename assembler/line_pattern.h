// Reduction of a cleaned source line to its label, its instruction pattern (mnemonic, register
// names and conditions literally, every other operand as "*") and the operand expressions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvanta {

struct LabelSplit {
  std::string label;  // in the code page's capitals, without its trailing ":"; empty when none
  std::string rest;   // the mnemonic and operands, from the blank after the label on
};
LabelSplit split_label(std::string_view text);

struct LinePattern {
  std::string mnemonic;  // upper case, aliases resolved
  std::string pattern;
  std::string expr1, expr2, expr3;
  std::string error;  // set when the first operand of BIT, SET, RES or IM does not evaluate
};

// evaluate_now gives the value of the first operand of BIT, SET, RES and IM, or 7FFFFFFFh.
LinePattern build_line_pattern(std::string_view rest, const std::function<int32_t(const std::string&)>& evaluate_now);

// The pattern as error messages show it: every "*" as "<arg>".
std::string pattern_for_message(std::string_view pattern);

}  // namespace corvanta
