#include "module_trial_load.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "library_file_version.h"

extern char** environ;

namespace corvanta {

namespace {

struct Verdict {
  LibraryFileVersion file;
  std::string fault;
};

// The answers of this run by key; only the window thread loads libraries.
std::map<std::string, Verdict>& verdicts() {
  static std::map<std::string, Verdict> by_key;
  return by_key;
}

std::string trial_key(const ModuleTrial& trial) {
  return trial.object.empty() ? trial.path : trial.path + " (" + trial.object + ")";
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

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

// How long an answer holds. What the file itself causes (a pass, damage, a wrong interface, a
// crash or an exit in its code) holds for the file's version, also beyond this run; a time-out,
// which a loaded machine may cause as well, holds for this run's automatic connections only; a
// trial that could not run is tried again next time.
enum class AnswerHolds { not_at_all, this_run, file_version };

// What a trial found ("" when the library passed). `loaded` tells that the trial got past
// loading the library and reading its exports.
struct TrialOutcome {
  std::string fault;
  AnswerHolds holds = AnswerHolds::not_at_all;
  bool loaded = false;
};

std::string not_loaded(const std::string& path, const std::string& why) {
  return "The file " + in_quotes(path) + " could not be loaded as a module library: " + why + ".";
}

TrialOutcome not_tried(const std::string& path, const std::string& why) {
  return {not_loaded(path, why), AnswerHolds::not_at_all};
}

TrialOutcome refused(const std::string& path, const std::string& why) {
  return {"The file " + in_quotes(path) + " is not a module library: " + why + ".", AnswerHolds::file_version};
}

// One trial process under way.
struct RunningTrial {
  ModuleTrial trial;
  LibraryFileVersion file;
  pid_t pid = -1;
  int answer = -1;  // the read end of the pipe the trial answers on
  bool ended = false;
  TrialOutcome outcome;
};

// Starts the trial program on the library, its answer pipe on module_trial_answer_fd; false with
// the outcome set when it could not be started.
bool start_trial(RunningTrial& run) {
  const std::string& path = run.trial.path;
  const std::string& program = trial_program();
  if (program.empty()) {
    run.outcome = not_tried(path, "the folder of this program is unknown");
    return false;
  }
  int answer[2];
  if (::pipe2(answer, O_CLOEXEC) != 0) {
    run.outcome = not_tried(path, std::string("no pipe for the trial's answer: ") + std::strerror(errno));
    return false;
  }
  // A write end already on the answer's number would keep its close-on-exec flag through dup2.
  if (answer[1] == module_trial_answer_fd) {
    const int moved = ::fcntl(answer[1], F_DUPFD_CLOEXEC, module_trial_answer_fd + 1);
    ::close(answer[1]);
    answer[1] = moved;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, answer[1], module_trial_answer_fd);
  // A process group of its own, so that whatever the library started ends with it; no signal
  // blocked or ignored as it may be in this process.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str())};
  if (!run.trial.object.empty()) arguments.push_back(const_cast<char*>(run.trial.object.c_str()));
  arguments.push_back(nullptr);
  const int spawn_error = posix_spawn(&run.pid, program.c_str(), &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(answer[1]);
  if (spawn_error != 0) {
    ::close(answer[0]);
    run.outcome = not_tried(
        path, "the trial program " + in_quotes(program) + " could not be started: " + std::strerror(spawn_error));
    return false;
  }
  run.answer = answer[0];
  return true;
}

// Whether the trial process has ended. It is not reaped here: until it is, its process id cannot
// be given to another process, so its group can still be ended safely.
bool trial_ended(const RunningTrial& run) {
  siginfo_t info{};
  return ::waitid(P_PID, id_t(run.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

// The complete lines the trial wrote, read without waiting: a process the library started may
// still hold the pipe open.
std::vector<std::string> answer_lines(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string text;
  char buffer[4096];
  while (text.size() < 65536) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) text.append(buffer, size_t(got));
    else if (got == 0 || errno != EINTR) break;
  }
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Ends the trial's process group in every case (a library may have forked), reaps the trial and
// reads its answer; `timed_out` when it is ended for taking too long.
void finish_trial(RunningTrial& run, bool timed_out) {
  ::kill(-run.pid, SIGKILL);
  int status = 0;
  while (::waitpid(run.pid, &status, 0) < 0 && errno == EINTR) {}
  const std::vector<std::string> lines = answer_lines(run.answer);
  ::close(run.answer);
  run.ended = true;
  const bool loaded = std::find(lines.begin(), lines.end(), module_trial_loaded) != lines.end();
  const bool passed = !lines.empty() && lines.back() == module_trial_passed;
  const std::string& path = run.trial.path;
  const std::string doing = loaded && !run.trial.object.empty()
                                ? "making its object " + in_quotes(run.trial.object) + " on trial"
                                : "loading it on trial";
  if (timed_out)
    run.outcome = {
        not_loaded(path, doing + " did not finish within " + std::to_string(module_trial_limit_seconds) + " seconds"),
        AnswerHolds::this_run};
  else if (passed && WIFEXITED(status) && WEXITSTATUS(status) == 0) run.outcome = {{}, AnswerHolds::file_version};
  else if (WIFSIGNALED(status))
    run.outcome = refused(
        path, doing + " ended with the signal " + in_quotes(strsignal(WTERMSIG(status))) + "; the file may be damaged");
  else
    run.outcome =
        refused(path, doing + " ended its process with the exit status " + std::to_string(WEXITSTATUS(status)));
  run.outcome.loaded = loaded;
}

// Waits, at most for the limit, until every trial has ended.
void wait_for(std::vector<RunningTrial>& runs) {
  // A good library is done within a few milliseconds: look often at first, then less often.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(module_trial_limit_seconds);
  std::chrono::microseconds pause(50);
  for (;;) {
    bool all_ended = true;
    for (RunningTrial& run : runs) {
      if (!run.ended && trial_ended(run)) finish_trial(run, false);
      all_ended = all_ended && run.ended;
    }
    if (all_ended) return;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(2000));
  }
  for (RunningTrial& run : runs)
    if (!run.ended) finish_trial(run, true);
}

// The answer already known for this version of the file, from this run or kept from an earlier.
std::optional<std::string> known_fault(const ModuleTrial& trial, const LibraryFileVersion& file,
                                       KeptTrialRefusals* kept) {
  const std::string key = trial_key(trial);
  if (const auto known = verdicts().find(key); known != verdicts().end() && known->second.file == file)
    return known->second.fault;
  if (!kept) return std::nullopt;
  std::string fault = kept->find(key, file.text());
  if (fault.empty()) return std::nullopt;
  verdicts()[key] = {file, fault};
  return fault;
}

// Keeps an answer for as long as it holds. A trial that made an object also answered for
// loading it.
void record(const RunningTrial& run, KeptTrialRefusals* kept) {
  if (run.outcome.holds == AnswerHolds::not_at_all) return;
  const std::string key = trial_key(run.trial);
  verdicts()[key] = {run.file, run.outcome.fault};
  if (!run.trial.object.empty() && (run.outcome.fault.empty() || !run.outcome.loaded))
    verdicts()[run.trial.path] = {run.file, run.outcome.fault};
  if (kept && run.outcome.holds == AnswerHolds::file_version) kept->keep(key, run.file.text(), run.outcome.fault);
}

// The faults of the trials in their order; the unknown ones are tried at the same time.
std::vector<std::string> trial_faults(const std::vector<ModuleTrial>& trials, KeptTrialRefusals* kept) {
  std::vector<std::string> faults(trials.size());
  std::vector<RunningTrial> runs;
  std::vector<size_t> run_of(trials.size(), SIZE_MAX);
  for (size_t i = 0; i < trials.size(); ++i) {
    std::string why;
    const std::optional<LibraryFileVersion> file = library_file_version(trials[i].path, why);
    if (!file) {
      faults[i] = not_tried(trials[i].path, why).fault;
      continue;
    }
    if (std::optional<std::string> fault = known_fault(trials[i], *file, kept)) {
      faults[i] = std::move(*fault);
      continue;
    }
    const auto same = std::find_if(runs.begin(), runs.end(), [&](const RunningTrial& run) {
      return trial_key(run.trial) == trial_key(trials[i]);
    });
    if (same != runs.end()) {
      run_of[i] = size_t(same - runs.begin());
      continue;
    }
    RunningTrial run;
    run.trial = trials[i];
    run.file = *file;
    if (!start_trial(run)) {
      faults[i] = run.outcome.fault;
      continue;
    }
    run_of[i] = runs.size();
    runs.push_back(std::move(run));
  }
  wait_for(runs);
  for (const RunningTrial& run : runs) record(run, kept);
  for (size_t i = 0; i < trials.size(); ++i)
    if (run_of[i] != SIZE_MAX) faults[i] = runs[run_of[i]].outcome.fault;
  return faults;
}

}  // namespace

std::string module_trial_fault(const ModuleTrial& trial, KeptTrialRefusals* kept) {
  return trial_faults({trial}, kept).front();
}

void try_modules(const std::vector<ModuleTrial>& trials, KeptTrialRefusals* kept) { trial_faults(trials, kept); }

void forget_module_trial(const ModuleTrial& trial, KeptTrialRefusals* kept) {
  const std::string key = trial_key(trial);
  verdicts().erase(key);
  verdicts().erase(trial.path);
  if (kept) kept->keep(key, {}, {});
}

void set_module_trial_program(const std::string& path) { trial_program() = path; }

}  // namespace corvanta
