#include "log_file_dialog.h"

#include <QFileDialog>

#include "foundation/windows/file_dialogs.h"

namespace corvanta {

QString choose_log_file(QWidget* owner, const LogFileDialog& dialog) {
  QFileDialog chooser(owner, dialog.title, dialog.folder, dialog.filter);
  chooser.setAcceptMode(dialog.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(dialog.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Save asks its own overwrite question.
  chooser.setOption(QFileDialog::DontConfirmOverwrite);
  give_readable_size(chooser);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  return chooser.selectedFiles().front();
}

}  // namespace corvanta
