// What the assembler window shares with the rest of the program beyond what every source editing
// window shares (editor_window_context.h): the keyword table handed to the editors, the tracking
// options and the breakpoints of a run.
#pragma once

#include <cstdint>
#include <vector>

#include "assembler/keyword_table.h"
#include "editor_window_context.h"
#include "quick_asm_breakpoints.h"

namespace corvanta {

// 0 table not built, 1 built, 2 rebuild requested.
enum AsmKeywordState : int32_t { kKeywordsNotBuilt = 0, kKeywordsBuilt = 1, kKeywordsRebuild = 2 };

struct AsmWindowContext : EditorWindowContext {
  using EditorWindowContext::EditorWindowContext;

  AsmKeywordTable asm_keywords;
  int32_t asm_keyword_state = kKeywordsNotBuilt;
  // 1 once the maker's panel asked for a keyword log: every later build keeps its log too.
  int32_t log_mode = 0;
  // Code tracking options and the addresses of the source editor's breakpoint lines for the run.
  int32_t code_tracking_on = 1;
  int32_t asm_mark_next = 1;
  int32_t asm_keep_in_focus = 1;
  std::vector<int32_t> asm_breakpoints;
  // Breakpoints on lines of included files, set in the Quick Assembler Editor.
  QuickAsmBreakpoints qasm_breakpoints;
};

}  // namespace corvanta
