// Auto save of the assembler window: the menu switch with its two questions and the timer
// tick that writes the next rotating copy beside the source.
#include "assembler_window.h"
#include "auto_save_settings.h"
#include "foundation/editor/editor_control.h"
#include "source_names.h"

namespace corvanta {

namespace {

const char* const kAutoSaveSetting = "Assembler Auto Save";

}  // namespace

void AssemblerWindow::start_autosave() {
  autosave_on = start_autosave_timer(autosave, context_.store, kAutoSaveSetting, menuautosave, autosavetimer);
}

void AssemblerWindow::menuautosave_Click() {
  autosave_on = toggle_autosave(autosave_on, autosave, context_.store, context_.dialogs, kAutoSaveSetting, menuautosave,
                                autosavetimer, [this](const QString& text) { notify(text); });
}

void AssemblerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // Without a source folder there is no place beside the source to write to.
  if (context_.folders.last_path_2.isEmpty()) return;
  const QString base = source_base_name(file_name());
  write_autosave_copy(autosave_copy_path(context_.folders.last_path_2, base, autosave.next_copy(base), ".asm"),
                      QuillmoorSci1->text());
}

}  // namespace corvanta
