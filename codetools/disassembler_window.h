// The Disassembler window (window 9): loads binary files at 0 or at offsets, or an Intel HEX
// file, into its own 64K image, lists it from 0 or from an address in the listing or the source
// layout, and saves the listing as .lst or .asm. Load and listing commands are refused while one
// runs: the menus are off until it ends.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cstdint>
#include <functional>

#include "disassembler_host.h"
#include "disassembler_image.h"
#include "foundation/windows/file_dialogs.h"
#include "foundation/windows/tool_window_frame.h"

namespace corvanta {

struct DisassemblerDialog {
  QString title;
  QString filter;  // name filters separated by ";;"
  QString folder;
  int32_t filter_index = 1;
  bool save = false;
};

class DisassemblerWindow : public ToolWindowFrame {
  Q_OBJECT
 public:
  explicit DisassemblerWindow(DisassemblerHost& host, QWidget* parent = nullptr);

  // The file dialogs; tests answer them.
  std::function<FileDialogAnswer(QWidget*, const DisassemblerDialog&)> choose_file;

  void menuclear_Click();
  void menuopen_Click();
  void menuload_Click();
  void menusave_Click();
  void menuprint_Click();
  void menudisassemble_Click();
  void menudisassembleadr_Click();
  void menudisassemble2_Click();
  void menunoopcodes_Click();
  void menuautoload_Click();
  void menuskipempty_Click();

  const DisassemblerImage& image() const { return image_; }
  QString listing_without_opcodes = QStringLiteral("OFF");
  int32_t disasm_auto_load = 1;
  int32_t disasm_skip_empty = 1;
  int32_t disasm_load_offset = 0;
  int32_t disasm_start_address = 0;

  QMenuBar* menubar;
  QMenu* menu1;
  QMenu* menu2;
  QMenu* menu3;
  QAction* menuclear;
  QAction* menuopen;
  QAction* menuload;
  QAction* menusave;
  QAction* menuprint;
  QAction* menudisassemble;
  QAction* menudisassembleadr;
  QAction* menunoopcodes;
  QAction* menuautoload;
  QAction* menuskipempty;
  QAction* menudisassemble2;
  QLabel* Label2;
  QLabel* Label1;
  QLabel* Label1a;
  QPlainTextEdit* RichTextBox1;
  QGroupBox* Frame1;
  QLabel* poruka1;
  QLabel* poruka2;

 protected:
  void load_window() override;
  void theme_window() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build_menus();
  void load_disassembler_options();
  void auto_load();
  void load_program_into_buffer(const QString& path, int32_t filter_index);
  void load_binary_at_offset(const QString& path);
  void disassemble_to_viewer();
  void show_load(const DisassemblerLoad& load, const QString& path);
  void set_menus_enabled(bool enabled);
  void set_loaded_path(const QString& path);
  // The answer to an address question, or nothing after an empty answer or a wrong one.
  std::optional<int32_t> ask_address(const QString& prompt);
  bool loaded_or_told();
  void remember_folder(const QString& path);

  DisassemblerHost& host_;
  DisassemblerImage image_;
};

}  // namespace corvanta
