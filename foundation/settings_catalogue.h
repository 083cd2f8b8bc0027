// The settings the settings store, the recent-file lists and the Windows-1252 notice read (see
// foundation/setting.h).
#pragma once

#include <array>
#include <string_view>

#include "setting.h"

namespace corvanta::foundation_settings {

inline constexpr Setting remove_deleted_recent_files = on_off_setting("Show Recent Files - Remove Deleted Files", 1);
// The external module libraries the user registered (name to absolute path) and those refused on
// trial (library, and object, to the file's version and the refusal), each in a subkey of its own.
inline constexpr Setting module_libraries = text_setting("External Module Libraries\\*", "");
inline constexpr Setting module_refusals = text_setting("External Module Refusals\\*", "");
// The files the editors read as Windows-1252 whose notice the user has had, one path a value.
inline constexpr Setting windows_1252_files_told = text_setting("Editor Windows-1252 Files\\*", "");

// Every entry above, for the tests that read them all.
inline constexpr std::array catalogue{&remove_deleted_recent_files, &module_libraries, &module_refusals,
                                      &windows_1252_files_told};

// The subkeys a layout reset keeps: what the user set up or was told, not how the windows lie.
// Every other subkey holds a window's design geometry.
inline constexpr std::array kept_by_layout_reset{&module_libraries, &module_refusals, &windows_1252_files_told};

// The subkey a family of one subkey's values lives in: "External Module Libraries".
constexpr std::string_view subkey_of(const Setting& family) { return family.name.substr(0, family.name.find('\\')); }

}  // namespace corvanta::foundation_settings
