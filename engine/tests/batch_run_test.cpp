// z80_run against single steps: the same programs, run once in a batch and once step by step,
// must leave the same machine, under each combination of options that picks a different path
// through the batch (nothing attached, peripherals attached, texts on, undocumented off).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/instruction_text.h"
#include "engine/tracked_run.h"
#include "foundation/number_texts.h"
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
  uint16_t origin = code_origin;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.what; }

// Everything a step changes, in one comparable value.
auto observable(const Machine& m) {
  return std::tuple(m.reg_a, m.reg_f, m.bc(), m.de(), m.hl(), m.reg_a_alt, m.reg_f_alt, m.reg_ix, m.reg_iy, m.reg_sp,
                    m.reg_pc, m.reg_i, m.reg_r, m.wz, m.q, m.iff1, m.iff2, m.ei_pending, m.halt_state,
                    m.instruction_count, m.instruction_tstates, m.clock_cycles, m.step_start_pc, m.stop_request,
                    m.last_instruction, m.next_instruction, m.memory);
}

// Stands in for the disassembler: the address and the byte there, so that a text built at
// another moment or for another address shows.
class AddressTexts : public InstructionTexts {
 public:
  const std::string& text_at(const Machine& m, uint16_t address) override {
    text_ = hex4(address) + " " + hex2(m.memory[address]);
    return text_;
  }

 private:
  std::string text_;
};

class BatchRun : public ::testing::TestWithParam<std::tuple<BatchCase, Path>> {
 protected:
  RecordingPeripherals batch_peripherals, stepped_peripherals;
  AddressTexts texts;

