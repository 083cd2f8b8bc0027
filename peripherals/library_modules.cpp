#include "library_modules.h"

#include <strings.h>
#include <algorithm>

namespace corvanta {

namespace {

// One object of a library; the library stays loaded while it lives.
class LibraryObject final : public ModuleObject {
 public:
  LibraryObject(std::shared_ptr<ModuleLibrary> library, z80mod_object* object)
      : library_(std::move(library)), object_(object) {}
  ~LibraryObject() override { library_->destroy(object_); }

  bool call(ModuleMethod method, int32_t* first, int32_t* second) override {
    const z80mod_methods* t = object_->methods;
    if (!t) return false;
    void* self = object_->self;
    int (*no_arguments)(void*) = nullptr;
    int (*two_arguments)(void*, int32_t*, int32_t*) = nullptr;
    switch (method) {
      case ModuleMethod::objectinit: no_arguments = t->objectinit; break;
      case ModuleMethod::objectrefresh: no_arguments = t->objectrefresh; break;
      case ModuleMethod::objectterm: no_arguments = t->objectterm; break;
      case ModuleMethod::readmem: two_arguments = t->readmem; break;
      case ModuleMethod::writemem: two_arguments = t->writemem; break;
      case ModuleMethod::readio: two_arguments = t->readio; break;
      case ModuleMethod::writeio: two_arguments = t->writeio; break;
    }
    if (no_arguments) return no_arguments(self) == Z80MOD_OK;
    if (two_arguments && first && second) return two_arguments(self, first, second) == Z80MOD_OK;
    return false;
  }

 private:
  std::shared_ptr<ModuleLibrary> library_;
  z80mod_object* object_;
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

std::shared_ptr<ModuleLibrary> LibraryModules::library_at(const std::string& path, std::string& error) {
  if (std::shared_ptr<ModuleLibrary> library = loaded_[path].lock()) return library;
  std::shared_ptr<ModuleLibrary> library = ModuleLibrary::open(path, error);
  if (library) loaded_[path] = library;
  else loaded_.erase(path);
  return library;
}

std::unique_ptr<ModuleObject> LibraryModules::create(const std::string& progid, std::string& error) {
  const size_t dot = progid.find('.');
  if (dot == std::string::npos) {
    error = quoted(progid) + " is not of the form Name.Object.";
    return nullptr;
  }
  const std::string name = progid.substr(0, dot);
  const std::string object_name = progid.substr(dot + 1);
  const std::string path = valid_module_name(name) ? registry_.library_path(name) : std::string();
  if (path.empty()) {
    error = "No module library is registered under the name " + quoted(name) + ".";
    return nullptr;
  }
  std::shared_ptr<ModuleLibrary> library = library_at(path, error);
  if (!library) return nullptr;
  if (strcasecmp(library->name().c_str(), name.c_str()) != 0) {
    error = "The library registered as " + quoted(name) + " now calls itself " + quoted(library->name()) +
            "; register it again.";
    return nullptr;
  }
  const std::vector<std::string>& offered = library->object_names();
  if (std::find(offered.begin(), offered.end(), object_name) == offered.end()) {
    error = "The module library " + quoted(name) + " has no object " + quoted(object_name) +
            "; it offers: " + listed(offered) + ".";
    return nullptr;
  }
  z80mod_object* object = library->create(object_name, server_);
  if (!object) {
    error = "The module library " + quoted(name) + " could not create the object " + quoted(object_name) + ".";
    return nullptr;
  }
  return std::make_unique<LibraryObject>(std::move(library), object);
}

std::string LibraryModules::register_library(const std::string& path, std::string& error) {
  std::shared_ptr<ModuleLibrary> library = library_at(path, error);
  if (!library) return {};
  registry_.record(library->name(), library->path());
  return library->name();
}

}  // namespace corvanta
