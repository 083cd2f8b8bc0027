// The texts of the DD and FD groups: the IX and IY forms, half registers, opcodes without one.
#include <regex>

#include "disasm_case.h"

namespace corvanta {
namespace {

// Runs an IX table as written with DD, and again with FD and "IY" in every text.
void expect_both_index_registers(Disassembler& d, const DisasmCase& ix_case) {
  expect_disassembles(d, ix_case);
  // Replaces each occurrence, so "LD IXh,IXl" becomes "LD IYh,IYl". A text without IX, such as
  // UNRECOGNIZED, passes through unchanged, which lets the same helper check the rejected forms.
  const std::string iy_text = std::regex_replace(ix_case.text, std::regex("IX"), "IY");
  auto bytes = ix_case.bytes;
  // Only the prefix differs between the two groups, so the operand bytes and the length of the IX
  // case hold for IY as well.
  bytes[0] = 0xFD;
  expect_disassembles(d, {bytes, iy_text.c_str(), ix_case.length});
}

// In the forms with a memory operand the displacement follows the opcode, and an immediate comes
// after it: 36 FF 80 reads as LD (IX-01H),80H. H and L stay plain registers in those forms, so 66H
// is LD H,(IX+7FH) and not a load of IXh.
TEST(IndexGroup, DocumentedInstructionsShowWhateverTheSetting) {
  const DisasmCase cases[] = {
      {{0xDD, 0x09, 0, 0}, "ADD IX,BC", 2},
      {{0xDD, 0x19, 0, 0}, "ADD IX,DE", 2},
      {{0xDD, 0x29, 0, 0}, "ADD IX,IX", 2},
      {{0xDD, 0x39, 0, 0}, "ADD IX,SP", 2},
      {{0xDD, 0x21, 0x00, 0x40}, "LD IX,4000H", 4},
      {{0xDD, 0x21, 0x00, 0xC0}, "LD IX,0C000H", 4},
      {{0xDD, 0x22, 0x34, 0x12}, "LD (1234H),IX", 4},
      {{0xDD, 0x2A, 0xFF, 0xFF}, "LD IX,(0FFFFH)", 4},
      {{0xDD, 0x23, 0, 0}, "INC IX", 2},
      {{0xDD, 0x2B, 0, 0}, "DEC IX", 2},
      {{0xDD, 0x34, 0x05, 0}, "INC (IX+05H)", 3},
      {{0xDD, 0x35, 0x80, 0}, "DEC (IX-80H)", 3},
      {{0xDD, 0x36, 0xFF, 0x80}, "LD (IX-01H),80H", 4},
      {{0xDD, 0x36, 0x05, 0xFF}, "LD (IX+05H),0FFH", 4},
      {{0xDD, 0x46, 0x00, 0}, "LD B,(IX+00H)", 3},
      {{0xDD, 0x66, 0x7F, 0}, "LD H,(IX+7FH)", 3},
      {{0xDD, 0x6E, 0x01, 0}, "LD L,(IX+01H)", 3},
      {{0xDD, 0x7E, 0x05, 0}, "LD A,(IX+05H)", 3},
      {{0xDD, 0x7E, 0xF0, 0}, "LD A,(IX-10H)", 3},
      {{0xDD, 0x70, 0x02, 0}, "LD (IX+02H),B", 3},
      {{0xDD, 0x74, 0xFE, 0}, "LD (IX-02H),H", 3},
      {{0xDD, 0x75, 0x03, 0}, "LD (IX+03H),L", 3},
      {{0xDD, 0x77, 0x00, 0}, "LD (IX+00H),A", 3},
      {{0xDD, 0x86, 0x05, 0}, "ADD A,(IX+05H)", 3},
      {{0xDD, 0x8E, 0x05, 0}, "ADC A,(IX+05H)", 3},
      {{0xDD, 0x96, 0x05, 0}, "SUB (IX+05H)", 3},
      {{0xDD, 0x9E, 0x05, 0}, "SBC A,(IX+05H)", 3},
      {{0xDD, 0xA6, 0x05, 0}, "AND (IX+05H)", 3},
      {{0xDD, 0xAE, 0x05, 0}, "XOR (IX+05H)", 3},
      {{0xDD, 0xB6, 0x05, 0}, "OR (IX+05H)", 3},
      {{0xDD, 0xBE, 0xFF, 0}, "CP (IX-01H)", 3},
      {{0xDD, 0xE1, 0, 0}, "POP IX", 2},
      {{0xDD, 0xE3, 0, 0}, "EX (SP),IX", 2},
      {{0xDD, 0xE5, 0, 0}, "PUSH IX", 2},
      {{0xDD, 0xE9, 0, 0}, "JP (IX)", 2},
      {{0xDD, 0xF9, 0, 0}, "LD SP,IX", 2},
  };
  // The setting must make no difference to documented forms, so the whole table runs once with it
  // off and once with it on, each time for both prefixes.
  for (int32_t unofficial : {0, 1}) {
    Disassembler d = with_unofficial(unofficial);
    for (const auto& c : cases) expect_both_index_registers(d, c);
  }
}

// Without a memory operand, the prefix turns H and L into the halves of the index register. An
// immediate then directly follows the opcode, as in 26 12 for LD IXh,12H, which makes three bytes
// instead of two.
TEST(IndexGroup, HalfRegisterFormsOnlyWithTheSetting) {
  const DisasmCase cases[] = {
      {{0xDD, 0x24, 0, 0}, "INC IXh", 2},       {{0xDD, 0x25, 0, 0}, "DEC IXh", 2},
      {{0xDD, 0x2C, 0, 0}, "INC IXl", 2},       {{0xDD, 0x2D, 0, 0}, "DEC IXl", 2},
      {{0xDD, 0x26, 0x12, 0}, "LD IXh,12H", 3}, {{0xDD, 0x2E, 0xFF, 0}, "LD IXl,0FFH", 3},
      {{0xDD, 0x44, 0, 0}, "LD B,IXh", 2},      {{0xDD, 0x4D, 0, 0}, "LD C,IXl", 2},
      {{0xDD, 0x54, 0, 0}, "LD D,IXh", 2},      {{0xDD, 0x5D, 0, 0}, "LD E,IXl", 2},
      {{0xDD, 0x7C, 0, 0}, "LD A,IXh", 2},      {{0xDD, 0x7D, 0, 0}, "LD A,IXl", 2},
      {{0xDD, 0x60, 0, 0}, "LD IXh,B", 2},      {{0xDD, 0x63, 0, 0}, "LD IXh,E", 2},
      {{0xDD, 0x64, 0, 0}, "LD IXh,IXh", 2},    {{0xDD, 0x65, 0, 0}, "LD IXh,IXl", 2},
      {{0xDD, 0x67, 0, 0}, "LD IXh,A", 2},      {{0xDD, 0x68, 0, 0}, "LD IXl,B", 2},
      {{0xDD, 0x6C, 0, 0}, "LD IXl,IXh", 2},    {{0xDD, 0x6D, 0, 0}, "LD IXl,IXl", 2},
      {{0xDD, 0x6F, 0, 0}, "LD IXl,A", 2},      {{0xDD, 0x84, 0, 0}, "ADD A,IXh", 2},
      {{0xDD, 0x8D, 0, 0}, "ADC A,IXl", 2},     {{0xDD, 0x94, 0, 0}, "SUB IXh", 2},
      {{0xDD, 0x9D, 0, 0}, "SBC A,IXl", 2},     {{0xDD, 0xA4, 0, 0}, "AND IXh", 2},
      {{0xDD, 0xAD, 0, 0}, "XOR IXl", 2},       {{0xDD, 0xB4, 0, 0}, "OR IXh", 2},
      {{0xDD, 0xBD, 0, 0}, "CP IXl", 2},
  };
  Disassembler on = with_unofficial(1);
  Disassembler off = with_unofficial(0);
  for (const auto& c : cases) {
    expect_both_index_registers(on, c);
    // The expected length is 1 whatever the case's own length: with the setting off the prefix is
    // reported alone, and the opcode after it is left to be decoded separately.
    expect_both_index_registers(off, {c.bytes, "UNRECOGNIZED", 1});
  }
}

// The prefix changes nothing about these opcodes, so it shows as a one-byte NOP of its own and the
// opcode is decoded next. EBH, EX DE,HL, belongs in the list although it uses HL, because the
// prefix does not redirect it to IX or IY. DDH, EDH and FDH cover a prefix followed by another
// prefix.
TEST(IndexGroup, OpsWithoutHlOrItsHalvesHaveNoIndexForm) {
  const int32_t ops[] = {0x00, 0x01, 0x06, 0x20, 0x27, 0x2F, 0x3E, 0x40, 0x43, 0x47,
                         0x76, 0x78, 0x80, 0x87, 0xC3, 0xC9, 0xDD, 0xEB, 0xED, 0xFD};
  Disassembler on = with_unofficial(1);
  for (int32_t op : ops) {
    expect_disassembles(on, {{0xDD, op, 0, 0}, "DD NOP", 1});
    expect_disassembles(on, {{0xFD, op, 0, 0}, "FD NOP", 1});
  }
}

}  // namespace
}  // namespace corvanta
