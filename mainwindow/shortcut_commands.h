// The commands a shortcuts panel button can run: a command caption and the menu item of the
// main window it stands for.
#pragma once

#include <QString>

namespace corvanta {

// The control name of the menu item for the caption (compared exactly), or "" for none.
QString shortcut_menu_item(const QString& caption);

}  // namespace corvanta
