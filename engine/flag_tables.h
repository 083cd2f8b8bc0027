// The bits of F and the tables the arithmetic and logic operations (alu.h) take flags from.
// The machine holds a copy of the tables (machine_state.h), so that the step reaches them from
// the host register that already holds the machine rather than through an address of their own.
#pragma once

#include <array>
#include <cstdint>

namespace corvanta {

// Bits of F. F is kept packed; the flag cells are read through the accessors of Machine.
enum FlagBit : uint8_t {
  flag_bit_c = 0x01,
  flag_bit_n = 0x02,
  flag_bit_p = 0x04,
  flag_bit_x = 0x08,
  flag_bit_h = 0x10,
  flag_bit_y = 0x20,
  flag_bit_z = 0x40,
  flag_bit_s = 0x80,
};

constexpr uint8_t FS = flag_bit_s, FZ = flag_bit_z, FY = flag_bit_y, FH = flag_bit_h;
constexpr uint8_t FX = flag_bit_x, FP = flag_bit_p, FN = flag_bit_n, FC = flag_bit_c;

// Flags from small tables. sz53: S, Z, 5 and 3 of a byte result; sz: S and Z alone; sz53p:
// S, Z, 5, 3 and even parity in P/V. hvc: H, V and C of an 8-bit addition, by bits 4..8 of
// (a xor n xor result), which are the carries into bits 4, 7 and 8: H is the one into bit 4, C
// the one out of bit 7, V the two around bit 7 differing; hvcn: the same of a subtraction, whose
// borrows behave alike, with N. inc8, dec8: the flags of INC and DEC by the operand, C left out.
struct FlagTables {
  std::array<uint8_t, 256> sz53{};
  std::array<uint8_t, 256> sz{};
  std::array<uint8_t, 256> sz53p{};
  std::array<uint8_t, 32> hvc{};
  std::array<uint8_t, 32> hvcn{};
  std::array<uint8_t, 256> inc8{};
  std::array<uint8_t, 256> dec8{};
  constexpr FlagTables() {
    for (int v = 0; v < 256; ++v) {
      uint8_t f = static_cast<uint8_t>(v & (FS | FY | FX));
      if (v == 0) f |= FZ;
      sz53[v] = f;
      sz[v] = static_cast<uint8_t>(f & (FS | FZ));
      int ones = 0;
      for (int b = 0; b < 8; ++b) ones += v >> b & 1;
      sz53p[v] = static_cast<uint8_t>(f | ((ones & 1) ? 0 : FP));
    }
    for (int i = 0; i < 32; ++i) {
      const bool into4 = i & 1, into7 = i >> 3 & 1, out7 = i >> 4 & 1;
      hvc[i] = static_cast<uint8_t>((into4 ? FH : 0) | (into7 != out7 ? FP : 0) | (out7 ? FC : 0));
      hvcn[i] = static_cast<uint8_t>(hvc[i] | FN);
    }
    for (int v = 0; v < 256; ++v) {
      const uint8_t up = static_cast<uint8_t>(v + 1), down = static_cast<uint8_t>(v - 1);
      inc8[v] = static_cast<uint8_t>(sz53[up] | ((up & 0x0F) == 0 ? FH : 0) | (up == 0x80 ? FP : 0));
      dec8[v] = static_cast<uint8_t>(FN | sz53[down] | ((v & 0x0F) == 0 ? FH : 0) | (down == 0x7F ? FP : 0));
    }
  }
};
inline constexpr FlagTables flag_tables{};

}  // namespace corvanta
