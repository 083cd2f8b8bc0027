#include "module_connection_marker.h"

#include <cstdio>
#include <fstream>

#include "module_host.h"

namespace corvanta {

void ModuleConnectionMarker::making(int slot, const std::string& progid) {
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << slot << '\n' << progid << '\n';
}

void ModuleConnectionMarker::made() { std::remove(path_.c_str()); }

std::optional<ModuleConnectionMarker::Unfinished> ModuleConnectionMarker::take_unfinished() {
  std::ifstream file(path_, std::ios::binary);
  if (!file) return std::nullopt;
  Unfinished unfinished{0, {}};
  file >> unfinished.slot;
  file.ignore(1);
  std::getline(file, unfinished.progid);
  file.close();
  made();
  if (unfinished.slot < 1 || unfinished.slot > module_slot_count || unfinished.progid.empty()) return std::nullopt;
  return unfinished;
}

std::string disconnect_unfinished_module(ModuleConnectionMarker& marker, TextSettings& settings) {
  const std::optional<ModuleConnectionMarker::Unfinished> unfinished = marker.take_unfinished();
  if (!unfinished) return {};
  const std::string name = "External Module " + std::to_string(unfinished->slot);
  if (settings.get_setting(name, module_off) != unfinished->progid) return {};
  settings.save_setting(name, module_off);
  return unfinished->progid;
}

}  // namespace corvanta
