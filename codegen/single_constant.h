// The eight hexadecimal digits of a decimal constant's binary32 form, most significant byte
// first, for the library's "LD BC,hhhhH" / "LD DE,hhhhH" pairs ("1000" gives "447A0000").
#pragma once

#include <string>

#include "compiler_core/compile_state.h"

namespace corvanta {

// At most the first 10 characters count; an invalid constant is reported by the Single value
// check and gives "".
std::string single_constant_hex(CompileState& state, const std::string& text);

}  // namespace corvanta
