// Edit commands that both assembler editors run the same way on their source editor.
#pragma once

namespace corvanta {

class EditorControl;
class SettingsStore;

// Comments the selected lines out, or back in when they all are comments.
void comment_selected_lines(EditorControl& editor);
// Rewrites the whole text by the stored format options, keeping the view where it was.
void format_editor_code(EditorControl& editor, SettingsStore& store);

}  // namespace corvanta
