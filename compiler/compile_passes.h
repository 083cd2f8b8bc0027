// The four passes of a compile run, in order. Each returns false after reporting the first
// error it met; current_line then names the failing line.
#pragma once

#include "codegen/compile_context.h"

namespace corvanta {

// Include and IncludeASM files appended after the main file, string literals replaced by
// placeholders (include_expansion.cpp).
bool expand_includes(CompileContext& context);
// Line labels, and the subroutine, procedure and function tables (declaration_prescan.cpp).
bool prescan_declarations(CompileContext& context);
// Listing head, scopes, constants and the variables in their placement order
// (declaration_pass.cpp).
bool declaration_pass(CompileContext& context);
// System variables, prologue, every line through the dispatcher, the run-time library and the
// joined text (code_generation.cpp).
bool generate_code(CompileContext& context);

}  // namespace corvanta
