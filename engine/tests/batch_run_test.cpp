// z80_run against single steps: the same programs, run once in a batch and once step by step,
// must leave the same machine, under each combination of options that picks a different path
// through the batch (nothing attached, peripherals attached, texts on, undocumented off).
#include <gtest/gtest.h>

#include <tuple>

#include "recording_peripherals.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

enum class Path { detached, attached, texts, documented_only };

struct BatchCase {
  const char* what;
  std::vector<uint8_t> code;
  uint64_t max_instructions;
  int32_t stop_at_or_below;
  uint64_t expected_steps;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.what; }

// Everything a step changes, in one comparable value.
auto observable(const Machine& m) {
  return std::tuple(m.reg_a, m.reg_f, m.bc(), m.de(), m.hl(), m.reg_ix, m.reg_iy, m.reg_sp, m.reg_pc, m.reg_i, m.reg_r,
                    m.wz, m.q, m.iff1, m.iff2, m.ei_pending, m.halt_state, m.instruction_count, m.instruction_tstates,
                    m.clock_cycles, m.step_start_pc, m.stop_request, m.last_instruction, m.next_instruction, m.memory);
}

class BatchRun : public ::testing::TestWithParam<std::tuple<BatchCase, Path>> {
 protected:
  RecordingPeripherals batch_peripherals, stepped_peripherals;

  std::unique_ptr<Machine> prepared(const BatchCase& c, Path path, RecordingPeripherals& peripherals) {
    auto m = machine_with_code(c.code);
    m->reg_r = 0xF0;  // bit 7 set and the low bits about to wrap
    m->reg_ix = m->reg_iy = 0x2000;
    m->settings.halt_stops = true;
    m->settings.infinite_loop_stops = true;
    if (path == Path::attached) m->peripherals = &peripherals;
    if (path == Path::texts) m->settings.make_mnemonic = true;
    if (path == Path::documented_only) m->settings.unofficial_instructions = false;
    return m;
  }
};

TEST_P(BatchRun, EndsAsTheSameStepsWould) {
  const auto& [c, path] = GetParam();
  auto batch = prepared(c, path, batch_peripherals);
  EXPECT_EQ(z80_run(*batch, c.max_instructions, c.stop_at_or_below), c.expected_steps);

  auto stepped = prepared(c, path, stepped_peripherals);
  for (uint64_t i = 0; i < c.expected_steps; ++i) z80_step(*stepped);
  EXPECT_TRUE(observable(*batch) == observable(*stepped));
  EXPECT_EQ(batch->reg_r, stepped->reg_r);
  EXPECT_EQ(batch->reg_pc, stepped->reg_pc);
  EXPECT_EQ(batch_peripherals.calls, stepped_peripherals.calls);
}

// 1000h: LD B,3 / LD A,R / INC IX / RLC A / LD R,A / LD A,(IY+1) / RLC (IX+0) / INC (HL) / DJNZ
const std::vector<uint8_t> r_loop = {0x06, 0x03, 0xED, 0x5F, 0xDD, 0x23, 0xCB, 0x07, 0xED, 0x4F, 0xFD,
                                     0x7E, 0x01, 0xDD, 0xCB, 0x00, 0x06, 0x34, 0x10, 0xEE, 0x76};

const BatchCase cases[] = {
    {"R through prefixes, LD A,R and LD R,A, up to HALT", r_loop, 1000, -1, 26},
    {"the step limit cuts a loop short", r_loop, 10, -1, 10},
    {"EI takes effect one step later inside the batch", {0xFB, 0x00, 0xF3, 0xFB, 0xED, 0x5F, 0x76}, 100, -1, 6},
    {"a jump to itself requests the stop", {0x00, 0x18, 0xFE}, 100, -1, 2},
    {"stops before the stop address", {0x00, 0xC3, 0x05, 0x00}, 100, 0x0005, 2},
    {"starting at the stop address runs nothing", {0x00}, 100, 0x1000, 0},
    {"SCF after a flag-computing instruction and after one that computes none",
     {0xB8, 0x37, 0x00, 0x37, 0xCB, 0xC0, 0x3F, 0x76},
     100,
     -1,
     7},
    {"prefixes not executed count as instructions", {0xDD, 0xDD, 0xED, 0x00, 0x00, 0xFD, 0x00, 0x76}, 6, -1, 6},
};

INSTANTIATE_TEST_SUITE_P(Paths, BatchRun,
                         ::testing::Combine(::testing::ValuesIn(cases),
                                            ::testing::Values(Path::detached, Path::attached, Path::texts,
                                                              Path::documented_only)));

TEST(BatchRunStop, AStopRequestedBeforehandEndsTheBatchAfterOneStep) {
  auto m = machine_with_code({0x00, 0x00, 0x00});
  m->stop_request = true;
  EXPECT_EQ(z80_run(*m, 100), 1u);
  EXPECT_EQ(m->reg_pc, code_origin + 1);
}

}  // namespace
}  // namespace corvanta::testing
