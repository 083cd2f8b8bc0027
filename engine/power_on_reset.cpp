/*
 * Overwrites the processor fields of a Machine with their power-on values, reading m.settings for
 * the fill and the starting PC, so the settings must be in place first.
 */
#include "power_on_reset.h"

namespace corvanta {

void clean(Machine& m) {
  m.last_instruction.clear();
  m.next_instruction.clear();
  m.instruction_count = 0;
  m.clock_cycles = 0;
  m.halt_state = 0;

  const uint8_t byte = m.settings.ff_power_on ? 0xFF : 0x00;
  const uint16_t word = m.settings.ff_power_on ? 0xFFFF : 0x0000;
  for (uint8_t* r : {&m.reg_a, &m.reg_f, &m.reg_b, &m.reg_c, &m.reg_d, &m.reg_e, &m.reg_h, &m.reg_l, &m.reg_a_alt,
                     &m.reg_f_alt, &m.reg_b_alt, &m.reg_c_alt, &m.reg_d_alt, &m.reg_e_alt, &m.reg_h_alt, &m.reg_l_alt})
    *r = byte;
  m.reg_ix = m.reg_iy = m.reg_sp = word;
  m.reg_pc = m.settings.start_address;
  m.reg_i = m.reg_r = 0;
  m.iff1 = m.iff2 = 0;
  m.interrupt_mode = 0;
  m.wz = 0;
  m.q = 0;

  m.io_high_byte = 0;
  // -1 lies outside 0000h to FFFFh, so it matches no address.
  m.last_write_address = -1;
  m.last_read_address = -1;
}

}  // namespace corvanta
