// The BASIC Compiler window's side of the Quick Basic Editor: opening it from the File menu,
// compile errors inside included files (assembly files go to the Quick Assembler Editor), the program-position mark of
// statements of included files, and the stops at breakpoints set on their lines. A closed editor stops no run: its
// breakpoints go with it.
#include <QAction>

#include "basic_compiler_window.h"
#include "basic_run_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/windows/show_raised.h"
#include "quick_basic_editor.h"

namespace corvanta {

void BasicCompilerWindow::connect_quick_basic_editor() {
  compiler_host_.included_file = [this](const QString& path, int32_t line, IncludedEditor editor) {
    if (editor == IncludedEditor::quick_basic) quick_basic_editor(true)->prikazifajl(path, line, 0);
    else if (context_.show_included_asm_error) context_.show_included_asm_error(path, line);
  };
}

QuickBasicEditor* BasicCompilerWindow::quick_basic_editor(bool open) {
  if (!quick_basic_ && open) {
    quick_basic_ = new QuickBasicEditor(context_);
    // The editor lives no longer than this window, whose context it uses.
    QuickBasicEditor* quick = quick_basic_;
    connect(this, &QObject::destroyed, quick, [quick] { delete quick; });
    quick->Form_Load();
  }
  return quick_basic_;
}

void BasicCompilerWindow::menuanothereditor_Click() { show_raised(quick_basic_editor(true)); }

void BasicCompilerWindow::show_included_mark(const LineMark& mark) {
  const std::vector<QString>& files = context_.run->basic_map().basic_include_files;
  if (mark.file > static_cast<int32_t>(files.size())) return;
  QuickBasicEditor* quick = quick_basic_editor(true);
  quick->prikazifajl(files[mark.file - 1], mark.line, 1);
  if (mark.scroll == MarkScroll::show) quick->QuillmoorSci1->show_line(mark.line);
  else if (mark.scroll == MarkScroll::center) quick->QuillmoorSci1->center_line(mark.line);
}

void BasicCompilerWindow::quick_basic_run_started() {
  if (!quick_basic_) return;
  quick_basic_->clear_break_mark();
  quick_basic_->new_run();
  quick_basic_->take_breakpoints();
}

void BasicCompilerWindow::clear_quick_marks() {
  if (quick_basic_) quick_basic_->QuillmoorSci1->clear_pc_mark();
}

bool BasicCompilerWindow::quick_breakpoint_hit(uint16_t pc) {
  if (!quick_basic_) return false;
  const QuickAsmBreakpoint* entry = quick_basic_->qbas_breakpoints().at_address(pc);
  if (!entry) return false;
  flush_pending_mark();
  quick_basic_->prikazifajl(entry->path, entry->line, 4);
  return true;
}

bool BasicCompilerWindow::break_mark_shown() const {
  return bas_breakpoint_marked || (quick_basic_ && quick_basic_->break_mark_shown());
}

bool BasicCompilerWindow::needs_more_than_basic_lines() const {
  return break_mark_shown() || (quick_basic_ && !quick_basic_->qbas_breakpoints().entries().empty());
}

}  // namespace corvanta
