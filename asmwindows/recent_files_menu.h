// The recent-files entries at the end of an editor window's File menu: a separator, ten
// numbered entries and "Clear Recent Files List", or a lone disabled "<empty>".
#pragma once

#include <array>

#include "foundation/recent_files.h"

class QAction;

namespace corvanta {

class SettingsStore;

struct RecentFilesMenu {
  QAction* separator = nullptr;
  std::array<QAction*, kRecentFileCount> entries{};
  QAction* clear = nullptr;
};

// Fills the entries from the list while shown; otherwise empties the list in the store too.
void fill_recent_menu(const RecentFilesMenu& menu, RecentFiles& files, SettingsStore& store, bool shown);

}  // namespace corvanta
