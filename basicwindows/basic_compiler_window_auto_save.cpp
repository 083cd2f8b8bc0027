// Auto save of the BASIC Compiler window: every few minutes the whole text goes to a rotating
// copy in "autosave" beside the source, in UTF-8 through a temporary file. The switch and its
// questions are the editing windows' shared part (asmwindows/source_editor_window.h).
#include "asmwindows/auto_save.h"
#include "basic_compiler_window.h"
#include "foundation/editor/editor_control.h"

namespace corvanta {

void BasicCompilerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // An untitled text goes beside the last source; without one there is no place to write to.
  const QString target = untitled() ? context_.folders.last_path_2 : folder();
  if (target.isEmpty()) return;
  const QString base = basic_base_name(file_name());
  write_autosave_copy(autosave_copy_path(target, base, autosave.next_copy(base), ".bas"), QuillmoorSci1->text());
}

}  // namespace corvanta
