// The run-state machine against the engine: Start, Step, Stop and the rates, breaks, HALT,
// stop requests during a delay and rate changes while stepping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

#include "engine/instruction_text.h"
#include "engine/step_watch.h"
#include "engine/zx_services.h"
#include "run_fixture.h"

namespace corvanta {
namespace {

// LD A,1 / INC A / JR back to INC A: runs for ever at 0000h..0004h.
constexpr std::initializer_list<uint8_t> endless_loop = {0x3E, 0x01, 0x3C, 0x18, 0xFD};
// NOP / NOP / HALT.
constexpr std::initializer_list<uint8_t> two_nops_and_halt = {0x00, 0x00, 0x76};

TEST(RunControl, IdleWindowOffersOnlyStart) {
  RunFixture f;
  EXPECT_EQ(f.s().controls, RunControls{});
  EXPECT_TRUE(f.s().controls.start);
}

TEST(RunControl, StartAtStepByStepRunsNothingAndEachStepRunsOneInstruction) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  EXPECT_EQ(f.m().instruction_count, 0);
  EXPECT_FALSE(f.run.loop_scheduled());
  RunControls step_mode;
  step_mode.start = false;
  step_mode.stop = step_mode.step = step_mode.step_on_bar_visible = true;
  step_mode.nmi = step_mode.reset = true;
  EXPECT_EQ(f.host.controls, step_mode);
  f.run.step_instruction();
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_EQ(f.m().reg_pc, 2);
  EXPECT_EQ(f.m().last_instruction, "LD A,01H");
  EXPECT_EQ(f.m().next_instruction, "INC A");
  f.run.step_instruction();
  f.run.step_instruction();
  EXPECT_EQ(f.m().instruction_count, 3);
  EXPECT_EQ(f.m().reg_pc, 2);
}

// Steps pressed while earlier ones held the events come in once those are done, one by one: a
// press made before a Step ended waited for it. Up to four run with the first, in order, and the
// rest are dropped; one made once they have all ended runs again, and so does one the program
// asks for itself.
TEST(RunControl, StepsPressedWhileAStepHeldTheEventsQueueUpToFourWithIt) {
  for (const auto& [presses, run] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{6, 4}}) {
    RunFixture f;
    f.load(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    f.run.select_rate(rate_step_by_step);
    f.run.start_run();
    f.host.pressed_at = std::chrono::steady_clock::now();
    for (int press = 0; press < presses; ++press) f.run.step_instruction();
    EXPECT_EQ(f.m().instruction_count, run) << presses << " presses";
    EXPECT_EQ(f.s().queued_steps, 0);
    f.host.pressed_at = std::chrono::steady_clock::now();
    f.run.step_instruction();
    EXPECT_EQ(f.m().instruction_count, run + 1) << presses << " presses";
    f.host.pressed_at.reset();
    f.run.step_instruction();
    EXPECT_EQ(f.m().instruction_count, run + 2) << presses << " presses";
  }
}

TEST(RunControl, StepsClickedDuringAPassAreQueuedUpToFourWithTheRunningOne) {
  RunFixture f;
  f.load(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.m().iff1 = 1;
  f.m().interrupt_mode = 0;
  f.m().reg_sp = 0x8000;
  f.s().int_pending = true;
  f.host.answers = {QStringLiteral("1")};
  f.host.while_asking = [&f] {
    for (int click = 0; click < 6; ++click) f.run.step_instruction();
    EXPECT_EQ(f.s().queued_steps, 4);
  };
  f.run.step_instruction();
  EXPECT_EQ(f.s().queued_steps, 0);
  EXPECT_EQ(f.host.questions.size(), 1u);
  // One NOP, the INT to 0000h, then the three queued NOPs from there.
  EXPECT_EQ(f.m().instruction_count, 5);
  EXPECT_EQ(f.m().reg_pc, 3);
}

TEST(RunControl, StepOutsideARunOrAtAnotherRateDoesNothing) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_step_by_step);
  f.run.step_instruction();
  EXPECT_EQ(f.m().instruction_count, 0);
  EXPECT_EQ(f.s().queued_steps, 0);
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.run.step_instruction();
  EXPECT_EQ(f.m().instruction_count, 0);
}

