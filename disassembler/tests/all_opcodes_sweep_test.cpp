// Every byte sequence of up to four bytes disassembles to a text and a length.
#include <gtest/gtest.h>

#include "disassembler/disassembler.h"

namespace corvanta {
namespace {

constexpr int32_t op_slot = -1;
constexpr int32_t operand_slot = -2;

// Every opcode of every group, with varied operand bytes, in every mode: the length is 1..4
// and the text is not empty.
TEST(AllOpcodesSweep, EveryByteSequenceGivesATextAndALength) {
  const std::array<int32_t, 4> groups[] = {
      {op_slot, operand_slot, operand_slot, operand_slot},
      {0xCB, op_slot, operand_slot, operand_slot},
      {0xED, op_slot, operand_slot, operand_slot},
      {0xDD, op_slot, operand_slot, operand_slot},
      {0xFD, op_slot, operand_slot, operand_slot},
      {0xDD, 0xCB, operand_slot, op_slot},
      {0xFD, 0xCB, operand_slot, op_slot},
  };
  const int32_t operands[] = {0x00, 0x7F, 0x80, 0xFF};
  for (int32_t unofficial : {0, 1}) {
    for (int32_t listing : {0, 1}) {
      for (int32_t branch_hex : {0, 1}) {
        Disassembler d;
        d.unofficial_instructions = unofficial;
        d.disasm_listing_mode = listing;
        d.relative_branch_hex = branch_hex;
        for (const auto& group : groups) {
          for (int32_t op = 0; op < 256; ++op) {
            for (int32_t operand : operands) {
              std::array<int32_t, 4> b = group;
              for (auto& byte : b) byte = byte == op_slot ? op : byte == operand_slot ? operand : byte;
              const std::string& text = d.disasm_instruction(b[0], b[1], b[2], b[3]);
              EXPECT_FALSE(text.empty()) << b[0] << ' ' << b[1] << ' ' << b[2] << ' ' << b[3];
              EXPECT_GE(d.disasm_length, 1) << text;
              EXPECT_LE(d.disasm_length, 4) << text;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanta
