// The settings of the machine views and the peripherals: the devices, the module slots, the
// terminals, the Video Memory Screen, the ZX Spectrum ROM Interface and the Memory Editor's
// tracking (see foundation/setting.h).
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "foundation/setting.h"

namespace corvanta::peripherals_settings {

// Peripheral Devices: each device's switch and port ("ON"/"OFF", a decimal port), and whether
// devices 1-4 are inputs.
inline constexpr Setting device_1 = text_setting("Device 1", "OFF");
inline constexpr Setting device_2 = text_setting("Device 2", "OFF");
inline constexpr Setting device_3 = text_setting("Device 3", "OFF");
inline constexpr Setting device_4 = text_setting("Device 4", "OFF");
inline constexpr Setting device_5 = text_setting("Device 5", "OFF");
inline constexpr Setting device_6 = text_setting("Device 6", "OFF");
inline constexpr Setting device_1_input = text_setting("Device 1 Input", "OFF");
inline constexpr Setting device_2_input = text_setting("Device 2 Input", "OFF");
inline constexpr Setting device_3_input = text_setting("Device 3 Input", "OFF");
inline constexpr Setting device_4_input = text_setting("Device 4 Input", "OFF");
inline constexpr Setting device_1_port = text_setting("Device 1 Port Number", "0");
inline constexpr Setting device_2_port = text_setting("Device 2 Port Number", "0");
inline constexpr Setting device_3_port = text_setting("Device 3 Port Number", "0");
inline constexpr Setting device_4_port = text_setting("Device 4 Port Number", "0");
inline constexpr Setting device_5_port = text_setting("Device 5 Port Number", "0");
inline constexpr Setting device_6_port = text_setting("Device 6 Port Number", "0");
inline constexpr std::array device_switches{&device_1, &device_2, &device_3, &device_4, &device_5, &device_6};
inline constexpr std::array device_inputs{&device_1_input, &device_2_input, &device_3_input, &device_4_input};
inline constexpr std::array device_ports{&device_1_port, &device_2_port, &device_3_port,
                                         &device_4_port, &device_5_port, &device_6_port};

// External Modules: the object of each slot, "OFF" for none.
inline constexpr Setting external_module_1 = text_setting("External Module 1", "OFF");
inline constexpr Setting external_module_2 = text_setting("External Module 2", "OFF");
inline constexpr Setting external_module_3 = text_setting("External Module 3", "OFF");
inline constexpr Setting external_module_4 = text_setting("External Module 4", "OFF");
inline constexpr Setting external_module_5 = text_setting("External Module 5", "OFF");
inline constexpr std::array module_slots{&external_module_1, &external_module_2, &external_module_3, &external_module_4,
                                         &external_module_5};
// The folder Register Module starts in; its reader knows the default (the program's folder).
inline constexpr Setting last_module_path = text_setting("Last External Module Path", "");

// The two terminals: data and status registers, a memory address (0-FFFFh) for the memory
// mapped one, a port (0-FFh) for the other; a scheme outside 0..4 reads as the default. The busy
// time in clock cycles reads as stored: the 0-10000 its prompt allows is for a typed value, and
// any number of cycles after the last byte sent is a time the bus can wait.
inline constexpr Setting mm_out_addr = bounded_number("IO Terminal Out Addr", 0xA001, 0, 0xFFFF);
inline constexpr Setting mm_out_ctrl = bounded_number("IO Terminal Out Ctrl", 0xA000, 0, 0xFFFF);
inline constexpr Setting mm_out_ctrl_bit = bounded_number("IO Terminal Out Ctrl Bit", 1, 0, 7);
inline constexpr Setting mm_out_busy_time = number_as_stored("IO Terminal Out Busy Time", 0);
inline constexpr Setting mm_in_addr = bounded_number("IO Terminal In Addr", 0xA001, 0, 0xFFFF);
inline constexpr Setting mm_in_ctrl = bounded_number("IO Terminal In Ctrl", 0xA000, 0, 0xFFFF);
inline constexpr Setting mm_in_ctrl_bit = bounded_number("IO Terminal In Ctrl Bit", 0, 0, 7);
inline constexpr Setting mm_colour_scheme = fallback_number("IO Terminal Color Scheme", 0, 0, 4);
inline constexpr Setting mm_small_letters = on_off_setting("IO Terminal Keyboard Small Letters", 0);
inline constexpr Setting port_out_addr = bounded_number("IO Terminal2 Out Addr", 0xFF, 0, 0xFF);
inline constexpr Setting port_out_ctrl = bounded_number("IO Terminal2 Out Ctrl", 0xFE, 0, 0xFF);
inline constexpr Setting port_out_ctrl_bit = bounded_number("IO Terminal2 Out Ctrl Bit", 1, 0, 7);
inline constexpr Setting port_out_busy_time = number_as_stored("IO Terminal2 Out Busy Time", 0);
inline constexpr Setting port_in_addr = bounded_number("IO Terminal2 In Addr", 0xFF, 0, 0xFF);
inline constexpr Setting port_in_ctrl = bounded_number("IO Terminal2 In Ctrl", 0xFE, 0, 0xFF);
inline constexpr Setting port_in_ctrl_bit = bounded_number("IO Terminal2 In Ctrl Bit", 0, 0, 7);
inline constexpr Setting port_colour_scheme = fallback_number("IO Terminal2 Color Scheme", 0, 0, 4);
inline constexpr Setting port_small_letters = on_off_setting("IO Terminal2 Keyboard Small Letters", 0);
// The ASCII Keyboard's "Small Letters", a text read by its leading number.
inline constexpr Setting keyboard_small_letters = text_setting("Keyboard Small Letters", "0");

// Video Memory Screen: its window brings the address, columns and rows into range itself.
inline constexpr Setting video_address = number_as_stored("Video Addr", 0x4000);
inline constexpr Setting video_columns = number_as_stored("Video Cols", 32);
inline constexpr Setting video_rows = number_as_stored("Video Rows", 24);
inline constexpr Setting video_colour_scheme = number_as_stored("Video Color Scheme", 0);

// ZX Spectrum ROM Interface. A period beyond 2^30 T states would overflow the count towards it.
inline constexpr Setting zx_interrupts_period = bounded_number("ZX Spectrum ROM Interface - Interrupts Period", 10000,
                                                               std::numeric_limits<int32_t>::min(), 1 << 30);
inline constexpr Setting zx_flash_load = on_off_setting("ZX Spectrum ROM Interface - Flash Load", 0);
inline constexpr Setting zx_do_not_stretch =
    on_off_setting("ZX Spectrum ROM Interface - Do Not Stretch At Higher DPI", 0);

// Memory Editor 1: tracking of reads and writes, its range and the Ultimate rate's optimization.
inline constexpr Setting memory_track_rw = on_off_setting("Memory Editor 1 Track R/W Access", 1);
inline constexpr Setting memory_track_start = bounded_number("Memory Editor 1 Track R/W Range Start", 0, 0, 0xFFFF);
inline constexpr Setting memory_track_end = bounded_number("Memory Editor 1 Track R/W Range End", 0xFFFF, 0, 0xFFFF);
inline constexpr Setting memory_track_optimization = on_off_setting("Memory Editor 1 Track R/W Optimization", 1);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&device_1,
                                      &device_2,
                                      &device_3,
                                      &device_4,
                                      &device_5,
                                      &device_6,
                                      &device_1_input,
                                      &device_2_input,
                                      &device_3_input,
                                      &device_4_input,
                                      &device_1_port,
                                      &device_2_port,
                                      &device_3_port,
                                      &device_4_port,
                                      &device_5_port,
                                      &device_6_port,
                                      &external_module_1,
                                      &external_module_2,
                                      &external_module_3,
                                      &external_module_4,
                                      &external_module_5,
                                      &last_module_path,
                                      &mm_out_addr,
                                      &mm_out_ctrl,
                                      &mm_out_ctrl_bit,
                                      &mm_out_busy_time,
                                      &mm_in_addr,
                                      &mm_in_ctrl,
                                      &mm_in_ctrl_bit,
                                      &mm_colour_scheme,
                                      &mm_small_letters,
                                      &port_out_addr,
                                      &port_out_ctrl,
                                      &port_out_ctrl_bit,
                                      &port_out_busy_time,
                                      &port_in_addr,
                                      &port_in_ctrl,
                                      &port_in_ctrl_bit,
                                      &port_colour_scheme,
                                      &port_small_letters,
                                      &keyboard_small_letters,
                                      &video_address,
                                      &video_columns,
                                      &video_rows,
                                      &video_colour_scheme,
                                      &zx_interrupts_period,
                                      &zx_flash_load,
                                      &zx_do_not_stretch,
                                      &memory_track_rw,
                                      &memory_track_start,
                                      &memory_track_end,
                                      &memory_track_optimization};

}  // namespace corvanta::peripherals_settings