struct RateCase {
  int32_t rate;
  int interval_ms;  // between two passes, with the default delays
};

class RatePacing : public testing::TestWithParam<RateCase> {};

TEST_P(RatePacing, OnePassPerTickWithTheRateDelay) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(GetParam().rate);
  f.run.start_run();
  ASSERT_TRUE(f.run.loop_scheduled());
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_TRUE(f.run.loop_scheduled());
  EXPECT_EQ(f.run.loop_interval_ms(), GetParam().interval_ms);
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, RatePacing,
                         testing::Values(RateCase{rate_slow, 700}, RateCase{rate_normal, 120},
                                         RateCase{rate_fast, 25}));

// A command's dialog opened during a run (a terminal's input box) held nothing: the run went on
// behind it and an IN prompt opened over it. At every loop rate the run waits while one is up.
TEST(RunControl, ADialogOfACommandHoldsTheRunUntilItCloses) {
  for (int32_t rate : {rate_slow, rate_normal, rate_fast, rate_extremely_fast, rate_ultimate}) {
    RunFixture f;
    f.load(0, endless_loop);
    f.run.select_rate(rate);
    f.run.start_run();
    f.host.dialog_open = true;
    for (int i = 0; i < 3; ++i) f.run.tick();
    EXPECT_EQ(f.m().instruction_count, 0) << rate;
    EXPECT_TRUE(f.run.loop_scheduled()) << rate;
    f.host.dialog_open = false;
    f.run.tick();
    EXPECT_GT(f.m().instruction_count, 0) << rate;
    f.run.stop_run();
  }
}

// Extremely Fast runs about a frame of passes per tick, the next tick at once; every pass
// still sets the panel's texts, and the window paints when the tick returns.
TEST(RunControl, ExtremelyFastRunsAFrameOfPassesPerTickWithThePanelFollowingEach) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_extremely_fast);
  f.run.start_run();
  const int redraws = f.host.panel_redraws;
  f.run.tick();
  EXPECT_GT(f.m().instruction_count, 1);
  EXPECT_EQ(f.host.panel_redraws - redraws, f.m().instruction_count);
  EXPECT_TRUE(f.run.loop_scheduled());
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
}

TEST(RunControl, UltimateRunsBatchesWithoutTextsAndRefreshesOnlyOnTimerTicks) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  EXPECT_TRUE(f.run.ultimate_timer_active());
  const int redraws = f.host.panel_redraws;
  f.run.tick();
  EXPECT_GT(f.m().instruction_count, 256);
  EXPECT_EQ(f.host.panel_redraws, redraws);
  EXPECT_TRUE(f.m().last_instruction.empty());
  f.run.ultimate_timer_tick();
  f.run.tick();
  EXPECT_EQ(f.host.panel_redraws, redraws + 1);
  EXPECT_FALSE(f.m().last_instruction.empty());
}

