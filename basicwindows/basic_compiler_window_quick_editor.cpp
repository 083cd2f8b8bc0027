// The BASIC Compiler window's side of the Quick Basic Editor: opening it from the File menu,
// compile errors inside included files (assembly files go to the Quick Assembler Editor), the program-position mark of
// statements of included files, and the stops at breakpoints set on their lines. A closed editor stops no run: its
// breakpoints go with it. A run's mark in a file the editor has not open waits until the editor has opened it, from the
// event loop: nothing the run calls lets events run.
#include <QAction>
#include <QScopedValueRollback>
#include <utility>

#include "basic_compiler_window.h"
#include "basic_run_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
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
  const QString path = files[mark.file - 1];
  if (unopened_included_files_.contains(path)) return;
  QuickBasicEditor* quick = quick_basic_opening_ ? nullptr : quick_basic_editor(false);
  if (quick && quick->mark_in_open_tab(path, mark.line, 1)) {
    included_mark_later_.reset();
    if (mark.scroll == MarkScroll::show) quick->QuillmoorSci1->show_line(mark.line);
    else if (mark.scroll == MarkScroll::center) quick->QuillmoorSci1->center_line(mark.line);
    return;
  }
  included_mark_later_ = mark;
  quick_basic_opening_call_.post();
}

void BasicCompilerWindow::open_quick_basic_editor_for_mark() {
  if (quick_basic_opening_ || !included_mark_later_ || !context_.run) return;
  {
    const QScopedValueRollback<bool> opening(quick_basic_opening_, true);
    // The editor's opening, the file's folder and its place among the recent files: one write.
    const SettingsBatch batch(context_.store);
    const std::vector<QString>& files = context_.run->basic_map().basic_include_files;
    if (included_mark_later_->file > static_cast<int32_t>(files.size())) return;
    const QString path = files[included_mark_later_->file - 1];
    // The editor's set-up and a message about the file let events run, in which it may close.
    if (quick_basic_editor(true)->open_file_tab(path, true) == 0) unopened_included_files_.insert(path);
  }
  if (const std::optional<LineMark> later = std::exchange(included_mark_later_, std::nullopt))
    show_included_mark(*later);
}

void BasicCompilerWindow::quick_basic_run_started() {
  unopened_included_files_.clear();
  if (!quick_basic_) return;
  quick_basic_->clear_break_mark();
  quick_basic_->new_run();
  quick_basic_->take_breakpoints();
}

void BasicCompilerWindow::clear_quick_marks() {
  included_mark_later_.reset();
  if (quick_basic_) quick_basic_->QuillmoorSci1->clear_pc_mark();
}

bool BasicCompilerWindow::quick_breakpoint_hit(uint16_t pc) {
  if (!quick_basic_) return false;
  const QuickAsmBreakpoint* entry = quick_basic_->qbas_breakpoints().at_address(pc);
  if (!entry) return false;
  flush_pending_mark();
  quick_basic_->mark_in_open_tab(entry->path, entry->line, 4);
  return true;
}

bool BasicCompilerWindow::break_mark_shown() const {
  return bas_breakpoint_marked || (quick_basic_ && quick_basic_->break_mark_shown());
}

bool BasicCompilerWindow::needs_more_than_basic_lines() const {
  return break_mark_shown() || (quick_basic_ && !quick_basic_->qbas_breakpoints().entries().empty());
}

}  // namespace corvanta
