// The main window's menu item behind each command of the shortcuts panel, reached by type in
// the commands' stored order (services/shortcut_command_list).
#pragma once

#include <QString>

#include "main_menus.h"

namespace corvanta {

// The item of the command with that caption (compared exactly), or nullptr for none (the empty
// slot among them).
QAction* shortcut_menu_item(const MainMenus& menus, const QString& caption);

}  // namespace corvanta
