// The compiler's debug logs in the source folder, written when the diagnostic panel asks for
// them: the output lines of each run, the source line table and the placement of the queued
// declarations.
#pragma once

#include "codegen/compile_context.h"

namespace corvanta {

void write_debug_logs(CompileContext& c);

}  // namespace corvanta
