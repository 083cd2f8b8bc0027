// Letter case and blank trimming of plain byte texts, shared by the assembler and the BASIC
// compiler (ASCII letters only; other bytes stay as they are).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// The C library's letter case and classes follow the locale the program runs in (a Turkish one
// has no capital of 'i' in a byte, a Latin-1 one changes bytes of UTF-8 text): texts here are
// read by ASCII rules alone.
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool is_ascii_letter(char c) { return ascii_upper(c) >= 'A' && ascii_upper(c) <= 'Z'; }
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The two texts are the same but for the letter case of ASCII letters.
bool equal_in_ascii_case(std::string_view a, std::string_view b);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
// Outer blanks removed (TABs stay).
std::string trim(std::string_view text);
std::string trim_left(std::string_view text);
// The pieces between the separators; two separators in a row give an empty piece.
std::vector<std::string> split_text(std::string_view text, std::string_view separator);
// At most the first `most` bytes of the text, ending before a character they would cut in two
// (whole_characters.h): a UTF-8 sequence, or a letter and its accent.
std::string_view text_head(std::string_view text, size_t most);

}  // namespace corvanta
