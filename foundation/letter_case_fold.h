// Letter case folded for comparing names where case does not matter, as the file systems that
// sources come from compare them: every letter that has a case, in every script (Latin, Greek,
// Cyrillic, Armenian, Georgian, Cherokee, Deseret, fullwidth forms ...), not ASCII alone; and
// the capitals of the code page that the assembler writes its symbol names in. Plain C++ for the
// assembler and the BASIC compiler.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// The one letter a letter folds to (its small letter as a rule: "Ä" and "ä" give "ä", "Σ",
// "σ" and "ς" give "σ"); every other character as it is. One character for one, so "ß"
// stays apart from "ss".
char32_t folded_letter(char32_t character);

// UTF-8 text with every letter folded; a byte that is no part of a UTF-8 character stays.
std::string fold_letter_case(std::string_view text);

// UTF-8 text with every small letter of the Western Windows code page written as its capital
// there: a-z, à-þ (not ÷), ÿ, š, œ and ž. ß and µ, which have no capital in the code page, and
// every other character stay, as does a byte that is no part of a UTF-8 character.
std::string code_page_capitals(std::string_view text);

}  // namespace corvanta
