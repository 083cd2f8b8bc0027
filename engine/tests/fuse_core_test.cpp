// The Fuse emulator's 1,356 per-instruction core tests, run with undocumented behaviour on:
// start state and memory in, whole instructions until the T-state budget is used, then every
// register, MEMPTR, I, R, IFF1/2, IM, HALT, the final T-state count, all 64 KB of memory and the
// port reads and writes in order compared with the expected file. The engine runs whole
// instructions, so the timing of single bus cycles and the memory cycles (MR, MW, MC, PC) are
// not compared; the memory they leave is.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "engine/z80_step.h"
#include "foundation/number_texts.h"
#include "fuse_cases.h"
#include "recording_peripherals.h"
#include "testdata_folder.h"

namespace corvanta::testing {
namespace {

// Answers a port read with the high byte of the port address (the reference harness's rule)
// and keeps every port read and write as a Fuse event line without its time.
class FusePorts : public RecordingPeripherals {
 public:
  explicit FusePorts(const Machine& m) : m_(m) {}
  std::vector<std::string> port_events;

  int32_t module_readio(int32_t& port, int32_t) override {
    port_events.push_back(event_text("PR", m_.io_high_byte, port, m_.io_high_byte));
    return m_.io_high_byte;
  }
  // OUT (n),A puts A on the high address lines, the (C) forms and block outputs B.
  void module_writeio(int32_t port, int32_t value) override {
    uint8_t high = m_.memory[m_.step_start_pc] == 0xD3 ? m_.reg_a : m_.reg_b;
    port_events.push_back(event_text("PW", high, port, value));
  }
  int32_t module_readmem(int32_t&, int32_t value) override { return value; }
  void module_writemem(int32_t, int32_t) override {}

  static std::string event_text(const char* type, uint8_t high, int32_t port, int32_t data) {
    return std::string(type) + " " + hex4(high << 8 | port) + " " + hex2(data);
  }

