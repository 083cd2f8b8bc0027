/*
 * Turns an accepted interrupt into a jump to its handler. Both entry points first share a helper
 * that counts an R increment, clears Q, leaves a HALT and pushes PC; only then do they load the
 * new PC, adjust the interrupt flip-flops, tell any attached peripherals and add the cycles.
 * Callers must do this between instructions, when PC already points at the one to resume.
 */
#include "interrupts.h"

#include "bus_peripherals.h"
#include "decode_support.h"

namespace corvanta {

namespace {

// The return address is the next instruction, or the one after a HALT that was executing.
void push_return_address(Machine& m) {
  inc_r(m);
  m.q = 0;  // accepting an interrupt computes no flags
  // HALT leaves PC on itself, so without this step the handler would return into the HALT.
  if (m.halt_state) {
    m.reg_pc = static_cast<uint16_t>(m.reg_pc + 1);
    m.halt_state = 0;
  }
  decode::push_word(m, m.reg_pc);
}

}  // namespace

void accept_nmi(Machine& m) {
  push_return_address(m);
  m.reg_pc = m.wz = 0x0066;
  // IFF2 is left as it was, keeping the earlier enable state for the handler's RETN.
  m.iff1 = 0;
  if (m.peripherals) {
    m.peripherals->nmi_gate_changed(false);
    m.peripherals->int_gate_changed(false);
  }
  m.clock_cycles += 11;
  m.instruction_count += 1;
  m.last_instruction = "NMI";
}

bool accept_int(Machine& m, const InterruptDataBus& data_bus) {
  if (!m.iff1) return false;
  push_return_address(m);
  m.iff1 = m.iff2 = 0;
  if (m.peripherals) m.peripherals->int_gate_changed(false);
  switch (m.interrupt_mode) {
    case 1:
      m.reg_pc = 0x0038;
      m.clock_cycles += 13;
      break;
    case 2: {
      m.clock_cycles += 19;
      uint16_t table = static_cast<uint16_t>(m.reg_i << 8 | data_bus());
      m.reg_pc = static_cast<uint16_t>(m.memory[table] | m.memory[static_cast<uint16_t>(table + 1)] << 8);
      break;
    }
    default:
      m.clock_cycles += 13;
      // The mask keeps the RST number already multiplied by eight: D7h gives 0010h.
      m.reg_pc = static_cast<uint16_t>(data_bus() & 0x38);
      break;
  }
  m.wz = m.reg_pc;
  m.instruction_count += 1;
  m.last_instruction = "INT";
  return true;
}

}  // namespace corvanta
