// DD- and FD-prefixed instructions on IX and IY: the documented (IX+d) forms and 16-bit
// operations, and the undocumented forms on the register halves. Returns false, changing
// nothing, for a second byte it does not execute; the step then consumes the prefix alone.
#pragma once

#include "decode_support.h"

namespace corvanta::decode {

// The effect alone; Q is left to the caller.
template <unsigned OP, Index I>
CORVANTA_HOT bool index_effect(auto& m) {
  // Splits the opcode into its bit fields: 66h gives x=1, y=4, z=6, the load of H from (IX+d).
  constexpr unsigned x = OP >> 6, y = OP >> 3 & 7, z = OP & 7, p = y >> 1;
  uint16_t& ir = index_reg<I>(m);
  // The displacement is signed and the sum wraps at 16 bits: IX=1000h with FEh gives 0FFEh. The
  // address also lands in WZ, so each form calls this just once.
  auto indexed = [&m, &ir] {
    uint16_t address = static_cast<uint16_t>(ir + static_cast<int8_t>(fetch(m, 2)));
    m.wz = address;
    return address;
  };
  // The half-register forms: INC/DEC/LD of IXh and IXl, LD r,IXh, LD IXh,r and ALU IXh.
  constexpr bool half_form = OP == 0x24 || OP == 0x25 || OP == 0x26 || OP == 0x2C || OP == 0x2D || OP == 0x2E ||
                             (x == 1 && y != 6 && z != 6 && (y == 4 || y == 5 || z == 4 || z == 5)) ||
                             (x == 2 && (z == 4 || z == 5));
  if constexpr (half_form) {
    // This test comes before any register, PC or cycle count is touched, so the caller can still
    // treat the prefix as an instruction of its own.
    if (!m.settings.unofficial_instructions) return false;
    if constexpr (x == 1) {
      if constexpr (y == 4 || y == 5) set8<y, I>(m, get8<z, I>(m));
      else set8<y>(m, get8<z, I>(m));
    } else if constexpr (x == 2) {
      alu_op(m, y, get8<z, I>(m));
    } else if constexpr (z == 4) {
      set8<y, I>(m, alu_inc8(m, get8<y, I>(m)));
    } else if constexpr (z == 5) {
      set8<y, I>(m, alu_dec8(m, get8<y, I>(m)));
    } else {
      // LD IXh,n and LD IXl,n carry an immediate byte, so they set their own length and cycles and
      // return before the two-byte ending below.
      set8<y, I>(m, fetch(m, 2));
      m.instruction_tstates = 11;
      m.reg_pc += 3;
      return true;
    }
    m.instruction_tstates = 8;
    m.reg_pc += 2;
    return true;
  } else if constexpr (x == 0 && z == 1 && (y & 1)) {  // ADD IX,rr
    ir = add16(m, ir, get16<p, I>(m));
    m.instruction_tstates = 15;
    m.reg_pc += 2;
  } else if constexpr (OP == 0x21) {
    ir = fetch16(m, 2);
    m.instruction_tstates = 14;
    m.reg_pc += 4;
  } else if constexpr (OP == 0x22) {
    uint16_t nn = fetch16(m, 2);
    writemem(m, nn, static_cast<uint8_t>(ir));
    writemem(m, static_cast<uint16_t>(nn + 1), static_cast<uint8_t>(ir >> 8));
    m.wz = static_cast<uint16_t>(nn + 1);
    m.instruction_tstates = 20;
    m.reg_pc += 4;
  } else if constexpr (OP == 0x2A) {  // reads the high byte first
    uint16_t nn = fetch16(m, 2);
    uint8_t high = readmem(m, static_cast<uint16_t>(nn + 1));
    uint8_t low = readmem(m, nn);
    ir = static_cast<uint16_t>(high << 8 | low);
    m.wz = static_cast<uint16_t>(nn + 1);
    m.instruction_tstates = 20;
    m.reg_pc += 4;
  } else if constexpr (OP == 0x23 || OP == 0x2B) {
    ir = static_cast<uint16_t>(OP == 0x23 ? ir + 1 : ir - 1);
    m.instruction_tstates = 10;
    m.reg_pc += 2;
  } else if constexpr (OP == 0x34 || OP == 0x35) {
    // The address is kept for both the read and the write-back.
    uint16_t address = indexed();
    uint8_t v = readmem(m, address);
    writemem(m, address, OP == 0x34 ? alu_inc8(m, v) : alu_dec8(m, v));
    m.instruction_tstates = 23;
    m.reg_pc += 3;
  } else if constexpr (OP == 0x36) {
    // The displacement comes before the immediate: d is the third byte of the instruction and n
    // the fourth, hence four bytes in all.
    writemem(m, indexed(), fetch(m, 3));
    m.instruction_tstates = 19;
    m.reg_pc += 4;
  } else if constexpr (x == 1 && z == 6 && y != 6) {  // LD r,(IX+d)
    // No index argument goes to set8 here: beside a memory operand, fields 4 and 5 mean the real H
    // and L. DD 66 d loads H, not IXh.
    set8<y>(m, readmem(m, indexed()));
    m.instruction_tstates = 19;
    m.reg_pc += 3;
  } else if constexpr (x == 1 && y == 6 && z != 6) {  // LD (IX+d),r
    writemem(m, indexed(), get8<z>(m));
    m.instruction_tstates = 19;
    m.reg_pc += 3;
  } else if constexpr (x == 2 && z == 6) {
    alu_op(m, y, readmem(m, indexed()));
    m.instruction_tstates = 19;
    m.reg_pc += 3;
  } else if constexpr (OP == 0xE1) {
    ir = pop_word(m);
    m.instruction_tstates = 14;
    m.reg_pc += 2;
  } else if constexpr (OP == 0xE5) {
    push_word(m, ir);
    m.instruction_tstates = 15;
    m.reg_pc += 2;
  } else if constexpr (OP == 0xE3) {
    uint16_t sp1 = static_cast<uint16_t>(m.reg_sp + 1);
    // Both stack bytes must be read before either is written, or the old word would be lost. SP
    // itself does not move, and SP+1 wraps from FFFFh to 0000h.
    uint8_t low = m.memory[m.reg_sp], high = m.memory[sp1];
    writemem(m, sp1, static_cast<uint8_t>(ir >> 8));
    writemem(m, m.reg_sp, static_cast<uint8_t>(ir));
    ir = m.wz = static_cast<uint16_t>(high << 8 | low);
    m.instruction_tstates = 23;
    m.reg_pc += 2;
  } else if constexpr (OP == 0xE9) {
    // PC takes the register's value itself; despite the usual (IX) spelling, no memory is read.
    m.reg_pc = ir;
    m.instruction_tstates = 8;
  } else if constexpr (OP == 0xF9) {
    m.reg_sp = ir;
    m.instruction_tstates = 10;
    m.reg_pc += 2;
  } else {
    // Second bytes with no form here end up in this branch, with PC and the cycle count still as
    // the caller left them.
    return false;
  }
  return true;
}

}  // namespace corvanta::decode
