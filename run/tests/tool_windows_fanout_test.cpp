// Several tool-window links behind one: every call heard in order, answers or-ed, idle and-ed.
#include "run/tool_windows_fanout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/zx_services.h"

namespace corvanta {
namespace {

// A link that records what reached it and answers as it is told.
struct RecordingLink : ToolWindows {
  RecordingLink(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
  std::string name;
  std::vector<std::string>& calls;
  bool breaks = false;
  bool idle = true;
  bool viewer = false;
  ZxState* zx = nullptr;

  bool editor_breakpoint_hit(uint16_t) override {
    calls.push_back(name + " editor");
    return breaks;
  }
  void open_window(ToolWindow window) override {
    calls.push_back(name + " open " + std::to_string(window_number_of(window)));
  }
  bool idle_between_instructions() const override { return idle; }
  bool log_viewer_open() const override { return viewer; }
  ZxState* zx_only_between_instructions() override { return zx; }
};

TEST(ToolWindowsFanout, EveryLinkHearsEveryCallInOrderEvenAfterAYes) {
  std::vector<std::string> calls;
  RecordingLink first("asm", calls), second("debug", calls);
  first.breaks = true;
  ToolWindowsFanout fanout;
  fanout.add(&first);
  fanout.add(&second);
  EXPECT_TRUE(fanout.editor_breakpoint_hit(0x100));
  fanout.open_window(ToolWindow::breakpoints_manager);
  EXPECT_EQ(calls, (std::vector<std::string>{"asm editor", "debug editor", "asm open 8", "debug open 8"}));
}

TEST(ToolWindowsFanout, AnswersAreOredAndIdleIsAnded) {
  struct Case {
    bool first_breaks, second_breaks, first_idle, second_idle;
  };
  for (const Case& c : {Case{false, false, true, true}, Case{false, true, true, false}, Case{true, false, false, true},
                        Case{true, true, false, false}}) {
    std::vector<std::string> calls;
    RecordingLink first("a", calls), second("b", calls);
    first.breaks = c.first_breaks;
    second.breaks = c.second_breaks;
    first.idle = c.first_idle;
    second.idle = c.second_idle;
    second.viewer = c.second_breaks;
    ToolWindowsFanout fanout;
    fanout.add(&first);
    fanout.add(&second);
    EXPECT_EQ(fanout.editor_breakpoint_hit(0), c.first_breaks || c.second_breaks);
    EXPECT_EQ(fanout.log_viewer_open(), c.second_breaks);
    EXPECT_EQ(fanout.idle_between_instructions(), c.first_idle && c.second_idle);
  }
}

// The ZX Spectrum services may go into the batches only while no other link wants the steps.
TEST(ToolWindowsFanout, ZxStateOnlyWhileEveryOtherLinkIsIdle) {
  ZxState state;
  struct Case {
    const char* what;
    bool zx_idle, zx_has_state, other_idle;
    bool served;
  };
  for (const Case& c : {Case{"all idle", true, false, true, false}, Case{"zx alone", false, true, true, true},
                        Case{"zx and a busy window", false, true, false, false},
                        Case{"zx with modules on", false, false, true, false}}) {
    std::vector<std::string> calls;
    RecordingLink other("asm", calls), peripherals("zx", calls);
    other.idle = c.other_idle;
    peripherals.idle = c.zx_idle;
    peripherals.zx = c.zx_has_state ? &state : nullptr;
    ToolWindowsFanout fanout;
    fanout.add(&other);
    fanout.add(&peripherals);
    EXPECT_EQ(fanout.zx_only_between_instructions(), c.served ? &state : nullptr) << c.what;
  }
}

TEST(ToolWindowsFanout, WithNoLinksNothingBreaksAndTheRunMayBatch) {
  ToolWindowsFanout fanout;
  fanout.add(nullptr);
  EXPECT_TRUE(fanout.empty());
  EXPECT_FALSE(fanout.editor_breakpoint_hit(0));
  EXPECT_TRUE(fanout.idle_between_instructions());
}

}  // namespace
}  // namespace corvanta
