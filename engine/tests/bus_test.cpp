// The bus: plain array access with nothing attached, and with peripherals attached the exact
// order of the hooks for memory and port reads and writes, the terminals' status bits, the port
// devices, the ZX Spectrum keyboard and border, the IN prompt and the port log.
#include <gtest/gtest.h>

#include "bus_fixtures.h"

namespace corvanta::testing {
namespace {

using Calls = std::vector<std::string>;

using Bus = BusFixture;

TEST(BusWithoutPeripherals, PlainArrayWithAddressBookkeeping) {
  // LD A,(5000h); LD (5010h),A; PUSH BC.
  auto m = machine_with_code({0x3A, 0x00, 0x50, 0x32, 0x10, 0x50, 0xC5});
  m->memory[0x5000] = 0x77;
  z80_step(*m);
  z80_step(*m);
  z80_step(*m);  // PUSH BC: stack traffic is not a bus access
  EXPECT_EQ(m->memory[0x5010], 0x77);
  // Both addresses are still those of the two LD instructions, although PUSH has written two bytes
  // since.
  EXPECT_EQ(m->last_read_address, 0x5000);
  EXPECT_EQ(m->last_write_address, 0x5010);
}

TEST_F(Bus, ReadModifyWriteAsksModulesThenTellsThem) {
  load({0x34});  // INC (HL)
  m->set_hl(0x5000);
  m->memory[0x5000] = 0x41;
  z80_step(*m);
  // The module is asked before the addition and told after it, so the write carries 41h + 1 = 42h.
  // The list is compared whole: an extra call fails the test as much as a missing one.
  EXPECT_EQ(devices.calls, (Calls{"module readmem 5000", "module writemem 5000=42"}));
}

TEST_F(Bus, ModuleAnswerZeroIsStoredInMemory) {
  load({0x7E});
  m->set_hl(0x5000);
  m->memory[0x5000] = 0x99;
  // Zero counts as a real answer and not as "no answer", so it must replace the 99h both in A and
  // in memory.
  devices.module_answer = 0;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x00);
  EXPECT_EQ(m->memory[0x5000], 0x00);
}

TEST_F(Bus, ModuleAnswerAboveAByteIsMasked) {
  load({0x7E, 0xDB, 0x20});
  m->set_hl(0x5000);
  // Only the low byte may survive: 1FEh & FFh = FEh. The same answer serves LD A,(HL) and then IN
  // A,(20h), so memory, port and register are all checked with one value.
  devices.module_answer = 0x1FE;
  z80_step(*m);
  z80_step(*m);
  EXPECT_EQ(m->memory[0x5000], 0xFE);
  EXPECT_EQ(m->io_ports[0x20], 0xFE);
  EXPECT_EQ(m->reg_a, 0xFE);
}

// A module may read another address or port instead; one outside the range wraps into it.
TEST_F(Bus, AddressOrPortChangedByAModuleIsReadMasked) {
  load({0x7E, 0xDB, 0x20});  // LD A,(HL); IN A,(20h)
  m->set_hl(0x8000);
  m->memory[0x9000] = 0x5A;
  m->io_ports[0x31] = 0x3C;
  // 19000h & FFFFh = 9000h, so A gets the 5Ah placed there, and the address bookkeeping shows
  // 9000h instead of the 8000h in HL.
  devices.module_moves_to = 0x19000;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x5A);
  EXPECT_EQ(m->last_read_address, 0x9000);
  // Ports wrap at a byte: 131h & FFh = 31h. The answer 1C3h becomes C3h and is stored at the port
  // the module moved to, which leaves the port named in the instruction, 20h, untouched.
  devices.module_moves_to = 0x131;
  devices.module_answer = 0x1C3;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0xC3);
  EXPECT_EQ(m->io_ports[0x31], 0xC3);
  EXPECT_EQ(m->io_ports[0x20], 0x00);
}

