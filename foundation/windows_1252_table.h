// The Western Windows code page ("ANSI") as a table from bytes to Unicode characters, plain
// C++ so that models without Qt can show such bytes too.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

// The character of a byte: 80h-9Fh by the code page's table (its five unassigned bytes as the
// C1 control of the same number), every other byte as the Latin-1 character.
char16_t windows_1252_char(uint8_t byte);

// The bytes as UTF-8 text, one character per byte.
std::string windows_1252_to_utf8(const std::string& bytes);

}  // namespace corvanta
