#include "log_file_dialog.h"

#include "foundation/windows/file_dialogs.h"

namespace corvanta {

QString choose_log_file(QWidget* owner, const LogFileDialog& dialog) {
  // Save asks its own overwrite question.
  if (dialog.save)
    return ask_save_file(owner, dialog.title, dialog.folder, dialog.filter, OverwriteQuestion::by_command);
  return ask_open_file(owner, dialog.title, dialog.folder, dialog.filter);
}

}  // namespace corvanta
