// Dim and Const: constants recorded with their value comment, the clearing code of declared
// variables, the compiler's system variables and the VarAddr() substitution applied to each
// line before it is compiled.

#include "compiler_core/compile_errors.h"
#include "compiler_core/constant_checks.h"
#include "compiler_core/name_rules.h"
#include "compiler_core/ram_map.h"
#include "compiler_core/symbol_lookup.h"
#include "compiler_core/type_codes.h"
#include "compiler_core/variables.h"
#include "foundation/number_literals.h"
#include "foundation/number_texts.h"
#include "statements.h"

namespace corvanta {

bool declare_const(CompileContext& c, const std::string& name, const std::string& value_word) {
  const int32_t shown = c.errors_shown;
  // Both checks run before either result is tested, so each can report its own error.
  const bool name_ok = check_name(c, name, 0);
  const bool unique_ok = check_unique_name(c, name);
  if (!name_ok || !unique_ok) return report_error_once(c, shown, "Incorrect constant name.");
  std::string value = value_word;
  const bool is_string = string_argument_as_written(c, value) > 0;
  if (!is_string) {
    // The string test works on value and may have changed it, so a number starts again from the
    // word as written.
    value = value_word;
    // The form picks the check: a point means Single, even with a minus sign, a minus alone means
    // Long, and the rest is unsigned. So "-1.5" is checked as a Single.
    if (value.find('.') != std::string::npos) {
      if (!check_single_value(c, value)) return false;
    } else if (value.find('-') != std::string::npos) {
      if (!check_long_const(c, value)) return false;
      // A negative number can come back raised by 2^32: 4294967291 - 4294967296 gives -5, the text
      // that is recorded.
      const double raised = checked_const_value(value);
      value = whole_number_text(raised >= 2147483648.0 ? raised - 4294967296.0 : raised);
    } else if (!check_ulong_const(c, value)) {
      return false;
    }
  }
  c.constants.push_back({name, value, c.current_scope, is_string ? 1 : 0});
  c.out.emit_line(";       The value of '" + name + "' (" + c.current_scope + ") is " +
                  (is_string ? "\"" + value + "\"" : value));
  return true;
}

// Emits Z80 code that clears count bytes from offset upwards, its shape chosen by reach and size.
// A string_mode other than 0 clears even when Initialize Variables is off.
void zero_fill(CompileContext& c, int32_t offset, int32_t count, int32_t string_mode) {
  if (string_mode == 0 && c.options.initialize_variables != 1) return;
  const std::string address = absolute_address_text(c, offset) + "H";
  // An IX displacement is one signed byte and reaches down to -128, so variables farther down are
  // addressed through HL. With offset -10 and count 4 the loop writes IX-0AH, 09H, 08H and 07H.
  if (offset >= -126 && (count == 1 || count == 2 || count == 4)) {
    c.out.emit_instruction("XOR A");
    for (int32_t k = 0; k < count; ++k) c.out.emit_instruction("LD (IX-" + hex2_asm(-offset - k) + "H),A");
  } else if (count <= 4) {
    c.out.emit_instruction("XOR A");
    c.out.emit_instruction("LD HL," + address);
    c.out.emit_instruction("LD (HL),A");
    for (int32_t k = 1; k < count; ++k) {
      c.out.emit_instruction("INC HL");
      c.out.emit_instruction("LD (HL),A");
    }
  } else if (count > 256) {
    const std::string label = new_label_name(c);
    c.out.emit_instruction("LD HL," + address);
    c.out.emit_instruction("LD BC," + std::to_string(count));
    c.out.emit_label_line(label, "");
    // DEC BC sets no flags, so B OR C tests for zero. That overwrites A, which is why XOR A stands
    // inside the loop.
    for (const char* line : {"XOR A", "LD (HL),A", "INC HL", "DEC BC", "LD A,B", "OR C"}) c.out.emit_instruction(line);
    c.out.emit_instruction("JR NZ," + label);
  } else {
    const std::string label = new_label_name(c);
    c.out.emit_instruction("XOR A");
    c.out.emit_instruction("LD HL," + address);
    // DJNZ decrements B before testing it, so 0 gives the 256 turns that a byte cannot hold. It
    // leaves A alone, so one XOR A before the loop is enough.
    c.out.emit_instruction("LD B," + std::to_string(count == 256 ? 0 : count));
    c.out.emit_label_line(label, "");
    c.out.emit_instruction("LD (HL),A");
    c.out.emit_instruction("INC HL");
    c.out.emit_instruction("DJNZ " + label);
  }
}

bool init_variable(CompileContext& c, const std::string& item, const std::string&) {
  const auto width = [](int32_t type) {
    switch (type) {
      case type_bit:
      case type_short: return 1;
      case type_integer:
      case type_strptr: return 2;
      case type_long:
      case type_single: return 4;
      default: return 0;
    }
  };
  if (const size_t open = item.find('('); open != std::string::npos) {
    if (!item.ends_with(")")) return true;
    const std::string array = item.substr(0, open);
    const int32_t type = variable_type(c, array, 0);
    // The lookup just above leaves the address in lookup_address, so it is read before another
    // lookup can replace it.
    const auto offset = static_cast<int32_t>(c.lookup_address);
    // Ten Long elements make 10 * 4 = 40 bytes, which zero_fill clears with its DJNZ loop.
    const int32_t count = parse_number(item.substr(open + 1, item.size() - open - 2));
    if (width(type) > 0) zero_fill(c, offset, count * width(type), 0);
    return true;
  }
  std::string name = item;
  strip_length_suffix(name);
  const int32_t type = variable_base_type(c, name);
  const auto offset = static_cast<int32_t>(c.lookup_address);
  // A String has just its first byte cleared, whatever the Initialize Variables option says.
  if (type == type_string) zero_fill(c, offset, 1, 1);
  else if (width(type) > 0) zero_fill(c, offset, width(type), 0);
  return true;
}

bool reserve_system_var(CompileContext& c, const std::string& name, int32_t size) {
  // An offset of 0 stands for failure, so no variable is placed there.
  const int32_t offset = alloc_ram(c, size);
  if (offset == 0)
    return report_plain_error(
        c, "The compiler could not allocate an appropriate memory location for a system variable declaration.\r\n" +
               (name.empty() ? std::string("(unnamed system variable)") : name) + " (" + std::to_string(size) +
               " bytes)");
  const std::string address = absolute_address_text(c, offset) + "H";
  // The name is defined in the second run only; the first just reserves the bytes. An unnamed
  // variable leaves at most a comment line.
  if (!name.empty() && c.second_run) c.out.emit_label_line(name, ".EQU " + address);
  if (name.empty() && c.print_debug_comments == 1)
    c.out.emit_line(";       system reserve declaration; address: " + address + "; length: " + std::to_string(size));
  c.last_system_offset = offset;
  return true;
}

bool replace_varaddr(CompileContext& c, std::string& text) {
  // Taking the last occurrence first resolves a VarAddr inside the argument of another before the
  // outer one. Each turn replaces the copies of its token, so the search moves on.
  for (size_t at = text.rfind("VarAddr"); at != std::string::npos; at = text.rfind("VarAddr")) {
    // The argument runs to the matching ")", so that an element is taken, and quoted, with its
    // index whole.
    const size_t open = text.find('(', at);
    const size_t close = open == at + 7 ? closing_parenthesis(text, open) : std::string::npos;
    if (close == std::string::npos) return report_error(c, "Syntax error in 'VarAddr'. Improper use of parentheses.");
    const std::string token = text.substr(at, close - at + 1);
    // Eight characters are "VarAddr(" and the ninth is the closing parenthesis: "VarAddr(x)" has
    // 10, which leaves 1, "x".
    const std::string name = token.substr(8, token.size() - 9);
    const int32_t type = lookup_variable(c, name, 0, 0);
    // An element with a variable index has no address the program could be given.
    if (type == type_none || c.lookup_address > 0)
      return report_error(c, "Error in 'VarAddr'. Incorrect variable name: '" + name + "'.");
    const std::string address = absolute_address_text(c, c.lookup_address) + "H";
    for (size_t found = text.find(token); found != std::string::npos; found = text.find(token, found))
      text.replace(found, token.size(), address);
  }
  return true;
}

}  // namespace corvanta
