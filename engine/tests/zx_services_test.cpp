// The ZX Spectrum services between instructions: the frame interrupt reaches only a halted
// processor with interrupts enabled, the tape traps act at their ROM addresses, and a batch with
// the services (z80_run_zx) ends as the same steps run one by one would.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/zx_services.h"
#include "recording_peripherals.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// One machine state and the outcome of a single service call: `raised` is true just where
// halt_state, iff1 and the due frame are all set.
struct FrameCase {
  const char* name;
  uint8_t halt_state;
  uint8_t iff1;
  bool due;
  bool raised;
};

class FrameInterrupt : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameInterrupt, RaisedOnlyWhenHaltedWithInterruptsOn) {
  const FrameCase& c = GetParam();
  auto m = machine_with_code({});
  // An address away from the ROM traps, so the call does frame work only. Nothing has executed, so
  // the cycles it counts are set by hand in instruction_tstates.
  m->reg_pc = 0x8000;
  m->halt_state = c.halt_state;
  m->iff1 = c.iff1;
  m->instruction_tstates = 4;
  ZxState zx;
  zx.zx_int_due = c.due;
  const ZxActions actions = zx_step_services(*m, zx);
  EXPECT_EQ(actions.raise_int, c.raised);
  EXPECT_EQ(zx.zx_frame_count, c.raised ? 1 : 0);
  EXPECT_FALSE(zx.zx_int_due);  // a frame that was not taken is gone
}

