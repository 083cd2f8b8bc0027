// The file commands of the quick editors and the breakpoints on lines of included files, which
// only files of the last build can carry.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/save_past_bounds.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "quick_editor.h"
#include "source_print.h"

namespace corvanta {

// A cancelled dialog gives an empty path and changes nothing. The chosen path is made absolute and
// cleaned before it is split into folder and name.
void QuickEditor::open_source_file(int mode) {
  const QString chosen = choose_open_path(names_.open_title, last_dir);
  if (chosen.isEmpty()) return;
  QString name;
  take_folder(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()), name);
  // Any result but 0 ends the command, so a file that was not opened gets no notice and no recent
  // entry. The notice has to follow the open because it asks the editor how the text was read.
  if (open_in_tab(last_dir, name, mode) != 0) return;
  ansi_file_notice(store_, last_dir + name, QuillmoorSci1->read_as_windows_1252(), message_box_callback(dialogs_));
  add_recent_file(last_dir, name);
}

// Gives true only after the text was written. An untitled tab has no folder to write to and goes
// through Save As, whose result is passed on.
bool QuickEditor::menusave_Click() {
  QuickEditorTab& tab = tabs.tab(current_tab);
  if (tab.untitled()) return menusaveas_Click();
  if (!agree_to_save(*QuillmoorSci1, dialogs_)) return false;
  QString error;
  if (!QuillmoorSci1->save_file(tab.path(), save_marks(), &error)) {
    my_msgbox("The file could not be saved:\r\n" + tab.path() + "\r\n" + error, 16, "", dialogs_);
    return false;
  }
  tab.modified = false;
  add_recent_file(tab.folder, tab.name);
  return true;
}

bool QuickEditor::menusaveas_Click() {
  const QuickEditorTab& current = tabs.tab(current_tab);
  if (!agree_to_save(*QuillmoorSci1, dialogs_)) return false;
  const QString chosen = choose_save_path(names_.save_title, current.untitled() ? last_dir : current.folder);
  if (chosen.isEmpty()) return false;
  // The slash stays with the folder, because a tab's path is simply folder and name joined:
  // "/src/a.asm" becomes "/src/" and "a.asm".
  const qsizetype slash = chosen.lastIndexOf(u'/');
  last_dir = chosen.left(slash + 1);
  QString name = chosen.mid(slash + 1);
  if (name.startsWith(u'.')) {
    notify("Bad filename.");
    return false;
  }
  store_.save_setting(*names_.last_path_setting, last_dir);
  name = save_name(name);
  const QString path = last_dir + name;
  // Checked after save_name, so the question is about the name that will really be written.
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes("Do you want to overwrite existing file " + path + "?", "", dialogs_)) {
    return false;
  }
  QString error;
  if (!QuillmoorSci1->save_file(path, save_marks(), &error)) {
    my_msgbox("The file could not be saved:\r\n" + path + "\r\n" + error, 16, "", dialogs_);
    return false;
  }
  // The tab takes the new folder and name only after the write succeeded; a failed save leaves it
  // tied to its old file. The folder also ends its untitled state, so the next Save writes here
  // directly.
  QuickEditorTab& tab = tabs.tab(current_tab);
  tab.folder = last_dir;
  tab.name = name;
  tab.modified = false;
  draw_tabs();
  show_note(this, "File " + path + " saved.", dialogs_);
  add_recent_file(last_dir, name);
  return true;
}

// As the window this one serves saves its marks, and a file's marks line is kept whatever it says.
bool QuickEditor::save_marks() const {
  return store_.get_setting_num(*names_.save_marks_setting) == 1 || QuillmoorSci1->file_format().marks_line;
}

void QuickEditor::menuprint_Click() {
  const QuickEditorTab& current = tabs.tab(current_tab);
  print_editor_text(this, current.untitled(), *QuillmoorSci1, "The editor is empty.", current.name, current.folder,
                    store_, dialogs_);
}

int32_t QuickEditor::include_index_of_tab() const {
  return include_index_of(tabs.tab(current_tab).path(), include_files());
}

int32_t QuickEditor::breakpoints_allowed() {
  const int32_t index = include_index_of_tab();
  if (index == 0) my_msgbox(names_.breakpoints_refusal, 64, "", dialogs_);
  return index;
}

bool QuickEditor::breakpoint_action_allowed() {
  // The include check comes first and shows its message even when the breakpoints setting is off;
  // the setting itself refuses without a word.
  return breakpoints_allowed() != 0 && store_.get_setting_num(*names_.breakpoints_setting) != 0;
}

void QuickEditor::toggle_breakpoint_here(int line) {
  QuillmoorSci1->toggle_breakpoint(line);
  take_breakpoints();
}

// The click is noted for any button once breakpoints are allowed, but only button 2 toggles.
void QuickEditor::marks_column_click(int button, int line) {
  if (!breakpoint_action_allowed()) return;
  QuillmoorSci1->note_marks_column_click(line);
  if (button == 2) toggle_breakpoint_here(line);
}

void QuickEditor::menubreakclear_Click() {
  if (!breakpoint_action_allowed()) return;
  QuillmoorSci1->clear_breakpoints();
  take_breakpoints();
}

}  // namespace corvanta
