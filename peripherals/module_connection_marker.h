// A small file that says which module object is being made: written before the maker runs and
// removed after it. A maker that ends the process (a crash on something only the real program
// has, which its trial could not show) leaves the file behind, and the next connection turns
// that slot off instead of ending that start too.
#pragma once

#include <optional>
#include <string>

#include "text_settings.h"

namespace corvanta {

class ModuleConnectionMarker {
 public:
  explicit ModuleConnectionMarker(std::string path) : path_(std::move(path)) {}

  // Before and after making the object of a slot; a marker that cannot be written is done without.
  void making(int slot, const std::string& progid);
  void made();

  struct Unfinished {
    int slot;
    std::string progid;
  };
  // What a process that ended while making was making, if a marker is left; the marker goes.
  std::optional<Unfinished> take_unfinished();

 private:
  std::string path_;
};

// Turns the slot of an unfinished making "OFF" when it still holds that module, and changes no
// other setting: the module's identifier for the message, or "" when nothing was turned off.
std::string disconnect_unfinished_module(ModuleConnectionMarker& marker, TextSettings& settings);

}  // namespace corvanta
