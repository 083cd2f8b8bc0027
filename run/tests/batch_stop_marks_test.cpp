// The tracking batch's stop table: the Fast Debugger's breakpoints and the editors' addresses
// together, batch after batch, while either changes in between.
#include "run/batch_stop_marks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace corvanta {
namespace {

struct BatchStep {
  const char* what;
  std::vector<int32_t> machine_code;  // the Fast Debugger's list for this batch
  std::vector<uint16_t> editors;
};

// Every address marked exactly where one of the two lists holds it: compared over the whole
// table, so a mark left over from an earlier batch shows too.
void expect_marks(const uint8_t* table, const BatchStep& step) {
  std::set<int32_t> wanted(step.machine_code.begin(), step.machine_code.end());
  wanted.insert(step.editors.begin(), step.editors.end());
  if (wanted.empty()) {
    EXPECT_EQ(table, nullptr) << step.what;
    return;
  }
  ASSERT_NE(table, nullptr) << step.what;
  for (int32_t address = 0; address < 0x10000; ++address)
    ASSERT_EQ(table[address] != 0, wanted.contains(address)) << step.what << " at " << address;
}

TEST(BatchStopMarks, MarksWhatEitherListHoldsForEachBatch) {
  const std::vector<BatchStep> steps = {
      {"none", {}, {}},
      {"editors_only", {}, {0x100, 0xFFFF}},
      {"editor_moved", {}, {0x200}},
      {"both", {0x300, 0x0000}, {0x200}},
      {"same_address_in_both", {0x300, 0x200}, {0x200}},
      {"fast_debugger_changed", {0x400}, {0x200}},
      {"editors_gone", {0x400}, {}},
      {"fast_debugger_gone", {}, {0x500}},
      {"editors_and_then_none", {}, {}},
  };
  MachineCodeBreakpointList machine_code;
  BatchStopMarks marks;
  for (const BatchStep& step : steps) {
    machine_code.reset_breakpoint_list();
    for (const int32_t address : step.machine_code) machine_code.add_address(address);
    expect_marks(marks.put_in(machine_code, step.editors), step);
    marks.taken_out();
  }
}

}  // namespace
}  // namespace corvanta
