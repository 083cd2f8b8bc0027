// Module objects from shared libraries. "Name.Object" splits at its first dot, and both parts
// count without regard to the case of their ASCII letters, in every locale; the name resolves
// only through the user's registry of module libraries (name to absolute path, filled by
// Register Module), never through a project, a loaded file, the working folder or the library
// search path. Objects of one library share its one loaded copy.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "module_host.h"
#include "module_library.h"

namespace corvanta {

class ModuleRegistry {
 public:
  virtual ~ModuleRegistry() = default;
  // The library path registered under the name, or "" when none is.
  virtual std::string library_path(const std::string& name) = 0;
  virtual void record(const std::string& name, const std::string& path) = 0;
};

class LibraryModules : public ModuleFactory {
 public:
  // `kept` keeps the trials' refusals beyond this run, when given.
  LibraryModules(ModuleRegistry& registry, const z80mod_server* server, KeptTrialRefusals* kept = nullptr)
      : registry_(registry), server_(server), kept_(kept) {}

  std::unique_ptr<ModuleObject> create(const std::string& progid, std::string& error) override;
  // Tries the libraries and objects of the identifiers at the same time; by hand, also those
  // whose answer is known.
  void prepare(const std::vector<std::string>& progids, ModuleConnection connection) override;
  // Register Module: loads and checks the library at the absolute path, records it under its
  // own name and lets it go again. The name, or "" with the reason in `error`.
  std::string register_library(const std::string& path, std::string& error);

 private:
  struct Resolved {
    std::string name, object, path;
  };
  // The identifier split and its library's registered path ("" when there is none).
  Resolved resolve(const std::string& progid);
  // The library at the path, tried for the object first.
  std::shared_ptr<ModuleLibrary> library_at(const std::string& path, const std::string& object, std::string& error);

  ModuleRegistry& registry_;
  const z80mod_server* server_;
  KeptTrialRefusals* kept_;
  std::map<std::string, std::weak_ptr<ModuleLibrary>> loaded_;
};

}  // namespace corvanta
