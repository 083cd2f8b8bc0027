// The settings of an editor window's auto save, stored under a prefix ("Assembler Auto Save",
// "Basic Compiler Auto Save") for the switch and with " Interval" and " Copies" for the rest.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "auto_save.h"
#include "foundation/windows/dialog_context.h"

namespace corvanta {

class SettingsStore;

// Reads the interval and the number of copies into the rotation, restarts it, and returns the
// stored switch.
int32_t read_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, const QString& prefix);

// Asks for the interval (3-30 minutes) and the number of copies (1-10); an answer out of range
// is refused through notice and changes nothing. The rotation restarts.
void ask_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, DialogContext& dialogs,
                           const QString& prefix, const std::function<void(const QString&)>& notice);

}  // namespace corvanta
