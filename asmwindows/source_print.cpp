/*
 * Puts two checks in front of the print command, each ending in a notice and an early return.
 */
#include "source_print.h"

#include "foundation/editor/editor_control.h"
#include "foundation/windows/info_popup.h"
#include "services/print_command.h"

namespace corvanta {

void print_editor_text(QWidget* window, bool untitled, const EditorControl& editor, const QString& empty_notice,
                       const QString& title, const QString& folder, SettingsStore& store, DialogContext& dialogs) {
  // Comes before the empty check, so a source both unnamed and empty gets only this notice.
  if (untitled) {
    show_info(window, "Please save the file first.", dialogs);
    return;
  }
  if (editor.empty()) {
    show_info(window, empty_notice, dialogs);
    return;
  }
  print_command(window, title, editor.text(), store, print_context(), dialogs, folder);
}

}  // namespace corvanta
