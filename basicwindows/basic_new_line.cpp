/*
 * Inserts the indentation at the caret, then repeats the first four characters of the trimmed line
 * above, in their own letter case, if they are an assembly mark.
 */
#include "basic_new_line.h"

#include "foundation/editor/editor_control.h"
#include "foundation/inline_assembly_reading.h"

namespace corvanta {

void continue_basic_line(EditorControl& editor) {
  editor.insert_text(editor.indent_text());
  const QString prefix = editor.previous_line_text().trimmed().left(4);
  if (begins_with_asm_mark(prefix.toStdString(), MarkCase::ignored)) editor.insert_text(prefix);
}

}  // namespace corvanta
