#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  std::filesystem::path temporary = target;
  temporary += ".tmp~";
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

  ::unlink(temporary.c_str());  // a leftover of an interrupted save
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
