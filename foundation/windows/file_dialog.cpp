/*
 * Runs Qt's file dialog modally, for opening or saving, and turns its outcome into an answer.
 */
#include "file_dialog.h"

#include <QFileDialog>

namespace corvanta {

FileDialogAnswer run_file_dialog(QWidget* owner, const QString& title, const QString& folder,
                                 const QStringList& filters, int32_t filter_index, bool save) {
  QFileDialog dialog(owner, title, folder);
  dialog.setNameFilters(filters);
  // An index of 2 picks filters[1]; one out of range, such as 0, falls back to the first. front()
  // is evaluated either way, so the list must not be empty.
  dialog.selectNameFilter(filters.value(filter_index - 1, filters.front()));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().front(), static_cast<int32_t>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace corvanta
