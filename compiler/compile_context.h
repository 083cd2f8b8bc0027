// Everything one compile works on: the front end's shared state, the output lines, the block
// stack of open structures, the pending declaration queue and the protected-line scrambler.
// One context serves compile after compile; each compile runs twice over the same text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asm_output.h"
#include "compile_state.h"
#include "line_protection.h"

namespace corvanta {

// A declaration queued by the declaration pass; empty texts stand for an item the second run
// leaves out, so that queue positions match between the runs.
struct PendingDeclaration {
  std::string declprepareime;  // name, name[len] or name(count)
  std::string declpreparetip;  // type name
  std::string declpreparescp;  // scope
  int32_t declpreparebrj = 0;  // source line
  int32_t declprepareuse = 0;  // placement priority
};

struct CompileContext : CompileState {
  explicit CompileContext(CompilerHost& host) : CompileState(host) {}

  AsmOutput out;
  std::vector<std::string> block_kinds;  // open structures, innermost last
  int32_t sp_line_index = 0;             // index in out.asm_lines of the "LD SP," line
  int32_t reg_r0_offset = 0;
  std::vector<PendingDeclaration> pending_declarations;
  LineProtection line_protection;
};

}  // namespace corvanta
