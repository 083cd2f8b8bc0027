// The Quick Basic Editor: a second BASIC source editor, window number 65, holding up to 20
// files in tabs. It serves the files a BASIC program includes: the tracking of a run and a
// compile error inside an included file show their line here (prikazifajl), and breakpoints
// set on lines of included files stop the run.
#pragma once

#include "asmwindows/quick_editor.h"
#include "basic_window_context.h"
#include "foundation/windows/window_table.h"

namespace corvanta {

class QuickBasicEditor : public QuickEditor {
  Q_OBJECT
 public:
  // Its stored name: the settings subkey of its place and size.
  static constexpr const char* kStoredName = stored_name_of(ToolWindow::quick_basic_editor);

  explicit QuickBasicEditor(BasicWindowContext& context, QWidget* parent = nullptr);

  void apply_editor_settings() override;
  const QuickAsmBreakpoints& qbas_breakpoints() const { return qbas_breakpoints_; }
  // Goes to the definition of the word at the caret in the shown text.
  void menudefinition_Click();

  QAction *menuautocase, *menuautoformat, *menucomment, *menudefinition;

 protected:
  void prepare_editor() override;
  void load_keywords() override;
  void add_edit_items(QMenu* edit) override;
  QString save_name(const QString& name) const override;
  // 0 error mark (centred), 1 program position; other modes mark nothing.
  void mark_line(int32_t line, int32_t mode) override;
  QuickAsmBreakpoints& breakpoints() override { return qbas_breakpoints_; }
  QStringList include_files() const override;
  int32_t address_of_line(int32_t file, int32_t line) const override;

 private:
  BasicWindowContext& context_;
  QuickAsmBreakpoints qbas_breakpoints_;
};

}  // namespace corvanta
