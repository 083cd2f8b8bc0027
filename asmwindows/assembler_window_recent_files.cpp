// The recent-files entries at the end of the assembler window's File menu.
#include <QAction>

#include "assembler_window.h"
#include "foundation/settings_store.h"
#include "recent_files_menu.h"

namespace corvanta {

// The stored number is kept in show_recent as it is. A value other than 0 or 1 leaves the check
// mark alone, while build_recent_menu takes any non-zero value as shown.
void AssemblerWindow::apply_show_recent() {
  show_recent = context_.store.get_setting_num("Show Recent Files - Assembler", 1);
  if (show_recent == 1 || show_recent == 0) menushowrecent->setChecked(show_recent == 1);
  recent_files.load(context_.store, recent_file_exists);
  build_recent_menu();
}

void AssemblerWindow::build_recent_menu() {
  fill_recent_menu({menurecentseparator, menurecent, menurecentclear}, recent_files, context_.store, show_recent != 0);
}

void AssemblerWindow::menurecent_Click(int n) {
  const QString path = recent_files.entry(n);
  if (recent_file_found(path, context_.dialogs)) {
    // A false return abandons the opening before the setting below is written.
    if (!menunew_Click()) return;
    // autostartload is given no path, so the setting is stored before it runs.
    context_.store.save_setting("Auto Start Asm File", path);
    autostartload();
    return;
  }
  // Reached when the file was not found: the list is loaded again through the existence check
  // before the menu is refilled from it.
  recent_files.load(context_.store, recent_file_exists);
  build_recent_menu();
}

}  // namespace corvanta
