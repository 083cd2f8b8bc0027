#include "file_chooser.h"

#include <QFileDialog>

#include "file_dialogs.h"

namespace corvanta {

FileChoice choose_program_file(QWidget* owner, const FileDialogRequest& request) {
  const QStringList filters{QStringLiteral("Binary OBJ files (*.obj)"), QStringLiteral("Intel HEX files (*.hex)"),
                            QStringLiteral("All files (*)")};
  QFileDialog dialog(owner, request.title, request.folder);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(request.filter_index - 1, filters.front()));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Save Memory asks its own overwrite question after it has fixed the extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  give_readable_size(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FileChoice{.path = dialog.selectedFiles().front(),
                    .filter_index = static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace corvanta
