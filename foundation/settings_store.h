// The per-user settings store: text and 32-bit number values under the product's key, kept
// in an INI file. A missing value returns its default and writes it back; a number's name may
// name a subkey before its first backslash ("Form17\QuillmoorSci1_height"). Every call reads
// or writes the file at once, so a value written by one window is seen by every other.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

class SettingsStore {
 public:
  // The store of the current user: the file named by CORVANTA_SETTINGS_FILE when that is set,
  // otherwise the per-user configuration file.
  static SettingsStore& instance();

  explicit SettingsStore(QString file_path);

  QString get_setting(const QString& name, const QString& default_value);
  int32_t get_setting_num(const QString& name, int32_t default_value);
  void save_setting(const QString& name, const QString& value);
  void save_setting_num(const QString& name, int32_t value);

  // Deletes every subkey (the window geometry and layouts); returns how many there were.
  int32_t delete_setting_subkeys();
  // Deletes everything; 0 = done, 2 = failed (also when there was nothing to delete).
  int32_t delete_all_settings();
  // One line per value of the product key: index TAB name TAB value CRLF.
  QString dump_settings();

  const QString& file_path() const { return file_path_; }

 private:
  QString file_path_;
};

}  // namespace corvanta
