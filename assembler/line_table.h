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

// One entry of the line table; the parallel arrays asm_src_lines, asm_src_line_no,
// asm_src_level, asm_src_file, asm_src_next, asm_line_error, asm_line_error_kind,
// asm_line_address, asm_line_pattern, asm_line_expr1..3 and asm_line_opcodes are its fields.
struct AsmLine {
  std::string text;     // asm_src_lines: as read, or as the preprocessor corrected it
  int32_t line_no = 0;  // asm_src_line_no: 1-based, inside its own file
  int32_t level = 0;    // asm_src_level: include nesting level, 0 = main file
  int32_t file = 0;     // asm_src_file: 0 = main file, else index in asm_include_files
  int32_t next = 0;     // asm_src_next: successor in assembly order
  std::string error;    // asm_line_error
  int32_t error_kind = kNoError;
  int32_t address = 0;  // asm_line_address
  std::string pattern;  // asm_line_pattern
  std::string expr1, expr2, expr3;
  std::string opcodes;        // asm_line_opcodes: opcode_hex_text
  std::string label;          // label defined on this line, upper case
  std::string clean_text;     // the text pass 1 read: restored, comment removed, trimmed
  std::string include_error;  // why the preprocessor refused to splice this INCLUDE line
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
