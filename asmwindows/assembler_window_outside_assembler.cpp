// Assembling with the outside assembler: the program is looked up in the settings (or chosen
// once), run on the saved source with the options, and judged only by the listing and object
// it leaves in the source folder.
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "assembler_window.h"
#include "editor_main_window_link.h"
#include "foundation/editor/editor_control.h"
#include "foundation/file_helpers.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/message_box.h"
#include "help_panel.h"
#include "outside_assembler.h"
#include "outside_assembler_run.h"
#include "outside_assembler_source.h"
#include "settings_catalogue.h"
#include "source_names.h"

namespace corvanta {

namespace {

// Both menu commands find the program first and then call tasm_build, which checks and saves the
// source, removes old output, runs the program and reads the result back from the files. Its
// return value carries the verdict: 0 for a good run, the listing's count when errors were found,
// and -1 when the run was not made or could not be judged. Only 0 lets menutasmload_Click pass the
// object on to the simulator. Folder and file name come from shared window state that Save As can
// change, so they are read after that step.
bool exists(const QString& path) { return !path.isEmpty() && !existing_file_name(path).isEmpty(); }

}  // namespace

// The user is asked only when the stored path is empty or no longer leads to a file. A choice is
// stored once it is known to exist; otherwise the result is empty, which callers take as the
// signal to stop.
QString AssemblerWindow::tasm_path_lookup() {
  const QString stored = context_.store.get_setting(asm_window_settings::tasm_path);
  if (exists(stored)) return stored;
  const QString chosen = choose_tasm_path("Please Locate TASM Assembler Executable File", "/");
  if (!exists(chosen)) {
    notify("The file does not exist.");
    return {};
  }
  context_.store.save_setting(asm_window_settings::tasm_path, chosen);
  return chosen;
}

int32_t AssemblerWindow::tasm_build(const QString& program) {
  if (QuillmoorSci1->empty()) {
    notify("The editor is empty.");
    return -1;
  }
  if (QuillmoorSci1->text().contains(";protected:")) {
    notify(
        "A part of the assembler source is crypted by the integrated basic compiler.\r\n"
        "This assembler source can be assembled by the integrated assembler only.");
    return -1;
  }
  QString text = QuillmoorSci1->text();
  // The check may change the text it is given, and a changed text goes back into the editor even
  // when a problem is reported. An empty result means go on, "-" means stop without a message, and
  // anything else is the message to show.
  const QString include_problem = check_outside_includes(
      text, context_.folders.last_path_2, [this](const QString& q) { return ask_yes(q, "", context_.dialogs); });
  if (text != QuillmoorSci1->text()) QuillmoorSci1->set_text(text);
  if (!include_problem.isEmpty()) {
    if (include_problem != "-") my_msgbox(include_problem, 16, "", context_.dialogs);
    return -1;
  }
  // menusaveas_Click returns nothing, so untitled() is asked again below to notice a save that was
  // cancelled or failed.
  if (untitled()) menusaveas_Click();
  if (untitled() || !test_write_folder()) return -1;
  const QString name = file_name();
  const QString name_problem = outside_assembler_name_problem(context_.folders.last_path_2, name);
  if (!name_problem.isEmpty()) {
    my_msgbox(name_problem, 16, "", context_.dialogs);
    return -1;
  }
  disableasstracking();
  clear_error_marks();
  QuillmoorSci2->clear();
  const QString folder = context_.folders.last_path_2;
  // Saved as Save saves it, marks and all: the outside assembler is kept from the marks line below.
  if (!save_source(folder + name)) return -1;
  const QString base = folder + source_base_name(name);
  // Files left from an earlier run would otherwise pass for the output of this one, since the
  // result is judged by what is found here afterwards.
  for (const QString& output : {base + ".lst", base + ".obj"}) {
    if (exists(output)) delete_file(output);
  }

  disable_assembler_menus();
  Frame1->show();
  Label1->setText("TASM");
  Label2->setText("is running...");
  // Lets the window paint the "is running..." notice before the run begins.
  QCoreApplication::processEvents();
  tasm_options = tasm_options.trimmed();
  context_.store.save_setting(asm_window_settings::tasm_options, tasm_options);
  const int32_t limit = context_.store.get_setting_num(asm_window_settings::tasm_timeout);
  MarksLineLeftOut source(folder + name);
  if (const QString failure = source.leave_out(); !failure.isEmpty()) {
    Frame1->hide();
    enable_assembler_menus();
    my_msgbox("The file could not be saved:\r\n" + folder + name + "\r\n" + failure, 16, "", context_.dialogs);
    return -1;
  }
  // The stored limit is multiplied by 100 for the call, so a setting of 50 is passed as 5000. The
  // third argument is the program's own folder, not the folder of the source.
  const OutsideRunResult result =
      run_outside_assembler(program, outside_assembler_arguments(tasm_options, folder + name),
                            QFileInfo(program).absolutePath(), limit * 100);
  // Done straight after the run and before the result is looked at, so a time-out or a failed
  // assembly also gets the marks line put back.
  const QString put_back = source.put_back();
  Frame1->hide();
  enable_assembler_menus();
  if (!put_back.isEmpty()) my_msgbox(put_back, 16, "", context_.dialogs);
  if (result == OutsideRunResult::timed_out) {
    my_msgbox("Error: Time-out while waiting TASM to complete the process.", 64, "", context_.dialogs);
    activateWindow();
    return -1;
  }
  int32_t errors = -1;
  // The two tests differ on purpose: something present under the listing's name that cannot be
  // opened still enters this branch, where load_file supplies the reason, instead of being
  // reported as not generated.
  if (exists(base + ".obj") && !nothing_at(base + ".lst")) {
    // Its error count is in the listing: a listing that cannot be read leaves the run unjudged.
    QString refusal;
    if (!QuillmoorSci2->load_file(base + ".lst", &refusal)) {
      say_listing_refused({refusal});
      activateWindow();
      return -1;
    }
    QuillmoorSci2->set_first_visible_line(1);
    const QString listing = QuillmoorSci2->text();
    const std::optional<int32_t> count = outside_listing_error_count(listing);
    // A listing without a valid count becomes -1 and so fails the test for 0. A count of 3 gives
    // the message with "3 errors"; a missing count gives the other message and returns -1.
    errors = count.value_or(-1);
    if (errors != 0) {
      my_msgbox(count ? "Assembly was not successful.\r\nYour assembler source contains " + QString::number(errors) +
                            " errors."
                      : QString("Assembly was not successful.\r\nThe TASM listing does not end with a valid "
                                "number of errors."),
                64, "", context_.dialogs);
      // The files of a failed run are removed, but the viewer keeps the listing, and the error
      // lines below come from the text already read.
      delete_file(base + ".lst");
      delete_file(base + ".obj");
      AsmErrorList& list = context_.assembler.asm_error_list;
      list.asm_error_in_include = 0;
      list.entries = outside_listing_error_lines(listing);
      mark_error_lines();
      go_to_next_error_item->setVisible(true);
      activateWindow();
      return errors;
    }
  } else {
    const QString short_base = source_base_name(name);
    my_msgbox("Assembly was not successful.\r\nTASM failed to generate the expected files:\r\n" + short_base +
                  ".lst and " + short_base + ".obj",
              64, "", context_.dialogs);
    // One of the two may have been written; it is removed so that half a result does not stay in
    // the folder.
    for (const QString& output : {base + ".lst", base + ".obj"}) {
      if (exists(output)) delete_file(output);
    }
  }
  activateWindow();
  // Reached after a clean run and after missing output alike. Tracking was switched off before the
  // run and is built again from the listing here.
  say_listing_refused({build_tracking_from_listing()});
  return errors;
}

void AssemblerWindow::menutasm_Click() {
  hpanelbox->hide_help_panel();
  const QString program = tasm_path_lookup();
  // Opened after the path lookup, so the file chooser does not appear inside the busy scope, which
  // then lasts until the handler ends.
  const BusyScope busy(*this);
  if (!program.isEmpty()) tasm_build(program);
}

void AssemblerWindow::menutasmload_Click() {
  const QString program = tasm_path_lookup();
  if (program.isEmpty()) return;
  EditorMainWindowLink* simulator = context_.simulator;
  if (!simulator) return;
  const BusyScope busy(*this);
  // With this setting at 1 a running simulation is asked to stop, and this call ends without
  // assembling; Timer2 is started for 200 milliseconds instead.
  if (context_.store.get_setting_num(asm_window_settings::assemble_and_load_stops) == 1 && simulator->sim_running()) {
    simulator->menustop_Click();
    Timer2->start(200);
    return;
  }
  const int32_t errors = tasm_build(program);
  // Worked out after tasm_build, because an untitled source gets its folder and name from Save As
  // during the build.
  const QString obj = context_.folders.last_path_2 + source_base_name(file_name()) + ".obj";
  if (errors != 0 || !exists(obj)) return;
  // Tested again because the simulation may still be running, for example when the setting above
  // is not 1. The object is then left on disk and not loaded.
  if (simulator->sim_running()) {
    simulator->msg_stop_sim();
    return;
  }
  simulator->load_assembled_program(obj);
  build_tracking_from_listing();
}

void AssemblerWindow::menutasmpath_Click() {
  const QString stored = context_.store.get_setting(asm_window_settings::tasm_path);
  // The chooser starts from the stored program if it still exists, otherwise from the root. A
  // choice that does not exist leaves the stored path unchanged.
  const QString chosen =
      choose_tasm_path("Please Locate TASM Assembler Executable File", exists(stored) ? stored : "/");
  if (exists(chosen)) {
    context_.store.save_setting(asm_window_settings::tasm_path, chosen);
  } else {
    notify("The file does not exist.");
  }
}

void AssemblerWindow::menutasmoptions_Click() {
  const QString answer =
      my_input_box("Enter new TASM assembler command line options:\r\n(for advanced use only; the default is '-80 -b')",
                   product_caption(), tasm_options, context_.dialogs)
          .trimmed();
  // An answer that is empty after trimming keeps the present options, so they cannot be blanked
  // from here.
  if (answer.isEmpty()) {
    notify("TASM command line options not changed...");
    return;
  }
  tasm_options = answer;
  context_.store.save_setting(asm_window_settings::tasm_options, tasm_options);
}

}  // namespace corvanta
