/*
 * Carries the auto save settings between the store, the rotation, the menu item and its timer.
 * start_autosave_timer brings up the stored state through read_autosave_settings, while
 * toggle_autosave turns the switch over and, when that turns it on, goes through
 * ask_autosave_settings. No state is kept here: the caller passes in the current switch and gets
 * the new one back.
 */
#include "auto_save_settings.h"

#include <QAction>
#include <QTimer>

#include "foundation/settings_store.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

int32_t read_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, const AutoSaveSettings& settings) {
  const int32_t on = store.get_setting_num(*settings.on);
  rotation.autosave_minutes = store.get_setting_num(*settings.interval);
  rotation.autosave_copies = store.get_setting_num(*settings.copies);
  rotation.restart();
  return on;
}

void ask_autosave_settings(AutoSaveRotation& rotation, SettingsStore& store, DialogContext& dialogs,
                           const AutoSaveSettings& settings, const std::function<void(const QString&)>& notice) {
  const auto ask = [&](const char* prompt, int32_t& value, int32_t low, int32_t high, const Setting& setting,
                       const char* refused) {
    // The answer's leading number, halves to even; 0 for an empty or cancelled answer.
    const int32_t typed = round_half_even(leading_number(my_input_box(prompt, "", QString::number(value), dialogs)));
    // The 0 of an empty or cancelled answer lies below both lower bounds, 3 and 1, so it takes
    // this path too and the old value stays.
    if (typed < low || typed > high) {
      notice(refused);
      return;
    }
    value = typed;
    store.save_setting_num(setting, typed);
  };
  ask("Define Auto Save time interval [3-30min].", rotation.autosave_minutes, 3, 30, *settings.interval,
      "Allowed range 3-30min. Value unchanged...");
  ask("Define Auto Save number of copies [1-10].", rotation.autosave_copies, 1, 10, *settings.copies,
      "Allowed range 1-10. Value unchanged...");
  // Needed because tick looks for an exact count: with 50 ticks counted, a change from 30 to 3
  // minutes would already be past its 12.
  rotation.restart();
}

int32_t start_autosave_timer(AutoSaveRotation& rotation, SettingsStore& store, const AutoSaveSettings& settings,
                             QAction* item, QTimer* timer) {
  const int32_t on = read_autosave_settings(rotation, store, settings);
  // Any other stored value leaves the check mark as it was and stops the timer below.
  if (on == 1 || on == 0) item->setChecked(on == 1);
  if (on == 1) {
    timer->start(kAutoSaveTickMs);
  } else {
    timer->stop();
  }
  return on;
}

int32_t toggle_autosave(int32_t on, AutoSaveRotation& rotation, SettingsStore& store, DialogContext& dialogs,
                        const AutoSaveSettings& settings, QAction* item, QTimer* timer,
                        const std::function<void(const QString&)>& notice) {
  // Swaps 0 and 1, so the caller must pass one of these two.
  on = 1 - on;
  store.save_setting_num(*settings.on, on);
  item->setChecked(on == 1);
  if (on == 0) {
    timer->stop();
    return on;
  }
  ask_autosave_settings(rotation, store, dialogs, settings, notice);
  // Started after both questions, so the first interval runs from the answers.
  timer->start(kAutoSaveTickMs);
  return on;
}

}  // namespace corvanta
