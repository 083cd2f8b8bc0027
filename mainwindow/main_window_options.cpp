// The Options menu's simulator options: the on/off items, the number entries and the rate of
// Run To Next BASIC Statement. Every change is stored at once.
#include "foundation/about_texts.h"
#include "foundation/number_texts.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/dialog_context.h"
#include "foundation/windows/input_box.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_option_window.h"
#include "foundation/windows/settings_catalogue.h"
#include "foundation/windows/show_modal.h"
#include "main_window.h"
#include "option_entries.h"
#include "option_toggles.h"
#include "run/settings_catalogue.h"
#include "settings_catalogue.h"

namespace corvanta {
namespace {

// Carries each simulator option from its menu item to the settings store and on to the copies the
// program works with. On/off items go through toggle_option, which saves the new mark and lets
// reload_options read the store back into the context. Number entries ask for a text, have it
// checked by a parser that returns nothing for a bad entry, and save only an accepted value. The
// clock, the starting address and the Ultimate interval are refused while a simulation runs.
SettingsStore& store() { return SettingsStore::instance(); }

}  // namespace

void MainWindow::connect_option_commands() {
  for (const OptionToggle& toggle : option_toggles) {
    QAction* item = menus_.options.*toggle.item;
    item->setCheckable(true);
    item->setEnabled(true);
    // The lambda holds a reference to the table entry itself, so option_toggles has to outlive
    // these connections.
    connect(item, &QAction::triggered, this, [this, &toggle] { toggle_option(toggle); });
  }
  const OptionsItems& items = menus_.options;
  const std::pair<QAction*, void (MainWindow::*)()> entries[] = {
      {items.ultimate_refresh, &MainWindow::menuultimaterefresh_Click},
      {items.clock_frequency, &MainWindow::menuclock_Click},
      {items.starting_address, &MainWindow::menuaddress_Click},
      {items.obj_offset, &MainWindow::menuoffset_Click},
      {items.confirmation_frames, &MainWindow::menuconfirmframes_Click},
      {items.next_basic_statement_rate, &MainWindow::menunextbasicsimrate_Click}};
  for (const auto& [item, handler] : entries) {
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, handler);
  }
}

// A toggle without a stored value keeps the mark it has. setChecked does not emit triggered, so
// setting the marks here does not run toggle_option.
void MainWindow::show_option_marks() {
  for (const OptionToggle& toggle : option_toggles)
    if (const std::optional<bool> on = stored_toggle(store(), toggle)) (menus_.options.*toggle.item)->setChecked(*on);
}

// The run, the engine and the dialogs read their copies of the options; the rate's own
// instruction-text switch is left as the run set it.
void MainWindow::reload_options() {
  // Has to be read before machine.settings is assigned below, because that assignment replaces the
  // whole struct; the saved value is put back right after it.
  const bool make_mnemonic = context_.machine.settings.make_mnemonic;
  const SimulatorOptions stored = load_simulator_options(store());
  context_.options.logging_enabled = stored.logging_enabled;
  context_.options.refresh_breakpoints = stored.refresh_breakpoints;
  context_.options.basic_tracking = stored.basic_tracking;
  context_.options.next_basic_rate = stored.next_basic_rate;
  context_.options.engine = stored.engine;
  context_.machine.settings = stored.engine;
  context_.machine.settings.make_mnemonic = make_mnemonic;
  context_.machine.devices.log_in_out = stored.log_in_out;
  context_.run.basic_tracking = stored.basic_tracking;
  context_.options.refresh_memory_editor = stored.refresh_memory_editor;
  context_.options.show_ascii = stored.show_ascii;
  context_.options.prompt_before_in = stored.prompt_before_in;
  // The options keep the stored number, while the device gets a bool that is true only for 1.
  context_.machine.devices.prompt_before_in = stored.prompt_before_in == 1;
  dialog_context().show_confirmations = store().get_setting(main_window_settings::show_confirmations);
}

// Qt flips a checkable item before it emits triggered, so isChecked() is already the new state
// here. It is saved first and read back by reload_options, so the follow-up steps at the end find
// the new value in the context.
void MainWindow::toggle_option(const OptionToggle& toggle) {
  QAction* item = menus_.options.*toggle.item;
  if (toggle.refused_during_run && context_.run.sim_running) {
    item->setChecked(!item->isChecked());  // the click already moved the mark
    msg_stop_sim();
    return;
  }
  save_toggle(store(), toggle, item->isChecked());
  reload_options();
  if (toggle.item == &OptionsItems::ff_power_on_defaults) run_->clean();
  if (toggle.item == &OptionsItems::basic_tracking) basic_tracking_changed();
  if (toggle.item == &OptionsItems::show_ascii) peripheral_link_->windows().reload_memory_editors();
}

// Goes through the action instead of calling toggle_option, because trigger() flips the mark first
// and toggle_option saves whatever the mark shows.
void MainWindow::menutracking_Click() { menus_.options.basic_tracking->trigger(); }

// The bar button and the command follow one condition, a running simulation with a BASIC step
// available, so without a run both are off whatever the option says.
void MainWindow::basic_tracking_changed() {
  RunState& s = context_.run;
  const bool available = s.sim_running && s.basic_step_available();
  s.controls.next_basic_statement_on_bar_visible = available;
  s.controls.run_to_next_basic_statement = available;
  controls_changed(s.controls);
  if (tools_) tools_->basic_tracking_changed();
}