TEST(RunControl, HaltStopsTheRunAfterExactlyTheHaltAtEveryLoopRate) {
  for (int32_t rate : {rate_fast, rate_extremely_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    f.load(0, two_nops_and_halt);
    f.run.select_rate(rate);
    f.run.start_run();
    f.ticks_until_loop_ends();
    EXPECT_FALSE(f.s().sim_running);
    EXPECT_EQ(f.m().instruction_count, 3);
    EXPECT_EQ(f.m().reg_pc, 2);
    ASSERT_EQ(f.host.summaries.size(), 1u);
    EXPECT_TRUE(f.host.summaries[0].startsWith(QStringLiteral("Total number of executed instructions is 3.\r\n")));
    EXPECT_EQ(f.s().controls, RunControls{});
    f.run.stop_run();
    EXPECT_EQ(f.host.summaries.size(), 1u);
  }
}

TEST(RunControl, HaltInStepModeEndsTheRunAfterThatStep) {
  RunFixture f;
  f.load(0, two_nops_and_halt);
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  for (int i = 0; i < 3; ++i) f.run.step_instruction();
  EXPECT_FALSE(f.s().sim_running);
  EXPECT_EQ(f.host.summaries.size(), 1u);
  f.run.step_instruction();
  EXPECT_EQ(f.m().instruction_count, 3);
}

TEST(RunControl, BreakpointSwitchesToStepModeBeforeTheInstructionAtItRuns) {
  for (int32_t rate : {rate_normal, rate_fast, rate_extremely_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    f.context.machine_code_breakpoints.add_address(0x0003);
    f.load(0, endless_loop);
    f.run.select_rate(rate);
    f.run.start_run();
    f.ticks_until_loop_ends();
    EXPECT_TRUE(f.s().sim_running);
    EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
    EXPECT_EQ(f.host.checked_rate, rate_step_by_step);
    EXPECT_EQ(f.m().instruction_count, 2);
    EXPECT_EQ(f.m().reg_pc, 3);
    EXPECT_TRUE(f.host.controls.step);
    EXPECT_TRUE(f.host.controls.step_on_bar_visible);
    EXPECT_EQ(f.m().next_instruction, instruction_text_at(f.m(), 3));
    EXPECT_TRUE(f.host.summaries.empty());
  }
}

TEST(RunControl, StopDuringASlowDelayEndsTheRunAtOnceAndOnlyOnce) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_slow);
  f.run.start_run();
  f.run.tick();
  ASSERT_EQ(f.run.loop_interval_ms(), 700);
  f.run.stop_run();
  EXPECT_TRUE(f.m().stop_request);
  EXPECT_TRUE(f.s().sim_running);
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  f.run.stop_run();
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_FALSE(f.s().sim_running);
  EXPECT_EQ(f.host.summaries.size(), 1u);
  f.run.stop_run();
  EXPECT_EQ(f.host.summaries.size(), 1u);
}

// A delay is taken as stored: 0 or less waits not at all, a large one as long as a timer can,
// with no overflow on the way.
TEST(RunControl, TheRatesWaitTheirStoredDelays) {
  const std::pair<int32_t, int> delays[] = {
      {140, 700}, {0, 0}, {-5, 0}, {500, 2500}, {std::numeric_limits<int32_t>::max(), std::numeric_limits<int>::max()}};
  for (const auto& [delay, wait_ms] : delays) {
    RunFixture f;
    f.context.options.rate_delay_slow = delay;
    f.load(0, endless_loop);
    f.run.select_rate(rate_slow);
    f.run.start_run();
    f.run.tick();
    EXPECT_TRUE(f.run.loop_scheduled()) << delay;
    EXPECT_EQ(f.run.loop_interval_ms(), wait_ms) << delay;
    EXPECT_EQ(f.m().instruction_count, 1) << delay;
  }
}

TEST(RunControl, RateChangesMoveBetweenTheLoopAndStepMode) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.step_instruction();
  f.run.select_rate(rate_fast);
  EXPECT_TRUE(f.run.loop_scheduled());
  EXPECT_FALSE(f.host.controls.step);
  EXPECT_FALSE(f.host.controls.step_on_bar_visible);
  f.run.tick();
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 3);
  f.run.select_rate(rate_step_by_step);
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 3);
  EXPECT_TRUE(f.s().sim_running);
  EXPECT_TRUE(f.host.controls.step);
  f.run.select_rate(rate_normal);
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 4);
  EXPECT_EQ(f.run.loop_interval_ms(), 120);
  f.run.select_rate(rate_slow);
  EXPECT_EQ(f.run.loop_interval_ms(), 700);
}

