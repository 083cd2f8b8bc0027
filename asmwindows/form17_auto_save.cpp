// Auto save of the assembler window: the menu switch with its two questions and the timer
// tick that writes the next rotating copy beside the source.
#include <QAction>
#include <QTimer>

#include "editor_control.h"
#include "form17.h"
#include "input_box.h"
#include "leading_number.h"
#include "settings_store.h"
#include "source_names.h"

namespace corvanta {

namespace {

// The answer's leading number, halves to even; 0 for an empty or cancelled answer.
int32_t typed_number(const QString& answer) { return round_half_even(leading_number(answer)); }

}  // namespace

void Form17::start_autosave() {
  SettingsStore& store = context_.store;
  autosave_on = store.get_setting_num("Assembler Auto Save", 1);
  autosave.autosave_minutes = store.get_setting_num("Assembler Auto Save Interval", 10);
  autosave.autosave_copies = store.get_setting_num("Assembler Auto Save Copies", 3);
  if (autosave_on == 1 || autosave_on == 0) menuautosave->setChecked(autosave_on == 1);
  autosave.restart();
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
  const auto ask = [this, &store](const char* prompt, int32_t& value, int32_t low, int32_t high, const char* setting,
                                  const char* refused) {
    const int32_t typed = typed_number(my_input_box(prompt, "", QString::number(value), context_.dialogs));
    if (typed < low || typed > high) {
      notify(refused);
      return;
    }
    value = typed;
    store.save_setting_num(setting, typed);
  };
  ask("Define Auto Save time interval [3-30min].", autosave.autosave_minutes, 3, 30, "Assembler Auto Save Interval",
      "Allowed range 3-30min. Value unchanged...");
  ask("Define Auto Save number of copies [1-10].", autosave.autosave_copies, 1, 10, "Assembler Auto Save Copies",
      "Allowed range 1-10. Value unchanged...");
  autosave.restart();
  autosavetimer->start(kAutoSaveTickMs);
}

void Form17::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // Without a source folder there is no place beside the source to write to.
  if (context_.folders.last_path_2.isEmpty()) return;
  const QString base = source_base_name(file_name());
  write_autosave_copy(autosave_copy_path(context_.folders.last_path_2, base, autosave.next_copy(base)),
                      QuillmoorSci1->text());
}

}  // namespace corvanta
