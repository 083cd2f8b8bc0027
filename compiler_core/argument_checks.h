// Operand rules of the statement and function emitters. Each check reports the refused operand
// itself and returns true when it refused it; false means the operand is acceptable. Type 0 is
// a constant; unsigned codes may come kept or folded to signed.
#pragma once

#include <cstdint>
#include <string>

#include "compile_state.h"

namespace corvanta {

// An element address of an array with a variable index, holding a numeric or Bit value.
bool is_indexed_element(int32_t type, int64_t address);

bool check_not_indexed(CompileState& state, int32_t type, const std::string& name, int64_t address);
bool check_not_single(CompileState& state, int32_t type, const std::string& name);
bool check_string(CompileState& state, int32_t type, const std::string& name);
bool check_integer(CompileState& state, int32_t type, const std::string& name);
bool check_integer_or_const(CompileState& state, int32_t type, const std::string& name);
bool check_single(CompileState& state, int32_t type, const std::string& name);
bool check_ulong(CompileState& state, int32_t type, const std::string& name);
bool check_uinteger(CompileState& state, int32_t type, const std::string& name);
bool check_ushort(CompileState& state, int32_t type, const std::string& name);
bool check_not_bit(CompileState& state, int32_t type, const std::string& name);
bool check_bit(CompileState& state, int32_t type, const std::string& name);
bool check_variable(CompileState& state, int32_t type, const std::string& name);
bool check_constant(CompileState& state, int32_t type, const std::string& name);

}  // namespace corvanta
