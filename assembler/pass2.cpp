#include "pass2.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "assembler.h"
#include "data_items.h"
#include "foundation/number_texts.h"
#include "instruction_patterns.h"
#include "line_text.h"
#include "operand_checks.h"

namespace corvanta {
namespace {

// "message 'argument'", joined once: the argument may be a line of megabytes.
std::string with_quoted_argument(std::string_view message, std::string_view argument) {
  std::string text;
  text.reserve(message.size() + argument.size() + 3);
  text.append(message).append(" '").append(argument).append("'");
  return text;
}

void append_byte(std::string& text, int32_t value) {
  if (!text.empty()) text += ' ';
  text += hex2(static_cast<uint32_t>(value));
}

std::string repeated(int32_t count, int32_t value) {
  std::string text;
  text.reserve(count > 0 ? count * 3 : 0);
  for (int32_t i = 0; i < count; ++i) append_byte(text, value);
  return text;
}

struct DataKind {
  int32_t low;
  int32_t high;
  int32_t size;
  const char* range_text;
};
constexpr DataKind kDb{-128, 255, 1, "(-80-FFh (-128-255) value expected)"};
constexpr DataKind kDw{-32768, 65535, 2, "(-8000-FFFFh (-32768-65535) value expected)"};

std::string directive_argument_error(const DirectiveRow& directive) {
  return "Invalid argument of the " + std::string(directive.name) + " directive.";
}

// A quoted character that has no byte gets a message naming it as the source writes it, rather
// than the range or syntax message its failed value would give.
bool refuse_uncoded_character(Assembler& a, int32_t index, const std::string& expression) {
  const std::string character = uncoded_quoted_character(expression);
  if (character.empty()) return false;
  a.set_line_error(index, "The character '" + character + "' has no byte in the Windows-1252 code page.");
  return true;
}

// The bytes of a DB or DW list; empty after an error. Each item sees its own address.
std::string encode_data(Assembler& a, int32_t index, const DirectiveRow& directive, const DataKind& kind) {
  std::string text;
  DataItems items(a.asm_line_table[index].expr1);
  for (std::string item = items.next(); !item.empty(); item = items.next()) {
    if (refuse_uncoded_character(a, index, item)) return {};
    const int32_t v = a.evaluate_expression(item);
    if (v == kUndefinedValue || v < kind.low || v > kind.high) {
      a.set_line_error(index, directive_argument_error(directive) + " '" + item + "' " + kind.range_text);
      return {};
    }
    const int32_t unsigned_value = v < 0 ? v + (1 << (8 * kind.size)) : v;
    append_byte(text, unsigned_value & 0xFF);
    if (kind.size == 2) append_byte(text, unsigned_value >> 8);
    a.asm_pc += kind.size;
  }
  return text;
}

// Checks the operands and fills the template; empty after an error.
std::string encode_instruction(Assembler& a, const PatternEntry& entry, int32_t index, int32_t value1, int32_t value2) {
  const AsmLine& line = a.asm_line_table[index];
  if (entry.check1 == OperandCheck::kRelative && is_absolute_jump_target(line.expr1, a.asm_symbol_table)) {
    // Far outside the jump range either way; the clamp only keeps the subtraction defined.
    value1 = static_cast<int32_t>(std::max<int64_t>(int64_t{value1} - a.asm_pc, INT32_MIN));
  }
  bool failed = false;
  auto checked = [&](OperandCheck check, int32_t v) {
    CheckedOperand result = check_operand(check, v);
    if (!result.error.empty()) {
      a.set_line_error(index, result.error);
      failed = true;
    }
    return result.value;
  };
  value1 = checked(entry.check1, value1);
  value2 = checked(entry.check2, value2);
  if (failed) return {};

  std::string text;
  for (int i = 0; i < entry.length; ++i) {
    const uint8_t fixed = entry.bytes[i];
    switch (entry.sources[i]) {
      case TemplateByte::kFixed: append_byte(text, fixed); break;
      case TemplateByte::kValue1Byte: append_byte(text, value1); break;
      case TemplateByte::kValue2Byte: append_byte(text, value2); break;
      case TemplateByte::kValue1Low: append_byte(text, value1 % 0x100); break;
      case TemplateByte::kValue1High: append_byte(text, value1 / 0x100); break;
      case TemplateByte::kRelative: append_byte(text, (value1 - 2) & 0xFF); break;
      case TemplateByte::kVectorPlus: append_byte(text, fixed + value1); break;
    }
  }
  return text;
}

// EQU: the label's final value, now that every symbol is known.
void define_value(Assembler& a, int32_t index, const DirectiveRow& directive) {
  const AsmLine& line = a.asm_line_table[index];
  if (refuse_uncoded_character(a, index, line.expr1)) return;
  const int32_t value = a.evaluate_expression(line.expr1);
  const int32_t symbol = a.asm_symbol_table.find_label(line.expr2);
  if (value == kUndefinedValue) {
    a.set_line_error(index, with_quoted_argument(directive_argument_error(directive), line.expr1));
  } else if (symbol > 0) {
    a.asm_symbol_table[symbol].value = value;
  } else {
    a.set_line_error(index, "Label missing. '" + line.expr2 + "'");
  }
}

// The bytes of a directive's line; empty after an error. The values are those of the line's first
// two expressions where the directive takes operand values, else 0.
std::string write_directive(Assembler& a, int32_t index, const DirectiveRow& directive, int32_t value1,
                            int32_t value2) {
  switch (directive.kind) {
    case DirectiveKind::kOrg:
    case DirectiveKind::kEnd:
    case DirectiveKind::kInclude: return {};
    case DirectiveKind::kEqu: define_value(a, index, directive); return {};
    case DirectiveKind::kDb: return encode_data(a, index, directive, kDb);
    case DirectiveKind::kDw: return encode_data(a, index, directive, kDw);
    case DirectiveKind::kDs: {
      // Without a fill operand value2 is 0.
      const CheckedOperand fill = check_operand(OperandCheck::kByte, value2);
      if (fill.error.empty()) return repeated(value1, fill.value);
      a.set_line_error(index, fill.error);
      return {};
    }
  }
  return {};
}

// The values of the line's expressions, evaluated afresh; false after an error of the line.
bool evaluate_operands(Assembler& a, int32_t index, int32_t (&values)[3]) {
  const AsmLine& line = a.asm_line_table[index];
  const std::string* expressions[3] = {&line.expr1, &line.expr2, &line.expr3};
  for (int i = 0; i < 3; ++i) {
    if (expressions[i]->empty()) continue;
    if (refuse_uncoded_character(a, index, *expressions[i])) return false;
    values[i] = a.evaluate_expression(*expressions[i]);
    if (values[i] == kUndefinedValue) {
      a.set_line_error(index, with_quoted_argument("Invalid argument of the instruction.", *expressions[i]));
      return false;
    }
  }
  return true;
}

// Stores the line's opcode text, or gives it its error.
void pass2_line_values(Assembler& a, int32_t index) {
  AsmLine& line = a.asm_line_table[index];
  a.asm_pc = line.address;
  if (line.error_kind == kLineError) return;
  const PatternEntry* entry = line.pattern.empty() ? nullptr : find_pattern(line.pattern);
  const DirectiveRow* directive = entry ? entry->directive : nullptr;
  int32_t values[3] = {0, 0, 0};
  if ((!directive || directive->operand_values) && !evaluate_operands(a, index, values)) return;
  std::string text;
  if (directive) text = write_directive(a, index, *directive, values[0], values[1]);
  else if (entry) text = encode_instruction(a, *entry, index, values[0], values[1]);
  if (line.error_kind != kLineError) line.opcodes = std::move(text);
}

void pass2_line(Assembler& a, int32_t index) {
  pass2_line_values(a, index);
  // The expressions are done with; a line may be megabytes long, and the listing comes next.
  AsmLine& line = a.asm_line_table[index];
  std::string().swap(line.expr1);
  std::string().swap(line.expr2);
  std::string().swap(line.expr3);
}

}  // namespace

void run_pass2(Assembler& a) { a.walk_pass("Performing pass 2.", pass2_line); }

}  // namespace corvanta
