// Where the compiled code lies, and whether it keeps clear of the variables and the stack. Pass 1
// of our assembler over the generated lines gives every line's address; code_placement judges
// the filled addresses against the memory layout. Code that leaves the stack less than its room
// below the lowest variable, or that lies on the variables or above the IX base, is refused;
// code past ROMEND that keeps clear of them still builds, with a warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "codegen/compile_context.h"
#include "compiler/code_placement.h"

namespace corvanta {

// The addresses the generated lines fill. asm_path is where the text goes: the assembler's
// INCLUDE lines are found beside it.
CompiledCode compiled_code(CompileContext& context, const std::string& asm_text, const std::filesystem::path& asm_path);
// The lowest address the variables use, where the stack pointer starts.
int32_t lowest_variable_address(const CompileContext& context);
// False, the refusal shown, when the code does not keep clear; a warning when it passes ROMEND.
bool check_code_end(CompileContext& context, const std::filesystem::path& asm_path);

}  // namespace corvanta
