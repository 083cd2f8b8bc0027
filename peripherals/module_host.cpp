/*
 * Fills the slots from the settings, has the factory make their objects, and keeps the compact
 * list of raw pointers that call_modules runs through. The flags must be set before that list is
 * built, and it must be rebuilt after a flag or object changes.
 */
#include "module_host.h"

#include "settings_catalogue.h"

namespace corvanta {

static_assert(peripherals_settings::module_slots.size() == module_slot_count, "one stored object per slot");

void ModuleHost::count_on() {
  on_count_ = 0;
  for (ModuleSlot& s : slots_) {
    // Only the exact text "OFF" turns a slot off; an empty identifier counts as in use.
    s.ext_module_on = s.ext_module_progid == module_off ? 0 : 1;
    on_count_ += s.ext_module_on;
  }
}

void ModuleHost::list_called() {
  called_count_ = 0;
  for (ModuleSlot& s : slots_)
    if (s.ext_module_on && s.ext_module_object) called_[called_count_++] = s.ext_module_object.get();
}

void ModuleHost::replace_object(ModuleSlot& slot, std::unique_ptr<ModuleObject> object) {
  // The old object's own method may still be running further up the stack, so it is parked until
  // calls_ended frees it.
  if (call_depth_ > 0 && slot.ext_module_object) retired_.push_back(std::move(slot.ext_module_object));
  slot.ext_module_object = std::move(object);
}

void ModuleHost::kreirajobjekte(TextSettings& settings, const CreationFailed& failed, ModuleConnectionMarker* marker,
                                ModuleConnection connection) {
  for (int i = 1; i <= module_slot_count; ++i)
    slots_[i - 1].ext_module_progid = settings.get_setting(*peripherals_settings::module_slots[i - 1]);
  count_on();
  std::vector<std::string> in_use;
  for (const ModuleSlot& s : slots_)
    if (s.ext_module_on) in_use.push_back(s.ext_module_progid);
  if (!in_use.empty()) factory_.prepare(in_use, connection);
  for (int i = 1; i <= module_slot_count; ++i) {
    ModuleSlot& s = slots_[i - 1];
    if (!s.ext_module_on) {
      replace_object(s, nullptr);
      continue;
    }
    std::string reason;
    if (marker) marker->making(i, s.ext_module_progid);
    std::unique_ptr<ModuleObject> object = factory_.create(s.ext_module_progid, reason);
    if (marker) marker->made();
    // Noted now, because the move on the next line empties `object`.
    const bool created = object != nullptr;
    replace_object(s, std::move(object));
    list_called();
    if (!created && failed) failed(i, reason);
  }
  // Slots that are off skip the rebuild in the loop, so trailing ones need this.
  list_called();
}

// Setting "OFF" takes the object out of the calls but keeps it.
void ModuleHost::set_progid(int slot, const std::string& progid) {
  slots_[slot - 1].ext_module_progid = progid;
  count_on();
  list_called();
}

}  // namespace corvanta
