// corvanta-module-trial LIBRARY [OBJECT]: loads a module library in a process of its own, reads
// its exports and makes and destroys the object as the program will, so that the program learns
// whether doing so is safe before it does it itself. The answer is written on the pipe the
// program handed over (module_trial_load.h): a line after loading, and the "passed" line once
// everything is done and the library is unloaded, or once the loader refused the library cleanly
// (the program then hears the loader's reason itself). No exit status is an answer: a library
// that ends the process never gets to the last line.
#include <dlfcn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include "peripherals/module_exports.h"
#include "peripherals/module_trial_load.h"
#include "peripherals/trial_server_table.h"

namespace {

void answer(const char* line) {
  const std::string text = std::string(line) + '\n';
  (void)!::write(corvanta::module_trial_answer_fd, text.data(), text.size());
}

// The object named without regard to case, made and destroyed; nothing when the library does
// not offer it.
void make_object(const corvanta::ModuleExports& exports, const char* wanted) {
  const std::string* name = corvanta::offered_object(exports.object_names, wanted);
  if (!name || !exports.create) return;
  if (z80mod_object* object = exports.create(name->c_str(), corvanta::trial_server_table()))
    if (exports.destroy) exports.destroy(object);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) return 2;
  // A program ended while it waits for its trial takes the trial with it: a library that hangs
  // would otherwise keep the process for ever.
  const pid_t program = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != program) return 2;
  // A crash while the library loads or makes its object is the answer: the process ends with the
  // signal, as it does where nothing but the system handles it, also in a build whose sanitizers
  // would otherwise report each damaged library as a fault of this program's.
  for (const int crash : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) ::signal(crash, SIG_DFL);
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library) {
    const corvanta::ModuleExports exports = corvanta::read_module_exports(library);
    answer(corvanta::module_trial_loaded);
    if (argc == 3 && exports.usable_version()) make_object(exports, argv[2]);
    dlclose(library);
  }
  answer(corvanta::module_trial_passed);
  return 0;
}
