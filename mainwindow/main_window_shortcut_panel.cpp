// The shortcuts panel of the main window: its layout from the stored slots, its clicks and
// the configuration window.
#include <QLayout>

#include "foundation/settings_store.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/show_modal.h"
#include "main_window.h"
#include "services/shortcut_command_list.h"
#include "services/shortcuts_config_dialog.h"
#include "shortcut_menu_items.h"

namespace corvanta {

void MainWindow::connect_shortcut_panel() {
  QAction* item = menus_.options.shortcuts;
  item->setEnabled(true);
  connect(item, &QAction::triggered, this, &MainWindow::menushortcuts_Click);
  connect(shortframe, &ShortcutPanel::background_clicked, this, &MainWindow::menushortcuts_Click);
  connect(shortframe, &ShortcutPanel::button_clicked, this, [this](int line, int slot) {
    const int32_t command = shortcuts_.panel_slots.shortcut_slots[line][slot];
    run_shortcut_command(shortcuts_.commands.shortcut_command_captions.at(command));
  });
}

// A disabled item does not run, so a command that is not available now does nothing.
void MainWindow::run_shortcut_command(const QString& caption) {
  if (QAction* item = shortcut_menu_item(menus_, caption)) item->trigger();
}

// A window that has its size already grows or shrinks by the change of the panel's height;
// before its first showing the layout sizes it with the panel included.
void MainWindow::layout_main_shortcut_frame() {
  shortcuts_.panel_slots = load_shortcut_frame(SettingsStore::instance(), shortcuts_.commands.shortcut_command_count);
  // Taken before the panel changes: a panel shown again can grow the window at once.
  const int before = this->height();
  const int height =
      shortframe->layout_panel(shortcuts_.panel_slots, shortcuts_.commands, scale_factors().scale_1, false);
  const int delta = height - shortcuts_.shortcut_main_frame_height;
  shortcuts_.shortcut_main_frame_height = height;
  if (delta == 0 || (!isVisible() && !testAttribute(Qt::WA_Resized))) return;
  centralWidget()->layout()->activate();
  layout()->invalidate();
  layout()->activate();
  resize(width(), before + delta);
}

void MainWindow::menushortcuts_Click() {
  ShortcutsConfigDialog dialog(
      shortcuts_, SettingsStore::instance(), [this] { layout_main_shortcut_frame(); }, this);
  show_modal(dialog);
  layout_main_shortcut_frame();
}

}  // namespace corvanta
