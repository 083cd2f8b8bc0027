// Everything one compile works on: the front end's shared state, the output lines, the block
// stack of open structures, the pending declaration queue and the protected-line scrambler.
// One context serves compile after compile; each compile runs twice over the same text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "asm_output.h"
#include "assembler/line_protection.h"
#include "compiler_core/compile_state.h"
#include "compiler_core/control_stacks.h"
#include "statement_callbacks.h"
#include "string_functions.h"
#include "temporaries.h"

namespace corvanta {

// A declaration queued by the declaration pass; empty texts stand for an item the second run
// leaves out, so that queue positions match between the runs.
struct PendingDeclaration {
  std::string declprepareime;  // name, name[len] or name(count)
  std::string declpreparetip;  // type name
  std::string declpreparescp;  // scope
  int32_t declpreparebrj = 0;  // source line
  int32_t declprepareuse = 0;  // placement priority
  int32_t name_mode = 0;       // 1 for the compiler's own variables (declare_variable)
};

// Where the names an inline assembly line may mention live, by lower-case name: the user
// variables, the constants and the inline labels, each list in table order (1-based). Rebuilt
// when a table has changed size since it was made.
struct AsmNameIndex {
  using Entries = std::unordered_map<std::string, std::vector<int32_t>>;
  Entries variables;
  Entries constants;
  Entries labels;
  int32_t variables_first = 0, variables_last = -1;
  size_t constants_size = 0, labels_size = 0;
  bool built = false;
};

struct CompileContext : CompileState {
  explicit CompileContext(CompilerHost& host) : CompileState(host) {}

  AsmOutput out;
  std::vector<std::string> block_kinds;  // open structures, innermost last
  ControlStacks control;                 // labels of the open If, Select Case and loops
  int32_t sp_line_index = 0;             // index in out.asm_lines of the "LD SP," line
  int32_t reg_r0_offset = 0;
  std::vector<PendingDeclaration> pending_declarations;
  LineProtection line_protection;
  AsmNameIndex asm_names;
  std::unordered_set<std::string> inline_label_keys;  // scope + "\n" + lower-case label
  TempTable temps;
  int32_t preserve_de = 0;       // the next element-address computation keeps DE
  std::string expression_trace;  // of the expression being compiled (codegen/expression_trace.h)
  // The library routines held as BASIC source (HexStr and the others): requested in the first
  // run, their entry labels once compiled, and the RAM block they share.
  std::array<bool, kAppendedRoutineCount> append_requests{};
  std::array<std::string, kAppendedRoutineCount> append_entry_labels;
  int32_t append_work_offset = 0;
  // The calls back into the statement compilers; set while the code generation pass runs.
  StatementCallbacks* statements = nullptr;
};

}  // namespace corvanta
