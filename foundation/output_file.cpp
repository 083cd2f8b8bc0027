#include "output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>

#include "file_descriptor.h"
#include "plain_text.h"

namespace corvanta {

namespace {

// Where a save writes: its folder, held open, and the file's name in it. Every step works on the
// name inside the open folder, so that the full path of the temporary file, longer than the
// target's, never has to pass the system's limit on paths.
struct Place {
  FileDescriptor folder;
  std::string name;
};

// A folder opened to work in, not to list: a folder the user may write but not read works too.
FileDescriptor open_folder(int beside, const std::filesystem::path& folder) {
  return FileDescriptor(::openat(beside, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The file a save replaces: a symbolic link is followed to what it names (also when that does
// not exist yet), so the link stays a link and its target gets the new content. Each link is
// read in the folder it lies in. False, errno set, when a folder on the way cannot be opened.
bool find_target(const std::filesystem::path& path, Place& place) {
  place = {open_folder(AT_FDCWD, path.parent_path()), path.filename().string()};
  if (!place.folder.is_open()) return false;
  for (int depth = 0; depth < 40; ++depth) {
    std::string link(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(place.folder.get(), place.name.c_str(), link.data(), link.size());
    if (size < 0) break;  // not a link, or nothing there yet
    link.resize(static_cast<size_t>(size));
    const std::filesystem::path next(link);
    FileDescriptor folder = open_folder(place.folder.get(), next.parent_path());
    if (!folder.is_open()) return false;
    place = {std::move(folder), next.filename().string()};
  }
  return true;
}

// The temporary files of a save of `target`: ".<name>.XXXXXXCCCC.tmp~" beside it, X a letter
// or a digit at random and CCCC a check of the name and the Xs. Hidden, so that no file list
// shows them, and unique; the check marks them as ours, so that a file of the user's that only
// looks like one is never taken for one. A name too long to leave room for the rest within the
// folder's limit on names is cut; the check still covers the whole name, so the temporary files
// of two long names that begin alike are told apart.
constexpr std::string_view kTemporaryEnd = ".tmp~";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kUniqueLength = 6;
constexpr size_t kCheckLength = 4;
constexpr time_t kFreshSeconds = 10;

struct TemporaryNames {
  std::string shown;    // ".<name>.", the name cut to fit
  std::string checked;  // ".<name>.", the whole name
};

// Cut at the start of a UTF-8 character where the name is UTF-8 there, so that a file list
// still reads the cut name; at the same place every time, so that each save finds the
// temporary files of the ones before.
std::string cut_name(const std::string& name, size_t most) { return std::string(text_head(name, most)); }

TemporaryNames temporary_names(const Place& target) {
  const long longest = ::fpathconf(target.folder.get(), _PC_NAME_MAX);
  const size_t limit = longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
  const size_t rest = 2 + kUniqueLength + kCheckLength + kTemporaryEnd.size();
  const size_t room = limit > rest ? limit - rest : 0;
  return {"." + cut_name(target.name, room) + ".", "." + target.name + "."};
}

// FNV-1a over the whole name and the random letters, written in letters and digits.
std::string check_of(std::string_view checked, std::string_view unique) {
  uint32_t hash = 2166136261u;
  for (const std::string_view part : {checked, unique}) {
    for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  std::string check;
  for (size_t i = 0; i < kCheckLength; ++i, hash /= kLetters.size()) check += kLetters[hash % kLetters.size()];
  return check;
}

bool is_temporary_of(std::string_view entry, const TemporaryNames& names) {
  if (entry.size() != names.shown.size() + kUniqueLength + kCheckLength + kTemporaryEnd.size() ||
      !entry.starts_with(names.shown) || !entry.ends_with(kTemporaryEnd))
    return false;
  const std::string_view unique = entry.substr(names.shown.size(), kUniqueLength);
  return entry.substr(names.shown.size() + kUniqueLength, kCheckLength) == check_of(names.checked, unique);
}

// A new temporary file in `folder`, opened for writing and locked for as long as it is open, so
// that another save can tell a live one from one left by a save that was killed.
int create_temporary(int folder, const TemporaryNames& names, std::string& temporary) {
  std::random_device entropy;
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string unique;
    for (size_t i = 0; i < kUniqueLength; ++i) unique += kLetters[pick(entropy)];
    temporary = names.shown + unique + check_of(names.checked, unique) + std::string(kTemporaryEnd);
    const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

// Deletes the temporary files of earlier saves that were cut off (their writer holds no lock on
// them any more); files of any other name are never touched. A folder that cannot be listed
// keeps them.
void remove_stale_temporaries(int folder, const TemporaryNames& names) {
  const int list_fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = list_fd < 0 ? nullptr : ::fdopendir(list_fd);
  if (!listing) {
    if (list_fd >= 0) ::close(list_fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_temporary_of(entry->d_name, names)) continue;
    const FileDescriptor stale(::openat(folder, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!stale.is_open()) continue;
    // A file just made may not be locked yet; the name must still be the file that was locked.
    struct stat status {};
    struct stat named {};
    if (::fstat(stale.get(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_mtime + kFreshSeconds < ::time(nullptr) && ::flock(stale.get(), LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == status.st_ino &&
        named.st_dev == status.st_dev)
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
}

// Makes the rename itself survive a crash; a folder that cannot be synced changes nothing.
void sync_folder(int folder) {
  const FileDescriptor synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (synced.is_open()) ::fsync(synced.get());
}

std::string replacement_failure(const std::filesystem::path& path, const std::string& reason) {
  return "The file \"" + path.string() + "\" could not be written. " + reason + ".";
}

}  // namespace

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

FileReplacement::FileReplacement(const std::filesystem::path& path) : path_(path) { fail(open_temporary()); }

int FileReplacement::open_temporary() {
  const std::filesystem::path& path = path_;
  // Refused as the system refuses a path it cannot take whole, so that nothing is saved under a
  // name that could not be opened again.
  if (path.native().size() >= PATH_MAX) return ENAMETOOLONG;
  Place target;
  if (!find_target(path, target)) return errno;
  if (target.name.empty() || target.name == "." || target.name == "..") return EISDIR;
  const int folder = target.folder.get();
  const char* name = target.name.c_str();

  // The rename would replace a file that a plain write may not change: one marked read-only
  // (no write permission for anyone, which root's writes would pass over) or one this user may
  // not write.
  struct stat old {};
  const bool replacing = ::fstatat(folder, name, &old, 0) == 0;
  if (replacing && (old.st_mode & 0222) == 0) return EACCES;
  if (replacing && ::faccessat(folder, name, W_OK, AT_EACCESS) != 0) return errno;

  const TemporaryNames names = temporary_names(target);
  remove_stale_temporaries(folder, names);
  file_ = FileDescriptor(create_temporary(folder, names, temporary_));
  if (!file_.is_open()) {
    temporary_.clear();
    return errno;
  }
  folder_ = std::move(target.folder);
  name_ = std::move(target.name);
  // The new file keeps the permissions of the one it replaces.
  if (replacing) ::fchmod(file_.get(), old.st_mode & 07777);
  return 0;
}

FileReplacement::~FileReplacement() {
  if (!temporary_.empty()) ::unlinkat(folder_.get(), temporary_.c_str(), 0);
}

void FileReplacement::fail(int error) {
  if (error_ == 0) error_ = error;
}

bool FileReplacement::write(std::string_view content) {
  if (error_ == 0 && !write_all(file_.get(), content)) fail(errno != 0 ? errno : EIO);
  return error_ == 0;
}

std::string FileReplacement::reason() const { return error_ == 0 ? std::string() : std::strerror(error_); }

std::string FileReplacement::commit() {
  if (error_ == 0 && ::fsync(file_.get()) != 0) fail(errno);
  if (file_.is_open() && ::close(file_.release()) != 0) fail(errno);
  if (error_ == 0 && ::renameat(folder_.get(), temporary_.c_str(), folder_.get(), name_.c_str()) != 0) fail(errno);
  if (error_ != 0) return replacement_failure(path_, reason());
  temporary_.clear();
  sync_folder(folder_.get());
  return {};
}

std::string write_file_atomically(const std::filesystem::path& path, std::string_view content) {
  FileReplacement replacement(path);
  replacement.write(content);
  return replacement.commit();
}

std::filesystem::path make_temporary_beside(const std::filesystem::path& path, std::string_view content) {
  const Place place{open_folder(AT_FDCWD, path.parent_path()), path.filename().string()};
  if (!place.folder.is_open()) return {};
  std::string temporary;
  FileDescriptor file(create_temporary(place.folder.get(), temporary_names(place), temporary));
  if (!file.is_open()) return {};
  if (!write_all(file.get(), content) || ::close(file.release()) != 0) {
    const int error = errno;
    ::unlinkat(place.folder.get(), temporary.c_str(), 0);
    errno = error;
    return {};
  }
  return path.parent_path() / temporary;
}

std::string write_refusal(const std::filesystem::path& path, uintmax_t size) {
  FileReplacement trial(path);
  const std::string zeros(size_t{64} << 10, '\0');
  for (uintmax_t left = size; left > 0;) {
    const size_t piece = static_cast<size_t>(std::min<uintmax_t>(left, zeros.size()));
    if (!trial.write(std::string_view(zeros.data(), piece))) break;
    left -= piece;
  }
  return trial.reason();
}

}  // namespace corvanta
