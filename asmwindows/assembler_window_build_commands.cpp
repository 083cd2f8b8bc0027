// Assemble and Assemble and Load with the built-in assembler, the error marks they leave in
// both editors, and the Options commands that set what the assembler writes.
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "assembler/error_list.h"
#include "assembler/output_guard.h"
#include "assembler/settings_catalogue.h"
#include "assembler_window.h"
#include "editor_main_window_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/file_helpers.h"
#include "foundation/number_texts.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "help_panel.h"
#include "quick_assembler_editor.h"
#include "settings_catalogue.h"
#include "source_names.h"
#include "stale_outputs.h"

namespace corvanta {

// Runs twice in a failing build: before the assembly, so no output of an earlier build passes for
// a new one, and after the errors are told. In the first call include_paths_ still holds the list
// from before this build, in the second the fresh one. The names follow the output options as they
// are set at the time of the call.
void AssemblerWindow::delete_outputs(const QString& base) {
  delete_stale_outputs(context_.folders.last_path_2,
                       assembler_output_names(base, generate_hex == "ON", obj_copy_on == 1, obj_copy_ext),
                       QStringList{source_path()} + include_paths_);
}

// Every way out before the assembler runs returns -1: an empty editor, a source still without a
// name, a folder that fails the write test, a save that fails. Callers must therefore test for 0,
// not for a positive count.
int32_t AssemblerWindow::build_sequence(bool loading) {
  hpanelbox->hide_help_panel();
  if (QuillmoorSci1->empty()) {
    notify("The editor is empty.");
    return -1;
  }
  if (untitled()) menusaveas_Click();
  // Save As may end without a name, so the question is asked again before the folder is used.
  if (untitled() || !test_write_folder()) return -1;
  clear_error_marks();
  QuillmoorSci2->clear();
  // The assembler is given a file name, not the editor's text, so unsaved changes have to be on
  // disk first. When the save fails, the error marks and the listing pane have already been
  // cleared.
  if (!save_source(source_path())) return -1;
  // Tracking must be off while the assembly changes the maps, because mark_slots_ is worked out
  // only when tracking is switched on.
  disableasstracking();
  const QString base = source_base_name(file_name());
  delete_outputs(base);

  // The menus go off before the first processEvents, which could otherwise start another menu
  // command in the middle of this one. The event rounds let the progress frame appear before the
  // assembler takes over.
  disable_assembler_menus();
  Frame1->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  context_.assembler_host.status_sink = [this](const std::string& phase, const std::string& detail) {
    Label1->setText(QString::fromStdString(phase));
    Label2->setText(QString::fromStdString(detail));
  };
  const int32_t errors =
      context_.assembler.assemble_file_guarded(file_name().toStdString(), AssemblyMode::normal).errors;
  // The sink captures this window while the host belongs to the context, so it is taken out as
  // soon as the call is done.
  context_.assembler_host.status_sink = nullptr;
  Frame1->hide();

  // The listing opens at its first lines, the code just assembled; the error count of its last
  // line is told by the message that follows a failed assembly. A listing the assembler could
  // not write is one of its errors; one it wrote that is too long to show says so.
  const QString listing = context_.folders.last_path_2 + base + ".lst";
  QString refusal;
  if (!nothing_at(listing) && !QuillmoorSci2->load_file(listing, &refusal)) say_listing_refused({refusal});
  QuillmoorSci2->set_first_visible_line(1);
  QCoreApplication::processEvents();
  mark_error_lines();
  enable_assembler_menus();
  // The paths must be fresh before tracking is switched on: mark_slot compares a map's file number
  // with the size of this list. With file number 2, a list of 3 gives included_file, while a stale
  // list of 2 would give listing_only.
  include_paths_ = included_file_paths(context_);
  enableasstracking();
  if (errors != 0) {
    my_msgbox("Assembly was not successful.\r\nYour assembler source contains " + QString::number(errors) +
                  " errors.\r\n\r\n" +
                  QString::fromStdString(assembler_error_list_text(context_.assembler.asm_error_list)),
              64, "", context_.dialogs);
    delete_outputs(base);
    go_to_next_error_item->setVisible(true);
  } else {
    go_to_next_error_item->setVisible(false);
    // An OBJ file that leaves out code is no program: said, and not loaded.
    say_code_below_obj_start(context_.assembler.obj_start_note, loading);
    // The copy asked for was left out; the stored extension is never changed behind the user.
    if (!context_.assembler.obj_copy_note.empty()) notify(QString::fromStdString(context_.assembler.obj_copy_note));
  }
  return errors;
}

void AssemblerWindow::menuassemble_Click() {
  const BusyScope busy(*this);
  build_sequence(false);
}

void AssemblerWindow::menuassembleload_Click() {
  EditorMainWindowLink* simulator = context_.simulator;
  if (!simulator) return;
  const BusyScope busy(*this);
  // With the stop setting on, a running simulation is asked to stop and the command ends here;
  // Timer1 tries again after 200 ms instead of waiting in place.
  if (context_.store.get_setting_num(asm_window_settings::assemble_and_load_stops) == 1 && simulator->sim_running()) {
    simulator->menustop_Click();
    Timer1->start(200);
    return;
  }
  // Zero errors is not enough to load: a note about code left out of the OBJ file also ends the
  // command.
  if (build_sequence(true) != 0 || !context_.assembler.obj_start_note.empty()) return;
  // Asked again because the build lets events run, and because with the stop setting off a running
  // simulation got this far. The build stays, only the loading is dropped.
  if (simulator->sim_running()) {
    simulator->msg_stop_sim();
    return;
  }
  simulator->load_assembled_program(context_.folders.last_path_2 + source_base_name(file_name()) + ".obj");
  // Keeps the busy scope alive until the program is loaded and the info popup is gone, handling
  // events meanwhile. A closing main window ends the wait, which might otherwise not finish.
  while (!simulator->main_window_closing() && (simulator->program_loading() || context_.dialogs.info_popup_open == 1)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

// Only the marks go; the assembler's error list stays as it is. The Quick Assembler Editor is
// cleared when it is open and is not opened for this.
void AssemblerWindow::clear_error_marks() {
  go_to_next_error_item->setVisible(false);
  QuillmoorSci1->clear_error_marks();
  QuillmoorSci2->clear_error_marks();
  if (QuickAssemblerEditor* quick = quick_editor(false)) quick->QuillmoorSci1->clear_error_marks();
}

void AssemblerWindow::mark_error_lines() {
  const std::vector<AsmErrorEntry>& errors = context_.assembler.asm_error_list.entries;
  if (errors.empty()) return;
  for (const AsmErrorEntry& entry : errors) {
    // An entry with a file name belongs to an included file, so its line number means nothing in
    // this editor; only its listing line is marked.
    if (entry.file.empty()) QuillmoorSci1->mark_error_line(entry.line);
    QuillmoorSci2->mark_error_line(entry.listing_line);
  }
  // An entry of kind 2 is shown first wherever it stands: with kinds 0, 0, 2 the cursor goes to
  // the third entry, and without a 2 to the first.
  const auto size_error =
      std::find_if(errors.begin(), errors.end(), [](const AsmErrorEntry& e) { return e.kind == 2; });
  const AsmErrorEntry& target = size_error != errors.end() ? *size_error : errors.front();
  if (target.file.empty()) QuillmoorSci1->goto_line(target.line);
  else prikazifajl(QString::fromStdString(target.file), target.line, 0);
  QuillmoorSci2->goto_line(target.listing_line);
  QuillmoorSci1->setFocus();
}

// Without errors in included files the source's marks lead and the listing follows. With them the
// listing leads, since only it has a mark for every entry.
void AssemblerWindow::go_to_next_error() {
  const AsmErrorList& list = context_.assembler.asm_error_list;
  const auto find = [&list](auto matches) { return std::find_if(list.entries.begin(), list.entries.end(), matches); };
  if (list.asm_error_in_include == 0) {
    QuillmoorSci1->next_error_mark();
    QCoreApplication::processEvents();
    const int line = QuillmoorSci1->current_line();
    const auto entry = find([line](const AsmErrorEntry& e) { return e.file.empty() && e.line == line; });
    if (entry != list.entries.end()) QuillmoorSci2->goto_line(entry->listing_line);
  } else if (list.asm_error_in_include == 1) {
    QuillmoorSci2->next_error_mark();
    QCoreApplication::processEvents();
    const int line = QuillmoorSci2->current_line();
    const auto entry = find([line](const AsmErrorEntry& e) { return e.listing_line == line; });
    if (entry == list.entries.end()) return;
    if (entry->file.empty()) QuillmoorSci1->goto_line(entry->line);
    else prikazifajl(QString::fromStdString(entry->file), entry->line, 0);
  } else {
    return;
  }
  QuillmoorSci1->setFocus();
}

void AssemblerWindow::menusavehex_Click() {
  generate_hex = menusavehex->isChecked() ? "ON" : "OFF";
  context_.store.save_setting(assembler_settings::generate_hex, generate_hex);
}

void AssemblerWindow::menuobjcopy_Click() {
  SettingsStore& store = context_.store;
  // The item's check mark has already been flipped by the click.
  if (!menuobjcopy->isChecked()) {
    menuobjcopy->setText("Generate OBJ File Copy (Set Extension)");
    // Switching the copy off also forgets the chosen extension, so the next question offers "bin"
    // again.
    store.save_setting(assembler_settings::obj_copy_extension, "bin");
    obj_copy_ext = "bin";
  } else {
    const QString answer = obj_copy_extension_text(
        my_input_box("Please enter the file extension for the copies of the "
                     "OBJ files that will be generated by the assembler:\r\n(default extension: BIN)\r\n",
                     "", store.get_setting(assembler_settings::obj_copy_extension), context_.dialogs));
    const QString source_extension = untitled() ? QString() : QFileInfo(file_name()).suffix();
    const QString refusal =
        QString::fromStdString(refused_copy_extension_reason(answer.toStdString(), source_extension.toStdString()));
    // Leaves before anything is stored: the extension and the on/off setting keep their values,
    // and only the check mark is put back.
    if (!valid_obj_copy_extension(answer) || !refusal.isEmpty()) {
      menuobjcopy->setChecked(false);
      notify("Incorrect file extension entered '" + answer + "'." + (refusal.isEmpty() ? "" : "\r\n" + refusal));
      return;
    }
    menuobjcopy->setText("Generate OBJ File Copy (" + answer.toUpper() + " Extension)");
    store.save_setting(assembler_settings::obj_copy_extension, answer);
    obj_copy_ext = answer;
  }
  // Both branches end here; the check mark decides the stored 1 or 0.
  obj_copy_on = menuobjcopy->isChecked() ? 1 : 0;
  store.save_setting_num(assembler_settings::obj_copy, obj_copy_on);
}

void AssemblerWindow::menuobjfill_Click() {
  const int32_t current = context_.store.get_setting_num(assembler_settings::obj_fill_value);
  const QString answer = my_input_box(
      "Please enter byte value (0-FF) that will be used by the assembler "
      "to fill in the unused ranges in the generated OBJ files:\r\n"
      "(default value: 0; suggested values: 0, FF)\r\n",
      "", QString::number(current, 16).toUpper(), context_.dialogs);
  if (answer.isEmpty()) return;
  const QString text = fill_value_text(answer);
  if (const auto value = parse_fill_value(text)) {
    obj_fill_value = *value;
    context_.store.save_setting_num(assembler_settings::obj_fill_value, obj_fill_value);
  } else {
    notify("Incorrect value entered '" + text + "'.");
  }
}

void AssemblerWindow::menuoffset_Click() {
  const QString answer = my_input_box("Enter new starting address for OBJ files creation [0000-FFFF]:", "",
                                      QString::fromStdString(hex4(obj_start_address)), context_.dialogs);
  // An empty answer changes nothing and gives no message, unlike an entry that cannot be read.
  if (answer.isEmpty()) return;
  if (const auto value = parse_start_address(answer)) {
    obj_start_address = *value;
    context_.store.save_setting_num(assembler_settings::obj_start_address, obj_start_address);
  } else {
    notify("Wrong entry!");
  }
}

void AssemblerWindow::menunoopprecedence_Click() {
  // Flips between 1 and 0, which holds only while the field is one of the two. The check mark is
  // then set from the field, not taken from the click.
  no_operator_precedence = 1 - no_operator_precedence;
  context_.store.save_setting_num(assembler_settings::no_operator_precedence, no_operator_precedence);
  menunoopprecedence->setChecked(no_operator_precedence == 1);
}

}  // namespace corvanta
