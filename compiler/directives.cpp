// The directives compiled during code generation: #sim and #simio leave comment lines that the
// simulator's loader turns into memory and port settings, #define sets a compiler parameter.
#include <cmath>

#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/symbol_lookup.h"
#include "foundation/number_texts.h"
#include "statements.h"

namespace corvanta {

bool sim_directive(CompileContext& c, const std::string& argument, const std::string& value_word, bool port) {
  if (argument.size() < 2 || !argument.starts_with("(") || !argument.ends_with(")"))
    return report_error(c, "Incorrect format of the directive argument (parentheses expected):\r\n'" + argument + "'.");
  std::string target = argument.substr(1, argument.size() - 2);
  std::string bit;
  if (const size_t dot = target.find('.'); dot != std::string::npos) {
    bit = target.substr(dot + 1);
    target.resize(dot);
    if (!check_ushort_const(c, bit)) return false;
    if (checked_const_value(bit) > 7) return report_error(c, "Bit position out of range (0-7).");
  }
  if (!(port ? check_ushort_const(c, target) : check_uinteger_const(c, target))) return false;
  std::string value = value_word;
  if (bit.empty()) {
    if (!check_ushort_const(c, value)) return false;
  } else {
    if (!check_bit_const(c, value)) return false;
    if (value == "255") value = "1";
  }
  c.out.emit_line(std::string(port ? ";       #simio (" : ";       #sim (") + target + (bit.empty() ? "" : "." + bit) +
                  ")=" + value);
  return true;
}

bool define_directive(CompileContext& c, const std::string& name, const std::string& value_word) {
  std::string value = value_word;
  if (lookup_variable(c, value, 0, 0) != 0) value = std::to_string(c.lookup_address);
  if (!check_long_const(c, value)) return false;
  const auto v = static_cast<int64_t>(std::llround(checked_const_value(value)));
  const auto display = [](int64_t number) {
    return std::to_string(number) + "/" + hex4h(static_cast<uint32_t>(number));
  };
  struct Parameter {
    const char* name;
    int64_t low, high;
    int32_t CompileState::*target;
    const char* range;
  };
  static constexpr Parameter kParameters[] = {
      {"ROMEND", 1023, 64511, &CompileState::romend, "[03FFh-FBFFh/1023-64511 allowed range]"},
      {"RAMSTART", 1024, 64512, &CompileState::ramstart, "[0400h-FC00h/1024-64512 allowed range]"},
      {"RAMEND", 2047, 65535, &CompileState::ramend, "[07FFh-FFFFh/2047-65535 allowed range]"},
      {"SINGLE_DECIMAL_PLACES", 1, 6, &CompileState::single_print_decimals, "[1-6 allowed range]"},
      {"PRINT_SINGLE_DIGITS", 1, 6, &CompileState::single_print_decimals, "[1-6 allowed range]"},
      {"STRING_MAX_LENGTH", 8, 100, &CompileState::string_max_length, "[8-100 allowed range]"},
  };
  for (const Parameter& p : kParameters) {
    if (name != p.name) continue;
    if (v < p.low || v > p.high) return report_error(c, std::string("Invalid value of parameter ") + p.range + ".");
    // A compile has one value of each parameter: the last one the first run met, which saw
    // every line and every routine. The second run placed its variables and sized its buffers
    // with it before its first line, so here it only shows it: a value changed half-way would
    // give the code after the line other addresses and other text widths than the buffers and
    // the print routine have.
    if (!c.second_run) c.*p.target = static_cast<int32_t>(v);
    c.out.emit_line(";       The value of '" + name + "' is " + display(c.second_run ? c.*p.target : v));
    return true;
  }
  return report_error(c, "Unrecognized parameter.");
}

}  // namespace corvanta
