// corvanta-module-trial LIBRARY: loads a module library in a process of its own and reads its
// exports as the program will, so that the program learns whether loading the library is safe
// before it maps it into itself. The exit status is the answer (module_trial_load.h): the
// "passed" status once the library has loaded, answered and been unloaded, or was refused
// cleanly by the loader; anything else, a signal included, means that loading it would end
// the program.
#include <dlfcn.h>

#include "peripherals/module_exports.h"
#include "peripherals/module_trial_load.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) return corvanta::module_trial_passed;
  corvanta::read_module_exports(library);
  dlclose(library);
  return corvanta::module_trial_passed;
}
