// The power-on reset by "FF Power On Defaults", and what it leaves alone.
#include <gtest/gtest.h>

#include "engine/power_on_reset.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// Fills a machine with telltale values, calls clean and checks which cells were reset and which
// survived. With ff_power_on set, as it is by default, the general, index and stack registers
// become all ones; without it they become zero. PC takes the start address from the settings
// either way.
TEST(PowerOnReset, AllOnesWhenFfDefaultsOn) {
  auto m = machine_with_code({0x00});
  m->settings.start_address = 0x0100;
  m->memory[0x1234] = 0x56;
  m->io_ports[7] = 0x89;
  m->ei_pending = true;
  m->instruction_count = 99;
  m->last_read_address = 5;
  m->last_instruction = "NOP";
  clean(*m);
  for (uint8_t r : {m->reg_a, m->reg_f, m->reg_b, m->reg_c, m->reg_d, m->reg_e, m->reg_h, m->reg_l, m->reg_a_alt,
                    m->reg_f_alt, m->reg_b_alt, m->reg_c_alt, m->reg_d_alt, m->reg_e_alt, m->reg_h_alt, m->reg_l_alt})
    EXPECT_EQ(r, 0xFF);
  EXPECT_EQ(m->reg_ix, 0xFFFF);
  EXPECT_EQ(m->reg_iy, 0xFFFF);
  EXPECT_EQ(m->reg_sp, 0xFFFF);
  EXPECT_EQ(m->reg_pc, 0x0100);
  // These five stay out of the FFh fill, and one sum checks that they are all 0.
  EXPECT_EQ(m->reg_i + m->reg_r + m->iff1 + m->iff2 + m->interrupt_mode, 0);
  EXPECT_EQ(m->instruction_count, 0);
  // -1 stands for no access yet, since 0 is a valid address.
  EXPECT_EQ(m->last_read_address, -1);
  EXPECT_EQ(m->last_write_address, -1);
  EXPECT_EQ(m->last_instruction, "");
  EXPECT_EQ(m->memory[0x1234], 0x56) << "memory is kept";
  EXPECT_EQ(m->io_ports[7], 0x89) << "ports are kept";
  EXPECT_TRUE(m->ei_pending) << "the EI deferral is the run's, not the reset's";
}

TEST(PowerOnReset, ZerosWhenFfDefaultsOff) {
  auto m = machine_with_code({0x00});
  m->settings.ff_power_on = false;
  // Nonzero seeds, so that the zeros expected below must come from the reset.
  m->reg_a = m->reg_f_alt = 0x12;
  m->reg_sp = 0x1234;
  m->halt_state = 1;
  clean(*m);
  EXPECT_EQ(m->reg_a, 0);
  EXPECT_EQ(m->reg_f_alt, 0);
  EXPECT_EQ(m->reg_sp, 0);
  EXPECT_EQ(m->reg_pc, 0);
  EXPECT_EQ(m->halt_state, 0);
}

}  // namespace
}  // namespace corvanta::testing
