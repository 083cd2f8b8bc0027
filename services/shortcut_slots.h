// The slots of the shortcuts panel: three lines of nine command indices and the number of
// lines shown, with their settings ("Shortcut Frame Line<N> <slot>", "Shortcut Frame Lines").
// The store is the only lasting copy: every load validates, compacts and writes it back.
#pragma once

#include <array>
#include <cstdint>

namespace corvanta {

class SettingsStore;

inline constexpr int shortcut_line_count = 3;
inline constexpr int shortcut_slots_per_line = 9;

using ShortcutLine = std::array<int32_t, shortcut_slots_per_line>;

struct ShortcutSlots {
  std::array<ShortcutLine, shortcut_line_count> shortcut_slots{};  // 0 = empty slot
  int32_t shortcut_lines = 0;                                      // 0 (panel off) to 3

  // Closes the gaps inside each line; the filled slots keep their order.
  void compact_shortcut_slots();
  // Moves filled lines up over empty ones and lowers shortcut_lines past empty trailing lines.
  void compact_shortcut_lines();
};

// Reads the 28 values (missing ones written as 0), empties slots outside 0..command_count,
// turns a line count outside 0..3 into 0, then saves.
ShortcutSlots load_shortcut_frame(SettingsStore& store, int32_t command_count);
// Compacts the slots, then writes all 28 values.
void save_shortcut_frame(SettingsStore& store, ShortcutSlots& panel_slots);

}  // namespace corvanta
