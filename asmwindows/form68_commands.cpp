// The file commands of the Quick Assembler Editor and the breakpoints on lines of included
// files, which only files of the last assembly can carry.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "editor_control.h"
#include "file_helpers.h"
#include "form68.h"
#include "info_popup.h"
#include "message_box.h"
#include "print_command.h"
#include "settings_store.h"
#include "source_names.h"

namespace corvanta {

// Nothing changes when the chooser comes back empty. Otherwise take_folder splits the cleaned
// absolute path into qasm_last_path and name, which the later lines join again.
void Form68::open_source_file(int mode) {
  const QString chosen = choose_open_path("Open Assembler Source File", qasm_last_path);
  if (chosen.isEmpty()) return;
  QString name;
  take_folder(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()), name);
  // Only 0 means the current tab is ready to be loaded. Another tab number means the file is open
  // already, and -1 that it has no place, so neither may load over an editor's content.
  if (open_in_tab(qasm_last_path, name) != 0) return;
  if (load_into_tab(qasm_last_path + name, mode)) add_recent_file(qasm_last_path, name);
}

void Form68::menusave_Click() {
  QuickAsmTab& tab = tabs.tab(current_tab);
  if (tab.untitled()) {
    menusaveas_Click();
    return;
  }
  QString error;
  if (!QuillmoorSci1->save_file(tab.path(), false, &error)) {
    my_msgbox("The file could not be saved:\r\n" + tab.path() + "\r\n" + error, 16, "", context_.dialogs);
    return;
  }
  // Reached only after a successful save, so a failed one leaves the tab marked as modified.
  tab.modified = false;
  add_recent_file(tab.folder, tab.name);
}

void Form68::menusaveas_Click() {
  const QuickAsmTab& current = tabs.tab(current_tab);
  const QString chosen =
      choose_save_path("Save Assembler Source As", current.untitled() ? qasm_last_path : current.folder);
  if (chosen.isEmpty()) return;
  // The cut falls after the last slash: "C:/src/a.asm" gives the folder "C:/src/" and the name
  // "a.asm".
  const qsizetype slash = chosen.lastIndexOf(u'/');
  qasm_last_path = chosen.left(slash + 1);
  QString name = chosen.mid(slash + 1);
  if (name.startsWith(u'.')) {
    notify("Bad filename.");
    return;
  }
  context_.store.save_setting("Last Path 4", qasm_last_path);
  // The name may change here, so the path is built afterwards and the overwrite question below
  // asks about the file that is really written.
  name = asm_save_name(name);
  const QString path = qasm_last_path + name;
  if (!safe_dir(path).isEmpty() &&
      !ask_yes("Do you want to overwrite existing file " + path + "?", "", context_.dialogs)) {
    return;
  }
  QString error;
  if (!QuillmoorSci1->save_file(path, false, &error)) {
    my_msgbox("The file could not be saved:\r\n" + path + "\r\n" + error, 16, "", context_.dialogs);
    return;
  }
  // The tab takes its new folder and name only once the file is written; a refused overwrite or a
  // failed save leaves it tied to its old file.
  QuickAsmTab& tab = tabs.tab(current_tab);
  tab.folder = qasm_last_path;
  tab.name = name;
  tab.modified = false;
  draw_tabs();
  show_note(this, "File " + path + " saved.", context_.dialogs);
  add_recent_file(qasm_last_path, name);
}

void Form68::menuprint_Click() {
  const QuickAsmTab& current = tabs.tab(current_tab);
  if (current.untitled()) {
    notify("Please save the file first.");
    return;
  }
  if (QuillmoorSci1->empty()) {
    notify("The editor is empty.");
    return;
  }
  // The text comes from the editor and not from the disk, so unsaved edits are printed too.
  print_command(this, current.name, QuillmoorSci1->text(), context_.store, print_context(), context_.dialogs);
}

int32_t Form68::include_index_of_tab() const {
  return include_index_of(tabs.tab(current_tab).path(), included_file_paths(context_));
}

int32_t Form68::breakpoints_allowed() {
  const int32_t index = include_index_of_tab();
  if (index == 0) {
    my_msgbox(
        "Breakpoints can be used here only with the files that are included in the last "
        "assembled code with the INLCUDE directive.",
        64, "", context_.dialogs);
  }
  return index;
}

// The file is tested first, and that test shows its own message. Breakpoints switched off in the
// settings are refused without one.
bool Form68::breakpoint_action_allowed() {
  return breakpoints_allowed() != 0 && context_.store.get_setting_num("Assembler Enable Breakpoints", 1) != 0;
}

// The mark in the editor and the entry in the shared breakpoint list are toggled together;
// changing one alone would let the margin and the list disagree.
void Form68::toggle_breakpoint_here(int line) {
  QuillmoorSci1->toggle_breakpoint(line);
  context_.qasm_breakpoints.toggle(tabs.tab(current_tab).path(), line, include_index_of_tab(),
                                   context_.assembler.code_tracking_map);
}

void Form68::marks_column_click(int button, int line) {
  if (!breakpoint_action_allowed()) return;
  // The click is noted for whichever button was pressed, but only button 2 goes on to toggle a
  // breakpoint.
  QuillmoorSci1->note_marks_column_click(line);
  if (button == 2) toggle_breakpoint_here(line);
}

// Clears the marks in the editor and the list entries of the current tab's file; breakpoints of
// other files stay.
void Form68::menubreakclear_Click() {
  if (!breakpoint_action_allowed()) return;
  QuillmoorSci1->clear_breakpoints();
  context_.qasm_breakpoints.remove_file(tabs.tab(current_tab).path());
}

}  // namespace corvanta
