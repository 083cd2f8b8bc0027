// Appenders of the literals and operands that instruction texts are built from, writing
// straight into the result text so that a decode makes no intermediate strings beyond the
// number texts.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/number_texts.h"
#include "operand_texts.h"

namespace corvanta {

// Literal texts in order: put(out, "LD ", "B", ",").
template <typename... Texts>
void put(std::string& out, const Texts&... texts) {
  ((out += texts), ...);
}

// n: "05H", "0FFH".
inline void append_byte_operand(std::string& out, int32_t n) { put(out, hex2_asm(n), 'H'); }

// nn, low byte first in memory: "1234H", "0C000H".
inline void append_word_operand(std::string& out, int32_t low, int32_t high) {
  put(out, hex4_asm(low + 256 * high), 'H');
}

// ({nn}): "(1234H)".
inline void append_address_operand(std::string& out, int32_t low, int32_t high) {
  out += '(';
  append_word_operand(out, low, high);
  out += ')';
}

// (X{d}): "(IX+05H)", "(IY-80H)".
inline void append_indexed_operand(std::string& out, const char* index_register, int32_t d) {
  put(out, '(', index_register, displacement_text(d), "H)");
}

}  // namespace corvanta
