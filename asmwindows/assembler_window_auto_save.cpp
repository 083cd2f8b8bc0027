// Auto save of the assembler window: the timer tick that writes the next rotating copy beside
// the source. The switch and its questions are the editing windows' shared part.
#include "assembler_window.h"
#include "auto_save.h"
#include "foundation/editor/editor_control.h"
#include "source_names.h"

namespace corvanta {

void AssemblerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // Without a source folder there is no place beside the source to write to.
  if (context_.folders.last_path_2.isEmpty()) return;
  const QString base = source_base_name(file_name());
  write_autosave_copy(autosave_copy_path(context_.folders.last_path_2, base, autosave.next_copy(base), ".asm"),
                      QuillmoorSci1->text());
}

}  // namespace corvanta
