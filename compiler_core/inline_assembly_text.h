// How an inline assembly line ("ASM:") is read before the compiler looks at it. Its quotes and
// its ";" comment are the assembler's, so an apostrophe that opens a quoted character ('A',
// ';', A'x', H'FF') or ends AF' stays in the line; any other apostrophe begins a BASIC comment,
// as "//" does outside quotes.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// Whether a statement is inline assembly: its first word begins with "ASM:", or its second
// does after a line label.
bool is_inline_assembly_line(std::string_view statement);

enum class InlineAssemblyFault {
  none,
  open_quote,          // an apostrophe where an operand goes opens a quote the line never closes
  open_double_quote,   // a double quote the line never closes
  unfinished_operand,  // a BASIC comment cuts the line after a comma, an operator or "("
};

struct InlineAssemblyStatement {
  std::string text;  // tabs as blanks, the BASIC comment cut off, outer blanks removed
  InlineAssemblyFault fault = InlineAssemblyFault::none;
};

// The statement of a whole inline assembly line (label and "ASM:" included).
InlineAssemblyStatement inline_assembly_statement(std::string_view line);

// The message a fault is refused with; empty for none.
std::string inline_assembly_fault_message(InlineAssemblyFault fault);

}  // namespace corvanta
