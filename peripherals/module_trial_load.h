// A module library is tried in a process of its own before the program maps it into itself: the
// trial loads it, reads its exports and makes and destroys the object to be connected, as the
// program will. A damaged library that is whole to the file check (a copy whose tail is zeros, a
// few changed bytes) can end the loader with SIGSEGV or an abort, a maker with a plain bug can
// crash, and start-up code that never returns would hang the program; the trial process takes
// each of these for it. It is a small program of its own (corvanta-module-trial), started fresh
// rather than forked from this one: a fork of a process with threads inherits locks that other
// threads held, and loading a library in such a child can hang on them. The trial and whatever
// the library started end with the trial's process group. A trial passes only when the trial
// program says so on a pipe after its checks: no exit status of the library's choosing passes.
// The answers are kept for the run by path, object and file version (size, times, identity and a
// hash of the file's ends), so a library is tried once until it changes; refusals the file itself
// causes are also kept beyond the run where the caller keeps them. A trial that takes too long
// may only meet a loaded machine: it is refused for this run and tried again at the next.
#pragma once

#include <string>
#include <vector>

namespace corvanta {

// How long a trial may take before it is ended and the library refused.
inline constexpr int module_trial_limit_seconds = 5;

// The trial program's answer: lines on this file descriptor, one after each step, the last one
// only once every check is done and the library is unloaded again.
inline constexpr int module_trial_answer_fd = 3;
inline constexpr char module_trial_loaded[] = "loaded";
inline constexpr char module_trial_passed[] = "passed";

// Refusals kept beyond this run, so that a damaged library, or one whose code crashes or ends
// its process, costs no trial at every start. A key names a library and the object tried.
class KeptTrialRefusals {
 public:
  virtual ~KeptTrialRefusals() = default;
  // The refusal kept under `key` for this version of the file, or "".
  virtual std::string find(const std::string& key, const std::string& version) = 0;
  // An empty `fault` forgets what was kept under `key`.
  virtual void keep(const std::string& key, const std::string& version, const std::string& fault) = 0;
};

// A library to try, and the object to make there when `object` is not empty (matched without
// regard to case; an object the library does not offer is left to the program to report).
struct ModuleTrial {
  std::string path;
  std::string object = {};
};

// "" when the library may be loaded into this process and its object made; else the message,
// naming the file, that says why not.
std::string module_trial_fault(const ModuleTrial& trial, KeptTrialRefusals* kept = nullptr);
// Tries every library of the list that has no answer yet at the same time, so that several
// libraries that hang cost the time limit once; their answers are kept as above.
void try_modules(const std::vector<ModuleTrial>& trials, KeptTrialRefusals* kept = nullptr);

// Forgets what is known of the library and of the object tried there, also what `kept` keeps:
// its next trial runs afresh, as a connection the user asks for wants.
void forget_module_trial(const ModuleTrial& trial, KeptTrialRefusals* kept);

// The trial program; by default corvanta-module-trial in the folder of the running program.
void set_module_trial_program(const std::string& path);

}  // namespace corvanta
