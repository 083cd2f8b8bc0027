// The assembler window's own Edit commands: comment blocks, Format Code and its options, the
// bookmark and breakpoint switches with the marks column, and the simulation commands that
// forward to the main window. Undo, Redo, the clipboard and Find are the items every source
// editing window shares (source_edit_commands.h).
#include <QAction>
#include <QMenu>

#include "assembler_window.h"
#include "editor_main_window_link.h"
#include "format_code.h"
#include "format_options_dialog.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/show_modal.h"
#include "source_edit_commands.h"

namespace corvanta {

// The handlers act on the source editor QuillmoorSci1, on the settings store, or on the simulator,
// whose pointer may be null and is tested before use. Three int fields hold the mark switches:
// mark_option_click flips and saves one, then apply_mark_options brings the menus, the editor's
// marks and the tracking display into line with them. Breakpoint changes made in the marks column
// are passed on through breakpoints_changed.
void AssemblerWindow::menucomment_Click() { comment_selected_lines(*QuillmoorSci1, u';'); }

void AssemblerWindow::menuformat_Click() { format_editor_code(*QuillmoorSci1, context_.store); }

void AssemblerWindow::menuformatoptions_Click() {
  FormatOptionsDialog options(context_.store, context_.dialogs, this);
  show_modal(options);
  activateWindow();
}

// Also called by load_source after a file is taken in, so no marks of a kind stay in the editor
// while its switch is 0. Switching a kind back on does not restore the marks cleared here.
void AssemblerWindow::apply_mark_options() {
  menubooksave->setChecked(save_marks == 1);
  menubookenable->setChecked(bookmarks_enabled == 1);
  menubookmarks->setEnabled(bookmarks_enabled == 1);
  menubreakenable->setChecked(breakpoints_enabled == 1);
  menubreakpoints->setEnabled(breakpoints_enabled == 1);
  if (bookmarks_enabled == 0) QuillmoorSci1->clear_bookmarks();
  if (breakpoints_enabled == 0) {
    QuillmoorSci1->clear_breakpoints();
    assembler_breakpoints();
  }
  QuillmoorSci1->set_navigation_button(bookmarks_enabled == 1 || breakpoints_enabled == 1);
  QuillmoorSci2->set_navigation_button(false);
  apply_tracking_display_mode();
}

void AssemblerWindow::mark_option_click(int32_t& field, const Setting& setting) {
  // The field must hold 0 or 1: 1 - 0 gives 1 and 1 - 1 gives 0. Another value would match neither
  // the == 1 nor the == 0 tests in apply_mark_options.
  field = 1 - field;
  context_.store.save_setting_num(setting, field);
  apply_mark_options();
}

void AssemblerWindow::marks_column_click(int button, int line) {
  QuillmoorSci1->note_marks_column_click(line);
  if (button == 1 && bookmarks_enabled == 1) QuillmoorSci1->toggle_bookmark(line);
  if (button == 2 && breakpoints_enabled == 1) {
    QuillmoorSci1->toggle_breakpoint(line);
    breakpoints_changed();
  }
}

void AssemblerWindow::prepare_assembler_edit_menu() {
  const bool running = context_.simulator && context_.simulator->sim_running();
  for (QAction* item : {menubreakstop, menustep, menubreakfast, menubreakefast, menubreakultimate}) {
    item->setVisible(running);
  }
  // Start stays enabled during a run, since menubreakstart_Click answers that case with a message.
  menubreakstart->setEnabled(context_.simulator != nullptr);
}

void AssemblerWindow::menubreakstart_Click() {
  if (!context_.simulator) return;
  if (context_.simulator->sim_running()) {
    showmessage(this, "Simulation already running...", context_.dialogs);
  } else {
    context_.simulator->menustart_Click();
  }
}

void AssemblerWindow::menustep_Click() {
  if (!context_.simulator) return;
  if (context_.simulator->sim_rate() == 1) {
    context_.simulator->menustep_Click();
  } else {
    showmessage(this, "Simulation is not in Step By Step mode...", context_.dialogs);
  }
}

}  // namespace corvanta
