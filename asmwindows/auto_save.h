// Timed backup copies of a source: every few minutes the whole text goes to a numbered copy in
// an "autosave" folder beside the source, the copies rotating 1..n.
#pragma once

#include <QString>
#include <cstdint>

namespace corvanta {

inline constexpr int32_t kAutoSaveTickMs = 15000;

// folder + "autosave/" + base + ".autosave" + k + extension, base being the file's name without
// its own extension; folder ends in "/", extension starts with ".".
QString autosave_copy_path(const QString& folder, const QString& base, int32_t copy, const QString& extension);

class AutoSaveRotation {
 public:
  int32_t autosave_minutes = 10;
  int32_t autosave_copies = 3;

  // Counting and the rotation start again.
  void restart();
  // One timer tick; true on the tick that reaches the interval, which restarts the count.
  bool tick();
  // The copy number to write next for the source of that base name: a new name starts at 1.
  int32_t next_copy(const QString& base);

 private:
  int32_t autosave_ticks_ = 0;
  int32_t autosave_index_ = 0;
  QString autosave_name_;
};

// Writes the bytes through a temporary file, creating the folder when needed.
bool write_autosave_copy(const QString& path, const QByteArray& bytes);

}  // namespace corvanta
