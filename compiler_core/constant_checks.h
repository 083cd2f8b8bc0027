// Checks that a constant fits the data type of its destination, rewriting its text into the
// one form the emitters use: a plain unsigned decimal for the integer and Bit types, and for
// Single the decimal number of its IEEE 754 pattern (or the tidied value). Each returns true
// when the constant is valid, false after reporting the error.
#pragma once

#include <cstdint>
#include <string>

#include "compile_state.h"

namespace corvanta {

bool check_bit_const(CompileState& state, std::string& text);
bool check_short_const(CompileState& state, std::string& text);
bool check_integer_const(CompileState& state, std::string& text);
bool check_long_const(CompileState& state, std::string& text);
bool check_ushort_const(CompileState& state, std::string& text);
bool check_uinteger_const(CompileState& state, std::string& text);
bool check_ulong_const(CompileState& state, std::string& text);
bool check_single_const(CompileState& state, std::string& text);
bool check_single_value(CompileState& state, std::string& text);

// A named constant (with an optional sign before the name) replaced by its value text.
std::string resolve_const_text(const CompileState& state, const std::string& text);
// parse_number with an optional leading "-": -65535..65535, or 100000.
int32_t parse_signed_long(const std::string& text);
// parse_number_padded with an optional leading "-"; 1E10 for no number.
double parse_signed_real(const std::string& text);
// At most 10 fraction digits, no trailing zeros, "0" before a leading point, 10 characters.
void tidy_real_text(std::string& text);
// The decimal text of a whole number held in a double.
std::string whole_number_text(double value);
// The number in a text that a check above rewrote, or in a constant's value text (a plain
// decimal, "." as the point whatever the locale); 0 for a text that holds none.
double checked_const_value(const std::string& text);

}  // namespace corvanta
