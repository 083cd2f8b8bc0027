/*
 * Passes the compiler's requests on to the program around it: settings to the store, errors and
 * plain messages to a message box, and progress, warnings and included files to whichever
 * callbacks have been set.
 */
#include "window_compiler_host.h"

#include <QCoreApplication>

#include "foundation/about_texts.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"

namespace corvanta {

int32_t WindowCompilerHost::get_setting_num(const SettingKey& key) { return store_.get_setting_num(key); }

void WindowCompilerHost::save_setting_num(const SettingKey& key, int32_t value) { store_.save_setting_num(key, value); }

void WindowCompilerHost::show_error_message(const std::string& text) {
  my_msgbox(QString::fromStdString(text), 16, "", dialogs_);
}

void WindowCompilerHost::show_plain_message(const std::string& text) {
  my_msgbox(QString::fromStdString(text), 0, "", dialogs_);
}

void WindowCompilerHost::compilestatus_msg(const std::string& text) {
  // Calling an empty std::function throws std::bad_function_call, so the text is dropped while no
  // callback is set.
  if (status) status(QString::fromStdString(text));
}

// Handlers of pending events run before this returns, so state they share with the caller may have
// changed.
void WindowCompilerHost::process_events() { QCoreApplication::processEvents(); }

void WindowCompilerHost::open_included_file(const std::string& path, int32_t line, IncludedEditor editor) {
  if (included_file) included_file(QString::fromStdString(path), line, editor);
}

void WindowCompilerHost::set_warnings_box_enabled(bool enabled) {
  if (warnings_box) warnings_box(enabled);
}

void WindowCompilerHost::set_show_warnings_checked(bool checked) {
  if (show_warnings_check) show_warnings_check(checked);
}

std::string WindowCompilerHost::clock_frequency_text() {
  // Without a clock_mhz callback the text is made from 4.0.
  return clock_mhz_text(clock_mhz ? clock_mhz() : 4.0f).toStdString();
}

}  // namespace corvanta
