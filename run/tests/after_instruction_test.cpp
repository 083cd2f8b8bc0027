// The services after each instruction: their order, the Ultimate refresh, BASIC line marks and
// the breaks of the tool windows.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace corvanta {
namespace {

// Records every call, and breaks where it is told to.
struct RecordingWindows : ToolWindows {
  // The calls in the order they came, so that tests can compare sequence as well as number.
  std::vector<std::string> calls;
  bool basic_open = true;
  // An address the short programs of these tests do not arrive at, so nothing breaks unless a test
  // sets another one.
  uint16_t editor_break = 0xFFFF;
  void note(const std::string& call) { calls.push_back(call); }
  void refresh_views() override { note("refresh_views"); }
  void refreshwatch() override { note("refreshwatch"); }
  void watchvariableswriteaccess() override { note("watchvariableswriteaccess"); }
  bool log_viewer_open() const override { return true; }
  // Together with log_viewer_open this lets rows through, which is why logadd appears among the
  // expected calls.
  bool log_viewer_takes_rows() const override { return true; }
  void logadd(const std::string&) override { note("logadd"); }
  bool basic_window_open() const override { return basic_open; }
  void markline(uint16_t pc) override { note("markline " + std::to_string(pc)); }
  void assembler_marks(uint16_t executed, uint16_t next) override {
    note("assembler_marks " + std::to_string(executed) + " " + std::to_string(next));
  }
  bool editor_breakpoint_hit(uint16_t pc) override {
    // Noted before the answer, so the question is on record whether or not it breaks.
    note("editor_breakpoint_hit");
    return pc == editor_break;
  }
  void zx_services() override { note("zx_services"); }
  void modules_refresh() override { note("modules_refresh"); }
};

TEST(AfterInstruction, ServicesRunInTheirOrder) {
  RunFixture f;
  RecordingWindows windows;
  // With the BASIC window closed no markline call is expected in the list below.
  windows.basic_open = false;
  f.run.set_tool_windows(&windows);
  // The first step goes from address 0 to 1, where this directive writes 7 to memory address 100;
  // the last check shows it was applied.
  f.context.directives.simdir_add("(100)=7", 1, 0);
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  // Calls made while the run starts are dropped, leaving those of the single step.
  windows.calls.clear();
  f.run.step_instruction();
  // refreshwatch comes twice, early and as the very last call; the marks name the executed address
  // 0 and the next address 1.
  const std::vector<std::string> expected = {"refresh_views",       "refreshwatch",          "logadd",
                                             "assembler_marks 0 1", "editor_breakpoint_hit", "zx_services",
                                             "modules_refresh",     "refreshwatch"};
  EXPECT_EQ(windows.calls, expected);
  EXPECT_EQ(f.m().memory[100], 7);
}

TEST(AfterInstruction, UltimateRefreshesThePanelOnlyOnTimerTicks) {
  RunFixture f;
  RecordingWindows windows;
  f.run.set_tool_windows(&windows);
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  windows.calls.clear();
  const int redraws = f.host.panel_redraws;
  // Called directly and without a timer tick: the views and the write-access watch are served
  // once, but the register panel is not redrawn.
  f.run.after_instruction();
  EXPECT_EQ(f.host.panel_redraws, redraws);
  EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "watchvariableswriteaccess"), 1);
  EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "refresh_views"), 1);
  // The tick only makes a refresh due; the next after_instruction redraws the panel once and
  // clears the flag.
  f.run.ultimate_timer_tick();
  f.run.after_instruction();
  EXPECT_EQ(f.host.panel_redraws, redraws + 1);
  EXPECT_FALSE(f.s().ultimate_refresh_due);
}

TEST(AfterInstruction, BasicLineIsMarkedOnceWhileExecutionStaysAndAgainAfterTrackingPaused) {
  RunFixture f;
  RecordingWindows windows;
  f.run.set_tool_windows(&windows);
  f.s().basic_map_ready = true;
  // Only address 1 is given a BASIC line here, the address the NOP leads to and the jump returns
  // to.
  f.context.basic_map.basic_track_line[0x0001] = 3;
  // The JR at address 1 is two bytes long and its displacement 0xFE is -2, so it goes to 3 - 2 =
  // 1.
  f.load(0, {0x00, 0x18, 0xFE});  // NOP, then JR to itself
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  auto marks = [&] { return std::count(windows.calls.begin(), windows.calls.end(), "markline 1"); };
  f.run.step_instruction();
  EXPECT_EQ(marks(), 1);
  EXPECT_EQ(f.s().basic_tracked_pc, 1);
  // The jump arrives at address 1 again, which is already the tracked one, so no second mark is
  // made.
  f.run.step_instruction();
  EXPECT_EQ(marks(), 1);
  windows.basic_open = false;
  f.run.step_instruction();
  // A step with the window closed resets the tracked address to 0; that is what makes the same
  // line count as new once the window is open again.
  EXPECT_EQ(f.s().basic_tracked_pc, 0);
  windows.basic_open = true;
  f.run.step_instruction();
  EXPECT_EQ(marks(), 2);
}

TEST(AfterInstruction, EditorBreakpointSwitchesToStepModeAndTheStepFinishesItsServices) {
  RunFixture f;
  RecordingWindows windows;
  // Two NOPs lead from address 0 to the break at 2, and the NOP there must not have run when the
  // loop ends.
  windows.editor_break = 0x0002;
  f.run.set_tool_windows(&windows);
  f.load(0, {0x00, 0x00, 0x00, 0x00});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().reg_pc, 2);
  EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
  // The breakpoint changes the rate and ends the loop, but the run itself stays active for further
  // steps.
  EXPECT_TRUE(f.s().sim_running);
  // The same last two calls as in an ordinary step: the break does not cut the remaining services
  // short.
  EXPECT_EQ(windows.calls.back(), "refreshwatch");
  EXPECT_EQ(windows.calls[windows.calls.size() - 2], "modules_refresh");
}

TEST(AfterInstruction, InDialogRequestSwitchesToStepMode) {
  RunFixture f;
  f.load(0, {0x00, 0x00, 0x00});
  f.run.select_rate(rate_normal);
  f.run.start_run();
  // Set by hand after the start, in place of the dialog.
  f.s().step_rate_request = true;
  f.ticks_until_loop_ends();
  // The instruction under way is completed before the request takes effect, and the request is
  // used up by it.
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_FALSE(f.s().step_rate_request);
  EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
}

}  // namespace
}  // namespace corvanta
