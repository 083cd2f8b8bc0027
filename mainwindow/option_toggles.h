// The on/off items of the Options menu: the setting behind each (which holds its default), how
// it is stored (a number 0/1, the text "ON"/"OFF" or the text "1"/"0"), and whether it may
// change while a run is active.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "foundation/setting.h"
#include "main_menus.h"

namespace corvanta {

class SettingsStore;

enum class ToggleStorage { number, on_off_text, digit_text };

struct OptionToggle {
  QAction* OptionsItems::*item;  // the menu item
  const Setting* setting;
  ToggleStorage storage;
  bool refused_during_run;
};

extern const std::array<OptionToggle, 14> option_toggles;

// Whether the item is checked when its setting is missing.
bool default_on(const OptionToggle& toggle);

// Reads the setting (a missing one takes its default, written back): checked, unchecked, or
// nullopt for any other stored value, which leaves the mark as the menu was built.
std::optional<bool> stored_toggle(SettingsStore& store, const OptionToggle& toggle);

void save_toggle(SettingsStore& store, const OptionToggle& toggle, bool on);

}  // namespace corvanta
