// The assembler's host inside the program: settings from the settings store, errors in the
// system's message box, phase texts in the assembler window's status frame.
#pragma once

#include <functional>

#include "assembler/assembler_host.h"
#include "foundation/windows/dialog_context.h"

namespace corvanta {

class SettingsStore;

class StoreAssemblerHost : public AssemblerHost {
 public:
  StoreAssemblerHost(SettingsStore& store, DialogContext& dialogs) : store_(store), dialogs_(dialogs) {}

  // The window that shows the phase texts; none in quiet runs.
  std::function<void(const std::string& phase, const std::string& detail)> status_sink;

  int32_t get_setting_num(const SettingKey& key) override;
  std::string get_setting(const SettingKey& key) override;
  void show_error_message(const std::string& text) override;
  void show_status(const std::string& phase, const std::string& detail) override;
  void pause_ms(int32_t milliseconds) override;
  void process_events() override;

 private:
  SettingsStore& store_;
  DialogContext& dialogs_;
};

}  // namespace corvanta
