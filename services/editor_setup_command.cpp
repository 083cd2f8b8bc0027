/*
 * Shows Editor Setup as a modal dialog and, once it has closed, has the editor windows reapply
 * their settings; a registry entry that is null or not an EditorSettingsWindow fails the
 * dynamic_cast and is skipped.
 */
#include "editor_setup_command.h"

#include "editor_setup_dialog.h"
#include "foundation/windows/scaling.h"
#include "foundation/windows/show_modal.h"
#include "foundation/windows/window_calls.h"

namespace corvanta {

void apply_editor_settings_all_windows(const WindowRegistry& registry) {
  for (const ToolWindow n : editor_window_order)
    if (auto* editor = dynamic_cast<EditorSettingsWindow*>(registry.window(n))) editor->apply_editor_settings();
}

void run_editor_setup(QWidget* owner, SettingsStore& store, const EditorSetupDialogs& dialogs) {
  EditorSetupDialog dialog(store, dpi_factor_of(owner), dialogs, owner);
  show_modal(dialog);
  apply_editor_settings_all_windows();
}

}  // namespace corvanta
