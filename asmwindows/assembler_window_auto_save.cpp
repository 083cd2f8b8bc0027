// Auto save of the assembler window: the timer tick that writes the next rotating copy beside
// the source. The switch and its questions are the editing windows' shared part.
#include "assembler_window.h"
#include "source_names.h"

namespace corvanta {

void AssemblerWindow::autosavetimer_Timer() {
  if (!autosave.tick()) return;
  // Without a source folder there is no place beside the source to write to.
  if (context_.folders.last_path_2.isEmpty()) return;
  write_autosave(context_.folders.last_path_2, source_base_name(file_name()), ".asm");
}

}  // namespace corvanta