INSTANTIATE_TEST_SUITE_P(ZxServices, FrameInterrupt,
                         ::testing::Values(FrameCase{"halted_enabled_due", 1, 1, true, true},
                                           FrameCase{"halted_disabled_due", 1, 0, true, false},
                                           FrameCase{"running_enabled_due", 0, 1, true, false},
                                           FrameCase{"halted_enabled_not_due", 1, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The call that brings the count to the period marks the frame due and restarts the count from 0;
// the interrupt waits for the following call. With 4 T-states a call and a period of 12, call 3
// marks it, call 4 raises it, and call 5 raises nothing, because one due frame gives one
// interrupt.
TEST(ZxServices, FrameFallsDueWhenThePeriodIsReachedAndIsTakenOnTheNextStep) {
  auto m = machine_with_code({});
  m->reg_pc = 0x8000;
  m->halt_state = 1;
  m->iff1 = 1;
  m->instruction_tstates = 4;
  ZxState zx;
  zx.zx_int_period = 12;
  EXPECT_FALSE(zx_step_services(*m, zx).raise_int);  // 4
  EXPECT_FALSE(zx_step_services(*m, zx).raise_int);  // 8
  EXPECT_FALSE(zx_step_services(*m, zx).raise_int);  // 12: due now
  EXPECT_TRUE(zx.zx_int_due);
  EXPECT_EQ(zx.zx_int_tstates, 0);
  EXPECT_TRUE(zx_step_services(*m, zx).raise_int);
  EXPECT_FALSE(zx_step_services(*m, zx).raise_int);
}

// 10,000 calls of 7 T-states make 70,000, more than a dozen periods of 5,000, so frames do fall
// due; each is dropped because halt_state stays 0, and a dropped frame must not be counted.
TEST(ZxServices, ProgramThatNeverHaltsGetsNoFrames) {
  auto m = machine_with_code({});
  m->reg_pc = 0x8000;
  m->iff1 = 1;
  m->instruction_tstates = 7;
  ZxState zx;
  zx.zx_int_period = 5000;
  for (int i = 0; i < 10000; ++i) EXPECT_FALSE(zx_step_services(*m, zx).raise_int);
  EXPECT_EQ(zx.zx_frame_count, 0);
}

// One trap each: the registers it sets, starting from B = 7, H = 9, L = 0x5A, F = 0, DE = 0x0011.
struct TrapCase {
  uint16_t pc;
  int tape_mode;
  uint16_t pc_after;
  // Expected after the call; a number other than the starting 7, 9 and 0 is one the trap wrote.
  uint8_t b, h, f;
  // tape_end is the index of the last byte, -1 for an empty tape. The three bytes put in
  // beforehand give 2, so 3 means one byte was added and 4 means two.
  int32_t tape_end_after;
  TapeCaption caption;
};

class RomTraps : public ::testing::TestWithParam<TrapCase> {};

TEST_P(RomTraps, ActAtTheirAddress) {
  const TrapCase& c = GetParam();
  auto m = machine_with_code({});
  m->reg_pc = c.pc;
  m->reg_b = 7;
  m->reg_h = 9;
  m->reg_l = 0x5A;
  m->reg_f = 0;
  m->set_de(0x0011);
  ZxState zx;
  zx.tape.tape_mode = c.tape_mode;
  for (uint8_t byte : {0x10, 0x20, 0x30}) zx.tape.append(byte);
  const ZxActions actions = zx_step_services(*m, zx);
  EXPECT_EQ(m->reg_pc, c.pc_after);
  EXPECT_EQ(m->reg_b, c.b);
  EXPECT_EQ(m->reg_h, c.h);
  EXPECT_EQ(m->reg_f, c.f);
  EXPECT_EQ(zx.tape.tape_end, c.tape_end_after);
  EXPECT_EQ(actions.caption, c.caption);
}

// 0984h empties the tape (2 to -1), 04C2h appends two length bytes (2 to 4) and 050Bh appends one
// byte (2 to 3). 05E7h appears twice because it moves PC to 05FAh with tape_mode 0 but not with 1.
// 05D9h checks that one address past the load trap nothing changes.
INSTANTIATE_TEST_SUITE_P(ZxServices, RomTraps,
                         ::testing::Values(TrapCase{0x0984, 0, 0x0984, 7, 9, 0, -1, TapeCaption::saving_started},
                                           TrapCase{0x04C2, 0, 0x04C2, 7, 9, 0, 4, TapeCaption::unchanged},
                                           TrapCase{0x04D0, 0, 0x04D0, 7, 0, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x050B, 0, 0x050B, 7, 9, 0, 3, TapeCaption::saving},
                                           TrapCase{0x0514, 0, 0x0514, 2, 9, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x051A, 1, 0x051A, 2, 9, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x053C, 0, 0x053C, 2, 9, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x05E7, 0, 0x05FA, 7, 9, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x05E7, 1, 0x05E7, 7, 9, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x0574, 0, 0x0574, 7, 0, 0, 2, TapeCaption::unchanged},
                                           TrapCase{0x058A, 0, 0x058A, 7, 9, flag_bit_c, 2, TapeCaption::unchanged},
                                           TrapCase{0x058D, 0, 0x058D, 7, 9, flag_bit_z, 2, TapeCaption::unchanged},
                                           TrapCase{0x0599, 0, 0x0599, 7, 9, flag_bit_c, 2, TapeCaption::unchanged},
                                           TrapCase{0x05D5, 0, 0x05D5, 7, 9, flag_bit_c, 2, TapeCaption::unchanged},
                                           TrapCase{0x05D8, 0, 0x05D8, 7, 9, 0, 2, TapeCaption::loading},
                                           TrapCase{0x05D9, 0, 0x05D9, 7, 9, 0, 2, TapeCaption::unchanged}));

TEST(ZxServices, SavedBlockLengthPrecedesItsBytes) {
  // The length is DE plus 2, for the flag and checksum bytes, stored low byte first. 01FEh gives
  // 0200h, a carry into the high byte; FFFDh gives FFFFh, the largest length two bytes can hold.
  const std::vector<std::pair<uint16_t, std::pair<uint8_t, uint8_t>>> cases = {{0x0011, {0x13, 0x00}},
                                                                               {0x017F, {0x81, 0x01}},
                                                                               {0x01FE, {0x00, 0x02}},
                                                                               {0x017E, {0x80, 0x01}},
                                                                               {0xFFFD, {0xFF, 0xFF}}};
  for (const auto& [de, length] : cases) {
    auto m = machine_with_code({});
    ZxState zx;
    m->set_de(de);
    m->reg_pc = 0x04C2;
    zx_step_services(*m, zx);
    ASSERT_EQ(zx.tape.tape_end, 1);
    EXPECT_EQ(zx.tape.tape_buffer[0], length.first) << de;
    EXPECT_EQ(zx.tape.tape_buffer[1], length.second) << de;
  }
}

// Flag, data and checksum of DE = FFFEh or FFFFh make 10000h or 10001h bytes, more than the
// length field holds: the tape notes the block instead of writing a wrapped length.
TEST(ZxServices, BlockTooLongForTheLengthFieldIsNotedNotWrapped) {
  for (const auto& [de, length] : {std::pair{0xFFFEu, 0x10000}, std::pair{0xFFFFu, 0x10001}}) {
    auto m = machine_with_code({});
    ZxState zx;
    m->reg_pc = 0x0984;
    zx_step_services(*m, zx);
    m->set_de(de);
    m->reg_pc = 0x04C2;
    zx_step_services(*m, zx);
    EXPECT_EQ(zx.tape.oversized_block, length);
    // Two length bytes are still written, only not the wrapped value: FFFEh + 2 cut to 16 bits
    // would read 0000h, and FFFFh + 2 would read 0001h.
    ASSERT_EQ(zx.tape.tape_end, 1);
    EXPECT_NE(zx.tape.tape_buffer[0] | zx.tape.tape_buffer[1] << 8, length & 0xFFFF) << "wrapped";
    // The next SAVE starts a fresh tape.
    m->reg_pc = 0x0984;
    zx_step_services(*m, zx);
    EXPECT_EQ(zx.tape.oversized_block, 0);
  }
}

TEST(ZxServices, LoadingPastTheEndGivesZeroAndStopsAtTheEnd) {
  auto m = machine_with_code({});
  ZxState zx;
  zx.tape.append(0x41);
  zx.tape.append(0x42);
  m->reg_pc = 0x05D8;
  const std::vector<std::pair<uint8_t, TapeCaption>> reads = {
      {0x41, TapeCaption::loading}, {0x42, TapeCaption::idle}, {0x00, TapeCaption::idle}, {0x00, TapeCaption::idle}};
  // The trap leaves PC at 05D8h, so each call takes one more byte into L. The caption turns idle
  // with the byte that empties the tape, not with the first read past it: 42h already comes with
  // idle.
  for (const auto& [byte, caption] : reads) {
    const ZxActions actions = zx_step_services(*m, zx);
    EXPECT_EQ(m->reg_l, byte);
    EXPECT_EQ(actions.caption, caption);
    EXPECT_GE(zx.tape.bytes_left(), 0);
  }
  EXPECT_EQ(tape_label(TapeCaption::loading, zx.tape).caption, "Loading tape... (0 bytes left in buffer)");
}

TEST(ZxServices, LoadWithEmptyTapeAsksForATape) {
  auto m = machine_with_code({});
  ZxState zx;
  m->reg_pc = 0x0556;
  EXPECT_TRUE(zx_step_services(*m, zx).tape_empty);
  // The request depends on whether the tape holds a byte, not on its value: a single 0 is enough
  // to end it.
  zx.tape.append(0);
  EXPECT_FALSE(zx_step_services(*m, zx).tape_empty);
}

// The tape holds 35 bytes: the flag, 20h data bytes, the checksum and one byte of a next block.
// From IX = FFF0h the first 16 data bytes (80h to 8Fh) fill FFF0h to FFFFh, and the other 16 (90h
// to 9Fh) go to 0000h to 000Fh.
TEST(ZxServices, FastLoadWrapsPastTheTopOfMemory) {
  auto m = machine_with_code({});
  ZxState zx;
  zx.tape.tape_mode = 1;
  zx.tape.append(0xFF);  // flag
  for (int i = 0; i < 0x20; ++i) zx.tape.append(static_cast<uint8_t>(0x80 + i));
  zx.tape.append(0xEE);  // checksum
  zx.tape.append(0x00);  // next block
  m->reg_pc = 0x0562;
  m->reg_a = 0x55;
  m->reg_ix = 0xFFF0;
  m->set_de(0x0020);
  // The trap at 0562h only asks for the load by setting fast_load; the caller has to run
  // zx_fast_load itself.
  ASSERT_TRUE(zx_step_services(*m, zx).fast_load);
  EXPECT_EQ(zx_fast_load(*m, zx.tape), TapeCaption::loading);
  EXPECT_EQ(m->memory[0xFFF0], 0x80);
  EXPECT_EQ(m->memory[0xFFFF], 0x8F);
  EXPECT_EQ(m->memory[0x0000], 0x90);
  EXPECT_EQ(m->memory[0x000F], 0x9F);
  // Still 0 just past the block: the checksum is consumed but not stored. That uses 34 of the 35
  // bytes and leaves 1.
  EXPECT_EQ(m->memory[0x0010], 0x00);
  EXPECT_EQ(m->reg_a, 0);
  EXPECT_EQ(m->reg_pc, 0x05E0);
  EXPECT_EQ(zx.tape.bytes_left(), 1);
}

TEST(ZxServices, FastLoadOfAShortTapeLeavesTheRestOfMemory) {
  auto m = machine_with_code({});
  ZxTape tape;
  tape.tape_mode = 1;
  for (uint8_t byte : {0xFF, 0x01, 0x02}) tape.append(byte);
  // A marker just past the two data bytes. DE asks for 16, the tape has 2, and the loader must
  // stop there instead of storing zeros for the rest.
  m->memory[0x6002] = 0x77;
  m->reg_ix = 0x6000;
  m->set_de(0x0010);
  EXPECT_EQ(zx_fast_load(*m, tape), TapeCaption::idle);
  EXPECT_EQ(m->memory[0x6000], 0x01);
  EXPECT_EQ(m->memory[0x6001], 0x02);
  EXPECT_EQ(m->memory[0x6002], 0x77);
  EXPECT_EQ(tape.tape_position, tape.tape_end);
}

// z80_run_zx against single steps each followed by zx_step_services: the same machine, frame
// state and tape, and it ends after the step whose services leave work for the window side.
struct ZxRunCase {
  const char* what;
  std::vector<uint8_t> code;
  uint16_t origin;
  uint8_t iff1;
  int tape_mode;
  uint64_t max_instructions;
};
void PrintTo(const ZxRunCase& c, std::ostream* os) { *os << c.what; }

// With undocumented instructions on, a batch that runs services takes the general core, so
// detached and attached differ in the peripherals alone; documented_only selects the core for
// undocumented instructions off.
enum class ZxPath { detached, attached, documented_only };

class ZxRun : public ::testing::TestWithParam<std::tuple<ZxRunCase, ZxPath>> {
 protected:
  RecordingPeripherals batch_peripherals, stepped_peripherals;

  // Called twice per case, so that both runs start from equal machines and tapes. The fixture owns
  // the recorders, since the machine is given only their address.
  std::unique_ptr<Machine> prepared(const ZxRunCase& c, ZxPath path, RecordingPeripherals& peripherals, ZxState& zx) {
    auto m = machine_with_code(c.code, c.origin);
    m->iff1 = m->iff2 = c.iff1;
    m->interrupt_mode = 1;
    // Values that make traps visible: the one at 04D0h clears H, so HL goes from 095Ah to 005Ah,
    // and the one at 050Bh puts L, 5Ah, on the tape.
    m->reg_h = 9;
    m->reg_l = 0x5A;
    if (path == ZxPath::attached) m->peripherals = &peripherals;
    if (path == ZxPath::documented_only) m->settings.unofficial_instructions = false;
    // Short enough for many frames in one case: 60 T-states are 15 steps of a NOP or a waiting
    // HALT at 4 each.
    zx.zx_int_period = 60;
    zx.tape.tape_mode = c.tape_mode;
    for (uint8_t byte : {0x10, 0x20}) zx.tape.append(byte);
    return m;
  }
};

// The batch keeps registers and counters in locals, writes them back around services that do real
// work and at its end, and skips zx_step_services on steps that only count cycles. The plain loop
// does none of this, so a register not written back, a lost frame or an end one step late shows as
// a difference.
TEST_P(ZxRun, EndsAsTheSameStepsWould) {
  const auto& [c, path] = GetParam();
  ZxState batch_zx, stepped_zx;
  auto batch = prepared(c, path, batch_peripherals, batch_zx);
  // Written only on steps where the services run in full. After a batch ended by the step limit
  // these may still be the defaults, which must match what the last single step returned.
  ZxActions batch_actions;
  const uint64_t ran = z80_run_zx(*batch, batch_zx, c.max_instructions, batch_actions);

  auto stepped = prepared(c, path, stepped_peripherals, stepped_zx);
  ZxActions stepped_actions;
  uint64_t steps = 0;
  while (steps < c.max_instructions) {
    z80_step(*stepped);
    ++steps;
    // The services need the PC and T-states of the step just made, and the end is tested after
    // them, so the step that leaves work is included in `steps`.
    stepped_actions = zx_step_services(*stepped, stepped_zx);
    if (stepped_actions.any() || stepped->stop_request) break;
  }
  EXPECT_EQ(ran, steps);
  EXPECT_EQ(batch_actions.any(), stepped_actions.any());
  EXPECT_EQ(batch_actions.raise_int, stepped_actions.raise_int);
  EXPECT_EQ(batch_actions.caption, stepped_actions.caption);
  EXPECT_EQ(batch->reg_pc, stepped->reg_pc);
  EXPECT_EQ(batch->reg_r, stepped->reg_r);
  EXPECT_EQ(batch->hl(), stepped->hl());
  EXPECT_EQ(batch->halt_state, stepped->halt_state);
  EXPECT_EQ(batch->instruction_count, stepped->instruction_count);
  EXPECT_EQ(batch->clock_cycles, stepped->clock_cycles);
  EXPECT_EQ(batch_zx.zx_int_tstates, stepped_zx.zx_int_tstates);
  EXPECT_EQ(batch_zx.zx_int_due, stepped_zx.zx_int_due);
  EXPECT_EQ(batch_zx.zx_frame_count, stepped_zx.zx_frame_count);
  EXPECT_EQ(batch_zx.tape.tape_end, stepped_zx.tape.tape_end);
  // Comparing contents too catches a byte saved from a stale L, where tape_end alone would agree.
  EXPECT_EQ(batch_zx.tape.tape_buffer, stepped_zx.tape.tape_buffer);
  EXPECT_EQ(batch_peripherals.calls, stepped_peripherals.calls);
}

// Each NOP is one byte and one step, so PC visits every address on the way to `tail`, which lands
// `count` bytes past the origin. From 04C5h to 050Bh that is 46h, or 70 NOPs, and the trap acts
// right after the last of them.
std::vector<uint8_t> nops_then(size_t count, std::vector<uint8_t> tail) {
  std::vector<uint8_t> code(count, 0x00);
  code.insert(code.end(), tail.begin(), tail.end());
  return code;
}

// In the first case the NOP and 14 HALT steps make 60 T-states, so step 15 marks the frame due and
// step 16 raises the interrupt, far below the limit of 1,000. In the loop, 18h FDh jumps from
// 8003h back to 8000h and never halts, so only the limit of 300 ends it.
const ZxRunCase zx_run_cases[] = {
    {"a HALT with interrupts on is interrupted by the next frame", {0x00, 0x76}, 0x8000, 1, 0, 1000},
    {"a HALT with interrupts off lets every frame pass", {0x00, 0x76}, 0x8000, 0, 0, 1000},
    {"EI then HALT: the step after EI goes the ordinary way", {0xF3, 0xFB, 0x76}, 0x8000, 0, 0, 1000},
    {"the step limit ends a loop without frames", {0x00, 0x18, 0xFD}, 0x8000, 1, 0, 300},
    // 04C5h: NOPs past 04D0h (H = 0, nothing for the windows) up to 050Bh, which saves L.
    {"a register trap on the way, then a save trap", nops_then(0x50B - 0x4C5, {0x00}), 0x04C5, 0, 0, 1000},
    // 05E0h: NOPs to 05E7h, which jumps to 05FAh; a HALT waits there with interrupts off.
    {"a trap that moves PC onto a HALT", nops_then(0x05FA - 0x05E0, {0x76}), 0x05E0, 0, 0, 500},
    {"a byte load at 05D8h leaves its caption to the window", nops_then(0x05D8 - 0x05D0, {0x00}), 0x05D0, 0, 0, 100},
    {"Flash Load stops at 0562h for the window", nops_then(0x0562 - 0x0558, {0x00}), 0x0558, 0, 1, 100},
};

// Eight cases on three paths give 24 tests.
INSTANTIATE_TEST_SUITE_P(Paths, ZxRun,
                         ::testing::Combine(::testing::ValuesIn(zx_run_cases),
                                            ::testing::Values(ZxPath::detached, ZxPath::attached,
                                                              ZxPath::documented_only)));

}  // namespace
}  // namespace corvanta::testing
