// The decimal text of a value: the print routine of its type formats it into PRINT_STR.
#pragma once

#include <string>

namespace corvanta {

struct CompileContext;

// text is "#" followed by the operand (a variable, temporary or constant).
bool emit_print_value(CompileContext& c, const std::string& text);

}  // namespace corvanta
