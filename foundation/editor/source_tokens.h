// Splitting one source line into coloured runs, for the editors' two languages. Works on the
// line's UTF-8 bytes: every character that decides a run is ASCII.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace corvanta {

enum class EditorLanguage : int32_t { kBasic = 1, kAssembler = 2 };

enum EditorStyle : int {
  kStyleDefault = 0,
  kStyleComment = 1,
  kStyleString = 2,
  kStyleKeyword = 3,   // keyword class 0 (mnemonics, statements)
  kStyleKeyword2 = 4,  // classes 1 and 2 (registers, user words)
  kStyleKeyword3 = 5,  // class 3 (directives)
  kStyleAsmLine = 6,   // BASIC: the statement part of an inline-assembly line
};

struct StyleRun {
  int length = 0;
  int style = kStyleDefault;
  bool operator==(const StyleRun&) const = default;
};

// The keyword class of a word (compared without regard to case by the caller), or -1.
using KeywordClassOf = std::function<int(std::string_view word)>;

// Assembler: ";" starts a comment, '"' and "'" quote (except the apostrophe of AF').
// BASIC: "'" and the word REM start a comment, '"' quotes. A keyword that begins with "#" is one
// word where a word may start. Neighbouring runs of one style merge.
std::vector<StyleRun> style_source_line(std::string_view line, EditorLanguage language,
                                        const KeywordClassOf& keyword_class);

// The runs the editor shows: those of style_source_line, except that a BASIC line of inline
// assembly (its first word starts with "asm:" in any case, or its second after a line label) is
// an ASM line run read as the compiler reads it (foundation/inline_assembly_reading.h): its
// quoted characters and strings as strings, AF' in the run, and from its ";" comment or its
// BASIC comment on a comment.
std::vector<StyleRun> shown_source_line(std::string_view line, EditorLanguage language,
                                        const KeywordClassOf& keyword_class);

// A BASIC line that ends a procedure, function or subroutine block ("End Proc", "End Function",
// "End Sub" in any case, after blanks and tabs): the editor draws a separator under it.
bool ends_basic_block(std::string_view line);

}  // namespace corvanta
