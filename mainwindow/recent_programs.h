// The ten most recently loaded or saved program files, newest first, kept in the settings
// ("Recent Files - Simulator - 1".."10") and shown at the end of the File menu.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/recent_files.h"
#include "settings_catalogue.h"

namespace corvanta {

class SettingsStore;

class RecentPrograms {
 public:
  static constexpr int32_t count = kRecentFileCount;
  explicit RecentPrograms(SettingsStore& store) : store_(store) {}

  // The option, then the list; switched off, the stored list is erased.
  void init();
  // Reads the ten entries, drops files that are gone when "Show Recent Files - Remove Deleted
  // Files" is 1, moves the rest to the front and writes the list back.
  void load();
  void save();
  void clear();
  // Puts folder + name at the top; an entry already listed moves up, a new one pushes the tenth
  // out. Nothing while the list is switched off.
  void add(const QString& folder, const QString& name);
  // "Show Recent Files": switches the option and reads the list again.
  void toggle_shown();

  // Entry n (1..10); empty when unused.
  const QString& entry(int32_t n) const { return list_.entry(n); }
  int32_t show_recent() const { return show_recent_; }
  // The menu text of entry n: "&n: " (the tenth "1&0: ") and the entry's caption.
  QString menu_caption(int32_t n) const;
  // Folder and name, the folder shortened to its first and last 20 characters around an
  // ellipsis when longer than 45 characters and "Show Recent Files - Shorten Long Paths" is 1.
  QString caption(const QString& path) const;

 private:
  SettingsStore& store_;
  int32_t show_recent_ = 1;
  RecentFiles list_{main_window_settings::recent_programs};
};

}  // namespace corvanta
