// A listing in the assembler's columns of a given number of lines and bytes, ending as a clean
// build's does: the listing at a listing's own bounds (2,616,389 lines, 420 MB) for the benchmarks
// of its readers.
#pragma once

#include <cstdio>
#include <string>

inline std::string listing_at_the_bounds(size_t lines, size_t bytes) {
  std::string text =
      "---------------------------------------------\r\nQUILLMOOR Z80 ASSEMBLER LISTING\r\n"
      "Line   Addr Opcode      Label   Instruction\r\n---------------------------------------------\r\n";
  const std::string source = " nop ;" + std::string(bytes / lines - 2 - 24 - 6, '-');
  text.reserve(bytes + 256);
  for (size_t i = 1; i < lines - 4; ++i) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%04d   %04X 00          ", static_cast<int>(i % 10000),
                  static_cast<int>(i & 0xFFFF));
    text += prefix + source + "\r\n";
  }
  return text + "Number of errors = 0\r\n";
}
