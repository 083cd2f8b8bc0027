// The commands a shortcuts panel button can carry. Their indices 1..59 are stored in the
// settings, so the order of the table is part of the stored format; 0 is the empty slot. The
// main window keeps the menu item of each command, in the same order.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvanta {

inline constexpr std::size_t shortcut_command_total = 59;

inline const QString empty_shortcut_caption = QStringLiteral("   ");

struct ShortcutCommands {
  int32_t shortcut_command_count = 0;
  // Index 0 holds three blanks in both; a full name is "<menu> - <item>", its caption the text
  // after the first " - ".
  std::vector<QString> shortcut_command_names;
  std::vector<QString> shortcut_command_captions;

  void add_shortcut_command(const QString& full_name);
};

// The 59 commands in their stored order.
ShortcutCommands shortcut_command_list();

}  // namespace corvanta
