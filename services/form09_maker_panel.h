// The maker's panel ("Quillmoor Panel"): rebuilds the assembler's keyword table while logging
// which words were taken and which refused as duplicates, shows the log and saves it.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPlainTextEdit;

namespace corvanta {

class AsmKeywordTable;
class ClickLabel;
class SettingsStore;

// What the panel switches and rebuilds, owned by the assembler's side.
struct MakerPanelSwitches {
  AsmKeywordTable* asm_keywords = nullptr;
  int32_t* log_mode = nullptr;
  bool unofficial_instructions = false;
  std::function<void()> hide_panel_button;
  QString log_folder;  // the data folder's "#load_logs"
};

class Form09 : public QWidget {
  Q_OBJECT
 public:
  Form09(SettingsStore& store, MakerPanelSwitches switches, QWidget* parent = nullptr);

  void lab_asmloadlog_Click();
  void lab_save_Click();

  QString log_file_suffix;
  ClickLabel* lab_hide;
  ClickLabel* lab_cfgloadlog;
  ClickLabel* lab_asmloadlog;
  ClickLabel* lab_save;
  QPlainTextEdit* tabla;

 private:
  void clear_log_box();

  SettingsStore& store_;
  MakerPanelSwitches switches_;
};

}  // namespace corvanta
