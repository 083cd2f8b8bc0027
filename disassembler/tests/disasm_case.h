// A table row of disassembler tests: four bytes, the expected text and length.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "disassembler/disassembler.h"

namespace corvanta {

struct DisasmCase {
  std::array<int32_t, 4> bytes;
  const char* text;
  int32_t length;
};

inline void expect_disassembles(Disassembler& d, const DisasmCase& c) {
  const std::string text = d.disasm_instruction(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]);
  EXPECT_EQ(text, c.text) << std::hex << c.bytes[0] << ' ' << c.bytes[1] << ' ' << c.bytes[2] << ' ' << c.bytes[3];
  EXPECT_EQ(d.disasm_length, c.length) << c.text;
}

template <size_t N>
void expect_all(Disassembler& d, const DisasmCase (&cases)[N]) {
  for (const auto& c : cases) expect_disassembles(d, c);
}

inline Disassembler with_unofficial(int32_t unofficial) {
  Disassembler d;
  d.unofficial_instructions = unofficial;
  return d;
}

// Documented instructions: the same text with the undocumented ones shown or not.
template <size_t N>
void expect_all_whatever_the_setting(const DisasmCase (&cases)[N]) {
  for (int32_t unofficial : {0, 1}) {
    Disassembler d = with_unofficial(unofficial);
    expect_all(d, cases);
  }
}

// Undocumented instructions: their text when shown, else "UNRECOGNIZED" of the length that
// an undefined opcode of the prefix has.
template <size_t N>
void expect_only_with_unofficial(const DisasmCase (&cases)[N], int32_t undefined_length) {
  Disassembler on = with_unofficial(1);
  Disassembler off = with_unofficial(0);
  for (const auto& c : cases) {
    expect_disassembles(on, c);
    expect_disassembles(off, {c.bytes, "UNRECOGNIZED", undefined_length});
  }
}

}  // namespace corvanta
