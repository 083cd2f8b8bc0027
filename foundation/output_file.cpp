#include "output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

namespace corvanta {

namespace {

// The file a save replaces: a symbolic link is followed to what it names (also when that does
// not exist yet), so the link stays a link and its target gets the new content.
std::filesystem::path link_target(std::filesystem::path path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) break;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The temporary files of a save of `target`: ".<name>.XXXXXXCCCC.tmp~" beside it, X a letter
// or a digit at random and CCCC a check of the name and the Xs. Hidden, so that no file list
// shows them, and unique; the check marks them as ours, so that a file of the user's that only
// looks like one is never taken for one.
constexpr std::string_view kTemporaryEnd = ".tmp~";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kUniqueLength = 6;
constexpr size_t kCheckLength = 4;
constexpr time_t kFreshSeconds = 10;

std::string temporary_prefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

// FNV-1a over the prefix and the random letters, written in letters and digits.
std::string check_of(std::string_view prefix, std::string_view unique) {
  uint32_t hash = 2166136261u;
  for (const std::string_view part : {prefix, unique}) {
    for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  std::string check;
  for (size_t i = 0; i < kCheckLength; ++i, hash /= kLetters.size()) check += kLetters[hash % kLetters.size()];
  return check;
}

bool is_temporary_of(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kUniqueLength + kCheckLength + kTemporaryEnd.size() ||
      !entry.starts_with(prefix) || !entry.ends_with(kTemporaryEnd))
    return false;
  const std::string_view unique = entry.substr(prefix.size(), kUniqueLength);
  return entry.substr(prefix.size() + kUniqueLength, kCheckLength) == check_of(prefix, unique);
}

// A new temporary file beside `target`, opened for writing and locked for as long as it is
// open, so that another save can tell a live one from one left by a save that was killed.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device entropy;
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  const std::filesystem::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string prefix = temporary_prefix(target);
    std::string unique;
    for (size_t i = 0; i < kUniqueLength; ++i) unique += kLetters[pick(entropy)];
    const std::string name = prefix + unique + check_of(prefix, unique) + std::string(kTemporaryEnd);
    temporary = folder / name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

// Deletes the temporary files of earlier saves of `target` that were cut off (their writer
// holds no lock on them any more); files of any other name are never touched.
void remove_stale_temporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  const std::string prefix = temporary_prefix(target);
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_temporary_of(entry->d_name, prefix)) continue;
    const std::filesystem::path stale = folder / entry->d_name;
    const int fd = ::open(stale.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // A file just made may not be locked yet; the name must still be the file that was locked.
    struct stat status {};
    struct stat named {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_mtime + kFreshSeconds < ::time(nullptr) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(stale.c_str(), &named) == 0 && named.st_ino == status.st_ino &&
        named.st_dev == status.st_dev)
      ::unlink(stale.c_str());
    ::close(fd);
  }
  ::closedir(listing);
}

// Makes the rename itself survive a crash; a folder that cannot be synced changes nothing.
void sync_folder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string write_file_atomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path target = link_target(path);
  const auto failure = [&path](int error) {
    return "The file \"" + path.string() + "\" could not be written. " + std::strerror(error) + ".";
  };

  // The rename would replace a file that a plain write may not change: one marked read-only
  // (no write permission for anyone, which root's writes would pass over) or one this user may
  // not write.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && (old.st_mode & 0222) == 0) return failure(EACCES);
  if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return failure(errno);

  remove_stale_temporaries(target);
  std::filesystem::path temporary;
  const int fd = create_temporary(target, temporary);
  if (fd < 0) return failure(errno);
  // The new file keeps the permissions of the one it replaces.
  if (replacing) ::fchmod(fd, old.st_mode & 07777);
  const bool written = write_all(fd, content) && ::fsync(fd) == 0;
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : write_error;
    ::unlink(temporary.c_str());
    return failure(error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return failure(error);
  }
  sync_folder(target);
  return {};
}

}  // namespace corvanta