 private:
  const Machine& m_;
};

void load_state(Machine& m, const FuseState& s) {
  auto pair = [](uint8_t& high, uint8_t& low, uint16_t w) {
    high = static_cast<uint8_t>(w >> 8);
    low = static_cast<uint8_t>(w);
  };
  pair(m.reg_a, m.reg_f, s.words[af]);
  pair(m.reg_b, m.reg_c, s.words[bc]);
  pair(m.reg_d, m.reg_e, s.words[de]);
  pair(m.reg_h, m.reg_l, s.words[hl]);
  pair(m.reg_a_alt, m.reg_f_alt, s.words[af_alt]);
  pair(m.reg_b_alt, m.reg_c_alt, s.words[bc_alt]);
  pair(m.reg_d_alt, m.reg_e_alt, s.words[de_alt]);
  pair(m.reg_h_alt, m.reg_l_alt, s.words[hl_alt]);
  m.reg_ix = s.words[ix];
  m.reg_iy = s.words[iy];
  m.reg_sp = s.words[sp];
  m.reg_pc = s.words[pc];
  m.wz = s.words[memptr];
  m.reg_i = s.i;
  m.reg_r = s.r;
  m.iff1 = s.iff1;
  m.iff2 = s.iff2;
  m.interrupt_mode = s.im;
  m.halt_state = s.halted;
}

FuseState state_of(const Machine& m) {
  FuseState s;
  auto pair = [](uint8_t high, uint8_t low) { return static_cast<uint16_t>(high << 8 | low); };
  s.words = {pair(m.reg_a, m.reg_f),
             m.bc(),
             m.de(),
             m.hl(),
             pair(m.reg_a_alt, m.reg_f_alt),
             pair(m.reg_b_alt, m.reg_c_alt),
             pair(m.reg_d_alt, m.reg_e_alt),
             pair(m.reg_h_alt, m.reg_l_alt),
             m.reg_ix,
             m.reg_iy,
             m.reg_sp,
             m.reg_pc,
             m.wz};
  s.i = m.reg_i;
  s.r = m.reg_r;
  s.iff1 = m.iff1;
  s.iff2 = m.iff2;
  s.im = m.interrupt_mode;
  s.halted = m.halt_state != 0;
  s.tstates = m.clock_cycles;
  return s;
}

// The state as one line in the files' layout, so that a failure shows both lines side by side.
std::string state_text(const FuseState& s) {
  std::string text;
  for (uint16_t w : s.words) text += hex4(w) + " ";
  return text + hex2(s.i) + " " + hex2(s.r) + " " + std::to_string(s.iff1) + " " + std::to_string(s.iff2) + " " +
         std::to_string(s.im) + " " + std::to_string(s.halted) + " " + std::to_string(s.tstates);
}

void place_blocks(std::array<uint8_t, 0x10000>& memory, const std::vector<FuseMemoryBlock>& blocks) {
  for (const FuseMemoryBlock& b : blocks) {
    uint16_t a = b.address;
    for (uint8_t byte : b.bytes) memory[a++] = byte;
  }
}

// The repeating block I/O tests expect MEMPTR = BC + 1; real chips give PC + 1 there, as for
// every repeating block instruction.
const std::set<std::string> memptr_at_pc_plus_one = {"edb2_1", "edba_1", "edb3_1", "edbb_1"};

// The files predate the measurements of a repeating block instruction that runs again: real
// chips show bits 13 and 11 of PC in flags 5 and 3 there, and the I/O forms also move H and P/V
// by the repeat (worked out by hand from the start state of each test). F as the chips give it:
const std::map<std::string, uint8_t> repeat_flags = {
    {"edb2_1", 0x00},  // INIR, B 9, byte 0Ah, no carry: P/V flipped by the odd parity of B & 7
    {"edb3_1", 0x03},  // OTIR, B 2, byte 9Dh, carry: H from B - 1 (none), P/V flipped by parity of 1
    {"edb9_2", 0xAF},  // CPDR at 7A45h: flags 5 and 3 from 7Ah
    {"edbb_1", 0x03},  // OTDR, B 3, byte B6h, carry: H from B - 1 (none), P/V flipped by parity of 2
};

std::vector<FuseCase> read_cases(const std::string& file, bool expected) {
  std::ifstream in(testdata_path("fuse") + "/" + file);
  std::string error;
  auto cases = expected ? read_fuse_expectations(in, error) : read_fuse_inputs(in, error);
  EXPECT_EQ(error, "") << file;
  return cases;
}

TEST(FuseCoreTests, EveryTestEndsAsOnTheChip) {
  CORVANTA_NEED_TESTDATA("fuse", "tests.in");
  CORVANTA_NEED_TESTDATA("fuse", "tests.expected");
  const auto inputs = read_cases("tests.in", false);
  const auto expectations = read_cases("tests.expected", true);
  ASSERT_EQ(inputs.size(), 1356u);
  ASSERT_EQ(expectations.size(), inputs.size());

  int failures = 0;
  for (size_t n = 0; n < inputs.size(); ++n) {
    const FuseCase& in = inputs[n];
    FuseCase want = expectations[n];
    ASSERT_EQ(in.name, want.name);
    if (memptr_at_pc_plus_one.count(in.name))
      want.state.words[memptr] = static_cast<uint16_t>(want.state.words[pc] + 1);
    if (auto f = repeat_flags.find(in.name); f != repeat_flags.end())
      want.state.words[af] = static_cast<uint16_t>((want.state.words[af] & 0xFF00) | f->second);

    auto m = std::make_unique<Machine>();
    m->settings.unofficial_instructions = true;
    m->settings.make_mnemonic = false;
    m->settings.halt_stops = false;
    FusePorts ports(*m);
    m->peripherals = &ports;
    load_state(*m, in.state);
    place_blocks(m->memory, in.memory);
    auto want_memory = std::make_unique<std::array<uint8_t, 0x10000>>(m->memory);
    place_blocks(*want_memory, want.memory);
    while (m->clock_cycles < in.state.tstates) z80_step(*m);
    // EI sets both flip-flops on the chip at once; this engine sets them at the start of the
    // next step, which is when anything can first see them.
    if (m->ei_pending) m->iff1 = m->iff2 = 1;

    std::vector<std::string> want_ports;
    for (const FuseEvent& e : want.events)
      if (e.type == "PR" || e.type == "PW") want_ports.push_back(e.type + " " + hex4(e.address) + " " + hex2(e.data));

    std::string got = state_text(state_of(*m)), expected = state_text(want.state);
    bool same = got == expected && m->memory == *want_memory && ports.port_events == want_ports;
    EXPECT_EQ(got, expected) << in.name;
    EXPECT_TRUE(m->memory == *want_memory) << in.name << ": memory differs";
    EXPECT_EQ(ports.port_events, want_ports) << in.name;
    if (!same && ++failures >= 40) FAIL() << "stopped after 40 failing tests";
  }
}

}  // namespace
}  // namespace corvanta::testing
