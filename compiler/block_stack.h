// The structures open while the code generation pass walks the program ("Main Routine",
// "Subroutine", "While", "For", "CFor", "If", "Select Case", "Proc", "Function"), and the
// structure errors reported when one is closed out of order or left open.
#pragma once

#include <string>

#include "codegen/compile_context.h"

namespace corvanta {

bool push_block(CompileContext& c, const std::string& kind);
// Closes the innermost structure when it is of that kind; otherwise reports and returns false.
bool close_block(CompileContext& c, const std::string& kind);
// Appends the text describing one open structure.
void structure_message(const std::string& kind, std::string& message, bool up_to_line);
// Before the first label subroutine nothing may be open.
bool close_blocks_before_subroutine(CompileContext& c);
// At the end: nothing open, or only the main program (a program without End).
bool check_final_structure(CompileContext& c);

}  // namespace corvanta
