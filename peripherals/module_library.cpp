#include "module_library.h"

#include <dlfcn.h>

#include <cctype>

#include "shared_library_check.h"

namespace corvanta {

namespace {

// A list that ends with NULL; a list longer than this is taken as missing its end.
constexpr size_t max_object_names = 1000;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

bool valid_module_name(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

std::shared_ptr<ModuleLibrary> ModuleLibrary::open(const std::string& path, std::string& error) {
  if (path.empty() || path.front() != '/') {
    error = "The module library path " + quoted(path) + " is not an absolute path.";
    return nullptr;
  }
  const auto refused = [&path, &error](const std::string& why) {
    error = "The file " + quoted(path) + " could not be loaded as a module library: " + why + ".";
    return nullptr;
  };
  // dlopen maps the file into this process; a file cut short would end the program there.
  if (const std::string fault = shared_library_file_fault(path); !fault.empty()) return refused(fault);
  std::shared_ptr<ModuleLibrary> library(new ModuleLibrary(path));
  dlerror();
  library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library->handle_) {
    const char* why = dlerror();
    return refused(why ? why : "unknown error");
  }
  void* handle = library->handle_;
  auto symbol = [handle](const char* name) { return dlsym(handle, name); };
  std::string missing;
  for (const char* name :
       {"z80mod_abi_version", "z80mod_name", "z80mod_object_names", "z80mod_create", "z80mod_destroy"}) {
    if (symbol(name)) continue;
    missing += missing.empty() ? name : std::string(", ") + name;
  }
  if (!missing.empty()) {
    error = "The file " + quoted(path) + " is not a module library: it does not export " + missing + ".";
    return nullptr;
  }
  const auto abi_version = reinterpret_cast<uint32_t (*)()>(symbol("z80mod_abi_version"))();
  if (abi_version != Z80MOD_ABI_VERSION) {
    error = "The module library " + quoted(path) + " was built for module interface version " +
            std::to_string(abi_version) + "; this program supports version " + std::to_string(Z80MOD_ABI_VERSION) + ".";
    return nullptr;
  }
  const char* name = reinterpret_cast<const char* (*)()>(symbol("z80mod_name"))();
  library->name_ = name ? name : "";
  if (!valid_module_name(library->name_)) {
    error =
        "The module library " + quoted(path) + " gives no usable name: a name is made of letters, digits and '_' only.";
    return nullptr;
  }
  const char* const* names = reinterpret_cast<const char* const* (*)()>(symbol("z80mod_object_names"))();
  for (size_t i = 0; names && names[i] && i < max_object_names; ++i) library->object_names_.emplace_back(names[i]);
  if (library->object_names_.empty()) {
    error = "The module library " + quoted(path) + " names no objects.";
    return nullptr;
  }
  library->create_ = reinterpret_cast<z80mod_object* (*)(const char*, const z80mod_server*)>(symbol("z80mod_create"));
  library->destroy_ = reinterpret_cast<void (*)(z80mod_object*)>(symbol("z80mod_destroy"));
  return library;
}

ModuleLibrary::~ModuleLibrary() {
  if (handle_) dlclose(handle_);
}

}  // namespace corvanta
