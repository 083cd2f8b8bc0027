// The recent-files entries at the end of an editor window's File menu: a separator, ten
// numbered entries and "Clear Recent Files List", or a lone disabled "<empty>".
#pragma once

#include <array>

#include "foundation/recent_files.h"
#include "foundation/windows/dialog_context.h"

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

// The test a list keeps its entries by when it is read from the store: the file is still there.
bool recent_file_exists(const QString& path);

// True when the file of a chosen entry is still there; otherwise a message box says it could
// not be found.
bool recent_file_found(const QString& path, DialogContext& dialogs);

}  // namespace corvanta
