// The one rule for a stop at a breakpoint: machine-code, editor and BASIC breakpoints, none
// and several, and when the editors are asked (with what runs just before).
#include "run/breakpoint_stop.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvanta {
namespace {

// Editors that report a hit at the addresses of their breakpoint lines and count the questions.
struct Editors : ToolWindows {
  std::vector<int32_t> lines;
  int asked = 0;
  bool editor_breakpoint_hit(uint16_t pc) override {
    ++asked;
    for (const int32_t address : lines)
      if (address == pc) return true;
    return false;
  }
};

struct StopCase {
  const char* name;
  std::vector<int32_t> machine_code;
  std::vector<int32_t> basic;
  std::vector<int32_t> editor_lines;  // BASIC breakpoints are editor lines too
  bool editors_registered;
  EditorBreakpointQuery query;
  bool stops;
  bool editors_asked;
};

TEST(BreakpointStop, EachKindOfBreakpointNoneAndSeveral) {
  constexpr uint16_t pc = 0x4010;
  using enum EditorBreakpointQuery;
  const StopCase cases[] = {
      {"none", {}, {}, {}, true, every_step, false, true},
      {"breakpoints elsewhere", {0x4011}, {0x400F}, {0x400F, 0x4000}, true, every_step, false, true},
      {"machine code", {0x4000, pc}, {}, {}, true, every_step, true, true},
      {"machine code, no editors", {pc}, {}, {}, false, every_step, true, false},
      {"assembler line", {}, {}, {pc}, true, every_step, true, true},
      {"BASIC line", {}, {pc}, {pc}, true, every_step, true, true},
      {"all three", {pc}, {pc}, {pc}, true, every_step, true, true},
      {"BASIC list without its window", {}, {pc}, {}, false, every_step, false, false},
      // The BASIC batches ask the editors only where the BASIC list holds the address.
      {"BASIC line in a BASIC batch", {}, {pc}, {pc}, true, basic_addresses_only, true, true},
      {"assembler line in a BASIC batch", {}, {}, {pc}, true, basic_addresses_only, false, false},
      {"machine code in a BASIC batch", {pc}, {}, {}, true, basic_addresses_only, true, false},
      {"none in a BASIC batch", {}, {0x4011}, {0x4011}, true, basic_addresses_only, false, false},
  };
  for (const StopCase& c : cases) {
    MachineCodeBreakpointList machine_code;
    for (const int32_t address : c.machine_code) machine_code.add_address(address);
    BasicBreakpointList basic;
    basic.assign(c.basic);
    Editors editors;
    editors.lines = c.editor_lines;
    int asked_before = -1;  // how often the editors had been asked when before_asking ran
    const auto before_asking = [&] { asked_before = editors.asked; };
    EXPECT_EQ(
        breakpoint_stops(pc, machine_code, basic, c.editors_registered ? &editors : nullptr, c.query, before_asking),
        c.stops)
        << c.name;
    EXPECT_EQ(editors.asked, c.editors_asked ? 1 : 0) << c.name;
    EXPECT_EQ(asked_before, c.editors_asked ? 0 : -1) << c.name;
  }
}

}  // namespace
}  // namespace corvanta
