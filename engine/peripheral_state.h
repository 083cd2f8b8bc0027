// What the bus needs to know about the simulated peripherals: the terminals' register
// addresses, the four port devices with the output text device and the input queue, the ZX
// Spectrum keyboard and screen marks, and the port-log options. The windows that own these
// devices fill the fields; the bus reads and updates them in its fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "byte_queue.h"
#include "output_text.h"

namespace corvanta {

// Status/data registers of one terminal, memory-mapped (addresses) or port-mapped (ports).
struct TerminalConfig {
  bool active = false;  // its window is loaded
  int32_t out_addr = 0, out_ctrl = 0, out_ctrl_bit = 0, out_busy_time = 0;
  int64_t out_stamp = 0;  // clock-cycle count when the last byte was sent
  int32_t in_addr = 0, in_ctrl = 0, in_ctrl_bit = 0;
};

// Devices 1..4: a latched byte on a port, read by IN or written by OUT.
struct PortDevice {
  bool device_on = false;
  bool device_input = false;  // true = IN device
  int32_t device_port = 0;
  int32_t device_value = 0;
  int32_t device_oneshot = -1;  // -1 = none
};

struct PeripheralState {
  // Bus options.
  bool prompt_before_in = true;
  // Set when the IN prompt ran, during which window events may have run; z80_run clears it
  // first and ends its batch after such a step.
  bool in_prompt_ran = false;
  bool log_in_out = false;
  std::string last_path;  // folder of io.txt, ending in a separator
  bool io_logged = false;
  bool io_log_failed = false;  // io.txt could not be written: no more lines this run
  std::string io_log_error;    // the failure's message, until the run has shown it
  std::string io_log_failure;  // the failure as Stop's summary tells it

  TerminalConfig mmterm;  // memory-mapped terminal
  TerminalConfig ioterm;  // port-mapped terminal

  std::array<PortDevice, 5> device{};  // index 1..4 used
  bool output_device_on = false;       // device 5: output text
  int32_t output_device_port = 0;
  OutputText device_output_text;
  bool queue_device_on = false;  // device 6: input queue
  int32_t queue_device_port = 0;
  ByteQueue device_input_queue;  // with a marker per queued byte

  bool zx_interface_on = false;
  std::string zx_key;          // name of the held key, or empty
  bool zx_caps_shift = false;  // CAPS SHIFT held beside it: the PC's Shift is down
  int32_t zx_border = 0;
  bool zx_screen_dirty = false;
  std::array<bool, 6144> zx_bitmap_dirty{};
  std::array<bool, 768> zx_attr_dirty{};
};

}  // namespace corvanta