TEST(RunControl, RateIsStoredAsItsDecimalText) {
  RunFixture f;
  f.run.select_rate(rate_ultimate);
  EXPECT_EQ(f.store.get_setting(QStringLiteral("Simulation Rate"), QString()), QStringLiteral("6"));
  EXPECT_FALSE(f.m().settings.make_mnemonic);
  f.run.select_rate(rate_normal);
  EXPECT_TRUE(f.m().settings.make_mnemonic);
}

TEST(RunControl, RunToNextBasicStatementStopsAtTheNextMappedLine) {
  RunFixture f;
  f.load(0, endless_loop);
  f.context.basic_map.basic_track_line[0x0003] = 7;
  f.context.options.next_basic_rate = 2;
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.run_to_next_basic_statement();
  EXPECT_EQ(f.s().sim_rate, rate_extremely_fast);
  EXPECT_EQ(f.s().temporary_rate, 1);
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().reg_pc, 3);
  EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
  EXPECT_FALSE(f.s().run_to_basic_active);
}

TEST(RunControl, StopDuringRunToNextBasicStatementReturnsToStepByStepUnlessTheUserChoseARate) {
  for (bool chose_normal : {false, true}) {
    SCOPED_TRACE(chose_normal);
    RunFixture f;
    f.load(0, endless_loop);
    f.context.options.next_basic_rate = 1;
    f.run.select_rate(rate_step_by_step);
    f.run.start_run();
    f.run.run_to_next_basic_statement();
    f.run.tick();
    if (chose_normal) f.run.select_rate(rate_normal);
    f.run.stop_run();
    f.ticks_until_loop_ends();
    EXPECT_FALSE(f.s().sim_running);
    EXPECT_EQ(f.s().sim_rate, chose_normal ? rate_normal : rate_step_by_step);
  }
}

TEST(RunControl, StartResetsTheMachineAndClearsTheRequests) {
  RunFixture f;
  f.m().settings.ff_power_on = true;
  f.m().settings.start_address = 0x0100;
  f.m().reg_a = 0x12;
  f.m().stop_request = true;
  f.s().nmi_pending = true;
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  EXPECT_EQ(f.m().reg_a, 0xFF);
  EXPECT_EQ(f.m().reg_sp, 0xFFFF);
  EXPECT_EQ(f.m().reg_pc, 0x0100);
  EXPECT_FALSE(f.m().stop_request);
  EXPECT_FALSE(f.s().nmi_pending);
  EXPECT_EQ(f.m().next_instruction, "NOP");
}

TEST(RunControl, EiOpensTheIntGateAndDiClosesIt) {
  RunFixture f;
  f.load(0, {0xFB, 0x00, 0xF3});
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  EXPECT_FALSE(f.host.controls.intr);
  f.run.step_instruction();
  f.run.step_instruction();
  EXPECT_TRUE(f.host.controls.intr);
  f.run.step_instruction();
  EXPECT_FALSE(f.host.controls.intr);
}

// Answers the IN prompt as the dialog would, running what the user does meanwhile.
struct PromptingDevices : BusPeripherals {
  std::function<void()> while_asking;
  int asked = 0;
  int32_t ask_in_value(const std::string&, const std::string&) override {
    if (asked++ == 0 && while_asking) while_asking();
    return 0x42;
  }
  int32_t module_readmem(int32_t&, int32_t value) override { return value; }
  void module_writemem(int32_t, int32_t) override {}
  int32_t module_readio(int32_t&, int32_t value) override { return value; }
  void module_writeio(int32_t, int32_t) override {}
  bool terminal_input_waiting(Terminal) override { return false; }
  uint8_t terminal_take_input(Terminal) override { return 0; }
  void terminal_output(Terminal, uint8_t) override {}
  void device_changed(int) override {}
  void oneshot_changed() override {}
  void ports_changed() override {}
  void border_changed() override {}
  void nmi_gate_changed(bool) override {}
  void int_gate_changed(bool) override {}
};

// The BASIC Compiler window open with nothing but its lines to follow.
struct BasicLinesOnly : ToolWindows {
  bool idle_between_instructions() const override { return false; }
  bool idle_apart_from_tracking_marks() const override { return true; }
};

