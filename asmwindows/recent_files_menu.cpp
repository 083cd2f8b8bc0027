/*
 * Brings the recent-files entries of a File menu in line with the list and tells whether a listed
 * file still exists. The menu actions are made elsewhere; filling only changes their captions,
 * visibility and enabled state in place.
 */
#include "recent_files_menu.h"

#include <QAction>

#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "settings_catalogue.h"

namespace corvanta {

void fill_recent_menu(const RecentFilesMenu& menu, RecentFiles& files, SettingsStore& store, bool shown) {
  if (shown) {
    const bool shorten = store.get_setting_num(asm_window_settings::shorten_long_paths) == 1;
    // The empty state below disables this entry, so a later fill has to enable it again.
    menu.entries[0]->setEnabled(true);
    menu.separator->setVisible(true);
    for (int n = 1; n <= kRecentFileCount; ++n) {
      const QString& path = files.entry(n);
      if (!path.isEmpty()) menu.entries[n - 1]->setText(recent_menu_caption(n, shorten_recent_path(path, shorten)));
      menu.entries[n - 1]->setVisible(!path.isEmpty());
    }
    menu.clear->setVisible(true);
  } else {
    files.clear();
    files.save(store);
    menu.separator->setVisible(false);
    for (QAction* item : menu.entries) item->setVisible(false);
    menu.clear->setVisible(false);
  }
  // Serves both branches: a first entry that is not visible becomes the placeholder, so the menu
  // is not left without an entry.
  if (!menu.entries[0]->isVisible()) {
    menu.entries[0]->setText("<empty>");
    menu.entries[0]->setEnabled(false);
    menu.entries[0]->setVisible(true);
  }
}

bool recent_file_exists(const QString& path) { return !existing_file_name(path).isEmpty(); }

bool recent_file_found(const QString& path, DialogContext& dialogs) {
  if (recent_file_exists(path)) return true;
  my_msgbox("The file with the path:\r\n" + path + "\r\ncould not be found...", 64, "", dialogs);
  return false;
}

}  // namespace corvanta
