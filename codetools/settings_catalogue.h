// The settings of the code tools' windows (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::codetools_settings {

inline constexpr Setting file_load_filter_index = fallback_number("File Load Filter Index", 1, 1, 16);
inline constexpr Setting listing_without_opcodes = text_setting("Listing Without Opcodes", "OFF");
inline constexpr Setting disassembler_auto_load = on_off_setting("Disassembler Auto Load", 1);
inline constexpr Setting disassembler_load_offset = bounded_number("Disassembler Load Offset Address", 0, 0, 0xFFFF);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&file_load_filter_index, &listing_without_opcodes, &disassembler_auto_load,
                                      &disassembler_load_offset};

}  // namespace corvanta::codetools_settings
