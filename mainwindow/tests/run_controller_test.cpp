// The run-state machine against the engine: Start, Step, Stop and the rates, breaks, HALT,
// stop requests during a delay and rate changes while stepping.
#include <gtest/gtest.h>

#include "instruction_text.h"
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
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  // Start at this rate only resets and waits; each pass comes from a Step click, so no loop is
  // scheduled.
  EXPECT_EQ(f.m().instruction_count, 0);
  EXPECT_FALSE(f.run.loop_scheduled());
  // Built from the idle state, so intr stays as it is there: no INT is offered while interrupts
  // are off.
  RunControls step_mode;
  step_mode.start = false;
  step_mode.stop = step_mode.step = step_mode.step2_visible = true;
  step_mode.nmi = step_mode.reset = true;
  EXPECT_EQ(f.host.controls, step_mode);
  f.run.menustep_Click();
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_EQ(f.m().reg_pc, 2);
  EXPECT_EQ(f.m().last_instruction, "LD A,01H");
  EXPECT_EQ(f.m().next_instruction, "INC A");
  f.run.menustep_Click();
  f.run.menustep_Click();
  EXPECT_EQ(f.m().instruction_count, 3);
  // INC A at 2 leads to the JR at 3, whose offset FDh is -3: 5 - 3 = 2.
  EXPECT_EQ(f.m().reg_pc, 2);
}

TEST(RunControl, StepsClickedDuringAPassAreQueuedUpToFourWithTheRunningOne) {
  RunFixture f;
  f.load(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  // Set after Start, which resets the machine. With interrupts on, mode 0 and an INT pending, the
  // pass has to ask the host a question; that call is the moment in which further clicks arrive.
  f.m().iff1 = 1;
  f.m().interrupt_mode = 0;
  // The stack is put well away from the NOPs at 0000h to 0007h, which the INT's return address
  // must not overwrite.
  f.m().reg_sp = 0x8000;
  f.s().int_pending = true;
  f.host.answers = {QStringLiteral("1")};
  f.host.while_asking = [&f] {
    // Six more clicks: the running step counts as one, three wait and the other three are dropped.
    for (int click = 0; click < 6; ++click) f.run.menustep_Click();
    EXPECT_EQ(f.s().queued_steps, 4);
  };
  f.run.menustep_Click();
  EXPECT_EQ(f.s().queued_steps, 0);
  EXPECT_EQ(f.host.questions.size(), 1u);
  // One NOP, the INT to 0000h, then the three queued NOPs from there.
  EXPECT_EQ(f.m().instruction_count, 5);
  EXPECT_EQ(f.m().reg_pc, 3);
}

TEST(RunControl, StepOutsideARunOrAtAnotherRateDoesNothing) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustep_Click();
  EXPECT_EQ(f.m().instruction_count, 0);
  EXPECT_EQ(f.s().queued_steps, 0);
  // At Fast only tick() runs passes, and none is called, so the count stays 0 unless the Step
  // click itself runs one.
  f.run.menuspeed_Click(rate_fast);
  f.run.menustart_Click();
  f.run.menustep_Click();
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
  f.run.menuspeed_Click(GetParam().rate);
  f.run.menustart_Click();
  ASSERT_TRUE(f.run.loop_scheduled());
  // The first pass is due at once; the rate's delay applies only from the end of a pass.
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

// Extremely Fast runs about a frame of passes per tick, the next tick at once; every pass
// still sets the panel's texts, and the window paints when the tick returns.
TEST(RunControl, ExtremelyFastRunsAFrameOfPassesPerTickWithThePanelFollowingEach) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.menuspeed_Click(rate_extremely_fast);
  f.run.menustart_Click();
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
  f.run.menuspeed_Click(rate_ultimate);
  f.run.menustart_Click();
  EXPECT_TRUE(f.run.ultimate_timer_active());
  const int redraws = f.host.panel_redraws;
  f.run.tick();
  EXPECT_GT(f.m().instruction_count, 256);
  EXPECT_EQ(f.host.panel_redraws, redraws);
  EXPECT_TRUE(f.m().last_instruction.empty());
  // After a timer tick the next loop tick brings exactly one redraw and the text of the last
  // instruction, however many instructions it runs.
  f.run.ultimate_timer_tick();
  f.run.tick();
  EXPECT_EQ(f.host.panel_redraws, redraws + 1);
  EXPECT_FALSE(f.m().last_instruction.empty());
}

