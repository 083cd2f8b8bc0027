// Files that are not regular files, as a user may pick them in a file dialog: a named pipe,
// /dev/zero, a folder, a socket, a link to each and a link loop; and a file that grows while it
// is read.
// The tests of every file reader run them to show that each is refused at once. No test
// framework here: the GoogleTest and the Qt Test cases use it alike.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace corvanta {

enum class OddKind {
  pipe,
  device,
  folder,
  socket,
  link_to_pipe,
  link_to_device,
  link_to_folder,
  link_to_socket,
  link_loop
};

inline const std::vector<OddKind> all_odd_kinds = {
    OddKind::pipe,           OddKind::device,         OddKind::folder,         OddKind::socket,   OddKind::link_to_pipe,
    OddKind::link_to_device, OddKind::link_to_folder, OddKind::link_to_socket, OddKind::link_loop};

inline std::string odd_kind_name(OddKind kind) {
  switch (kind) {
    case OddKind::pipe: return "named pipe";
    case OddKind::device: return "/dev/zero";
    case OddKind::folder: return "folder";
    case OddKind::socket: return "socket";
    case OddKind::link_to_pipe: return "link to a named pipe";
    case OddKind::link_to_device: return "link to /dev/zero";
    case OddKind::link_to_folder: return "link to a folder";
    case OddKind::link_to_socket: return "link to a socket";
    case OddKind::link_loop: return "link loop";
  }
  return {};
}

// Makes odd files and holds what they need (the sockets' descriptors) until it goes.
class OddFiles {
 public:
  OddFiles() = default;
  OddFiles(const OddFiles&) = delete;
  OddFiles& operator=(const OddFiles&) = delete;
  ~OddFiles() {
    for (const int fd : sockets_) ::close(fd);
  }

  // Makes one at `path` (a link's target goes beside it) and returns `path`; /dev/zero itself
  // is returned as it is.
  std::filesystem::path make(OddKind kind, const std::filesystem::path& path) {
    std::filesystem::path target = path;
    target += ".target";
    switch (kind) {
      case OddKind::pipe: make_pipe(path); return path;
      case OddKind::device: return "/dev/zero";
      case OddKind::folder: std::filesystem::create_directories(path); return path;
      case OddKind::socket: make_socket(path); return path;
      case OddKind::link_to_pipe: make_pipe(target); break;
      case OddKind::link_to_device: target = "/dev/zero"; break;
      case OddKind::link_to_folder: std::filesystem::create_directories(target); break;
      case OddKind::link_to_socket: make_socket(target); break;
      case OddKind::link_loop: target = path; break;  // the link names itself
    }
    std::filesystem::create_symlink(target, path);
    return path;
  }

  // Runs `read` on this thread (a window's reader needs the window's thread) and says whether
  // it returned within ten seconds; a read or a write blocked on one of the named pipes is then
  // let go, so the test ends and fails rather than hangs. The readers given to blocked writers
  // take what they write and stay open until `read` returns, so that no write ends the test
  // with SIGPIPE.
  template <class Read>
  bool returns_in_time(Read read) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool late = false;
    std::vector<int> readers;
    std::thread watchdog([&] {
      std::unique_lock lock(mutex);
      if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
      late = true;
      for (const std::filesystem::path& pipe : pipes_) {
        const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) readers.push_back(fd);
      }
      while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
        for (const std::filesystem::path& pipe : pipes_) {
          const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) ::close(fd);
        }
        char taken[4096];
        for (const int fd : readers)
          while (::read(fd, taken, sizeof taken) > 0) {}
      }
    });
    read();
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_one();
    watchdog.join();
    for (const int fd : readers) ::close(fd);
    return !late;
  }

 private:
  static void check(bool made, const std::filesystem::path& path) {
    if (!made) throw std::runtime_error("cannot make " + path.string() + ": " + std::strerror(errno));
  }
  void make_pipe(const std::filesystem::path& path) {
    check(::mkfifo(path.c_str(), 0600) == 0, path);
    pipes_.push_back(path);
  }
  // A socket's address holds about 100 bytes, less than a test's folder below a long TMPDIR
  // takes: it is bound through the folder's descriptor, which keeps the address short.
  void make_socket(const std::filesystem::path& path) {
    const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    check(folder >= 0, path);
    const std::string at = "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) sockets_.push_back(fd);
    const bool made =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0;
    const int error = errno;
    ::close(folder);
    errno = error;
    check(made, path);
  }

  std::vector<int> sockets_;
  std::vector<std::filesystem::path> pipes_;
};

// A file that another writer keeps appending to, `line` after `line`, from before the reader
// opens it until it holds `most` bytes or the object goes.
class GrowingFile {
 public:
  GrowingFile(const std::filesystem::path& path, std::string line, size_t most)
      : path_(path), line_(std::move(line)), most_(most) {
    std::ofstream(path_, std::ios::binary) << line_;
    writer_ = std::thread([this] {
      std::ofstream out(path_, std::ios::binary | std::ios::app);
      for (size_t size = line_.size(); size < most_ && !stop_; size += line_.size()) out << line_ << std::flush;
    });
  }
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  ~GrowingFile() {
    stop_ = true;
    writer_.join();
  }

 private:
  std::filesystem::path path_;
  std::string line_;
  size_t most_;
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

}  // namespace corvanta
