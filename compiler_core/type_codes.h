// The data types of the BASIC dialect: codes, the names the source may use, storage sizes.
// An unsigned type's code is the code of the signed type of the same width plus 10.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

enum TypeCode : int32_t {
  type_none = 0,
  type_bit = 1,
  type_short = 2,
  type_integer = 3,
  type_long = 4,
  type_single = 5,
  type_string = 6,
  type_strptr = 10,
  type_ushort = 12,
  type_uinteger = 13,
  type_ulong = 14,
};

// Exactly one of the 13 names ("Byte", "Boolean", ...); letter case must match.
bool is_type_name(std::string_view word);
// "As " followed by a type name, nothing else.
bool is_as_type_clause(std::string_view text);
// The text ends with " As " followed by a type name.
bool ends_with_as_type(std::string_view text);
// The code of a type name; 0 for anything else.
int32_t type_code(std::string_view name);
// The same for the names written in lower case.
int32_t type_code_lower(std::string_view name);
// "Bit", "Short", ... for a code; "" for codes without a name.
std::string type_name(int32_t code);
// The tag of generated comment lines: "(ushort) ", "(uinteger) " also for StrPtr.
std::string type_comment_prefix(int32_t code);
// Bytes of storage; a String takes string_max_length + 1.
int32_t type_size(int32_t code, int32_t string_max_length);
// 12 -> 2, 13 -> 3, 14 -> 4; every other code unchanged.
int32_t signed_type(int32_t code);

}  // namespace corvanta
