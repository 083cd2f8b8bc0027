// The main window's side of the BASIC Compiler window: it opens the window from Tools > BASIC
// Compiler and by auto start, answers what the window asks of the simulator (run state, run
// commands, loading the built program) and hands freshly compiled assembler output to the
// assembler window.
#pragma once

#include <QPointer>
#include <memory>

#include "basic_window_context.h"
#include "form16.h"
#include "main_window_simulator.h"
#include "tool_windows.h"

namespace corvanta {

class AssemblerWindowLink;
class Form1;

class BasicWindowLink : public MainWindowSimulator, public ToolWindows {
 public:
  BasicWindowLink(Form1& main_window, AssemblerWindowLink& assembler_link);
  ~BasicWindowLink() override;

  // Shows the one BASIC Compiler window, opening it first when needed.
  void open_basic_window();
  Form16* basic_window() const { return window_; }

  bool basic_window_open() const override { return window_ != nullptr; }
  // The window neither tracks nor breaks between instructions yet.
  bool idle_between_instructions() const override { return true; }
  // Auto start: window 16.
  void open_window(int16_t window) override;

 private:
  // Reloads the assembler window with asm_path when it shows that file, or when select is
  // true; never over unsaved edits there.
  void hand_over_compiled_asm(const QString& asm_path, bool select);
  // Shows the assembler window; one already open loads asm_path unless it has unsaved edits.
  void open_assembler_editor(const QString& asm_path);

  AssemblerWindowLink& assembler_link_;
  std::unique_ptr<BasicWindowContext> context_;
  QPointer<Form16> window_;
};

}  // namespace corvanta
