// The statement of an inline assembly line ("ASM:") as the compiler takes it: read by the
// rule the BASIC editors colour it by (foundation/inline_assembly_reading.h), the BASIC comment
// cut off, and the refused cuts with their messages.
#pragma once

#include <string>
#include <string_view>

#include "foundation/inline_assembly_reading.h"

namespace corvanta {

// Whether a statement is inline assembly: its first word begins with "ASM:", or its second
// does after a line label.
bool is_inline_assembly_line(std::string_view statement);

struct InlineAssemblyStatement {
  std::string text;  // tabs as blanks, the BASIC comment cut off, outer blanks removed
  InlineAssemblyFault fault = InlineAssemblyFault::none;
};

// The statement of a whole inline assembly line (label and "ASM:" included).
InlineAssemblyStatement inline_assembly_statement(std::string_view line);

// The message a fault is refused with; empty for none.
std::string inline_assembly_fault_message(InlineAssemblyFault fault);

}  // namespace corvanta