TEST_F(Bus, FetchAndStackTransfersBypassTheBus) {
  load({0xC5, 0xCD, 0x00, 0x20});  // PUSH BC; CALL 2000h
  z80_step(*m);
  z80_step(*m);
  EXPECT_TRUE(devices.calls.empty());
  // -1 is the value before any bus access; 0 could not serve, since it is a valid address.
  EXPECT_EQ(m->last_read_address, -1);
  EXPECT_EQ(m->last_write_address, -1);
}

// EX (SP),HL with the stack at 8000h. H = ABh goes to 8001h first, then L = CDh to 8000h. The
// reads of the old stack word do not appear among the calls.
TEST_F(Bus, ExchangeWithStackWritesHighByteFirst) {
  load({0xE3});
  m->set_hl(0xABCD);
  z80_step(*m);
  EXPECT_EQ(devices.calls, (Calls{"module writemem 8001=AB", "module writemem 8000=CD"}));
}

// One instruction with the complete list of calls it must cause, in order.
struct OrderCase {
  const char* what;
  std::vector<uint8_t> code;
  Calls want;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class AccessOrder : public Bus, public ::testing::WithParamInterface<OrderCase> {};

// HL = 5000h, DE = 6000h, BC = 0130h, IX = 7000h, A = 0.
TEST_P(AccessOrder, BusCallsOfOneInstruction) {
  // The case holds its code in a vector, which load() can not take, so the machine starts with an
  // empty program and the bytes are copied in below.
  load({});
  const OrderCase& c = GetParam();
  for (size_t i = 0; i < c.code.size(); ++i) m->memory[code_origin + i] = c.code[i];
  m->set_hl(0x5000);
  m->set_de(0x6000);
  m->set_bc(0x0130);
  m->reg_ix = 0x7000;
  z80_step(*m);
  EXPECT_EQ(devices.calls, c.want);
}

// BC = 0130h makes C name port 30h for INI and OUTI. LD HL,(FFFFh) takes its second byte from
// 0000h because the address wraps. SET 0,(IX+1) works at 7000h + 1 = 7001h and turns 00h into 01h.
// The order of the two bytes differs between the 16-bit loads, so a shared helper for them would
// have to keep both orders.
INSTANTIATE_TEST_SUITE_P(
    Bus, AccessOrder,
    ::testing::Values(
        OrderCase{"LDI", {0xED, 0xA0}, {"module readmem 5000", "module writemem 6000=00"}},
        OrderCase{"INI", {0xED, 0xA2}, {"module readio 30", "ports", "module writemem 5000=00"}},
        OrderCase{"OUTI", {0xED, 0xA3}, {"module readmem 5000", "ports", "module writeio 30=00"}},
        OrderCase{"LD HL,(nn) low byte first", {0x2A, 0xFF, 0xFF}, {"module readmem FFFF", "module readmem 0000"}},
        OrderCase{
            "LD SP,(nn) high byte first", {0xED, 0x7B, 0x00, 0x50}, {"module readmem 5001", "module readmem 5000"}},
        OrderCase{
            "LD IX,(nn) high byte first", {0xDD, 0x2A, 0x00, 0x50}, {"module readmem 5001", "module readmem 5000"}},
        OrderCase{"LD (nn),IX low byte first",
                  {0xDD, 0x22, 0x00, 0x50},
                  {"module writemem 5000=00", "module writemem 5001=70"}},
        OrderCase{"SET 0,(IX+d) reads then writes",
                  {0xDD, 0xCB, 0x01, 0xC6},
                  {"module readmem 7001", "module writemem 7001=01"}},
        OrderCase{"BIT 0,(HL) only reads", {0xCB, 0x46}, {"module readmem 5000"}},
        OrderCase{"RLD", {0xED, 0x6F}, {"module readmem 5000", "module writemem 5000=00"}}));

TEST_F(Bus, MemoryTerminalStatusBits) {
  // LD A,(A000h); LD (A001h),A; LD A,(A000h): status, data out, status again.
  load({0x3A, 0x00, 0xA0, 0x32, 0x01, 0xA0, 0x3A, 0x00, 0xA0});
  use_default_memory_terminal();
  m->devices.mmterm.out_busy_time = 100;
  m->clock_cycles = 1000;
  z80_step(*m);
  EXPECT_EQ(m->reg_a & 0x03, 0x02) << "nothing received, transmitter empty";
  m->reg_a = 0x41;
  z80_step(*m);
  // LD A,(nn) takes 13 T-states, so the store starts at 1000 + 13 = 1013. The stamp is that count,
  // without the store's own time.
  EXPECT_EQ(m->devices.mmterm.out_stamp, 1013);
  // This read starts at 1026, well inside the busy time that lasts through 1013 + 100 = 1113.
  z80_step(*m);
  EXPECT_EQ(m->reg_a & 0x02, 0x00) << "busy until the stamp plus the busy time";
  devices.terminal_queue[0].push_back('x');
  m->clock_cycles = 2000;
  // Goes back to the second status read, at offset 6 after two instructions of three bytes. At
  // clock 2000 the transmitter is free again, and the queued character sets bit 0 as well.
  m->reg_pc = code_origin + 6;
  z80_step(*m);
  EXPECT_EQ(m->reg_a & 0x03, 0x03);
  EXPECT_EQ(devices.calls.at(1), "memory terminal out 41");
}

TEST_F(Bus, MemoryTerminalDataRegister) {
  load({0x3A, 0x01, 0xA0, 0x3A, 0x01, 0xA0});
  use_default_memory_terminal();
  // A leftover value that must not show through: the terminal's answer, even the 0 of an empty
  // queue, replaces the memory byte.
  m->memory[0xA001] = 0x55;
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x00) << "empty queue reads 0";
  EXPECT_EQ(m->memory[0xA001], 0x00);
  // Queue 0 belongs to the memory terminal, queue 1 to the port terminal.
  devices.terminal_queue[0].push_back('k');
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 'k');
}

