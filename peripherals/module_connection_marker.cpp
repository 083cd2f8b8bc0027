#include "module_connection_marker.h"

#include <cstdio>
#include <sstream>

#include "foundation/input_file.h"
#include "foundation/output_file.h"
#include "module_host.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

// A slot number and an identifier are far less; anything larger is no marker of ours.
constexpr size_t kMarkerLimit = 4096;

}  // namespace

// Whatever has the marker's name goes first, so a link there is never written through.
void ModuleConnectionMarker::making(int slot, const std::string& progid) {
  made();
  write_file_atomically(path_, std::to_string(slot) + '\n' + progid + '\n');
}

void ModuleConnectionMarker::made() { std::remove(path_.c_str()); }

std::optional<ModuleConnectionMarker::Unfinished> ModuleConnectionMarker::take_unfinished() {
  const InputFile file = read_input_file(path_, kMarkerLimit);
  if (file.fault == InputFileFault::unreadable) return std::nullopt;
  made();
  if (!file.ok()) return std::nullopt;
  std::istringstream text(file.bytes);
  Unfinished unfinished{0, {}};
  text >> unfinished.slot;
  text.ignore(1);
  std::getline(text, unfinished.progid);
  if (unfinished.slot < 1 || unfinished.slot > module_slot_count || unfinished.progid.empty()) return std::nullopt;
  return unfinished;
}

std::string disconnect_unfinished_module(ModuleConnectionMarker& marker, TextSettings& settings) {
  const std::optional<ModuleConnectionMarker::Unfinished> unfinished = marker.take_unfinished();
  if (!unfinished) return {};
  const Setting& slot = *peripherals_settings::module_slots[unfinished->slot - 1];
  if (settings.get_setting(slot) != unfinished->progid) return {};
  settings.save_setting(slot, module_off);
  return unfinished->progid;
}

}  // namespace corvanta
