// Compile, Compile and Assemble, and Compile, Assemble and Load: the source is saved, compiled
// to <name>.asm, assembled quietly to the listing and object files and loaded through the main
// window. A <name>.asm that the compiler did not write is replaced only after a Yes. One command
// runs at a time; while it runs, menus, buttons and the re-run timer start nothing and the
// window does not close. Open Assembler Editor shows the compiled file in the assembler window,
// unless that window holds unsaved edits.
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <filesystem>

#include "asmwindows/editor_main_window_link.h"
#include "asmwindows/settings_catalogue.h"
#include "asmwindows/source_names.h"
#include "asmwindows/stale_outputs.h"
#include "assembler/error_list.h"
#include "assembler/output_guard.h"
#include "assembler/settings_catalogue.h"
#include "basic_compiler_window.h"
#include "basic_names.h"
#include "compiled_asm_file.h"
#include "compiler/compile_driver.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/window_manager.h"
#include "settings_catalogue.h"

namespace corvanta {

namespace {

constexpr char kHelpToImprove[] =
    "Help To Improve!\r\n(this is one-time message...)\r\n\r\n"
    "Corvanta is a live product.\r\n"
    "You are invited to report any obvious problems/bugs/oversights that you notice during your "
    "work with the compiler for the prompt review and resolution.\r\n"
    "If possible, please use the Bug Report Interface for that purpose, because in that way your "
    "basic source will be included in the report, and you just need to add a short and precise "
    "description of the problem you encountered.\r\n\r\nThank you!\r\n";

}  // namespace

void BasicCompilerWindow::menucompile_Click() {
  if (busy()) return;
  const BusyScope busy(*this);
  text_warnings->hide();
  if (context_.store.get_setting_num(basic_window_settings::help_to_improve_shown) == 0) {
    my_msgbox(kHelpToImprove, 64, "", context_.dialogs);
    context_.store.save_setting_num(basic_window_settings::help_to_improve_shown, 1);
  }
  if (!compile_common()) return;
  compilestatus_hide();
  if (compile_succeeded_) {
    const QString base = basic_base_name(file_name());
    if (context_.hand_over_compiled_asm)
      context_.hand_over_compiled_asm(folder() + base + ".asm", auto_select_compiled_asm == 1);
    enable_compiler_menus();
    notify(compile_result_);
  } else {
    mark_compile_error_line();
    enable_compiler_menus();
  }
}

void BasicCompilerWindow::menucompileassemble_Click() {
  if (busy()) return;
  const BusyScope busy(*this);
  text_warnings->hide();
  const int32_t errors = compile_and_assemble();
  if (errors != 0) return;
  enable_compiler_menus();
  if (say_code_below_obj_start(context_.assembler.obj_start_note, false)) return;
  notify(assembled_report(compile_result_, folder(), basic_base_name(file_name()), outputs_));
}

void BasicCompilerWindow::menucompileassembleload_Click() {
  if (busy()) return;
  EditorMainWindowLink* simulator = context_.simulator;
  if (!simulator) return;
  const BusyScope busy(*this);
  text_warnings->hide();
  if (context_.store.get_setting_num(asm_window_settings::assemble_and_load_stops) == 1 && simulator->sim_running()) {
    simulator->menustop_Click();
    Timer1->start(200);
    return;
  }
  if (compile_and_assemble() != 0) return;
  if (say_code_below_obj_start(context_.assembler.obj_start_note, true)) {
    enable_compiler_menus();
    return;
  }
  if (simulator->sim_running()) {
    simulator->msg_stop_sim();
    enable_compiler_menus();
    compilestatus_hide();
    return;
  }
  const QString base = basic_base_name(file_name());
  compilestatus_msg("Loading OBJ file...");
  simulator->load_assembled_program(folder() + base + ".obj");
  compilestatus_hide();
  while (simulator->program_loading() || context_.dialogs.info_popup_open == 1) {
    if (simulator->main_window_closing()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  enable_compiler_menus();
  // The load's notice has brought the main window forward with the keys, for the run that comes
  // next: this report shows under this window without taking them back.
  show_info(this,
            assembled_report(compile_result_, folder(), base, outputs_) + "\r\n" +
                loaded_size_text(simulator->program_size()),
            context_.dialogs, PopupFocus::left_alone);
  // The run writes to the output windows, which go in front once, leaving the keys where they are.
  raise_run_output_windows();
}

void BasicCompilerWindow::menuassembler_Click() {
  if (busy() || !context_.open_assembler_editor) return;
  QString asm_path;
  if (!untitled() && auto_select_compiled_asm == 1) asm_path = folder() + basic_base_name(file_name()) + ".asm";
  context_.open_assembler_editor(asm_path);
}

bool BasicCompilerWindow::compile_common() {
  if (QuillmoorSci1->empty()) {
    notify("The editor is empty.");
    return false;
  }
  if (untitled()) menusaveas_Click();
  if (untitled()) return false;
  // The compiled program goes to <name>.asm; an assembly source of the user's by that name is
  // kept unless the user agrees, and then nothing of this build is written.
  const QString asm_path = folder() + basic_base_name(file_name()) + ".asm";
  if (holds_users_assembly(asm_path) &&
      !ask_yes(replace_users_assembly_question(asm_path, file_name()), "", context_.dialogs))
    return false;
  disable_compiler_menus();
  if (!save_source(source_path_)) {
    enable_compiler_menus();
    return false;
  }
  // The text just saved: the progress shown below lets events run, and typing then goes into the
  // editor, not into this compile.
  const QByteArray source = QuillmoorSci1->text().toUtf8();
  // The assembler and the dialogs work in the source's own folder.
  context_.folders.last_path_2 = folder();
  context_.store.save_setting(assembler_settings::last_path_2, folder());
  compile_result_.clear();
  compile_succeeded_ = false;
  compilestatus_show();
  const CompileResult result =
      compile_basic_guarded(*compile_, folder().toStdString(), file_name().toStdString(), source.toStdString());
  compile_succeeded_ = result.succeeded;
  compile_result_ = QString::fromStdString(result.report);
  QCoreApplication::processEvents();
  refresh_source_explorer();
  return true;
}

int32_t BasicCompilerWindow::compile_and_assemble() {
  if (!compile_common()) return -1;
  // Not error_line alone: a failed write of <name>.asm names no line, and the earlier file of
  // that name must not be assembled and loaded as if it were this program.
  if (!compile_succeeded_) {
    mark_compile_error_line();
    enable_compiler_menus();
    compilestatus_hide();
    return -1;
  }
  const QString base = basic_base_name(file_name());
  compilestatus_msg("Assembling...");
  const int32_t errors = assemble_compiler_output(base);
  if (context_.hand_over_compiled_asm)
    context_.hand_over_compiled_asm(folder() + base + ".asm", auto_select_compiled_asm == 1);
  if (errors != 0) {
    compilestatus_hide();
    my_msgbox("Assembly was not successful.\r\nGenerated assembler source contains " + QString::number(errors) +
                  " errors.\r\n\r\n" +
                  QString::fromStdString(assembler_error_list_text(context_.assembler.asm_error_list)),
              64, "", context_.dialogs);
    enable_compiler_menus();
    return errors;
  }
  compilestatus_hide();
  return 0;
}

int32_t BasicCompilerWindow::assemble_compiler_output(const QString& base) {
  SettingsStore& store = context_.store;
  outputs_.generate_hex = store.get_setting(assembler_settings::generate_hex) == "ON";
  outputs_.obj_copy_on = store.get_setting_num(assembler_settings::obj_copy) == 1;
  // As stored: a copy the assembler leaves out is named with its reason in the report.
  outputs_.obj_copy_ext = QString::fromStdString(
      copy_extension_from_setting(store.get_setting(assembler_settings::obj_copy_extension).toStdString()));
  const QStringList outputs =
      assembler_output_names(base, outputs_.generate_hex, outputs_.obj_copy_on, outputs_.obj_copy_ext);
  // The BASIC source, the assembly source compiled from it and the files either includes are
  // read by the build, never outputs of it.
  QStringList kept{source_path(), folder() + base + ".asm"};
  for (const std::string& include : compile_->include_paths) kept << QString::fromStdString(include);
  for (const std::filesystem::path& include : context_.assembler.asm_line_table.asm_include_files) {
    if (!include.empty()) kept << QString::fromStdString(include.string());
  }
  const auto delete_outputs = [this, &outputs, &kept] { delete_stale_outputs(folder(), outputs, kept); };
  delete_outputs();
  const int32_t errors =
      context_.assembler.assemble_file_guarded((base + ".asm").toStdString(), AssemblyMode::quiet).errors;
  if (errors != 0) delete_outputs();
  outputs_.obj_copy_note = QString::fromStdString(context_.assembler.obj_copy_note);
  return errors;
}

void BasicCompilerWindow::mark_compile_error_line() {
  const int32_t line = compile_->error_line;
  const int32_t main_lines = compile_->include_line_ends.front();
  // An error inside an included text has been shown in that file's editor.
  if (line == 0 || (main_lines > 0 && line > main_lines)) return;
  QuillmoorSci1->mark_error_line(line);
  QuillmoorSci1->center_line(line);
}

void BasicCompilerWindow::compilestatus_show() {
  if (show_compile_progress == 0) return;
  const QRect editor = QuillmoorSci1->geometry();
  const QPoint top_left = QuillmoorSci1->parentWidget()->mapTo(this, editor.topLeft());
  compilestatus->move(top_left.x() + (editor.width() - compilestatus->width()) / 2,
                      top_left.y() + editor.height() * 3 / 4 - compilestatus->height() / 2);
  compilestatustxt->clear();
  compilestatusbar->setValue(0);
  compilestatus->show();
  compilestatus->raise();
  QCoreApplication::processEvents();
  compilestatus_msg("Compiling in progress...   0%");
}

void BasicCompilerWindow::compilestatus_msg(const QString& text) {
  if (show_compile_progress == 0) return;
  compilestatustxt->setText(text);
  const qsizetype blanks = text.indexOf("   ");
  if (blanks >= 0) compilestatusbar->setValue(text.mid(blanks + 3).chopped(1).toInt());
  QCoreApplication::processEvents();
  // Long enough for the text to be read.
  QThread::msleep(20);
  if (text == "Compiling in progress...   100%") QThread::msleep(300);
}

void BasicCompilerWindow::compilestatus_hide() {
  compilestatus->hide();
  QCoreApplication::processEvents();
}

void BasicCompilerWindow::update_warnings_button(bool shown) { text_warnings->setVisible(shown); }

}  // namespace corvanta
