// Acceptance of NMI and of INT in modes 0, 1 and 2: the return address (behind an executing
// HALT), the jump target, IFF1/IFF2, R, the counters, and the INT gate that IFF1 keeps closed.
#include <gtest/gtest.h>

#include "engine/interrupts.h"
#include "foundation/number_texts.h"
#include "recording_peripherals.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// Calls accept_nmi and accept_int directly on a small machine and reads back what acceptance left
// behind. stacked_word rebuilds the pushed return address from the low byte at SP and the high
// byte above it, so it has to be read before anything else moves SP. Where HALT, EI or RETN
// matter, z80_step runs before or after the acceptance, which goes by the halt state and IFF1 that
// the steps leave. The gate tests at the end only step EI, DI and RETI and look at the calls
// recorded by the attached peripherals.
uint16_t stacked_word(const Machine& m) {
  return static_cast<uint16_t>(m.memory[m.reg_sp] | m.memory[m.reg_sp + 1] << 8);
}

TEST(Nmi, PushesPcAndJumpsTo0066h) {
  auto m = machine_with_code({0x00});
  RecordingPeripherals gates;
  m->peripherals = &gates;
  m->iff1 = m->iff2 = 1;
  // Acceptance counts one refresh in seven bits: 7Fh goes to 00h and does not carry into bit 7.
  m->reg_r = 0x7F;
  accept_nmi(*m);
  EXPECT_EQ(hex4(m->reg_pc), "0066");
  EXPECT_EQ(stacked_word(*m), code_origin);
  EXPECT_EQ(m->iff1, 0);
  // IFF2 keeps the state from before the NMI; RETN copies it back into IFF1.
  EXPECT_EQ(m->iff2, 1);
  EXPECT_EQ(m->reg_r, 0x00);
  EXPECT_EQ(m->clock_cycles, 11);
  EXPECT_EQ(m->instruction_count, 1);
  EXPECT_EQ(m->last_instruction, "NMI");
  EXPECT_EQ(gates.calls, (std::vector<std::string>{"nmi off", "int off"}));
}

TEST(Nmi, RetnRestoresIff1AndReopensGates) {
  auto m = machine_with_code({0x00});
  // ED 45 is RETN, placed at the NMI target so that the next step returns at once.
  m->memory[0x0066] = 0xED;
  m->memory[0x0067] = 0x45;
  RecordingPeripherals gates;
  m->peripherals = &gates;
  // IFF2 has to be 1 here: RETN restores IFF1 from it, and the final "int on" depends on that.
  m->iff1 = m->iff2 = 1;
  accept_nmi(*m);
  z80_step(*m);
  EXPECT_EQ(m->reg_pc, code_origin);
  EXPECT_EQ(m->iff1, 1);
  EXPECT_EQ(gates.calls, (std::vector<std::string>{"nmi off", "int off", "nmi on", "int on"}));
}

// The return address follows the HALT state of the last step, whatever byte PC points at.
TEST(ReturnAddress, BehindAnExecutingHalt) {
  auto m = machine_with_code({0x76, 0x00});
  // The step leaves PC on the HALT but sets the halt state, which is what makes the acceptance
  // push PC + 1.
  z80_step(*m);
  accept_nmi(*m);
  EXPECT_EQ(stacked_word(*m), code_origin + 1);
}

TEST(ReturnAddress, HaltByteNotExecutedIsNotSkipped) {
  auto m = machine_with_code({0x76});  // a HALT that has not run yet
  accept_nmi(*m);
  EXPECT_EQ(stacked_word(*m), code_origin);
}

TEST(ReturnAddress, HaltAtTheLastAddressReturnsToZero) {
  // FFFFh + 1 has to wrap to 0000h in 16 bits before it is pushed.
  auto m = machine_with_code({0x76}, 0xFFFF);
  z80_step(*m);
  accept_nmi(*m);
  EXPECT_EQ(stacked_word(*m), 0x0000);
  EXPECT_EQ(m->halt_state, 0);
}

struct IntCase {
  const char* what;
  uint8_t mode;
  // Mode 0 takes it as an opcode, D7h being RST 10H; mode 2 takes it as the low byte of the
  // vector's address.
  uint8_t data_bus;
  uint16_t want_pc;
  int cycles;
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.what; }

class MaskableInterrupt : public ::testing::TestWithParam<IntCase> {};

