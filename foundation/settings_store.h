// The per-user settings store: text and 32-bit number values under the product's key, kept
// in an INI file. A missing value returns its default and writes it back; a number's name may
// name a subkey before its first backslash ("Form17\QuillmoorSci1_height"). Every call reads
// or writes the file at once, so a value written by one window is seen by every other; within a
// SettingsBatch (a window's opening) the writes reach the file together when it ends. What is
// not a regular file at the file's name (a named pipe, a device, a folder) is never opened: the
// defaults are read and nothing is written; with a folder at its lock's name the stored values
// are read and nothing is written; a lock no writer left there is cleared before a write. A
// write replaces the file whole or not at all (settings_file_write.h); once one fails, or the
// file cannot be written at all (a file in the place of its folder, a read-only home), or what
// the file's name holds is refused as above when a write comes, the stored values are read and
// nothing more is written this session. A line of the file keeps its bytes while its value is
// left as it was (a line that is not UTF-8 reads in the Windows code page).
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setting.h"
#include "settings_catalogue.h"

namespace corvanta {

// The subkey of the external module libraries the user registered: name to absolute path.
inline constexpr char module_libraries_subkey[] = "External Module Libraries";
// The subkey of the module libraries refused on trial: library (and object) to the file's
// version and the refusal.
inline constexpr char module_refusals_subkey[] = "External Module Refusals";
static_assert(foundation_settings::subkey_of(foundation_settings::module_libraries) == module_libraries_subkey);
static_assert(foundation_settings::subkey_of(foundation_settings::module_refusals) == module_refusals_subkey);

// The file named by CORVANTA_SETTINGS_FILE when that is set (tests point it at a temporary
// file), otherwise the per-user configuration file "Quillmoor/Corvanta.ini".
QString settings_file_path();

// One number with its default or its new value, for the calls that write many at once.
struct NumberSetting {
  SettingKey key;
  int32_t value;
};

// Layout of the file: the product key's values in its [General] section, each subkey a
// section of its own. Names compare without regard to case and may hold any character. A
// number is written as @ByteArray(<decimal>), which QSettings reads back as bytes while a text
// always comes back as a string: that keeps the two kinds apart like typed registry values.
class SettingsStore {
 public:
  // The store of the current user, on settings_file_path() as it was at the first call.
  static SettingsStore& instance();

  explicit SettingsStore(QString file_path);

  // By name, as stored: for the tests and the fuzz target, which read the file as it is. The
  // program's own code names a catalogue entry (the forms below), which says how it is read.
  // A stored number reads as its decimal text. Texts have no length limit.
  QString get_setting(const QString& name, const QString& default_value);
  // A stored text that holds a whole decimal number reads as that number; any other text is
  // treated as missing.
  int32_t get_setting_num(const QString& name, int32_t default_value);
  // The name is one value name of the product key, backslashes included.
  void save_setting(const QString& name, const QString& value);
  void save_setting_num(const QString& name, int32_t value);

  // A setting of a catalogue: a missing value reads as the entry's default and is stored, a
  // number reads as the entry says. The forms with a default are for the entries whose default
  // is what the reader knows at the time (the data folder, a window's size on this screen).
  QString get_setting(const SettingKey& key);
  QString get_setting(const SettingKey& key, const QString& default_value);
  int32_t get_setting_num(const SettingKey& key);
  int32_t get_setting_num(const SettingKey& key, int32_t default_value);
  void save_setting(const SettingKey& key, const QString& value);
  void save_setting_num(const SettingKey& key, int32_t value);
  std::optional<QString> find_setting(const SettingKey& key);

  // Many numbers with one write of the file (a window keeps a hundred design values): the
  // first stores each default where no number is stored yet, as get_setting_num does for one;
  // the second stores each value that is not the number stored. The file is written only when
  // a value changes.
  void keep_settings_num(const std::vector<NumberSetting>& defaults);
  void save_settings_num(const std::vector<NumberSetting>& values);

  // get_setting_num brought into [low, high] besides the entry's reading, for a number whose
  // bounds depend on the screen; a repaired value is stored back.
  int32_t get_setting_num_in_range(const SettingKey& key, int32_t default_value, int32_t low, int32_t high);

  // A value of the product key read as text without writing a default: nothing when missing.
  std::optional<QString> find_setting(const QString& name);
  // A text value of a subkey, read without writing a default: "" when it is missing.
  QString find_subkey_setting(const QString& subkey, const QString& name);
  void save_subkey_setting(const QString& subkey, const QString& name, const QString& value);

  // Deletes every subkey of window geometry and layouts: all but those of the catalogue's
  // foundation_settings::kept_by_layout_reset. Returns how many there were.
  int32_t delete_setting_subkeys();
  // Deletes everything; 0 = done, 2 = failed (also when there was nothing to delete).
  int32_t delete_all_settings();
  // One line per text or number value of the product key: index TAB name TAB value CRLF.
  // Values of other kinds (hand-written @Rect, @Variant ... entries) use up their index only.
  QString dump_settings();

  const QString& file_path() const { return file_path_; }

  // Empty while the settings are kept; else the message, naming the file or its lock, that says
  // they are not kept this session and why. A lock left behind that would keep every write
  // waiting is cleared on the way.
  QString not_kept_message() const;
  // From now on, when the settings stop being kept (a write fails or is refused), `tell` gets the
  // message, once for the session. When they are not kept already, nothing more is told: the
  // caller says so itself.
  void tell_when_not_kept(std::function<void(const QString&)> tell);

 private:
  friend class SettingsBatch;
  friend class SettingsBatchPause;

  // The stored number, or nothing after the default was written back.
  std::optional<int32_t> stored_number_or_default(const QString& name, int32_t default_value);
  QString write_refusal() const;
  // Whether a write may go ahead now; a refusal stops the keeping.
  bool may_write();
  // Runs `change` on the settings and writes them, when they may be written.
  void write(const std::function<void(QSettings&)>& change);
  void write_numbers(const std::vector<NumberSetting>& values, bool (*stale)(const QVariant& stored, int32_t value));
  void stop_keeping(const QString& message);
  void stop_keeping_after(const std::string& failure);
  // The open batch's write of this store's file: begun on the file as it is now (false when the
  // settings may not be written), and ended with what it holds put into the file.
  bool begin_batch_write();
  void end_batch_write();

  QString file_path_;
  QString not_kept_;  // set once the settings are not kept
  std::function<void(const QString&)> tell_;
};

// Holds back the writes to its store's file made while it lives, by any store of that file, and
// writes them to the file together when it ends (the outermost of nested ones); a failure then is
// its store's. For the steps of one command: a window's opening reads dozens of settings and
// writes back each one missing, and every write of the file waits for the disk. Reads meanwhile
// see the writes held back. A file that cannot be written, or a batch of another file already
// open, holds nothing back.
class SettingsBatch {
 public:
  explicit SettingsBatch(SettingsStore& store = SettingsStore::instance());
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  bool holds_ = false;
};

// While it lives, the writes the open batch held are in the file and later ones go to the file
// at once; then the batch goes on from the file as it is. For a wait on the user within a batch
// (a message of the start's): a change made by hand to the file meanwhile is not written over
// when the batch ends.
class SettingsBatchPause {
 public:
  SettingsBatchPause();
  ~SettingsBatchPause();
  SettingsBatchPause(const SettingsBatchPause&) = delete;
  SettingsBatchPause& operator=(const SettingsBatchPause&) = delete;

 private:
  SettingsStore* store_ = nullptr;  // the paused batch's
};

}  // namespace corvanta
