// The Tools menu's window commands, and the Help menu's update check, bug report and About box.
#include <functional>

#include "foundation/about_texts.h"
#include "foundation/identity.h"
#include "foundation/settings_store.h"
#include "foundation/windows/message_box.h"
#include "foundation/windows/startup.h"
#include "main_window.h"
#include "tool_commands.h"

namespace corvanta {

// Every tool item opens its window through the tool-window links; connect_menus enables the
// items as it adds the link that opens their windows.
void MainWindow::connect_tool_and_help_commands() {
  for (const ToolCommand& command : tool_commands) {
    QAction* item = menus_.top[3]->findChild<QAction*>(QString::fromLatin1(command.item));
    const int16_t window = command.window;
    connect(item, &QAction::triggered, this, [this, window] {
      if (tools_) tools_->open_window(window);
    });
  }
  QMenu* help = menus_.top[5];
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"menuupdates", [this] { services_->menuupdates_Click(); }},
      {"menubugreport", [this] { services_->menubugreport_Click(); }},
      {"menuabout", [this] { menuabout_Click(); }}};
  for (const auto& [name, handler] : commands) {
    QAction* item = help->findChild<QAction*>(QString::fromLatin1(name));
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, handler);
  }
  connect(cmd_quillmoor_panel, &QPushButton::clicked, this, [this] { services_->cmd_quillmoor_panel_Click(); });
}

// The picture blocks every window for its second, a running simulation too.
void MainWindow::menuabout_Click() {
  if (app_state().splash_enabled) show_splash(1000);
  my_msgbox(about_text(), 0, QString::fromStdString(main_window_title()));
}

MakerPanelSwitches MainWindow::maker_panel_switches() {
  AsmWindowContext& assembler = assembler_link_->assembler_context();
  MakerPanelSwitches switches;
  switches.asm_keywords = &assembler.asm_keywords;
  switches.log_mode = &assembler.log_mode;
  switches.unofficial_instructions =
      SettingsStore::instance().get_setting_num(QStringLiteral("Enable Unofficial Instructions"), 0) == 1;
  switches.hide_panel_button = [this] { cmd_quillmoor_panel->hide(); };
  switches.log_folder = app_state().data_folder + QStringLiteral("#load_logs");
  BasicWindowContext& compiler = basic_link_->basic_context();
  switches.compiler = &compiler.diagnostics;
  switches.basic_keywords = &compiler.basic_keywords;
  return switches;
}

}  // namespace corvanta
