// The instruction texts the machine shows with the disassembler's texts attached, as the
// simulator attaches them: built before and after each step under the machine's options, seen
// by the services after the step, by the bus's observers, the IN prompt and the port log.
#include "disassembler/machine_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/bus_peripherals.h"
#include "engine/tests/bus_fixtures.h"
#include "engine/tests/recording_peripherals.h"
#include "engine/tests/test_machine.h"

namespace corvanta::testing {
namespace {

// Machines keep the address of this object, so it has to outlive them. At namespace scope it lasts
// beyond each test's machine, and all tests in the file share it.
MachineTexts texts;

// A machine for instruction tests (test_machine.h) that shows the disassembler's texts.
std::unique_ptr<Machine> machine_with_texts(const std::vector<uint8_t>& code, uint16_t at = code_origin) {
  auto m = machine_with_code(code, at);
  m->texts = &texts;
  return m;
}

// The bus fixtures with the texts attached on loading.
template <class Fixture>
class WithTexts : public Fixture {
 protected:
  // Hides the fixture's own load, so tests written against Bus or PortLog get the texts without
  // asking for them.
  void load(std::initializer_list<uint8_t> code) {
    Fixture::load(code);
    // The this-> is required: the base class depends on the template parameter, so a bare m would
    // not be looked up there.
    this->m->texts = &texts;
  }
};
using Bus = WithTexts<BusFixture>;
using PortLog = WithTexts<PortLogFixture>;

TEST(InstructionTexts, BuiltBeforeAndAfterWhenOn) {
  // One step executes only 06 FF; the other four bytes are merely decoded as the next text. The
  // same byte FFH reads as 0FFH where it is an immediate and as -01H where it is a displacement.
  auto m = machine_with_texts({0x06, 0xFF, 0xDD, 0x36, 0xFF, 0x80});
  m->settings.make_mnemonic = true;
  z80_step(*m);
  EXPECT_EQ(m->last_instruction, "LD B,0FFH");
  EXPECT_EQ(m->next_instruction, "LD (IX-01H),80H");
}

// The prefix runs as an instruction of one byte, so the 00 after it is still to come and appears
// as the next text. The expected DD NOP depends on the undocumented instructions being on; with
// them off the same bytes read UNRECOGNIZED, as the OfficialOnly cases show.
TEST(InstructionTexts, ConsumedPrefixReadsAsItRuns) {
  auto m = machine_with_texts({0xDD, 0x00});
  m->settings.make_mnemonic = true;
  z80_step(*m);
  EXPECT_EQ(m->last_instruction, "DD NOP");
  EXPECT_EQ(m->next_instruction, "NOP");
}

struct TextCase {
  std::vector<uint8_t> code;
  bool unofficial;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. It makes a failing case print its expected text instead of a dump of the structure.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class ExecutedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExecutedText, MatchesWhatTheStepExecutes) {
  auto m = machine_with_texts(GetParam().code);
  m->settings.make_mnemonic = true;
  // The text is built during the step, so both settings must be in place before it.
  m->settings.unofficial_instructions = GetParam().unofficial;
  z80_step(*m);
  EXPECT_EQ(m->last_instruction, GetParam().text);
}

// CB 30, ED 00 and DD CB FF FF each appear with the setting on and off, which shows that the
// option alone changes the text. BIT 0,(IY+10H) is documented and so keeps its text with the
// setting off.
INSTANTIATE_TEST_SUITE_P(
    Step, ExecutedText,
    ::testing::Values(TextCase{{0x21, 0x34, 0x12}, true, "LD HL,1234H"},
                      TextCase{{0xC3, 0x00, 0xC0}, true, "JP 0C000H"}, TextCase{{0xFF}, true, "RST 38H"},
                      TextCase{{0xCB, 0x30}, true, "SLL B"}, TextCase{{0xCB, 0x30}, false, "UNRECOGNIZED"},
                      TextCase{{0xED, 0x00}, true, "ED NOP NOP"}, TextCase{{0xED, 0x00}, false, "UNRECOGNIZED"},
                      TextCase{{0xFD, 0x00}, true, "FD NOP"},
                      TextCase{{0xDD, 0xCB, 0xFF, 0xFF}, true, "SET 7,(IX-01H),A"},
                      TextCase{{0xDD, 0xCB, 0xFF, 0xFF}, false, "UNRECOGNIZED"},
                      TextCase{{0xFD, 0xCB, 0x10, 0x46}, false, "BIT 0,(IY+10H)"},
                      TextCase{{0xDD, 0x24}, false, "UNRECOGNIZED"}, TextCase{{0xFD, 0x60}, true, "LD IYh,B"}));

// The shown distance counts from the start of the jump, while the stored byte counts from the
// instruction after it: 03H plus the two bytes of JR gives +5.
TEST(InstructionTexts, RelativeJumpDistanceInDecimalOrHex) {
  for (auto [hex, text] : {std::pair{false, "JR +5"}, std::pair{true, "JR +05H"}}) {
    auto m = machine_with_texts({0x18, 0x03});
    m->settings.make_mnemonic = true;
    m->settings.relative_branch_hex = hex;
    z80_step(*m);
    EXPECT_EQ(m->last_instruction, text);
  }
}

// The services between instructions see the finished step: counters, wrapped PC, next text.
class SnapshotServices : public StepServices {
 public:
  const Machine* machine = nullptr;
  // The starting values differ from those the test expects, so a hook that was never called fails
  // the test instead of passing by chance.
  int64_t count_seen = -1;
  uint16_t pc_seen = 0xFFFF;
  std::string next_seen;
  // Copies the values while the hook runs; reading the machine after the step would not show what
  // the services themselves could see.
  void after_instruction() override {
    count_seen = machine->instruction_count;
    pc_seen = machine->reg_pc;
    next_seen = machine->next_instruction;
  }
};

TEST(StepServicesHook, RunsAfterTheInstructionIsComplete) {
  auto m = machine_with_texts({0x00, 0xC9}, 0xFFFF);
  SnapshotServices services;
  services.machine = m.get();
  m->services = &services;
  m->settings.make_mnemonic = true;
  // The NOP at FFFFH moves the 16-bit PC round to 0000H, so the RET expected as the next text has
  // to be at that address.
  m->memory[0x0000] = 0xC9;
  z80_step(*m);
  EXPECT_EQ(services.count_seen, 1);
  EXPECT_EQ(services.pc_seen, 0x0000);
  EXPECT_EQ(services.next_seen, "RET");
}

// With the undocumented instructions off, those opcodes consume their prefix alone.
struct OfficialOnlyCase {
  const char* what;
  std::vector<uint8_t> code;
};
void PrintTo(const OfficialOnlyCase& c, std::ostream* os) { *os << c.what; }

class OfficialOnly : public ::testing::TestWithParam<OfficialOnlyCase> {};

TEST_P(OfficialOnly, PrefixCountsAsOneByteInstruction) {
  auto m = machine_with_texts(GetParam().code);
  m->settings.unofficial_instructions = false;
  m->settings.make_mnemonic = true;
  // R counts in its low seven bits, so 7FH goes to 00H after one count. A second count for the
  // same prefix would leave 01H.
  m->reg_r = 0x7F;
  z80_step(*m);
  EXPECT_EQ(m->last_instruction, "UNRECOGNIZED");
  EXPECT_EQ(m->instruction_tstates, 4);
  // Holds for the ED and CB cases too, although the disassembler gives an undefined ED opcode a
  // length of 2: the simulator steps past the prefix and runs the next byte on its own.
  EXPECT_EQ(m->reg_pc, code_origin + 1);
  EXPECT_EQ(m->reg_r, 0x00) << "the prefix counts once in R";
}

// The last case differs from the documented BIT 0,(IX+d) only in its low three bits, which are 0
// instead of 6. That alone makes it undocumented.
INSTANTIATE_TEST_SUITE_P(
    Undocumented, OfficialOnly,
    ::testing::Values(OfficialOnlyCase{"SLL", {0xCB, 0x30}}, OfficialOnlyCase{"NEG duplicate", {0xED, 0x4C}},
                      OfficialOnlyCase{"IN (C)", {0xED, 0x70}}, OfficialOnlyCase{"ED NOP", {0xED, 0x00}},
                      OfficialOnlyCase{"INC IXh", {0xDD, 0x24}}, OfficialOnlyCase{"DD NOP", {0xDD, 0x00}},
                      OfficialOnlyCase{"RLC (IX+d),B", {0xDD, 0xCB, 0x05, 0x00}},
                      OfficialOnlyCase{"SLL (IY+d)", {0xFD, 0xCB, 0x05, 0x36}},
                      OfficialOnlyCase{"BIT 0,(IX+d) with register field 0", {0xDD, 0xCB, 0x05, 0x40}}));

TEST_F(Bus, PromptShowsAddressInstructionAndPort) {
  load({0xDB, 0x01});
  m->devices.prompt_before_in = true;
  devices.in_answer = 0x3F;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x3F);
  // The prompt is expected as the second recorded call. With fewer calls, at() throws and the test
  // fails instead of reading past the end.
  EXPECT_EQ(devices.calls.at(1), "ask [1000H: IN A,(01H)] [Enter data received on port 01H [00-FF].]");
}

// Observers of a bus access see the text of the instruction that makes it.
class TextWatchingPeripherals : public RecordingPeripherals {
 public:
  const Machine* machine = nullptr;
  std::string text_seen;
  // Notes the text before handing the read on, and returns the base class's result so that
  // recording works as usual. Each read overwrites text_seen, so it ends up holding the text at
  // the last observed read.
  int32_t module_readmem(int32_t& address, int32_t value) override {
    text_seen = machine->last_instruction;
    return RecordingPeripherals::module_readmem(address, value);
  }
};

TEST(BusTexts, InstructionTextIsSetBeforeTheFirstAccess) {
  auto m = machine_with_texts({0xDD, 0x7E, 0x05});
  TextWatchingPeripherals watcher;
  // The observer reads the text through this pointer on each access, so it must be set before the
  // step.
  watcher.machine = m.get();
  m->peripherals = &watcher;
  m->settings.make_mnemonic = true;
  z80_step(*m);
  EXPECT_EQ(watcher.text_seen, "LD A,(IX+05H)");
}

TEST_F(PortLog, InAndOutLinesShareOneLayout) {
  // The two instructions are chained through A: IN loads 3FH from port 01H and OUT sends it to
  // port 02H, so both log lines must show the same data.
  load({0xDB, 0x01, 0xD3, 0x02});
  m->devices.log_in_out = true;
  m->devices.last_path = folder.string() + "/";
  m->io_ports[0x01] = 0x3F;
  m->reg_pc = 0x1000;
  z80_step(*m);
  z80_step(*m);
  std::string text = log_text();
  size_t first_end = text.find("\r\n");
  // Has to stop the test here: the cuts below compute with first_end and would give meaningless
  // lines if no line end was found.
  ASSERT_NE(first_end, std::string::npos);
  std::string in_line = text.substr(0, first_end);
  // The 4 stands for two line ends of two characters each, the one after the first line and the
  // one closing the text. With first_end 50 and a size of 104, the second line is the 50
  // characters from 52 on.
  std::string out_line = text.substr(first_end + 2, text.size() - first_end - 4);
  EXPECT_NE(in_line.find("\t1000H: IN A,(01H)\tData 3FH received on port 01H"), std::string::npos) << in_line;
  EXPECT_NE(out_line.find("\t1002H: OUT (02H),A\tData 3FH sent to port 02H"), std::string::npos) << out_line;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_TRUE(m->devices.io_logged);
}

}  // namespace
}  // namespace corvanta::testing