TEST_F(Bus, ZxScreenWritesAreMarked) {
  load({0x77, 0x77});
  m->devices.zx_interface_on = true;
  // 4001h is the second byte of the bitmap, which starts at 4000h; 5801h below is the second
  // attribute, counted from 5800h. Both therefore mark entry 1 of their own table.
  m->set_hl(0x4001);
  z80_step(*m);
  m->set_hl(0x5801);
  m->reg_pc = code_origin + 1;
  z80_step(*m);
  EXPECT_TRUE(m->devices.zx_screen_dirty);
  EXPECT_TRUE(m->devices.zx_bitmap_dirty[1]);
  EXPECT_TRUE(m->devices.zx_attr_dirty[1]);
}

// A read of the keyboard port: each 0 bit in the high address byte selects a row, and a held key
// clears its bit in the answer, so FFh means nothing is held in the selected rows.
struct KeyCase {
  uint8_t port, high_byte;
  const char* key;
  uint8_t want;
  bool caps_shift = false;  // the PC's Shift held beside the key
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "key \"" << c.key << "\" port " << hex2(c.port); }

class ZxKeyboard : public Bus, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ZxKeyboard, RowsOfTheHeldKey) {
  const KeyCase& c = GetParam();
  load({0xDB, c.port});
  m->devices.zx_interface_on = true;
  m->devices.zx_key = c.key;
  m->devices.zx_caps_shift = c.caps_shift;
  // Logging is on and its folder does not exist, so a keyboard read that reached the log would
  // have something to do; the last check expects that it does not.
  m->devices.log_in_out = true;
  m->devices.last_path = "/nonexistent-folder/";
  // IN A,(n) puts A on the upper address lines, so A chooses the rows.
  m->reg_a = c.high_byte;
  m->io_ports[c.port] = 0x12;
  z80_step(*m);
  // Compared as hex texts, because a uint8_t would be printed as a character when the check fails.
  EXPECT_EQ(hex2(m->reg_a), hex2(c.want));
  EXPECT_EQ(m->io_ports[c.port], 0x12) << "the keyboard answer is not stored";
  EXPECT_EQ(devices.calls, (Calls{"module readio " + hex2(c.port)})) << "nor redrawn";
  EXPECT_FALSE(m->devices.io_logged) << "nor logged";
}

