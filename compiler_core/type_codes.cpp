/*
 * Translates between type names, type codes, comment tags and storage sizes. Names become codes
 * through one table, which the clause tests also rely on by way of is_type_name, while the
 * opposite direction uses a switch per question. A new type therefore needs its place in the table
 * and in the switches, and its code must respect the range that signed_type folds.
 */
#include "type_codes.h"

#include <array>
#include <utility>

#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// Several names may share a code, so the way back is not exact: "Word" gives type_uinteger, for
// which type_name returns "UInteger".
constexpr std::array<std::pair<std::string_view, int32_t>, 13> kTypeNames{{
    {"Bit", type_bit},
    {"Boolean", type_bit},
    {"Short", type_short},
    {"Integer", type_integer},
    {"Long", type_long},
    {"Single", type_single},
    {"Byte", type_ushort},
    {"Word", type_uinteger},
    {"UShort", type_ushort},
    {"UInteger", type_uinteger},
    {"ULong", type_ulong},
    {"String", type_string},
    {"StrPtr", type_strptr},
}};

}  // namespace

int32_t type_code(std::string_view name) {
  for (const auto& [word, code] : kTypeNames)
    if (word == name) return code;
  return type_none;
}

int32_t type_code_lower(std::string_view name) {
  // Only the table's word is lowered, not the argument: "byte" is found, "Byte" is not.
  for (const auto& [word, code] : kTypeNames)
    if (to_lower(word) == name) return code;
  return type_none;
}

bool is_type_name(std::string_view word) { return type_code(word) != type_none; }

bool is_as_type_clause(std::string_view text) { return text.starts_with("As ") && is_type_name(text.substr(3)); }

bool ends_with_as_type(std::string_view text) {
  // The last " As " decides, so "a As b As Byte" is judged by "Byte". The leading blank is
  // required, and a text that is just "As Byte" does not pass.
  const auto as = text.rfind(" As ");
  return as != std::string_view::npos && is_type_name(text.substr(as + 4));
}

std::string type_name(int32_t code) {
  switch (code) {
    case type_bit: return "Bit";
    case type_short: return "Short";
    case type_integer: return "Integer";
    case type_long: return "Long";
    case type_single: return "Single";
    case type_string: return "String";
    case type_strptr: return "StrPtr";
    case type_ushort: return "UShort";
    case type_uinteger: return "UInteger";
    case type_ulong: return "ULong";
    default: return "";
  }
}

std::string type_comment_prefix(int32_t code) {
  switch (code) {
    case type_bit: return "(boolean) ";
    case type_short: return "(short) ";
    case type_integer: return "(integer) ";
    case type_long: return "(long) ";
    case type_single: return "(single) ";
    case type_string: return "(string) ";
    case type_strptr:
    case type_uinteger: return "(uinteger) ";
    case type_ushort: return "(ushort) ";
    case type_ulong: return "(ulong) ";
    default: return "";
  }
}

int32_t type_size(int32_t code, int32_t string_max_length) {
  switch (code) {
    case type_bit:
    case type_short:
    case type_ushort: return 1;
    case type_integer:
    case type_uinteger:
    case type_strptr: return 2;
    case type_long:
    case type_single:
    case type_ulong: return 4;
    // With a maximum length of 20 a String takes 21 bytes.
    case type_string: return string_max_length + 1;
    default: return 0;
  }
}

// StrPtr, code 10, lies outside the range; folding it as well would turn it into type_none.
int32_t signed_type(int32_t code) { return code >= 12 && code <= 14 ? code - 10 : code; }

}  // namespace corvanta
