// The library routines held as BASIC source (HexStr, DecFromHex and the StrVal family): the
// requested ones are compiled by the compiler itself after the user code, each in its own
// scope, with its variables in the shared work block and its labels "_append_lab_nnnn".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "codegen/string_functions.h"

namespace corvanta {

struct CompileContext;

// The routine's BASIC lines as the library writes them (backquotes for double quotes).
const std::vector<std::string_view>& appended_routine_source(AppendedRoutine routine);

// The bytes of the work block: what the Dim lines of the largest requested routine take, 0 when
// none is requested.
int32_t appended_work_bytes(const CompileContext& c);

// Compiles every requested routine in their fixed order and sets their entry labels. False
// after the error box; the remaining lines and routines are then skipped.
bool append_requested_routines(CompileContext& c);

}  // namespace corvanta
