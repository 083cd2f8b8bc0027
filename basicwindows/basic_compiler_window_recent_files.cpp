// The recent-files entries at the end of the BASIC Compiler window's File menu, and its auto
// save: every few minutes the whole text goes to a rotating copy in "autosave" beside the
// source, in UTF-8 through a temporary file.
#include <QAction>
#include <QTimer>

#include "asmwindows/auto_save_settings.h"
#include "asmwindows/recent_files_menu.h"
#include "basic_compiler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"

namespace corvanta {

namespace {

const char* const kAutoSaveSetting = "Basic Compiler Auto Save";

}  // namespace

void BasicCompilerWindow::apply_show_recent() {
  show_recent = context_.store.get_setting_num("Show Recent Files - Compiler", 1);
  if (show_recent == 1 || show_recent == 0) menushowrecent->setChecked(show_recent == 1);
  recent_files.load(context_.store, recent_file_exists);
  build_recent_menu();
}

void BasicCompilerWindow::build_recent_menu() {
  fill_recent_menu({menurecentseparator, menurecent, menurecentclear}, recent_files, context_.store, show_recent != 0);
}

void BasicCompilerWindow::record_recent() {
  if (show_recent == 0) return;
  recent_files.add(source_path_);
  recent_files.save(context_.store);
  build_recent_menu();
}

void BasicCompilerWindow::menurecent_Click(int n) {
  const QString path = recent_files.entry(n);
  if (recent_file_found(path, context_.dialogs)) {
    if (!menunew_Click()) return;
    context_.store.save_setting("Auto Start Bas File", path);
    autostartload();
    return;
  }
  recent_files.load(context_.store, recent_file_exists);
  build_recent_menu();
}

void BasicCompilerWindow::start_autosave() {
  auto_save_enabled = start_autosave_timer(autosave, context_.store, kAutoSaveSetting, menuautosave, autosavetimer);
}

void BasicCompilerWindow::menuautosave_Click() {
  auto_save_enabled = toggle_autosave(auto_save_enabled, autosave, context_.store, context_.dialogs, kAutoSaveSetting,
                                      menuautosave, autosavetimer, [this](const QString& text) { notify(text); });
}

void BasicCompilerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // An untitled text goes beside the last source; without one there is no place to write to.
  const QString target = untitled() ? context_.folders.last_path_2 : folder();
  if (target.isEmpty()) return;
  const QString base = basic_base_name(file_name());
  write_autosave_copy(autosave_copy_path(target, base, autosave.next_copy(base), ".bas"), QuillmoorSci1->text());
}

}  // namespace corvanta
