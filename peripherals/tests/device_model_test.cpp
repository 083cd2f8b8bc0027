// The devices as the program and the user see them: who answers a read, what a write reaches,
// and the user's switching, latches and queue.
#include <gtest/gtest.h>

#include "peripherals/device_model.h"
#include "quiet_bus.h"

namespace corvanta {
namespace {

// Sets up devices in a PeripheralState, lets a BusMachine read and write ports or calls the model
// directly, and compares latches, port cells and returned redraw masks. The read tests are a
// table: each ReadCase lists its Device rows, and the one WhoAnswers body builds them and performs
// the INs. The order seen there is one-shot values first, then the queue, then the latch of the
// highest IN device, and last the port cell. The remaining tests cover OUT, switching off and the
// copying of latches into ports.
struct Device {
  int n;
  bool input;
  int32_t port;
  int32_t value;
  int32_t oneshot = -1;
};

// The length of reads also sets how many INs are made, so a case that should show a value being
// used up needs one more entry than the values it uses. The rows below fill the fields by
// position, so their order matters.
struct ReadCase {
  const char* name;
  std::vector<Device> devices;
  std::string queue;  // device 6 on port 10h when not empty
  bool prompt = false;
  std::vector<int> reads;  // the bytes successive INs from port 10h give
  int prompts = 0;
};

class WhoAnswers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WhoAnswers, ReadsOfPort10h) {
  const ReadCase& c = GetParam();
  BusMachine bus;
  // No device in the table holds AAh, so an AAh read can only mean that none of them answered.
  bus.machine->io_ports[0x10] = 0xAA;
  bus.devices().prompt_before_in = c.prompt;
  for (const Device& d : c.devices) {
    switch_device_on(bus.devices(), d.n, d.port);
    // Switching to IN loads the latch from the port cell, so the case's own value has to be set
    // after it or AAh would replace it.
    if (d.input) set_device_input(bus.devices(), d.n, bus.machine->io_ports);
    set_device_value(bus.devices(), d.n, d.value);
    set_oneshot(bus.devices(), d.n, d.oneshot);
  }
  if (!c.queue.empty()) {
    switch_device_on(bus.devices(), queue_device, 0x10);
    queue_bytes(bus.devices(), c.queue, typed_text);
  }
  std::vector<int> reads;
  // An IN can change the next answer, because it uses up a one-shot value or a queued byte.
  for (size_t i = 0; i < c.reads.size(); ++i) reads.push_back(bus.in(0x10));
  EXPECT_EQ(reads, c.reads);
  EXPECT_EQ(bus.bus.prompts, c.prompts);
  // Each queued byte has its kind stored beside it; the two must stay the same length after bytes
  // are taken.
  EXPECT_EQ(bus.devices().device_input_queue.kinds().size(), bus.devices().device_input_queue.size());
}

// In OneShotsLowestFirst the one-shots go from the lowest device up, 55h from device 1 and 77h
// from device 3, and then the highest latch answers with 03h. With the prompt on, a latch of 12h
// is passed over for the prompt's EEh, but a waiting one-shot or queued byte is given without
// asking. The names become test names, so they hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Devices, WhoAnswers,
    ::testing::Values(ReadCase{"NoDeviceTheCell", {}, "", false, {0xAA, 0xAA}},
                      ReadCase{"HighestLatchWins", {{1, true, 0x10, 0x12}, {2, true, 0x10, 0x34}}, "", false, {0x34}},
                      ReadCase{"OneShotBeatsLatchesThenLatch",
                               {{2, true, 0x10, 0x34}, {3, true, 0x10, 0x56, 0x77}},
                               "",
                               false,
                               {0x77, 0x56}},
                      ReadCase{"OneShotsLowestFirst",
                               {{1, true, 0x10, 0x01, 0x55}, {3, true, 0x10, 0x03, 0x77}},
                               "",
                               false,
                               {0x55, 0x77, 0x03}},
                      ReadCase{"QueueBeforeLatch", {{1, true, 0x10, 0x12}}, "AB", false, {0x41, 0x42, 0x12}},
                      ReadCase{"OneShotBeforeQueue", {{1, true, 0x10, 0x12, 0x99}}, "A", false, {0x99, 0x41, 0x12}},
                      ReadCase{"OutDeviceDoesNotAnswer", {{1, false, 0x10, 0x12}}, "", false, {0xAA}},
                      ReadCase{"OtherPortDoesNotAnswer", {{1, true, 0x11, 0x12}}, "", false, {0xAA}},
                      ReadCase{"LatchStillPrompts", {{1, true, 0x10, 0x12}}, "", true, {0xEE}, 1},
                      ReadCase{
                          "OneShotAndQueueDoNotPrompt", {{1, true, 0x10, 0x12, 0x31}}, "Z", true, {0x31, 0x5A}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceWrites, AnOutReachesEveryOutDeviceOnThePortAndTheTextDevice) {
  BusMachine bus;
  PeripheralState& s = bus.devices();
  switch_device_on(s, 1, 0x20);
  switch_device_on(s, 2, 0x20);
  switch_device_on(s, 3, 0x20);
  set_device_input(s, 3, bus.machine->io_ports);
  switch_device_on(s, output_device, 0x20);
  bus.out(0x20, 0x41);
  // The second write replaces the 41h in both OUT latches, while the text keeps its single "A".
  bus.out(0x20, 0x00);
  EXPECT_EQ(s.device[1].device_value, 0x00);
  EXPECT_EQ(s.device[2].device_value, 0x00);
  EXPECT_EQ(s.device[3].device_value, 0x00) << "an IN device keeps its latch";
  EXPECT_EQ(s.device_output_text.text(), "A") << "a written 0 adds no character";
}

TEST(DeviceWrites, OutsideReadersSeeTheOutLatchAndUserWritesReachOnlyInLatches) {
  BusMachine bus;
  PeripheralState& s = bus.devices();
  switch_device_on(s, 1, 0x30);
  set_device_input(s, 1, bus.machine->io_ports);
  set_device_value(s, 1, 0x11);
  switch_device_on(s, 2, 0x30);
  bus.out(0x30, 0x5A);
  EXPECT_EQ(bus.in(0x30), 0x11);
  EXPECT_EQ(device_out_latch_read(s, 0x30, bus.machine->io_ports[0x30]), 0x5A);
  // No device is on port 31h, so the third argument comes back as the answer.
  EXPECT_EQ(device_out_latch_read(s, 0x31, 0x07), 0x07);

  // The result is a mask of the devices changed: only IN device 1 takes the 44h, the OUT device on
  // the same port keeps 5Ah, and a port without a device gives 0.
  EXPECT_EQ(device_latch_write(s, 0x30, 0x44), device_bit(1));
  EXPECT_EQ(s.device[1].device_value, 0x44);
  EXPECT_EQ(s.device[2].device_value, 0x5A);
  EXPECT_EQ(device_latch_write(s, 0x31, 0x44), 0u);
}

TEST(DeviceSwitching, OffResetsADeviceAndOnKeepsItsDirection) {
  PeripheralState s;
  PortCells ports{};
  ports[0x40] = 0x99;
  switch_device_on(s, 4, 0x40);
  set_device_input(s, 4, ports);
  EXPECT_EQ(s.device[4].device_value, 0x99) << "IN takes the port cell";
  set_oneshot(s, 4, 0x10);
  // The mask names what has to be redrawn: the device itself and the one-shot boxes, as its
  // waiting value is dropped too.
  EXPECT_EQ(switch_device_off(s, 4), device_bit(4) | oneshot_boxes);
  EXPECT_FALSE(s.device[4].device_input);
  EXPECT_EQ(s.device[4].device_port, 0);
  EXPECT_EQ(s.device[4].device_value, 0);
  EXPECT_EQ(s.device[4].device_oneshot, -1);
  switch_device_on(s, 4, 0x41);
  EXPECT_FALSE(s.device[4].device_input);

  // Switching the queue device off must empty the bytes and their kinds together.
  queue_bytes(s, "xy", typed_text);
  switch_device_off(s, queue_device);
  EXPECT_TRUE(s.device_input_queue.empty());
  EXPECT_TRUE(s.device_input_queue.kinds().empty());
}

TEST(DeviceLatches, BitCellsAndTheRedrawRule) {
  PeripheralState s;
  PortCells ports{};
  switch_device_on(s, 1, 0x10);
  set_device_input(s, 1, ports);
  // A toggle changes the latch alone, 00h to 80h here; the port cell follows when latch_into_port
  // copies it.
  toggle_device_bit(s, 1, 7);
  latch_into_port(s, 1, ports);
  EXPECT_EQ(ports[0x10], 0x80);
  toggle_device_bit(s, 1, 7);
  toggle_device_bit(s, 1, 0);
  latch_into_port(s, 1, ports);
  EXPECT_EQ(ports[0x10], 0x01);
  set_device_output(s, 1);
  set_device_value(s, 1, 0x55);
  latch_into_port(s, 1, ports);
  EXPECT_EQ(ports[0x10], 0x01) << "an OUT device's latch stays out of the port cell";
}

}  // namespace
}  // namespace corvanta
