// Where the compiled code ends, and whether it keeps off the variables. Pass 1 of our assembler
// over the generated lines gives every line's address; the code must end below the lowest
// variable, temporary or work-block address and below the stack's start, which lie together
// under the IX base. Code past ROMEND that ends below them still builds, with a warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "codegen/compile_context.h"

namespace corvanta {

// The highest address a generated line fills, -1 when none fills one. asm_path is where the
// text goes: the assembler's INCLUDE lines are found beside it.
int32_t compiled_code_end(CompileContext& context, const std::string& asm_text, const std::filesystem::path& asm_path);
// The lowest address the variables and the stack use.
int32_t lowest_variable_address(const CompileContext& context);
// False, the refusal shown, when the code reaches that address; a warning when it passes ROMEND.
bool check_code_end(CompileContext& context, const std::filesystem::path& asm_path);

}  // namespace corvanta
