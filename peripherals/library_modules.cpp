#include "library_modules.h"

#include <strings.h>
#include <algorithm>

namespace corvanta {

namespace {

// One object of a library; the library stays loaded while it lives. The method table is read
// once.
class LibraryObject final : public ModuleObject {
 public:
  LibraryObject(std::shared_ptr<ModuleLibrary> library, z80mod_object* object)
      : library_(std::move(library)), object_(object) {
    self_ = object->self;
    if (const z80mod_methods* t = object->methods) {
      no_arguments_ = {t->objectinit, t->objectrefresh, t->objectterm};
      two_arguments_ = {t->readmem, t->writemem, t->readio, t->writeio};
    }
  }
  ~LibraryObject() override { library_->destroy(object_); }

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
  // The object's name counts without regard to case, as the library's name does.
  const std::vector<std::string>& offered = library->object_names();
  const auto found = std::find_if(offered.begin(), offered.end(), [&object_name](const std::string& offer) {
    return strcasecmp(offer.c_str(), object_name.c_str()) == 0;
  });
  if (found == offered.end()) {
    error = "The module library " + quoted(name) + " has no object " + quoted(object_name) +
            "; it offers: " + listed(offered) + ".";
    return nullptr;
  }
  z80mod_object* object = library->create(*found, server_);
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
