// The Western Windows code page ("ANSI") as a table between bytes and Unicode characters, plain
// C++ so that models without Qt can show and take such bytes too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

// The character of a byte: 80h-9Fh by the code page's table (its five unassigned bytes as the
// C1 control of the same number), every other byte as the Latin-1 character.
char16_t windows_1252_char(uint8_t byte);

// The byte of a character, or -1 when the code page has none.
int32_t windows_1252_byte(char16_t character);

// The bytes as UTF-8 text, one character per byte.
std::string windows_1252_to_utf8(const std::string& bytes);

// One character of UTF-8 text: its code and how many bytes it takes. Only the shortest form of a
// code point up to U+10FFFF that is no surrogate is whole; any other sequence is one byte long
// and not whole, so a walk over the text always moves on.
struct Utf8Char {
  char32_t code = 0;
  size_t length = 1;
  bool whole = false;
};
Utf8Char utf8_char_at(std::string_view text, size_t at);

// One code point up to U+10FFFF appended as UTF-8.
void append_utf8(std::string& out, char32_t code);

// Whether the bytes are UTF-8 text: every character whole. A user's file is decided line by
// line (source_file_text.h).
bool is_utf8(std::string_view text);

// The code page's byte of one whole UTF-8 character, or -1 when it has none.
int32_t windows_1252_byte_of(const Utf8Char& character);

// UTF-8 text as bytes, one per character; a character outside the code page (and a broken
// UTF-8 sequence) becomes "?".
std::string utf8_to_windows_1252(std::string_view text);

// The first character of UTF-8 text that the code page has no byte for (a broken sequence's
// byte too), as the text writes it; empty when every character has one.
std::string first_character_without_byte(std::string_view text);

}  // namespace corvanta