// A window that wants no more of the steps than a StepWatch gives: it counts those that arrive
// at 0002h, and the refreshes.
struct WatchingWindow : ToolWindows, StepWatch {
  AddressMarks marks{};
  int arrivals = 0, refreshes = 0;
  WatchingWindow() {
    marks[2] = 1;
    address_marks = &marks;
  }
  bool idle_between_instructions() const override { return false; }
  StepWatch* step_watch() override { return this; }
  void at_address(uint16_t) override { ++arrivals; }
  void refresh_views() override { ++refreshes; }
};

// LD B,100 / NOP / DJNZ 0002H / HALT, with a Fast Debugger breakpoint on the HALT.
TEST(RunControl, UltimateGivesAStepWatchEveryStepAndStopsAtABreakpoint) {
  RunFixture f;
  WatchingWindow window;
  f.run.set_tool_windows(&window);
  f.load(0, {0x06, 0x64, 0x00, 0x10, 0xFD, 0x76});
  f.context.machine_code_breakpoints.add_address(0x0005);
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  const int refreshes = window.refreshes;
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
  EXPECT_EQ(f.m().reg_pc, 5);
  EXPECT_EQ(f.m().instruction_count, 201);
  EXPECT_EQ(window.arrivals, 100);
  EXPECT_GT(window.refreshes, refreshes);  // the step at the breakpoint, its services all run
}

// The assembler window open with nothing but its marks to follow, every address in its source,
// and its breakpoint addresses: it counts the steps marked one at a time, the batches marked at
// once and the times it was asked about a breakpoint. It reports a hit at its addresses unless
// told its lines are elsewhere (as for a Quick Assembler Editor entry whose file is not shown).
struct AssemblerMarksOnly : ToolWindows {
  std::array<uint8_t, 0x10000> slot_of_address{};
  std::vector<uint16_t> breakpoints;
  bool lines_hit = true;
  int single_marks = 0, batch_marks = 0, asked = 0;
  AssemblerMarksOnly() { slot_of_address.fill(1); }
  bool idle_between_instructions() const override { return false; }
  bool idle_apart_from_tracking_marks() const override { return true; }
  const uint8_t* assembler_mark_slots() const override { return slot_of_address.data(); }
  void assembler_marks(uint16_t, uint16_t) override { ++single_marks; }
  void assembler_batch_marks(const TrackedRun&, uint16_t) override { ++batch_marks; }
  void editor_breakpoint_addresses(std::vector<uint16_t>& addresses) const override {
    addresses.insert(addresses.end(), breakpoints.begin(), breakpoints.end());
  }
  bool editor_breakpoint_hit(uint16_t pc) override {
    ++asked;
    return lines_hit && std::find(breakpoints.begin(), breakpoints.end(), pc) != breakpoints.end();
  }
};

enum class SetIn { fast_debugger, editor, editor_elsewhere, both };

struct TrackedBreakpointCase {
  const char* what;
  SetIn set_in;
  uint16_t breakpoint;
  int32_t rate_after;
  uint16_t pc_after;
  uint64_t instructions;
  int single_marks;  // steps that got the whole chain of services
};
void PrintTo(const TrackedBreakpointCase& c, std::ostream* os) { *os << c.what; }

class UltimateTracking : public testing::TestWithParam<TrackedBreakpointCase> {};

