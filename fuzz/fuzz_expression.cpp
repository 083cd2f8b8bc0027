// The expression evaluator and the line pattern builder on one line of text, without files:
// a few symbols defined (one still without a value), precedence and the location counter from
// the first bytes, and the evaluation log written as well.
#include <cstdint>
#include <string>

#include "assembler/expression_evaluator.h"
#include "assembler/line_pattern.h"
#include "assembler/symbol_table.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvanta;
  FuzzInput input(data, size);
  const uint8_t flags = input.byte();
  const uint16_t pc = input.word();

  static const AsmSymbolTable symbols = [] {
    AsmSymbolTable table;
    table[table.add("START", 1)].value = 0x100;
    table[table.add("NEG", 2)].value = -5;
    table[table.add("BIG", 3)].value = 0x7FFFFFFE;
    table.add("LATER", 4);
    return table;
  }();
  const ExpressionContext context{symbols, pc, (flags & 1) != 0};
  const std::string text(input.rest());
  std::string log;
  const int32_t value = evaluate_expression(text, context);
  fuzz_check(evaluate_expression(text, context, &log) == value);

  const auto evaluate_now = [&context](const std::string& operand) { return evaluate_expression(operand, context); };
  build_line_pattern(text, evaluate_now);
  const LabelSplit split = split_label(text);
  const LinePattern built = build_line_pattern(split.rest, evaluate_now);
  fuzz_check(pattern_for_message(built.pattern).find('*') == std::string::npos);
  return 0;
}
