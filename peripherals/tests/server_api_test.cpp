// The automation class `server` over a bare machine: ranges, arrays, ports with their device
// latches, the flag byte and the redraws each write asks for.
#include <gtest/gtest.h>

#include <functional>

#include "module_rig.h"
#include "peripherals/device_model.h"

namespace corvanta {
namespace {

// Calls the methods of `ServerApi` directly, with no instruction executed, and looks at the
// machine and at what the rig counted. Writes report back through the `ServerHost` callbacks of
// `ModuleRig`, so `memory_redraws` and `port_redraws` show whether a call was accepted even where
// memory alone could not. The memory and register checks run from a table, each as an action
// followed by a check. Ports and connected modules have tests of their own because they need
// devices or slots set up first.
class Server : public ::testing::Test, public ModuleRig {};

// `act` may hold expectations of its own for what the calls return; `check` sees the machine only
// afterwards and cannot change it. `memory_redraws` is the total for the whole of `act`, counted
// in calls that report a write, not in bytes.
struct ServerCase {
  const char* what;
  std::function<void(ServerApi&, Machine&)> act;
  std::function<void(const Machine&)> check;
  int memory_redraws;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.what; }

class ServerCases : public Server, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ServerCases, ActsWithinItsRangesAndRedrawsOnce) {
  const ServerCase& c = GetParam();
  c.act(api, *m);
  c.check(*m);
  // Counts from zero, since GoogleTest builds a new fixture, and with it a new rig, for each case.
  EXPECT_EQ(memory_redraws, c.memory_redraws);
  EXPECT_EQ(m->last_write_address, -1);  // nothing passes the bus
}

// Tests are named by index because the descriptions contain spaces, which test names may not. A
// case inserted in the middle therefore renames those after it.
INSTANTIATE_TEST_SUITE_P(Server, ServerCases,
                         ::testing::Values(ServerCase{"getmem at the ends of memory",
                                                      [](ServerApi& s, Machine& m) {
                                                        m.memory[0xFFFF] = 0x99;
                                                        EXPECT_EQ(s.getmem(0xFFFF), 0x99);
                                                        // Out of range answers -1, which no byte can be, so
                                                        // it differs from a stored 0 or FFh.
                                                        EXPECT_EQ(s.getmem(0x10000), -1);
                                                        EXPECT_EQ(s.getmem(-1), -1);
                                                      },
                                                      [](const Machine&) {}, 0},
                                           ServerCase{"getmem_arr stops at the top of memory",
                                                      [](ServerApi& s, Machine& m) {
                                                        // The counter must be wider than 16 bits: a
                                                        // `uint16_t` would wrap after FFFFh and the loop
                                                        // would never end.
                                                        for (int a = 0xFFFA; a <= 0xFFFF; ++a)
                                                          m.memory[a] = static_cast<uint8_t>(a & 0xFF);
                                                        // -7 marks elements left untouched. From FFFAh six
                                                        // bytes remain, so elements 0 to 5 are filled and 6
                                                        // to 15 keep the mark.
                                                        std::vector<int32_t> vl(16, -7);
                                                        s.getmem_arr(0xFFFA, vl);
                                                        EXPECT_EQ(vl[0], 0xFA);
                                                        EXPECT_EQ(vl[5], 0xFF);
                                                        EXPECT_EQ(vl[6], -7);
                                                        EXPECT_EQ(vl[15], -7);
                                                        // A start beyond memory copies nothing, so element 0
                                                        // still holds FAh from the call before.
                                                        s.getmem_arr(0x10000, vl);
                                                        EXPECT_EQ(vl[0], 0xFA);
                                                      },
                                                      [](const Machine&) {}, 0},
                                           ServerCase{"setmem writes a byte only",
                                                      [](ServerApi& s, Machine&) {
                                                        // The last call would hide a wrongly stored 256, so
                                                        // the single expected redraw is what proves that the
                                                        // first two calls were dropped.
                                                        s.setmem(0x100, 256);
                                                        s.setmem(0x10000, 1);
                                                        s.setmem(0x100, 255);
                                                      },
                                                      [](const Machine& m) { EXPECT_EQ(m.memory[0x100], 0xFF); }, 1},
                                           ServerCase{"setmem_arr stops at the top of memory",
                                                      [](ServerApi& s, Machine&) {
                                                        // Two of the four elements fit. Address 0 staying 0
                                                        // shows that the third did not wrap round, and one
                                                        // redraw covers the whole array.
                                                        const std::vector<int32_t> vl = {1, 2, 3, 4};
                                                        s.setmem_arr(0xFFFE, vl);
                                                      },
                                                      [](const Machine& m) {
                                                        EXPECT_EQ(m.memory[0xFFFE], 1);
                                                        EXPECT_EQ(m.memory[0xFFFF], 2);
                                                        EXPECT_EQ(m.memory[0], 0);
                                                      },
                                                      1},
                                           ServerCase{"setmem_arr skips elements outside a byte",
                                                      [](ServerApi& s, Machine& m) {
                                                        // The preset 42h tells a skipped element from one
                                                        // cut to a byte, as 300 would become 2Ch. The
                                                        // skipped element still uses up its address, so 3
                                                        // lands at 1002h.
                                                        m.memory[0x1001] = 0x42;
                                                        const std::vector<int32_t> vl = {1, 300, 3};
                                                        s.setmem_arr(0x1000, vl);
                                                        s.setmem_arr(0x1000, {});  // redraws though nothing was copied
                                                      },
                                                      [](const Machine& m) {
                                                        EXPECT_EQ(m.memory[0x1000], 1);
                                                        EXPECT_EQ(m.memory[0x1001], 0x42);
                                                        EXPECT_EQ(m.memory[0x1002], 3);
                                                      },
                                                      2},
                                           ServerCase{"registers and flag bytes as they are",
                                                      [](ServerApi& s, Machine& m) {
                                                        m.reg_f = 0xAA;  // S=1 Z=0 Y=1 H=0 X=1 P=0 N=1 C=0
                                                        m.reg_f_alt = 0x41;
                                                        m.reg_ix = 0xABCD;
                                                        m.reg_h_alt = 0x12;
                                                        m.halt_state = 1;
                                                        // 170 is 128 + 32 + 8 + 2, so Y and X must come
                                                        // through as well; without them the answer would be
                                                        // 130.
                                                        EXPECT_EQ(s.getf(), 170);
                                                        EXPECT_EQ(s.getf1(), 0x41);
                                                        EXPECT_EQ(s.getix(), 0xABCD);
                                                        EXPECT_EQ(s.geth1(), 0x12);
                                                        EXPECT_EQ(s.gethalt(), 1);
                                                      },
                                                      [](const Machine&) {}, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Server, SetioReachesTheInDeviceLatchesAndGetioReadsTheOutLatch) {
  PeripheralState& d = m->devices;
  switch_device_on(d, 1, 0x10);
  set_device_input(d, 1, m->io_ports);
  // With device 1 as an input on port 10h, one write must reach both the port byte and the
  // device's latch, and name that device in the redraw.
  api.setio(0x10, 0x55);
  EXPECT_EQ(m->io_ports[0x10], 0x55);
  EXPECT_EQ(d.device[1].device_value, 0x55);
  EXPECT_EQ(port_redraws, std::vector<DeviceRedraws>{device_bit(1)});
  set_device_output(d, 1);
  // The latch gets a value different from the port's, so the next lines can tell them apart:
  // `setio` changes only the port byte to 66h, while `getio` answers 21h from the latch.
  set_device_value(d, 1, 0x21);
  api.setio(0x10, 0x66);
  EXPECT_EQ(d.device[1].device_value, 0x21);
  EXPECT_EQ(api.getio(0x10), 0x21);
  EXPECT_EQ(api.getio(256), -1);
  // 256 is dropped whole: the port keeps 66h and the two redraws counted are those of 55h and 66h.
  api.setio(0x10, 256);
  EXPECT_EQ(m->io_ports[0x10], 0x66);
  EXPECT_EQ(port_redraws.size(), 2u);
}

TEST_F(Server, WritesReachNoModule) {
  connect({"TestModule.Recorder"});
  // Discards the entry logged when the object was created, which would otherwise fail the check
  // for an empty log.
  take_log();
  api.setmem(0x100, 1);
  api.setio(0x10, 1);
  EXPECT_EQ(take_log(), "");
}

}  // namespace
}  // namespace corvanta
