// Auto save of the BASIC Compiler window: every few minutes the whole text goes to a rotating
// copy in "autosave" beside the source, as a save writes it, through a temporary file. The
// switch, its questions and the writing are the editing windows' shared part
// (asmwindows/source_editor_window.h).
#include "basic_compiler_window.h"

namespace corvanta {

void BasicCompilerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // An untitled text goes beside the last source; without one there is no place to write to.
  const QString target = untitled() ? context_.folders.last_path_2 : folder();
  if (target.isEmpty()) return;
  write_autosave(target, basic_base_name(file_name()), ".bas");
}

}  // namespace corvanta
