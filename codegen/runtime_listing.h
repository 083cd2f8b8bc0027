// The notation of the run-time library's line tables: "[label]" is a label line with an empty
// text, "[label]text" a label line carrying its first instruction, a line starting with ";" is
// written as it stands, anything else is an instruction.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "asm_output.h"

namespace corvanta {

using RoutineLines = std::span<const std::string_view>;

void emit_listing(AsmOutput& out, RoutineLines lines);
inline void emit_listing(AsmOutput& out, std::initializer_list<std::string_view> lines) {
  emit_listing(out, RoutineLines(lines.begin(), lines.size()));
}

}  // namespace corvanta
