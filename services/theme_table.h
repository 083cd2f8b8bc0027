// The built-in colour themes: 49 named sets of the 17 theme colours, in the order a stored
// name is looked up, and the order the Change Color Theme window lists them in.
#pragma once

#include <QRgb>
#include <QString>
#include <array>

namespace corvanta {

inline constexpr int theme_count = 49;

struct ThemeRow {
  const char* name;
  std::array<QRgb, 17> colors;  // RRGGBB, slots 0..16
};

const std::array<ThemeRow, theme_count>& theme_table();

// A name settings files may still hold that loads "Classic Grey".
inline constexpr char renamed_theme_name[] = "Original Dark";
inline constexpr char renamed_theme_target[] = "Classic Grey";

// The row a stored name loads, compared exactly: its own row, "Classic Grey" for
// "Original Dark", and "Original Lite" for any other text, the empty one included.
const ThemeRow& theme_for_name(const QString& name);

// The names as the Change Color Theme window shows them, row by row, left column first.
const std::array<const char*, theme_count>& theme_pick_list();

}  // namespace corvanta
