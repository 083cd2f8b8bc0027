#include "editor_setup_command.h"

#include "editor_setup_dialog.h"
#include "foundation/windows/scaling.h"

namespace corvanta {

void apply_editor_settings_all_windows(const WindowRegistry& registry) {
  for (const window_number n : editor_window_order) {
    QWidget* window = registry.window(n);
    if (window && window->metaObject()->indexOfMethod("apply_editor_settings()") >= 0)
      QMetaObject::invokeMethod(window, "apply_editor_settings");
  }
}

void run_editor_setup(QWidget* owner, SettingsStore& store, const EditorSetupDialogs& dialogs) {
  EditorSetupDialog(store, dpi_factor_of(owner), dialogs, owner).exec();
  apply_editor_settings_all_windows();
}

}  // namespace corvanta
