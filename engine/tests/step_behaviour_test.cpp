// The step's own rules: HALT, the jump-to-itself stop, the EI delay, R, the wrap of PC and of
// operand fetches at FFFFh, the undocumented flags with the option off, the internal address
// latch seen through BIT, and no instruction texts while they are off.
#include <gtest/gtest.h>

#include "foundation/number_texts.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// Executes short programs with z80_step and checks registers, memory, flags and counters against
// values worked out by hand. Most tests load a few bytes with machine_with_code, preset the
// registers those bytes read, step once per instruction and compare. Setup has to follow the
// loading and precede the step, and a repeating block instruction needs one step per byte. Each
// test builds its own machine, so none depends on another having run.
TEST(Halt, RepeatsInPlaceCountingEachStep) {
  auto m = machine_with_code({0x76});
  for (int i = 0; i < 3; ++i) z80_step(*m);
  EXPECT_EQ(m->reg_pc, code_origin);
  EXPECT_EQ(m->instruction_count, 3);
  EXPECT_EQ(m->clock_cycles, 12);
  EXPECT_EQ(m->halt_state, 1);
  EXPECT_FALSE(m->stop_request);
}

TEST(Halt, RequestsStopWhenAsked) {
  auto m = machine_with_code({0x00, 0x76});
  m->settings.halt_stops = true;
  z80_step(*m);
  // The NOP must not trigger the option; the request comes with the step that executes the HALT.
  EXPECT_FALSE(m->stop_request);
  EXPECT_EQ(m->halt_state, 0);
  z80_step(*m);
  EXPECT_TRUE(m->stop_request);
  EXPECT_EQ(m->halt_state, 1);
}

struct LoopCase {
  const char* what;
  std::vector<uint8_t> code;
  uint8_t f;
  bool stops;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.what; }

class JumpToItself : public ::testing::TestWithParam<LoopCase> {};

TEST_P(JumpToItself, StopsOnlyForJumps) {
  const LoopCase& c = GetParam();
  auto m = machine_with_code(c.code);
  m->settings.infinite_loop_stops = true;
  m->reg_f = c.f;
  // Makes JP (HL) target its own address.
  m->set_hl(code_origin);
  // DJNZ counts 5 down to 4 and does jump to itself, yet no stop is expected: such a loop ends
  // when B reaches 0.
  m->reg_b = 5;
  z80_step(*m);
  EXPECT_EQ(m->stop_request, c.stops);
}

// JR -2 lands on 2 - 2 = 0, its own first byte. The Z rows show that an untaken jump does not
// count, and the CALL row that a call to its own address does not either.
INSTANTIATE_TEST_SUITE_P(Step, JumpToItself,
                         ::testing::Values(LoopCase{"JR -2", {0x18, 0xFE}, 0x00, true},
                                           LoopCase{"JR Z,-2 taken", {0x28, 0xFE}, 0x40, true},
                                           LoopCase{"JR Z,-2 not taken", {0x28, 0xFE}, 0x00, false},
                                           LoopCase{"JP own address", {0xC3, 0x00, 0x10}, 0x00, true},
                                           LoopCase{"JP (HL) to itself", {0xE9}, 0x00, true},
                                           LoopCase{"DJNZ -2", {0x10, 0xFE}, 0x00, false},
                                           LoopCase{"CALL own address", {0xCD, 0x00, 0x10}, 0x00, false},
                                           LoopCase{"JR to the next instruction", {0x18, 0x00}, 0x00, false}));

TEST(JumpToItself, IgnoredWhenOptionOff) {
  auto m = machine_with_code({0x18, 0xFE});
  z80_step(*m);
  EXPECT_FALSE(m->stop_request);
}

