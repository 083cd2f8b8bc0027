// The 252 instructions without a prefix byte, one instantiation per opcode so that every
// register field is a constant. Sets the cycles, performs the effect and moves PC on.
#pragma once

#include "decode_support.h"
#include "opcode_facts.h"

namespace corvanta::decode {

// SCF and CCF: flags 5 and 3 from A, or-ed with those of F unless the previous instruction
// computed F (Q = F then).
CORVANTA_HOT uint8_t scf_ccf_xy(const auto& m) { return static_cast<uint8_t>((m.reg_a | (m.q ^ m.reg_f)) & (FY | FX)); }

// The effect alone: Q (the flags the instruction computed, which SCF and CCF read) is left
// to the caller, which may keep it outside the machine.
template <unsigned OP>
CORVANTA_HOT void main_effect(auto& m) {
  // The opcode's bit fields choose the branch at compile time: 3Ah gives x=0, y=7, z=2, p=3, q=1,
  // which is LD A,(nn). Operands are fetched by their offset from PC, so PC must stay on the
  // opcode until they have been read.
  constexpr unsigned x = OP >> 6, y = OP >> 3 & 7, z = OP & 7, p = y >> 1, q = y & 1;
  if constexpr (x == 1) {
    if constexpr (OP == 0x76) {  // HALT: PC stays on it
      m.instruction_tstates = 4;
      // Since PC stays on the HALT, an interrupt uses this mark to step over it before pushing the
      // return address. The stop request depends on the setting; the mark does not.
      m.halt_state = 1;
      if (m.settings.halt_stops) m.stop_request = true;
    } else if constexpr (y == 6) {
      m.instruction_tstates = 7;
      writemem(m, m.hl(), get8<z>(m));
      m.reg_pc += 1;
    } else if constexpr (z == 6) {
      m.instruction_tstates = 7;
      // The address is formed from HL before the register is written, so LD H,(HL) and LD L,(HL)
      // read from the old HL.
      set8<y>(m, readmem(m, m.hl()));
      m.reg_pc += 1;
    } else {
      m.instruction_tstates = 4;
      set8<y>(m, get8<z>(m));
      m.reg_pc += 1;
    }
  } else if constexpr (x == 2) {
    if constexpr (z == 6) {
      m.instruction_tstates = 7;
      alu_op(m, y, readmem(m, m.hl()));
    } else {
      m.instruction_tstates = 4;
      alu_op(m, y, get8<z>(m));
    }
    m.reg_pc += 1;
  } else if constexpr (x == 0) {
    if constexpr (z == 0) {
      if constexpr (y == 0) {  // NOP
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      } else if constexpr (y == 1) {  // EX AF,AF'
        std::swap(m.reg_a, m.reg_a_alt);
        std::swap(m.reg_f, m.reg_f_alt);
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      } else if constexpr (y == 2) {  // DJNZ
        // The distance is signed and counts from the following instruction: at PC=0100h, the byte
        // FEh gives 0100h+2-2=0100h, a branch to itself.
        uint16_t target = static_cast<uint16_t>(m.reg_pc + 2 + static_cast<int8_t>(fetch(m, 1)));
        // B is decremented before the test, so a start value of 0 wraps to FFh and makes the loop
        // run 256 times. F is left alone.
        const uint8_t b = static_cast<uint8_t>(get8<0>(m) - 1);
        set8<0>(m, b);
        if (b) {
          m.instruction_tstates = 13;
          m.wz = target;
          m.reg_pc = target;
        } else {
          m.instruction_tstates = 8;
          m.reg_pc += 2;
        }
      } else {  // JR e, JR cc,e
        bool taken;
        if constexpr (y == 3) taken = true;
        else taken = condition<y - 4>(m);
        if (taken) {
          uint16_t target = static_cast<uint16_t>(m.reg_pc + 2 + static_cast<int8_t>(fetch(m, 1)));
          m.instruction_tstates = 12;
          m.wz = target;
          jump_to(m, target);
        } else {
          m.instruction_tstates = 7;
          m.reg_pc += 2;
        }
      }
    } else if constexpr (z == 1) {
      if constexpr (q == 0) {  // LD rr,nn
        set16<p>(m, fetch16(m, 1));
        m.instruction_tstates = 10;
        m.reg_pc += 3;
      } else {  // ADD HL,rr
        m.set_hl(add16(m, m.hl(), get16<p>(m)));
        m.instruction_tstates = 11;
        m.reg_pc += 1;
      }
    } else if constexpr (z == 2) {
      if constexpr (p < 2) {  // LD (BC),A / LD (DE),A / LD A,(BC) / LD A,(DE)
        uint16_t address = get16<p>(m);
        if constexpr (q == 0) {
          writemem(m, address, m.reg_a);
          // A store through BC or DE leaves A in the high half of WZ and increments only the low
          // byte: A=12h with address 34FFh gives 1200h. The load below increments the whole
          // address instead, giving 3500h.
          m.wz = static_cast<uint16_t>(m.reg_a << 8 | ((address + 1) & 0xFF));
        } else {
          m.reg_a = readmem(m, address);
          m.wz = static_cast<uint16_t>(address + 1);
        }
        m.instruction_tstates = 7;
        m.reg_pc += 1;
      } else {
        uint16_t nn = fetch16(m, 1);
        // The second byte's address wraps, so a word at FFFFh has its high byte at 0000h.
        uint16_t next = static_cast<uint16_t>(nn + 1);
        if constexpr (OP == 0x22) {
          writemem(m, nn, get8<5>(m));
          writemem(m, next, get8<4>(m));
          m.instruction_tstates = 16;
        } else if constexpr (OP == 0x2A) {
          set8<5>(m, readmem(m, nn));
          set8<4>(m, readmem(m, next));
          m.instruction_tstates = 16;
        } else if constexpr (OP == 0x32) {
          writemem(m, nn, m.reg_a);
          m.instruction_tstates = 13;
        } else {
          m.reg_a = readmem(m, nn);
          m.instruction_tstates = 13;
        }
        // LD (nn),A follows the same WZ rule as the stores through BC and DE; the other three
        // forms leave nn+1.
        m.wz = OP == 0x32 ? static_cast<uint16_t>(m.reg_a << 8 | (next & 0xFF)) : next;
        m.reg_pc += 3;
      }
    } else if constexpr (z == 3) {  // INC rr / DEC rr
      // The 16-bit step changes no flags, so a loop counting in a pair has to test it for zero by
      // other means.
      set16<p>(m, q ? get16<p>(m) - 1 : get16<p>(m) + 1);
      m.instruction_tstates = 6;
      m.reg_pc += 1;
    } else if constexpr (z == 4 || z == 5) {  // INC r / DEC r
      if constexpr (y == 6) {
        // The address is taken once, so the result goes back to the cell it was read from.
        uint16_t address = m.hl();
        uint8_t v = readmem(m, address);
        writemem(m, address, z == 4 ? alu_inc8(m, v) : alu_dec8(m, v));
        m.instruction_tstates = 11;
      } else {
        inc_dec8<y, z == 4>(m);
        m.instruction_tstates = 4;
      }
      m.reg_pc += 1;
    } else if constexpr (z == 6) {  // LD r,n
      if constexpr (y == 6) {
        writemem(m, m.hl(), fetch(m, 1));
        m.instruction_tstates = 10;
      } else {
        set8<y>(m, fetch(m, 1));
        m.instruction_tstates = 7;
      }
      m.reg_pc += 2;
    } else {  // accumulator and flag operations
      // A and F are copied first because A is overwritten before the new F is put together, and
      // the carry often comes from the old A. S, Z and P/V survive the rotates, SCF and CCF
      // through `keep`; H and N are dropped unless set again.
      uint8_t a = m.reg_a, f = m.reg_f;
      constexpr uint8_t keep = FS | FZ | FP;
      if constexpr (y == 0) {  // RLCA
        m.reg_a = static_cast<uint8_t>(a << 1 | a >> 7);
        // The old bit 7 has arrived in bit 0, which is also the place of C in F, so one mask takes
        // carry along with flags 5 and 3: A=81h becomes 03h with C set.
        m.reg_f = static_cast<uint8_t>((f & keep) | (m.reg_a & (FY | FX | FC)));
      } else if constexpr (y == 1) {  // RRCA
        m.reg_a = static_cast<uint8_t>(a >> 1 | a << 7);
        m.reg_f = static_cast<uint8_t>((f & keep) | (m.reg_a & (FY | FX)) | (a & FC));
      } else if constexpr (y == 2) {  // RLA
        m.reg_a = static_cast<uint8_t>(a << 1 | (f & FC));
        m.reg_f = static_cast<uint8_t>((f & keep) | (m.reg_a & (FY | FX)) | (a >> 7));
      } else if constexpr (y == 3) {  // RRA
        // The old carry enters at bit 7 and the old bit 0 becomes the new carry: A=01h with C set
        // gives 80h, and C stays set.
        m.reg_a = static_cast<uint8_t>(a >> 1 | (f & FC) << 7);
        m.reg_f = static_cast<uint8_t>((f & keep) | (m.reg_a & (FY | FX)) | (a & FC));
      } else if constexpr (y == 4) {
        alu_daa(m);
      } else if constexpr (y == 5) {  // CPL
        m.reg_a = static_cast<uint8_t>(~a);
        m.reg_f = static_cast<uint8_t>((f & (keep | FC)) | FH | FN | (m.reg_a & (FY | FX)));
      } else if constexpr (y == 6) {  // SCF
        m.reg_f = static_cast<uint8_t>((f & keep) | FC | scf_ccf_xy(m));
      } else {  // CCF
        // H receives the old carry, moved from bit 0 to bit 4, while C is inverted: C=1 leaves H=1
        // and C=0, and C=0 leaves H=0 and C=1.
        m.reg_f = static_cast<uint8_t>((f & keep) | ((f & FC) << 4) | ((f & FC) ^ FC) | scf_ccf_xy(m));
      }
      m.instruction_tstates = 4;
      m.reg_pc += 1;
    }
  } else {                   // x == 3
    if constexpr (z == 0) {  // RET cc
      if (condition<y>(m)) {
        m.reg_pc = m.wz = pop_word(m);
        m.instruction_tstates = 11;
      } else {
        m.instruction_tstates = 5;
        m.reg_pc += 1;
      }
    } else if constexpr (z == 1) {
      if constexpr (q == 0) {  // POP rr
        uint16_t w = pop_word(m);
        // For POP and PUSH, pair 3 means AF, whereas in the 16-bit loads and arithmetic it means
        // SP. It is therefore handled here, A being the high byte, and not through set16.
        if constexpr (p == 3) {
          m.reg_a = static_cast<uint8_t>(w >> 8);
          m.reg_f = static_cast<uint8_t>(w);
        } else set16<p>(m, w);
        m.instruction_tstates = 10;
        m.reg_pc += 1;
      } else if constexpr (p == 0) {  // RET
        m.reg_pc = m.wz = pop_word(m);
        m.instruction_tstates = 10;
      } else if constexpr (p == 1) {  // EXX
        exchange_alternates(m);
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      } else if constexpr (p == 2) {  // JP (HL)
        m.instruction_tstates = 4;
        jump_to(m, m.hl());
      } else {  // LD SP,HL
        m.reg_sp = m.hl();
        m.instruction_tstates = 6;
        m.reg_pc += 1;
      }
    } else if constexpr (z == 2) {  // JP cc,nn
      uint16_t nn = fetch16(m, 1);
      // WZ takes the target even when the condition fails and the jump is not made.
      m.wz = nn;
      m.instruction_tstates = 10;
      if (condition<y>(m)) jump_to(m, nn);
      else m.reg_pc += 3;
    } else if constexpr (z == 3) {
      if constexpr (y == 0) {  // JP nn
        uint16_t nn = fetch16(m, 1);
        m.wz = nn;
        m.instruction_tstates = 10;
        jump_to(m, nn);
      } else if constexpr (y == 2) {  // OUT (n),A
        uint8_t n = fetch(m, 1);
        // Only the low byte is incremented here, without a carry into the high half: A=20h and
        // n=FFh give WZ=2000h. IN A,(n) below increments the whole word and gives 2100h.
        m.wz = static_cast<uint16_t>(m.reg_a << 8 | ((n + 1) & 0xFF));
        writeio(m, n, m.reg_a);
        m.instruction_tstates = 11;
        m.reg_pc += 2;
      } else if constexpr (y == 3) {  // IN A,(n)
        uint8_t n = fetch(m, 1);
        m.wz = static_cast<uint16_t>((m.reg_a << 8 | n) + 1);
        // A supplies the high half of the port address, so it must be saved before the read
        // replaces it with the input byte.
        m.io_high_byte = m.reg_a;
        m.reg_a = readio(m, n);
        m.instruction_tstates = 11;
        m.reg_pc += 2;
      } else if constexpr (y == 4) {  // EX (SP),HL
        uint16_t sp1 = static_cast<uint16_t>(m.reg_sp + 1);
        // The old word is read in full before HL is stored over it; SP keeps its value.
        uint8_t low = m.memory[m.reg_sp], high = m.memory[sp1];
        writemem(m, sp1, get8<4>(m));
        writemem(m, m.reg_sp, get8<5>(m));
        m.set_hl(high << 8 | low);
        m.wz = m.hl();
        m.instruction_tstates = 19;
        m.reg_pc += 1;
      } else if constexpr (y == 5) {  // EX DE,HL
        // DE needs a copy because set_de overwrites it before HL can take its value.
        const uint16_t de = m.de();
        m.set_de(m.hl());
        m.set_hl(de);
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      } else if constexpr (y == 6) {  // DI
        // DI clears both flip-flops at once, whereas EI below only marks itself pending and leaves
        // them unchanged for now.
        m.iff1 = m.iff2 = 0;
        set_int_gate(m, false);
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      } else if constexpr (y == 7) {  // EI takes effect at the start of the next step
        m.ei_pending = true;
        m.instruction_tstates = 4;
        m.reg_pc += 1;
      }
    } else if constexpr (z == 4) {  // CALL cc,nn
      // The target is read before the push, since a stack that overlaps the instruction could
      // overwrite its operand bytes. WZ takes it even when the call is not made.
      uint16_t nn = fetch16(m, 1);
      m.wz = nn;
      if (condition<y>(m)) {
        // The return address is that of the instruction after the three-byte CALL, so it must be
        // pushed while PC still points at the opcode.
        push_word(m, static_cast<uint16_t>(m.reg_pc + 3));
        m.reg_pc = nn;
        m.instruction_tstates = 17;
      } else {
        m.instruction_tstates = 10;
        m.reg_pc += 3;
      }
    } else if constexpr (z == 5) {
      if constexpr (q == 0) {  // PUSH rr
        if constexpr (p == 3) push_word(m, static_cast<uint16_t>(m.reg_a << 8 | m.reg_f));
        else push_word(m, get16<p>(m));
        m.instruction_tstates = 11;
        m.reg_pc += 1;
      } else {  // CALL nn (the prefixes never reach here)
        uint16_t nn = fetch16(m, 1);
        m.wz = nn;
        push_word(m, static_cast<uint16_t>(m.reg_pc + 3));
        m.reg_pc = nn;
        m.instruction_tstates = 17;
      }
    } else if constexpr (z == 6) {  // ALU n
      alu_op(m, y, fetch(m, 1));
      m.instruction_tstates = 7;
      m.reg_pc += 2;
    } else {  // RST p
      push_word(m, static_cast<uint16_t>(m.reg_pc + 1));
      // The target is the opcode's y field times eight: EFh has y=5 and goes to 0028h. The push
      // above needs the old PC and so comes first.
      m.reg_pc = m.wz = static_cast<uint16_t>(y * 8);
      m.instruction_tstates = 11;
    }
  }
}

// The whole instruction: its effect, then its Q.
template <unsigned OP>
CORVANTA_HOT void execute_main_with_q(auto& m) {
  main_effect<OP>(m);
  // Q is latched after the effect because SCF and CCF still need the Q of the instruction before
  // them.
  latch_q<main_writes_flags(OP)>(m);
}

}  // namespace corvanta::decode
