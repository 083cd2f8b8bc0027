/*
 * Counts timer ticks up to the save interval, hands out rotating copy numbers and writes a copy to
 * disk. A caller asks tick first, and on true takes next_copy, builds the path from it and writes.
 */
#include "auto_save.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/file_helpers.h"

namespace corvanta {

QString autosave_copy_path(const QString& folder, const QString& base, int32_t copy, const QString& extension) {
  return folder + "autosave/" + base + ".autosave" + QString::number(copy) + extension;
}

void AutoSaveRotation::restart() {
  autosave_ticks_ = 0;
  autosave_index_ = 0;
  autosave_name_.clear();
}

bool AutoSaveRotation::tick() {
  // Four ticks of 15 seconds make a minute, so 10 minutes are reached at tick 40. The test is for
  // equality, so a count already past a lowered interval would not match; restart has to follow
  // such a change.
  ++autosave_ticks_;
  // An interval of 0 or less never comes: nothing is saved until the menu sets one.
  if (autosave_ticks_ != int64_t{autosave_minutes} * 4) return false;
  autosave_ticks_ = 0;
  return true;
}

int32_t AutoSaveRotation::next_copy(const QString& base) {
  if (base != autosave_name_) {
    autosave_name_ = base;
    autosave_index_ = 0;
  }
  ++autosave_index_;
  if (autosave_index_ > autosave_copies) autosave_index_ = 1;
  return autosave_index_;
}

bool write_autosave_copy(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  return write_file_atomically(path, bytes).isEmpty();
}

}  // namespace corvanta
