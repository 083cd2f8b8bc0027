// The Tools menu's window commands, and the Help menu's update check, bug report and About box.
#include <array>
#include <functional>

#include "assembler/settings_catalogue.h"
#include "foundation/about_texts.h"
#include "foundation/identity.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/startup.h"
#include "main_window.h"

namespace corvanta {

// The enum value is used directly as the index and operator[] checks no range, so a new owner
// needs its entry at the matching position here. Building the array already dereferences
// peripheral_link_, whichever owner is asked for, so that link must exist before any call.
ToolWindows& MainWindow::tool_window_owner(ToolWindowOwner owner) {
  // In the order of ToolWindowOwner.
  const std::array<ToolWindows*, tool_window_owner_count> owners = {
      assembler_link_.get(), basic_link_.get(), &peripheral_link_->windows(), debug_link_.get(), codetools_link_.get()};
  return *owners[static_cast<std::size_t>(owner)];
}

// Called once every link is made: a window already open is only raised.
void MainWindow::connect_tool_and_help_commands() {
  for (std::size_t n = 0; n < tool_window_table.size(); ++n) {
    // Menu items and table rows pair up by index alone, so both must keep the same order.
    QAction* item = menus_.tool_items[n];
    ToolWindows& owner = tool_window_owner(tool_window_table[n].owner);
    const ToolWindow window = tool_window_table[n].window;
    item->setEnabled(true);
    // The lambda refers to the link object itself, not to the local name, so the link must live as
    // long as the connection; window is copied because it ends with each pass.
    connect(item, &QAction::triggered, this, [&owner, window] { owner.open_window(window); });
  }
  const std::pair<QAction*, std::function<void()>> commands[] = {
      {menus_.help.updates, [this] { services_->menuupdates_Click(); }},
      {menus_.help.bug_report, [this] { services_->menubugreport_Click(); }},
      {menus_.help.about, [this] { menuabout_Click(); }}};
  for (const auto& [item, handler] : commands) {
    item->setEnabled(true);
    // connect keeps its own copy of the handler, so the local table may go when the function
    // returns.
    connect(item, &QAction::triggered, this, handler);
  }
  connect(cmd_quillmoor_panel, &QPushButton::clicked, this, [this] { services_->cmd_quillmoor_panel_Click(); });
}

// The picture blocks every window for its second, a running simulation too.
void MainWindow::menuabout_Click() {
  if (app_state().splash_enabled) show_splash(1000);
  my_msgbox(about_text(), 0, QString::fromStdString(main_window_title()));
}

// The keyword, log mode and diagnostics members are pointers into the live contexts of the two
// links, so the result must not outlive them. The instruction switch and the log folder are values
// taken at the time of the call.
MakerPanelSwitches MainWindow::maker_panel_switches() {
  AsmWindowContext& assembler = assembler_link_->assembler_context();
  MakerPanelSwitches switches;
  switches.asm_keywords = &assembler.asm_keywords;
  switches.log_mode = &assembler.log_mode;
  switches.unofficial_instructions =
      SettingsStore::instance().get_setting_num(assembler_settings::unofficial_instructions) == 1;
  switches.hide_panel_button = [this] { cmd_quillmoor_panel->hide(); };
  // Joined without a separator: this names an entry inside data_folder only if that text already
  // ends with one.
  switches.log_folder = app_state().data_folder + QStringLiteral("#load_logs");
  BasicWindowContext& compiler = basic_link_->basic_context();
  switches.compiler = &compiler.diagnostics;
  switches.basic_keywords = &compiler.basic_keywords;
  return switches;
}

}  // namespace corvanta
