// What a compile needs from the program around it: settings, the critical and plain message
// boxes, the progress text of the BASIC Compiler window, event processing, the quick editors
// that open an included file at its error line, the warnings box and the "Show Warnings" check
// mark, the clock frequency text, the switches of the diagnostic panel and the keyword table
// shared with the BASIC editors. The BASIC windows implement it; tests and the benchmark use
// MemoryCompilerHost.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "basic_keywords.h"
#include "foundation/setting.h"

namespace corvanta {

// Switches of the diagnostic panel that the compiler reads.
struct CompilerDiagnostics {
  int32_t write_debug_files = 0;  // the four debug logs in the source folder
  int32_t print_append = 0;       // a comment line before every appended library line
  int32_t disable_crypt = 0;      // run-time library lines written in clear
};

enum class IncludedEditor { quick_basic, quick_assembler };

class CompilerHost {
 public:
  virtual ~CompilerHost() = default;
  // A missing value takes the entry's default, and the store writes it back.
  virtual int32_t get_setting_num(const SettingKey& key) = 0;
  virtual void save_setting_num(const SettingKey& key, int32_t value) = 0;
  // The message box with the critical icon and the product name as title. The compiler has
  // already put the string literals back into the text.
  virtual void show_error_message(const std::string& text) = 0;
  // The message box without icon (the execution-time popup, an expression's trace).
  virtual void show_plain_message(const std::string& text) = 0;
  // The BASIC Compiler window's progress caption ("Compiling in progress...   50%").
  virtual void compilestatus_msg(const std::string& text) = 0;
  virtual void process_events() = 0;
  // Opens an included file at a line (Quick Basic Editor for .bas, else Quick Assembler Editor).
  virtual void open_included_file(const std::string& path, int32_t line, IncludedEditor editor) = 0;
  // The "Warnings!" box of the BASIC Compiler window.
  virtual void set_warnings_box_enabled(bool enabled) = 0;
  // The check mark of the "Show Warnings" menu item.
  virtual void set_show_warnings_checked(bool checked) = 0;
  // The simulator's clock frequency as the listing header shows it ("4.0MHz").
  virtual std::string clock_frequency_text() = 0;
  virtual CompilerDiagnostics diagnostics() = 0;
  // The reserved words no user element may be named after.
  virtual const BasicKeywordTable& keyword_table() = 0;
};

// Settings in a map, messages, progress texts and opened files collected.
class MemoryCompilerHost : public CompilerHost {
 public:
  struct OpenedFile {
    std::string path;
    int32_t line = 0;
    IncludedEditor editor = IncludedEditor::quick_basic;
  };

  std::map<std::string, int32_t> number_settings;  // by stored name
  std::vector<std::string> messages;               // critical boxes
  std::vector<std::string> plain_messages;         // boxes without icon
  std::vector<std::string> status_texts;
  std::vector<OpenedFile> opened_files;
  bool warnings_box_enabled = false;
  bool show_warnings_checked = false;
  std::string clock_text = "4.0MHz";
  CompilerDiagnostics switches;
  BasicKeywordTable keywords;

  int32_t get_setting_num(const SettingKey& key) override {
    return number_settings.try_emplace(key.name(), key.entry().number_default).first->second;
  }
  void save_setting_num(const SettingKey& key, int32_t value) override { number_settings[key.name()] = value; }
  void show_error_message(const std::string& text) override { messages.push_back(text); }
  void show_plain_message(const std::string& text) override { plain_messages.push_back(text); }
  void compilestatus_msg(const std::string& text) override { status_texts.push_back(text); }
  void process_events() override {}
  void open_included_file(const std::string& path, int32_t line, IncludedEditor editor) override {
    opened_files.push_back({path, line, editor});
  }
  void set_warnings_box_enabled(bool enabled) override { warnings_box_enabled = enabled; }
  void set_show_warnings_checked(bool checked) override { show_warnings_checked = checked; }
  std::string clock_frequency_text() override { return clock_text; }
  CompilerDiagnostics diagnostics() override { return switches; }
  const BasicKeywordTable& keyword_table() override { return keywords; }
};

}  // namespace corvanta
