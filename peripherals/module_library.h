// One loaded module library: checked as a file and tried in a process of its own first, then
// opened by its absolute path with dlopen, its five exports looked up and its interface version
// and name checked before anything else of it is used. Closed when the last holder lets go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "module_trial_load.h"
#include "z80module.h"

namespace corvanta {

class ModuleLibrary {
 public:
  // The library at `path`, checked; nullptr with a message saying why when it is not a
  // usable module library. Only an absolute path is opened, so no search path is consulted.
  // The trial first also makes `object` when that is not empty; `kept` keeps its refusals.
  static std::shared_ptr<ModuleLibrary> open(const std::string& path, std::string& error,
                                             const std::string& object = {}, KeptTrialRefusals* kept = nullptr);
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  const std::vector<std::string>& object_names() const { return object_names_; }
  z80mod_object* create(const std::string& object_name, const z80mod_server* server) const {
    return create_(object_name.c_str(), server);
  }
  void destroy(z80mod_object* object) const { destroy_(object); }

 private:
  explicit ModuleLibrary(std::string path) : path_(std::move(path)) {}

  std::string path_;
  void* handle_ = nullptr;
  std::string name_;
  std::vector<std::string> object_names_;
  z80mod_object* (*create_)(const char*, const z80mod_server*) = nullptr;
  void (*destroy_)(z80mod_object*) = nullptr;
};

// A module name as "Name.Object" uses it: letters, digits and '_', not empty.
bool valid_module_name(const std::string& name);

}  // namespace corvanta
