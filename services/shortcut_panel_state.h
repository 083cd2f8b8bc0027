// What the main window's shortcuts panel and its configuration window share: the command list,
// the slots as last loaded, and the heights and widths their last layouts left behind (pixels).
#pragma once

#include <array>
#include <cstdint>

#include "shortcut_command_list.h"
#include "shortcut_slots.h"

namespace corvanta {

struct ShortcutPanelState {
  ShortcutCommands commands = shortcut_command_list();
  ShortcutSlots panel_slots;
  // The panel height each window's other controls currently make room for.
  int32_t shortcut_main_frame_height = 0;
  int32_t shortcut_config_frame_height = 0;
  // The configuration window's frame width and, per line, the right edge of its last button
  // (0 for a line without buttons): the 95 % rule compares them.
  int32_t shortcut_frame_width = 0;
  std::array<int32_t, shortcut_line_count> shortcut_line_extent{};
};

}  // namespace corvanta
