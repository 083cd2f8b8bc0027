// A module library is loaded on trial in a process of its own before the program maps it into
// itself. A damaged library that is whole to the file check (a copy whose tail is zeros, a few
// changed bytes) can end the loader with SIGSEGV or an abort, and a library whose start-up
// code never returns would hang the program; the trial process takes either for it. It is a
// small program of its own (corvanta-module-trial), started fresh rather than forked from this
// one: a fork of a process with threads inherits locks that other threads held, and loading a
// library in such a child can hang on them. The trial's answer is its exit status, and it is
// kept for the run by the file's path, size, modification time and identity, so a library is
// tried once until it changes.
#pragma once

#include <string>

namespace corvanta {

// How long a trial load may take before it is ended and the library refused.
inline constexpr int module_trial_limit_seconds = 5;
// The trial program's exit status when the library loaded and answered without harm, or was
// refused cleanly by the loader (the program then hears the loader's reason itself). Not 0: a
// library whose start-up code ends its process with exit(0) must not pass.
inline constexpr int module_trial_passed = 86;

// "" when the library at `path` may be loaded into this process; else the message, naming the
// file, that says why not.
std::string module_trial_fault(const std::string& path);

// The trial program; by default corvanta-module-trial in the folder of the running program.
void set_module_trial_program(const std::string& path);

}  // namespace corvanta