std::optional<QString> MainWindow::ask_value(const QString& prompt, const QString& default_text) {
  DialogContext& dialogs = dialog_context();
  // The flag lives in the shared dialog context; one left set by an earlier box would make this
  // answer look cancelled. Cancel gives nullopt, while an empty text that was confirmed comes back
  // as an empty string.
  dialogs.input_cancelled = false;
  const QString answer = my_input_box(prompt, product_caption(), default_text);
  if (dialogs.input_cancelled) return std::nullopt;
  return answer;
}

void MainWindow::menuultimaterefresh_Click() {
  if (refused_during_run()) return;
  const std::optional<QString> answer =
      ask_value(QStringLiteral("Enter new value for the Ultimate rate\r\nrefresh interval [ms]:"),
                store().get_setting(run_settings::ultimate_timer));
  const std::optional<int32_t> interval = ultimate_interval_entry(answer.value_or(QString()));
  if (interval) store().save_setting(run_settings::ultimate_timer, QString::number(*interval));
  else notify(QStringLiteral("Allowed range 1-2000."), 64);
}

void MainWindow::menuclock_Click() {
  if (refused_during_run()) return;
  const std::optional<QString> answer = ask_value(QStringLiteral("Enter new clock frequency [0.01-120MHz]:"),
                                                  clock_mhz_text(context_.machine.settings.clock_mhz));
  // Cancel ends the command silently; only a text that clock_entry does not accept brings the
  // range notice.
  if (!answer) return;
  const std::optional<float> mhz = clock_entry(*answer);
  if (!mhz) {
    notify(QStringLiteral("Allowed range 0.01-120MHz."), 64);
    return;
  }
  store().save_setting(run_settings::clock_frequency, clock_setting_text(*mhz));
  reload_options();
}

// Cancel and an empty entry both return nothing without a message, and a negative result from
// entered_address is reported here. Callers therefore get an address of 0 or more, or nullopt, and
// need no notice of their own.
std::optional<int32_t> MainWindow::ask_address(const QString& prompt, int32_t current) {
  const QString answer = ask_value(prompt, QString::fromStdString(hex4(current))).value_or(QString());
  if (answer.isEmpty()) return std::nullopt;
  const int32_t address = entered_address(answer);
  if (address >= 0) return address;
  notify(QStringLiteral("Wrong entry!"), 64);
  return std::nullopt;
}

void MainWindow::menuaddress_Click() {
  if (refused_during_run()) return;
  const std::optional<int32_t> address =
      ask_address(QStringLiteral("Enter new starting address for the simulation [0000-FFFF]:"),
                  context_.machine.settings.start_address);
  if (!address) return;
  // Stored as decimal text although the box shows hex: address 0x8000 is saved as "32768".
  store().save_setting(run_settings::starting_address, QString::number(*address));
  reload_options();
  // Comes after reload_options, so the machine settings already hold the new starting address when
  // clean runs.
  run_->clean();
}

void MainWindow::menuoffset_Click() {
  const std::optional<int32_t> offset =
      ask_address(QStringLiteral("Enter new offset address for OBJ files loading [0000-FFFF]:"), loader_.obj_offset);
  if (!offset) return;
  // The loader's own copy is set directly, so no reload_options is needed.
  loader_.obj_offset = *offset;
  store().save_setting_num(main_window_settings::obj_offset, *offset);
}

void MainWindow::menuconfirmframes_Click() {
  const int32_t duration = store().get_setting_num(window_settings::messages_duration);
  const int32_t mode = store().get_setting_num(window_settings::messages_mode);
  const std::optional<int32_t> new_duration = clamped_entry(
      ask_value(QStringLiteral("Enter new info message display duration\r\n[1-10 seconds]."), QString::number(duration))
          .value_or(QString()),
      1, 10);
  // The two entries are saved separately: stopping here changes nothing, while a second box
  // without a valid mode still leaves the new duration stored.
  if (!new_duration) return;
  store().save_setting_num(window_settings::messages_duration, *new_duration);
  const std::optional<int32_t> new_mode = clamped_entry(
      ask_value(QStringLiteral("Enter new info message display mode [1-2].\r\n1 - Original 'centered below' "
                               "mode\r\n2 - New 'docked in the corner' mode"),
                QString::number(mode))
          .value_or(QString()),
      1, 2);
  if (new_mode) store().save_setting_num(window_settings::messages_mode, *new_mode);
}

void MainWindow::menunextbasicsimrate_Click() {
  // The picker context is shared: it is filled before the window is built, and the choice is read
  // back from the same select_option_index afterwards. The rate is the position in the list, so
  // "Normal" is 0 and "Ultimate" is 3.
  OptionPickerContext& picker = option_pickers();
  picker.select_option_prompt = QStringLiteral("Please select simulation rate for the command");
  picker.select_option_prompt2 = QStringLiteral("Run To Next BASIC Statement:");
  // Drops items left by another use of the picker, as only the first four are filled below.
  picker.select_option_items = {};
  const char* rates[] = {"Normal", "Fast", "Extremely Fast", "Ultimate"};
  for (int i = 0; i < 4; ++i) picker.select_option_items[i] = QString::fromLatin1(rates[i]);
  picker.select_option_last = 3;
  picker.select_option_index = context_.options.next_basic_rate;
  SelectOptionWindow window(picker);
  show_modal(window);
  // A negative index means no choice, and the rate stays as it was.
  if (picker.select_option_index < 0) return;
  context_.options.next_basic_rate = picker.select_option_index;
  store().save_setting_num(run_settings::next_basic_statement_rate, picker.select_option_index);
}

}  // namespace corvanta
