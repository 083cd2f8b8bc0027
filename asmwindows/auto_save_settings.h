// The settings of an editor window's auto save ("Assembler Auto Save" with its " Interval" and
// " Copies", the same for "Basic Compiler Auto Save"), and the window's "Auto Save" menu switch
// with the timer it runs.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "auto_save.h"
#include "foundation/setting.h"
#include "foundation/windows/dialog_context.h"

class QAction;
class QTimer;

namespace corvanta {

class SettingsStore;

// The three settings of one window's auto save.
struct AutoSaveSettings {
  const Setting* on;        // the switch
  const Setting* interval;  // in minutes
  const Setting* copies;
};

// Reads the interval and the number of copies into the rotation, restarts it, and returns the
// stored switch.
int32_t read_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, const AutoSaveSettings& settings);

// Asks for the interval (3-30 minutes) and the number of copies (1-10); an answer out of range
// is refused through notice and changes nothing. The rotation restarts.
void ask_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, DialogContext& dialogs,
                           const AutoSaveSettings& settings, const std::function<void(const QString&)>& notice);

// Reads the settings (read_autosave_settings); a stored switch of 0 or 1 sets the item's check
// mark, and the timer ticks every kAutoSaveTickMs while it is 1. Returns the stored switch.
int32_t start_autosave_timer(AutoSaveRotation& rotation, SettingsStore& store, const AutoSaveSettings& settings,
                             QAction* item, QTimer* timer);

// "Auto Save" clicked: the switch turned over and stored. Off stops the timer; on asks for the
// interval and the number of copies (ask_autosave_settings) and starts it. Returns the new switch.
int32_t toggle_autosave(int32_t on, AutoSaveRotation& rotation, SettingsStore& store, DialogContext& dialogs,
                        const AutoSaveSettings& settings, QAction* item, QTimer* timer,
                        const std::function<void(const QString&)>& notice);

}  // namespace corvanta
