// The settings file's and its lock's names looked at with lstat and stat before anything opens
// them; a lock's content read without blocking, a little of it only.
#include "settings_file_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "input_file.h"
#include "write_target.h"

namespace corvanta {

namespace {

const char kNotKept[] = "Settings are not kept this session: ";

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

std::string folder_at(const std::filesystem::path& path, const char* what) {
  return kNotKept + std::string("a folder has the name of ") + what + ", " + quoted(path) +
         ". Remove or rename that folder, then start the program again.";
}

std::string settings_file_is(const std::filesystem::path& file, const std::string& what) {
  return kNotKept + std::string("the settings file ") + quoted(file) + " is " + what +
         ". Remove or rename it, then start the program again.";
}

// A lock is a few short lines, the owner's process number first; its reader wants that number.
constexpr size_t kLockHeadLimit = 4096;

bool reads_as_lock(const std::string& bytes) {
  const size_t end = bytes.find('\n');
  if (end == std::string::npos) return false;
  std::string_view first(bytes.data(), end);
  // The writer's blanks are ASCII ones; the C library's classes follow the locale.
  constexpr std::string_view blanks = " \t\n\v\f\r";
  first.remove_prefix(std::min(first.find_first_not_of(blanks), first.size()));
  first.remove_suffix(first.size() - std::min(first.find_last_not_of(blanks) + 1, first.size()));
  if (first.empty() || first.size() > 18) return false;
  for (const char c : first)
    if (c < '0' || c > '9') return false;
  return first.find_first_not_of('0') != std::string_view::npos;
}

// An empty lock this young is one another writer is still filling in.
constexpr auto kLockBeingMade = std::chrono::seconds(2);

bool just_made(const struct stat& status) {
  const auto modified =
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
  const auto age = std::chrono::system_clock::now() - modified;
  return age < kLockBeingMade && age > -kLockBeingMade;
}

// A regular file at the lock's name that its reader cannot take as a lock: it would wait for it
// to grow old before taking it over.
bool is_left_over(const std::filesystem::path& lock, const struct stat& status) {
  const InputFile head = read_input_file_head(lock, kLockHeadLimit);
  if (!head.ok()) return true;
  if (head.bytes.empty()) return !just_made(status);
  return !reads_as_lock(head.bytes);
}

std::string cannot_write(const std::filesystem::path& file, const std::string& reason) {
  return kNotKept + std::string("the settings file ") + quoted(file) + " cannot be written (" + reason + ").";
}

}  // namespace

std::string settings_write_refusal(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    std::string reason = unwritable_reason(file);
    if (reason.empty() && ::faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0) reason = std::strerror(errno);
    if (!reason.empty()) return cannot_write(file, reason);
  } else if (errno != ENOENT) {
    return cannot_write(file, std::strerror(errno));
  }
  // The new file is made beside the old one; missing folders on the way are made.
  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  while (::stat(folder.c_str(), &status) != 0) {
    if (errno != ENOENT || folder == folder.parent_path() || !folder.has_parent_path())
      return cannot_write(file, std::strerror(errno));
    folder = folder.parent_path();
  }
  if (!S_ISDIR(status.st_mode)) return cannot_write(file, std::strerror(ENOTDIR));
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return cannot_write(file, std::strerror(errno));
  return {};
}

std::string settings_write_failure(const std::filesystem::path& file, const std::string& reason) {
  return kNotKept + std::string("the settings file ") + quoted(file) + " could not be written (" + reason +
         "); it keeps the settings it had.";
}

std::filesystem::path settings_lock_of(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

std::string settings_file_refusal(const std::filesystem::path& file) {
  struct stat status {};
  // Nothing there, or a name that cannot be looked at (the reader fails on it at once).
  if (::lstat(file.c_str(), &status) != 0) return {};
  if (S_ISLNK(status.st_mode) && ::stat(file.c_str(), &status) != 0) status.st_mode = S_IFLNK;
  if (S_ISDIR(status.st_mode)) return folder_at(file, "the settings file");
  if (!S_ISREG(status.st_mode)) return settings_file_is(file, "not a regular file");
  if (static_cast<uintmax_t>(status.st_size) > settings_file_limit)
    return settings_file_is(file, "larger than " + size_limit_text(settings_file_limit));
  return {};
}

std::string clear_settings_lock(const std::filesystem::path& lock) {
  struct stat status {};
  if (::lstat(lock.c_str(), &status) != 0) return {};
  if (S_ISDIR(status.st_mode)) return folder_at(lock, "the settings file's lock");
  if (S_ISREG(status.st_mode) && !is_left_over(lock, status)) return {};
  if (::unlink(lock.c_str()) == 0 || errno == ENOENT) return {};
  const std::string reason = std::strerror(errno);
  return kNotKept + quoted(lock) + " is where the settings file's lock goes, and it cannot be removed (" + reason +
         "). Remove or rename it, then start the program again.";
}

}  // namespace corvanta
