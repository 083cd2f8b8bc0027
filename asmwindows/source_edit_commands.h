// Edit commands that both assembler editors run the same way on their source editor.
#pragma once

namespace corvanta {

class EditorControl;
class FindPanel;
class SettingsStore;

enum class ClipboardAction { copy, cut, paste };

// Copy, Cut and Paste act on the source editor while it has the focus, otherwise on the find
// panel's field that last had it; with neither, nothing happens.
void clipboard_command(EditorControl& editor, FindPanel& find_panel, ClipboardAction action);

// Comments the selected lines out, or back in when they all are comments.
void comment_selected_lines(EditorControl& editor);
// Rewrites the whole text by the stored format options, keeping the view where it was.
void format_editor_code(EditorControl& editor, SettingsStore& store);

}  // namespace corvanta
