// Small helpers every instruction group of the decoder shares: operand fetch straight from
// memory, register fields, the stack transfers, conditions and the jump-to-itself test.
// Internal to the step's translation unit.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "alu.h"
#include "bus.h"
#include "bus_peripherals.h"
#include "machine_state.h"

namespace corvanta::decode {

static_assert(std::endian::native == std::endian::little, "a Z80 word is read from memory as a host word");

// The word at `address` and the byte after it, which must not wrap past FFFFh.
CORVANTA_HOT uint16_t memory_word(const std::array<uint8_t, 0x10000>& memory, size_t address) {
  uint16_t w;
  std::memcpy(&w, &memory[address], 2);
  return w;
}
CORVANTA_HOT void set_memory_word(std::array<uint8_t, 0x10000>& memory, size_t address, uint16_t w) {
  std::memcpy(&memory[address], &w, 2);
}

// Opcode and operand bytes: read straight from memory (no bus hooks), wrapping at FFFFh.
CORVANTA_HOT uint8_t fetch(const auto& m, unsigned offset) {
  return m.memory[static_cast<uint16_t>(m.reg_pc + offset)];
}
CORVANTA_HOT uint16_t fetch16(const auto& m, unsigned offset) {
  if (m.reg_pc < 0xFFFF - offset) [[likely]]
    return memory_word(m.memory, size_t{m.reg_pc} + offset);
  return static_cast<uint16_t>(fetch(m, offset) | fetch(m, offset + 1) << 8);
}

constexpr bool is_prefix(unsigned op) { return op == 0xCB || op == 0xED || op == 0xDD || op == 0xFD; }

// Index register in use: none (HL), IX or IY.
enum class Index { hl, ix, iy };

template <Index I>
CORVANTA_HOT uint16_t& index_reg(auto& m) {
  static_assert(I != Index::hl);
  if constexpr (I == Index::ix) return m.reg_ix;
  else return m.reg_iy;
}

// A batch of steps holds BC, DE and HL as words (batch_core.h), the machine as bytes.
template <class M>
concept WordPairs = requires(M& m) {
  m.reg_hl;
};

// BC, DE or HL of a batch by the 3-bit field of its high (even) or low (odd) byte.
template <unsigned R>
CORVANTA_HOT uint16_t& pair_of(WordPairs auto& m) {
  if constexpr (R / 2 == 0) return m.reg_bc;
  else if constexpr (R / 2 == 1) return m.reg_de;
  else return m.reg_hl;
}

// 8-bit register by its 3-bit field (never 6); with an index prefix H and L mean its halves.
template <unsigned R, Index I = Index::hl>
CORVANTA_HOT uint8_t get8(auto& m) {
  static_assert(R != 6 && R < 8);
  if constexpr (R == 7) return m.reg_a;
  else if constexpr (I != Index::hl && R >= 4) {
    return static_cast<uint8_t>(R == 4 ? index_reg<I>(m) >> 8 : index_reg<I>(m));
  } else if constexpr (WordPairs<decltype(m)>) {
    const uint16_t pair = pair_of<R>(m);
    return static_cast<uint8_t>(R % 2 ? pair : pair >> 8);
  } else if constexpr (R == 0) return m.reg_b;
  else if constexpr (R == 1) return m.reg_c;
  else if constexpr (R == 2) return m.reg_d;
  else if constexpr (R == 3) return m.reg_e;
  else if constexpr (R == 4) return m.reg_h;
  else return m.reg_l;
}
template <unsigned R, Index I = Index::hl>
CORVANTA_HOT void set8(auto& m, uint8_t v) {
  static_assert(R != 6 && R < 8);
  if constexpr (R == 7) m.reg_a = v;
  else if constexpr (I != Index::hl && R == 4)
    index_reg<I>(m) = static_cast<uint16_t>((index_reg<I>(m) & 0x00FF) | v << 8);
  else if constexpr (I != Index::hl && R == 5) index_reg<I>(m) = static_cast<uint16_t>((index_reg<I>(m) & 0xFF00) | v);
  else if constexpr (WordPairs<decltype(m)>) {
    uint16_t& pair = pair_of<R>(m);
    pair = static_cast<uint16_t>(R % 2 ? (pair & 0xFF00) | v : (pair & 0x00FF) | v << 8);
  } else if constexpr (R == 0) m.reg_b = v;
  else if constexpr (R == 1) m.reg_c = v;
  else if constexpr (R == 2) m.reg_d = v;
  else if constexpr (R == 3) m.reg_e = v;
  else if constexpr (R == 4) m.reg_h = v;
  else m.reg_l = v;
}

// INC or DEC of an 8-bit register by its 3-bit field (never 6): the flags, then the register.
// The high byte of a batch's word pair moves as the word by 100h, which leaves the low byte.
template <unsigned R, bool Increment>
CORVANTA_HOT void inc_dec8(auto& m) {
  const uint8_t v = get8<R>(m);
  const uint8_t result = Increment ? alu_inc8(m, v) : alu_dec8(m, v);
  if constexpr (WordPairs<decltype(m)> && R % 2 == 0 && R < 6) {
    uint16_t& pair = pair_of<R>(m);
    pair = static_cast<uint16_t>(Increment ? pair + 0x100 : pair - 0x100);
  } else {
    set8<R>(m, result);
  }
}

// Register pair by its 2-bit field: BC, DE, HL (or the index register), SP.
template <unsigned P, Index I = Index::hl>
CORVANTA_HOT uint16_t get16(auto& m) {
  if constexpr (P == 0) return m.bc();
  else if constexpr (P == 1) return m.de();
  else if constexpr (P == 3) return m.reg_sp;
  else if constexpr (I == Index::hl) return m.hl();
  else return index_reg<I>(m);
}
template <unsigned P, Index I = Index::hl>
CORVANTA_HOT void set16(auto& m, unsigned v) {
  if constexpr (P == 0) m.set_bc(v);
  else if constexpr (P == 1) m.set_de(v);
  else if constexpr (P == 3) m.reg_sp = static_cast<uint16_t>(v);
  else if constexpr (I == Index::hl) m.set_hl(v);
  else index_reg<I>(m) = static_cast<uint16_t>(v);
}

// EXX: BC, DE and HL with the alternate set.
CORVANTA_HOT void exchange_alternates(auto& m) {
  auto swap_pair = [](uint16_t pair, uint8_t& high, uint8_t& low) {
    const uint16_t other = static_cast<uint16_t>(high << 8 | low);
    high = static_cast<uint8_t>(pair >> 8);
    low = static_cast<uint8_t>(pair);
    return other;
  };
  m.set_bc(swap_pair(m.bc(), m.reg_b_alt, m.reg_c_alt));
  m.set_de(swap_pair(m.de(), m.reg_d_alt, m.reg_e_alt));
  m.set_hl(swap_pair(m.hl(), m.reg_h_alt, m.reg_l_alt));
}

// Condition by its 3-bit field: NZ Z NC C PO PE P M.
template <unsigned CC>
CORVANTA_HOT bool condition(const auto& m) {
  constexpr uint8_t masks[4] = {FZ, FC, FP, FS};
  bool set = (m.reg_f & masks[CC >> 1]) != 0;
  return (CC & 1) ? set : !set;
}

// Stack transfers go straight to memory: no module, terminal or screen sees them.
CORVANTA_HOT void push_word(auto& m, uint16_t w) {
  if (m.reg_sp >= 2) [[likely]] {
    m.reg_sp -= 2;
    return set_memory_word(m.memory, m.reg_sp, w);
  }
  m.memory[--m.reg_sp] = static_cast<uint8_t>(w >> 8);
  m.memory[--m.reg_sp] = static_cast<uint8_t>(w);
}
CORVANTA_HOT uint16_t pop_word(auto& m) {
  if (m.reg_sp < 0xFFFF) [[likely]] {
    const uint16_t w = memory_word(m.memory, m.reg_sp);
    m.reg_sp += 2;
    return w;
  }
  uint8_t low = m.memory[m.reg_sp++];
  uint8_t high = m.memory[m.reg_sp++];
  return static_cast<uint16_t>(high << 8 | low);
}

// JP and JR: a jump to the instruction's own address may request the end of the run.
CORVANTA_HOT void jump_to(auto& m, uint16_t target) {
  if (target == m.reg_pc && m.settings.infinite_loop_stops) m.stop_request = true;
  m.reg_pc = target;
}

// Q after an executed instruction: the flags when it computed them, else 0.
template <bool WritesFlags>
CORVANTA_HOT void latch_q(auto& m) {
  m.q = WritesFlags ? m.reg_f : 0;
}

// A prefix whose second byte is not executed: with undocumented instructions on, CB and ED
// take two bytes as a NOP of 8 cycles; otherwise (and always for DD/FD) the prefix alone is a
// one-byte instruction of 4 cycles that counts once in R.
template <uint8_t Prefix>
CORVANTA_HOT void consume_prefix(auto& m) {
  if ((Prefix == 0xCB || Prefix == 0xED) && m.settings.unofficial_instructions) {
    m.instruction_tstates = 8;
    m.reg_pc += 2;
  } else {
    m.instruction_tstates = 4;
    m.reg_pc += 1;
    m.reg_r = static_cast<uint8_t>((m.reg_r & 0x80) | ((m.reg_r - 1) & 0x7F));
  }
}

// Flags 5 and 3 as the processor shows them with undocumented behaviour off: all set or all
// clear ("FF Power On Defaults"), in F and F', after every instruction.
CORVANTA_HOT uint8_t documented_flags(const auto& m, uint8_t f) {
  return static_cast<uint8_t>((f & ~(FY | FX)) | (m.settings.ff_power_on ? (FY | FX) : 0));
}
CORVANTA_HOT void force_documented_flags(auto& m) {
  m.reg_f = documented_flags(m, m.reg_f);
  m.reg_f_alt = documented_flags(m, m.reg_f_alt);
}

// The main window's "&NMI" and "&INT" buttons follow the interrupt gates.
CORVANTA_HOT void set_int_gate(auto& m, bool enabled) {
  if (m.peripherals != nullptr) machine_for_hooks(m).peripherals->int_gate_changed(enabled);
}
CORVANTA_HOT void open_gates_after_retn(auto& m) {
  if (m.peripherals != nullptr) {
    BusPeripherals& bus = *machine_for_hooks(m).peripherals;
    bus.nmi_gate_changed(true);
    if (m.iff1) bus.int_gate_changed(true);
  }
}

}  // namespace corvanta::decode