// EI only marks itself pending; the next step sets both flip-flops before it runs the NOP, and DI
// clears both within its own step.
TEST(EiDelay, InterruptsEnabledAtTheStartOfTheNextStep) {
  auto m = machine_with_code({0xFB, 0x00, 0xF3});
  z80_step(*m);
  EXPECT_EQ(m->iff1, 0);
  EXPECT_TRUE(m->ei_pending);
  z80_step(*m);
  EXPECT_EQ(m->iff1, 1);
  EXPECT_EQ(m->iff2, 1);
  z80_step(*m);
  EXPECT_EQ(m->iff1, 0);
  EXPECT_EQ(m->iff2, 0);
}

// Bit 7 is carried over from the old value: FFh becomes 80h, because the low seven bits wrap to 0
// and the top bit stays 1.
TEST(RefreshRegister, SevenBitsCountAndBitSevenStays) {
  for (auto [before, after] : {std::pair{0x7F, 0x00}, std::pair{0xFF, 0x80}, std::pair{0x05, 0x06}}) {
    auto m = machine_with_code({0x00});
    m->reg_r = static_cast<uint8_t>(before);
    z80_step(*m);
    EXPECT_EQ(m->reg_r, after) << "from " << before;
  }
}

TEST(RefreshRegister, LdARReadsTheCountOfThisInstruction) {
  auto m = machine_with_code({0xED, 0x5F});
  m->reg_r = 0x10;
  z80_step(*m);
  // Both opcode fetches are counted before R is copied: 10h + 2 = 12h.
  EXPECT_EQ(m->reg_a, 0x12);
}

TEST(AddressWrap, PcWrapsAfterTheLastByte) {
  auto m = machine_with_code({0x00}, 0xFFFF);
  z80_step(*m);
  EXPECT_EQ(m->reg_pc, 0x0000);
}

// 0010h + 2 - 80h = -6Eh, which is FF92h in 16 bits.
TEST(AddressWrap, RelativeJumpBelowZero) {
  auto m = machine_with_code({0x18, 0x80}, 0x0010);
  z80_step(*m);
  EXPECT_EQ(hex4(m->reg_pc), "FF92");
}

// The CALL lies at FFFEh and FFFFh, so the high byte of its target comes from 0000h.
TEST(AddressWrap, OperandFetchReadsCurrentMemoryAtZero) {
  auto m = machine_with_code({0xCD, 0x34}, 0xFFFE);
  m->memory[0x0000] = 0x12;  // written after loading: no stale copy is read
  z80_step(*m);
  EXPECT_EQ(hex4(m->reg_pc), "1234");
  EXPECT_EQ(m->memory[0x7FFF], 0x00);
  EXPECT_EQ(m->memory[0x7FFE], 0x01) << "return address FFFE + 3 wraps to 0001";
}

// FFFDh + 3 is exactly 10000h, so the return address is 0000h.
TEST(AddressWrap, CallAtTheEndPushesZero) {
  auto m = machine_with_code({0xCD, 0x00, 0x20}, 0xFFFD);
  z80_step(*m);
  EXPECT_EQ(m->memory[0x7FFF], 0x00);
  EXPECT_EQ(m->memory[0x7FFE], 0x00);
}

TEST(AddressWrap, WordStoreAtFFFFhContinuesAtZero) {
  // LD (FFFFh),HL: the low byte goes to FFFFh and the high byte to address 0, not past the end of
  // memory.
  auto m = machine_with_code({0x22, 0xFF, 0xFF});
  m->set_hl(0xABCD);
  z80_step(*m);
  EXPECT_EQ(m->memory[0xFFFF], 0xCD);
  EXPECT_EQ(m->memory[0x0000], 0xAB);
}

// Both the read and the write of the stack word have to wrap, with its low byte at FFFFh and its
// high byte at 0000h.
TEST(AddressWrap, ExchangeWithStackTopAtFFFFh) {
  auto m = machine_with_code({0xE3});
  m->reg_sp = 0xFFFF;
  m->memory[0xFFFF] = 0x34;
  m->memory[0x0000] = 0x12;
  m->set_hl(0xABCD);
  z80_step(*m);
  EXPECT_EQ(hex4(m->hl()), "1234");
  EXPECT_EQ(m->memory[0xFFFF], 0xCD);
  EXPECT_EQ(m->memory[0x0000], 0xAB);
}

