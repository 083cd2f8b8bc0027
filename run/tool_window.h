// The tool windows by their numbers in the window registry: the windows' places, Auto Start
// Options and the session a start reopens are stored under these numbers.
#pragma once

#include <cstdint>

namespace corvanta {

enum class ToolWindow : int16_t {
  memory_editor = 2,
  memory_editor_2 = 3,
  memory_editor_3 = 4,
  peripheral_devices = 5,
  video_memory_screen = 7,
  breakpoints_manager = 8,
  disassembler = 9,
  ieee754_tool = 13,
  basic_compiler = 16,
  assembler = 17,
  io_ports_editor = 20,
  external_modules = 21,
  memory_mapped_terminal = 22,
  zx_spectrum = 23,
  port_terminal = 25,
  simulation_log_viewer = 26,
  interactive_assembler = 27,
  watch_variables = 39,
  viewer = 63,
};

// The window's number in the window registry.
constexpr int16_t window_number_of(ToolWindow window) { return static_cast<int16_t>(window); }

}  // namespace corvanta
