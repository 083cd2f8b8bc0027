#include "source_edit_commands.h"

#include <QLineEdit>

#include "comment_toggle.h"
#include "editor_control.h"
#include "find_panel.h"
#include "format_code.h"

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

void comment_selected_lines(EditorControl& editor) {
  editor.select_whole_lines();
  const QString selected = editor.selected_text();
  if (selected.isEmpty()) return;
  editor.replace_selection(toggle_comment_block(selected));
}

void format_editor_code(EditorControl& editor, SettingsStore& store) {
  const int first = editor.first_visible_line();
  editor.set_text(format_asm_code(editor.text(), read_format_options(store)));
  editor.set_first_visible_line(first);
}

}  // namespace corvanta
