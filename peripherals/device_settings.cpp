/*
 * Converts the device configuration between text settings and PeripheralState. Loading parses all
 * the texts first, then fills the state and gathers the redraw bits; saving reads the state back
 * through device_on and device_port. Both count devices from 1 over setting tables that start at
 * 0.
 */
#include "device_settings.h"

#include "foundation/checked_number.h"
#include "foundation/leading_decimal.h"
#include "settings_catalogue.h"

namespace corvanta {

using peripherals_settings::device_inputs;
using peripherals_settings::device_ports;
using peripherals_settings::device_switches;

int32_t stored_port_number(const std::string& text) {
  const int32_t port = round_half_even(leading_decimal(text));
  // Rounding comes before the range check, so 254.5 becomes 254, while 255.5 becomes 256 and ends
  // as 0.
  return port >= 0 && port <= 255 ? port : 0;
}

DeviceRedraws load_device_settings(PeripheralState& s, const PortCells& ports, TextSettings& settings) {
  bool on[7] = {};
  for (int n = 1; n <= 6; ++n) on[n] = settings.get_setting(*device_switches[n - 1]) == "ON";
  bool input[5] = {};
  for (int n = 1; n <= 4; ++n) input[n] = settings.get_setting(*device_inputs[n - 1]) == "ON";
  int32_t port[7] = {};
  for (int n = 1; n <= 6; ++n) port[n] = stored_port_number(settings.get_setting(*device_ports[n - 1]));

  DeviceRedraws shown = 0;
  for (int n = 1; n <= 4; ++n) {
    PortDevice& d = s.device[n];
    d.device_on = on[n];
    d.device_input = input[n];
    d.device_port = port[n];
    if (!d.device_on) continue;
    // The port is already within 0..255, so it can index the cells. A device that is off keeps its
    // old latch.
    if (d.device_input) d.device_value = ports[d.device_port];
    shown |= device_bit(n);
  }
  // These two devices have fields of their own, outside s.device.
  s.output_device_on = on[output_device];
  s.output_device_port = port[output_device];
  s.queue_device_on = on[queue_device];
  s.queue_device_port = port[queue_device];
  if (s.output_device_on) shown |= device_bit(output_device);
  if (s.queue_device_on) shown |= device_bit(queue_device);
  return shown | clear_oneshots(s);
}

void save_device_settings(PeripheralState& s, TextSettings& settings) {
  const auto on_off = [](bool on) { return std::string(on ? "ON" : "OFF"); };
  for (int n = 1; n <= 6; ++n) settings.save_setting(*device_switches[n - 1], on_off(device_on(s, n)));
  for (int n = 1; n <= 4; ++n) settings.save_setting(*device_inputs[n - 1], on_off(s.device[n].device_input));
  for (int n = 1; n <= 6; ++n) settings.save_setting(*device_ports[n - 1], std::to_string(device_port(s, n)));
  clear_oneshots(s);
}

}  // namespace corvanta
