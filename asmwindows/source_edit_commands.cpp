/*
 * Builds the Edit menu items for a source editor and carries out the commands behind them. The
 * menu actions hold pointers to the editor and the find panel, and the clipboard commands decide
 * at the moment of the click which of the two they act on. Commenting and formatting hand the
 * editor a function that turns one line into its new text.
 */
#include "source_edit_commands.h"

#include <QLineEdit>

#include "comment_toggle.h"
#include "find_panel.h"
#include "format_code.h"
#include "foundation/editor/editor_control.h"
#include "menu_items.h"

namespace corvanta {

void clipboard_command(EditorControl& editor, FindPanel& find_panel, ClipboardAction action) {
  if (editor.has_focus()) {
    if (action == ClipboardAction::copy) editor.copy();
    else if (action == ClipboardAction::cut) editor.cut();
    else editor.paste();
    return;
  }
  QLineEdit* field = find_panel.field(find_panel.last_find_field);
  if (!field) return;
  if (action == ClipboardAction::copy) field->copy();
  else if (action == ClipboardAction::cut) field->cut();
  else field->paste();
}

SourceEditItems add_source_edit_items(QMenu* menu, EditorControl& editor, FindPanel& find_panel) {
  // The actions outlive this call, so they copy these pointers; the editor and the panel must live
  // as long as the menu items can be chosen.
  EditorControl* source = &editor;
  FindPanel* panel = &find_panel;
  SourceEditItems items{};
  items.undo = item(menu, "&Undo", Qt::CTRL | Qt::Key_Z, [source] {
    if (source->has_focus()) source->undo();
  });
  items.redo = item(menu, "Re&do", Qt::CTRL | Qt::Key_Y, [source] {
    if (source->has_focus()) source->redo();
  });
  items.copy = item(menu, "&Copy", Qt::CTRL | Qt::Key_C,
                    [source, panel] { clipboard_command(*source, *panel, ClipboardAction::copy); });
  items.cut = item(menu, "Cu&t", Qt::CTRL | Qt::Key_X,
                   [source, panel] { clipboard_command(*source, *panel, ClipboardAction::cut); });
  items.paste = item(menu, "&Paste", Qt::CTRL | Qt::Key_V,
                     [source, panel] { clipboard_command(*source, *panel, ClipboardAction::paste); });
  items.find = item(menu, "&Find", Qt::CTRL | Qt::Key_F, [panel] { panel->show_find_panel(); });
  items.find_next = item(menu, "Find &Next", Qt::Key_F3, [panel] { panel->find_next(); });
  // Opens the panel just as Find does; choosing it changes no text by itself.
  items.replace = item(menu, "R&eplace All", Qt::CTRL | Qt::Key_H, [panel] { panel->show_find_panel(); });
  return items;
}

BookmarkItems add_bookmark_items(QMenu* menu, EditorControl& editor) {
  EditorControl* source = &editor;
  BookmarkItems items{};
  items.submenu = menu->addMenu("Bookmarks");
  // The caret's line is asked for at the click, not when the menu is built.
  items.toggle = item(items.submenu, "Toggle Bookmark", Qt::CTRL | Qt::Key_B,
                      [source] { source->toggle_bookmark(source->current_line()); });
  items.submenu->addSeparator();
  items.clear = item(items.submenu, "Clear All Bookmarks", {}, [source] { source->clear_bookmarks(); });
  items.submenu->addSeparator();
  items.previous =
      item(items.submenu, "Previous Bookmark", Qt::CTRL | Qt::Key_F11, [source] { source->previous_bookmark(); });
  items.next = item(items.submenu, "Next Bookmark", Qt::CTRL | Qt::Key_F12, [source] { source->next_bookmark(); });
  return items;
}

// The selection's whole lines are read and edited where they stand, without selecting them: on a
// desktop every selection is offered to the other programs, a copy of all it holds, 1.8 s of
// 60 MB.
void comment_selected_lines(EditorControl& editor, QChar comment) {
  CommentToggle toggle(comment);
  // The first pass only reads, so the choice between commenting and uncommenting is made before
  // any line changes. The same toggle object carries it into the second pass.
  editor.read_selected_lines([&toggle](const QString& line) { return toggle.read(line); });
  // A selection without text is left untouched.
  if (!toggle.has_text()) return;
  editor.edit_selected_lines([&toggle](const QString& line) { return toggle.toggled(line); });
}

// Line by line: only the lines that change are handed to the editor.
void format_editor_code(EditorControl& editor, SettingsStore& store) {
  // Noted before the edit and put back after it, since rewriting lines may move the view.
  const int first = editor.first_visible_line();
  // Read once for the whole text, so every line is formatted by the same options.
  const FormatOptions options = read_format_options(store);
  editor.edit_every_line([&options](const QString& line) { return format_asm_line(line, options); });
  editor.set_first_visible_line(first);
}

}  // namespace corvanta
