// Acceptance of NMI and INT by the main window's commands (modes, HALT, cycles, IFF, the
// questions of modes 0 and 2), their deferral during a run, and RESET.
#include <gtest/gtest.h>

#include "run/interrupt_prompts.h"
#include "run_fixture.h"

namespace corvanta {
namespace {

// Reads the word on top of the stack without popping it, low byte first. The cast wraps the second
// address, so with SP at FFFFh the high byte comes from 0000h.
uint16_t pushed_word(const Machine& m) {
  return static_cast<uint16_t>(m.memory[m.reg_sp] | m.memory[static_cast<uint16_t>(m.reg_sp + 1)] << 8);
}

// A run in step mode at pc with SP = 8000h, I = 80h and a vector table entry at 8004h.
void prepare(RunFixture& f, uint16_t pc, bool halted) {
  // The run is started before the registers are set, so nothing the start does to them can disturb
  // the case. No instruction is executed here, which lets the tests expect exact cycle and
  // instruction counts.
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  Machine& m = f.m();
  m.reg_pc = pc;
  // 76h is HALT and 00h is NOP. A halted machine has its PC on the HALT itself, so the opcode and
  // halt_state are set together.
  m.memory[pc] = halted ? 0x76 : 0x00;
  m.halt_state = halted ? 1 : 0;
  m.reg_sp = 0x8000;
  m.reg_i = 0x80;
  // I = 80h with vector 04h selects 8004h, which holds 1234h, low byte first. The push goes down
  // from 8000h to 7FFEh and so leaves the table alone.
  m.memory[0x8004] = 0x34;
  m.memory[0x8005] = 0x12;
}

// The answers are given in order, one for each question, so questions must equal the number of
// answers when the last one is accepted.
struct IntCase {
  const char* name;
  uint8_t mode;
  bool halted;
  std::vector<const char*> answers;
  uint16_t target;
  int cycles;
  size_t questions;
};

class IntAcceptance : public testing::TestWithParam<IntCase> {};

TEST_P(IntAcceptance, PushesTheReturnAddressAndJumps) {
  const IntCase& c = GetParam();
  RunFixture f;
  prepare(f, 0x1234, c.halted);
  f.m().iff1 = f.m().iff2 = 1;
  f.m().interrupt_mode = c.mode;
  for (const char* a : c.answers) f.host.answers.push_back(QString::fromLatin1(a));
  f.run.raise_int();
  EXPECT_EQ(f.m().reg_pc, c.target);
  // From a HALT the address after it is pushed, 1235h instead of 1234h, so that a return goes on
  // past the HALT. In the mode 2 cases the target equals the starting PC, so there this word, SP
  // and the cycles show the acceptance.
  EXPECT_EQ(pushed_word(f.m()), c.halted ? 0x1235 : 0x1234);
  EXPECT_EQ(f.m().reg_sp, 0x7FFE);
  EXPECT_EQ(f.m().iff1, 0);
  EXPECT_EQ(f.m().iff2, 0);
  EXPECT_EQ(f.m().clock_cycles, c.cycles);
  EXPECT_EQ(f.m().instruction_count, 1);
  EXPECT_EQ(f.m().last_instruction, "INT");
  EXPECT_EQ(f.m().halt_state, 0);
  // Acceptance cleared IFF1, so the INT control must be off as well.
  EXPECT_FALSE(f.host.controls.intr);
  EXPECT_EQ(f.host.questions.size(), c.questions);
  // Starts at 1 because the first question follows no wrong answer; each repeated one must say
  // that the entry was wrong.
  for (size_t i = 1; i < f.host.questions.size(); ++i)
    EXPECT_TRUE(f.host.questions[i].startsWith(QStringLiteral("Wrong entry.\r\n")));
}

// In mode 0 choice n jumps to (n - 1) * 8: "3" gives 0010h, and "2.5" rounds to the even 2 and
// gives 0008h. In mode 2 "5" is odd and "G1" is not hexadecimal, so both are asked again before
// "04" is taken. The case names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, IntAcceptance,
                         testing::Values(IntCase{"mode1", 1, false, {}, 0x0038, 13, 0},
                                         IntCase{"mode1_halted", 1, true, {}, 0x0038, 13, 0},
                                         IntCase{"mode0_rst10", 0, false, {"3"}, 0x0010, 13, 1},
                                         IntCase{"mode0_after_wrong", 0, false, {"0", "9", "x", "8"}, 0x0038, 13, 4},
                                         IntCase{"mode0_half_to_even", 0, false, {"2.5"}, 0x0008, 13, 1},
                                         IntCase{"mode2_vector4", 2, false, {"4"}, 0x1234, 19, 1},
                                         IntCase{"mode2_after_wrong", 2, true, {"5", "G1", "04"}, 0x1234, 19, 3}),
                         [](const testing::TestParamInfo<IntCase>& info) { return std::string(info.param.name); });

TEST(IntCommand, CancelOrAnUnansweredQuestionAbandonsTheInterruptUntouched) {
  // Both forms of no answer must end the matter after one question, unlike a wrong entry such as
  // "x", which is asked again.
  for (std::optional<QString> answer : {std::optional<QString>{}, std::optional<QString>{QString()}}) {
    for (uint8_t mode : {0, 2}) {
      RunFixture f;
      prepare(f, 0x1234, false);
      f.m().iff1 = f.m().iff2 = 1;
      f.m().interrupt_mode = mode;
      f.host.answers.push_back(answer);
      const Machine before = f.m();
      f.run.raise_int();
      EXPECT_EQ(f.host.questions.size(), 1u);
      EXPECT_EQ(f.m().reg_pc, before.reg_pc);
      EXPECT_EQ(f.m().reg_sp, before.reg_sp);
      // Accepting an interrupt advances R on a Z80, so an unchanged R shows that nothing of the
      // acceptance was done before the answer came.
      EXPECT_EQ(f.m().reg_r, before.reg_r);
      EXPECT_EQ(f.m().iff1, 1);
      EXPECT_EQ(f.m().clock_cycles, 0);
      // The abandoned request must not stay filed either, or it would come up again later.
      EXPECT_FALSE(f.s().int_pending);
    }
  }
}

TEST(IntCommand, Mode2WhileTheZxSpectrumInterfaceRunsAsksNothingAndUsesVector00) {
  RunFixture f;
  prepare(f, 0x1234, false);
  f.m().iff1 = 1;
  f.m().interrupt_mode = 2;
  f.m().devices.zx_interface_on = true;
  // Vector 00h with I = 80h selects 8000h, which gets 9000h here. Using the entry at 8004h instead
  // would lead to 1234h, so the two cannot be confused.
  f.m().memory[0x8000] = 0x00;
  f.m().memory[0x8001] = 0x90;
  f.run.raise_int();
  EXPECT_TRUE(f.host.questions.empty());
  EXPECT_EQ(f.m().reg_pc, 0x9000);
}

// IFF1 stays 0 here, since prepare does not set it. The check has to come before the question, or
// modes 0 and 2 would ask for an answer that has no use.
TEST(IntCommand, WithInterruptsDisabledNothingHappensAndNothingIsAsked) {
  for (uint8_t mode : {0, 1, 2}) {
    RunFixture f;
    prepare(f, 0x1234, false);
    f.m().interrupt_mode = mode;
    f.run.raise_int();
    EXPECT_EQ(f.m().reg_pc, 0x1234);
    EXPECT_EQ(f.m().instruction_count, 0);
    EXPECT_TRUE(f.host.questions.empty());
  }
}

TEST(NmiCommand, AcceptsAtOnceInStepMode) {
  for (bool halted : {false, true}) {
    RunFixture f;
    prepare(f, 0x1234, halted);
    f.m().iff1 = 1;
    f.m().iff2 = 1;
    f.run.raise_nmi();
    EXPECT_EQ(f.m().reg_pc, 0x0066);
    EXPECT_EQ(pushed_word(f.m()), halted ? 0x1235 : 0x1234);
    EXPECT_EQ(f.m().iff1, 0);
    // NMI clears IFF1 alone; IFF2 keeps the earlier state so that RETN can restore it.
    EXPECT_EQ(f.m().iff2, 1);
    EXPECT_EQ(f.m().clock_cycles, 11);
    EXPECT_EQ(f.m().instruction_count, 1);
    EXPECT_EQ(f.m().last_instruction, "NMI");
    EXPECT_FALSE(f.host.controls.nmi);
    EXPECT_FALSE(f.host.controls.intr);
  }
}

// The address after a HALT at FFFFh wraps in 16 bits to 0000h.
TEST(NmiCommand, HaltAtFFFFPushesZero) {
  RunFixture f;
  prepare(f, 0xFFFF, true);
  f.run.raise_nmi();
  EXPECT_EQ(pushed_word(f.m()), 0x0000);
}

TEST(InterruptRequests, DuringARunTheyAreFiledAndHandedOverAfterTheNextInstructionNmiFirst) {
  RunFixture f;
  f.load(0, {0xFB, 0x00, 0x00, 0x00, 0x00});  // EI, NOPs
  f.load(0x0066, {0xED, 0x45});               // RETN
  f.m().settings.ff_power_on = false;
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.m().interrupt_mode = 1;
  f.run.tick();
  f.run.tick();
  ASSERT_EQ(f.m().iff1, 1);
  // Moves the stack away from the program, so that the pushes do not overwrite code.
  f.m().reg_sp = 0x8000;
  f.run.raise_nmi();
  f.run.raise_int();
  EXPECT_TRUE(f.s().nmi_pending);
  EXPECT_TRUE(f.s().int_pending);
  // PC still stands after EI and the first NOP: both requests are only filed. The next tick runs
  // the NOP at 2 and then accepts the NMI, which pushes 3 and brings the count to 4.
  EXPECT_EQ(f.m().reg_pc, 2);
  // NMI clears IFF1, so the filed INT finds interrupts off and stays pending.
  f.run.tick();
  EXPECT_FALSE(f.s().nmi_pending);
  EXPECT_TRUE(f.s().int_pending);
  EXPECT_EQ(f.m().reg_pc, 0x0066);
  EXPECT_EQ(pushed_word(f.m()), 3);
  EXPECT_EQ(f.m().instruction_count, 4);
  // RETN brings IFF1 back from IFF2, and the pending INT is accepted right after it.
  f.run.tick();
  EXPECT_FALSE(f.s().int_pending);
  EXPECT_EQ(f.m().reg_pc, 0x0038);
  // RETN popped the 3 and the INT pushed it again at the same place, before the instruction at 3
  // could run.
  EXPECT_EQ(pushed_word(f.m()), 3);
  EXPECT_EQ(f.m().iff1, 0);
}

TEST(ResetCommand, PressResetsAndReleaseShowsResetThenReenablesAfterTheHold) {
  RunFixture f;
  f.load(0, {0x3E, 0x05, 0x00});
  f.run.select_rate(rate_step_by_step);
  f.run.start_run();
  f.run.step_instruction();
  ASSERT_EQ(f.m().reg_a, 5);
  f.run.press_reset();
  EXPECT_TRUE(f.s().reset_held);
  EXPECT_EQ(f.m().reg_a, 0);
  EXPECT_EQ(f.m().reg_pc, 0);
  EXPECT_FALSE(f.host.controls.step);
  EXPECT_FALSE(f.host.controls.nmi);
  f.run.release_reset();
  EXPECT_EQ(f.m().last_instruction, "RESET");
  EXPECT_EQ(f.m().next_instruction, "LD A,05H");
  // The release does not end the reset: its control stays off and reset_held stays set until the
  // hold has run out, which settle lets happen.
  EXPECT_FALSE(f.host.controls.reset);
  RunFixture::settle();
  EXPECT_TRUE(f.host.controls.reset);
  EXPECT_TRUE(f.host.controls.nmi);
  EXPECT_FALSE(f.host.controls.intr);
  EXPECT_TRUE(f.host.controls.step);
  EXPECT_FALSE(f.s().reset_held);
}

TEST(ResetCommand, PressDuringAFastRunStopsTheLoopAndTheReleaseRestartsIt) {
  RunFixture f;
  f.load(0, {0x3E, 0x01, 0x3C, 0x18, 0xFD});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.run.tick();
  f.run.tick();
  f.run.press_reset();
  EXPECT_EQ(f.run.loop_interval_ms(), 0);
  // The loop has to finish before the count is checked; it must end without executing anything
  // after the reset.
  f.ticks_until_loop_ends();
  EXPECT_EQ(f.m().instruction_count, 0);
  EXPECT_FALSE(f.host.controls.nmi);
  f.run.release_reset();
  EXPECT_FALSE(f.run.loop_scheduled());
  RunFixture::settle();
  EXPECT_TRUE(f.s().loop_active);
  EXPECT_TRUE(f.s().sim_running);
  f.run.tick();
  EXPECT_GE(f.m().instruction_count, 1);
}

TEST(ResetCommand, RateChosenDuringTheHoldTakesEffectWhenTheHoldEnds) {
  RunFixture f;
  // A hold this long cannot run out during the test, so the step and the two rate changes surely
  // fall within it.
  f.run.reset_hold_ms = 60000;
  f.load(0, {0x3E, 0x01, 0x3C, 0x18, 0xFD});
  f.run.select_rate(rate_fast);
  f.run.start_run();
  f.run.tick();
  f.run.press_reset();
  f.ticks_until_loop_ends();
  f.run.release_reset();
  f.run.select_rate(rate_step_by_step);
  f.run.step_instruction();
  EXPECT_FALSE(f.host.controls.step);
  EXPECT_EQ(f.m().instruction_count, 0);
  f.run.select_rate(rate_normal);
  EXPECT_FALSE(f.run.loop_scheduled());
  // The second release starts the hold again with 0 ms, so settle can end it. The loop then starts
  // because rate_normal was chosen last, although the step mode came before it.
  f.run.reset_hold_ms = 0;
  f.run.release_reset();
  RunFixture::settle();
  EXPECT_TRUE(f.host.controls.reset);
  EXPECT_TRUE(f.s().loop_active);
}

TEST(ResetCommand, ClickResetOutsideARunDoesNothing) {
  RunFixture f;
  f.m().reg_a = 0x42;
  f.run.clickreset();
  RunFixture::settle();
  EXPECT_EQ(f.m().reg_a, 0x42);
  EXPECT_EQ(f.s().controls, RunControls{});
}

TEST(ResetCommand, ClickResetDuringARunIsFiledAndPerformedByTheLoop) {
  RunFixture f;
  f.load(0, {0x3E, 0x01, 0x3C, 0x18, 0xFD});
  f.run.select_rate(rate_normal);
  f.run.start_run();
  f.run.tick();
  f.run.clickreset();
  EXPECT_TRUE(f.s().reset_request);
  // The click only sets the request; the count of 1 shows that the reset waits for the loop.
  EXPECT_EQ(f.m().instruction_count, 1);
  f.ticks_until_loop_ends();
  EXPECT_FALSE(f.s().reset_request);
  EXPECT_EQ(f.m().last_instruction, "RESET");
  EXPECT_EQ(f.m().instruction_count, 0);
  RunFixture::settle();
  EXPECT_TRUE(f.s().loop_active);
}

TEST(InterruptQuestions, AnswersAndTheirBytes) {
  struct Case {
    int32_t mode;
    const char* answer;
    std::optional<uint8_t> byte;
  };
  // Mode 0 gives the RST opcode C7h + 8 * (n - 1), so " 3abc" reads as 3 and gives D7h. "8.5"
  // rounds to 8 and passes, while "0.5" rounds to 0 and is refused. Mode 2 reads hexadecimal and
  // refuses odd values and those above FFh.
  const Case cases[] = {{0, "1", 0xC7},          {0, "8", 0xFF},          {0, " 3abc", 0xD7}, {0, "0", std::nullopt},
                        {0, "9", std::nullopt},  {0, "x", std::nullopt},  {0, "8.5", 0xFF},   {0, "0.5", std::nullopt},
                        {2, "4", 0x04},          {2, "a", 0x0A},          {2, "fe", 0xFE},    {2, "5", std::nullopt},
                        {2, "G1", std::nullopt}, {2, "100", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(interrupt_answer(c.mode, QString::fromLatin1(c.answer)), c.byte);
  }
}

TEST(InterruptQuestions, TextsOfTheQuestions) {
  EXPECT_EQ(interrupt_question(2, false), QStringLiteral("Enter the 8-bit vector supplied by the peripheral device:\r\n"
                                                         "(it must be an even value in the range [00-FF])"));
  // The second argument, true here, puts the "Wrong entry." line before the question.
  const QString mode0 = interrupt_question(0, true);
  EXPECT_TRUE(
      mode0.startsWith(QStringLiteral("Wrong entry.\r\nEnter the choice of instruction supplied by the "
                                      "peripheral device:\r\n1 - RST 00H\r\n2 - RST 08H")));
  EXPECT_TRUE(mode0.endsWith(QStringLiteral("\r\n8 - RST 38H")));
}

}  // namespace
}  // namespace corvanta
