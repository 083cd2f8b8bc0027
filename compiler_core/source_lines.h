// The source line table and the texts stored in it: splitting a source into lines with their
// statement texts, the literal placeholders "#[n]" and the bytes a literal's characters take.
#pragma once

#include <string>
#include <string_view>

#include "compile_state.h"

namespace corvanta {

void reset_source_lines(CompileState& state);
// Appends the lines of the text, cut as every reader cuts them (foundation/text_lines.h); an
// empty text gives one empty line.
void split_source_lines(CompileState& state, std::string_view text);
// The text without its leading blanks and tabs.
std::string trim_left_blanks(std::string_view text);
// The statement text of a line: comments ("'" or "//" outside quotes) cut, tabs to blanks,
// outer blanks removed. An inline assembly line keeps the assembler's apostrophes
// (inline_assembly_text.h).
std::string statement_text(std::string_view line);
// The bytes of a string written in UTF-8 text: each character its Windows-1252 byte, as the
// assembler gives the characters of the .asm. A literal with a character the code page lacks
// is refused when it is taken out of its line; such a character that still comes here
// becomes "?".
std::string utf8_to_text(std::string_view text);
// The placeholders "#[n]" of the literal table replaced by the literals as the user typed them
// (UTF-8), for messages, which the windows show as UTF-8.
std::string restore_literals(const CompileState& state, std::string_view text);
// The placeholder of literal n.
std::string literal_placeholder(int32_t n);

}  // namespace corvanta
