// Auto start and the appearance and maintenance commands of the Options menu: Auto Start
// Options, Editor Setup, Change Color Theme, Change Main Font, Miscellaneous Options, Reset
// Windows Layout Settings and Clear App Registry Settings.
#include <QCoreApplication>
#include <QFontDialog>

#include "auto_start_dialog.h"
#include "autostart_options.h"
#include "foundation/product_caption.h"
#include "foundation/settings_store.h"
#include "foundation/windows/installed_fonts.h"
#include "foundation/windows/main_font.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/option_pickers.h"
#include "foundation/windows/select_options_window.h"
#include "foundation/windows/settings_catalogue.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/termination.h"
#include "foundation/windows/window_manager.h"
#include "layout_reset.h"
#include "main_window.h"
#include "misc_options.h"
#include "services/color_theme_dialog.h"
#include "services/editor_setup_command.h"
#include "services/settings_catalogue.h"

namespace corvanta {
namespace {

SettingsStore& store() { return SettingsStore::instance(); }
void let_events_run() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void MainWindow::connect_maintenance_commands() {
  const OptionsItems& items = menus_.options;
  const std::pair<QAction*, void (MainWindow::*)()> commands[] = {
      {items.auto_start_options, &MainWindow::menuautostart_Click},
      {items.main_font, &MainWindow::menumainfont_Click},
      {items.misc_options, &MainWindow::menumiscoptions_Click},
      {items.reset_layouts, &MainWindow::menuregistry2_Click},
      {items.clear_settings, &MainWindow::menuregistry_Click},
      {items.editor_setup, &MainWindow::menueditorsetup_Click},
      {items.color_theme, &MainWindow::menucolors_Click}};
  for (const auto& [item, handler] : commands) {
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, handler);
  }
}

// A request to end the program stops the start where it is: nothing more is shown or opened.
void MainWindow::run_autostart() {
  if (termination_requested()) return;
  autostart_unfinished_ = true;
  show();
  const AutostartPlan plan = autostart_plan(load_autostart_options(store()));
  const auto open_windows = [this](const std::vector<ToolWindow>& windows) {
    for (const ToolWindow window : windows) {
      if (termination_requested()) return;
      if (tools_) tools_->open_window(window);
      let_events_run();
    }
  };
  let_events_run();
  open_windows(plan.windows_before_program);
  if (plan.load_program && !termination_requested()) {
    autostartload();
    let_events_run();
  }
  open_windows(plan.windows_after_program);
  autostart_unfinished_ = termination_requested();
}

std::optional<AutostartFlags> MainWindow::autostart_session() {
  // An exit during the auto start would keep the part of the last session opened so far.
  if (autostart_unfinished_) return std::nullopt;
  AutostartFlags flags = load_autostart_options(store());
  if (!remember_session(flags, [](ToolWindow window) { return window_registry().is_open(window); }))
    return std::nullopt;
  return flags;
}

void MainWindow::save_autostart_hex_file(const std::optional<AutostartFlags>& session) {
  if (!session) return;
  save_autostart_options(store(), *session);
  store().save_setting(services_settings::auto_start_hex_file,
                       unopened_program.isEmpty() ? program_file : unopened_program);
}

void MainWindow::menuautostart_Click() {
  AutoStartDialog dialog(this);
  show_modal(dialog);
}

void MainWindow::menueditorsetup_Click() { run_editor_setup(this, store()); }

void MainWindow::menucolors_Click() {
  ColorThemeDialog dialog(store(), this);
  show_modal(dialog);
}

void MainWindow::menumiscoptions_Click() {
  prepare_misc_options(option_pickers());
  SelectOptionsWindow window;
  show_modal(window);
}

void MainWindow::menumainfont_Click() {
  my_msgbox(main_font_warning(), 0, product_caption());
  // The dialog starts on the family drawn now; handed back unchanged, the stored name stays.
  const QString stored = store().get_setting(window_settings::main_font);
  const QString drawn = installed_family(stored, FontRole::desktop);
  QFontDialog dialog(font_dialog_start(drawn, 8), this);
  dialog.setWindowTitle(QStringLiteral("Change Main Font"));
  const bool chosen = show_modal(dialog) == QDialog::Accepted;
  const QString family = (chosen ? dialog.selectedFont().family() : drawn).trimmed();
  if (family.isEmpty()) return;
  store().save_setting(window_settings::main_font, family == drawn ? stored : family);
  apply_main_font_all(this);
}

void MainWindow::menuregistry2_Click() {
  if (!ask_yes(
          QStringLiteral("This command will delete internal application registry settings related to window "
                         "layouts.\r\nIt is needed for windows affected with the Resize Windows feature to see the "
                         "correct window layout if it has been updated with the new software release.\r\nAll "
                         "application settings will be preserved.\r\nAlso, the application will be closed.\r\nDo "
                         "you want to proceed?"),
          product_caption()))
    return;
  const LayoutReset reset = reset_window_layouts(store());
  my_msgbox(reset.message, reset.done ? 64 : 16, product_caption());
  if (reset.done) close();
}

// A run still active ends with Stop, as at the exit. The open windows are closed next, each
// through its own close handler, so an editor asks about unsaved text; a window that stays open
// (the user kept the text) ends the command before anything is deleted.
void MainWindow::menuregistry_Click() {
  if (!ask_yes(QStringLiteral("This command will delete all application registry settings, restoring the state of "
                              "the first application start.\r\nAlso, the application will be closed.\r\nDo you want "
                              "to proceed?"),
               product_caption()))
    return;
  stop_run_before_exit();
  if (!unload_all_windows()) return;
  if (store().delete_all_settings() != 0) {
    my_msgbox(QStringLiteral("The action was not successful."), 64, product_caption());
    return;
  }
  settings_cleared = true;
  QCoreApplication::exit(0);
}

}  // namespace corvanta
