// The settings the editors' appearance is read from (see foundation/setting.h): "EC ..." for the
// BASIC editors, "EA ..." for the assembler editors.
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::editor_settings {

// Point sizes: far beyond any text an editor shows, short of what text layout cannot lay out in
// reasonable time. The screens scaled above 100 % take a smaller default (load_editor_settings).
inline constexpr int32_t font_size_limit = 500;
// Colours as R + 256 G + 65536 B, each with a default of its own; a switch is stored as -1 (on)
// or 0, and any non-zero reads on.
inline constexpr int32_t colour_limit = 0xFFFFFF;

inline constexpr Setting ec_font_name = text_setting("EC FontName", "Lucida Console");
inline constexpr Setting ec_font_size = bounded_number("EC FontSize", 10, 1, font_size_limit);
inline constexpr Setting ec_colours = bounded_number("EC Color*", 0, 0, colour_limit);
inline constexpr Setting ec_auto_case = on_off_setting("EC AutoCaseControl", -1);
inline constexpr Setting ec_auto_format = on_off_setting("EC AutoFormatText", 0);
inline constexpr Setting ec_line_wrapping = on_off_setting("EC LineWrapping", -1);

inline constexpr Setting ea_font_name = text_setting("EA FontName", "Lucida Console");
inline constexpr Setting ea_font_size = bounded_number("EA FontSize", 10, 1, font_size_limit);
inline constexpr Setting ea_colours = bounded_number("EA Color*", 0, 0, colour_limit);
inline constexpr Setting ea_line_wrapping = on_off_setting("EA LineWrapping", 0);

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&ec_font_name,   &ec_font_size,     &ec_colours,   &ec_auto_case,
                                      &ec_auto_format, &ec_line_wrapping, &ea_font_name, &ea_font_size,
                                      &ea_colours,     &ea_line_wrapping};

}  // namespace corvanta::editor_settings
