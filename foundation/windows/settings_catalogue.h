// The settings the shared window services read (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::window_settings {

inline constexpr Setting main_font = text_setting("Main Font", "Tahoma");
inline constexpr Setting messages_duration = number_as_stored("Messages Duration", 3);
inline constexpr Setting messages_mode = number_as_stored("Messages Mode", 1);
inline constexpr Setting save_always_on_top = text_setting("Save Always On Top", "1");
inline constexpr Setting save_positions = text_setting("Save Positions", "ON");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&main_font, &messages_duration, &messages_mode, &save_always_on_top,
                                      &save_positions};

}  // namespace corvanta::window_settings
