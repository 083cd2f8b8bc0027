// The assembler window's File menu: New, Open, Open ANSI File, Reload, Save and Save As, and
// the reopening of the remembered source. Opening never writes the file; saving replaces it
// only once the new text is completely written.
#include <QFileInfo>

#include "assembler/settings_catalogue.h"
#include "assembler_window.h"
#include "foundation/ansi_file_notice.h"
#include "foundation/editor/editor_control.h"
#include "foundation/editor/save_past_bounds.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "help_panel.h"
#include "services/settings_catalogue.h"
#include "source_names.h"

namespace corvanta {

bool AssemblerWindow::test_write_folder() {
  return test_write_last_path2(context_.folders, message_box_callback(context_.dialogs));
}

void AssemblerWindow::forget_source() {
  disableasstracking();
  clear_error_marks();
  set_file_name("UNTITLED");
  QuillmoorSci2->clear();
}

void AssemblerWindow::reset_window() {
  forget_source();
  QuillmoorSci1->clear();
  QuillmoorSci1->clear_bookmarks();
  QuillmoorSci1->clear_breakpoints();
}

void AssemblerWindow::take_path(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  context_.folders.last_path_2 = path.left(slash + 1);
  context_.store.save_setting(assembler_settings::last_path_2, context_.folders.last_path_2);
  set_file_name(path.mid(slash + 1));
}

bool AssemblerWindow::load_source(const QString& path, int mode) {
  // The editor takes the file only once it is read whole and within bounds: a refused file
  // leaves the text, its marks, the caption and the remembered source as they were.
  QString error;
  const bool loaded = mode == 2 ? QuillmoorSci1->load_file_ansi(path, &error) : QuillmoorSci1->load_file(path, &error);
  if (!loaded) {
    my_msgbox("The file could not be opened:\r\n" + path + "\r\n" + error, 16, "", context_.dialogs);
    return false;
  }
  forget_source();
  take_path(path);
  ansi_file_notice(context_.store, path, QuillmoorSci1->read_as_windows_1252(), message_box_callback(context_.dialogs));
  apply_mark_options();
  context_.store.save_setting(services_settings::auto_start_asm_file, path);
  record_recent();
  say_listing_refused({autoload_listing(), build_tracking_from_listing()});
  return true;
}

bool AssemblerWindow::save_source(const QString& path) {
  if (!agree_to_save(*QuillmoorSci1, context_.dialogs)) return false;
  QString error;
  if (QuillmoorSci1->save_file(path, save_marks == 1, &error)) return true;
  my_msgbox("The file could not be saved:\r\n" + path + "\r\n" + error, 16, "", context_.dialogs);
  return false;
}

bool AssemblerWindow::menunew_Click() {
  hpanelbox->hide_help_panel();
  if (!ask_to_save()) return false;
  reset_window();
  context_.store.save_setting(services_settings::auto_start_asm_file, "");
  return true;
}

void AssemblerWindow::open_source_file(int mode) {
  hpanelbox->hide_help_panel();
  if (!ask_to_save()) return;
  const QString path = choose_open_path("Open Assembler Source File", context_.folders.last_path_2);
  if (path.isEmpty()) return;
  if (refused_source_extension(path)) {
    notify("This extension is not allowed for assembler source files.");
    return;
  }
  load_source(path, mode);
}

void AssemblerWindow::autostartload() {
  const QString path = context_.store.get_setting(services_settings::auto_start_asm_file);
  if (path.isEmpty()) return;
  if (nothing_at(path)) {
    reset_window();
    context_.store.save_setting(services_settings::auto_start_asm_file, "");
    return;
  }
  // What is there but does not open (a folder, a pipe, a file too large) is named in the
  // message, and stays remembered.
  load_source(path, 1);
}

void AssemblerWindow::menusave_Click() {
  hpanelbox->hide_help_panel();
  if (untitled()) {
    menusaveas_Click();
    return;
  }
  if (!test_write_folder()) return;
  clear_error_marks();
  if (!save_source(source_path())) return;
  context_.store.save_setting(services_settings::auto_start_asm_file, source_path());
  record_recent();
}

void AssemblerWindow::menusaveas_Click() {
  hpanelbox->hide_help_panel();
  const QString chosen = choose_save_path("Save Assembler Source As", context_.folders.last_path_2);
  if (chosen.isEmpty()) return;
  const qsizetype slash = chosen.lastIndexOf(u'/');
  context_.folders.last_path_2 = chosen.left(slash + 1);
  QString name = chosen.mid(slash + 1);
  if (!test_write_folder()) return;
  if (name.startsWith(u'.')) {
    notify("Bad filename.");
    return;
  }
  context_.store.save_setting(assembler_settings::last_path_2, context_.folders.last_path_2);
  name = asm_save_name(name);
  const QString path = context_.folders.last_path_2 + name;
  if (!existing_file_name(path).isEmpty() &&
      !ask_yes("Do you want to overwrite existing file " + path + "?", "", context_.dialogs)) {
    return;
  }
  clear_error_marks();
  if (!save_source(path)) return;
  set_file_name(name);
  show_note(this, "File " + path + " saved.", context_.dialogs);
  context_.store.save_setting(services_settings::auto_start_asm_file, path);
  record_recent();
}

void AssemblerWindow::menuprint_Click() { print_editor(QuillmoorSci1, "The source editor is empty.", file_name()); }

void AssemblerWindow::menuprint2_Click() {
  // The whole listing, not the part of it that came in so far.
  QuillmoorSci2->finish_load();
  print_editor(QuillmoorSci2, "The listing viewer is empty.", source_base_name(file_name()) + ".lst");
}

}  // namespace corvanta