TEST(RunControl, HaltStopsTheRunAfterExactlyTheHaltAtEveryLoopRate) {
  // Step by step is not listed because it has no loop to tick; the next test covers it.
  for (int32_t rate : {rate_fast, rate_extremely_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    f.load(0, two_nops_and_halt);
    f.run.menuspeed_Click(rate);
    f.run.menustart_Click();
    f.ticks_until_loop_ends();
    EXPECT_FALSE(f.s().sim_running);
    // Two NOPs and the HALT itself make 3, and the PC stays on the HALT at 2.
    EXPECT_EQ(f.m().instruction_count, 3);
    EXPECT_EQ(f.m().reg_pc, 2);
    ASSERT_EQ(f.host.summaries.size(), 1u);
    EXPECT_TRUE(f.host.summaries[0].startsWith(QStringLiteral("Total number of executed instructions is 3.\r\n")));
    EXPECT_EQ(f.s().controls, RunControls{});
    f.run.menustop_Click();
    EXPECT_EQ(f.host.summaries.size(), 1u);
  }
}

TEST(RunControl, HaltInStepModeEndsTheRunAfterThatStep) {
  RunFixture f;
  f.load(0, two_nops_and_halt);
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  for (int i = 0; i < 3; ++i) f.run.menustep_Click();
  EXPECT_FALSE(f.s().sim_running);
  EXPECT_EQ(f.host.summaries.size(), 1u);
  f.run.menustep_Click();
  EXPECT_EQ(f.m().instruction_count, 3);
}

TEST(RunControl, BreakpointSwitchesToStepModeBeforeTheInstructionAtItRuns) {
  for (int32_t rate : {rate_normal, rate_extremely_fast, rate_ultimate}) {
    SCOPED_TRACE(rate);
    RunFixture f;
    BreakpointWindows windows;
    // The breakpoint is on the JR, so LD and INC run (2 instructions) and the PC waits at 3.
    windows.breakpoints = {0x0003};
    f.run.set_tool_windows(&windows);
    f.load(0, endless_loop);
    f.run.menuspeed_Click(rate);
    f.run.menustart_Click();
    f.ticks_until_loop_ends();
    // The run goes on, only the rate has changed; a HALT or Stop would have ended it with a
    // summary.
    EXPECT_TRUE(f.s().sim_running);
    EXPECT_EQ(f.s().sim_rate, rate_step_by_step);
    EXPECT_EQ(f.host.checked_rate, rate_step_by_step);
    EXPECT_EQ(f.m().instruction_count, 2);
    EXPECT_EQ(f.m().reg_pc, 3);
    EXPECT_TRUE(f.host.controls.step);
    EXPECT_TRUE(f.host.controls.step2_visible);
    // The text must be there even when coming from Ultimate, which makes none while it runs.
    EXPECT_EQ(f.m().next_instruction, instruction_text_at(f.m(), 3));
    EXPECT_TRUE(f.host.summaries.empty());
  }
}

TEST(RunControl, StopDuringASlowDelayEndsTheRunAtOnceAndOnlyOnce) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.menuspeed_Click(rate_slow);
  f.run.menustart_Click();
  f.run.tick();
  ASSERT_EQ(f.run.loop_interval_ms(), 700);
  // Stop only sets the request and cuts the 700 ms wait to 0; the next tick ends the run, which is
  // why sim_running is still true below.
  f.run.menustop_Click();
  EXPECT_TRUE(f.m().stop_request);
  EXPECT_TRUE(f.s().sim_running);
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  f.run.menustop_Click();
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_FALSE(f.s().sim_running);
  EXPECT_EQ(f.host.summaries.size(), 1u);
  f.run.menustop_Click();
  EXPECT_EQ(f.host.summaries.size(), 1u);
}

