// Cleaning of source lines before the BASIC tools and the assembler read them.
//
// Both cleaners turn TABs into blanks (later stages split fields on blanks only; the
// assembler's keeps those inside quotes, which are characters of a string) and
// remove trailing blanks. The assembler's cleaner also removes the ";" comment, since the
// assembler never looks for ";" itself: an empty result marks a line without a statement.
// The BASIC side finds its own comments ("'" and "//"), so clean_line leaves them alone.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// Line for the BASIC compiler and windows: TABs to blanks, no trailing blanks.
std::string clean_line(std::string_view text);

// Line for the assembler: TABs to blanks, the ";" comment removed, no trailing blanks.
// A ";" or a TAB inside a quoted text or a character literal (";", ';') is kept. The apostrophe
// of the register name AF' (any case) opens no quote, and ''' is the literal of "'".
// Cleans in place, so that a line of megabytes is not copied again.
std::string clean_assembler_line(std::string line);

}  // namespace corvanta