// Z is bit 1 of row FEh: FFh without 02h is FDh, and CAPS SHIFT, bit 0 of that row, makes it FCh.
// BREAK is CAPS SHIFT with SPACE, so 7Eh, which selects both their rows, gives FEh, while row FDh
// shows nothing. F6h selects the rows of CAPS SHIFT and 1; both keys are bit 0, so the answer is
// FEh again. Port 1Fh is not the keyboard and reads FFh.
INSTANTIATE_TEST_SUITE_P(Bus, ZxKeyboard,
                         ::testing::Values(KeyCase{0xFE, 0xFE, "Z", 0xFD}, KeyCase{0xFE, 0x7E, "BREAK", 0xFE},
                                           KeyCase{0xFE, 0xFD, "BREAK", 0xFF}, KeyCase{0xFE, 0x00, "ENTER", 0xFE},
                                           KeyCase{0xFE, 0xBF, "L", 0xFD}, KeyCase{0xFE, 0xFE, "", 0xFF},
                                           KeyCase{0x1F, 0x00, "Z", 0xFF},
                                           // CAPS SHIFT beside a digit: both in one read of both rows, each in its own
                                           KeyCase{0xFE, 0xF6, "1", 0xFE, true}, KeyCase{0xFE, 0xFE, "1", 0xFE, true},
                                           KeyCase{0xFE, 0xF7, "1", 0xFE, true}, KeyCase{0xFE, 0xFE, "Z", 0xFC, true},
                                           KeyCase{0xFE, 0xFE, "", 0xFE, true}));

TEST_F(Bus, OneShotAnswersOnceAndSkipsThePrompt) {
  load({0xDB, 0x30, 0xDB, 0x30});
  m->devices.prompt_before_in = true;
  devices.in_answer = 0x99;
  PortDevice& d = m->devices.device[1];
  // An IN device on port 30h with the latched value 11h and the one-shot value 22h; -1 in the last
  // field stands for no one-shot.
  d = PortDevice{true, true, 0x30, 0x11, 0x22};
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x22);
  EXPECT_EQ(d.device_oneshot, -1);
  // No prompt among the calls: the one-shot answers in its place although prompting is on.
  EXPECT_EQ(devices.calls, (Calls{"module readio 30", "oneshot", "ports"}));
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x99) << "the prompt answers again and wins over the latched value";
  EXPECT_EQ(m->io_ports[0x30], 0x99);
}

TEST_F(Bus, LatchedDeviceValueWithoutPrompt) {
  load({0xDB, 0x30});
  m->devices.device[2] = PortDevice{true, true, 0x30, 0x11, -1};
  // Two devices share port 30h. Number 3 comes after number 2, so 33h is read and not 11h.
  m->devices.device[3] = PortDevice{true, true, 0x30, 0x33, -1};
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 0x33) << "the last IN device on the port wins";
}

TEST_F(Bus, InputQueueGivesOneCharacterPerRead) {
  load({0xDB, 0x40});
  m->devices.queue_device_on = true;
  m->devices.queue_device_port = 0x40;
  // Each byte is queued with its own kind, so a read must take one from both lists to keep them in
  // step.
  m->devices.device_input_queue.push("AB", 'c');
  z80_step(*m);
  EXPECT_EQ(m->reg_a, 'A');
  EXPECT_EQ(m->devices.device_input_queue.bytes(), "B");
  EXPECT_EQ(m->devices.device_input_queue.kinds(), "c");
}

TEST_F(Bus, PortTerminalStatusOnSharedPort) {
  load({0xED, 0x78});  // IN A,(C)
  TerminalConfig& t = m->devices.ioterm;
  // Data at FFh, status at FEh for both directions, with bit 1 for the transmitter and bit 0 for
  // received data. With stamp and busy time 0, clock 10 is late enough to be free, and the queued
  // character gives 03h.
  t = TerminalConfig{true, 0xFF, 0xFE, 1, 0, 0, 0xFF, 0xFE, 0};
  m->reg_c = 0xFE;
  m->clock_cycles = 10;
  devices.terminal_queue[1].push_back('q');
  z80_step(*m);
  EXPECT_EQ(m->reg_a & 0x03, 0x03);
}