TEST(AddressWrap, IndexDisplacementWraps) {
  auto m = machine_with_code({0xDD, 0x7E, 0x20});
  // FFF0h + 20h wraps to 0010h.
  m->reg_ix = 0xFFF0;
  m->memory[0x0010] = 0x5A;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x5A);
}

// Under DD the H and L of the opcode mean the halves of IX: 65h copies the low half up (3434h),
// 6Ch the high half down (1212h), while 64h and 6Dh copy a half onto itself.
TEST(IndexHalves, CopiesBetweenHalves) {
  for (auto [op, result] :
       {std::pair{0x65, 0x3434}, std::pair{0x6C, 0x1212}, std::pair{0x64, 0x1234}, std::pair{0x6D, 0x1234}}) {
    auto m = machine_with_code({0xDD, static_cast<uint8_t>(op)});
    m->reg_ix = 0x1234;
    z80_step(*m);
    EXPECT_EQ(hex4(m->reg_ix), hex4(result)) << "DD " << hex2(op);
  }
}

TEST(IndexBitOps, ResultAlsoGoesToTheRegister) {
  // The last byte is RLC with register code 0, which is B. 81h rotated left is 03h, and the bit
  // pushed out goes to carry.
  auto m = machine_with_code({0xDD, 0xCB, 0x05, 0x00});
  m->reg_ix = 0x1000;
  m->memory[0x1005] = 0x81;
  z80_step(*m);
  EXPECT_EQ(m->memory[0x1005], 0x03);
  EXPECT_EQ(m->reg_b, 0x03);
  EXPECT_EQ(m->flag_c(), 1);
}

// One step runs, so EX AF,AF' is never reached, yet the alternate bits are forced too. XOR A
// computes 0 for bits 5 and 3, so the ones expected with ff_power_on set can only come from the
// forcing; Z is still the computed flag.
TEST(UndocumentedFlags, ForcedFromPowerOnDefaultWhenOff) {
  for (bool ff_on : {true, false}) {
    auto m = machine_with_code({0xAF, 0x08});  // XOR A (5 and 3 computed 0), EX AF,AF'
    m->settings.unofficial_instructions = false;
    m->settings.ff_power_on = ff_on;
    m->reg_f = 0x28;
    z80_step(*m);
    EXPECT_EQ(m->flag_y(), ff_on ? 1 : 0);
    EXPECT_EQ(m->flag_x(), ff_on ? 1 : 0);
    EXPECT_EQ(m->flag_y_alt(), ff_on ? 1 : 0);
    EXPECT_EQ(m->flag_x_alt(), ff_on ? 1 : 0);
    EXPECT_EQ(m->flag_z(), 1);
  }
}

TEST(FlagCells, EachCellIsOneBitOfF) {
  Machine m;
  const FlagBit bits[] = {flag_bit_s, flag_bit_z, flag_bit_y, flag_bit_h,
                          flag_bit_x, flag_bit_p, flag_bit_n, flag_bit_c};
  for (FlagBit bit : bits) {
    m.set_flag(bit, true);
    m.set_flag_alt(bit, true);
  }
  EXPECT_EQ(m.reg_f, 0xFF);
  EXPECT_EQ(m.reg_f_alt, 0xFF);
  // H is bit 4, so clearing it turns FFh into EFh and leaves the seven other flags at 1, which the
  // sum below counts.
  m.set_flag(flag_bit_h, false);
  m.set_flag_alt(flag_bit_c, false);
  EXPECT_EQ(hex2(m.reg_f), "EF");
  EXPECT_EQ(m.flag_h(), 0);
  EXPECT_EQ(m.flag_s() + m.flag_z() + m.flag_y() + m.flag_x() + m.flag_p() + m.flag_n() + m.flag_c(), 7);
  EXPECT_EQ(m.flag_c_alt(), 0);
  EXPECT_EQ(m.flag_s_alt() + m.flag_z_alt() + m.flag_y_alt() + m.flag_h_alt() + m.flag_x_alt() + m.flag_p_alt() +
                m.flag_n_alt(),
            7);
}