// At Ultimate the assembler window's marks are noted inside the engine's batches, also while the
// Fast Debugger or the editors hold breakpoints: a breakpoint that is never hit costs no step its
// services, one that is hit stops the run there as after every step. An editor's address whose
// line is not hit there gets its step the services and the run goes on. The program is
// LD B,100 / NOP / DJNZ 0002H / HALT.
TEST_P(UltimateTracking, StopsAtAFastDebuggerBreakpointAndServesNoOtherStep) {
  const TrackedBreakpointCase& c = GetParam();
  RunFixture f;
  AssemblerMarksOnly window;
  f.run.set_tool_windows(&window);
  f.load(0, {0x06, 0x64, 0x00, 0x10, 0xFD, 0x76});
  if (c.set_in == SetIn::fast_debugger || c.set_in == SetIn::both)
    f.context.machine_code_breakpoints.add_address(c.breakpoint);
  if (c.set_in != SetIn::fast_debugger) window.breakpoints = {0x1000, c.breakpoint};
  window.lines_hit = c.set_in != SetIn::editor_elsewhere;
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.s().sim_rate, c.rate_after);
  EXPECT_EQ(f.m().reg_pc, c.pc_after);
  EXPECT_EQ(f.m().instruction_count, c.instructions);
  EXPECT_EQ(window.single_marks, c.single_marks);
  EXPECT_EQ(window.asked, c.single_marks);
  EXPECT_GE(window.batch_marks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    RunControl, UltimateTracking,
    testing::Values(
        TrackedBreakpointCase{"never_hit", SetIn::fast_debugger, 0x1000, rate_ultimate, 0x0005, 202, 0},
        TrackedBreakpointCase{"hit_in_the_loop", SetIn::fast_debugger, 0x0003, rate_step_by_step, 0x0003, 2, 1},
        TrackedBreakpointCase{"hit_at_halt", SetIn::fast_debugger, 0x0005, rate_step_by_step, 0x0005, 201, 1},
        TrackedBreakpointCase{"editor_never_hit", SetIn::editor, 0x2000, rate_ultimate, 0x0005, 202, 0},
        TrackedBreakpointCase{"editor_hit_in_the_loop", SetIn::editor, 0x0003, rate_step_by_step, 0x0003, 2, 1},
        TrackedBreakpointCase{"editor_hit_at_halt", SetIn::editor, 0x0005, rate_step_by_step, 0x0005, 201, 1},
        TrackedBreakpointCase{"editor_line_elsewhere", SetIn::editor_elsewhere, 0x0003, rate_ultimate, 0x0005, 202,
                              100},
        TrackedBreakpointCase{"both_hit_in_the_loop", SetIn::both, 0x0003, rate_step_by_step, 0x0003, 2, 1}));

enum class PromptTools { none, basic_lines, step_watch, breakpoint_elsewhere };

struct PromptCase {
  const char* what;
  PromptTools tools;
  bool nmi;  // the user presses NMI during the prompt, else picks Step By Step
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.what; }

class UltimatePrompt : public testing::TestWithParam<PromptCase> {};

