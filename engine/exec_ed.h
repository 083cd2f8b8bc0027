// ED-prefixed instructions: port I/O through (C), 16-bit ADC/SBC and direct loads, NEG,
// RETN/RETI, interrupt modes, I and R, RRD/RLD and the block instructions. Returns false,
// changing nothing, for an opcode it does not execute under the current options.
#pragma once

#include "decode_support.h"

namespace corvanta::decode {

// A repeating block instruction that runs again shows bits 13 and 11 of its own address
// (PC stays on it) in flags 5 and 3.
CORVANTA_HOT uint8_t repeat_xy(const auto& m, unsigned f) {
  return static_cast<uint8_t>((f & ~(FY | FX)) | (m.reg_pc >> 8 & (FY | FX)));
}

// Flags of INI/IND/OUTI/OUTD, B already decremented, v the byte moved, k = v plus C+1 or C-1
// (input) or plus the new L (output). With undocumented behaviour off H, P/V and C are kept;
// on, they follow the silicon, including the adjustment of a repeating form that runs again.
CORVANTA_HOT uint8_t block_io_flags(const auto& m, uint8_t v, unsigned k, bool runs_again) {
  const uint8_t b = m.reg_b;
  if (!m.settings.unofficial_instructions)
    return static_cast<uint8_t>((m.reg_f & (FH | FP | FC)) | sz53(m, b) | (v >> 6 & FN));
  const unsigned carry = k > 0xFF ? (FH | FC) : 0;
  unsigned f = sz53(m, b) | (v >> 6 & FN) | carry | (sz53p(m, (k & 7) ^ b) & FP);
  if (!runs_again) return static_cast<uint8_t>(f);
  // P/V is flipped by the odd parity of the low bits of B as the repeat moves it.
  auto flip_by_odd_parity = [&f, &m](unsigned x) { f ^= (sz53p(m, x & 7) & FP) ^ FP; };
  if (carry) {
    const bool down = (v & 0x80) != 0;
    f &= ~FH;
    if (down ? (b & 0x0F) == 0x00 : (b & 0x0F) == 0x0F) f |= FH;
    flip_by_odd_parity(down ? b - 1 : b + 1);
  } else {
    flip_by_odd_parity(b);
  }
  return repeat_xy(m, f);
}

// LDI/LDD/CPI/CPD/INI/IND/OUTI/OUTD, once; true when a repeating form goes on.
template <unsigned OP>
CORVANTA_HOT bool block_once(auto& m) {
  constexpr bool down = (OP & 0x08) != 0;
  constexpr bool repeating = OP >= 0xB0;
  constexpr unsigned kind = OP & 3;  // 0 load, 1 compare, 2 input, 3 output
  const uint16_t step = down ? 0xFFFF : 1;
  uint16_t hl = m.hl();
  if constexpr (kind == 0) {
    uint8_t v = readmem(m, hl);
    writemem(m, m.de(), v);
    m.set_de(m.de() + step);
    m.set_hl(hl + step);
    m.set_bc(m.bc() - 1);
    unsigned n = v + m.reg_a;
    const bool more = repeating && m.bc() != 0;
    m.reg_f = static_cast<uint8_t>((m.reg_f & (FS | FZ | FC)) | (m.bc() ? FP : 0) | (n & FX) | ((n & 0x02) << 4));
    if (more) m.reg_f = repeat_xy(m, m.reg_f);
    return more;
  } else if constexpr (kind == 1) {
    uint8_t v = readmem(m, hl);
    unsigned r = m.reg_a - v;
    unsigned half = (m.reg_a ^ v ^ r) & FH;
    unsigned n = r - (half ? 1 : 0);
    m.set_hl(hl + step);
    m.set_bc(m.bc() - 1);
    m.wz = static_cast<uint16_t>(m.wz + step);
    m.reg_f = static_cast<uint8_t>((m.reg_f & FC) | FN | half | (sz53(m, r) & (FS | FZ)) | (m.bc() ? FP : 0) |
                                   (n & FX) | ((n & 0x02) << 4));
    const bool more = repeating && m.bc() != 0 && !(m.reg_f & FZ);
    if (more) m.reg_f = repeat_xy(m, m.reg_f);
    return more;
  } else if constexpr (kind == 2) {
    m.wz = static_cast<uint16_t>(m.bc() + step);
    m.io_high_byte = m.reg_b;
    uint8_t v = readio(m, m.reg_c);
    writemem(m, hl, v);
    m.set_hl(hl + step);
    --m.reg_b;
    const bool more = repeating && m.reg_b != 0;
    m.reg_f = block_io_flags(m, v, v + ((m.reg_c + (down ? -1 : 1)) & 0xFF), more);
    return more;
  } else {
    uint8_t v = readmem(m, hl);
    --m.reg_b;  // before the write: the port address carries the new B
    writeio(m, m.reg_c, v);
    m.set_hl(hl + step);
    m.wz = static_cast<uint16_t>(m.bc() + step);
    const bool more = repeating && m.reg_b != 0;
    m.reg_f = block_io_flags(m, v, v + m.reg_l, more);
    return more;
  }
}

// Whether an executed ED instruction computes flags: IN r,(C), ADC/SBC HL, NEG, LD A,I/R,
// RRD/RLD and the block instructions.
constexpr bool ed_writes_flags(unsigned op) {
  unsigned z = op & 7;
  if (op >= 0xA0) return true;
  return z == 0 || z == 2 || z == 4 || op == 0x57 || op == 0x5F || op == 0x67 || op == 0x6F;
}

// The effect alone; Q is left to the caller.
template <unsigned OP>
CORVANTA_HOT bool ed_effect(auto& m) {
  constexpr unsigned y = OP >> 3 & 7, z = OP & 7, p = y >> 1, q = y & 1;
  if constexpr (OP >= 0xA0 && OP <= 0xBF && z < 4 && y >= 4) {
    bool more = block_once<OP>(m);
    if (more) {  // repeat: PC stays on the instruction
      m.wz = static_cast<uint16_t>(m.reg_pc + 1);
      m.instruction_tstates = 21;
    } else {
      m.instruction_tstates = 16;
      m.reg_pc += 2;
    }
    return true;
  } else if constexpr (OP < 0x40 || OP > 0x7F || OP == 0x77 || OP == 0x7F) {
    return false;
  } else {
    // Duplicates of NEG, RETN and IM and the (C) forms without a register are undocumented.
    constexpr bool documented =
        !(OP == 0x70 || OP == 0x71 || (z == 4 && OP != 0x44) || (z == 5 && OP != 0x45 && OP != 0x4D) ||
          (z == 6 && OP != 0x46 && OP != 0x56 && OP != 0x5E));
    if constexpr (!documented) {
      if (!m.settings.unofficial_instructions) return false;
    }
    if constexpr (z == 0) {  // IN r,(C); IN (C)
      m.io_high_byte = m.reg_b;
      m.wz = static_cast<uint16_t>(m.bc() + 1);
      uint8_t v = readio(m, m.reg_c);
      if constexpr (y != 6) set8<y>(m, v);
      m.reg_f = static_cast<uint8_t>((m.reg_f & FC) | sz53p(m, v));
      m.instruction_tstates = 12;
    } else if constexpr (z == 1) {  // OUT (C),r; OUT (C),0
      m.wz = static_cast<uint16_t>(m.bc() + 1);
      uint8_t v;
      if constexpr (y == 6) v = 0;
      else v = get8<y>(m);
      writeio(m, m.reg_c, v);
      m.instruction_tstates = 12;
    } else if constexpr (z == 2) {
      if constexpr (q == 0) sbc_hl(m, get16<p>(m));
      else adc_hl(m, get16<p>(m));
      m.instruction_tstates = 15;
    } else if constexpr (z == 3) {
      uint16_t nn = fetch16(m, 2);
      uint16_t next = static_cast<uint16_t>(nn + 1);
      if constexpr (q == 0) {
        uint16_t v = get16<p>(m);
        writemem(m, nn, static_cast<uint8_t>(v));
        writemem(m, next, static_cast<uint8_t>(v >> 8));
      } else if constexpr (p == 3) {  // LD SP,(nn) reads the high byte first
        uint8_t high = readmem(m, next);
        uint8_t low = readmem(m, nn);
        m.reg_sp = static_cast<uint16_t>(high << 8 | low);
      } else {
        uint8_t low = readmem(m, nn);
        uint8_t high = readmem(m, next);
        set16<p>(m, high << 8 | low);
      }
      m.wz = next;
      m.instruction_tstates = 20;
      m.reg_pc += 4;
      return true;
    } else if constexpr (z == 4) {  // NEG
      uint8_t a = m.reg_a;
      m.reg_a = 0;
      alu_sub(m, a);
      m.instruction_tstates = 8;
    } else if constexpr (z == 5) {  // RETN, RETI
      m.reg_pc = m.wz = pop_word(m);
      m.iff1 = m.iff2;
      if constexpr (OP != 0x4D) open_gates_after_retn(m);
      m.instruction_tstates = 14;
      return true;
    } else if constexpr (z == 6) {
      m.interrupt_mode = (y & 3) == 2 ? 1 : (y & 3) == 3 ? 2 : 0;
      m.instruction_tstates = 8;
    } else if constexpr (y < 2) {  // LD I,A; LD R,A
      if constexpr (y == 0) m.reg_i = m.reg_a;
      else m.reg_r = m.reg_a;
      m.instruction_tstates = 9;
    } else if constexpr (y < 4) {  // LD A,I; LD A,R
      m.reg_a = y == 2 ? m.reg_i : m.reg_r;
      m.reg_f = static_cast<uint8_t>((m.reg_f & FC) | sz53(m, m.reg_a) | (m.iff2 ? FP : 0));
      m.instruction_tstates = 9;
    } else {  // RRD, RLD
      uint16_t hl = m.hl();
      uint8_t v = readmem(m, hl), a = m.reg_a;
      uint8_t written;
      if constexpr (y == 4) {
        m.reg_a = static_cast<uint8_t>((a & 0xF0) | (v & 0x0F));
        written = static_cast<uint8_t>((v >> 4) | (a << 4));
      } else {
        m.reg_a = static_cast<uint8_t>((a & 0xF0) | (v >> 4));
        written = static_cast<uint8_t>((v << 4) | (a & 0x0F));
      }
      writemem(m, hl, written);
      m.wz = static_cast<uint16_t>(hl + 1);
      m.reg_f = static_cast<uint8_t>((m.reg_f & FC) | sz53p(m, m.reg_a));
      m.instruction_tstates = 18;
    }
    m.reg_pc += 2;
    return true;
  }
}

}  // namespace corvanta::decode
