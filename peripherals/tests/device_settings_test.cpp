// The port devices' stored configuration read, saved and read back, hand-edited ports clamped.
#include <gtest/gtest.h>

#include <map>

#include "map_settings.h"
#include "peripherals/device_settings.h"

namespace corvanta {
namespace {

// Passes device states through save_device_settings and load_device_settings with a MapSettings
// between them, so the tests can look at the stored names and texts as well as at the state that
// comes back. Ports are stored as decimal text, latches are not stored, and loading takes an IN
// device's latch from the port cell.
TEST(DeviceSettings, StoredPortNumbersReadAsTheirLeadingNumberWithinAByte) {
  // A half rounds to the even number, so "12.5" is 12 and "13.5" is 14. Numbers outside 0..255
  // give port 0, not the nearest limit.
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"16", 16}, {" 255", 255}, {"abc", 0}, {"12.5", 12}, {"13.5", 14}, {"256", 0}, {"-1", 0}, {"99999999999", 0}};
  for (const auto& [text, port] : cases) EXPECT_EQ(stored_port_number(text), port) << text;
}

TEST(DeviceSettings, ASavedConfigurationLoadsBackWithLatchesFromThePortCells) {
  PeripheralState s;
  PortCells ports{};
  ports[0x10] = 0x5A;
  switch_device_on(s, 1, 0x10);
  set_device_input(s, 1, ports);
  switch_device_on(s, 2, 0x20);
  switch_device_on(s, output_device, 0x30);
  set_oneshot(s, 1, 0x42);
  MapSettings settings;
  save_device_settings(s, settings);
  EXPECT_EQ(s.device[1].device_oneshot, -1) << "saving drops one-shot values";
  EXPECT_EQ(settings.values["Device 1"], "ON");
  EXPECT_EQ(settings.values["Device 1 Input"], "ON");
  EXPECT_EQ(settings.values["Device 2 Port Number"], "32");
  EXPECT_EQ(settings.values["Device 6"], "OFF");

  PeripheralState loaded;
  // The cell differs from the 5Ah it held at saving, so a latch of 66h after loading can only have
  // come from the cell.
  ports[0x10] = 0x66;
  const DeviceRedraws shown = load_device_settings(loaded, ports, settings);
  // Only the devices that were switched on are in the mask, together with the one-shot boxes.
  EXPECT_EQ(shown, device_bit(1) | device_bit(2) | device_bit(output_device) | oneshot_boxes);
  EXPECT_TRUE(loaded.device[1].device_input);
  EXPECT_EQ(loaded.device[1].device_value, 0x66);
  EXPECT_EQ(loaded.device[2].device_port, 0x20);
  EXPECT_EQ(loaded.output_device_port, 0x30);
  EXPECT_FALSE(loaded.queue_device_on);
}

TEST(DeviceSettings, EveryDeviceIsStoredUnderItsOwnNumber) {
  PeripheralState s;
  PortCells ports{};
  // Each device gets a port of its own, 11h, 22h up to 66h, so a value stored under another
  // device's number would show.
  for (int n = 1; n <= 6; ++n) switch_device_on(s, n, 0x10 * n + n);
  for (int n = 1; n <= 4; ++n) set_device_input(s, n, ports);
  MapSettings settings;
  save_device_settings(s, settings);
  for (int n = 1; n <= 6; ++n) {
    const std::string device = "Device " + std::to_string(n);
    EXPECT_EQ(settings.values[device], "ON") << device;
    EXPECT_EQ(settings.values[device + " Port Number"], std::to_string(0x10 * n + n)) << device;
    if (n <= 4) {
      EXPECT_EQ(settings.values[device + " Input"], "ON") << device;
    }
  }
  // Six devices with a switch and a port make 12 names, and the Input entries of devices 1 to 4
  // make 16.
  EXPECT_EQ(settings.values.size(), 16u) << "no other names";
}

TEST(DeviceSettings, AHandEditedPortOutOfRangeIsPortZero) {
  MapSettings settings;
  // 4096 does not fit a byte and becomes port 0, which is why the latch below is the 12h of cell
  // 0.
  settings.values = {
      {"Device 1", "ON"}, {"Device 1 Input", "ON"}, {"Device 1 Port Number", "4096"}, {"Device 6", "on"}};
  PeripheralState s;
  PortCells ports{};
  ports[0] = 0x12;
  load_device_settings(s, ports, settings);
  EXPECT_EQ(s.device[1].device_port, 0);
  EXPECT_EQ(s.device[1].device_value, 0x12);
  EXPECT_FALSE(s.queue_device_on) << "only ON switches a device on";
  EXPECT_EQ(settings.values["Device 5 Port Number"], "0") << "missing values are written back";
}

}  // namespace
}  // namespace corvanta
