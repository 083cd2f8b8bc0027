// The Options menu's on/off items: defaults written back, saved states and odd stored values.
#include "mainwindow/option_toggles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "foundation/settings_store.h"

namespace corvanta {
namespace {

// The toggle of that menu item, or nullptr.
const OptionToggle* find_option_toggle(QAction* OptionsItems::*item) {
  // The search compares pointers to members, so it needs no OptionsItems object. The result points
  // into option_toggles itself, not to a copy.
  const auto found = std::ranges::find(option_toggles, item, &OptionToggle::item);
  return found == option_toggles.end() ? nullptr : &*found;
}

TEST(OptionToggles, AnEmptyStoreGetsEveryDefaultWrittenBack) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  for (const OptionToggle& toggle : option_toggles) {
    EXPECT_EQ(stored_toggle(store, toggle), default_on(toggle)) << toggle.setting->name;
    // The fallback text comes back when nothing is stored, so any other answer proves that reading
    // the toggle also wrote its default.
    const QString stored = store.get_setting(*toggle.setting, QStringLiteral("missing"));
    EXPECT_NE(stored, QStringLiteral("missing")) << toggle.setting->name;
  }
  // Toggles differ in how they spell their state: one is stored as "1", another as "OFF".
  EXPECT_EQ(store.get_setting(QStringLiteral("Save Always On Top"), QString()), QStringLiteral("1"));
  EXPECT_EQ(store.get_setting(QStringLiteral("Show Confirmations"), QString()), QStringLiteral("OFF"));
}

TEST(OptionToggles, SavedStatesReadBackAndOtherValuesLeaveTheMark) {
  QTemporaryDir dir;
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  for (const OptionToggle& toggle : option_toggles) {
    // Off is saved over on, so the second read must see the replaced value.
    for (const bool on : {true, false}) {
      save_toggle(store, toggle, on);
      EXPECT_EQ(stored_toggle(store, toggle), on) << toggle.setting->name;
    }
  }
  store.save_setting_num(QStringLiteral("Enable Logging New"), 7);
  store.save_setting(QStringLiteral("FF Power On Defaults"), QStringLiteral("on"));
  // Neither 7 nor a lower-case "on" counts as a state. The result is nullopt, not false and not
  // the default, so callers have three cases to handle.
  EXPECT_EQ(stored_toggle(store, *find_option_toggle(&OptionsItems::enable_logging)), std::nullopt);
  EXPECT_EQ(stored_toggle(store, *find_option_toggle(&OptionsItems::ff_power_on_defaults)), std::nullopt);
}

}  // namespace
}  // namespace corvanta
