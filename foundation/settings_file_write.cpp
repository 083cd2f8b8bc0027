#include "settings_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEvent>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "input_file.h"
#include "output_file.h"
#include "settings_file_check.h"

namespace corvanta {

namespace {

// The INI writer's own lock beside the file, so that no other writer comes between the read of
// the file and its replacement. A writer holds it for a moment; one that holds it longer is
// stuck.
constexpr int kLockWaitMs = 5000;

// The copies hold what the settings file would; a file as large as the INI writer makes of the
// largest file the store reads is read back whole.
constexpr size_t kWrittenLimit = size_t{64} << 20;

std::filesystem::path native_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string system_reason(int error) { return std::strerror(error); }

// The text read back holds every key written, with its value, or for a line `kept` as the user
// wrote it the value it had before: a text cut short lacks the keys after the cut, and the one it
// cuts has another value. (Read whole first: the reader's look-up of a key with a separator reads
// only the section named before it, and a line kept in another is in [General].)
bool holds_what_was_written(const QSettings& written, const SettingsValues& read_back, const SettingsValues& before,
                            const QSet<QString>& kept) {
  const QStringList keys = written.allKeys();
  return std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
    const QVariant value = kept.contains(key) ? before.value(key) : written.value(key);
    return read_back.contains(key) && read_back.value(key) == value;
  });
}

// The values of the settings as the INI reader reads them, but for the keys of a hand-edited
// file that its look-up finds as no key it writes (settings_file_lines.h): the writer would write
// such a key ("/x" in a section named "") under the name the look-up gives, in the place of the
// setting of that name. When there are any, the settings hold the others only.
SettingsValues without_unnamed_keys(QSettings& settings) {
  const QStringList keys = settings.allKeys();
  if (std::all_of(keys.begin(), keys.end(), is_plain_setting_key)) return settings_values(settings);
  SettingsValues values;
  for (const QString& key : keys)
    if (is_plain_setting_key(key)) values.insert(key, settings.value(key));
  settings.clear();
  for (auto value = values.cbegin(); value != values.cend(); ++value) settings.setValue(value.key(), value.value());
  return values;
}

// The INI reader takes a file unchanged since it last read it (the same size, the same time to
// the millisecond) as the one it read; a file replaced within that millisecond by one of the
// same size gets a later time, so that a reader that takes the file by its name sees the change
// (the store's reads take the file as it stands: settings_snapshot.h).
void mark_as_changed(const std::filesystem::path& file, const struct stat& before) {
  struct stat after {};
  if (::stat(file.c_str(), &after) != 0 || after.st_size != before.st_size) return;
  const auto milliseconds = [](const timespec& time) { return time.tv_sec * 1000 + time.tv_nsec / 1'000'000; };
  if (milliseconds(after.st_mtim) > milliseconds(before.st_mtim)) return;
  timespec later = before.st_mtim;
  later.tv_nsec += 1'000'000;
  if (later.tv_nsec >= 1'000'000'000) {
    later.tv_nsec -= 1'000'000'000;
    ++later.tv_sec;
  }
  const timespec times[2] = {{0, UTIME_OMIT}, later};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

}  // namespace

SettingsFileWrite::SettingsFileWrite(const QString& path)
    : file_(native_path(path)), lock_(path + QStringLiteral(".lock")) {
  std::error_code made;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), made);
  if (made) {
    failure_ = made.message();
    return;
  }
  if (!lock_.tryLock(kLockWaitMs)) {
    failure_ = lock_.error() == QLockFile::LockFailedError
                   ? "its lock \"" + native_path(lock_.fileName()).string() + "\" is held by another program"
                   : short_write_reason(0);
    return;
  }
  std::string old;
  struct stat status {};
  if (::stat(file_.c_str(), &status) == 0) {
    InputFile read = read_input_file(file_, settings_file_limit);
    if (!read.ok()) {
      failure_ = "it cannot be read";
      return;
    }
    old = std::move(read.bytes);
  }
  old_size_ = old.size();
  copy_ = make_temporary_beside(file_, old);
  if (copy_.empty()) {
    failure_ = system_reason(errno);
    return;
  }
  struct stat copied {};
  if (::stat(copy_.c_str(), &copied) == 0) copy_inode_ = copied.st_ino;
  settings_.emplace(QFile::decodeName(copy_.c_str()), QSettings::IniFormat);
  settings_->installEventFilter(&held_writes_);
  kept_.emplace(QByteArrayView(old.data(), qsizetype(old.size())));
  before_ = without_unnamed_keys(*settings_);
}