TEST(RunControl, RateChangesMoveBetweenTheLoopAndStepMode) {
  RunFixture f;
  f.load(0, endless_loop);
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  f.run.menustep_Click();
  f.run.menuspeed_Click(rate_fast);
  EXPECT_TRUE(f.run.loop_scheduled());
  EXPECT_FALSE(f.host.controls.step);
  EXPECT_FALSE(f.host.controls.step2_visible);
  f.run.tick();
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 3);
  f.run.menuspeed_Click(rate_step_by_step);
  // Choosing step by step during the 25 ms delay makes the loop's tick due at once, and that tick
  // only ends the loop: the count stays 3.
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 3);
  EXPECT_TRUE(f.s().sim_running);
  EXPECT_TRUE(f.host.controls.step);
  f.run.menuspeed_Click(rate_normal);
  f.run.tick();
  EXPECT_EQ(f.m().instruction_count, 4);
  EXPECT_EQ(f.run.loop_interval_ms(), 120);
  f.run.menuspeed_Click(rate_slow);
  EXPECT_EQ(f.run.loop_interval_ms(), 700);
}

TEST(RunControl, RateIsStoredAsItsDecimalText) {
  RunFixture f;
  f.run.menuspeed_Click(rate_ultimate);
  EXPECT_EQ(f.store.get_setting(QStringLiteral("Simulation Rate"), QString()), QStringLiteral("6"));
  EXPECT_FALSE(f.m().settings.make_mnemonic);
  f.run.menuspeed_Click(rate_normal);
  EXPECT_TRUE(f.m().settings.make_mnemonic);
}

TEST(RunControl, RunToNextBasicStatementStopsAtTheNextMappedLine) {
  RunFixture f;
  f.load(0, endless_loop);
  // Only address 3 has a BASIC line, so the run passes 0 and 2 and stops before the JR.
  f.context.basic_map.basic_track_line[0x0003] = 7;
  f.context.options.next_basic_rate = 2;
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  f.run.run_to_next_basic_statement();
  EXPECT_EQ(f.s().sim_rate, rate_extremely_fast);
  // The fast rate is marked as temporary, so that the stop at the BASIC line puts step by step
  // back.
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
    // No address is mapped to a BASIC line here, so on the endless loop only Stop can end the run.
    f.context.options.next_basic_rate = 1;
    f.run.menuspeed_Click(rate_step_by_step);
    f.run.menustart_Click();
    f.run.run_to_next_basic_statement();
    f.run.tick();
    // A rate picked by the user during the run replaces the temporary one and must survive the
    // Stop.
    if (chose_normal) f.run.menuspeed_Click(rate_normal);
    f.run.menustop_Click();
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
  // Left-over requests from before the run; kept, they could end it or raise an NMI at its first
  // pass.
  f.m().stop_request = true;
  f.s().nmi_pending = true;
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  EXPECT_EQ(f.m().reg_a, 0xFF);
  EXPECT_EQ(f.m().reg_sp, 0xFFFF);
  EXPECT_EQ(f.m().reg_pc, 0x0100);
  EXPECT_FALSE(f.m().stop_request);
  EXPECT_FALSE(f.s().nmi_pending);
  // The text is made at Start, before a step; nothing is loaded, and the 00h at 0100h reads as
  // NOP.
  EXPECT_EQ(f.m().next_instruction, "NOP");
}

TEST(RunControl, EiOpensTheIntGateAndDiClosesIt) {
  RunFixture f;
  // EI / NOP / DI.
  f.load(0, {0xFB, 0x00, 0xF3});
  f.run.menuspeed_Click(rate_step_by_step);
  f.run.menustart_Click();
  EXPECT_FALSE(f.host.controls.intr);
  // Two steps, because the Z80 accepts an INT only after the instruction that follows EI.
  f.run.menustep_Click();
  f.run.menustep_Click();
  EXPECT_TRUE(f.host.controls.intr);
  f.run.menustep_Click();
  EXPECT_FALSE(f.host.controls.intr);
}

}  // namespace
}  // namespace corvanta
