// What the assembler window shares with the rest of the program: the settings store, the
// program folders, the assembler with the tables of its last run, the keyword table handed
// to the editors, the dialogs' context and the link to the simulator.
#pragma once

#include <cstdint>
#include <vector>

#include "assembler/assembler.h"
#include "assembler/keyword_table.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/write_permission.h"
#include "quick_asm_breakpoints.h"
#include "store_assembler_host.h"

namespace corvanta {

class SettingsStore;
class EditorMainWindowLink;

// 0 table not built, 1 built, 2 rebuild requested.
enum AsmKeywordState : int32_t { kKeywordsNotBuilt = 0, kKeywordsBuilt = 1, kKeywordsRebuild = 2 };

struct AsmWindowContext {
  AsmWindowContext(SettingsStore& store, ProgramFolders& folders, DialogContext& dialogs = dialog_context())
      : store(store), folders(folders), dialogs(dialogs), assembler_host(store, dialogs) {}

  SettingsStore& store;
  ProgramFolders& folders;
  DialogContext& dialogs;
  StoreAssemblerHost assembler_host;
  Assembler assembler{assembler_host};
  AsmKeywordTable asm_keywords;
  int32_t asm_keyword_state = kKeywordsNotBuilt;
  // 1 once the maker's panel asked for a keyword log: every later build keeps its log too.
  int32_t log_mode = 0;
  EditorMainWindowLink* simulator = nullptr;
  // Code tracking options and the addresses of the source editor's breakpoint lines for the run.
  int32_t code_tracking_on = 1;
  int32_t asm_mark_next = 1;
  int32_t asm_keep_in_focus = 1;
  std::vector<int32_t> asm_breakpoints;
  // Breakpoints on lines of included files, set in the Quick Assembler Editor.
  QuickAsmBreakpoints qasm_breakpoints;
};

}  // namespace corvanta
