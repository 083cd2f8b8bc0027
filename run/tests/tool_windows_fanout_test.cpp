// Several tool-window links behind one: every call heard in order, answers or-ed, idle and-ed.
#include "run/tool_windows_fanout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step_watch.h"
#include "engine/zx_services.h"

namespace corvanta {
namespace {

// A link that records what reached it and answers as it is told.
struct RecordingLink : ToolWindows {
  // The names share one `calls` vector by reference, so the order across links shows in it; the
  // vector must be declared before the links and outlive them.
  RecordingLink(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
  std::string name;
  std::vector<std::string>& calls;
  bool breaks = false;
  bool idle = true;
  bool viewer = false;
  ZxState* zx = nullptr;

  // Notes the call before answering, so a link the fanout skipped is missing from `calls` even
  // when the combined answer would be the same.
  bool editor_breakpoint_hit(uint16_t) override {
    calls.push_back(name + " editor");
    return breaks;
  }
  void open_window(ToolWindow window) override {
    calls.push_back(name + " open " + std::to_string(window_number_of(window)));
  }
  // Starts out idle, unlike the base class, which answers false; a link counts as busy only where
  // a test says so.
  bool idle_between_instructions() const override { return idle; }
  bool log_viewer_open() const override { return viewer; }
  ZxState* zx_only_between_instructions() override { return zx; }
  StepWatch* step_watch() override { return watch; }
  StepWatch* watch = nullptr;
};

TEST(ToolWindowsFanout, EveryLinkHearsEveryCallInOrderEvenAfterAYes) {
  std::vector<std::string> calls;
  RecordingLink first("asm", calls), second("debug", calls);
  // The yes comes from the link asked first, the one place where a short-circuiting "or" would
  // leave "debug editor" out of the list.
  first.breaks = true;
  ToolWindowsFanout fanout;
  fanout.add(&first);
  fanout.add(&second);
  EXPECT_TRUE(fanout.editor_breakpoint_hit(0x100));
  fanout.open_window(ToolWindow::breakpoints_manager);
  // The 8 is the number of breakpoints_manager, and both links get the first call before either
  // gets the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"asm editor", "debug editor", "asm open 8", "debug open 8"}));
}

TEST(ToolWindowsFanout, AnswersAreOredAndIdleIsAnded) {
  struct Case {
    bool first_breaks, second_breaks, first_idle, second_idle;
  };
  // The four rows run through every pair of break answers and every pair of idle answers. The
  // second row, for instance, expects a break (false or true) and not idle (true and false).
  for (const Case& c : {Case{false, false, true, true}, Case{false, true, true, false}, Case{true, false, false, true},
                        Case{true, true, false, false}}) {
    std::vector<std::string> calls;
    RecordingLink first("a", calls), second("b", calls);
    first.breaks = c.first_breaks;
    second.breaks = c.second_breaks;
    first.idle = c.first_idle;
    second.idle = c.second_idle;
    // Only the second link ever has its viewer open, so the expected answer below is second_breaks
    // alone.
    second.viewer = c.second_breaks;
    ToolWindowsFanout fanout;
    fanout.add(&first);
    fanout.add(&second);
    EXPECT_EQ(fanout.editor_breakpoint_hit(0), c.first_breaks || c.second_breaks);
    EXPECT_EQ(fanout.log_viewer_open(), c.second_breaks);
    EXPECT_EQ(fanout.idle_between_instructions(), c.first_idle && c.second_idle);
  }
}

// The ZX Spectrum services, or a StepWatch, may go into the batches only while no other link
// wants the steps: the one busy link's state or watch, asked for each alike.
TEST(ToolWindowsFanout, ZxStateAndStepWatchOnlyWhileEveryOtherLinkIsIdle) {
  ZxState state;
  StepWatch watch;
  struct Case {
    const char* what;
    bool answering_idle, has_answer, other_idle;
    bool served;
  };
  // In "all idle" the answering link has a state and a watch but is never asked for them, so
  // nullptr comes back. In the third row `other` is busy and has no answer, which ends the search
  // before the answering link is reached.
  for (const Case& c :
       {Case{"all idle", true, true, true, false}, Case{"the answering link alone", false, true, true, true},
        Case{"it and a busy window", false, true, false, false},
        Case{"a busy link without an answer (zx with modules on)", false, false, true, false}}) {
    std::vector<std::string> calls;
    RecordingLink other("asm", calls), answering("zx", calls);
    other.idle = c.other_idle;
    answering.idle = c.answering_idle;
    answering.zx = c.has_answer ? &state : nullptr;
    answering.watch = c.has_answer ? &watch : nullptr;
    ToolWindowsFanout fanout;
    fanout.add(&other);
    fanout.add(&answering);
    // Compares addresses: the fanout must hand on the link's own object, not a copy.
    EXPECT_EQ(fanout.zx_only_between_instructions(), c.served ? &state : nullptr) << c.what;
    EXPECT_EQ(fanout.step_watch(), c.served ? &watch : nullptr) << c.what;
  }
}

TEST(ToolWindowsFanout, WithNoLinksNothingBreaksAndTheRunMayBatch) {
  ToolWindowsFanout fanout;
  // A null link is dropped on adding, so the fanout still counts as empty and the calls below loop
  // over nothing: "or" gives false, "and" gives true.
  fanout.add(nullptr);
  EXPECT_TRUE(fanout.empty());
  EXPECT_FALSE(fanout.editor_breakpoint_hit(0));
  EXPECT_TRUE(fanout.idle_between_instructions());
}

}  // namespace
}  // namespace corvanta
