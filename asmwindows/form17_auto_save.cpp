// Auto save of the assembler window: the menu switch with its two questions and the timer
// tick that writes the next rotating copy beside the source.
#include <QAction>
#include <QTimer>

#include "auto_save_settings.h"
#include "form17.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "source_names.h"

namespace corvanta {

void Form17::start_autosave() {
  autosave_on = read_autosave_settings(autosave, context_.store, "Assembler Auto Save");
  if (autosave_on == 1 || autosave_on == 0) menuautosave->setChecked(autosave_on == 1);
  if (autosave_on == 1) {
    autosavetimer->start(kAutoSaveTickMs);
  } else {
    autosavetimer->stop();
  }
}

void Form17::menuautosave_Click() {
  SettingsStore& store = context_.store;
  autosave_on = 1 - autosave_on;
  store.save_setting_num("Assembler Auto Save", autosave_on);
  menuautosave->setChecked(autosave_on == 1);
  if (autosave_on == 0) {
    autosavetimer->stop();
    return;
  }
  ask_autosave_settings(autosave, store, context_.dialogs, "Assembler Auto Save",
                        [this](const QString& text) { notify(text); });
  autosavetimer->start(kAutoSaveTickMs);
}

void Form17::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // Without a source folder there is no place beside the source to write to.
  if (context_.folders.last_path_2.isEmpty()) return;
  const QString base = source_base_name(file_name());
  write_autosave_copy(autosave_copy_path(context_.folders.last_path_2, base, autosave.next_copy(base), ".asm"),
                      QuillmoorSci1->text());
}

}  // namespace corvanta
