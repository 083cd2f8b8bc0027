// One write of the settings file that never leaves it cut short. The INI writer renames its new
// file into place even when the last piece of it could not be written (a full disk, the
// session's file size limit), and nothing tells; so it works on a copy beside the settings file,
// the lines of the file that the write left as they were are put back into the copy's text as the
// user wrote them (settings_file_lines.h), the text is read back under a new name and compared
// with what was written, and only a text that holds it all replaces the settings file, through
// the atomic writer. A write that fails leaves the settings file as it was and gives the system's
// reason; so does one that would take the file past the bound the store reads
// (settings_file_limit).
#pragma once

#include <sys/types.h>

#include <QLockFile>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "settings_file_lines.h"

namespace corvanta {

class SettingsFileWrite {
 public:
  // Takes the file's lock and makes the copy; failure() says when that could not be done.
  explicit SettingsFileWrite(const QString& path);
  ~SettingsFileWrite();
  SettingsFileWrite(const SettingsFileWrite&) = delete;
  SettingsFileWrite& operator=(const SettingsFileWrite&) = delete;

  // Empty while all is well, else the system's reason why the file could not be written.
  const std::string& failure() const { return failure_; }

  // The settings as the copy holds them, to read and to change; only while failure() is empty.
  QSettings& settings() { return *settings_; }

  // Puts the changes into the settings file: empty when it holds them, else the reason.
  std::string finish();

 private:
  // The reason for a write that came out short: the system's, found by a write of that size.
  std::string short_write_reason(uintmax_t written) const;
  // Empty when `text`, with the lines `kept` as they were, reads back as what was written, else why
  // it does not.
  std::string read_back_failure(const QByteArray& text, const QSet<QString>& kept, uintmax_t copy_size) const;

  std::filesystem::path file_;
  QLockFile lock_;
  std::string failure_;
  std::filesystem::path copy_;
  ino_t copy_inode_ = 0;
  uintmax_t old_size_ = 0;
  std::optional<SettingsLinesKept> kept_;
  SettingsValues before_;  // the values of the file before the write
  // The INI writer writes at every turn of the event loop after a change; the copy is written
  // once, by finish().
  class HeldWrites : public QObject {
   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
  } held_writes_;
  std::optional<QSettings> settings_;
};

}  // namespace corvanta
