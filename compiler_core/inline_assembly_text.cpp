/*
 * Wraps the shared inline assembly reader for the compiler, fixing the exact form of the mark and
 * turning faults into messages.
 */
#include "inline_assembly_text.h"

#include <algorithm>

#include "foundation/plain_text.h"

namespace corvanta {

bool is_inline_assembly_line(std::string_view statement) {
  return inline_assembly_start(statement, MarkCase::exact) != std::string_view::npos;
}

InlineAssemblyStatement inline_assembly_statement(std::string_view line) {
  std::string text(line);
  // Tabs go first, one blank for each, so the start and the comment position are both measured in
  // the same text that is cut below.
  std::replace(text.begin(), text.end(), '\t', ' ');
  const InlineAssemblyReading reading = read_inline_assembly(text, inline_assembly_start(text, MarkCase::exact));
  return {.text = trim(std::string_view(text).substr(0, reading.basic_comment)), .fault = reading.fault};
}

std::string inline_assembly_fault_message(InlineAssemblyFault fault) {
  switch (fault) {
    case InlineAssemblyFault::none: return {};
    case InlineAssemblyFault::open_quote: return "Quoted character not closed in inline assembly.";
    case InlineAssemblyFault::open_double_quote: return "Bad expression: Improper use of double quotes.";
    case InlineAssemblyFault::unfinished_operand: return "Operand cut short by a comment in inline assembly.";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace corvanta
