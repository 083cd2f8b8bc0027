// The assembler's line table: every line of the main file and of every included file, with
// the successor chain that gives assembly order and the per-line results of both passes.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace corvanta {

enum AsmErrorKind : int32_t { kNoError = 0, kLineError = 1, kSizeError = 2 };

// One entry of the line table: the source text and where it came from, then what pass 1 and
// pass 2 made of it.
struct AsmLine {
  std::string text;     // as read, or as the preprocessor corrected it
  int32_t line_no = 0;  // 1-based, inside its own file
  int32_t level = 0;    // include nesting level, 0 = main file
  int32_t file = 0;     // 0 = main file, else index in asm_include_files
  int32_t next = 0;     // successor in assembly order
  std::string error;    // the line's error text, empty when it has none
  int32_t error_kind = kNoError;
  int32_t address = 0;              // the location counter at the line's start
  std::string pattern;              // the instruction pattern (line_pattern.h)
  std::string expr1, expr2, expr3;  // the operand expressions, let go after pass 2
  std::string opcodes;              // the line's bytes as hex pairs separated by blanks
  std::string label;                // label defined on this line, upper case
  std::string clean_text;           // the text pass 1 read: restored, comment removed, trimmed
  std::string include_error;        // why the preprocessor refused to splice this INCLUDE line
};

struct AsmLineTable {
  // Index 0 is unused so that line indices start at 1; a successor of 0 ends the chain. A deque,
  // so that splicing an include never moves the lines already read.
  std::deque<AsmLine> lines{AsmLine{}};
  // Index 0 stands for the main file; paths are kept as the source spells them.
  std::vector<std::filesystem::path> asm_include_files{std::filesystem::path{}};
  // Which file included each file (parallel to asm_include_files, -1 for the main file).
  std::vector<int32_t> include_parent{-1};

  int32_t count() const { return static_cast<int32_t>(lines.size()) - 1; }
  static constexpr int32_t end_marker() { return 0; }
  int32_t first() const { return count() > 0 ? 1 : end_marker(); }
  AsmLine& operator[](int32_t index) { return lines[index]; }
  const AsmLine& operator[](int32_t index) const { return lines[index]; }
};

}  // namespace corvanta
