// The settings the services read: colours, printing, help, shortcuts, the maker's server and the
// sources and program the system report copies (see foundation/setting.h).
#pragma once

#include <array>

#include "foundation/setting.h"

namespace corvanta::services_settings {

inline constexpr Setting auto_start_asm_file = text_setting("Auto Start Asm File", "");
inline constexpr Setting auto_start_bas_file = text_setting("Auto Start Bas File", "");
inline constexpr Setting auto_start_hex_file = text_setting("Auto Start Hex File", "");

// A stored name no theme carries loads "Original Lite" as well.
inline constexpr Setting color_theme = text_setting("Color Theme", "Original Lite");
inline constexpr Setting color_theme_border = text_setting("Color Theme Border", "1");

// The help viewer: the list's share of the width in 1/10000 (brought into 2000..8000 by the
// viewer and written back) and the text's point size, read within the 6..13 its menu keeps: a
// letter wider than the pane lays the help out for ever.
inline constexpr Setting help_line_position = number_as_stored("Help Line Position", 3000);
inline constexpr Setting help_font_size = bounded_number("Help Font Size", 8, 6, 13);

// The Print dialog's choices; a print run clamps its own copy of the pages and margins.
inline constexpr Setting printer_device = text_setting("Printer Device", "");
inline constexpr Setting printer_font_name = text_setting("Printer Font Name", "Lucida Console");
inline constexpr Setting printer_font_size = number_as_stored("Printer Font Size", 9);
inline constexpr Setting first_page = number_as_stored("Printing - First Page", 1);
inline constexpr Setting last_page = number_as_stored("Printing - Last Page", 0);
inline constexpr Setting margin_horizontal = number_as_stored("Printing - Margin Horizontal", 10);
inline constexpr Setting margin_vertical = number_as_stored("Printing - Margin Vertical", 10);

// The shortcuts panel: its lines, and the command in each slot ("Shortcut Frame Line<line> <slot>",
// 0 for none).
inline constexpr Setting shortcut_lines = fallback_number("Shortcut Frame Lines", 0, 0, 3);
inline constexpr Setting shortcut_slot = fallback_number("Shortcut Frame Line*", 0, 0, 1000);

// The maker's server: "" keeps the update check and the bug report off the network.
inline constexpr Setting maker_server_address = text_setting("Maker Server Address", "");
inline constexpr Setting check_updates_automatically = on_off_setting("Check For Updates Automatically", 0);
inline constexpr Setting announced_version = text_setting("Check For Updates Last New Version", "");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&auto_start_asm_file, &auto_start_bas_file,  &auto_start_hex_file,
                                      &color_theme,         &color_theme_border,   &help_line_position,
                                      &help_font_size,      &printer_device,       &printer_font_name,
                                      &printer_font_size,   &first_page,           &last_page,
                                      &margin_horizontal,   &margin_vertical,      &shortcut_lines,
                                      &shortcut_slot,       &maker_server_address, &check_updates_automatically,
                                      &announced_version};

}  // namespace corvanta::services_settings
