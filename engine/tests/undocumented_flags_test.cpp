// Flag bits that only the undocumented behaviour shows: flags 5 and 3 of SCF and CCF through
// the Q latch (the flags the previous instruction computed), and what the block I/O
// instructions do to H, P/V and C with the option off and on. The public per-instruction tests
// cover single instructions from Q = 0; these cover what happens between instructions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/interrupts.h"
#include "foundation/number_texts.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

struct ScfCase {
  const char* what;
  std::vector<uint8_t> code;  // run to its end, SCF or CCF last
  uint8_t a, f;               // before
  uint8_t want_f;
};
void PrintTo(const ScfCase& c, std::ostream* os) { *os << c.what; }

class ScfCcfAfter : public ::testing::TestWithParam<ScfCase> {};

TEST_P(ScfCcfAfter, TakesFlags5And3FromQFAndA) {
  const ScfCase& c = GetParam();
  auto m = machine_with_code(c.code);
  m->reg_a = c.a;
  m->reg_f = c.f;
  while (m->reg_pc < code_origin + c.code.size()) z80_step(*m);
  EXPECT_EQ(bin8(m->reg_f), bin8(c.want_f)) << "F as SZYHXPNC";
}

// F bits: S 80, Z 40, Y 20, H 10, X 08, P/V 04, N 02, C 01.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ScfCcfAfter,
    ::testing::Values(ScfCase{"SCF after NOP: F or A", {0x00, 0x37}, 0x00, 0x28, 0x29},
                      ScfCase{"SCF after NOP with A: F or A", {0x00, 0x37}, 0x08, 0x20, 0x29},
                      ScfCase{"SCF after CP 28h that set 5 and 3: A only", {0xFE, 0x28, 0x37}, 0x00, 0x00, 0x81},
                      ScfCase{"SCF after SCF: A only", {0x37, 0x37}, 0x20, 0x08, 0x21},
                      ScfCase{"CCF after LD B,n: F or A", {0x06, 0x00, 0x3F}, 0x00, 0x29, 0x38},
                      ScfCase{"SCF after SET (computes no flags): F or A", {0xCB, 0xC0, 0x37}, 0x00, 0x08, 0x09},
                      ScfCase{"SCF after INC BC (no flags computed): F or A", {0x03, 0x37}, 0x00, 0x20, 0x21}));

TEST(QLatch, AnAcceptedInterruptClearsIt) {
  auto m = machine_with_code({0xB8, 0x37});  // CP B sets flags 5 and 3 from B, then SCF
  m->reg_b = 0x28;
  z80_step(*m);
  EXPECT_EQ(m->q, m->reg_f);
  accept_nmi(*m);
  EXPECT_EQ(m->q, 0);
  m->reg_pc = code_origin + 1;
  z80_step(*m);
  EXPECT_EQ(m->reg_f & 0x28, 0x28);
}

struct BlockIoCase {
  const char* what;
  std::vector<uint8_t> code;
  bool unofficial;
  uint8_t f;  // before
  uint8_t want_f;
};
void PrintTo(const BlockIoCase& c, std::ostream* os) { *os << c.what; }

class BlockIoFlags : public ::testing::TestWithParam<BlockIoCase> {};

// B = 2, C = 10h, HL = 2000h holding 90h; ports read 7Fh.
TEST_P(BlockIoFlags, HPvAndC) {
  const BlockIoCase& c = GetParam();
  auto m = machine_with_code(c.code);
  m->settings.unofficial_instructions = c.unofficial;
  m->reg_f = c.f;
  m->set_bc(0x0210);
  m->set_hl(0x2000);
  m->memory[0x2000] = 0x90;
  m->io_ports[0x10] = 0x7F;
  z80_step(*m);
  if (!c.unofficial) m->reg_f &= ~0x28;  // flags 5 and 3 are forced then
  EXPECT_EQ(bin8(m->reg_f), bin8(c.want_f)) << "F as SZYHXPNC";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BlockIoFlags,
    ::testing::Values(
        // Off: H, P/V and C are kept, N from bit 7 of the byte, S and Z from B.
        BlockIoCase{"INI off keeps H P C", {0xED, 0xA2}, false, 0x15, 0x15},
        BlockIoCase{"OUTI off keeps them clear", {0xED, 0xA3}, false, 0x00, 0x02},
        // On, INI: k = 7Fh + 11h = 90h, no carry; P/V = parity((k & 7) xor B) = parity(1): odd.
        BlockIoCase{"INI on", {0xED, 0xA2}, true, 0x15, 0x00},
        // OUTI: k = 90h + 01h (L after the increment) = 91h; P/V = parity(1 xor 1): even; N from 90h.
        BlockIoCase{"OUTI on", {0xED, 0xA3}, true, 0x00, 0x06},
        // OTIR running again: as OUTI, then no carry so P/V flips by the odd parity of B & 7 = 1;
        // flags 5 and 3 from bits 13 and 11 of PC (1000h: neither).
        BlockIoCase{"OTIR repeating", {0xED, 0xB3}, true, 0x00, 0x02}));

}  // namespace
}  // namespace corvanta::testing
