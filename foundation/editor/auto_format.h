// The typing aids of the BASIC editors, on one line at a time. Auto case gives every keyword
// outside strings and comments the spelling it was handed over with; auto format does that too,
// turns the tabs of that code into blanks and takes the trailing blanks off the line. The
// indentation, strings and comments stay as they are. Lines are the editor's UTF-8 bytes: a
// line near 64 KB is cased at the end of every word typed into it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "source_tokens.h"

namespace corvanta {

// The spelling of a keyword given in any letter case, in UTF-8; empty when the word is no keyword.
using KeywordSpellingOf = std::function<std::string_view(std::string_view word)>;

std::string auto_case_line(std::string_view line, EditorLanguage language, const KeywordSpellingOf& spelling);
std::string auto_format_line(std::string_view line, EditorLanguage language, const KeywordSpellingOf& spelling);

}  // namespace corvanta
