/*
 * Carries out the user's operations on the devices by changing PeripheralState and returning a
 * mask of the views to redraw. Devices 1 to 4 live in an array indexed by their number, while the
 * output and queue devices have fields of their own, which is why the switching functions branch
 * on n. The functions draw nothing and, apart from latch_into_port, leave the port cells alone, so
 * the caller must act on the mask and keep the cells in step.
 */
#include "device_model.h"

namespace corvanta {

// Any n other than 5 or 6 indexes the array unchecked, so callers must pass 1 to 6.
bool device_on(const PeripheralState& s, int n) {
  if (n == output_device) return s.output_device_on;
  if (n == queue_device) return s.queue_device_on;
  return s.device[n].device_on;
}

int32_t device_port(const PeripheralState& s, int n) {
  if (n == output_device) return s.output_device_port;
  if (n == queue_device) return s.queue_device_port;
  return s.device[n].device_port;
}

void latch_into_port(const PeripheralState& s, int n, PortCells& ports) {
  const PortDevice& d = s.device[n];
  // The mask keeps the index inside the 256 cells, and the cast stores only the low byte of the
  // latch.
  if (d.device_input) ports[d.device_port & 0xFF] = static_cast<uint8_t>(d.device_value);
}

// Several devices may share a port and each takes the value: a match on devices 1 and 3 returns 2
// | 8 = 10.
DeviceRedraws device_latch_write(PeripheralState& s, int32_t port, int32_t value) {
  DeviceRedraws changed = 0;
  for (int n = 1; n <= 4; ++n) {
    PortDevice& d = s.device[n];
    if (!d.device_on || !d.device_input || d.device_port != port) continue;
    d.device_value = value;
    changed |= device_bit(n);
  }
  return changed;
}

int32_t device_out_latch_read(const PeripheralState& s, int32_t port, int32_t cell) {
  int32_t seen = cell;
  for (int n = 1; n <= 4; ++n) {
    const PortDevice& d = s.device[n];
    // No break here: a later match overwrites an earlier one, which lets the highest number win.
    if (d.device_on && !d.device_input && d.device_port == port) seen = d.device_value;
  }
  return seen;
}

// Only the switch and the port change; direction, latch and one-shot value stay as they were.
DeviceRedraws switch_device_on(PeripheralState& s, int n, int32_t port) {
  if (n == output_device) {
    s.output_device_on = true;
    s.output_device_port = port;
  } else if (n == queue_device) {
    s.queue_device_on = true;
    s.queue_device_port = port;
  } else {
    s.device[n].device_on = true;
    s.device[n].device_port = port;
  }
  return device_bit(n);
}

DeviceRedraws switch_device_off(PeripheralState& s, int n) {
  if (n == output_device) {
    s.output_device_on = false;
    s.output_device_port = 0;
    s.device_output_text.clear();
    return device_bit(n);
  }
  if (n == queue_device) {
    s.queue_device_on = false;
    s.queue_device_port = 0;
    return clear_input_queue(s);
  }
  s.device[n] = PortDevice{};
  // The reset also drops the one-shot value, so those boxes need redrawing too.
  return device_bit(n) | oneshot_boxes;
}

// The latch is read from the device's current port, so the port must be set before this call.
DeviceRedraws set_device_input(PeripheralState& s, int n, const PortCells& ports) {
  PortDevice& d = s.device[n];
  d.device_input = true;
  d.device_value = ports[d.device_port & 0xFF];
  return device_bit(n);
}

// The latch keeps its value, so only the one-shot boxes are reported as changed.
DeviceRedraws set_device_output(PeripheralState& s, int n) {
  s.device[n].device_input = false;
  s.device[n].device_oneshot = -1;
  return oneshot_boxes;
}

DeviceRedraws set_device_value(PeripheralState& s, int n, int32_t value) {
  s.device[n].device_value = value & 0xFF;
  return device_bit(n);
}

DeviceRedraws toggle_device_bit(PeripheralState& s, int n, int bit) {
  // With latch 81h, bit 0 gives 80h and bit 7 gives 01h.
  return set_device_value(s, n, s.device[n].device_value ^ (1 << bit));
}

DeviceRedraws set_oneshot(PeripheralState& s, int n, int32_t value) {
  s.device[n].device_oneshot = value;
  return oneshot_boxes;
}

DeviceRedraws clear_oneshots(PeripheralState& s) {
  for (int n = 1; n <= 4; ++n) s.device[n].device_oneshot = -1;
  return oneshot_boxes;
}

DeviceRedraws clear_output_text(PeripheralState& s) {
  s.device_output_text.clear();
  return device_bit(output_device);
}

DeviceRedraws clear_input_queue(PeripheralState& s) {
  s.device_input_queue.clear();
  return device_bit(queue_device);
}

// One kind marks the whole batch, so bytes entered in different ways need separate calls.
DeviceRedraws queue_bytes(PeripheralState& s, const std::string& bytes, QueueKind kind) {
  s.device_input_queue.push(bytes, kind);
  return device_bit(queue_device);
}

}  // namespace corvanta
