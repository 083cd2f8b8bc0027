#include "module_trial_load.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

extern char** environ;

namespace corvanta {

namespace {

// One version of a file: the same path holds another file, or another content, when any of
// these differ.
struct FileVersion {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified_ns = 0;
  bool operator==(const FileVersion&) const = default;
};

struct Verdict {
  FileVersion file;
  std::string fault;
};

// The answers of this run by path; only the window thread loads libraries.
std::map<std::string, Verdict>& verdicts() {
  static std::map<std::string, Verdict> by_path;
  return by_path;
}

std::string program_folder_file(const char* name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : (self.parent_path() / name).string();
}

std::string& trial_program() {
  static std::string program = program_folder_file("corvanta-module-trial");
  return program;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// What a trial found ("" when the library passed). An answer about the library is kept with the
// file's version; a trial that could not run is tried again next time.
struct TrialOutcome {
  std::string fault;
  bool about_the_library;
};

TrialOutcome not_tried(const std::string& path, const std::string& why) {
  return {"The file " + quoted(path) + " could not be loaded as a module library: " + why + ".", false};
}

TrialOutcome refused(const std::string& path, const std::string& why) {
  return {"The file " + quoted(path) + " is not a module library: " + why + ".", true};
}

// Starts the trial program on the library and waits, at most for the limit, for its end.
TrialOutcome run_trial(const std::string& path) {
  const std::string& program = trial_program();
  if (program.empty()) return not_tried(path, "the folder of this program is unknown");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // A process group of its own, so that whatever a hanging library started ends with it; no
  // signal blocked or ignored as it may be in this process.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const int spawn_error = posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0)
    return not_tried(path,
                     "the trial program " + quoted(program) + " could not be started: " + std::strerror(spawn_error));

  // A good library is done within a few milliseconds: look often at first, then less often.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(module_trial_limit_seconds);
  std::chrono::microseconds pause(50);
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR)
      return not_tried(path, std::string("the trial load could not be followed: ") + std::strerror(errno));
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
      return refused(
          path, "loading it on trial did not finish within " + std::to_string(module_trial_limit_seconds) + " seconds");
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(2000));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == module_trial_passed) return {{}, true};
  if (WIFSIGNALED(status))
    return refused(path, "loading it on trial ended with the signal " + quoted(strsignal(WTERMSIG(status))) +
                             "; the file may be damaged");
  return refused(path,
                 "loading it on trial ended its process with the exit status " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace

std::string module_trial_fault(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return not_tried(path, std::strerror(errno)).fault;
  const FileVersion file{status.st_dev, status.st_ino, status.st_size,
                         int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
  const auto known = verdicts().find(path);
  if (known != verdicts().end() && known->second.file == file) return known->second.fault;
  TrialOutcome outcome = run_trial(path);
  if (outcome.about_the_library) verdicts()[path] = {file, outcome.fault};
  return outcome.fault;
}

void set_module_trial_program(const std::string& path) { trial_program() = path; }

}  // namespace corvanta
