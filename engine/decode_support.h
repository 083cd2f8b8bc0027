// Small pieces every instruction group of the decoder shares: operand fetch straight from
// memory, register fields, the stack transfers, conditions and the jump-to-itself test.
// Internal to the step's translation unit.
#pragma once

#include <cstdint>

#include "alu.h"
#include "bus.h"
#include "bus_peripherals.h"
#include "machine_state.h"

namespace corvanta::decode {

// Opcode and operand bytes: read straight from memory (no bus hooks), wrapping at FFFFh.
CORVANTA_HOT uint8_t fetch(const Machine& m, unsigned offset) {
  return m.memory[static_cast<uint16_t>(m.reg_pc + offset)];
}
CORVANTA_HOT uint16_t fetch16(const Machine& m, unsigned offset) {
  return static_cast<uint16_t>(fetch(m, offset) | fetch(m, offset + 1) << 8);
}

// Index register in use: none (HL), IX or IY.
enum class Index { hl, ix, iy };

template <Index I>
CORVANTA_HOT uint16_t& index_reg(Machine& m) {
  static_assert(I != Index::hl);
  if constexpr (I == Index::ix) return m.reg_ix;
  else return m.reg_iy;
}

// 8-bit register by its 3-bit field (never 6); with an index prefix H and L mean its halves.
template <unsigned R, Index I = Index::hl>
CORVANTA_HOT uint8_t get8(Machine& m) {
  static_assert(R != 6 && R < 8);
  if constexpr (R == 0) return m.reg_b;
  else if constexpr (R == 1) return m.reg_c;
  else if constexpr (R == 2) return m.reg_d;
  else if constexpr (R == 3) return m.reg_e;
  else if constexpr (R == 7) return m.reg_a;
  else if constexpr (I == Index::hl) return R == 4 ? m.reg_h : m.reg_l;
  else if constexpr (R == 4) return static_cast<uint8_t>(index_reg<I>(m) >> 8);
  else return static_cast<uint8_t>(index_reg<I>(m));
}
template <unsigned R, Index I = Index::hl>
CORVANTA_HOT void set8(Machine& m, uint8_t v) {
  static_assert(R != 6 && R < 8);
  if constexpr (R == 0) m.reg_b = v;
  else if constexpr (R == 1) m.reg_c = v;
  else if constexpr (R == 2) m.reg_d = v;
  else if constexpr (R == 3) m.reg_e = v;
  else if constexpr (R == 7) m.reg_a = v;
  else if constexpr (I == Index::hl) {
    if constexpr (R == 4) m.reg_h = v;
    else m.reg_l = v;
  } else if constexpr (R == 4) index_reg<I>(m) = static_cast<uint16_t>((index_reg<I>(m) & 0x00FF) | v << 8);
  else index_reg<I>(m) = static_cast<uint16_t>((index_reg<I>(m) & 0xFF00) | v);
}

// Register pair by its 2-bit field: BC, DE, HL (or the index register), SP.
template <unsigned P, Index I = Index::hl>
CORVANTA_HOT uint16_t get16(Machine& m) {
  if constexpr (P == 0) return m.bc();
  else if constexpr (P == 1) return m.de();
  else if constexpr (P == 3) return m.reg_sp;
  else if constexpr (I == Index::hl) return m.hl();
  else return index_reg<I>(m);
}
template <unsigned P, Index I = Index::hl>
CORVANTA_HOT void set16(Machine& m, unsigned v) {
  if constexpr (P == 0) m.set_bc(v);
  else if constexpr (P == 1) m.set_de(v);
  else if constexpr (P == 3) m.reg_sp = static_cast<uint16_t>(v);
  else if constexpr (I == Index::hl) m.set_hl(v);
  else index_reg<I>(m) = static_cast<uint16_t>(v);
}

// Condition by its 3-bit field: NZ Z NC C PO PE P M.
template <unsigned CC>
CORVANTA_HOT bool condition(const Machine& m) {
  constexpr uint8_t masks[4] = {FZ, FC, FP, FS};
  bool set = (m.reg_f & masks[CC >> 1]) != 0;
  return (CC & 1) ? set : !set;
}

// Stack transfers go straight to memory: no module, terminal or screen sees them.
CORVANTA_HOT void push_word(Machine& m, uint16_t w) {
  m.memory[--m.reg_sp] = static_cast<uint8_t>(w >> 8);
  m.memory[--m.reg_sp] = static_cast<uint8_t>(w);
}
CORVANTA_HOT uint16_t pop_word(Machine& m) {
  uint8_t low = m.memory[m.reg_sp++];
  uint8_t high = m.memory[m.reg_sp++];
  return static_cast<uint16_t>(high << 8 | low);
}

// JP and JR: a jump to the instruction's own address may request the end of the run.
CORVANTA_HOT void jump_to(Machine& m, uint16_t target) {
  if (target == m.reg_pc && m.settings.infinite_loop_stops) m.stop_request = true;
  m.reg_pc = target;
}

CORVANTA_HOT void set_int_gate(Machine& m, bool enabled) {
  if (m.peripherals) m.peripherals->int_gate_changed(enabled);
}

}  // namespace corvanta::decode
