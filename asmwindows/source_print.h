// Print of the source editing windows: refused with a notice while the file has no name or the
// editor is empty, otherwise the editor's text goes to the print command under its title, a
// PDF file beside the source in `folder`.
#pragma once

#include <QString>

#include "foundation/windows/dialog_context.h"

class QWidget;

namespace corvanta {

class EditorControl;
class SettingsStore;

void print_editor_text(QWidget* window, bool untitled, const EditorControl& editor, const QString& empty_notice,
                       const QString& title, const QString& folder, SettingsStore& store, DialogContext& dialogs);

}  // namespace corvanta
