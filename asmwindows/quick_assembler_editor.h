// The Quick Assembler Editor: a second assembler source editor, window number 68, holding up
// to 20 files in tabs over one editor whose content is swapped on a tab change. Code tracking,
// breakpoint stops and error marks in included files show their line here (prikazifajl), and
// breakpoints set on lines of included files stop the run.
#pragma once

#include <functional>

#include "asm_window_context.h"
#include "foundation/windows/window_table.h"
#include "quick_editor.h"

namespace corvanta {

class QuickAssemblerEditor : public QuickEditor {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::quick_assembler_editor);

  // mark_style gives the assembler window's tracking mark style (1 or 2).
  QuickAssemblerEditor(AsmWindowContext& context, std::function<int()> mark_style, QWidget* parent = nullptr);

  void apply_editor_settings() override;

  QAction *menucomment, *menuformat, *menuformatoptions;

 protected:
  void prepare_editor() override;
  void load_keywords() override;
  void add_edit_items(QMenu* edit) override;
  QString save_name(const QString& name) const override;
  // 0 error mark, 1 into view, 2 current instruction, 3 next instruction; other modes mark
  // nothing.
  void mark_line(int32_t line, int32_t mode) override;
  QuickAsmBreakpoints& breakpoints() override { return context_.qasm_breakpoints; }
  QStringList include_files() const override;
  int32_t address_of_line(int32_t file, int32_t line) const override;

 private:
  AsmWindowContext& context_;
  std::function<int()> mark_style_;
};

// The assembler's included files (index 1 up; entry 0 is the main file) as clean paths.
QStringList included_file_paths(const AsmWindowContext& context);

}  // namespace corvanta
