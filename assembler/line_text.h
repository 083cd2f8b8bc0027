// Small text operations on assembler source lines: blank handling, case and quote masking.
// Every stage of the assembler splits fields on single blanks after these.
#pragma once

#include <string>
#include <string_view>

#include "foundation/plain_text.h"

namespace corvanta {

bool ends_with_no_case(std::string_view text, std::string_view suffix);

// TABs to blanks, runs of blanks to one, outer blanks removed.
std::string squeeze_blanks(std::string_view text);
// Runs of two or more blanks to one; TABs and outer blanks stay.
std::string collapse_blanks(std::string_view text);
// Same length; every character inside a quoted string becomes a blank. The apostrophe of AF'
// opens no string. The opening quote is blanked, the closing one stays.
std::string mask_quoted(std::string_view text);
// mask_quoted without a copy, for lines that may be megabytes long.
void mask_quoted_in_place(std::string& text);
// mask_quoted one character at a time, for a text that is never whole in memory.
class QuoteMask {
 public:
  // The character as mask_quoted writes it at this place of the text.
  char mask(char c);

 private:
  bool in_double_ = false;
  bool in_single_ = false;
  char before_last_ = 0;  // the last two characters written
  char last_ = 0;
};
// The first character inside quotes (a character constant or a string) that the Western Windows
// code page has no byte for, as the text writes it; empty when there is none.
std::string uncoded_quoted_character(std::string_view text);

}  // namespace corvanta
