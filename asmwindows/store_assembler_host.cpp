/*
 * Answers the assembler's calls with the settings store, the message box and Qt's event loop.
 */
#include "store_assembler_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"

namespace corvanta {

int32_t StoreAssemblerHost::get_setting_num(const SettingKey& key) { return store_.get_setting_num(key); }

std::string StoreAssemblerHost::get_setting(const SettingKey& key) { return store_.get_setting(key).toStdString(); }

void StoreAssemblerHost::show_error_message(const std::string& text) {
  my_msgbox(QString::fromStdString(text), 16, "", dialogs_);
}

void StoreAssemblerHost::show_status(const std::string& phase, const std::string& detail) {
  // Without a sink the text is dropped; calling an empty std::function would throw.
  if (status_sink) status_sink(phase, detail);
}

void StoreAssemblerHost::pause_ms(int32_t milliseconds) {
  // A nested event loop rather than a sleep: timers, repaints and input are still handled, so
  // other code can run before this returns.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void StoreAssemblerHost::process_events() { QCoreApplication::processEvents(); }

}  // namespace corvanta
