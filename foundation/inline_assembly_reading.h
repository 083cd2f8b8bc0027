// How the characters of an inline assembly line ("ASM:") of a BASIC source read, for the compiler
// and the BASIC editors' colouring alike. Its quotes and its ";" comment are the assembler's, so
// an apostrophe that opens a quoted character ('A', ';', ''', 'it''s', A'x', H'FF') or ends AF'
// belongs to the line; any other apostrophe begins a BASIC comment, as "//" does outside quotes.
// Tabs read as blanks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvanta {

enum class MarkCase {
  exact,    // "ASM:" in capitals only, as the compiler takes it
  ignored,  // "asm:" in any letter case
};

// Whether the text begins with "ASM:" (in ASCII letters, whatever the locale).
bool begins_with_asm_mark(std::string_view text, MarkCase mark_case);

// Where the assembly text of a line begins, just after the "ASM:" that begins its first word, or
// its second after a line label and one blank or tab; npos for a line that is no inline
// assembly. The line begins with its first word.
size_t inline_assembly_start(std::string_view line, MarkCase mark_case);

enum class InlineAssemblyFault {
  none,
  open_quote,          // an apostrophe where an operand goes opens a quote the line never closes
  open_double_quote,   // a double quote the line never closes
  unfinished_operand,  // a BASIC comment cuts the line after a comma, an operator or "("
};

// A quoted character or string, its quotes included; one never closed runs to the line's end.
struct QuotedPart {
  size_t begin = 0;
  size_t end = 0;
  bool operator==(const QuotedPart&) const = default;
};

struct InlineAssemblyReading {
  std::vector<QuotedPart> quoted;
  size_t assembler_comment = std::string_view::npos;  // the ";" of the assembler's comment
  size_t basic_comment = std::string_view::npos;      // the "'" or "//" a BASIC comment begins with
  InlineAssemblyFault fault = InlineAssemblyFault::none;
};

// The reading of a whole inline assembly line whose assembly text begins at `start` (as
// inline_assembly_start gives it, counted from the same first character).
InlineAssemblyReading read_inline_assembly(std::string_view line, size_t start);

}  // namespace corvanta