TEST_P(MaskableInterrupt, AcceptedWithIff1) {
  const IntCase& c = GetParam();
  auto m = machine_with_code({0x00});
  m->interrupt_mode = c.mode;
  m->iff1 = m->iff2 = 1;
  // In mode 2, I = 80h and the bus byte 04h form the address 8004h, where the bytes 34h, 12h give
  // the target 1234h. The push goes below 8000h, so it leaves this table intact.
  m->reg_i = 0x80;
  m->memory[0x8004] = 0x34;
  m->memory[0x8005] = 0x12;
  int asked = 0;
  bool accepted = accept_int(*m, [&] {
    ++asked;
    return c.data_bus;
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(hex4(m->reg_pc), hex4(c.want_pc));
  EXPECT_EQ(m->clock_cycles, c.cycles);
  // The bus is read once in modes 0 and 2 and not at all in mode 1, whose target is fixed.
  EXPECT_EQ(asked, c.mode == 1 ? 0 : 1);
  EXPECT_EQ(m->iff1, 0);
  // Unlike an NMI, an INT clears IFF2 as well.
  EXPECT_EQ(m->iff2, 0);
  EXPECT_EQ(stacked_word(*m), code_origin);
  EXPECT_EQ(m->last_instruction, "INT");
  EXPECT_EQ(m->instruction_count, 1);
  EXPECT_EQ(m->reg_r, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, MaskableInterrupt,
                         ::testing::Values(IntCase{"mode 0, RST 10H", 0, 0xD7, 0x0010, 13},
                                           IntCase{"mode 0, RST 38H", 0, 0xFF, 0x0038, 13},
                                           IntCase{"mode 1", 1, 0x00, 0x0038, 13},
                                           IntCase{"mode 2, vector 04h", 2, 0x04, 0x1234, 19}));

TEST(MaskableInterrupt, StaysPendingWhileIff1IsClear) {
  auto m = machine_with_code({0x00});
  m->interrupt_mode = 1;
  // IFF2 alone is set, which shows that the gate looks at IFF1; a refusal leaves PC, SP and the
  // cycles untouched.
  m->iff2 = 1;
  bool accepted = accept_int(*m, [] { return uint8_t{0}; });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(m->reg_pc, code_origin);
  EXPECT_EQ(m->clock_cycles, 0);
  EXPECT_EQ(m->reg_sp, 0x8000);
}

// After EI has run, IFF1 is still 0 and the request is refused. The NOP's step first sets IFF1 and
// then executes, so the second request is accepted and returns behind both bytes.
TEST(MaskableInterrupt, NotBeforeTheInstructionAfterEi) {
  auto m = machine_with_code({0xFB, 0x00});
  m->interrupt_mode = 1;
  z80_step(*m);
  EXPECT_FALSE(accept_int(*m, [] { return uint8_t{0}; }));
  z80_step(*m);
  EXPECT_TRUE(accept_int(*m, [] { return uint8_t{0}; }));
  EXPECT_EQ(stacked_word(*m), code_origin + 2);
}

TEST(MaskableInterrupt, NmiThenIntInOnePause) {
  auto m = machine_with_code({0x00});
  m->interrupt_mode = 1;
  m->iff1 = m->iff2 = 1;
  accept_nmi(*m);
  EXPECT_FALSE(accept_int(*m, [] { return uint8_t{0}; })) << "the NMI cleared IFF1";
}

}  // namespace
}  // namespace corvanta::testing

namespace corvanta::testing {
namespace {

TEST(InterruptGate, FollowsEiWhenItTakesEffectAndDi) {
  auto m = machine_with_code({0xFB, 0x00, 0xF3});
  RecordingPeripherals gates;
  m->peripherals = &gates;
  z80_step(*m);
  EXPECT_TRUE(gates.calls.empty()) << "EI opens the gate only at the next step";
  z80_step(*m);
  EXPECT_EQ(gates.calls, (std::vector<std::string>{"int on"}));
  z80_step(*m);
  EXPECT_EQ(gates.calls, (std::vector<std::string>{"int on", "int off"}));
}

TEST(InterruptGate, RetiLeavesTheButtonsAlone) {
  auto m = machine_with_code({0xED, 0x4D});
  RecordingPeripherals gates;
  m->peripherals = &gates;
  // RETI copies IFF2 into IFF1 as RETN does, but reports no gate change.
  m->iff2 = 1;
  z80_step(*m);
  EXPECT_EQ(m->iff1, 1);
  EXPECT_TRUE(gates.calls.empty());
}

}  // namespace
}  // namespace corvanta::testing