TEST(UndocumentedFlags, PopAfSplitsEveryBit) {
  auto m = machine_with_code({0xF1});
  // SP starts at 8000h: the low byte of the popped word goes to F and the high byte to A. 28h has
  // only bits 5 and 3 set.
  m->memory[0x8000] = 0x28;
  m->memory[0x8001] = 0x12;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x12);
  EXPECT_EQ(m->flag_y(), 1);
  EXPECT_EQ(m->flag_x(), 1);
  EXPECT_EQ(m->flag_s() + m->flag_z() + m->flag_h() + m->flag_p() + m->flag_n() + m->flag_c(), 0);
}

// BIT n,(HL) shows the internal address latch, which the previous instruction set.
TEST(AddressLatch, BitOnHlShowsLatchHighByte) {
  auto m = machine_with_code({0x3A, 0x27, 0x28, 0xCB, 0x46});  // LD A,(2827h); BIT 0,(HL)
  // 50h has neither bit 5 nor bit 3 set, so a BIT that took them from HL would fail; they have to
  // come from 28h, the latch's high byte after the load from 2827h.
  m->set_hl(0x5000);
  z80_step(*m);
  z80_step(*m);
  EXPECT_EQ(bin8(m->reg_f), bin8(0x7C)) << "Z, P, H and 5, 3 from 28h";
}

TEST(AddressLatch, BitOnIndexShowsAddressHighByte) {
  auto m = machine_with_code({0xFD, 0xCB, 0x10, 0x46});
  // 0800h + 10h = 0810h, whose high byte 08h sets flag 3 and leaves flag 5 clear.
  m->reg_iy = 0x0800;
  z80_step(*m);
  EXPECT_EQ(bin8(m->reg_f & 0x28), bin8(0x08));
}

TEST(BlockInstructions, LdiFlagsFromValuePlusA) {
  auto m = machine_with_code({0xED, 0xA0});
  m->set_hl(0x5000);
  m->set_de(0x6000);
  m->set_bc(0x0002);
  m->memory[0x5000] = 0x0A;
  z80_step(*m);
  EXPECT_EQ(m->memory[0x6000], 0x0A);
  // The sum is 0Ah, binary 1010: bit 1 gives flag 5 (20h) and bit 3 gives flag 3 (08h). BC is 1
  // afterwards, which adds P/V (04h).
  EXPECT_EQ(bin8(m->reg_f), bin8(0x2C)) << "5 = bit 1, 3 = bit 3 of A + value, P/V = BC not 0";
  EXPECT_EQ(hex4(m->hl()), "5001");
  EXPECT_EQ(hex4(m->de()), "6001");
  EXPECT_EQ(m->bc(), 1);
}

TEST(BlockInstructions, CpiFlags) {
  auto m = machine_with_code({0xED, 0xA1});
  m->reg_a = 0x10;
  m->set_hl(0x5000);
  m->set_bc(0x0002);
  m->memory[0x5000] = 0x01;
  z80_step(*m);
  // 10h - 01h = 0Fh with a half borrow, so H is set, and flags 5 and 3 come from 0Fh - 1 = 0Eh,
  // whose bits 1 and 3 are set. With P/V for BC = 1 and N that makes 20h + 10h + 08h + 04h + 02h =
  // 3Eh.
  EXPECT_EQ(bin8(m->reg_f), bin8(0x3E));
  EXPECT_EQ(m->reg_a, 0x10);
}

