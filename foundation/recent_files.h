// A list of recently used files shown at the end of a window's File menu: ten entries, most
// recent first, kept in the settings store one value per entry.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "setting.h"

namespace corvanta {

class SettingsStore;

inline constexpr int kRecentFileCount = 10;

class RecentFiles {
 public:
  // family: "Recent Files - Assembler - *" (the entry number follows its beginning).
  explicit RecentFiles(const Setting& family) : family_(&family) {}

  // Entries from 1; "" when empty.
  const QString& entry(int n) const { return entries_[n - 1]; }

  // Puts the path first; an equal entry (letter case counts) moves up, else the tenth drops.
  void add(const QString& path);
  void clear() { entries_.fill(QString()); }
  // Reads the entries, drops those that `exists` rejects, closes the gaps and writes back.
  void load(SettingsStore& store, const std::function<bool(const QString&)>& exists);
  void save(SettingsStore& store) const;

 private:
  SettingKey key(int n) const;

  const Setting* family_;
  std::array<QString, kRecentFileCount> entries_;
};

// The menu text of a path: a folder part of 46 characters or more becomes its first 20
// characters, " ", an ellipsis, " " and its last 20 when shorten is set; the name stays whole.
QString shorten_recent_path(const QString& path, bool shorten);

// "&1: text" .. "&9: text", "1&0: text"; each "&" of the text doubled, so that the menu shows it.
QString recent_menu_caption(int n, const QString& text);

}  // namespace corvanta
