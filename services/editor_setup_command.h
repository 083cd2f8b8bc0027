// The Editor Setup command of the main window and the editor windows: Editor Setup shown
// modally, then the stored settings put on every open editor, whichever way it was closed.
#pragma once

#include "editor_setup_dialogs.h"
#include "foundation/windows/window_manager.h"

class QWidget;

namespace corvanta {

class SettingsStore;

// Calls apply_editor_settings of each open editor window, in editor_window_order. Each window
// restyles its editors in place: text, undo, marks, modified flag and view stay.
void apply_editor_settings_all_windows(const WindowRegistry& registry = window_registry());

void run_editor_setup(QWidget* owner, SettingsStore& store,
                      const EditorSetupDialogs& dialogs = platform_editor_setup_dialogs());

}  // namespace corvanta