// A status read of one terminal at a clock count: its bits, and the stamp it leaves.
struct BusTimingCase {
  const char* name;
  bool port;
  int64_t clock;
  int64_t stamp;
  int32_t busy;
  bool queued;
  int32_t in_addr;
  int32_t in_ctrl_bit;
  uint8_t value;
  int64_t stamp_after;
};

class TerminalTiming : public Bus, public ::testing::WithParamInterface<BusTimingCase> {};

TEST_P(TerminalTiming, StatusRead) {
  const BusTimingCase& c = GetParam();
  if (c.port) load({0xED, 0x78});  // IN A,(C)
  else load({0x3A, 0x00, 0xA0});   // LD A,(A000h)
  TerminalConfig& t = c.port ? m->devices.ioterm : m->devices.mmterm;
  const int32_t status = c.port ? 0xFE : 0xA000;
  // The fields are filled by position: output address, status and bit, busy time, stamp, then
  // input address, status and bit. A field added to or moved in TerminalConfig changes what these
  // cases test.
  t = TerminalConfig{true, status + 1, status, 1, c.busy, c.stamp, c.in_addr, status, c.in_ctrl_bit};
  m->reg_c = 0xFE;
  m->clock_cycles = c.clock;
  if (c.queued) devices.terminal_queue[c.port ? 1 : 0].push_back('q');
  z80_step(*m);
  EXPECT_EQ(m->reg_a, c.value);
  EXPECT_EQ(t.out_stamp, c.stamp_after);
}

