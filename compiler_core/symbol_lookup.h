// Lookups that turn a name into a table entry, and a variable reference (a name, an array
// element, a name with byte selectors such as .HB) into a type code and an address. The
// routine's scope is searched first, then "global".
#pragma once

#include <cstdint>
#include <string>

#include "compile_state.h"

namespace corvanta {

// An element with a variable index has no fixed address: it travels encoded as
// |array offset| * kElementAddressScale + |index offset|, in 64 bits so that large arrays
// cannot overflow it. Fixed addresses are negative offsets, so the two never collide.
constexpr int64_t kElementAddressScale = 100000;

// 1-based index of the variable, 0 when absent; the first run counts the use.
int32_t find_variable(CompileState& state, const std::string& name);
// The declared type code of a variable name, 0 when absent. It counts no use, so asking
// changes no variable's place.
int32_t declared_type(CompileState& state, const std::string& name);
// 1-based index of the constant, 0 when absent.
int32_t find_const(const CompileState& state, const std::string& name);
// The types a variable holding an array index may have: the integer types.
bool is_integer_index_type(int32_t type);
// The type code of a reference (0 = no variable); sets lookup_address and lookup_size. With
// string_types 0 a String counts as its first byte (UShort) and a StrPtr as its pointer
// (UInteger), so that a String stands for a number wherever one is expected.
int32_t lookup_variable(CompileState& state, const std::string& name, int32_t keep_unsigned, int32_t string_types);
int64_t variable_address(CompileState& state, const std::string& name);
int32_t variable_type(CompileState& state, const std::string& name, int32_t keep_unsigned);
int32_t variable_base_type(CompileState& state, const std::string& name);
int32_t type_at_address(const CompileState& state, int64_t offset);
int32_t array_last_index_at(const CompileState& state, int64_t offset);
// 0-based index of the last procedure or function table entry of the name (letter case
// significant), -1 when there is none.
int32_t last_procedure(const CompileState& state, const std::string& name);
int32_t last_function(const CompileState& state, const std::string& name);
// A quoted text, a string constant or a literal placeholder: text becomes the string's value,
// its bytes (utf8_to_text), and the result is above 0 (1000000, or the literal's number);
// otherwise 0.
int32_t resolve_string_argument(const CompileState& state, std::string& text);
// The same with the value as written (UTF-8), for what keeps or reads the text itself: a
// string constant's value, a character literal.
int32_t string_argument_as_written(const CompileState& state, std::string& text);

}  // namespace corvanta
