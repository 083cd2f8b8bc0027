#include "basic_new_line.h"

#include "foundation/editor/editor_control.h"

namespace corvanta {

void continue_basic_line(EditorControl& editor) {
  editor.insert_text(editor.indent_text());
  const QString prefix = editor.previous_line_text().trimmed().left(4);
  if (prefix.compare("asm:", Qt::CaseInsensitive) == 0) editor.insert_text(prefix);
}

}  // namespace corvanta