  std::unique_ptr<Machine> prepared(const BatchCase& c, Path path, RecordingPeripherals& peripherals) {
    auto m = machine_with_code(c.code, c.origin);
    m->reg_r = 0xF0;  // bit 7 set and the low bits about to wrap
    m->reg_ix = m->reg_iy = 0x2000;
    // As register edits may leave them: F with flags 5 and 3 apart, F' with both set.
    m->reg_f = 0x21;
    m->reg_f_alt = 0x28;
    m->q = m->reg_f;  // as after an instruction that computed F
    m->settings.halt_stops = true;
    m->settings.infinite_loop_stops = true;
    if (path == Path::attached) m->peripherals = &peripherals;
    if (path == Path::texts) {
      m->settings.make_mnemonic = true;
      m->texts = &texts;
    }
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
    {"RST 0 reaches the stop address", {0x00, 0xC7}, 100, 0x0005, 2},
    {"RET reaches the stop address", {0x00, 0xC9}, 100, 0x0005, 2},
    {"RETN reaches the stop address", {0x00, 0xED, 0x45}, 100, 0x0005, 2},
    {"DJNZ back to the stop address", {0x10, 0xFB}, 100, 0x0005, 1, 0x0008},
    // NOP / LD HL,1234h with its last byte at 0000h
    {"a step past FFFFh reaches the stop address", {0x00, 0x21, 0x34, 0x12, 0x76}, 100, 0x0005, 2, 0xFFFD},
    {"a CB instruction past FFFFh reaches the stop address", {0xCB, 0x07, 0x76}, 100, 0x0005, 1, 0xFFFF},
    {"a step past FFFFh to above the stop address goes on", {0x3E, 0x42, 0x76}, 100, 0x0000, 2, 0xFFFF},
    {"a step past FFFFh with no stop address goes on at 0000h", {0x3E, 0x42, 0x76}, 100, -1, 2, 0xFFFF},
    // JP NC,1234h not taken (C set) with its last byte at FFFFh, then HALT at 0000h
    {"a jump not taken past FFFFh reaches the stop address", {0xD2, 0x34, 0x12, 0x76}, 100, 0x0005, 1, 0xFFFD},
    {"a jump not taken past FFFFh with no stop address goes on", {0xD2, 0x34, 0x12, 0x76}, 100, -1, 2, 0xFFFD},
    // NOP, then the step the limit ends the batch on: JR to HALT, JP NC not taken, CALL, LD IX,nn
    {"the step limit ends the batch on a jump", {0x00, 0x18, 0x01, 0x00, 0x76}, 2, -1, 2},
    {"the step limit ends the batch on a jump not taken", {0x00, 0xD2, 0x00, 0x20, 0x76}, 2, -1, 2},
    {"the step limit ends the batch on a call", {0x00, 0xCD, 0x05, 0x10, 0x00, 0x76}, 2, -1, 2},
    {"the step limit ends the batch on a prefixed instruction", {0x00, 0xDD, 0x21, 0x00, 0x00, 0x76}, 2, -1, 2},
    {"starting at the stop address runs nothing", {0x00}, 100, 0x1000, 0},
    {"SCF after a flag-computing instruction and after one that computes none",
     {0xB8, 0x37, 0x00, 0x37, 0xCB, 0xC0, 0x3F, 0x76},
     100,
     -1,
     7},
    // XOR A / LD B,28h / CP B / NOP: the batch ends on a step that computes flags (5 and 3 set),
    // or on one that computes none
    {"Q after a last step that computes flags", {0xAF, 0x06, 0x28, 0xB8, 0x00}, 3, -1, 3},
    {"Q after a last step that computes none", {0xAF, 0x06, 0x28, 0xB8, 0x00}, 4, -1, 4},
    // XOR A / LD B,28h, then each with CP B before it (flags 5 and 3 set, those of A clear) and
    // PUSH AF after it: DD / SCF, SCF, NOP / SCF, NOP / FD / CCF, CCF, NOP / CCF, FD / FD / CCF,
    // NOP / DD / SCF; HALT. Each prefix runs alone and leaves Q to the SCF or CCF after it.
    {"SCF and CCF after flags computed or not, alone and behind DD and FD",
     {0xAF, 0x06, 0x28, 0xB8, 0xDD, 0x37, 0xF5, 0xB8, 0x37, 0xF5, 0xB8, 0x00, 0x37, 0xF5, 0xB8, 0x00, 0xFD, 0x3F, 0xF5,
      0xB8, 0x3F, 0xF5, 0xB8, 0x00, 0x3F, 0xF5, 0xB8, 0xFD, 0xFD, 0x3F, 0xF5, 0xB8, 0x00, 0xDD, 0x37, 0xF5, 0x76},
     100,
     -1,
     36},
    // NOP / JR back to it, for more steps than one batch counts
    {"a long run keeps the counters exact", {0x00, 0x18, 0xFD}, 800'000, -1, 800'000},
    {"prefixes not executed count as instructions", {0xDD, 0xDD, 0xED, 0x00, 0x00, 0xFD, 0x00, 0x76}, 6, -1, 6},
    // LD HL,3000h / LD (HL),B / LD A,(HL) / ADD A,(HL) / BIT 0,(HL) / HALT: the T-states are set
    // before the bus access, whose hooks see the machine in the middle of the step
    {"memory through (HL) with the T-states set before the access",
     {0x21, 0x00, 0x30, 0x70, 0x7E, 0x86, 0xCB, 0x46, 0x76},
     100,
     -1,
     6},
    {"EX AF,AF' first carries F as it was set into F'", {0x08, 0x00, 0x76}, 100, -1, 3},
    // LD BC,00FFh / INC C / DEC B / INC B / LD DE,7F80h / INC D / DEC E / LD HL,FF00h / INC H /
    // DEC L / DEC H / HALT: each byte of a pair across 00h, 7Fh/80h and FFh, the other left alone
    {"INC and DEC of each byte of a pair at its edges",
     {0x01, 0xFF, 0x00, 0x0C, 0x05, 0x04, 0x11, 0x80, 0x7F, 0x14, 0x1D, 0x21, 0x00, 0xFF, 0x24, 0x2D, 0x25, 0x76},
     100,
     -1,
     12},
    // LD SP,0001h / PUSH BC / POP DE / LD SP,FFFFh / POP HL / PUSH HL / LD SP,FFFEh / POP BC /
    // PUSH BC / INC SP / DEC SP / PUSH AF / LD SP,FFFFh / EX (SP),HL / ADD HL,SP / HALT: the
    // stack across FFFFh and 0000h
    {"PUSH, POP and EX (SP),HL with SP at the ends of memory",
     {0x31, 0x01, 0x00, 0xC5, 0xD1, 0x31, 0xFF, 0xFF, 0xE1, 0xE5, 0x31, 0xFE,
      0xFF, 0xC1, 0xC5, 0x33, 0x3B, 0xF5, 0x31, 0xFF, 0xFF, 0xE3, 0x39, 0x76},
     100,
     -1,
     16},
    // LD A,FFh / EX AF,AF' / OR A / EX AF,AF' / SCF / EX AF,AF' / BIT 7,A / RES 0,B / HALT
    {"EX AF,AF' and the CB group between flag-computing instructions",
     {0x3E, 0xFF, 0x08, 0xB7, 0x08, 0x37, 0x08, 0xCB, 0x7F, 0xCB, 0x80, 0x76},
     100,
     -1,
     9},
};

INSTANTIATE_TEST_SUITE_P(Paths, BatchRun,
                         ::testing::Combine(::testing::ValuesIn(cases),
                                            ::testing::Values(Path::detached, Path::attached, Path::texts,
                                                              Path::documented_only)));

// z80_run_tracked against single steps: the same machine, and the notes the steps would leave
// (the last instruction of each slot, the last step that began a statement another than the one
// marked before), with slots and statements spread over the code. The cases without a stop address, which a tracked
// batch has not.
class TrackedBatchRun : public BatchRun {};

TEST_P(TrackedBatchRun, EndsAsTheSameStepsWouldAndNotesThem) {
  const auto& [c, path] = GetParam();
  std::vector<uint8_t> slots(0x10000);
  std::vector<int32_t> statements(0x10000);
  for (uint32_t address = 0; address < 0x10000; ++address) {
    slots[address] = static_cast<uint8_t>(address * 7 % TrackedRun::kSlots);
    statements[address] = address % 3 == 0 ? 1 : 0;
  }
  const uint16_t marked_before = static_cast<uint16_t>(c.origin + 3);
  auto batch = prepared(c, path, batch_peripherals);
  TrackedRun run;
  run.executed_slots = slots.data();
  run.statement_lines = statements.data();
  run.statement_pc = marked_before;
  EXPECT_EQ(z80_run_tracked(*batch, run, c.max_instructions), c.expected_steps);

  auto stepped = prepared(c, path, stepped_peripherals);
  TrackedRun expected;
  expected.statement_pc = marked_before;
  for (uint64_t i = 0; i < c.expected_steps; ++i) {
    z80_step(*stepped);
    const uint8_t slot = slots[stepped->step_start_pc];
    expected.last_executed[slot] = stepped->step_start_pc;
    if (slot != 0) expected.last_slot = slot;
    if (statements[stepped->step_start_pc] >= 1 && stepped->step_start_pc != expected.statement_pc) {
      expected.statement_pc = stepped->step_start_pc;
      expected.statement_reached = true;
    }
  }
  EXPECT_TRUE(observable(*batch) == observable(*stepped));
  EXPECT_EQ(batch_peripherals.calls, stepped_peripherals.calls);
  EXPECT_EQ(run.last_executed, expected.last_executed);
  EXPECT_EQ(run.last_slot, expected.last_slot);
  EXPECT_EQ(run.statement_pc, expected.statement_pc);
  EXPECT_EQ(run.statement_reached, expected.statement_reached);
}

// With stop marks the batch ends right after the first step that arrives at one, as single steps
// would reach it, the notes up to that step; a step that leaves a mark does not end it. The mark
// is where single steps are after half the case's steps, and a second one at the address of the
// first step, which the steps leave at once.
TEST_P(TrackedBatchRun, EndsRightAfterTheFirstStepThatArrivesAtAStopMark) {
  const auto& [c, path] = GetParam();
  RecordingPeripherals scout_peripherals;
  auto scout = prepared(c, path, scout_peripherals);
  std::vector<uint8_t> stop_marks(0x10000);
  stop_marks[scout->reg_pc] = 1;
  for (uint64_t i = 0; i < std::max<uint64_t>(c.expected_steps / 2, 1); ++i) z80_step(*scout);
  stop_marks[scout->reg_pc] = 1;

  auto stepped = prepared(c, path, stepped_peripherals);
  uint64_t steps = 0;
  bool arrived = false;
  while (steps < c.expected_steps && !arrived) {
    z80_step(*stepped);
    ++steps;
    arrived = stop_marks[stepped->reg_pc] != 0;
  }
  auto batch = prepared(c, path, batch_peripherals);
  TrackedRun run;
  run.stop_marks = stop_marks.data();
  EXPECT_EQ(z80_run_tracked(*batch, run, c.max_instructions), steps);
  EXPECT_EQ(run.at_stop_mark, arrived);
  EXPECT_TRUE(observable(*batch) == observable(*stepped));
  EXPECT_EQ(batch_peripherals.calls, stepped_peripherals.calls);
  EXPECT_EQ(run.last_executed[0], stepped->step_start_pc);
}

std::vector<BatchCase> cases_without_stop_address() {
  std::vector<BatchCase> kept;
  for (const BatchCase& c : cases)
    if (c.stop_at_or_below < 0) kept.push_back(c);
  return kept;
}

INSTANTIATE_TEST_SUITE_P(Paths, TrackedBatchRun,
                         ::testing::Combine(::testing::ValuesIn(cases_without_stop_address()),
                                            ::testing::Values(Path::detached, Path::attached, Path::texts,
                                                              Path::documented_only)));

// Without tables nothing is noted, and the statement marked last stays.
TEST(BatchRunTracked, WithoutTablesNothingIsNoted) {
  auto m = machine_with_code({0x00, 0x00, 0x76});
  TrackedRun run;
  run.statement_pc = 0x1234;
  EXPECT_EQ(z80_run_tracked(*m, run, 3), 3u);
  EXPECT_EQ(run.last_executed, (std::array<int32_t, TrackedRun::kSlots>{0x1002, -1, -1, -1}));
  EXPECT_EQ(run.last_slot, 0);
  EXPECT_EQ(run.last_executed_in_a_slot(), -1);
  EXPECT_EQ(run.statement_pc, 0x1234);
  EXPECT_FALSE(run.statement_reached);
}

// Answers that no module takes part in memory accesses, as the window's bus does while none
// is in use; its module calls do nothing then.
struct NoMemoryModules : RecordingPeripherals {
  bool modules_see_memory() const override { return false; }
};

// Calls other than the modules' memory calls, in order.
std::vector<std::string> without_module_memory_calls(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  for (const std::string& call : calls)
    if (call.rfind("module readmem", 0) != 0 && call.rfind("module writemem", 0) != 0) kept.push_back(call);
  return kept;
}

// LD A,(HL) / OUT (20H),A / LD (HL),A / IN A,(21H) / INC HL / DJNZ back / HALT, over 3000h.
const std::vector<uint8_t> memory_and_ports = {0x21, 0x00, 0x30, 0x06, 0x03, 0x7E, 0xD3, 0x20,
                                               0x77, 0xDB, 0x21, 0x23, 0x10, 0xF7, 0x76};

TEST(BatchRunHooks, MemoryPassesTheModulesByWhileNoneSeesIt) {
  NoMemoryModules batch_bus, stepped_bus;
  auto batch = machine_with_code(memory_and_ports);
  auto stepped = machine_with_code(memory_and_ports);
  batch->peripherals = &batch_bus;
  stepped->peripherals = &stepped_bus;
  for (Machine* m : {batch.get(), stepped.get()}) {
    m->devices.prompt_before_in = false;
    m->settings.halt_stops = true;
  }
  const uint64_t ran = z80_run(*batch, 100);
  for (uint64_t i = 0; i < ran; ++i) z80_step(*stepped);
  EXPECT_EQ(ran, 21u);
  EXPECT_TRUE(observable(*batch) == observable(*stepped));
  EXPECT_EQ(batch->last_read_address, stepped->last_read_address);
  EXPECT_EQ(batch->last_write_address, stepped->last_write_address);
  EXPECT_EQ(batch_bus.calls, without_module_memory_calls(stepped_bus.calls));
  EXPECT_NE(batch_bus.calls, stepped_bus.calls);
}

// The memory-mapped terminal's status register at 3001h answers inside a batch too.
TEST(BatchRunHooks, TheMemoryMappedTerminalAnswersWhenNoModuleSeesMemory) {
  NoMemoryModules bus;
  auto m = machine_with_code({0x3A, 0x01, 0x30, 0x76});  // LD A,(3001H) / HALT
  m->peripherals = &bus;
  TerminalConfig& t = m->devices.mmterm;
  t = TerminalConfig{true, 0x3000, 0x3001, 1, 0, 0, 0x3002, 0x3001, 0};
  bus.terminal_queue[0].push_back('x');
  z80_run(*m, 1);
  EXPECT_EQ(m->reg_a & 1, 1) << "input waiting";
}

// An IN that nothing answers asks the user; window events may run meanwhile, so the batch ends
// right after it and says so. The next batch starts afresh.
TEST(BatchRunHooks, TheInPromptEndsTheBatchAfterItsStep) {
  RecordingPeripherals bus;
  bus.in_answer = 0x42;
  auto m = machine_with_code({0x00, 0xDB, 0x20, 0x00, 0x00, 0x76});  // NOP / IN A,(20H) / NOP / NOP / HALT
  m->peripherals = &bus;
  m->devices.prompt_before_in = true;
  m->settings.halt_stops = true;
  EXPECT_EQ(z80_run(*m, 100), 2u);
  EXPECT_TRUE(m->devices.in_prompt_ran);
  EXPECT_EQ(m->reg_a, 0x42);
  EXPECT_EQ(z80_run(*m, 100), 3u);
  EXPECT_FALSE(m->devices.in_prompt_ran);
}

TEST(BatchRunStop, AStopRequestedBeforehandEndsTheBatchAfterOneStep) {
  auto m = machine_with_code({0x00, 0x00, 0x00});
  m->stop_request = true;
  EXPECT_EQ(z80_run(*m, 100), 1u);
  EXPECT_EQ(m->reg_pc, code_origin + 1);
}

}  // namespace
}  // namespace corvanta::testing
