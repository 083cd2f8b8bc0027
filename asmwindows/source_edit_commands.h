// Edit commands that the source editing windows run the same way on their source editor.
#pragma once

#include <QChar>

class QAction;
class QMenu;

namespace corvanta {

class EditorControl;
class FindPanel;
class SettingsStore;

enum class ClipboardAction { copy, cut, paste };

// Copy, Cut and Paste act on the source editor while it has the focus, otherwise on the find
// panel's field that last had it; with neither, nothing happens.
void clipboard_command(EditorControl& editor, FindPanel& find_panel, ClipboardAction action);

// The Edit menu items every source editing window has, added in this order. Undo and Redo act
// only while the editor has the focus; the clipboard commands otherwise go to the find panel's
// field (clipboard_command).
struct SourceEditItems {
  QAction *undo, *redo, *copy, *cut, *paste, *find, *find_next, *replace;
};
SourceEditItems add_source_edit_items(QMenu* menu, EditorControl& editor, FindPanel& find_panel);

// The "Bookmarks" submenu of the Edit menu: Toggle (the caret's line), Clear All, Previous, Next.
struct BookmarkItems {
  QMenu* submenu;
  QAction *toggle, *clear, *previous, *next;
};
BookmarkItems add_bookmark_items(QMenu* menu, EditorControl& editor);

// Comments the selected lines out with the comment character, or back in when they all are
// comments.
void comment_selected_lines(EditorControl& editor, QChar comment);
// Rewrites the whole text by the stored format options, keeping the view where it was.
void format_editor_code(EditorControl& editor, SettingsStore& store);

}  // namespace corvanta
