/*
 * Keeps the recent programs list in step with the settings store. init() reads the option before
 * the list, and add() and clear() write the list back at once, so the stored copy follows each
 * change.
 */
#include "recent_programs.h"

#include "asmwindows/settings_catalogue.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "settings_catalogue.h"

namespace corvanta {
void RecentPrograms::init() {
  show_recent_ = store_.get_setting_num(main_window_settings::show_recent_programs);
  load();
  if (show_recent_ == 0) clear();
}

void RecentPrograms::load() {
  list_.load(store_, [](const QString& path) { return !existing_file_name(path).isEmpty(); });
}

void RecentPrograms::save() { list_.save(store_); }

void RecentPrograms::clear() {
  list_.clear();
  save();
}

void RecentPrograms::add(const QString& folder, const QString& name) {
  if (show_recent_ == 0) return;
  list_.add(folder + name);
  save();
}

void RecentPrograms::toggle_shown() {
  // Subtracting from 1 flips the option between 1 and 0; init() then reads it back and, at 0,
  // erases the stored list, so switching on again starts empty.
  store_.save_setting_num(main_window_settings::show_recent_programs, 1 - show_recent_);
  init();
}

QString RecentPrograms::menu_caption(int32_t n) const { return recent_menu_caption(n, caption(entry(n))); }

QString RecentPrograms::caption(const QString& path) const {
  return shorten_recent_path(path, store_.get_setting_num(asm_window_settings::shorten_long_paths) == 1);
}

}  // namespace corvanta
