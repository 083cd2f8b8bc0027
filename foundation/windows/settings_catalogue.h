// The settings the shared window services read (see foundation/setting.h).
#pragma once

#include <array>
#include <limits>

#include "foundation/setting.h"

namespace corvanta::window_settings {

inline constexpr Setting main_font = text_setting("Main Font", "Tahoma");
// The info popup: a duration of 0 or less closes it at its first tick, a mode other than 2
// (docked) shows it centred.
inline constexpr Setting messages_duration = number_as_stored("Messages Duration", 3);
inline constexpr Setting messages_mode = number_as_stored("Messages Mode", 1);
inline constexpr Setting save_always_on_top = text_setting("Save Always On Top", "1");
inline constexpr Setting save_positions = text_setting("Save Positions", "ON");
inline constexpr Setting mouse_wheel_enabled = on_off_setting("Mouse Wheel Enabled", 1);

// A tool window's place: "Window<n> Left", "Top", "Width" and "Height" in twips as decimal text,
// read where the window knows its present place. "Window" begins nothing else the program stores.
inline constexpr Setting window_places = text_setting("Window*", "");
// A window's "Always On Top" box: "On Top <n>", "0" or "1".
inline constexpr Setting on_top_boxes = text_setting("On Top *", "0");

// Resize Windows' percentages (its sliders run from 100 to 200; 50 halves the windows): a window
// 0 or 50 times its size has no place on a screen.
inline constexpr Setting scale_x = bounded_number("Scale X", 100, 10, 400);
inline constexpr Setting scale_1 = bounded_number("Scale 1", 100, 10, 400);
inline constexpr Setting scale_2 = bounded_number("Scale 2", 100, 10, 400);
inline constexpr Setting scale_3 = bounded_number("Scale 3", 100, 10, 400);

// Design geometry of the scaled windows in their subkeys ("Form2\Command1_top"), in twips and
// whole points, read where the control knows its present geometry. A control this far out is
// already far beyond any screen; a point size this large is short of what text layout cannot lay
// out in reasonable time.
inline constexpr int32_t design_extent = 1 << 18;
inline constexpr int32_t font_extent = 500;
inline constexpr Setting design_height = bounded_number("_height", 0, 0, design_extent);
inline constexpr Setting design_width = bounded_number("_width", 0, 0, design_extent);
inline constexpr Setting design_top = bounded_number("_top", 0, -design_extent, design_extent);
inline constexpr Setting design_left = bounded_number("_left", 0, -design_extent, design_extent);
inline constexpr Setting design_font_size = bounded_number("_fontsize", 0, 1, font_extent);

// Counted up at each start.
inline constexpr Setting app_start_counter = bounded_number("App Start Counter", 0, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max() - 1);
// Below 5, the next start resets the windows' layouts (check_layout_reset).
inline constexpr Setting layout_reset_counter = number_as_stored("Reset Windows Layout Settings Counter", 0);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&main_font,
                                      &messages_duration,
                                      &messages_mode,
                                      &save_always_on_top,
                                      &save_positions,
                                      &mouse_wheel_enabled,
                                      &window_places,
                                      &on_top_boxes,
                                      &scale_x,
                                      &scale_1,
                                      &scale_2,
                                      &scale_3,
                                      &design_height,
                                      &design_width,
                                      &design_top,
                                      &design_left,
                                      &design_font_size,
                                      &app_start_counter,
                                      &layout_reset_counter};

}  // namespace corvanta::window_settings
