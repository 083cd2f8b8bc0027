/*
 * Turns a path into a ready ModuleLibrary through a row of checks, each of which writes its
 * message to `error` and returns nullptr on failure. Nothing is mapped into this process until the
 * file check and the trial have passed. After dlopen, an early return drops the only holder, and
 * the destructor closes the library again.
 */
#include "module_library.h"

#include <dlfcn.h>

#include "foundation/plain_text.h"
#include "module_exports.h"
#include "shared_library_check.h"

namespace corvanta {

namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

// "disk_1" passes and "disk.1" does not, as the dot separates module from object in "Name.Object".
bool valid_module_name(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '_') return false;
  return true;
}

std::shared_ptr<ModuleLibrary> ModuleLibrary::open(const std::string& path, std::string& error,
                                                   const std::string& object, KeptTrialRefusals* kept) {
  // The empty test comes first because front() needs at least one character.
  if (path.empty() || path.front() != '/') {
    error = "The module library path " + quoted(path) + " is not an absolute path.";
    return nullptr;
  }
  const auto refused = [&path, &error](const std::string& why) {
    error = "The file " + quoted(path) + " could not be loaded as a module library: " + why + ".";
    return nullptr;
  };
  // dlopen maps the file into this process; a file cut short would end the program there, and
  // so would a damaged one that only loading shows, or a maker that crashes, which the trial
  // finds out.
  if (const std::string fault = shared_library_file_fault(path); !fault.empty()) return refused(fault);
  // This message is already a full sentence naming the file, so it bypasses `refused`.
  if (std::string fault = module_trial_fault({path, object}, kept); !fault.empty()) {
    error = std::move(fault);
    return nullptr;
  }
  // The private constructor rules out make_shared.
  std::shared_ptr<ModuleLibrary> library(new ModuleLibrary(path));
  // Clears any older error, so the text read below belongs to this dlopen.
  dlerror();
  // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
  // the module's symbols from serving libraries loaded later.
  library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library->handle_) {
    const char* why = dlerror();
    return refused(why ? why : "unknown error");
  }
  ModuleExports exports = read_module_exports(library->handle_);
  if (!exports.missing.empty()) {
    error = "The file " + quoted(path) + " is not a module library: it does not export " + exports.missing + ".";
    return nullptr;
  }
  if (!exports.usable_version()) {
    error = "The module library " + quoted(path) + " was built for module interface version " +
            std::to_string(exports.abi_version) + "; this program supports version " +
            std::to_string(Z80MOD_ABI_VERSION) + ".";
    return nullptr;
  }
  // A null name becomes "", which the check below refuses.
  library->name_ = exports.name ? exports.name : "";
  if (!valid_module_name(library->name_)) {
    error =
        "The module library " + quoted(path) + " gives no usable name: a name is made of letters, digits and '_' only.";
    return nullptr;
  }
  library->object_names_ = std::move(exports.object_names);
  if (library->object_names_.empty()) {
    error = "The module library " + quoted(path) + " names no objects.";
    return nullptr;
  }
  library->create_ = exports.create;
  library->destroy_ = exports.destroy;
  return library;
}

ModuleLibrary::~ModuleLibrary() {
  // Objects made by the library run its code, so they must be destroyed before the last holder
  // lets go.
  if (handle_) dlclose(handle_);
}

}  // namespace corvanta
