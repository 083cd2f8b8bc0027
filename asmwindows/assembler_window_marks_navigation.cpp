// The navigation button of the source editor (bookmark or breakpoint list in the help panel),
// the help panel's option, and the note on how bookmarks and breakpoints work.
#include <QAction>

#include "assembler_window.h"
#include "foundation/editor/editor_control.h"
#include "foundation/settings_store.h"
#include "foundation/windows/info_popup.h"
#include "foundation/windows/message_box.h"
#include "help_panel.h"

namespace corvanta {

void AssemblerWindow::read_help_panel_settings() {
  hpanelbox->help_panel_on = context_.store.get_setting_num("Assembler Show Help Panel", 1);
  hpanelbox->help_panel_mode = context_.store.get_setting_num("Assembler Show Help Panel Mode", 1);
  menuhpanel->setChecked(hpanelbox->help_panel_on == 1);
  hpanelbox->hide_help_panel();
}

void AssemblerWindow::navigation_button_click(int button) { show_marks_list(*hpanelbox, *QuillmoorSci1, button); }

void AssemblerWindow::menuhpanel_Click() {
  menuhpanel->setChecked(hpanelbox->help_panel_on == 0);
  toggle_help_panel(*hpanelbox, context_.store, context_.dialogs, "Assembler Show Help Panel",
                    "Assembler Show Help Panel Mode",
                    [this](const QString& text) { show_note(this, text, context_.dialogs); });
}

void AssemblerWindow::menubookinfo_Click() {
  const QString text =
      "When the bookmarks and/or breakpoints are enabled, "
      "left click on the marks column will toggle bookmark for the corresponding line, "
      "and right mouse click on the marks column will toggle breakpoint for the corresponding line.\r\n"
      "Marks column is also used for the Assembler Code Tracking feature with display mode 2.\r\n"
      "\r\n"
      "When bookmarks (and/or breakpoints) are enabled, "
      "the special 'Navigate to bookmarks and breakpoints' button will be displayed "
      "in the editor bottom right corner.\r\n"
      "Left click on the B-button will display the list of bookmarks in the Help Panel, "
      "for easy navigation through the code with a single click. Right mouse click on the B-button "
      "will display the list of breakpoints.\r\n"
      "Along with the line number, first 30 characters of the assembler code line will be quoted "
      "in the Help Panel.\r\n"
      "\r\n"
      "The breakpoints feature requires the code to be assembled and loaded into the simulator.\r\n"
      "Also, Assembler Code Tracking option must be turned on.\r\n"
      "Breakpoints can be added or removed even after the code assembly.\r\n"
      "If the assembler code has been modified, it needs to be assembled again for the proper operation "
      "of the breakpoints.\r\n"
      "When the assembler code line marked with a breakpoint has been reached during the code simulation, "
      "the simulation rate will be switched to Step By Step.\r\n";
  my_msgbox(text, 64, "", context_.dialogs);
}

}  // namespace corvanta
