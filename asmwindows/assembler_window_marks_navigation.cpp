// The help panel's option of the assembler window, and the note on how bookmarks and
// breakpoints work.
#include <QAction>

#include "assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "help_panel.h"
#include "settings_catalogue.h"

namespace corvanta {

// Connects the help panel to its stored settings and menu item, and supplies the assembler's
// wording for the note on marks. The panel object holds the current state, while the check mark
// and the store have to follow it. Reading the settings fills in that state and then hides the
// panel, so an enabled panel still starts out of view.
void AssemblerWindow::read_help_panel_settings() {
  hpanelbox->help_panel_on = context_.store.get_setting_num(asm_window_settings::help_panel);
  hpanelbox->help_panel_mode = context_.store.get_setting_num(asm_window_settings::help_panel_mode);
  menuhpanel->setChecked(hpanelbox->help_panel_on == 1);
  hpanelbox->hide_help_panel();
}

void AssemblerWindow::menuhpanel_Click() {
  // The check mark is worked out from the state before the toggle, so this line has to stay ahead
  // of the call below: with help_panel_on at 0 the item becomes checked, with 1 it becomes
  // unchecked.
  menuhpanel->setChecked(hpanelbox->help_panel_on == 0);
  toggle_help_panel(*hpanelbox, context_.store, context_.dialogs, asm_window_settings::help_panel,
                    asm_window_settings::help_panel_mode,
                    [this](const QString& text) { show_note(this, text, context_.dialogs); });
}

void AssemblerWindow::menubookinfo_Click() {
  show_marks_info("Marks column is also used for the Assembler Code Tracking feature with display mode 2.\r\n",
                  "assembler",
                  "The breakpoints feature requires the code to be assembled and loaded into the simulator.\r\n"
                  "Also, Assembler Code Tracking option must be turned on.\r\n"
                  "Breakpoints can be added or removed even after the code assembly.\r\n"
                  "If the assembler code has been modified, it needs to be assembled again for the proper operation "
                  "of the breakpoints.\r\n"
                  "When the assembler code line marked with a breakpoint has been reached during the code simulation, "
                  "the simulation rate will be switched to Step By Step.\r\n");
}

}  // namespace corvanta
