// CB-prefixed instructions: rotations, shifts and bit operations on a register or (HL), and
// the DD CB / FD CB forms on (IX+d) / (IY+d). Each returns false, changing nothing, for an
// opcode that needs the undocumented instructions while they are off.
#pragma once

#include "decode_support.h"

namespace corvanta::decode {

// Result of a rotation, shift, RES or SET (every CB opcode but BIT) on the byte v.
template <unsigned OP>
CORVANTA_HOT uint8_t cb_result(auto& m, uint8_t v) {
  constexpr unsigned x = OP >> 6, y = OP >> 3 & 7;
  if constexpr (x == 0) return rotate_shift(m, y, v);
  else if constexpr (x == 2) return static_cast<uint8_t>(v & ~(1u << y));
  else return static_cast<uint8_t>(v | (1u << y));
}

// The effect alone; Q is left to the caller.
template <unsigned OP>
CORVANTA_HOT bool cb_effect(auto& m) {
  constexpr unsigned x = OP >> 6, y = OP >> 3 & 7, z = OP & 7;
  if constexpr (x == 0 && y == 6) {
    if (!m.settings.unofficial_instructions) return false;  // SLL
  }
  if constexpr (z == 6) {
    uint16_t address = m.hl();
    uint8_t v = readmem(m, address);
    if constexpr (x == 1) {
      bit_test(m, y, v, static_cast<uint8_t>(m.wz >> 8));
      m.instruction_tstates = 12;
    } else {
      writemem(m, address, cb_result<OP>(m, v));
      m.instruction_tstates = 15;
    }
  } else {
    uint8_t v = get8<z>(m);
    if constexpr (x == 1) bit_test(m, y, v, v);
    else set8<z>(m, cb_result<OP>(m, v));
    m.instruction_tstates = 8;
  }
  m.reg_pc += 2;
  return true;
}

// DD CB d op / FD CB d op. Only register field 6 (and not SLL) is documented; the other forms
// also copy the result into a register.
template <unsigned OP, Index I>
CORVANTA_HOT bool index_cb_effect(auto& m) {
  constexpr unsigned x = OP >> 6, y = OP >> 3 & 7, z = OP & 7;
  constexpr bool documented = z == 6 && !(x == 0 && y == 6);
  if constexpr (!documented) {
    if (!m.settings.unofficial_instructions) return false;
  }
  uint16_t address = static_cast<uint16_t>(index_reg<I>(m) + static_cast<int8_t>(fetch(m, 2)));
  m.wz = address;
  uint8_t v = readmem(m, address);
  if constexpr (x == 1) {
    bit_test(m, y, v, static_cast<uint8_t>(address >> 8));
    m.instruction_tstates = 20;
  } else {
    uint8_t r = cb_result<OP>(m, v);
    if constexpr (z != 6) set8<z>(m, r);
    writemem(m, address, r);
    m.instruction_tstates = 23;
  }
  m.reg_pc += 4;
  return true;
}

// The whole instruction after the CB prefix: its effect, then its Q (the rotations, shifts and
// BIT compute flags, RES and SET do not); an opcode not executed leaves the prefix consumed.
template <unsigned OP>
CORVANTA_HOT void execute_cb_with_q(auto& m) {
  if (cb_effect<OP>(m)) return latch_q<(OP < 0x80)>(m);
  consume_prefix<0xCB>(m);
  latch_q<false>(m);
}

}  // namespace corvanta::decode