// At Ultimate the steps between two IN prompts run in batches with few services; what the user
// asks for during a prompt is served right after that IN, not at the end of the batch.
TEST_P(UltimatePrompt, WhatTheUserAskedDuringThePromptFollowsThatInstruction) {
  const PromptCase& c = GetParam();
  RunFixture f;
  PromptingDevices devices;
  BasicLinesOnly basic;
  WatchingWindow watching;
  f.run.set_devices(&devices);
  if (c.tools == PromptTools::basic_lines) f.run.set_tool_windows(&basic);
  if (c.tools == PromptTools::step_watch) f.run.set_tool_windows(&watching);
  if (c.tools == PromptTools::breakpoint_elsewhere) f.context.machine_code_breakpoints.add_address(0x1000);
  f.m().devices.prompt_before_in = true;
  f.load(0, {0xDB, 0x20, 0x00, 0x18, 0xFB});  // IN A,(20H) / NOP / JR 0000H
  f.load(0x66, {0x76});                       // HALT
  devices.while_asking = [&f, &c] { (c.nmi ? f.s().nmi_pending : f.s().step_rate_request) = true; };
  f.run.select_rate(rate_ultimate);
  f.run.start_run();
  f.ticks_until_loop_ends();
  EXPECT_EQ(devices.asked, 1);
  if (c.nmi) {
    EXPECT_FALSE(f.s().sim_running);
    EXPECT_EQ(f.m().instruction_count, 3);  // IN, the NMI, HALT
    EXPECT_EQ(f.m().memory[f.m().reg_sp] | f.m().memory[f.m().reg_sp + 1] << 8, 0x0002);
  } else {
    EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
    EXPECT_EQ(f.m().instruction_count, 1);
    EXPECT_EQ(f.m().reg_pc, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunControl, UltimatePrompt,
    testing::Values(PromptCase{"quiet steps, Step By Step", PromptTools::none, false},
                    PromptCase{"quiet steps, NMI", PromptTools::none, true},
                    PromptCase{"BASIC line steps, Step By Step", PromptTools::basic_lines, false},
                    PromptCase{"BASIC line steps, NMI", PromptTools::basic_lines, true},
                    PromptCase{"watched steps, Step By Step", PromptTools::step_watch, false},
                    PromptCase{"watched steps, NMI", PromptTools::step_watch, true},
                    PromptCase{"steps to a breakpoint, Step By Step", PromptTools::breakpoint_elsewhere, false},
                    PromptCase{"steps to a breakpoint, NMI", PromptTools::breakpoint_elsewhere, true}));

// The ZX Spectrum interface with nothing else open, served inside the engine's batches or by
// the step's services; raise_int reaches the INT command as the window's does.
struct ZxWindows : ToolWindows {
  RunController* run = nullptr;
  Machine* m = nullptr;
  ZxState zx;
  bool in_batches = true;
  bool idle_between_instructions() const override { return false; }
  bool zx_and_modules_only_between_instructions() const override { return true; }
  ToolWindows* zx_and_modules_link() override { return this; }
  ZxState* zx_only_between_instructions() override { return in_batches ? &zx : nullptr; }
  void zx_services() override { zx_actions(zx_step_services(*m, zx)); }
  void zx_actions(const ZxActions& actions) override {
    if (actions.raise_int) run->raise_int();
  }
};

// A HALT loop whose handler counts frames at 8000h up to 5; then a jump to itself ends the run.
TEST(RunControl, ZxFramesInsideTheBatchesMatchTheStepServices) {
  struct Outcome {
    int64_t instructions, cycles;
    int32_t frames;
    uint8_t counted;
  };
  for (bool undocumented : {true, false}) {
    SCOPED_TRACE(undocumented);
    std::vector<Outcome> outcomes;
    for (bool in_batches : {true, false}) {
      RunFixture f;
      ZxWindows windows;
      windows.run = &f.run;
      windows.m = &f.m();
      windows.in_batches = in_batches;
      windows.zx.zx_int_period = 400;
      f.run.set_tool_windows(&windows);
      f.m().settings.halt_stops = false;
      f.m().settings.infinite_loop_stops = true;
      f.m().settings.unofficial_instructions = undocumented;
      f.load(0, {0x31, 0x00, 0xFF, 0xED, 0x56, 0xFB, 0x76, 0x3A, 0x00, 0x80, 0xFE, 0x05, 0x20, 0xF7, 0x18, 0xFE});
      f.load(0x38, {0x21, 0x00, 0x80, 0x34, 0xFB, 0xC9});  // LD HL,8000H / INC (HL) / EI / RET
      f.run.select_rate(rate_ultimate);
      f.run.start_run();
      f.ticks_until_loop_ends();
      EXPECT_FALSE(f.s().sim_running);
      outcomes.push_back(
          {f.m().instruction_count, f.m().clock_cycles, windows.zx.zx_frame_count, f.m().memory[0x8000]});
    }
    EXPECT_EQ(outcomes[0].counted, 5);
    EXPECT_EQ(outcomes[0].frames, 5);
    EXPECT_EQ(outcomes[0].instructions, outcomes[1].instructions);
    EXPECT_EQ(outcomes[0].cycles, outcomes[1].cycles);
    EXPECT_EQ(outcomes[0].frames, outcomes[1].frames);
    EXPECT_EQ(outcomes[0].counted, outcomes[1].counted);
  }
}

}  // namespace
}  // namespace corvanta