SettingsFileWrite::~SettingsFileWrite() {
  settings_.reset();
  if (!copy_.empty()) ::unlink(copy_.c_str());
}

bool SettingsFileWrite::HeldWrites::eventFilter(QObject* watched, QEvent* event) {
  return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
}

std::string SettingsFileWrite::short_write_reason(uintmax_t written) const {
  // Larger than what the INI writer tried to write, so that the trial fails where it failed.
  std::string reason = write_refusal(file_, std::max(written, old_size_) + (uintmax_t{64} << 10));
  // A trial that succeeds leaves no reason of the system's to give.
  return reason.empty() ? "what was written did not read back whole" : reason;
}

// The text goes beside the file under a name of its own, so that the reader reads it afresh
// rather than from its memory of a name, and is compared with what was written: the INI writer's
// copy may have come out short (`copy_size`), and the lines put back must read as they did.
std::string SettingsFileWrite::read_back_failure(const QByteArray& text, const QSet<QString>& kept,
                                                 uintmax_t copy_size) const {
  const std::filesystem::path check =
      make_temporary_beside(file_, std::string_view(text.constData(), size_t(text.size())));
  if (check.empty()) return system_reason(errno);
  bool whole = false;
  {
    const QSettings read_back(QFile::decodeName(check.c_str()), QSettings::IniFormat);
    whole = read_back.status() != QSettings::AccessError &&
            holds_what_was_written(*settings_, settings_values(read_back), before_, kept);
  }
  ::unlink(check.c_str());
  return whole ? std::string() : short_write_reason(copy_size);
}

std::string SettingsFileWrite::finish() {
  if (!failure_.empty()) return failure_;
  while (!settings_->group().isEmpty()) settings_->endGroup();
  settings_->sync();
  // A file with lines the reader could not read (a format error) is written all the same. The
  // INI writer puts every write of its in place of the copy: with nothing changed it wrote
  // nothing, and the settings file stays as it is.
  const bool synced_all = settings_->status() != QSettings::AccessError;
  struct stat synced {};
  if (synced_all && ::stat(copy_.c_str(), &synced) == 0 && synced.st_ino == copy_inode_) return {};
  std::error_code unknown;
  const uintmax_t copy_size = std::filesystem::file_size(copy_, unknown);
  if (!synced_all) return failure_ = short_write_reason(unknown ? 0 : copy_size);
  InputFile written = read_input_file(copy_, kWrittenLimit);
  if (!written.ok()) return failure_ = "what was written cannot be read back";
  QSet<QString> kept;
  const QByteArray text = kept_->put_back(QByteArray::fromStdString(written.bytes), before_, *settings_, kept);
  // A file past the bound would be refused at the next start, and every setting in it with it.
  if (static_cast<uintmax_t>(text.size()) > settings_file_limit)
    return failure_ = "it would be larger than " + size_limit_text(settings_file_limit);
  if (std::string failure = read_back_failure(text, kept, unknown ? 0 : copy_size); !failure.empty())
    return failure_ = std::move(failure);
  struct stat before {};
  const bool replacing = ::stat(file_.c_str(), &before) == 0;
  FileReplacement replacement(file_);
  replacement.write(std::string_view(text.constData(), size_t(text.size())));
  if (!replacement.commit().empty()) return failure_ = replacement.reason();
  if (replacing) mark_as_changed(file_, before);
  return {};
}

}  // namespace corvanta
