// The compiler's own variables (the temporaries): placed in RAM, registered as global names and
// entered in the variable table like a user variable, but defined in the listing by an .EQU
// line (or, when they are given back after every statement, only by a comment line).
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// The bytes a system variable takes: a String of length 0 takes the default String size.
int32_t system_var_size(const CompileContext& c, int32_t type, int32_t length);
// False after the error box.
bool declare_system_var(CompileContext& c, const std::string& name, int32_t type, int32_t length);
// The same at cells already taken for it (those a routine's dynamic temporaries gave back).
bool declare_system_var_at(CompileContext& c, const std::string& name, int32_t type, int32_t length, int32_t offset);

}  // namespace corvanta
