// The BASIC Compiler window's File menu: New, Open, Open ANSI File, Save and Save As, and the
// reopening of the remembered source. Opening never writes the file; saving replaces it only
// once the new text is completely written, and a failed or cancelled save stops the command
// that asked for it.
#include <QLabel>

#include "asmwindows/help_panel.h"
#include "assembler/settings_catalogue.h"
#include "basic_compiler_window.h"
#include "basic_names.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/save_past_bounds.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "services/settings_catalogue.h"

namespace corvanta {

void BasicCompilerWindow::take_path(const QString& path) {
  source_path_ = path;
  context_.folders.last_path_2 = folder();
  context_.store.save_setting(assembler_settings::last_path_2, context_.folders.last_path_2);
  set_file_name(path.mid(path.lastIndexOf(u'/') + 1));
  basic_compiler_breakpoints();
}

bool BasicCompilerWindow::menunew_Click() {
  if (busy()) return false;
  hide_aids();
  if (!ask_to_save()) return false;
  set_file_name("UNTITLED");
  source_path_.clear();
  QuillmoorSci1->clear();
  QuillmoorSci1->clear_error_marks();
  context_.store.save_setting(services_settings::auto_start_bas_file, "");
  basic_compiler_breakpoints();
  refresh_source_explorer();
  return true;
}

void BasicCompilerWindow::open_basic_file(int mode) {
  if (busy()) return;
  hide_aids();
  if (!ask_to_save()) return;
  const QString path = choose_open_path("Open BASIC Source File", context_.folders.last_path_2);
  if (path.isEmpty()) return;
  load_source(path, mode);
}

void BasicCompilerWindow::load_source(const QString& path, int mode) {
  // A refused file leaves the text and every mark on it as they were; a file read has no error marks.
  QString error;
  const bool loaded = mode == 2 ? QuillmoorSci1->load_file_ansi(path, &error) : QuillmoorSci1->load_file(path, &error);
  if (!loaded) {
    my_msgbox("The file could not be opened:\r\n" + path + "\r\n" + error, 16, "", context_.dialogs);
    return;
  }
  ansi_file_notice(context_.store, path, QuillmoorSci1->read_as_windows_1252(), message_box_callback(context_.dialogs));
  take_path(path);
  apply_marks_switches();
  context_.store.save_setting(services_settings::auto_start_bas_file, path);
  record_recent();
  apply_breakpoints_switch();
  refresh_source_explorer();
}

void BasicCompilerWindow::autostartload() {
  const QString path = context_.store.get_setting(services_settings::auto_start_bas_file);
  if (path.isEmpty()) return;
  if (nothing_at(path)) {
    context_.store.save_setting(services_settings::auto_start_bas_file, "");
    return;
  }
  // What is there but does not open (a folder, a pipe, a file too large) is named in the
  // message, and stays named.
  load_source(path, 1);
}

bool BasicCompilerWindow::save_source(const QString& path) {
  const QString target_folder = path.left(path.lastIndexOf(u'/') + 1);
  if (!test_write_last_path2({QString(), target_folder}, message_box_callback(context_.dialogs))) return false;
  if (!agree_to_save(*QuillmoorSci1, context_.dialogs)) return false;
  QuillmoorSci1->clear_error_marks();
  QString error;
  if (!QuillmoorSci1->save_file(path, save_marks == 1, &error)) {
    my_msgbox("The file could not be saved:\r\n" + path + "\r\n" + error, 16, "", context_.dialogs);
    return false;
  }
  context_.store.save_setting(services_settings::auto_start_bas_file, path);
  return true;
}

void BasicCompilerWindow::menusave_Click() {
  hide_aids();
  if (untitled()) {
    menusaveas_Click();
    return;
  }
  if (!save_source(source_path_)) return;
  record_recent();
  refresh_source_explorer();
}

void BasicCompilerWindow::menusaveas_Click() {
  hide_aids();
  const QString chosen = choose_save_path("Save BASIC Source As", context_.folders.last_path_2);
  if (chosen.isEmpty()) return;
  // The chosen folder is where the next dialog opens, even when the save stops below.
  const qsizetype slash = chosen.lastIndexOf(u'/');
  context_.folders.last_path_2 = chosen.left(slash + 1);
  const QString name = chosen.mid(slash + 1);
  if (!test_write_last_path2({QString(), context_.folders.last_path_2}, message_box_callback(context_.dialogs))) return;
  if (name.startsWith(u'.')) {
    notify("Bad filename.");
    return;
  }
  context_.store.save_setting(assembler_settings::last_path_2, context_.folders.last_path_2);
  const QString path = context_.folders.last_path_2 + basic_save_name(name);
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes("Do you want to overwrite existing file " + path + "?", "", context_.dialogs)) {
    return;
  }
  if (!save_source(path)) return;
  take_path(path);
  show_note(this, "File " + path + " saved.", context_.dialogs);
  record_recent();
  refresh_source_explorer();
}

void BasicCompilerWindow::hide_aids() {
  text_warnings->hide();
  hpanelbox->hide_help_panel();
}

}  // namespace corvanta
