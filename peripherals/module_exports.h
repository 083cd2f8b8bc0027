// What a module library offers through its five exports, read in the order in which they can
// be trusted: all five present, then the interface version, and only for this program's
// version the name and the object names. The program reads them once it has loaded a library,
// and its trial load (module_trial_load.h) reads them the same way before that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "z80module.h"

namespace corvanta {

struct ModuleExports {
  std::string missing;  // the exports not found, as "a, b"; nothing else is read then
  uint32_t abi_version = 0;
  const char* name = nullptr;  // as the library gave it; read only for this program's version
  std::vector<std::string> object_names;
  z80mod_object* (*create)(const char*, const z80mod_server*) = nullptr;
  void (*destroy)(z80mod_object*) = nullptr;

  bool usable_version() const { return missing.empty() && abi_version == Z80MOD_ABI_VERSION; }
};

// The exports of the library that dlopen gave as `handle`.
ModuleExports read_module_exports(void* handle);

// The offered object name that is `wanted` without regard to ASCII letter case, or nullptr.
const std::string* offered_object(const std::vector<std::string>& offered, const std::string& wanted);

}  // namespace corvanta
