// z80_run_watched against single steps each followed by the watch's calls and the stop test:
// the same machine, the same arrivals and written addresses each in the same order, the same
// step count and the same end, with peripherals attached and with undocumented instructions off
// (the two batches it runs in), with a call out that changes the marks on the way, and with more
// written addresses than the batch gathers before it passes them on.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/step_watch.h"
#include "recording_peripherals.h"
#include "test_machine.h"

namespace corvanta::testing {
namespace {

// Records its calls; at the address of `unmark_at` it takes that address's mark away.
class RecordingWatch : public StepWatch {
 public:
  AddressMarks pcs{}, writes{};
  int32_t seen = -1;
  int32_t unmark_at = -1;
  std::vector<uint16_t> arrivals;
  std::vector<int32_t> written_addresses;

  RecordingWatch() {
    address_marks = &pcs;
    write_marks = &writes;
    last_write_seen = &seen;
  }
  void at_address(uint16_t pc) override {
    arrivals.push_back(pc);
    if (pc == unmark_at) pcs[pc] = 0;
  }
  void written(std::span<const int32_t> addresses) override {
    written_addresses.insert(written_addresses.end(), addresses.begin(), addresses.end());
  }
};

// The watch and the stop test after single steps, as the batch makes them.
WatchedRun step_and_watch(Machine& m, uint64_t max, const AddressMarks& stops, RecordingWatch& watch) {
  for (uint64_t n = 1; n <= max; ++n) {
    z80_step(m);
    const uint16_t pc = m.reg_pc;
    if ((*watch.address_marks)[pc]) watch.at_address(pc);
    if (m.last_write_address != *watch.last_write_seen) {
      *watch.last_write_seen = m.last_write_address;
      if (m.last_write_address >= 0 && (*watch.write_marks)[m.last_write_address])
        watch.written(std::span(&m.last_write_address, 1));
    }
    if (stops[pc]) return {n, true};
    if (m.stop_request) return {n, false};
  }
  return {max, false};
}

auto observable(const Machine& m) {
  return std::tuple(m.reg_a, m.reg_f, m.bc(), m.de(), m.hl(), m.reg_sp, m.reg_pc, m.reg_r, m.instruction_count,
                    m.clock_cycles, m.step_start_pc, m.last_write_address, m.memory);
}

// 1000h: LD HL,3000h / INC (HL) / INC L / LD (3100h),HL / PUSH HL / POP DE / LD A,L / CP 6 /
// JR NZ,INC (HL) / NOP / HALT: new write addresses, a two-byte write, stack writes past the bus.
const std::vector<uint8_t> writes_loop = {0x21, 0x00, 0x30, 0x34, 0x2C, 0x22, 0x00, 0x31, 0xE5,
                                          0xD1, 0x7D, 0xFE, 0x06, 0x20, 0xF4, 0x00, 0x76};

struct WatchCase {
  const char* what;
  std::vector<uint16_t> stop_at, pcs_marked, writes_marked;
  int32_t seen_before = -1;  // the watch's last write address, and the machine's
  int32_t last_write_before = -1;
  int32_t unmark_at = -1;
  uint64_t max = 1000;
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.what; }

const WatchCase watch_cases[] = {
    {"nothing marked runs to HALT", {}, {}, {}},
    {"a stop mark on the loop's jump ends the batch after the step that arrives there", {0x100D}, {}, {}},
    {"a stop mark on the start is reached only by the loop", {0x1003}, {}, {}},
    {"marked addresses and writes, with no stop", {}, {0x1003, 0x100F}, {0x3002, 0x3101, 0x3005}},
    // A write before the run: not yet seen, the first step looks at it; seen, nothing.
    {"an unseen write before the run", {}, {}, {0x3101}, 0x3100, 0x3101},
    {"a seen write before the run", {}, {}, {0x3101}, 0x3101, 0x3101},
    {"a call out that takes its mark away", {0x100F}, {0x1003}, {0x3003}, -1, -1, 0x1003},
    {"the step limit", {}, {0x1004}, {0x3003}, -1, -1, -1, 7},
};

class WatchedBatch : public ::testing::TestWithParam<std::tuple<WatchCase, bool>> {};

TEST_P(WatchedBatch, RunsAsTheStepsWithTheirCalls) {
  const auto& [c, documented_only] = GetParam();
  RecordingPeripherals batch_bus, stepped_bus;
  AddressMarks stops{};
  for (const uint16_t a : c.stop_at) stops[a] = 1;
  RecordingWatch batch_watch, stepped_watch;
  for (RecordingWatch* w : {&batch_watch, &stepped_watch}) {
    for (const uint16_t a : c.pcs_marked) w->pcs[a] = 1;
    for (const uint16_t a : c.writes_marked) w->writes[a] = 1;
    w->seen = c.seen_before;
    w->unmark_at = c.unmark_at;
  }
  auto batch = machine_with_code(writes_loop);
  auto stepped = machine_with_code(writes_loop);
  batch->peripherals = &batch_bus;
  stepped->peripherals = &stepped_bus;
  for (Machine* m : {batch.get(), stepped.get()}) {
    m->settings.halt_stops = true;
    m->settings.unofficial_instructions = !documented_only;
    m->last_write_address = c.last_write_before;
  }
  const WatchedRun ran = z80_run_watched(*batch, c.max, stops, batch_watch);
  const WatchedRun expected = step_and_watch(*stepped, c.max, stops, stepped_watch);
  EXPECT_EQ(ran.steps, expected.steps);
  EXPECT_EQ(ran.at_stop_mark, expected.at_stop_mark);
  EXPECT_EQ(batch_watch.arrivals, stepped_watch.arrivals);
  EXPECT_EQ(batch_watch.written_addresses, stepped_watch.written_addresses);
  EXPECT_EQ(batch_watch.arrivals.empty(), c.pcs_marked.empty());
  EXPECT_EQ(batch_watch.seen, stepped_watch.seen);
  EXPECT_TRUE(observable(*batch) == observable(*stepped));
  EXPECT_EQ(batch_bus.calls, stepped_bus.calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchedBatch, ::testing::Combine(::testing::ValuesIn(watch_cases), ::testing::Bool()));

// LD HL,3000H / INC (HL) / INC HL / JR back: a new marked write address every third step, many
// more than the batch gathers at once.
TEST(WatchedBatchWrites, ManyWrittenAddressesPassOnInTheirOrder) {
  const std::vector<uint8_t> sweep = {0x21, 0x00, 0x30, 0x34, 0x23, 0x18, 0xFC};
  auto batch = machine_with_code(sweep);
  auto stepped = machine_with_code(sweep);
  AddressMarks stops{};
  RecordingWatch batch_watch, stepped_watch;
  for (RecordingWatch* w : {&batch_watch, &stepped_watch})
    for (int32_t a = 0x3000; a < 0x3800; a += 2) w->writes[static_cast<size_t>(a)] = 1;
  EXPECT_EQ(z80_run_watched(*batch, 5000, stops, batch_watch).steps, 5000u);
  step_and_watch(*stepped, 5000, stops, stepped_watch);
  EXPECT_EQ(batch_watch.written_addresses.size(), 834u);  // 1667 writes from 3000H on
  EXPECT_EQ(batch_watch.written_addresses, stepped_watch.written_addresses);
  EXPECT_EQ(batch_watch.seen, stepped_watch.seen);
}

TEST(WatchedBatchEnd, AStopMarkEndsItAndTheNextBatchGoesOn) {
  auto m = machine_with_code(writes_loop);
  m->settings.halt_stops = true;
  AddressMarks stops{};
  stops[0x100D] = 1;
  RecordingWatch watch;
  const WatchedRun first = z80_run_watched(*m, 1000, stops, watch);
  EXPECT_TRUE(first.at_stop_mark);
  EXPECT_EQ(m->reg_pc, 0x100D);
  const WatchedRun second = z80_run_watched(*m, 1000, stops, watch);
  EXPECT_TRUE(second.at_stop_mark);
  EXPECT_EQ(second.steps, 8u) << "once round the loop";
}

}  // namespace
}  // namespace corvanta::testing