TEST(BlockInstructions, CpirStopsAtMatch) {
  auto m = machine_with_code({0xED, 0xB1});
  m->reg_a = 0x33;
  m->set_hl(0x5000);
  m->set_bc(0x0010);
  m->memory[0x5002] = 0x33;
  int steps = 0;
  // While CPIR repeats, PC stays on it; the limit of 100 keeps a CPIR that never ends from hanging
  // the test.
  while (m->reg_pc == code_origin && steps < 100) {
    z80_step(*m);
    ++steps;
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(m->flag_z(), 1);
  // The match is at the third byte, so BC is 10h - 3 = 0Dh, and P/V stays set because BC has not
  // run out.
  EXPECT_EQ(m->flag_p(), 1);
  EXPECT_EQ(hex4(m->bc()), "000D");
}

TEST(BlockInstructions, LdirCopiesOneBytePerStep) {
  auto m = machine_with_code({0xED, 0xB0});
  m->set_hl(0x5000);
  m->set_de(0x6000);
  m->set_bc(0x0003);
  for (int i = 0; i < 3; ++i) m->memory[0x5000 + i] = static_cast<uint8_t>(0xA0 + i);
  for (int i = 0; i < 3; ++i) z80_step(*m);
  EXPECT_EQ(m->reg_pc, code_origin + 2);
  // Two repeating steps take 21 cycles each, and the last, which brings BC to 0, takes 16.
  EXPECT_EQ(m->clock_cycles, 21 + 21 + 16);
  EXPECT_EQ(m->memory[0x6002], 0xA2);
  EXPECT_EQ(m->flag_p(), 0);
}

TEST(BlockInstructions, IniSetsNFromByteAndZFromB) {
  auto m = machine_with_code({0xED, 0xA2});
  // B is counted down to 0, which sets Z; N copies bit 7 of the transferred byte 80h.
  m->reg_b = 1;
  m->reg_c = 0x10;
  m->io_ports[0x10] = 0x80;
  m->set_hl(0x5000);
  z80_step(*m);
  EXPECT_EQ(m->memory[0x5000], 0x80);
  EXPECT_EQ(m->flag_z(), 1);
  EXPECT_EQ(m->flag_n(), 1);
}

TEST(SpecialRegisters, LdAIShowsIff2InParity) {
  auto m = machine_with_code({0xED, 0x57});
  m->reg_i = 0x80;
  m->iff2 = 1;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x80);
  EXPECT_EQ(m->flag_p(), 1);
  EXPECT_EQ(m->flag_s(), 1);
}

// RLD moves the 3 of 34h into A, the 4 up, and A's old 2 in below it: 13h and 42h. RRD turns the
// same three digits the other way, so the second step restores both starting values. The high
// digit of A takes no part.
TEST(DigitRotation, RldAndRrd) {
  auto m = machine_with_code({0xED, 0x6F, 0xED, 0x67});
  m->reg_a = 0x12;
  m->set_hl(0x5000);
  m->memory[0x5000] = 0x34;
  z80_step(*m);
  EXPECT_EQ(hex2(m->reg_a), "13");
  EXPECT_EQ(hex2(m->memory[0x5000]), "42");
  z80_step(*m);
  EXPECT_EQ(hex2(m->reg_a), "12");
  EXPECT_EQ(hex2(m->memory[0x5000]), "34");
}

// A text placed beforehand has to survive the step, which shows that the field is not even
// cleared.
TEST(InstructionTexts, NotBuiltWhenOff) {
  auto m = machine_with_code({0x00});
  m->last_instruction = "kept";
  z80_step(*m);
  EXPECT_EQ(m->last_instruction, "kept");
  EXPECT_EQ(m->next_instruction, "");
}

// Below a million the number is left-aligned and padded with spaces; from there on its last six
// digits are shown with their leading zeros, so 1000000 gives 000000.
TEST(CounterText, SevenCharacters) {
  EXPECT_EQ(counter_text(0), "0      ");
  EXPECT_EQ(counter_text(999999), "999999 ");
  EXPECT_EQ(counter_text(1000000), "000000 ");
  EXPECT_EQ(counter_text(12345678), "345678 ");
  EXPECT_EQ(counter_text(5000000000LL), "000000 ") << "64-bit counts keep the layout";
}

}  // namespace
}  // namespace corvanta::testing
