// The main window's side of the windows of codetools/: it opens the Disassembler, the IEEE 754
// Conversion Tool and the Interactive Assembler Editor from their menu items and for open_window,
// and answers what the Disassembler asks of the simulator (the loaded program, the shared program folder). It has
// nothing to do between instructions.
#pragma once

#include <QPointer>

#include "codetools/disassembler_host.h"
#include "codetools/disassembler_window.h"
#include "codetools/ieee754_tool.h"
#include "codetools/interactive_assembler_editor.h"
#include "run/tool_windows.h"

namespace corvanta {

class MainWindow;

class CodetoolsWindowsLink : public DisassemblerHost, public ToolWindows {
 public:
  explicit CodetoolsWindowsLink(MainWindow& main_window);
  ~CodetoolsWindowsLink() override;

  // Shows the window, opening it first when needed.
  void open_disassembler();
  void open_ieee754_tool();
  void open_interactive_editor();
  DisassemblerWindow* disassembler() const { return disassembler_; }
  Ieee754Tool* ieee754_tool() const { return ieee754_tool_; }
  InteractiveAssemblerEditor* interactive_editor() const { return interactive_editor_; }

  QString program_file() const override;
  QString last_path() const override;
  void set_last_path(const QString& folder) override;
  void set_last_path_unsaved(const QString& folder) override;
  bool unofficial_instructions() const override;
  bool relative_branch_hex() const override;

  void open_window(ToolWindow window) override;
  bool idle_between_instructions() const override { return true; }

 private:
  MainWindow& main_window_;
  QPointer<DisassemblerWindow> disassembler_;
  QPointer<Ieee754Tool> ieee754_tool_;
  QPointer<InteractiveAssemblerEditor> interactive_editor_;
};

}  // namespace corvanta
