// The decimal text of a value: the print routine of its type formats it into PRINT_STR.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// The longest text of a Single printed with this many fraction digits: a sign, five integer
// digits, the point and the digits ("-12345.500000"). An integer part of six or seven digits is
// printed without a fraction ("-1234567"), no longer with one digit and shorter with more.
constexpr int32_t single_text_width(int32_t decimals) { return 7 + decimals; }

// text is "#" followed by the operand (a variable, temporary or constant).
bool emit_print_value(CompileContext& c, const std::string& text);

}  // namespace corvanta
