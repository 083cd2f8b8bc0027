// Letter case and blank trimming of plain byte texts, shared by the assembler and the BASIC
// compiler (ASCII letters only; other bytes stay as they are).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
// Outer blanks removed (TABs stay).
std::string trim(std::string_view text);
std::string trim_left(std::string_view text);
// The pieces between the separators; two separators in a row give an empty piece.
std::vector<std::string> split_text(std::string_view text, std::string_view separator);

}  // namespace corvanta
