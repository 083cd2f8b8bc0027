#include "runtime_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace corvanta {

namespace {

// The absolute folder that the environment variable names, without trailing slashes; "" when
// it is unset or not absolute.
std::string absolute_folder_of_variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  std::string folder = value;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A folder of this user (not a link to one) is at `path`, or nothing is yet and it could be
// made there now. It is made here rather than foreseen, so that every reason it cannot be (a
// link leading nowhere, a file or a loop above it, no right to write, a read-only or full disk)
// sends the caller to the fallback alike.
bool ours_or_made(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
  return errno == ENOENT && make_private_folder(path).empty();
}

// Makes the missing folders above `folder`, private as a new cache folder should be; a failure
// shows when the folder itself is made.
void make_parents(const std::string& folder) {
  const std::string parent = folder_of(folder);
  struct stat status {};
  if (parent == folder || ::lstat(parent.c_str(), &status) == 0) return;
  make_parents(parent);
  ::mkdir(parent.c_str(), 0700);
}

std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::string user_runtime_folder() {
  const std::string runtime = absolute_folder_of_variable("XDG_RUNTIME_DIR");
  if (!runtime.empty()) return runtime + "/corvanta";
  const std::string temp = absolute_folder_of_variable("TMPDIR");
  const std::string shared = (temp.empty() ? std::string("/tmp") : temp) + "/corvanta-" + std::to_string(geteuid());
  if (ours_or_made(shared)) return shared;
  // Anyone may make folders in the temporary folder, and someone took the name first, or it
  // cannot be made there: the user's own cache folder, where nobody else can have made one.
  std::string cache = absolute_folder_of_variable("XDG_CACHE_HOME");
  if (cache.empty()) {
    const std::string home = absolute_folder_of_variable("HOME");
    if (home.empty()) return shared;
    cache = home + "/.cache";
  }
  return cache + "/corvanta";
}

std::string make_private_folder(const std::string& folder) {
  make_parents(folder);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return system_error("cannot make " + folder);
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder_fd < 0) return system_error(folder + " is not a folder");
  struct stat st {};
  const bool owned = ::fstat(folder_fd, &st) == 0 && st.st_uid == ::geteuid();
  const bool private_mode = owned && ((st.st_mode & 07777) == 0700 || ::fchmod(folder_fd, 0700) == 0);
  const int error = errno;
  ::close(folder_fd);
  if (!owned) return folder + " belongs to another user";
  errno = error;
  if (!private_mode) return system_error("cannot make " + folder + " private");
  return {};
}

}  // namespace corvanta