// The transmitter is free only when the clock is greater than stamp + busy time: 1100 is still
// busy for 1000 + 100, 1101 is free. A clock behind the stamp means the counter restarted, so the
// stamp drops to 0 and 50 > 0 reads as free. When both directions share a status bit, a busy
// transmitter keeps it 0 despite a waiting character. When the input data port equals the status
// port, the read gives the data: 'q', or 0 from an empty queue.
INSTANTIATE_TEST_SUITE_P(
    Bus, TerminalTiming,
    ::testing::Values(BusTimingCase{"busy0_next_count", false, 1001, 1000, 0, false, 0xA001, 0, 0x02, 1000},
                      BusTimingCase{"busy0_same_count", false, 1000, 1000, 0, false, 0xA001, 0, 0x00, 1000},
                      BusTimingCase{"busy100_last_busy_count", false, 1100, 1000, 100, false, 0xA001, 0, 0x00, 1000},
                      BusTimingCase{"busy100_first_free_count", false, 1101, 1000, 100, true, 0xA001, 0, 0x03, 1000},
                      BusTimingCase{"counter_restarted", false, 50, 5000, 0, false, 0xA001, 0, 0x02, 0},
                      BusTimingCase{"counter_zero", false, 0, 0, 0, false, 0xA001, 0, 0x00, 0},
                      BusTimingCase{"same_bit_transmitter_decides", false, 1000, 1000, 0, true, 0xA001, 1, 0x00, 1000},
                      BusTimingCase{"port_busy100_first_free_count", true, 1101, 1000, 100, true, 0xFF, 0, 0x03, 1000},
                      BusTimingCase{"port_busy100_last_busy_count", true, 1100, 1000, 100, false, 0xFF, 0, 0x00, 1000},
                      BusTimingCase{"port_counter_restarted", true, 50, 5000, 0, false, 0xFF, 0, 0x02, 0},
                      BusTimingCase{"port_data_equal_to_status", true, 2000, 0, 0, true, 0xFE, 0, 'q', 0},
                      BusTimingCase{"port_data_equal_to_status_empty", true, 2000, 0, 0, false, 0xFE, 0, 0x00, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One OUT (FEh),A reaches every receiver set up on that port, and the module hears of it last,
// after the ports are redrawn.
TEST_F(Bus, PortWriteOrder) {
  load({0xD3, 0xFE});
  m->devices.zx_interface_on = true;
  m->devices.ioterm = TerminalConfig{true, 0xFE, 0xF0, 1, 0, 0, 0xF1, 0xF0, 0};
  m->devices.device[4] = PortDevice{true, false, 0xFE, 0, -1};
  m->devices.output_device_on = true;
  m->devices.output_device_port = 0xFE;
  m->reg_a = 0x43;
  z80_step(*m);
  EXPECT_EQ(devices.calls,
            (Calls{"border", "port terminal out 43", "device 4", "device 5", "ports", "module writeio FE=43"}));
  // The border takes the low three bits: 43h & 7 = 3. The output device gets the whole byte, which
  // is the letter C.
  EXPECT_EQ(m->devices.zx_border, 3);
  EXPECT_EQ(m->devices.device[4].device_value, 0x43);
  EXPECT_EQ(m->devices.device_output_text.text(), "C");
}

TEST_F(Bus, SameBorderColourIsNotRepainted) {
  load({0xD3, 0xFE});
  m->devices.zx_interface_on = true;
  m->devices.zx_border = 2;
  // F2h & 7 = 2, the colour already shown, so no border call may appear although the byte itself
  // is new.
  m->reg_a = 0xF2;
  z80_step(*m);
  EXPECT_EQ(devices.calls, (Calls{"ports", "module writeio FE=F2"}));
}

TEST_F(Bus, ZeroToTheOutputDeviceAddsNoCharacter) {
  load({0xD3, 0x50});
  m->devices.output_device_on = true;
  m->devices.output_device_port = 0x50;
  m->io_ports[0x50] = 0x77;
  // A is still 0 here. The byte adds nothing to the text but is stored, which the replaced 77h
  // proves.
  z80_step(*m);
  EXPECT_EQ(m->devices.device_output_text.text(), "");
  EXPECT_EQ(m->io_ports[0x50], 0x00);
}

using PortLog = PortLogFixture;

TEST_F(PortLog, UnwritableLogDoesNotStopTheInstruction) {
  load({0xD3, 0x02, 0xDB, 0x02});
  m->devices.log_in_out = true;
  // The empty last part ends the path with a separator, and the folder itself is never created in
  // this test.
  m->devices.last_path = (folder / "missing" / "").string();
  m->reg_a = 0x5A;
  z80_step(*m);
  z80_step(*m);
  EXPECT_EQ(m->io_ports[0x02], 0x5A);
  EXPECT_EQ(m->reg_a, 0x5A);
  // Both two-byte instructions ran to their end, and the IN read back what the OUT had stored.
  EXPECT_EQ(m->reg_pc, code_origin + 4);
}

// The first failure ends the port log for the run and keeps its message for the run to show;
// the lines after it are not tried, even once the folder is there.
TEST_F(PortLog, TheFirstFailureIsKeptAndEndsTheLogForTheRun) {
  load({0xD3, 0x02, 0xDB, 0x02});
  m->devices.log_in_out = true;
  m->devices.last_path = (folder / "missing" / "").string();
  z80_step(*m);
  EXPECT_TRUE(m->devices.io_log_failed);
  // The words in brackets are the system's own text for a missing folder and may differ on another
  // platform.
  EXPECT_EQ(m->devices.io_log_error, "The port log file " + (folder / "missing" / "io.txt").string() +
                                         " can not be written (No such file or directory). The simulation goes on "
                                         "without logging IN and OUT instructions.");
  m->devices.io_log_error.clear();  // shown
  // From here on a new attempt would succeed and leave io.txt behind, so the check for the file
  // can tell "not tried" from "failed again".
  std::filesystem::create_directories(folder / "missing");
  z80_step(*m);
  EXPECT_EQ(m->devices.io_log_error, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing" / "io.txt"));
}

}  // namespace
}  // namespace corvanta::testing
