// The maker's panel ("Quillmoor Panel"): switches the compiler's diagnostic output for this run
// of the program, rebuilds the assembler's and the BASIC compiler's keyword tables while
// logging which words were taken and which refused as duplicates, shows a log and saves it.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QPlainTextEdit;

namespace corvanta {

class AsmKeywordTable;
class BasicKeywordTable;
class ClickLabel;
class SettingsStore;
struct CompilerDiagnostics;

// What the panel switches and rebuilds, owned by the assembler's and the compiler's sides.
struct MakerPanelSwitches {
  AsmKeywordTable* asm_keywords = nullptr;
  int32_t* log_mode = nullptr;
  bool unofficial_instructions = false;
  std::function<void()> hide_panel_button;
  QString log_folder;  // the data folder's "#load_logs"
  CompilerDiagnostics* compiler = nullptr;
  BasicKeywordTable* basic_keywords = nullptr;
};

class MakerPanel : public QWidget {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = "Form09";

  MakerPanel(SettingsStore& store, MakerPanelSwitches switches, QWidget* parent = nullptr);

  // Every box from its switch; "Print Debug Comment Lines in Compiler Listing" from its setting.
  void Form_Load();
  void lab_on_Click() { set_all(1); }
  void lab_off_Click() { set_all(0); }
  void lab_asmloadlog_Click();
  void lab_comploadlog_Click();
  void lab_save_Click();

  QString log_file_suffix;
  QCheckBox* check_print_debug;
  QCheckBox* check_print_append;
  QCheckBox* check_disable_crypt;
  QCheckBox* check_debug_files;
  ClickLabel* lab_on;
  ClickLabel* lab_off;
  ClickLabel* lab_hide;
  ClickLabel* lab_cfgloadlog;
  ClickLabel* lab_asmloadlog;
  ClickLabel* lab_comploadlog;
  ClickLabel* lab_save;
  QPlainTextEdit* tabla;

 private:
  void clear_log_box();
  void show_log(const std::string& log);
  void set_all(int32_t value);
  // The compiler's switch behind each box but the first, which mirrors its setting.
  int32_t* compiler_switch(const QCheckBox* box) const;

  SettingsStore& store_;
  MakerPanelSwitches switches_;
};

}  // namespace corvanta
