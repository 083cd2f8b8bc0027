// The compiler's host inside the program: settings from the settings store, errors in the
// system's message box, progress and the warnings indicator in the BASIC Compiler window, the
// maker's panel switches and the keyword table the BASIC editors colour with.
#pragma once

#include <functional>

#include "compiler_core/compiler_host.h"
#include "foundation/windows/dialog_context.h"

namespace corvanta {

class SettingsStore;

class WindowCompilerHost : public CompilerHost {
 public:
  WindowCompilerHost(SettingsStore& store, DialogContext& dialogs, const BasicKeywordTable& keywords,
                     const CompilerDiagnostics& switches)
      : store_(store), dialogs_(dialogs), keywords_(keywords), switches_(switches) {}

  // The window's side; each may stay empty.
  std::function<void(const QString&)> status;
  std::function<void(bool)> warnings_box;
  std::function<void(bool)> show_warnings_check;
  std::function<void(const QString& path, int32_t line, IncludedEditor editor)> included_file;
  std::function<float()> clock_mhz;

  int32_t get_setting_num(const SettingKey& key) override;
  void save_setting_num(const SettingKey& key, int32_t value) override;
  void show_error_message(const std::string& text) override;
  void show_plain_message(const std::string& text) override;
  void compilestatus_msg(const std::string& text) override;
  void process_events() override;
  void open_included_file(const std::string& path, int32_t line, IncludedEditor editor) override;
  void set_warnings_box_enabled(bool enabled) override;
  void set_show_warnings_checked(bool checked) override;
  std::string clock_frequency_text() override;
  CompilerDiagnostics diagnostics() override { return switches_; }
  const BasicKeywordTable& keyword_table() override { return keywords_; }

 private:
  SettingsStore& store_;
  DialogContext& dialogs_;
  const BasicKeywordTable& keywords_;
  const CompilerDiagnostics& switches_;
};

}  // namespace corvanta
