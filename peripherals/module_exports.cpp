/*
 * Looks up a loaded library's entry points by name, calls three of them, and matches object names
 * without regard to ASCII case. Reading goes in stages and returns at the first that fails, so
 * create and destroy stay null unless every export is present and the version fits.
 */
#include "module_exports.h"

#include <dlfcn.h>

#include <algorithm>

#include "foundation/plain_text.h"

namespace corvanta {

namespace {

// A list that ends with NULL; a list longer than this is taken as missing its end.
constexpr size_t max_object_names = 1000;

}  // namespace

ModuleExports read_module_exports(void* handle) {
  ModuleExports exports;
  auto symbol = [handle](const char* name) { return dlsym(handle, name); };
  for (const char* name :
       {"z80mod_abi_version", "z80mod_name", "z80mod_object_names", "z80mod_create", "z80mod_destroy"}) {
    if (symbol(name)) continue;
    // With z80mod_name and z80mod_create absent, this becomes "z80mod_name, z80mod_create".
    exports.missing += exports.missing.empty() ? name : std::string(", ") + name;
  }
  if (!exports.missing.empty()) return exports;
  exports.abi_version = reinterpret_cast<uint32_t (*)()>(symbol("z80mod_abi_version"))();
  if (!exports.usable_version()) return exports;
  exports.name = reinterpret_cast<const char* (*)()>(symbol("z80mod_name"))();
  const char* const* names = reinterpret_cast<const char* const* (*)()>(symbol("z80mod_object_names"))();
  // The names are copied, unlike exports.name; a null list gives none.
  for (size_t i = 0; names && names[i] && i < max_object_names; ++i) exports.object_names.emplace_back(names[i]);
  exports.create = reinterpret_cast<z80mod_object* (*)(const char*, const z80mod_server*)>(symbol("z80mod_create"));
  exports.destroy = reinterpret_cast<void (*)(z80mod_object*)>(symbol("z80mod_destroy"));
  return exports;
}

const std::string* offered_object(const std::vector<std::string>& offered, const std::string& wanted) {
  const auto found = std::find_if(offered.begin(), offered.end(),
                                  [&wanted](const std::string& offer) { return equal_in_ascii_case(offer, wanted); });
  // The result points into `offered`, so it holds only while that vector lives unchanged.
  return found == offered.end() ? nullptr : &*found;
}

}  // namespace corvanta
