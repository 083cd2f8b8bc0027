// The single precision routines written once: each block below is the text of one piece of the
// addition, multiplication, division or conversion groups under those groups' own labels. Every
// group that needs a piece (the subtraction and comparison groups, the math functions' private
// copies) emits the same instructions with its labels put in through a word map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asm_output.h"

namespace corvanta {

enum class SingleBlock {
  sign_flip,          // NEGATE: flips the sign of BCDE ("LD A,B", "XOR 80H", "LD B,A")
  two_operand_entry,  // A201: first operand from under the return address, CALL A202, CALL A203
  align_and_add,      // A202: unpack both sets; ALIGN: align and add them (A204..A210 inside)
  normalize,          // A203: normalize, round and pack (A211..A214 inside)
  equality,           // C201: equality of the stack operand and BCDE (C212, C213 inside)
  multiplication,     // M201 with its core M203 (M202, M205..M209 inside; calls M204)
  division,           // D201 with its core D205 (D202..D204, D207..D211 inside; calls D206)
  single_to_long,     // X001 (X002..X006 inside; calls X007)
  long_negation,      // X007: BCDE negated as a Long
  ulong_to_single,    // X111: joins X102 with a positive sign
  long_to_single,     // X101 and X102 (calls X103 and X104)
};

// The words replaced in a block's text: a label of the block (as named in the comments above)
// by a copy's label, and kErrorWord by the address of the error word. A label replaced by ""
// leaves its line an unlabelled instruction; ALIGN is such a place in the addition groups.
using SingleWordMap = std::vector<std::pair<std::string_view, std::string>>;

constexpr std::string_view kErrorWord = "ERROR_WORD";

// The error word of the Single routines lies at the IX base ("0FF00H" for FF00H).
std::string error_word_address(int32_t ix_base);

// Appends one block with its words replaced; words the map does not name stay as they are.
void emit_single_block(AsmOutput& out, SingleBlock block, const SingleWordMap& words);

// The math functions' copies under their own labels (F009, F018, F011..F017 for the align and
// add block; F010, F046..F049 normalize; F065, F019, F020 equality; F053, F021..F027
// multiplication; F050, F028..F036 division; F051, F037..F041 Single to Long; F042 negation;
// F052, F045 Long to Single; F054 the sign flip and F072 the entry, calling F009 and F010).
// ulong_to_single has no copy there and keeps its own labels.
void emit_math_copy(AsmOutput& out, SingleBlock block, int32_t ix_base);

}  // namespace corvanta
