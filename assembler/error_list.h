// The error list of the last run: one entry per erring line (and per failed output file), in
// assembly order, for the windows that show and navigate errors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvanta {

struct AsmErrorEntry {
  std::string file;          // path of the included file; empty for the main file
  int32_t line = 0;          // line number inside that file; 0 for an output file
  int32_t listing_line = 0;  // the error line in the listing; 0 for an output file
  std::string text;
  int32_t kind = 1;  // kLineError, or kSizeError for code over 64K (line_table.h)
};

struct AsmErrorList {
  std::vector<AsmErrorEntry> entries;
  int32_t asm_error_in_include = 0;

  void clear() {
    entries.clear();
    asm_error_in_include = 0;
  }
};

// The result message: up to 10 entries, size errors first.
std::string assembler_error_list_text(const AsmErrorList& list);

}  // namespace corvanta
