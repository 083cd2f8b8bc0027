// Readers of the numeric literals users write in assembly source, BASIC source and value
// fields: decimal, binary and hexadecimal in the notations of several assembler families, and
// single-character literals. No sign is accepted (callers that allow "-" strip it and negate).
// An invalid text is reported by a marker above every valid value, never by a message, so one
// comparison separates numbers from failures.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvanta {

// Every result at or above these markers is a failure.
constexpr int32_t invalid_literal_16 = 100000;
constexpr double invalid_literal_32 = 1e10;

// A literal of 0..65535 or a character literal ('c', "c", A'c' give the character's code),
// or invalid_literal_16. One leading "#" is ignored; letters of prefixes, suffixes and hex
// digits may be in either case; leading zeros do not count towards the digit limits.
//   hexadecimal, at most 4 digits: H'..', 0X.., $.., ..H, &H.., &..
//   binary, at most 16 digits:     B'..', %.., 0B.., ..B
//   decimal, at most 5 digits:     D'..', a leading ".", plain digits
// The first notation in that order that the text is written in decides: "0B1H" is hex 177.
int32_t parse_number(std::string_view text);

// Whether the text is decimal digits and nothing else, at least one: a literal no other notation
// can take.
bool is_plain_decimal(std::string_view text);

// As parse_number, and when that fails the same notations up to 32 bits (8 hex, 32 binary,
// 10 decimal digits, at most 4294967295); otherwise invalid_literal_32.
double parse_number_padded(std::string_view text);

}  // namespace corvanta
